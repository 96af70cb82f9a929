#include "devicebase/dev_die_info.h"

#include "diegraph/dkrn_die_info.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace {

bool matches(const DEV_LOCATION& query, const DEV_LOCATION& location) {
    for (int i = 0; i < DEV_LOCATION_MAX; ++i)
        if (query.location_exists(i) && (!location.location_exists(i) || location[i] != query[i]))
            return false;
    return true;
}

bool known_type(int type) {
    return type == DEV_DIE_INFO_TYPE_GID_DATABASE || type == DEV_DIE_INFO_TYPE_ROUTE ||
           type == DEV_DIE_INFO_TYPE_PLACE;
}

} // namespace

struct DEV_DIE_INFO::NAME_INDEX {
    std::unordered_map<ulong32, ulong32> index_by_gid;
    // The first gid of each name, in die order.
    std::unordered_map<std::string, ulong32> gid_by_name;
};

struct DEV_DIE_INFO::PLACE_INDEX {
    // The number of gids the index was made over: builders that add gids to a die in use (test fixtures)
    // get a new index.
    std::size_t gids = 0;
    std::map<std::tuple<int, long32, long32>, std::vector<ulong32>> gids_by_place;
};

DEV_DIE_INFO::DEV_DIE_INFO(std::shared_ptr<const DEV_DEVICE_DATA> data) : m_data(std::move(data)) {}

const DEV_DIE_INFO::PLACE_INDEX& DEV_DIE_INFO::place_index() const {
    if (m_place_index != nullptr && m_place_index->gids == m_data->m_gids.size())
        return *m_place_index;
    auto index = std::make_unique<PLACE_INDEX>();
    index->gids = m_data->m_gids.size();
    std::set<int> elements;
    for (const DEV_GID_RECORD& record : m_data->m_gids)
        elements.insert(static_cast<int>(record.element));
    for (int element : elements)
        for (ulong32 gid : m_data->gids_of(element)) {
            const DEV_GID_RECORD* record = m_data->find_gid(gid);
            const DEV_LOCATION& loc = record->location;
            if (loc.location_exists(DEV_LOCATION_X) && loc.location_exists(DEV_LOCATION_Y))
                index->gids_by_place[std::make_tuple(element, loc[DEV_LOCATION_X], loc[DEV_LOCATION_Y])]
                    .push_back(gid);
        }
    m_place_index = std::move(index);
    return *m_place_index;
}

const DEV_DIE_INFO::NAME_INDEX& DEV_DIE_INFO::name_index() const {
    if (m_name_index != nullptr)
        return *m_name_index;
    auto index = std::make_unique<NAME_INDEX>();
    for (const DEV_GID_RECORD& record : m_data->m_gids) {
        if (index->index_by_gid.count(record.gid) != 0)
            continue;
        const std::vector<ulong32>& gids = m_data->gids_of(record.element);
        for (std::size_t i = 0; i < gids.size(); ++i)
            index->index_by_gid.emplace(gids[i], static_cast<ulong32>(i));
    }
    m_name_index = std::move(index);
    for (const DEV_GID_RECORD& record : m_data->m_gids)
        m_name_index->gid_by_name.emplace(get_location_name(record.gid), record.gid);
    return *m_name_index;
}

DEV_DIE_INFO::~DEV_DIE_INFO() = default;

ulong32 DEV_DIE_INFO::get_number_of_elements(const DEV_ELEMENT_DESC* desc) const {
    return desc == nullptr ? 0 : get_number_of_elements(desc->get_element_enum());
}

ulong32 DEV_DIE_INFO::get_number_of_elements(int element) const {
    return static_cast<ulong32>(m_data->gids_of(element).size()) + m_data->m_lab_grid.count_of(element);
}

ulong32 DEV_DIE_INFO::get_global_id(const DEV_ELEMENT_DESC* desc, ulong32 i) const {
    return desc == nullptr ? DEV_ILLEGAL_GLOBAL_ID : get_global_id(desc->get_element_enum(), i);
}

ulong32 DEV_DIE_INFO::get_global_id(int element, ulong32 i) const {
    const std::vector<ulong32>& gids = m_data->gids_of(element);
    if (i < gids.size())
        return gids[i];
    return m_data->m_lab_grid.gid_of(element, i - static_cast<ulong32>(gids.size()));
}

ulong32 DEV_DIE_INFO::get_global_id(const DEV_LOCATION& loc, const DEV_ELEMENT_DESC* desc) const {
    return desc == nullptr ? DEV_ILLEGAL_GLOBAL_ID : get_global_id(loc, desc->get_element_enum());
}

ulong32 DEV_DIE_INFO::get_global_id(const DEV_LOCATION& loc, int element) const {
    if (loc.location_exists(DEV_LOCATION_X) && loc.location_exists(DEV_LOCATION_Y)) {
        // Only the gids at (X, Y) can match; they are kept in the element's order, so the first match is
        // the one a scan of every gid finds.
        const auto& places = place_index().gids_by_place;
        const auto found = places.find(std::make_tuple(element, loc[DEV_LOCATION_X], loc[DEV_LOCATION_Y]));
        if (found != places.end())
            for (ulong32 gid : found->second)
                if (matches(loc, m_data->find_gid(gid)->location))
                    return gid;
        return m_data->m_lab_grid.gid_at(loc, element);
    }
    for (ulong32 gid : m_data->gids_of(element))
        if (matches(loc, m_data->find_gid(gid)->location))
            return gid;
    return m_data->m_lab_grid.gid_at(loc, element);
}

ulong32 DEV_DIE_INFO::get_index_of_global_id(ulong32 gid) const {
    DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
    ulong32 index = 0;
    if (m_data->m_lab_grid.locate(gid, &element, &index, nullptr))
        return static_cast<ulong32>(m_data->gids_of(element).size()) + index;
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    if (record == nullptr)
        return ZEN_ALL_ONES;
    const auto& index_by_gid = name_index().index_by_gid;
    auto it = index_by_gid.find(gid);
    return it != index_by_gid.end() ? it->second
                                    : static_cast<ulong32>(m_data->gids_of(record->element).size());
}

bool DEV_DIE_INFO::get_location(ulong32 gid, DEV_LOCATION& loc) const {
    if (m_data->m_lab_grid.locate(gid, nullptr, nullptr, &loc))
        return true;
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    if (record == nullptr) {
        loc.clear();
        return false;
    }
    loc = record->location;
    return true;
}

ulong32 DEV_DIE_INFO::get_container(ulong32 gid) const {
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    return record != nullptr ? record->container : DEV_ILLEGAL_GLOBAL_ID;
}

const std::vector<ulong32>* DEV_DIE_INFO::get_routing_path(ulong32 source, int output_port,
                                                           unsigned short output_index, ulong32 sink,
                                                           int input_port, unsigned short input_index) const {
    for (const DEV_ROUTING_PATH_RECORD& path : m_data->m_routing_paths)
        if (path.source == source && path.output_port == output_port && path.output_index == output_index &&
            path.sink == sink && path.input_port == input_port && path.input_index == input_index)
            return &path.through;
    return nullptr;
}

std::vector<ulong32> DEV_DIE_INFO::get_fanout_gids(ulong32 gid) const {
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    return record != nullptr ? record->fanouts : std::vector<ulong32>();
}

long32 DEV_DIE_INFO::get_element_height(ulong32 gid) const {
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    return record != nullptr ? record->height : 0;
}

int DEV_DIE_INFO::get_block_orientation(ulong32 gid) const {
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    return record != nullptr ? record->orientation : -1;
}

DEV_ELEMENT_ENUM DEV_DIE_INFO::get_element_enum(ulong32 gid) const {
    DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
    if (m_data->m_lab_grid.locate(gid, &element, nullptr, nullptr))
        return element;
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    return record == nullptr ? DEV_ELEMENT_INVALID : record->element;
}

const DEV_ELEMENT_DESC* DEV_DIE_INFO::get_element_desc(ulong32 gid) const {
    const DEV_ELEMENT_ENUM element = get_element_enum(gid);
    return element == DEV_ELEMENT_INVALID ? nullptr : m_data->find_element(element);
}

bool DEV_DIE_INFO::get_int_data(ulong32 gid, int id, long32* value) const {
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    if (record == nullptr || !record->data.is_valid_int_enum(id))
        return false;
    if (value != nullptr)
        *value = record->data.get_int_data(id);
    return true;
}

bool DEV_DIE_INFO::get_bool_data(ulong32 gid, int id, bool* value) const {
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    if (record == nullptr || !record->data.is_valid_bool_enum(id))
        return false;
    if (value != nullptr)
        *value = record->data.get_bool_data(id);
    return true;
}

bool DEV_DIE_INFO::is_valid_string_enum(ulong32 gid, int id) const {
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    return record != nullptr && record->data.is_valid_string_enum(id);
}

std::string DEV_DIE_INFO::get_string_data(ulong32 gid, int id) const {
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    return record == nullptr ? std::string() : record->data.get_string_data(id);
}

DEV_PHYS_IMPL_ENUM DEV_DIE_INFO::get_phys_impl_enum(ulong32 gid, int which) const {
    long32 impl = DEV_PHYS_IMPL_DEFAULT;
    get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM + which, &impl);
    return static_cast<DEV_PHYS_IMPL_ENUM>(impl);
}

bool DEV_DIE_INFO::is_global_id_enabled(ulong32 gid) const {
    if (m_data->m_lab_grid.contains(gid))
        return true;
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    return record != nullptr && record->enabled;
}

std::string DEV_DIE_INFO::get_location_name(ulong32 gid) const {
    DEV_LOCATION grid_loc;
    DEV_ELEMENT_ENUM grid_element = DEV_ELEMENT_INVALID;
    if (m_data->m_lab_grid.locate(gid, &grid_element, nullptr, &grid_loc))
        return make_location_name(grid_element, grid_loc, get_index_of_global_id(gid));
    const DEV_GID_RECORD* record = m_data->find_gid(gid);
    if (record == nullptr)
        return std::string();
    if (!record->name.empty())
        return record->name;
    return make_location_name(record->element, record->location, get_index_of_global_id(gid));
}

std::string DEV_DIE_INFO::make_location_name(DEV_ELEMENT_ENUM element, const DEV_LOCATION& loc,
                                             ulong32 index) const {
    const DEV_ELEMENT_DESC* desc = m_data->find_element(element);
    std::string name =
        desc != nullptr && desc->is_valid_string_enum(0) ? desc->get_string_data(0) : "E" + std::to_string(element);
    name += "_X" + std::to_string(loc[DEV_LOCATION_X]);
    name += "_Y" + std::to_string(loc[DEV_LOCATION_Y]);
    name += "_N" + std::to_string(index);
    return name;
}

// A name of the logic array: "<element name>_X<x>_Y<y>_N<n>" of one of its instances.
bool DEV_DIE_INFO::decode_grid_location_name(const std::string& name, DEV_LOCATION& loc) const {
    const DEV_LAB_GRID& grid = m_data->m_lab_grid;
    const std::size_t n_pos = name.rfind("_N");
    if (!grid.present || n_pos == std::string::npos || n_pos + 2 >= name.size())
        return false;
    unsigned long long index = 0;
    for (std::size_t i = n_pos + 2; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || index > DEV_ILLEGAL_GLOBAL_ID)
            return false;
        index = index * 10 + static_cast<unsigned>(name[i] - '0');
    }
    for (DEV_ELEMENT_ENUM element : {grid.lab_element, grid.cell_element}) {
        const ulong32 listed = static_cast<ulong32>(m_data->gids_of(element).size());
        if (index < listed || index - listed >= grid.count_of(element))
            continue;
        const ulong32 gid = grid.gid_of(element, static_cast<ulong32>(index - listed));
        if (get_location_name(gid) == name)
            return grid.locate(gid, nullptr, nullptr, &loc);
    }
    return false;
}

bool DEV_DIE_INFO::decode_location_name(const std::string& name, DEV_LOCATION& loc, bool /*decode*/) const {
    const auto& gid_by_name = name_index().gid_by_name;
    auto it = gid_by_name.find(name);
    const DEV_GID_RECORD* record = it != gid_by_name.end() ? m_data->find_gid(it->second) : nullptr;
    if (record == nullptr) {
        loc.clear();
        return decode_grid_location_name(name, loc);
    }
    loc = record->location;
    return true;
}

bool DEV_DIE_INFO::load_data(int type) {
    if (!known_type(type))
        return false;
    // The routing data are the die graph's: its graphs' node ids are read with them.
    if ((type & DEV_DIE_INFO_TYPE_ROUTE) != 0 && !get_krn_die_info()->get_route_info()->load_data())
        return false;
    m_loaded |= type;
    return true;
}

bool DEV_DIE_INFO::unload(int type) {
    if (!known_type(type))
        return false;
    m_loaded &= ~type;
    return true;
}

bool DEV_DIE_INFO::is_data_loaded(int type) const {
    return known_type(type) && (m_loaded & type) != 0;
}

DKRN_DIE_INFO* DEV_DIE_INFO::get_krn_die_info() {
    if (!m_krn)
        m_krn = std::make_unique<DKRN_DIE_INFO>(*m_data);
    return m_krn.get();
}

const DKRN_DIE_INFO* DEV_DIE_INFO::get_krn_die_info() const {
    return const_cast<DEV_DIE_INFO*>(this)->get_krn_die_info();
}
