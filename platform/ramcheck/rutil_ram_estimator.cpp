#include "ramcheck/rutil_ram_estimator.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "netcore/cdb_ram_slice_info.h"
#include "netutil/cut_ram_util.h"
#include "standin/standin_reset.h"

#include <set>

namespace {

struct STATE {
    std::set<int> families_without_estimator;
    bool fail_next_set_up = false;
};

STATE& state() {
    static STATE s_state;
    return s_state;
}

const bool s_reset_registered = standin_register_reset("ramcheck.ram_estimator", [] { state() = STATE(); });

// The device elements of the three block kinds.
constexpr int BLOCK_ELEMENTS[3] = {259, 260, 261};
// The kind a memory goes to when its atoms do not say.
constexpr int DEFAULT_KIND = 1;

// The block kind a RAM atom was mapped to; -1 when neither its block type nor its target names one.
int kind_of(const CDB_ATOM_NODE* atom) {
    for (int kind : {CUT_RAM_UTIL::get_block_type(atom), CUT_RAM_UTIL::get_target_block_type(atom)})
        if (kind >= 0 && kind <= 2)
            return kind;
    return -1;
}

} // namespace

RUTIL_RAM_ESTIMATOR::RUTIL_RAM_ESTIMATOR(const DEV_BASIC_INFO* basic_info, const CDB_ATOM_NETLIST* netlist,
                                         const std::string& name, bool flag)
    : m_basic_info(basic_info), m_netlist(netlist), m_name(name), m_flag(flag) {}

RUTIL_RAM_ESTIMATOR::~RUTIL_RAM_ESTIMATOR() = default;

bool RUTIL_RAM_ESTIMATOR::works_on_this_family(DEV_FAMILY_ENUM family) {
    return family > DEV_FAMILY_INVALID && family < DEV_FAMILY_GENERIC &&
           state().families_without_estimator.count(family) == 0;
}

void RUTIL_RAM_ESTIMATOR::set_works_on_family(DEV_FAMILY_ENUM family, bool works) {
    if (works)
        state().families_without_estimator.erase(family);
    else
        state().families_without_estimator.insert(family);
}

bool RUTIL_RAM_ESTIMATOR::set_up_rutil_estimator() {
    m_initialized = !state().fail_next_set_up;
    state().fail_next_set_up = false;
    m_kinds.clear();
    if (m_initialized && m_netlist != nullptr) {
        for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
            if (atom == nullptr || !atom->is_ram())
                continue;
            const int kind = kind_of(atom);
            if (kind < 0)
                continue;
            for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
                if (const HDB_INSTANCE_NAME* name =
                        CUT_RAM_UTIL::get_slice_info(atom, *it).get_logical_name())
                    m_kinds.emplace(name, kind); // the first atom of a memory decides
        }
    }
    return m_initialized;
}

void RUTIL_RAM_ESTIMATOR::fail_next_set_up() {
    state().fail_next_set_up = true;
}

void RUTIL_RAM_ESTIMATOR::get_eab_count(const CDB_RAM_SLICE_INFO& slice, unsigned& count1, unsigned& count2,
                                        unsigned& count3) const {
    auto found = slice.get_logical_name() != nullptr ? m_kinds.find(slice.get_logical_name()) : m_kinds.end();
    const int kind = found != m_kinds.end() ? found->second : DEFAULT_KIND;
    unsigned long long block_bits = RUTIL_RAM_ESTIMATOR_BLOCK_BITS;
    const DEV_ELEMENT_DESC* element =
        m_basic_info != nullptr ? m_basic_info->get_element_by_enum(BLOCK_ELEMENTS[kind]) : nullptr;
    if (element != nullptr && element->is_valid_int_enum(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS) &&
        element->get_int_data(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS) > 0)
        block_bits =
            static_cast<unsigned long long>(element->get_int_data(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS));
    const unsigned long long bits =
        static_cast<unsigned long long>(slice.get_logical_width()) * slice.get_logical_depth();
    unsigned* counts[3] = {&count1, &count2, &count3};
    for (unsigned* count : counts)
        *count = 0;
    *counts[kind] = static_cast<unsigned>(bits == 0 ? 1 : (bits + block_bits - 1) / block_bits);
}
