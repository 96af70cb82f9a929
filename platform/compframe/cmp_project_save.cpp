#include "compframe/cmp_project_save.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_enums.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_json.h"
#include "gencore/gen_env.h"
#include "routenet/cdb_re_netlist.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>

#include <filesystem>
#include <fstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

const char* const CMP_FITTED_FOLDER_NAME = "db";

std::string cmp_fitted_project_folder(const std::string& project_folder) {
    return (project_folder.empty() ? std::string(".") : project_folder) + "/" + CMP_FITTED_FOLDER_NAME;
}

namespace {

// The writer's output stream: straight into the result text, with no buffer to copy from.
struct TEXT_STREAM {
    typedef char Ch;
    std::string& text;
    void Put(char c) { text.push_back(c); }
    void Flush() {}
};

using WRITER = rapidjson::PrettyWriter<TEXT_STREAM>;

bool fail(std::string* error, const std::string& text) {
    if (error != nullptr)
        *error = fio_one_line(text);
    return false;
}

void write_routing(WRITER& out, const CDB_RE_NETLIST& netlist) {
    std::unordered_map<const CDB_RE_NODE*, std::size_t> position;
    out.Key("routing");
    out.StartObject();
    out.Key("nodes");
    out.StartArray();
    for (const CDB_RE_NODE* node : netlist.get_node_list()) {
        if (node == nullptr)
            continue;
        position.emplace(node, position.size());
        out.StartObject();
        out.Key("type");
        out.Int(static_cast<int>(node->get_re_type()));
        out.Key("gid");
        out.Uint(node->get_global_id());
        if (node->get_atom() != nullptr) {
            out.Key("atom");
            out.Uint(node->get_atom()->get_id());
        }
        out.EndObject();
    }
    out.EndArray();
    bool links = false;
    for (const CDB_RE_NODE* node : netlist.get_node_list()) {
        if (node == nullptr)
            continue;
        for (unsigned place = 0; place < node->get_number_of_iterms(); ++place) {
            const CDB_RE_OBJECT* input = node->get_input_term(place);
            const CDB_RE_OBJECT* source = input != nullptr ? input->get_source() : nullptr;
            if (source == nullptr)
                continue;
            auto from = position.find(source->get_my_node());
            if (from == position.end())
                continue; // driven from outside the netlist: no link the file can name
            if (!links) {
                out.Key("links");
                out.StartArray();
                links = true;
            }
            out.StartObject();
            out.Key("from");
            out.StartArray();
            out.Uint64(from->second);
            out.Int(static_cast<int>(source->get_output_port_type()));
            out.EndArray();
            out.Key("to");
            out.StartArray();
            out.Uint64(position.at(node));
            out.Uint(place);
            out.Int(static_cast<int>(input->get_port_type()));
            out.EndArray();
            out.EndObject();
        }
    }
    if (links)
        out.EndArray();
    out.EndObject();
}

// Copies the project's events to the writer, replacing on the way what the fit decides: chip.device,
// every atom's location and element (written last in the atom), and the routing (written last). The
// design is never held as a tree, so a large project costs its text and the output only.
class FITTED_COPY {
public:
    FITTED_COPY(WRITER& out, const CDB_CHIP_DB_ENTRY& entry) : m_out(out), m_part(entry.get_device_name()) {
        if (const CDB_ATOM_NETLIST* netlist = entry.get_atom_netlist())
            for (const CDB_ATOM_NODE* node : netlist->get_node_list())
                if (node != nullptr)
                    m_nodes.emplace(node->get_id(), node);
        m_routing = entry.get_re_netlist();
        if (m_routing != nullptr && !m_routing->has_nodes())
            m_routing = nullptr;
    }

    bool Null() { return !scalar() || m_out.Null(); }
    bool Bool(bool b) { return !scalar() || m_out.Bool(b); }
    bool Int(int i) { return !scalar() || m_out.Int(i); }
    bool Uint(unsigned u) {
        if (!scalar())
            return true;
        if (in_atom() && m_stack.back().key == "id") {
            m_atom_id = u;
            m_atom_has_id = true;
        }
        return m_out.Uint(u);
    }
    bool Int64(int64_t i) { return !scalar() || m_out.Int64(i); }
    bool Uint64(uint64_t u) { return !scalar() || m_out.Uint64(u); }
    bool Double(double d) { return !scalar() || m_out.Double(d); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; } // not asked for
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return !scalar() || m_out.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        if (m_skip > 0)
            return true;
        const std::string key(text, length);
        const bool top = m_stack.size() == 1;
        const bool chip = m_stack.size() == 2 && m_stack[0].key == "chip";
        if ((top && key == "routing") || (in_atom() && (key == "location" || key == "element"))) {
            m_skip_next = true; // written anew: routing at the end, placement at the atom's end
            return true;
        }
        m_stack.back().key = key;
        if (chip && key == "device" && !m_part.empty()) {
            m_device_written = true;
            m_skip_next = true;
            return m_out.Key("device") && m_out.String(m_part.c_str());
        }
        return m_out.Key(text, length, copy);
    }
    bool StartObject() {
        if (!open())
            return true;
        if (m_stack.empty())
            m_root_object = true;
        m_stack.push_back({true, std::string()});
        if (in_atom()) {
            m_atom_has_id = false;
            m_atom_id = 0;
        }
        return m_out.StartObject();
    }
    bool EndObject(rapidjson::SizeType) {
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        if (in_atom())
            write_placement();
        if (m_stack.size() == 2 && m_stack[0].key == "chip") {
            m_chip_seen = true;
            if (!m_device_written && !m_part.empty())
                m_out.Key("device") && m_out.String(m_part.c_str());
        }
        if (m_stack.size() == 1 && m_routing != nullptr)
            write_routing(m_out, *m_routing);
        m_stack.pop_back();
        return m_out.EndObject();
    }
    bool StartArray() {
        if (!open())
            return true;
        if (m_stack.size() == 1 && m_stack[0].key == "atoms")
            m_atoms_seen = true;
        m_stack.push_back({false, std::string()});
        return m_out.StartArray();
    }
    bool EndArray(rapidjson::SizeType) {
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        m_stack.pop_back();
        return m_out.EndArray();
    }

    bool is_project() const { return m_root_object && m_chip_seen && m_atoms_seen; }
    // An atom of the fitted netlist that the file lacks (its data would be lost), or null.
    const CDB_ATOM_NODE* missing_atom() const {
        const CDB_ATOM_NODE* missing = nullptr;
        for (const auto& [id, node] : m_nodes)
            if (m_seen.count(id) == 0 && (missing == nullptr || id < missing->get_id()))
                missing = node;
        return missing;
    }

private:
    struct LEVEL {
        bool object;
        std::string key; // the key last read in an object
    };

    // An atom object: an element of the top-level "atoms" array.
    bool in_atom() const {
        return m_stack.size() == 3 && m_stack[0].key == "atoms" && !m_stack[1].object && m_stack[2].object;
    }
    // False when the scalar is not copied (inside or as a skipped value).
    bool scalar() {
        if (m_skip_next) {
            m_skip_next = false;
            return false;
        }
        return m_skip == 0;
    }
    // False when the container is not copied; counts the depth of a skipped one.
    bool open() {
        if (m_skip_next) {
            m_skip_next = false;
            m_skip = 1;
            return false;
        }
        if (m_skip > 0) {
            ++m_skip;
            return false;
        }
        return true;
    }

    void write_placement() {
        if (!m_atom_has_id)
            return;
        m_seen.insert(m_atom_id);
        auto found = m_nodes.find(m_atom_id);
        if (found == m_nodes.end())
            return;
        const CDB_ATOM_NODE* node = found->second;
        m_out.Key("location");
        if (node->get_location_index() == ZEN_ALL_ONES) {
            m_out.String("unplaced");
            return;
        }
        m_out.Uint(node->get_location_index());
        const int element = static_cast<int>(node->get_location_element());
        if (element > DEV_ELEMENT_INVALID && element < DEV_ELEMENT_MAX) {
            m_out.Key("element");
            m_out.Int(element);
        }
    }

    WRITER& m_out;
    const std::string m_part;
    std::unordered_map<unsigned, const CDB_ATOM_NODE*> m_nodes;
    std::unordered_set<unsigned> m_seen;
    const CDB_RE_NETLIST* m_routing = nullptr;
    std::vector<LEVEL> m_stack; // the copied containers
    unsigned m_skip = 0;        // depth inside a skipped object or array
    bool m_skip_next = false;   // the next value is skipped
    bool m_device_written = false;
    bool m_chip_seen = false;
    bool m_atoms_seen = false;
    bool m_root_object = false;
    bool m_atom_has_id = false;
    unsigned m_atom_id = 0;
};

} // namespace

std::string cmp_fitted_project_text(const std::string& project_text, const CDB_CHIP_DB_ENTRY& entry,
                                    std::string* error) {
    std::string fitted;
    fitted.reserve(project_text.size() + project_text.size() / 4);
    TEXT_STREAM stream_out{fitted};
    WRITER out(stream_out);
    out.SetIndent(' ', 1);
    FITTED_COPY copy(out, entry);
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(project_text.data(), project_text.size());
    if (!reader.Parse<rapidjson::kParseFullPrecisionFlag>(stream, copy)) {
        fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": not JSON");
        return std::string();
    }
    if (!copy.is_project()) {
        fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": not a project (no chip or atoms)");
        return std::string();
    }
    if (const CDB_ATOM_NODE* node = copy.missing_atom()) {
        fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": atom " + std::to_string(node->get_id()) +
                        " of the fitted netlist is not in the project file");
        return std::string();
    }
    fitted.push_back('\n');
    return fitted;
}

namespace {

bool write_whole_file(const std::string& path, const std::string& text, std::string* error) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            FIO_FILE_SYSTEM::remove_if_exists(temporary);
            return fail(error, temporary + ": cannot be written");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        FIO_FILE_SYSTEM::remove_if_exists(temporary);
        return fail(error, path + ": cannot be written (" + ec.message() + ")");
    }
    return true;
}

} // namespace

bool cmp_save_fitted_project(const std::string& project_folder, const std::string& fitted_folder,
                             const CDB_CHIP_DB_ENTRY& entry, std::string* error) {
    const std::string base = project_folder.empty() ? std::string(".") : project_folder;
    std::string text;
    if (FIO_FILE_SYSTEM::read_regular_file(base + "/" + CMP_PROJECT_FILE_NAME, text) != FIO_READ_OK)
        return fail(error, base + "/" + CMP_PROJECT_FILE_NAME + ": cannot be read");
    std::string fitted = cmp_fitted_project_text(text, entry, error);
    if (fitted.empty())
        return false;
    const std::string& folder = fitted_folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return fail(error, folder + ": cannot be made (" + ec.message() + ")");
    std::string settings;
    const std::string settings_path = base + "/" + CMP_SETTINGS_FILE_NAME;
    const bool has_settings = FIO_FILE_SYSTEM::exists(settings_path);
    if (has_settings && FIO_FILE_SYSTEM::read_regular_file(settings_path, settings) != FIO_READ_OK)
        return fail(error, settings_path + ": cannot be read");
    if (has_settings) {
        if (!write_whole_file(folder + "/" + CMP_SETTINGS_FILE_NAME, settings, error))
            return false;
    } else if (!FIO_FILE_SYSTEM::remove_if_exists(folder + "/" + CMP_SETTINGS_FILE_NAME)) {
        return fail(error, folder + "/" + CMP_SETTINGS_FILE_NAME + ": cannot be removed");
    }
    return write_whole_file(folder + "/" + CMP_PROJECT_FILE_NAME, fitted, error);
}

bool cmp_remove_fitted_project(const std::string& fitted_folder) {
    return FIO_FILE_SYSTEM::remove_if_exists(fitted_folder + "/" + CMP_PROJECT_FILE_NAME);
}

bool cmp_save_run_fitted_project(bool fit_ok, const CDB_CHIP_DB_ENTRY* entry, std::string* error) {
    const std::string project_folder = gen_get_working_directory();
    if (entry == nullptr || !FIO_FILE_SYSTEM::exists(project_folder + "/" + CMP_PROJECT_FILE_NAME))
        return true;
    const std::string fitted_folder = gen_get_db_dir_full_name();
    if (!fit_ok) {
        cmp_remove_fitted_project(fitted_folder);
        return true;
    }
    return cmp_save_fitted_project(project_folder, fitted_folder, *entry, error);
}
