// What the sources of the 28 nm transceiver model share: element kinds, the registered context, and the
// walk from a source atom's output to the layout records of its destinations.
#pragma once

#include "asmgx_28nm_export.h"
#include "asmgx_util.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

#include <functional>

class ASMDB_DIE;

// An internal error with the source path of the family that asks.
#define ASMGX_CHECK_AT(cond, source)                                                                         \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ::asmgx::fail_at(#cond, (source), __LINE__);                                                     \
    } while (false)

namespace asmgx {

constexpr int ELEMENT_PLL_BLOCK = 811;
constexpr int ELEMENT_PMA_TRIPLET = 819;
constexpr int ELEMENT_PMA_CHANNEL = 822;
constexpr int ELEMENT_PCS_CHANNEL = 823;
constexpr int ELEMENT_LC_PLL = 1682;
constexpr int ELEMENT_FPLL = 1684;
constexpr int ELEMENT_PMA_RX_BUF = 1720;
constexpr int ELEMENT_PMA_RX = 1721;
constexpr int ELEMENT_TX_CGB = 1723;
constexpr int ELEMENT_PMA_TX = 1724;

[[noreturn]] void fail_at(const char* text, const char* source, int line);
const ASM_DDB_PROXY* proxy_28nm();
const ASMCC_CHIP_MODEL* chip_model_28nm();
// The container of a kind (tolerant: an uncontained element gives the illegal id).
unsigned container_of(const ASMCC_CHIP_MODEL* chip_model, unsigned gid, int kind, bool tolerant = false);
// The block index (-1 when none) and block type of a gid of a kind.
long index_and_type(const ASMCC_CHIP_MODEL* chip_model, int kind, unsigned gid, int* type);
long32 location_y(unsigned gid);
// A transceiver PLL in CMU mode, and one in LC mode (its mode setting 35 is 9 or 10).
bool asmgx_is_cmu_pll(const CDB_ATOM_NODE* atom);
bool asmgx_is_lc_pll(const CDB_ATOM_NODE* atom);
// The type of a fractional PLL's block (-1: the PLL has none) and the block's name.
int fpll_block_type(const ASMCC_CHIP_MODEL* chip_model, const ASM_DDB_PROXY* proxy, unsigned gid,
                    std::string* name);

// The walk of a fractional PLL's counters on the two FFPLL buses (counter groups 0 and 17): for each atom a
// counter's output drives that stands in a PMA triplet, the counter, that atom and the triplet's gid. The
// channel check and the FFPLL network take the same destinations.
using FPLL_COUNTER_VISIT =
    std::function<void(const CDB_ATOM_NODE& counter, const CDB_ATOM_NODE& dst, unsigned triplet_gid)>;
void asmgx_for_each_fpll_counter_destination(const CDB_ATOM_NODE* atom, const ASMCC_CHIP_MODEL* chip_model,
                                             const ASMDB_DIE* die, const FPLL_COUNTER_VISIT& visit);

// For each destination of the output, the record in `layout` of its container of `kind`, which must lie
// in the source's column. A destination that is unplaced, outside every element of `kind` of the bank or
// in the other column is the project's fault: the source atom is refused, naming the line and the
// destination (an internal error would tell the user nothing).
template <class VISIT>
void for_each_destination(const CDB_ATOM_NODE* src_atom, const CDB_ATOM_OTERM* oterm, const char* line,
                          const ASMCC_CHIP_MODEL* chip_model, int kind, const ASMGX_28NM_RCLAYOUT& layout,
                          const RCLAYOUT_t* src_rclayout, const char* source, VISIT visit) {
    for (CDB_ATOM_ITERM* oterm_dit : oterm->get_fanout()) {
        ASMGX_CHECK_AT(oterm_dit != NULL, source);
        const CDB_ATOM_NODE* dst_atom = oterm_dit->get_my_node();
        ASMGX_CHECK_AT(dst_atom != NULL, source);
        const unsigned dst_gid = dst_atom->get_location_index();
        const unsigned container_gid = dst_gid == DEV_ILLEGAL_GLOBAL_ID
                                           ? DEV_ILLEGAL_GLOBAL_ID
                                           : container_of(chip_model, dst_gid, kind, true);
        const RCLAYOUT_t* dst_rclayout =
            container_gid == DEV_ILLEGAL_GLOBAL_ID ? nullptr : layout.get_rclayout(container_gid);
        if (dst_rclayout == nullptr || src_rclayout->col != dst_rclayout->col)
            asmgx_refuse_atom(src_atom, std::string("its ") + line + " reaches atom \"" +
                                            dst_atom->get_name() + "\", which is not placed in a " +
                                            (kind == ELEMENT_PMA_TRIPLET ? "PMA triplet" : "PCS channel") +
                                            " of the same bank column; the line reaches no other");
        visit(dst_rclayout);
    }
}

} // namespace asmgx
