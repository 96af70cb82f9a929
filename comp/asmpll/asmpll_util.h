// Internal errors, numbers and the LVDS/DPA handler table of the PLL module.
#pragma once

#include "asmpll_export.h"
#include "msgcore/msg_internal_error.h"
#include "netcore/cdb_port_types.h"

#define ASMPLL_TAG "ASMPLL"
// Each source defines ASMPLL_SOURCE (its path without extension) before including this header.
#define ASMPLL_ERROR(text) MSG_INTERNAL_ERROR::report((text), ASMPLL_TAG, ASMPLL_SOURCE, __LINE__)
#define ASMPLL_CHECK(cond)                                                                                   \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ASMPLL_ERROR(#cond);                                                                             \
    } while (false)

namespace asmpll {

inline DB_INPUT_PORT_TYPE P(int n) {
    return static_cast<DB_INPUT_PORT_TYPE>(n);
}
inline ASMDB_ARCH_GROUP_TYPE AG(int n) {
    return static_cast<ASMDB_ARCH_GROUP_TYPE>(n);
}

constexpr ulong32 ALL_ONES = 0xFFFFFFFFu;
// Routing-element types the walks look for.
constexpr int RE_CLKBUF_CLUSTER = 795; // CDB_RE_CLKBUF_CLUSTER_RE_ENUM
constexpr int RE_CLUSTER_END = 637;    // where a fractional PLL's feedback leaves the clusters
constexpr int RE_IM_SYSCLK = 816;      // CDB_RE_IM_SYSCLK_RE_ENUM
constexpr int RE_PAIR_UPSTREAM = 635;  // the element above an LVDS/DPA pair
// Input ports.
constexpr int PORT_CLK = 69;
constexpr int PORT_CLOCK0 = 33; // DB_CLOCK0
constexpr int PORT_FPLL_FEEDBACK = 3308;

// The digits at the end of the text (all-ones when it does not end in one); null stops the run with
// "str != NULL" from the source given.
ulong32 trailing_number(const char* str, const char* source);

// "Unsupported BLC re <name>", the name put in as text (never read as a format).
[[noreturn]] void unsupported_blc_re(const std::string& name, const char* source, int line);

// Family 48's reading of a block-connection name (the key between the first two "_").
bool velmorv_blc_name_rule(const ASMPLL_28NM_MODEL_BASE::BLC_TO_ARCHGROUP_TYPE_MAP& map,
                           const std::string& name, ASMDB_ARCH_GROUP_TYPE* type, ulong32* ag_index);

} // namespace asmpll

// One handler of the LVDS/DPA clock sources: a row of the handler table. Every handler files, under
// the location of the atom that drives the input, the records {s, index, origin} under the first
// types of its rule and {1, index, origin} under the second ones.
struct ASMPLL_LVDS_RULE {
    // What must drive the input.
    enum SOURCE_TEST {
        DPA_OUTPUT,          // a PLL DPA output, else the run stops
        LVDS_OUTPUT_OR_IBUF, // a PLL LVDS output or an I/O input buffer, else the run stops
        LVDS_OUTPUT,         // a PLL LVDS output, else the run stops
        SKIP_UNLESS_LVDS     // a PLL LVDS output, else the input files nothing
    };
    // The setting s of the first records.
    enum SETTING {
        UNLESS_DPACLK0,    // 1 unless the element above the pair is "DPACLK0_I"
        WHEN_IBUF,         // 1 when the source is not a PLL LVDS output
        UNLESS_CLK0_NAME,  // 0 for "LVDS_CLK0" and "LVDS_LOADEN0", 1 otherwise
        CLK0_NAME_REQUIRED // 0; the name must be "LVDS_CLK0" or "LVDS_LOADEN0"
    };
    // The arch-group index of the records.
    enum INDEX {
        SIDE,       // the side of the PLL (0 or 1)
        LINE,       // the clock line: 0 on "LVDS_CLKA", 1 on "LVDS_CLKB"
        COLUMN_SIDE // 0 with origin 2 in the consumer's column, else the side with origin 1
    };
    // The types filed under.
    enum TYPES {
        DPA_TYPES,   // 2768, then 2758
        PAIR,        // the pair of the block-connection index n
        PAIR_LOADEN, // the pair of n, plus 2 for a "LOADEN" name
        QUADRUPLE    // the quadruple of n
    };

    const char* source; // the family's source file, named by the internal errors
    SOURCE_TEST source_test;
    bool gnd_is_constant; // an input tied to GND files nothing, as one tied to VCC
    int pair_type;        // the downstream type A of the pair search; 0: no pair search
    SETTING setting;
    INDEX index;
    TYPES types;
    const char* line_condition; // the failure text when the input is on neither clock line
};

namespace asmpll {

// The rows, by handler.
extern const ASMPLL_LVDS_RULE VELMORV_DPA_RULE;
extern const ASMPLL_LVDS_RULE VELMORV_LVDS_CLOCK_RULE;
extern const ASMPLL_LVDS_RULE SUNDRAV_DPA_RULE;
extern const ASMPLL_LVDS_RULE SUNDRAV_DPA_LVDS_RULE;
extern const ASMPLL_LVDS_RULE SUNDRAV_LEVELING_RULE;
extern const ASMPLL_LVDS_RULE PELLIXV_LVDS_RULE;

} // namespace asmpll

namespace asmpll {

// visit(gid) for every element of the kind on the die, in die order. A device without the kind stops
// with missing_kind_text, an element without a gid with "gid != DEV_ILLEGAL_GLOBAL_ID".
void for_each_element_gid(int element, const char* missing_kind_text, const char* source,
                          const std::function<void(ulong32 gid)>& visit);

// The atom that drives the input (port, literal 0); null when the input is missing, unconnected or
// tied to a constant.
const CDB_ATOM_NODE* driver_of_input(const CDB_ATOM_NODE* atom, int port, unsigned short literal = 0);

} // namespace asmpll
