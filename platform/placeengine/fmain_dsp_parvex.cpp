#include "placeengine/fmain_dsp_parvex.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"

namespace {

constexpr int ELEMENT_DSP_BLOCK = 262;
constexpr int ELEMENT_DSP_MULT = 281;
constexpr int ELEMENT_DSP_OUT = 282;

int coord(const DEV_LOCATION& loc, int which) {
    return loc.location_exists(which) ? static_cast<int>(loc.get_location(which)) : 0;
}

} // namespace

ulong32 fmain_dsp_parvex_site(const DEV_DIE_INFO* die, const DEV_LOCATION& block, int element, int z) {
    DEV_LOCATION at;
    at[DEV_LOCATION_X] = coord(block, DEV_LOCATION_X);
    at[DEV_LOCATION_Y] = coord(block, DEV_LOCATION_Y);
    at[DEV_LOCATION_Z] = z;
    return die->get_global_id(at, element);
}

bool fmain_dsp_parvex_layout(const DEV_DIE_INFO* die) {
    if (die == nullptr)
        return false;
    const ulong32 blocks = die->get_number_of_elements(ELEMENT_DSP_BLOCK);
    if (blocks == 0 || die->get_number_of_elements(ELEMENT_DSP_MULT) != 2 * blocks ||
        die->get_number_of_elements(ELEMENT_DSP_OUT) != 2 * blocks)
        return false;
    DEV_LOCATION block;
    const ulong32 gid = die->get_global_id(ELEMENT_DSP_BLOCK, 0);
    if (gid == DEV_ILLEGAL_GLOBAL_ID || !die->get_location(gid, block))
        return false;
    for (int element : {ELEMENT_DSP_MULT, ELEMENT_DSP_OUT})
        for (int z : {0, 1})
            if (fmain_dsp_parvex_site(die, block, element, z) == DEV_ILLEGAL_GLOBAL_ID)
                return false;
    return true;
}

const std::vector<std::pair<int, int>>& fmain_dsp_parvex_slots(unsigned width) {
    // A 9-bit multiplier may take either half of the row; any other width takes the whole row, Z 0.
    static const std::vector<std::pair<int, int>> HALVES = {{0, 0}, {1, 1}};
    static const std::vector<std::pair<int, int>> WHOLE = {{0, 0}};
    return width == 9 ? HALVES : WHOLE;
}

int fmain_dsp_parvex_row_offset(const CDB_ATOM_ITERM* iterm) {
    const CDB_ATOM_NODE* atom = iterm->get_my_node();
    switch (static_cast<int>(iterm->get_port_type())) {
    case 12: // data A
    case 13: // data B
        return atom->is_mac_mult() ? 0 : -1;
    case 169: // sign A
    case 170: // sign B
        return atom->is_mac_mult() ? 0 : -1;
    case 6: // clear
    case 7: // clock
    case 8: // clock enable
        return 0;
    default:
        return -1;
    }
}
