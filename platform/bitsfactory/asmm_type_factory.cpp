#include "bitsfactory/asmm_type_factory.h"

#include "filecore/fio_json.h"
#include "standin/standin_reset.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

namespace {

using JSON = nlohmann::json;

const std::string& empty_text() {
    static const std::string s_empty;
    return s_empty;
}

struct LIBRARY_FAULT {
    std::string place;
    std::string text;
};

[[noreturn]] void fail(const std::string& place, const std::string& text) {
    throw LIBRARY_FAULT{place, text};
}

std::string member(const std::string& place, const std::string& key) {
    return place.empty() ? key : place + "." + key;
}

std::string element(const std::string& place, std::size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

const JSON& require(const JSON& object, const char* key, const std::string& place) {
    auto it = object.find(key);
    if (it == object.end())
        fail(place, std::string("missing key \"") + key + "\"");
    return *it;
}

void check_keys(const JSON& object, const std::string& place, std::initializer_list<const char*> allowed) {
    if (!object.is_object())
        fail(place, "an object expected");
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* key : allowed)
            known = known || it.key() == key;
        if (!known)
            fail(member(place, it.key()), "unknown key");
    }
}

const JSON& array_at(const JSON& value, const std::string& place) {
    if (!value.is_array())
        fail(place, "an array expected");
    return value;
}

const std::string& text_at(const JSON& value, const std::string& place) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        fail(place, "a name (a text that is not empty) expected");
    return value.get_ref<const std::string&>();
}

long long integer_at(const JSON& value, const std::string& place, long long min, long long max) {
    if (!value.is_number_integer())
        fail(place, "an integer expected");
    if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(max))
        fail(place, value.dump() + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
    const long long number = value.get<long long>();
    if (number < min || number > max)
        fail(place, std::to_string(number) + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
    return number;
}

class TYPE_LIBRARY final : public ASMM_ITYPE_FACTORY {
public:
    const std::string& get_name() const override { return m_name; }
    const ASMM_SYMBOL_TABLE& get_symbol_table() const override { return m_symbols; }
    const ASMM_DEVICE_CATALOGUE& get_device_catalogue() const override { return m_catalogue; }
    const ASMM_DEVICE_TABLE& get_device_table() const override { return m_table; }
    ASMM_SYMBOL get_family() const override { return m_family; }
    const std::string& get_bcm2bits_family() const override { return m_bcm2bits_family; }
    const ASMM_DEVICE_TYPE* find_device_type(const ASMM_SYMBOL& name) const override {
        for (const ASMM_DEVICE_TYPE& type : m_device_types)
            if (type.name == name)
                return &type;
        return nullptr;
    }
    const ASMM_BLOCK_TYPE* find_block_type(const ASMM_SYMBOL& name) const override {
        for (const ASMM_BLOCK_TYPE& type : m_block_types)
            if (type.symbol == name)
                return &type;
        return nullptr;
    }
    const std::vector<ASMM_BLOCK_TYPE>& get_block_types() const override { return m_block_types; }

    void read(const JSON& root);

private:
    void read_device(const JSON& item, const std::string& at, std::set<std::uint32_t>& ids);
    void read_block_type(const JSON& item, const std::string& at);

    std::string m_name;
    ASMM_SYMBOL_TABLE m_symbols;
    ASMM_DEVICE_CATALOGUE m_catalogue;
    ASMM_DEVICE_TABLE m_table;
    ASMM_SYMBOL m_family;
    std::string m_bcm2bits_family;
    std::vector<ASMM_DEVICE_TYPE> m_device_types;
    std::vector<ASMM_BLOCK_TYPE> m_block_types;
};

// {"format": 1, "name", "family", "block_types": [...], "devices": [...]}: block types first, so a
// device's blocks name known types.
void TYPE_LIBRARY::read(const JSON& root) {
    check_keys(root, "", {"format", "name", "family", "bcm2bits_family", "block_types", "devices"});
    if (integer_at(require(root, "format", ""), "format", 0, 0x7FFFFFFF) != 1)
        fail("format", "unsupported format (1 expected)");
    m_name = text_at(require(root, "name", ""), "name");
    m_family = m_symbols.intern(text_at(require(root, "family", ""), "family"));
    m_bcm2bits_family = m_family.get_name();
    if (auto it = root.find("bcm2bits_family"); it != root.end())
        m_bcm2bits_family = text_at(*it, "bcm2bits_family");
    const JSON& types = array_at(require(root, "block_types", ""), "block_types");
    for (std::size_t i = 0; i < types.size(); ++i)
        read_block_type(types[i], element("block_types", i));
    const JSON& devices = array_at(require(root, "devices", ""), "devices");
    std::set<std::uint32_t> ids;
    for (std::size_t i = 0; i < devices.size(); ++i)
        read_device(devices[i], element("devices", i), ids);
}

void TYPE_LIBRARY::read_block_type(const JSON& item, const std::string& at) {
    check_keys(item, at,
               {"name", "assembled", "attributes", "bits", "bit_names", "image_size", "default_verdict", "rules",
                "frame_width"});
    ASMM_BLOCK_TYPE type;
    const std::string& name = text_at(require(item, "name", at), member(at, "name"));
    type.symbol = m_symbols.intern(name);
    if (find_block_type(type.symbol))
        fail(member(at, "name"), "a second block type \"" + name + "\"");
    if (auto it = item.find("assembled"); it != item.end()) {
        if (!it->is_boolean())
            fail(member(at, "assembled"), "true or false expected");
        type.assembled = it->get<bool>();
    }
    type.image_size = static_cast<unsigned>(
        integer_at(require(item, "image_size", at), member(at, "image_size"), 0, 1 << 20));
    if (auto it = item.find("default_verdict"); it != item.end())
        type.default_verdict = static_cast<int>(integer_at(*it, member(at, "default_verdict"), 0, 4));
    if (auto it = item.find("frame_width"); it != item.end())
        type.frame_width = static_cast<unsigned>(integer_at(*it, member(at, "frame_width"), 0, 1 << 16));

    const std::string attributes_place = member(at, "attributes");
    const JSON& attributes = array_at(require(item, "attributes", at), attributes_place);
    std::set<int> attribute_ids;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const std::string aat = element(attributes_place, i);
        const JSON& attribute = attributes[i];
        check_keys(attribute, aat, {"name", "kind", "id", "width", "values"});
        ASMM_ATTRIBUTE_DESCRIPTOR descriptor;
        const std::string& attribute_name = text_at(require(attribute, "name", aat), member(aat, "name"));
        descriptor.name = m_symbols.intern(attribute_name);
        if (type.get_index_of(descriptor.name) != -1)
            fail(member(aat, "name"), "a second attribute \"" + attribute_name + "\"");
        descriptor.attribute_id = static_cast<int>(integer_at(require(attribute, "id", aat), member(aat, "id"), 0, 0x7FFFFFFF));
        if (!attribute_ids.insert(descriptor.attribute_id).second)
            fail(member(aat, "id"), "a second attribute of id " + std::to_string(descriptor.attribute_id));
        const std::string& kind = text_at(require(attribute, "kind", aat), member(aat, "kind"));
        if (kind == "symbol") {
            descriptor.value_kind = ASMM_ATTRIBUTE_DESCRIPTOR::SYMBOL;
            const std::string values_place = member(aat, "values");
            const JSON& values = array_at(require(attribute, "values", aat), values_place);
            for (std::size_t j = 0; j < values.size(); ++j)
                descriptor.values.push_back(m_symbols.intern(text_at(values[j], element(values_place, j))));
        } else if (kind == "bitvec") {
            descriptor.value_kind = ASMM_ATTRIBUTE_DESCRIPTOR::BIT_VECTOR;
            descriptor.width = static_cast<unsigned>(
                integer_at(require(attribute, "width", aat), member(aat, "width"), 1, 65536));
        } else {
            fail(member(aat, "kind"), "unknown kind \"" + kind + "\" (\"symbol\" or \"bitvec\" expected)");
        }
        type.attributes.push_back(descriptor);
    }

    const std::string bits_place = member(at, "bits");
    const JSON& bits = array_at(require(item, "bits", at), bits_place);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        ASMM_BIT_DESCRIPTOR bit;
        bit.image_index = static_cast<int>(
            integer_at(bits[i], element(bits_place, i), -1, static_cast<long long>(type.image_size) - 1));
        type.bits.push_back(bit);
    }
    // The bits' names, in record order; "bit_<i>" where the file names none.
    if (auto it = item.find("bit_names"); it != item.end()) {
        const std::string names_place = member(at, "bit_names");
        array_at(*it, names_place);
        if (it->size() != type.bits.size())
            fail(names_place, std::to_string(type.bits.size()) + " names expected, one per bit");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string& bit_name = text_at((*it)[i], element(names_place, i));
            const ASMM_SYMBOL symbol = m_symbols.intern(bit_name);
            if (type.get_bit_index_of(symbol) != -1)
                fail(element(names_place, i), "a second bit \"" + bit_name + "\"");
            type.bits[i].name = symbol;
        }
    } else {
        for (std::size_t i = 0; i < type.bits.size(); ++i)
            type.bits[i].name = m_symbols.intern("bit_" + std::to_string(i));
    }

    if (auto it = item.find("rules"); it != item.end()) {
        const std::string rules_place = member(at, "rules");
        array_at(*it, rules_place);
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string rat = element(rules_place, i);
            const JSON& rule = (*it)[i];
            check_keys(rule, rat, {"attribute", "value", "bits", "base"});
            ASMM_IMAGE_RULE image_rule;
            image_rule.attribute_id =
                static_cast<int>(integer_at(require(rule, "attribute", rat), member(rat, "attribute"), 0, 0x7FFFFFFF));
            const ASMM_ATTRIBUTE_DESCRIPTOR* target = nullptr;
            for (const ASMM_ATTRIBUTE_DESCRIPTOR& descriptor : type.attributes)
                if (descriptor.attribute_id == image_rule.attribute_id)
                    target = &descriptor;
            if (!target)
                fail(member(rat, "attribute"), "no attribute of id " + std::to_string(image_rule.attribute_id));
            if (target->value_kind == ASMM_ATTRIBUTE_DESCRIPTOR::SYMBOL) {
                image_rule.value = text_at(require(rule, "value", rat), member(rat, "value"));
                const std::string set_place = member(rat, "bits");
                const JSON& set = array_at(require(rule, "bits", rat), set_place);
                for (std::size_t j = 0; j < set.size(); ++j)
                    image_rule.bits.push_back(static_cast<unsigned>(integer_at(
                        set[j], element(set_place, j), 0, static_cast<long long>(type.image_size) - 1)));
            } else {
                image_rule.vector_base = static_cast<int>(integer_at(
                    require(rule, "base", rat), member(rat, "base"), 0,
                    static_cast<long long>(type.image_size) - static_cast<long long>(target->width)));
            }
            type.image_rules.push_back(image_rule);
        }
    }
    m_block_types.push_back(std::move(type));
}

void TYPE_LIBRARY::read_device(const JSON& item, const std::string& at, std::set<std::uint32_t>& ids) {
    check_keys(item, at, {"name", "id", "geometry", "icd_name", "width", "height", "blocks", "routing_bits"});
    ASMM_DEVICE_TYPE type;
    const std::string& name = text_at(require(item, "name", at), member(at, "name"));
    type.name = m_symbols.intern(name);
    type.family = m_family;
    if (find_device_type(type.name))
        fail(member(at, "name"), "a second device \"" + name + "\"");
    const auto id = static_cast<std::uint32_t>(integer_at(require(item, "id", at), member(at, "id"), 1, 0x7FFFFFFF));
    if (!ids.insert(id).second)
        fail(member(at, "id"), "a second device of id " + std::to_string(id));
    ASMM_DEVICE_DESCRIPTION description;
    description.name = name;
    const std::string geometry_place = member(at, "geometry");
    const JSON& geometry = array_at(require(item, "geometry", at), geometry_place);
    if (geometry.size() != 2)
        fail(geometry_place, "two geometry records expected");
    for (std::size_t g = 0; g < 2; ++g) {
        const std::string gat = element(geometry_place, g);
        const JSON& record = geometry[g];
        check_keys(record, gat, {"cram_data_width", "cram_address_width", "cff_width"});
        description.geometry[g].cram_data_width = static_cast<std::uint32_t>(
            integer_at(require(record, "cram_data_width", gat), member(gat, "cram_data_width"), 0, 0xFFFFFFFFLL));
        description.geometry[g].cram_address_width = static_cast<std::uint32_t>(integer_at(
            require(record, "cram_address_width", gat), member(gat, "cram_address_width"), 0, 0xFFFFFFFFLL));
        description.geometry[g].cff_width = static_cast<std::uint32_t>(
            integer_at(require(record, "cff_width", gat), member(gat, "cff_width"), 0, 0xFFFFFFFFLL));
    }
    const ASMM_GEOMETRY_RECORD& image = description.geometry[1];
    type.image = image;
    const unsigned long long cram_bits =
        static_cast<unsigned long long>(image.cram_data_width) * image.cram_address_width;
    if (auto it = item.find("icd_name"); it != item.end())
        type.icd_name = text_at(*it, member(at, "icd_name"));
    if (auto it = item.find("width"); it != item.end())
        type.width = static_cast<std::uint32_t>(integer_at(*it, member(at, "width"), 0, 0xFFFF));
    if (auto it = item.find("height"); it != item.end())
        type.height = static_cast<std::uint32_t>(integer_at(*it, member(at, "height"), 0, 0xFFFF));

    const std::string blocks_place = member(at, "blocks");
    const JSON& blocks = array_at(require(item, "blocks", at), blocks_place);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string bat = element(blocks_place, i);
        check_keys(blocks[i], bat, {"uid", "type", "bit_address", "spare_row"});
        ASMM_DEVICE_BLOCK block;
        const std::string& uid = text_at(require(blocks[i], "uid", bat), member(bat, "uid"));
        block.uid = m_symbols.intern(uid);
        for (const ASMM_DEVICE_BLOCK& other : type.blocks)
            if (other.uid == block.uid)
                fail(member(bat, "uid"), "a second block \"" + uid + "\"");
        const std::string& block_type = text_at(require(blocks[i], "type", bat), member(bat, "type"));
        block.type = m_symbols.intern(block_type);
        const ASMM_BLOCK_TYPE* known = find_block_type(block.type);
        if (!known)
            fail(member(bat, "type"), "unknown block type \"" + block_type + "\"");
        block.bit_address = static_cast<std::uint32_t>(
            integer_at(require(blocks[i], "bit_address", bat), member(bat, "bit_address"), 0, 0xFFFFFFFFLL));
        if (block.bit_address + static_cast<unsigned long long>(known->bits.size()) > cram_bits)
            fail(member(bat, "bit_address"), "the block's bits end beyond the CRAM (" + std::to_string(cram_bits) + " bits)");
        if (auto it = blocks[i].find("spare_row"); it != blocks[i].end()) {
            if (!it->is_boolean())
                fail(member(bat, "spare_row"), "true or false expected");
            block.spare_row = it->get<bool>();
        }
        type.blocks.push_back(block);
    }
    if (auto it = item.find("routing_bits"); it != item.end()) {
        const std::string routing_place = member(at, "routing_bits");
        array_at(*it, routing_place);
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string rat = element(routing_place, i);
            const JSON& entry = (*it)[i];
            check_keys(entry, rat, {"mux", "signal", "address"});
            ASMM_ROUTING_BIT bit;
            bit.mux = m_symbols.intern(text_at(require(entry, "mux", rat), member(rat, "mux")));
            bit.signal = m_symbols.intern(text_at(require(entry, "signal", rat), member(rat, "signal")));
            bit.address = static_cast<std::uint32_t>(
                integer_at(require(entry, "address", rat), member(rat, "address"), 0, 0xFFFFFFFFLL));
            if (bit.address >= cram_bits)
                fail(member(rat, "address"), "beyond the CRAM (" + std::to_string(cram_bits) + " bits)");
            type.routing_bits.push_back(bit);
        }
    }
    m_catalogue.add(name, id);
    m_table.add(id, description);
    m_device_types.push_back(std::move(type));
}

ASMM_TYPE_FACTORY_REGISTRY*& registry_slot() {
    static ASMM_TYPE_FACTORY_REGISTRY* s_registry = nullptr;
    return s_registry;
}

const bool s_reset_registered = standin_register_reset("bitsfactory", [] {
    delete registry_slot();
    registry_slot() = nullptr;
});

} // namespace

const std::string& ASMM_SYMBOL::get_name() const {
    return m_table ? m_table->get_name(*this) : empty_text();
}

std::ostream& operator<<(std::ostream& out, const ASMM_SYMBOL& symbol) {
    return out << (symbol.is_null() ? std::string("<null>") : symbol.get_name());
}

ASMM_SYMBOL_TABLE::ASMM_SYMBOL_TABLE() : m_names(1) {}

ASMM_SYMBOL ASMM_SYMBOL_TABLE::lookup(std::string_view name) const {
    auto found = m_ids.find(name);
    return found == m_ids.end() ? ASMM_SYMBOL() : ASMM_SYMBOL(found->second, this);
}

const std::string& ASMM_SYMBOL_TABLE::get_name(const ASMM_SYMBOL& symbol) const {
    if (symbol.m_table != this || symbol.m_id == 0 || symbol.m_id >= m_names.size())
        return empty_text();
    return m_names[symbol.m_id];
}

ASMM_SYMBOL ASMM_SYMBOL_TABLE::at(std::uint32_t id) const {
    return id == 0 || id >= m_names.size() ? ASMM_SYMBOL() : ASMM_SYMBOL(id, this);
}

ASMM_SYMBOL ASMM_SYMBOL_TABLE::intern(std::string_view name) {
    if (ASMM_SYMBOL known = lookup(name); !known.is_null())
        return known;
    const auto id = static_cast<std::uint32_t>(m_names.size());
    m_names.emplace_back(name);
    m_ids.emplace(std::string(name), id);
    return ASMM_SYMBOL(id, this);
}

std::uint32_t ASMM_DEVICE_CATALOGUE::get_device_id(const std::string& name) const {
    auto found = m_ids.find(name);
    return found == m_ids.end() ? 0 : found->second;
}

const ASMM_DEVICE_DESCRIPTION* ASMM_DEVICE_TABLE::get_device_description(std::uint32_t id) const {
    auto found = m_devices.find(id);
    return found == m_devices.end() ? nullptr : &found->second;
}

int ASMM_BLOCK_TYPE::get_bit_index_of(const ASMM_SYMBOL& name) const {
    if (name.is_null())
        return -1;
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int ASMM_BLOCK_TYPE::get_index_of(const ASMM_SYMBOL& name) const {
    for (std::size_t i = 0; i < attributes.size(); ++i)
        if (attributes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::unique_ptr<ASMM_ITYPE_FACTORY> ASMM_TYPE_FACTORY_REGISTRY::load_type_library(const std::string& file,
                                                                                std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error)
            *error = file + ": cannot be read";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    JSON root;
    auto library = std::make_unique<TYPE_LIBRARY>();
    try {
        fio_parse_json(text.str(), root);
        library->read(root);
    } catch (const JSON::parse_error& e) {
        if (error)
            *error = file + ": byte " + std::to_string(e.byte) + ": not valid JSON";
        return nullptr;
    } catch (const FIO_JSON_FAULT& f) {
        if (error)
            *error = file + ": " + (f.place.empty() ? std::string("top level") : f.place) + ": " + f.text;
        return nullptr;
    } catch (const LIBRARY_FAULT& f) {
        if (error)
            *error = file + ": " + (f.place.empty() ? std::string("top level") : f.place) + ": " + f.text;
        return nullptr;
    }
    return library;
}

ASMM_ITYPE_FACTORY* ASMM_TYPE_FACTORY_REGISTRY::find(const std::string& name) {
    auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        m_last_error = "no type library is registered for device \"" + name + "\"";
        return nullptr;
    }
    ENTRY& entry = found->second;
    if (!entry.factory) {
        std::string error;
        entry.factory = load_type_library(entry.path + ".ddb", &error);
        if (!entry.factory) {
            m_last_error = error;
            return nullptr;
        }
    }
    return entry.factory.get();
}

void ASMM_TYPE_FACTORY_REGISTRY::register_factory(const std::string& name, const std::string& library_path) {
    ++m_registrations;
    ENTRY& entry = m_entries[name];
    if (entry.path != library_path)
        entry.factory.reset();
    entry.path = library_path;
}

std::vector<const ASMM_ITYPE_FACTORY*> ASMM_TYPE_FACTORY_REGISTRY::loaded_factories() const {
    std::vector<const ASMM_ITYPE_FACTORY*> factories;
    for (const auto& entry : m_entries)
        if (entry.second.factory)
            factories.push_back(entry.second.factory.get());
    return factories;
}

std::vector<std::string> ASMM_TYPE_FACTORY_REGISTRY::list_names() const {
    std::vector<std::string> names;
    for (const auto& entry : m_entries)
        names.push_back(entry.first);
    return names;
}

void ASMM_TYPE_FACTORY_REGISTRY::install_factory(const std::string& name,
                                                 std::unique_ptr<ASMM_ITYPE_FACTORY> factory) {
    ENTRY& entry = m_entries[name];
    entry.path.clear();
    entry.factory = std::move(factory);
    ++m_registrations;
}

std::string ASMM_TYPE_FACTORY_REGISTRY::get_path(const std::string& name) const {
    auto found = m_entries.find(name);
    return found == m_entries.end() ? std::string() : found->second.path;
}

ASMM_TYPE_FACTORY_REGISTRY& bitsfactory_get_type_factory_registry() {
    if (!registry_slot())
        registry_slot() = new ASMM_TYPE_FACTORY_REGISTRY;
    return *registry_slot();
}
