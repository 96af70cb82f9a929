#include "ramcheck/rutil_ram_checker.h"

#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_basic_info.h"
#include "netutil/cut_ram_util.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

struct PACKING_FACTS {
    int basic_slices = 1;
    int key = 0;
};

std::unordered_map<unsigned, PACKING_FACTS>& facts() {
    static std::unordered_map<unsigned, PACKING_FACTS> s_facts;
    return s_facts;
}

void reset_ram_checker() {
    facts().clear();
}

const bool s_reset_registered = standin_register_reset("ramcheck", reset_ram_checker);

constexpr int DATA_IN_PORT = 19;

long32 ceil_div(long32 n, long32 d) {
    return d > 0 ? (n + d - 1) / d : 0;
}

const RUTIL_RAM_GROUP_BLOCK_COUNT* find_record(const std::vector<RUTIL_RAM_GROUP_BLOCK_COUNT>& records,
                                               int id) {
    for (const auto& record : records)
        if (record[3] == id)
            return &record;
    return nullptr;
}

int allowed_count(const RUTIL_RAM_GROUP_BLOCK_COUNT* r) {
    return r == nullptr ? 0 : (r[0][0] > 0) + (r[0][1] > 0) + (r[0][2] > 0);
}

long32 largest_need(const RUTIL_RAM_GROUP_BLOCK_COUNT* r) {
    return r == nullptr ? 0 : std::max({r[0][0], r[0][1], r[0][2]});
}

} // namespace

bool CUT_RAM_CHECKER_ATOM_PACKAGER::package_atom_data(const CDB_ATOM_NODE* atom,
                                                      CUT_RAM_PACKING_CHECKER_SLICE_INFO* slice) const {
    if (atom == nullptr || slice == nullptr)
        return false;
    PACKING_FACTS f;
    auto it = facts().find(atom->get_id());
    if (it != facts().end())
        f = it->second;
    slice->m_block_type = CUT_RAM_UTIL::get_block_type(atom);
    slice->m_packing_key = f.key;
    slice->m_basic_slices = f.basic_slices;
    slice->m_node_id = atom->get_id();
    return true;
}

bool CUT_RAM_CHECKER_ATOM_PACKAGER::all_non_datain_iterms_match(const CDB_ATOM_NODE* sample,
                                                                const CDB_ATOM_NODE* atom) {
    if (sample == nullptr || atom == nullptr)
        return false;
    using KEY = std::pair<int, unsigned>;
    auto inputs_of = [](const CDB_ATOM_NODE* node) {
        std::map<KEY, const CDB_ATOM_OTERM*> inputs;
        for (auto it = node->begin_iterm(); it != node->end_iterm(); ++it) {
            const CDB_ATOM_ITERM* iterm = *it;
            if (iterm == nullptr || iterm->get_port_type() == DATA_IN_PORT)
                continue;
            inputs[{iterm->get_port_type(), iterm->get_literal_index()}] = iterm->get_source();
        }
        return inputs;
    };
    return inputs_of(sample) == inputs_of(atom);
}

void CUT_RAM_CHECKER_ATOM_PACKAGER::set_basic_slices(const CDB_ATOM_NODE* atom, int basic_slices) {
    if (atom != nullptr)
        facts()[atom->get_id()].basic_slices = basic_slices;
}

void CUT_RAM_CHECKER_ATOM_PACKAGER::set_packing_key(const CDB_ATOM_NODE* atom, int key) {
    if (atom != nullptr)
        facts()[atom->get_id()].key = key;
}

CUT_RAM_PACKING_GROUP_INFO::CUT_RAM_PACKING_GROUP_INFO(const CUT_RAM_PACKING_CHECKER_SLICE_INFO& slice,
                                                       int slice_basic_slices, int id,
                                                       std::vector<unsigned> node_ids)
    : m_slice(slice), m_slice_basic_slices(slice_basic_slices), m_id(id), m_node_ids(std::move(node_ids)) {}

void CUT_RAM_PACKING_GROUP_INFO::add_byte_enable_and_slice_count_info(
    const std::vector<const CDB_ATOM_ITERM*>& port_a, const std::vector<const CDB_ATOM_ITERM*>& port_b,
    int basic_slices) {
    m_byte_enable_count += static_cast<int>(port_a.size() + port_b.size());
    m_total_basic_slices += basic_slices;
}

bool RUTIL_SAC_RAM_PACKING_CHECKER::are_ram_slices_compatible(
    const CUT_RAM_PACKING_CHECKER_SLICE_INFO& a, const CUT_RAM_PACKING_CHECKER_SLICE_INFO& b) const {
    return a.get_block_type() == b.get_block_type() && a.get_packing_key() == b.get_packing_key();
}

long32 RUTIL_SAC_RAM_PACKING_CHECKER::get_basic_slices_per_block(int element) const {
    const DEV_ELEMENT_DESC* desc =
        m_basic_info != nullptr ? m_basic_info->get_element_by_enum(element) : nullptr;
    if (desc == nullptr || !desc->is_valid_int_enum(7))
        return 0;
    return std::max<long32>(desc->get_int_data(7), 0);
}

long32 RUTIL_SAC_RAM_PACKING_CHECKER::get_num_basic_slices_in_ram(int element,
                                                                  const CUT_RAM_PACKING_GROUP_INFO& group,
                                                                  bool count_blocks, const void*, int,
                                                                  long32* blocks) const {
    const long32 per_block = get_basic_slices_per_block(element);
    const long32 slices = per_block > 0 ? group.get_total_basic_slices() : 0;
    if (count_blocks && blocks != nullptr)
        *blocks = ceil_div(slices, per_block);
    return slices;
}

bool RUTIL_RAM_GROUP_COMPARE2::operator()(const CUT_RAM_PACKING_GROUP_INFO* a,
                                          const CUT_RAM_PACKING_GROUP_INFO* b) const {
    const RUTIL_RAM_GROUP_BLOCK_COUNT* ra = find_record(*m_records, a->get_id());
    const RUTIL_RAM_GROUP_BLOCK_COUNT* rb = find_record(*m_records, b->get_id());
    if (allowed_count(ra) != allowed_count(rb))
        return allowed_count(ra) < allowed_count(rb);
    if (largest_need(ra) != largest_need(rb))
        return largest_need(ra) > largest_need(rb);
    return a->get_id() < b->get_id();
}

bool RUTIL_SAC_DEVICE_RAM_RESOURCE_CHECKER::read_dev_eab_info(const DEV_BASIC_INFO* basic_info) {
    if (basic_info == nullptr)
        return false;
    for (int i = 0; i < 3; ++i) {
        const DEV_ELEMENT_DESC* desc = basic_info->get_element_by_enum(RAM_ELEMENTS[i]);
        long32 capacity = 0;
        if (desc != nullptr && desc->is_valid_int_enum(2)) {
            capacity = desc->get_int_data(2);
            if (desc->is_valid_int_enum(3))
                capacity += desc->get_int_data(3);
        }
        m_capacity[i] = capacity;
    }
    return true;
}

long32 RUTIL_SAC_DEVICE_RAM_RESOURCE_CHECKER::calc_eab_blocks(const RUTIL_SAC_RAM_PACKING_CHECKER& checker,
                                                              const CUT_RAM_PACKING_GROUP_INFO& group,
                                                              int element) const {
    return ceil_div(group.get_total_basic_slices(), checker.get_basic_slices_per_block(element));
}

bool RUTIL_SAC_DEVICE_RAM_RESOURCE_CHECKER::ram_resource_satisfied(
    const std::string&, const std::vector<CUT_RAM_PACKING_GROUP_INFO*>& groups,
    const std::vector<RUTIL_RAM_GROUP_BLOCK_COUNT>& records, std::vector<int>* assigned,
    std::vector<long32>* remaining) const {
    long32 left[3] = {m_capacity[0], m_capacity[1], m_capacity[2]};
    bool ok = true;
    if (assigned != nullptr)
        assigned->clear();
    for (const CUT_RAM_PACKING_GROUP_INFO* group : groups) {
        const RUTIL_RAM_GROUP_BLOCK_COUNT* record =
            group != nullptr ? find_record(records, group->get_id()) : nullptr;
        int chosen = 0;
        for (int i = 0; record != nullptr && i < 3 && chosen == 0; ++i) {
            const long32 need = (*record)[i];
            if (need > 0 && need <= left[i]) {
                left[i] -= need;
                chosen = RAM_ELEMENTS[i];
            }
        }
        if (assigned != nullptr)
            assigned->push_back(chosen);
        // A group that occupies no basic slice needs no block.
        if (chosen == 0 && (group == nullptr || group->get_total_basic_slices() > 0))
            ok = false;
    }
    if (remaining != nullptr)
        remaining->assign(left, left + 3);
    return ok;
}
