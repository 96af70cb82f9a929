#include "reportbase/rdb_object.h"

#include "msgcore/msg_internal_error.h"
#include "reportbase/rdb_report.h"

#include <algorithm>

namespace {

const char* const RDB_TAG = "RDB";
const char* const PATH_SEPARATOR = "||";
const char* const LEGAL_OBJECT_NAME = "Legal Notice";
const std::size_t MAX_MEMORY_CELLS = std::size_t(1) << 28;

// Splits "a||b||c" into its names; an empty path gives one empty name.
std::vector<std::string> split_path(const std::string& path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = path.find(PATH_SEPARATOR, start);
        if (pos == std::string::npos) {
            names.push_back(path.substr(start));
            return names;
        }
        names.push_back(path.substr(start, pos - start));
        start = pos + 2;
    }
}

RDB_OBJECT_LIST::iterator find_in(RDB_OBJECT_LIST& list, const RDB_OBJECT* object) {
    return std::find(list.begin(), list.end(), object);
}

} // namespace

RDB_OBJECT::RDB_OBJECT(std::string name) : m_name(std::move(name)) {}

RDB_OBJECT::~RDB_OBJECT() = default;

RDB_FOLDER_OBJECT::RDB_FOLDER_OBJECT(std::string name) : RDB_OBJECT(std::move(name)) {}

RDB_FOLDER_OBJECT::~RDB_FOLDER_OBJECT() {
    RDB_REPORT::forget_folder(this);
    // Taken out first, so that nothing reaches a half-deleted list.
    RDB_OBJECT_LIST objects;
    objects.swap(m_objects);
    for (RDB_OBJECT* object : objects)
        delete object;
}

RDB_OBJECT_LIST* RDB_FOLDER_OBJECT::get_object_list() {
    return &get_contents_folder()->m_objects;
}

const RDB_OBJECT_LIST* RDB_FOLDER_OBJECT::get_object_list() const {
    return &get_contents_folder()->m_objects;
}

void RDB_FOLDER_OBJECT::insert_object(RDB_OBJECT* object, bool at_top) {
    if (object == nullptr)
        MSG_INTERNAL_ERROR::report("object != NULL", RDB_TAG, __FILE__, __LINE__);
    if (object->m_parent != nullptr)
        MSG_INTERNAL_ERROR::report("object->get_parent() == NULL", RDB_TAG, __FILE__, __LINE__);
    RDB_FOLDER_OBJECT* target = get_contents_folder();
    // A folder may not hold itself or a folder above it.
    for (const RDB_OBJECT* up = target; up != nullptr; up = up->m_parent) {
        if (up == object)
            MSG_INTERNAL_ERROR::report("Folder added into itself", RDB_TAG, __FILE__, __LINE__);
    }
    if (at_top)
        target->m_objects.push_front(object);
    else
        target->m_objects.push_back(object);
    object->m_parent = target;
}

void RDB_FOLDER_OBJECT::add_object_to_list(RDB_OBJECT* object) {
    insert_object(object, false);
}

void RDB_FOLDER_OBJECT::add_object_to_list_top(RDB_OBJECT* object) {
    insert_object(object, true);
}

bool RDB_FOLDER_OBJECT::remove_object_from_list(RDB_OBJECT* object) {
    if (object == nullptr)
        return false;
    RDB_OBJECT_LIST& list = get_contents_folder()->m_objects;
    auto it = find_in(list, object);
    if (it == list.end())
        return false;
    list.erase(it);
    object->m_parent = nullptr;
    delete object;
    return true;
}

bool RDB_FOLDER_OBJECT::remove_object_from_list(const std::string& name) {
    return remove_object_from_list(find_object(name));
}

bool RDB_FOLDER_OBJECT::move_object_to_end(RDB_OBJECT* object) {
    RDB_OBJECT_LIST& list = get_contents_folder()->m_objects;
    auto it = find_in(list, object);
    if (it == list.end())
        return false;
    list.splice(list.end(), list, it);
    return true;
}

RDB_OBJECT* RDB_FOLDER_OBJECT::find_object(const std::string& name) const {
    for (RDB_OBJECT* object : get_contents_folder()->m_objects) {
        if (object != nullptr && object->get_name() == name)
            return object;
    }
    return nullptr;
}

RDB_OBJECT* RDB_FOLDER_OBJECT::find_object_by_path(const std::string& path) const {
    const RDB_FOLDER_OBJECT* folder = this;
    RDB_OBJECT* found = nullptr;
    for (const std::string& name : split_path(path)) {
        if (folder == nullptr)
            return nullptr;
        found = folder->find_object(name);
        if (found == nullptr)
            return nullptr;
        folder = dynamic_cast<const RDB_FOLDER_OBJECT*>(found);
    }
    return found;
}

RDB_TEXT_OBJECT::RDB_TEXT_OBJECT(std::string name, std::string text)
    : RDB_OBJECT(std::move(name)), m_text(std::move(text)) {}

RDB_LEGAL_OBJECT::RDB_LEGAL_OBJECT(const char* text) : RDB_TEXT_OBJECT(LEGAL_OBJECT_NAME, text ? text : "") {}

RDB_EMBEDDED_OBJECT::RDB_EMBEDDED_OBJECT(std::string name,
                                         RDB_EMBEDDED_OBJECT_EMBEDDED_TYPE_ENUM embedded_type)
    : RDB_OBJECT(std::move(name)), m_embedded_type(embedded_type) {}

RDB_MEMORY_OBJECT::RDB_MEMORY_OBJECT(std::string name, std::string logical_name, ulong32 depth, ulong32 width,
                                     ulong32 address_width, MEM_SEGMENT*)
    : RDB_OBJECT(std::move(name)), m_logical_name(std::move(logical_name)), m_depth(depth), m_width(width),
      m_address_width(address_width) {
    std::size_t cells = std::size_t(depth) * std::size_t(width);
    if (cells > MAX_MEMORY_CELLS)
        MSG_INTERNAL_ERROR::report("depth * width <= 2^28", RDB_TAG, __FILE__, __LINE__);
    m_cells.assign(cells, 0);
}

std::size_t RDB_MEMORY_OBJECT::cell_index(ulong32 address, ulong32 bit) const {
    if (address >= m_depth)
        MSG_INTERNAL_ERROR::report("address < m_depth", RDB_TAG, __FILE__, __LINE__);
    if (bit >= m_width)
        MSG_INTERNAL_ERROR::report("bit < m_width", RDB_TAG, __FILE__, __LINE__);
    return std::size_t(address) * m_width + bit;
}

void RDB_MEMORY_OBJECT::set_value_at(ulong32 address, ulong32 bit, int value) {
    m_cells[cell_index(address, bit)] = value;
}

int RDB_MEMORY_OBJECT::get_value_at(ulong32 address, ulong32 bit) const {
    return m_cells[cell_index(address, bit)];
}

RDB_LINK_RPT_OBJECT::RDB_LINK_RPT_OBJECT(std::string name) : RDB_FOLDER_OBJECT(std::move(name)) {}

void RDB_LINK_RPT_OBJECT::set_rev_name_and_rpt_type(const std::string& rev_name, const std::string& type_name,
                                                    bool) {
    m_rev_name = rev_name;
    m_type_name = type_name;
}

RDB_REPORT* RDB_LINK_RPT_OBJECT::get_link_rpt() const {
    if (m_type_name.empty())
        return nullptr;
    return RDB_REPORT::get_report(m_rev_name, m_type_name);
}

RDB_FOLDER_OBJECT* RDB_LINK_RPT_OBJECT::get_contents_folder() {
    RDB_REPORT* report = get_link_rpt();
    RDB_FOLDER_OBJECT* main = report ? report->get_main_folder() : nullptr;
    // One step only: a main folder that is itself a link is not followed further.
    return main ? main : this;
}

const RDB_FOLDER_OBJECT* RDB_LINK_RPT_OBJECT::get_contents_folder() const {
    return const_cast<RDB_LINK_RPT_OBJECT*>(this)->get_contents_folder();
}

RDB_FOLDER_OBJECT* rdb_get_folder_by_name(RDB_FOLDER_OBJECT* parent, const std::string& name, bool create) {
    RDB_FOLDER_OBJECT* folder = parent;
    for (const std::string& element : split_path(name)) {
        if (folder == nullptr || element.empty())
            return nullptr;
        RDB_OBJECT* found = folder->find_object(element);
        if (found == nullptr) {
            if (!create)
                return nullptr;
            auto* made = new RDB_FOLDER_OBJECT(element);
            folder->add_object_to_list(made);
            folder = made;
        } else {
            folder = dynamic_cast<RDB_FOLDER_OBJECT*>(found);
        }
    }
    return folder;
}

bool rdb_object_exists_in_folder(const RDB_FOLDER_OBJECT* folder, const RDB_OBJECT* object) {
    if (folder == nullptr || object == nullptr)
        return false;
    return folder->find_object(object->get_name()) != nullptr;
}

RDB_LINK_RPT_OBJECT* rdb_get_link_rpt_obj_by_name(RDB_FOLDER_OBJECT* folder, const std::string& name,
                                                  bool create) {
    if (folder == nullptr)
        return nullptr;
    RDB_OBJECT* found = folder->find_object(name);
    if (found != nullptr)
        return dynamic_cast<RDB_LINK_RPT_OBJECT*>(found);
    if (!create)
        return nullptr;
    auto* link = new RDB_LINK_RPT_OBJECT(name);
    folder->add_object_to_list(link);
    return link;
}
