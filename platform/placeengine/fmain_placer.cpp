#include "placeengine/fmain_placer.h"

#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "msgcore/msg_post.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"
#include "zen_long_sys.h"

#include <map>
#include <set>
#include <utility>

namespace {

struct FMAIN_STATE {
    bool fails = false;
};

FMAIN_STATE& state() {
    static FMAIN_STATE s_state;
    return s_state;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_fmain() {
    state() = FMAIN_STATE();
}

const bool s_reset_registered = standin_register_reset("placeengine", reset_fmain);

// The free instances of the die, taken in die order per element kind.
class FMAIN_SITES {
public:
    explicit FMAIN_SITES(const DEV_DIE_INFO* die) : m_die(die) {}

    void mark_used(ulong32 gid) { m_used.insert(gid); }

    // A free gid of the element, or ZEN_ALL_ONES.
    ulong32 take(int element) {
        ulong32 count = m_die->get_number_of_elements(element);
        ulong32& next = m_next[element];
        for (; next < count; ++next) {
            ulong32 gid = m_die->get_global_id(element, next);
            if (m_used.insert(gid).second)
                return gid;
        }
        return ZEN_ALL_ONES;
    }

private:
    const DEV_DIE_INFO* m_die;
    std::set<ulong32> m_used;
    std::map<int, ulong32> m_next;
};

// Element kinds of the device database.
constexpr int ELEMENT_USER_IO = 163;
constexpr int ELEMENT_PLL = 50;

int fitting_element(const CDB_ATOM_NODE* atom) {
    if (atom->is_pin())
        return ELEMENT_USER_IO;
    if (atom->is_pll())
        return ELEMENT_PLL;
    return atom->get_device_element() != DEV_ELEMENT_INVALID ? atom->get_device_element() : DEV_ELEMENT_LE;
}

bool place(CMP_FACADE* facade, unsigned* placed) {
    CDB_CHIP_DB_ENTRY* chip = facade != nullptr ? facade->get_chip_entry() : nullptr;
    CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO* die = device != nullptr ? device->get_die_info() : nullptr;
    if (netlist == nullptr || die == nullptr)
        return false;
    FMAIN_SITES sites(die);
    for (CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr && atom->get_location_index() != ZEN_ALL_ONES)
            sites.mark_used(atom->get_location_index());
    // Decide every location first, so a failed run leaves the netlist as it was.
    std::vector<std::pair<CDB_ATOM_NODE*, ulong32>> moves;
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || atom->get_location_index() != ZEN_ALL_ONES)
            continue;
        int element = fitting_element(atom);
        // A die without sites of that kind (the stand-in dies model the periphery only) leaves the atom
        // where it is; a die whose sites ran out does not fit the design.
        if (die->get_number_of_elements(element) == 0)
            continue;
        ulong32 gid = sites.take(element);
        if (gid == ZEN_ALL_ONES)
            return false;
        moves.emplace_back(atom, gid);
    }
    for (const auto& move : moves)
        move.first->set_location(move.second, die->get_element_enum(move.second));
    *placed = static_cast<unsigned>(moves.size());
    return true;
}

} // namespace

bool fmain_start(CMP_FACADE* facade) {
    unsigned placed = 0;
    bool ok = !state().fails && place(facade, &placed);
    std::string line = "fmain_start " + std::to_string(placed) + " " + (ok ? "1" : "0");
    call_log().add(line);
    msg_local_debug("FMAIN", 3, "%s", line.c_str());
    return ok;
}

void fmain_script_fails(bool fails) {
    state().fails = fails;
}

const std::vector<std::string>& fmain_get_call_log() {
    return call_log().lines();
}
