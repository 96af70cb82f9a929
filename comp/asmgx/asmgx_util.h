// Internal errors and the small helpers of the transceiver module.
#pragma once

#include "asmgx_export.h"
#include "msgcore/msg_internal_error.h"

#include <string>
#include <vector>

#define ASMGX_TAG "ASMGX"
// Each source defines ASMGX_SOURCE (its path without extension) before including this header.
#define ASMGX_ERROR(text) MSG_INTERNAL_ERROR::report((text), ASMGX_TAG, ASMGX_SOURCE, __LINE__)
#define ASMGX_CHECK(cond)                                                                                    \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ASMGX_ERROR(#cond);                                                                              \
    } while (false)

class BIG_TIME;
class CDB_CHIP_DB_ENTRY;

namespace asmgx {

inline ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int n) {
    return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(n);
}
inline DB_INPUT_PORT_TYPE IP(int n) {
    return static_cast<DB_INPUT_PORT_TYPE>(n);
}
inline DB_OUTPUT_PORT_TYPE OP(int n) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(n);
}

constexpr unsigned int ILLEGAL_GID = 0xFFFFFFFFu;
constexpr int BLOCK_DEFAULT = 1;
constexpr int BLOCK_QUAD = 66;
constexpr int BLOCK_CMU = 69;
constexpr int ELEMENT_QUAD = 397;
constexpr int ELEMENT_PAIRED_PLL = 194;
constexpr int ELEMENT_IQTXRX = 700;
constexpr int ELEMENT_IQCMU = 767;
// The CMU of a quad of the shared families (the oldest family's CMU is element 587).
constexpr int ELEMENT_SHARED_CMU = 780;
// The clock divider of a quad of the shared families.
constexpr int ELEMENT_SHARED_CLKDIV = 781;
// The third coordinate of a location (sub-position within a place).
constexpr int LOCATION_SUB = 15;
// The no-port value of a mux input.
constexpr int PORT_NONE = 9224;

// The physical implementation of a gid on the registered device.
int asmgx_phys_impl(unsigned int gid);

// Settings of an atom through the registered settings interface; false when unreadable.
bool asmgx_read_bool(const CDB_ATOM_NODE* atom, int id, bool* value);
bool asmgx_read_uint(const CDB_ATOM_NODE* atom, int id, ulong32* value);
bool asmgx_read_int(const CDB_ATOM_NODE* atom, int id, long32* value);
bool asmgx_read_string(const CDB_ATOM_NODE* atom, int id, std::string* value);
bool asmgx_read_time(const CDB_ATOM_NODE* atom, int id, BIG_TIME* value);
bool asmgx_read_enum(const CDB_ATOM_NODE* atom, int id, int* value);
bool asmgx_read_enum_vector_size(const CDB_ATOM_NODE* atom, int id, unsigned* size);
bool asmgx_read_enum_vector_entry(const CDB_ATOM_NODE* atom, int id, int position, int* value);
// Refuses a transceiver atom whose project the groups cannot take, in one line that the assembler
// host shows: "transceiver atom "rx0" (id 7): <fault>".
[[noreturn]] void asmgx_refuse_atom(const CDB_ATOM_NODE* atom, const std::string& fault);
// The CMU atom of a transceiver atom's quad (of an LC PLL's blocks: the LC atom of the LC PLL), as the
// model found it (`cmu_atom`). A quad whose CMU no atom uses, or an LC PLL without its LC atom, is the
// project's fault, not the groups': the atom is refused by name.
void asmgx_require_cmu(const CDB_ATOM_NODE* cmu_atom, const CDB_ATOM_NODE* atom);
// The size of a CMU's mapping vector (enum-vector setting `id`). A CMU atom that gives no such vector is
// refused by name: its channels and PLLs cannot be configured without it.
unsigned asmgx_cmu_map_size(const CDB_ATOM_NODE* cmu_atom, int id);
// The same size, which must be a multiple of `stride` (else the internal error `size_text`).
unsigned asmgx_cmu_map_size(const CDB_ATOM_NODE* cmu_atom, int id, unsigned stride, const char* size_text);

// The width settings of a channel's PCS and its PMA, and the PMA (de)serialization factor the PCS's
// settings need (0: no factor serves the combination). The channel check and the model's own width check
// read them through this one rule.
struct ASMGX_PCS_PMA_WIDTH {
    bool double_serializer = false; // the PCS's double-width (de)serializer flag (families that have one)
    bool coder_used = false;        // the PCS's 8b/10b coder is on
    ulong32 width = 0;              // the PCS's channel width
    bool double_data = false;       // the PCS's double data mode
    ulong32 factor = 0;             // the PMA's (de)serialization factor
    ulong32 required = 0;           // the factor the PCS's settings need
};
// False when one of the settings is not given.
bool asmgx_read_pcs_pma_width(bool receiver, bool double_width_serializers, const CDB_ATOM_NODE* pcs,
                              const CDB_ATOM_NODE* pma, ASMGX_PCS_PMA_WIDTH* width);

// The topology of the transceiver channels of the chip, checked before any model is built for every
// family: each block's required drivers and loads, the widths its PCS and PMA must agree on, the bus a
// core signal may take and the bank column a fractional PLL's counter may reach. A project that breaks a
// rule is refused in one line naming the atoms and the rule.
void asmgx_check_channel_topology(const CDB_CHIP_DB_ENTRY* chip);

// The bus width of an RLX IV transceiver element's port whose translator reads the logical bit as a lane
// bit (0: the port has no such bus).
int asmgx_rlxiv_port_bus_width(bool input, int element, int port);

// One row of an atom-kind table: an implementation (-1: any) and its block type.
struct IMPL_ROW {
    int impl;
    int block_type;
};
// Looks the implementation up; one the rows do not list stops with prefix + word + "!".
int block_type_of(const std::vector<IMPL_ROW>& rows, int impl, const char* prefix, const char* word,
                  int line);
// One atom kind of a family's block-type table: the kind's test, its word in the stop text (null: the
// kind's one row holds whatever the implementation) and its rows.
struct KIND_BLOCKS {
    bool (CDB_ATOM_NODE::*is_kind)() const;
    const char* word;
    std::vector<IMPL_ROW> rows;
};
// The block type of the first kind of the table the atom is, by the implementation of its gid; -1 when
// the atom is none of them.
int block_type_of_kind(const CDB_ATOM_NODE* atom, unsigned int gid, const std::vector<KIND_BLOCKS>& kinds,
                       const char* prefix);

// The index of a gid in the gid map of a block type; a type or gid without an entry stops the run.
long32 shared_get_index(
    const ASMGX_MODEL_BASE_SHARED& model, unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
    const std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::unique_ptr<ASMGX_MODEL_BASE_SHARED::GID_MAP>>& cache);

// Sets `port` to no port (9224) when the atom's PMA-direct flag (bool 371) equals `flag`.
void asmgx_clear_port_on_pma_direct(const CDB_ATOM_NODE* atom, bool flag, DB_INPUT_PORT_TYPE& port);

// The channel mode of a channel width and the double-data flag; another width stops the run.
ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE channel_mode_of(ulong32 width, bool double_data);

// The transmitter PCS data-in and control translations of the families but Lumetra (-1: no logical port).
void txd_datain_logical(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, long32 physical, long32& logical);
void txd_control_logical(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, long32 physical, long32& logical);

// The Lumetra transmitter PCS data-in and control translations.
long32 lumetra_txd_datain(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, long32 arch_index);
void lumetra_txd_control(ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE mode, long32 physical, long32& logical);

} // namespace asmgx
