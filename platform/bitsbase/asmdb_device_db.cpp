#include "bitsbase/asmdb_device_db.h"

#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_database.h"
#include "filecore/fio_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using JSON = nlohmann::json;

struct ASMDB_FAULT {
    std::string text;
};

// One entry of a list, with the place its faults name ("core.json: spaces[2]").
class ENTRY {
public:
    ENTRY(const JSON& value, std::string place) : m_value(value), m_place(std::move(place)) {}

    [[noreturn]] void fail(const std::string& what) const { throw ASMDB_FAULT{m_place + ": " + what}; }

    void object(std::initializer_list<const char*> keys) const {
        if (!m_value.is_object())
            fail("an entry must be an object");
        for (const auto& item : m_value.items())
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return item.key() == k; }))
                fail("unknown member \"" + item.key() + "\"");
    }
    bool has(const char* key) const { return m_value.contains(key); }
    const JSON& at(const char* key) const {
        if (!m_value.contains(key))
            fail(std::string("\"") + key + "\" is missing");
        return m_value[key];
    }
    std::int64_t integer(const char* key, std::int64_t low, std::int64_t high) const {
        const JSON& v = at(key);
        if (!v.is_number_integer())
            fail(std::string("\"") + key + "\" must be an integer");
        const std::int64_t n = v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT64_MAX)
                                   ? INT64_MAX
                                   : v.get<std::int64_t>();
        if (n < low || n > high)
            fail(std::string("\"") + key + "\" must be from " + std::to_string(low) + " to " +
                 std::to_string(high));
        return n;
    }
    std::string text(const char* key) const {
        const JSON& v = at(key);
        if (!v.is_string())
            fail(std::string("\"") + key + "\" must be a string");
        return v.get<std::string>();
    }

private:
    const JSON& m_value;
    std::string m_place;
};

// Which entries concern the device: 0 not at all, 1 the family's, 2 the device's own.
int specificity(const ENTRY& entry, int family, const std::string& device) {
    if (entry.integer("family", 0, INT32_MAX) != family)
        return 0;
    if (!entry.has("device"))
        return 1;
    // One name, or the names of the devices that share the entry (a die under two device numbers).
    const JSON& named = entry.at("device");
    if (named.is_array()) {
        for (const JSON& name : named)
            if (!name.is_string())
                entry.fail("\"device\" must be a string or a list of strings");
        const bool named_here =
            std::any_of(named.begin(), named.end(), [&](const JSON& name) { return name == device; });
        return named_here ? 2 : 0;
    }
    return entry.text("device") == device ? 2 : 0;
}

JSON parse_text(const std::string& text, const std::string& name) {
    JSON root;
    try {
        fio_parse_json(text, root);
    } catch (const JSON::parse_error& e) {
        throw ASMDB_FAULT{name + ": byte " + std::to_string(e.byte) + ": not valid JSON"};
    } catch (const FIO_JSON_FAULT& f) {
        throw ASMDB_FAULT{name + ": " + (f.place.empty() ? std::string("top level") : f.place) + ": " +
                          f.text};
    }
    return root;
}

// A file parsed, kept by path with the text it was parsed from: every device's database reads the whole
// folder, and checks over many devices would otherwise parse it once a device. A file is read each time
// and parsed again when its text differs; one that fails to parse is not kept.
std::shared_ptr<const JSON> parse_file(const std::filesystem::path& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ASMDB_FAULT{name + ": cannot be read"};
    std::stringstream stream;
    stream << in.rdbuf();
    std::string text = stream.str();
    struct ENTRY {
        std::string text;
        std::shared_ptr<const JSON> root;
    };
    static std::mutex lock;
    static std::map<std::string, ENTRY> cache;
    {
        std::lock_guard<std::mutex> guard(lock);
        auto found = cache.find(path.string());
        if (found != cache.end() && found->second.text == text)
            return found->second.root;
    }
    auto root = std::make_shared<const JSON>(parse_text(text, name));
    std::lock_guard<std::mutex> guard(lock);
    cache[path.string()] = ENTRY{std::move(text), root};
    return root;
}

// A keyed value that a device's own entry overrides and that one level may give only once.
template <class VALUE> struct LEVELLED {
    VALUE value{};
    int level = 0;

    void offer(const ENTRY& entry, int level_of_entry, const VALUE& v, const char* what) {
        if (level_of_entry == level)
            entry.fail(std::string(what) + " given twice for the device");
        if (level_of_entry > level) {
            value = v;
            level = level_of_entry;
        }
    }
};

} // namespace

class ASMDB_DEVICE_DB_READER {
public:
    ASMDB_DEVICE_DB_READER(ASMDB_DEVICE_DB& db, int family, std::string device)
        : m_db(db), m_family(family), m_device(std::move(device)) {}

    void read_file(const JSON& root, const std::string& name) {
        ENTRY top(root, name);
        top.object({"arch_groups", "spaces", "element_blocks", "dirt", "relations", "default_bits"});
        for_each(root, name, "arch_groups", [&](const ENTRY& e) { arch_group(e); });
        for_each(root, name, "spaces", [&](const ENTRY& e) { space(e); });
        for_each(root, name, "element_blocks", [&](const ENTRY& e) { element_block(e); });
        for_each(root, name, "dirt", [&](const ENTRY& e) { dirt(e); });
        for_each(root, name, "relations", [&](const ENTRY& e) { relation(e); });
        for_each(root, name, "default_bits", [&](const ENTRY& e) { default_bits(e); });
    }

    void finish() {
        for (const auto& space : m_spaces)
            if (space.second.level > 0)
                m_db.m_has_spaces = true;
        m_db.m_spaces.cram = m_spaces["cram"].value;
        m_db.m_spaces.cff = m_spaces["cff"].value;
        m_db.m_spaces.unvm = m_spaces["unvm"].value;
        m_db.m_spaces.option_reg = m_spaces["option_reg"].value;
        for (const auto& blocks : m_element_blocks)
            for (const auto& block : blocks.second.value)
                m_db.m_element_blocks.push_back({blocks.first, block.first, block.second});
        m_db.m_dirt = std::make_unique<ASMDB_DIRT>(ASMDB_DIRT_TYPE(0), ASMDB_DIRT::INNER);
        for (auto& table : m_tables)
            m_db.m_dirt->add_child(std::move(table.second.node));
        m_db.m_die = std::make_unique<ASMDB_DIE>();
        for (const auto& relation : m_relations) {
            for (const auto& pair : relation.second.value.pairs)
                m_db.m_die->add_index_relation(relation.first, pair.first, pair.second);
            if (relation.second.value.blocks.first != BLOCK_NO_TYPE)
                m_db.m_block_conversions.push_back({relation.second.value.blocks.first,
                                                    relation.second.value.blocks.second, relation.first});
        }
        for (const auto& block : m_default_bits)
            for (const DB_BIT_SETTING& bit : block.second.value)
                m_db.m_die->add_local_block_default_bit(block.first, bit);
    }

private:
    template <class STEP>
    void for_each(const JSON& root, const std::string& name, const char* key, STEP step) {
        if (!root.contains(key))
            return;
        const JSON& list = root[key];
        if (!list.is_array())
            throw ASMDB_FAULT{name + ": " + key + " must be a list"};
        for (std::size_t i = 0; i < list.size(); ++i)
            step(ENTRY(list[i], name + ": " + key + "[" + std::to_string(i) + "]"));
    }

    void arch_group(const ENTRY& e) {
        e.object({"family", "device", "type", "block_type", "index", "base", "bits_per_index", "encoding",
                  "setting", "names"});
        if (specificity(e, m_family, m_device) == 0)
            return;
        ASMDB_ARCH_GROUP_RECORD record;
        record.type = ASMDB_ARCH_GROUP_TYPE(e.integer("type", 0, INT32_MAX));
        record.block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(e.integer("block_type", 0, INT32_MAX));
        if (e.has("index"))
            record.index = static_cast<long32>(e.integer("index", -1, INT32_MAX));
        if (e.has("base"))
            record.base = static_cast<ulong32>(e.integer("base", 0, ZEN_ALL_ONES));
        if (e.has("bits_per_index"))
            record.bits_per_index = static_cast<ulong32>(e.integer("bits_per_index", 1, ZEN_ALL_ONES));
        if (e.has("encoding")) {
            const std::string encoding = e.text("encoding");
            if (encoding != "one_hot" && encoding != "binary")
                e.fail("\"encoding\" must be \"one_hot\" or \"binary\"");
            record.binary = encoding == "binary";
            if (record.binary && record.bits_per_index > 32)
                e.fail("a binary setting takes at most 32 bits per index");
        }
        if (e.has("setting"))
            record.setting = e.text("setting");
        if (e.has("names")) {
            // A list names settings 0, 1, ... in order; an object maps each setting text to its setting.
            const JSON& names = e.at("names");
            if ((!names.is_array() && !names.is_object()) || names.empty())
                e.fail("\"names\" must be a list of setting names or an object of setting texts and their "
                       "settings");
            const auto add_name = [&](const std::string& name, ulong32 setting) {
                for (const auto& known : record.names)
                    if (known.first == name)
                        e.fail("setting name \"" + name + "\" given twice");
                record.names.emplace_back(name, setting);
            };
            if (names.is_array()) {
                for (std::size_t i = 0; i < names.size(); ++i) {
                    if (!names[i].is_string() || names[i].get<std::string>().empty())
                        e.fail("names[" + std::to_string(i) + "] must be a setting name");
                    add_name(names[i].get<std::string>(), static_cast<ulong32>(i));
                }
            } else {
                for (auto it = names.begin(); it != names.end(); ++it) {
                    if (!it.value().is_number_integer() || it.value().get<std::int64_t>() < 0 ||
                        it.value().get<std::int64_t>() >= static_cast<std::int64_t>(record.bits_per_index))
                        e.fail("names." + it.key() + " must be a setting of the group (0 to bits_per_index - 1)");
                    add_name(it.key(), static_cast<ulong32>(it.value().get<std::int64_t>()));
                }
            }
        }
        if (!m_group_keys.insert(std::make_tuple(record.type, record.block_type, record.index)).second)
            e.fail("an arch group of this type, block type and index is given twice for the device");
        m_db.m_arch_groups.push_back(record);
    }

    void space(const ENTRY& e) {
        e.object({"family", "device", "name", "bits"});
        const int level = specificity(e, m_family, m_device);
        if (level == 0)
            return;
        const std::string name = e.text("name");
        if (name != "cram" && name != "cff" && name != "unvm" && name != "option_reg")
            e.fail("\"" + name + "\" is not a space (cram, cff, unvm, option_reg)");
        const auto bits = static_cast<ulong32>(e.integer("bits", 0, ZEN_ALL_ONES));
        m_spaces[name].offer(e, level, bits, ("space " + name).c_str());
    }

    void element_block(const ENTRY& e) {
        e.object({"family", "device", "element", "block_type", "gids"});
        const int level = specificity(e, m_family, m_device);
        if (level == 0)
            return;
        const int element = static_cast<int>(e.integer("element", 0, INT16_MAX));
        const auto block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(e.integer("block_type", 1, INT32_MAX));
        std::vector<ulong32> gids;
        if (e.has("gids")) {
            const JSON& list = e.at("gids");
            if (!list.is_array() || list.empty())
                e.fail("\"gids\" must be a list of one gid or more");
            for (std::size_t i = 0; i < list.size(); ++i) {
                const JSON& gid = list[i];
                if (!gid.is_number_integer() || gid.get<std::int64_t>() < 0 ||
                    gid.get<std::int64_t>() >= static_cast<std::int64_t>(ZEN_ALL_ONES))
                    e.fail("gids[" + std::to_string(i) + "] must be a device global id");
                const auto value = static_cast<ulong32>(gid.get<std::int64_t>());
                if (std::find(gids.begin(), gids.end(), value) != gids.end())
                    e.fail("gid " + std::to_string(value) + " listed twice");
                gids.push_back(value);
            }
        }
        // An element kind may have several block types; a device's own list replaces the family's.
        LEVELLED<std::vector<std::pair<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::vector<ulong32>>>>& blocks =
            m_element_blocks[element];
        if (level < blocks.level)
            return;
        if (level > blocks.level) {
            blocks.value.clear();
            blocks.level = level;
        }
        for (const auto& block : blocks.value)
            if (block.first == block_type)
                e.fail("block type " + std::to_string(block_type) + " given twice for this element");
        blocks.value.emplace_back(block_type, std::move(gids));
    }

    void dirt(const ENTRY& e) {
        e.object({"family", "device", "node"});
        const int level = specificity(e, m_family, m_device);
        if (level == 0)
            return;
        std::string fault;
        std::unique_ptr<ASMDB_DIRT> node = ASMDB_DIRT::from_json_text(e.at("node").dump(), &fault);
        if (!node)
            e.fail(fault);
        TABLE& table = m_tables[node->get_dirt_type()];
        if (table.level == level)
            e.fail("a DIRT table of type " + std::to_string(node->get_dirt_type()) +
                   " is given twice for the device");
        if (level > table.level) {
            table.node = std::move(node);
            table.level = level;
        }
    }

    void relation(const ENTRY& e) {
        e.object({"family", "device", "name", "pairs", "from_block", "to_block"});
        const int level = specificity(e, m_family, m_device);
        if (level == 0)
            return;
        const std::string name = e.text("name");
        RELATION value;
        if (e.has("from_block") != e.has("to_block"))
            e.fail("\"from_block\" and \"to_block\" go together");
        if (e.has("from_block"))
            value.blocks = {ASMDB_ARCH_GROUP_BLOCK_TYPE(e.integer("from_block", 1, INT32_MAX)),
                            ASMDB_ARCH_GROUP_BLOCK_TYPE(e.integer("to_block", 1, INT32_MAX))};
        const JSON& pairs = e.at("pairs");
        if (!pairs.is_array())
            e.fail("\"pairs\" must be a list");
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const JSON& pair = pairs[i];
            // -1: no index; -2: an index of no block of the kind (a GPIO outside every module of a kind).
            const auto is_index = [](const JSON& v) {
                return v.is_number_integer() && v.get<std::int64_t>() >= -2 &&
                       v.get<std::int64_t>() <= INT32_MAX;
            };
            if (!pair.is_array() || pair.size() != 2 || !is_index(pair[0]) || !is_index(pair[1]))
                e.fail("pairs[" + std::to_string(i) + "] must be [from, to], two indexes from -2 to " +
                       std::to_string(INT32_MAX));
            value.pairs.emplace_back(pair[0].get<long32>(), pair[1].get<long32>());
        }
        m_relations[name].offer(e, level, value, ("relation " + name).c_str());
    }

    void default_bits(const ENTRY& e) {
        e.object({"family", "device", "block_type", "bits"});
        const int level = specificity(e, m_family, m_device);
        if (level == 0)
            return;
        const auto block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(e.integer("block_type", 1, INT32_MAX));
        const JSON& list = e.at("bits");
        if (!list.is_array())
            e.fail("\"bits\" must be a list");
        std::vector<DB_BIT_SETTING> bits;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const JSON& bit = list[i];
            const auto is_address = [](const JSON& v) {
                return v.is_number_integer() && v.get<std::int64_t>() >= 0 &&
                       v.get<std::int64_t>() <= ZEN_ALL_ONES;
            };
            if (!bit.is_array() || bit.size() != 2 || !is_address(bit[0]) || !bit[1].is_number_integer() ||
                bit[1].get<std::int64_t>() < 0 || bit[1].get<std::int64_t>() > 1)
                e.fail("bits[" + std::to_string(i) +
                       "] must be [address, value], a 32-bit address and 0 or 1");
            bits.push_back({static_cast<ulong32>(bit[0].get<std::int64_t>()),
                            static_cast<unsigned char>(bit[1].get<int>())});
        }
        m_default_bits[block_type].offer(
            e, level, bits, ("default bits of block type " + std::to_string(block_type)).c_str());
    }

    struct TABLE {
        std::unique_ptr<ASMDB_DIRT> node;
        int level = 0;
    };
    struct RELATION {
        std::vector<std::pair<long32, long32>> pairs;
        std::pair<ASMDB_ARCH_GROUP_BLOCK_TYPE, ASMDB_ARCH_GROUP_BLOCK_TYPE> blocks{BLOCK_NO_TYPE,
                                                                                   BLOCK_NO_TYPE};
    };

    ASMDB_DEVICE_DB& m_db;
    int m_family;
    std::string m_device;
    std::set<std::tuple<int, int, long32>> m_group_keys;
    std::map<std::string, LEVELLED<ulong32>> m_spaces;
    std::map<int, LEVELLED<std::vector<std::pair<ASMDB_ARCH_GROUP_BLOCK_TYPE, std::vector<ulong32>>>>>
        m_element_blocks;
    std::map<int, TABLE> m_tables;
    std::map<std::string, LEVELLED<RELATION>> m_relations;
    std::map<ASMDB_ARCH_GROUP_BLOCK_TYPE, LEVELLED<std::vector<DB_BIT_SETTING>>> m_default_bits;
};

namespace {

// The folder's JSON files in name order; false with the fault in *error.
bool asmdb_folder_files(const std::string& folder, std::vector<std::filesystem::path>& files,
                        std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        *error = folder + ": the assembler database folder is missing";
        return false;
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec))
            files.push_back(it->path());
    if (ec) {
        *error = folder + ": cannot list the assembler database folder (" + ec.message() + ")";
        return false;
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return true;
}

} // namespace

std::shared_ptr<const ASMDB_DEVICE_DB> ASMDB_DEVICE_DB::read_folder_shared(const std::string& folder,
                                                                           int family,
                                                                           const std::string& device,
                                                                           std::string* error) {
    std::string ignored;
    if (error == nullptr)
        error = &ignored;
    std::vector<std::filesystem::path> files;
    if (!asmdb_folder_files(folder, files, error))
        return nullptr;
    // The files as parsed now: parse_file gives the same root again for a file whose text is unchanged,
    // so the same roots (held by the entry, never freed for another's use) mean the same database.
    using ROOTS = std::vector<std::pair<std::string, std::shared_ptr<const JSON>>>;
    ROOTS roots;
    try {
        for (const std::filesystem::path& path : files) {
            const std::string name = path.filename().string();
            roots.emplace_back(name, parse_file(path, name));
        }
    } catch (const ASMDB_FAULT&) {
        // The fault read_folder names, which reads the files one after the other.
        return read_folder(folder, family, device, error);
    }
    struct ENTRY {
        ROOTS roots;
        std::shared_ptr<const ASMDB_DEVICE_DB> db;
        std::string error;
    };
    static std::mutex lock;
    static std::map<std::tuple<std::string, int, std::string>, ENTRY> cache;
    const auto key = std::make_tuple(folder, family, device);
    {
        std::lock_guard<std::mutex> guard(lock);
        auto found = cache.find(key);
        if (found != cache.end() && found->second.roots == roots) {
            *error = found->second.error;
            return found->second.db;
        }
    }
    ENTRY entry{roots, nullptr, ""};
    auto db = std::unique_ptr<ASMDB_DEVICE_DB>(new ASMDB_DEVICE_DB);
    ASMDB_DEVICE_DB_READER reader(*db, family, device);
    try {
        for (const auto& root : roots)
            reader.read_file(*root.second, root.first);
        reader.finish();
        entry.db = std::move(db);
    } catch (const ASMDB_FAULT& fault) {
        entry.error = fault.text;
    }
    *error = entry.error;
    std::shared_ptr<const ASMDB_DEVICE_DB> result = entry.db;
    std::lock_guard<std::mutex> guard(lock);
    cache[key] = std::move(entry);
    return result;
}

std::unique_ptr<ASMDB_DEVICE_DB> ASMDB_DEVICE_DB::read_folder(const std::string& folder, int family,
                                                              const std::string& device, std::string* error) {
    std::string ignored;
    if (error == nullptr)
        error = &ignored;
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    if (!asmdb_folder_files(folder, files, error))
        return nullptr;
    auto db = std::unique_ptr<ASMDB_DEVICE_DB>(new ASMDB_DEVICE_DB);
    ASMDB_DEVICE_DB_READER reader(*db, family, device);
    try {
        for (const fs::path& path : files) {
            const std::string name = path.filename().string();
            reader.read_file(*parse_file(path, name), name);
        }
    } catch (const ASMDB_FAULT& fault) {
        *error = fault.text;
        return nullptr;
    }
    reader.finish();
    return db;
}

std::string asmdb_default_folder() {
    return dev_database_default_folder() + "/asmdb";
}

void asmdb_apply_layout(ASMDB_ARCH_GROUP_BASE& group, const ASMDB_ARCH_GROUP_RECORD& record) {
    group.set_bit_layout(record.base, record.bits_per_index, record.binary);
    if (!record.setting.empty())
        group.set_setting_name_of_every_index(record.setting);
    for (const auto& name : record.names)
        group.set_enum_name(name.first, name.second);
}
