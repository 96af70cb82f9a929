// Reads a device data folder (docs/device-database.md): catalog.json, then the device files it lists.
// Every fault is one error text "<file>: <place>: <fault>".
#include "devicebase/dev_database.h"

#include "filecore/fio_json.h"
#include "msgcore/msg_internal_error.h"
#include "netcore/cdb_port_types.h"
#include "routenet/cdb_re_netlist.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace {

using JSON = nlohmann::json;

struct DEV_LOAD_ERROR {
    std::string text;
};

// A JSON value with the file and the place it was read from, for the error texts.
class CURSOR {
public:
    CURSOR(const JSON& value, std::string file, std::string place)
        : m_value(value), m_file(std::move(file)), m_place(std::move(place)) {}

    [[noreturn]] void fail(const std::string& fault) const {
        throw DEV_LOAD_ERROR{m_file + ": " + (m_place.empty() ? std::string("top level") : m_place) + ": " +
                             fault};
    }

    const JSON& value() const { return m_value; }
    const std::string& file() const { return m_file; }

    const std::string& place() const { return m_place; }

    CURSOR at(const std::string& key) const {
        if (!m_value.is_object())
            fail("expected an object");
        if (!m_value.contains(key))
            fail("missing key \"" + key + "\"");
        return CURSOR(m_value.at(key), m_file, m_place.empty() ? key : m_place + "." + key);
    }
    CURSOR at(std::size_t i) const {
        if (!m_value.is_array() || i >= m_value.size())
            fail("expected a list of more than " + std::to_string(i) + " entries");
        return CURSOR(m_value[i], m_file, m_place + "[" + std::to_string(i) + "]");
    }
    bool has(const std::string& key) const { return m_value.is_object() && m_value.contains(key); }

    // Refuses keys this object may not have: a misspelt key is a fault, not silently ignored.
    const CURSOR& object(std::initializer_list<const char*> keys) const {
        if (!m_value.is_object())
            fail("expected an object");
        for (const auto& item : m_value.items()) {
            bool known = false;
            for (const char* key : keys)
                known = known || item.key() == key;
            if (!known)
                fail("unknown key \"" + item.key() + "\"");
        }
        return *this;
    }

    long32 as_int() const {
        if (!m_value.is_number_integer())
            fail("expected an integer");
        if (m_value.is_number_unsigned()
                ? m_value.get<std::uint64_t>() > 0xFFFFFFFFull
                : (m_value.get<std::int64_t>() < INT32_MIN || m_value.get<std::int64_t>() > INT32_MAX))
            fail("integer out of range");
        return static_cast<long32>(m_value.get<std::int64_t>());
    }
    long32 as_int(long32 low, long32 high) const {
        long32 v = as_int();
        if (v < low || v > high)
            fail("expected an integer from " + std::to_string(low) + " to " + std::to_string(high));
        return v;
    }
    ulong32 as_uint() const {
        if (!m_value.is_number_integer() || m_value.get<std::int64_t>() < 0 ||
            m_value.get<std::uint64_t>() > 0xFFFFFFFFull)
            fail("expected an unsigned 32-bit integer");
        return static_cast<ulong32>(m_value.get<std::uint64_t>());
    }
    bool as_bool() const {
        if (!m_value.is_boolean())
            fail("expected true or false");
        return m_value.get<bool>();
    }
    std::string as_string() const {
        if (!m_value.is_string())
            fail("expected a text");
        return m_value.get<std::string>();
    }
    std::string as_name() const {
        std::string s = as_string();
        if (s.empty())
            fail("expected a non-empty name");
        return s;
    }
    std::size_t array_size() const {
        if (!m_value.is_array())
            fail("expected a list");
        return m_value.size();
    }
    void for_each(const std::function<void(const CURSOR&)>& fn) const {
        std::size_t n = array_size();
        for (std::size_t i = 0; i < n; ++i)
            fn(at(i));
    }
    // An object keyed by numbers written in decimal.
    void for_each_numbered(const std::function<void(int, const CURSOR&)>& fn) const {
        if (!m_value.is_object())
            fail("expected an object keyed by numbers");
        for (const auto& item : m_value.items()) {
            const std::string& key = item.key();
            std::size_t used = 0;
            int id = 0;
            try {
                id = std::stoi(key, &used);
            } catch (...) {
                used = 0;
            }
            if (used == 0 || used != key.size() || id < 0)
                fail("key \"" + key + "\" is not a number");
            fn(id, at(key));
        }
    }

private:
    const JSON& m_value;
    std::string m_file;
    std::string m_place;
};

template <typename T> T opt(const CURSOR& c, const char* key, T def, T (CURSOR::*read)() const) {
    return c.has(key) ? (c.at(key).*read)() : def;
}

std::vector<long32> int_list(const CURSOR& c) {
    std::vector<long32> out;
    c.for_each([&](const CURSOR& item) { out.push_back(item.as_int()); });
    return out;
}

// The keys of numbered data, accepted by every object that carries data.
#define ZEN_DATA_KEYS "int", "bool", "string", "table"

void read_data(const CURSOR& c, DEV_DATA& data) {
    if (c.has("int"))
        c.at("int").for_each_numbered([&](int id, const CURSOR& v) { data.set_int_data(id, v.as_int()); });
    if (c.has("bool"))
        c.at("bool").for_each_numbered([&](int id, const CURSOR& v) { data.set_bool_data(id, v.as_bool()); });
    if (c.has("string"))
        c.at("string").for_each_numbered(
            [&](int id, const CURSOR& v) { data.set_string_data(id, v.as_string()); });
    if (c.has("table"))
        c.at("table").for_each_numbered([&](int id, const CURSOR& v) {
            DEV_2D_INT_DATA rows;
            v.for_each([&](const CURSOR& row) { rows.push_back(int_list(row)); });
            data.set_2d_int_data(id, rows);
        });
}

JSON parse_file(const std::string& folder, const std::string& name) {
    std::string path = folder + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DEV_LOAD_ERROR{name + ": cannot be read (in " + folder + ")"};
    std::stringstream text;
    text << in.rdbuf();
    JSON root;
    try {
        fio_parse_json(text.str(), root);
    } catch (const JSON::parse_error& e) {
        std::string what = e.what();
        std::size_t cut = what.find("parse error");
        throw DEV_LOAD_ERROR{name + ": byte " + std::to_string(e.byte) + ": not valid JSON (" +
                             (cut == std::string::npos ? what : what.substr(cut)) + ")"};
    } catch (const FIO_JSON_FAULT& f) {
        throw DEV_LOAD_ERROR{name + ": " + (f.place.empty() ? std::string("top level") : f.place) + ": " +
                             f.text};
    }
    return root;
}

// A file name of the data folder: no folders, no way out of it.
void check_file_name(const CURSOR& c, const std::string& name) {
    if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos)
        c.fail("\"" + name + "\" is not a plain file name of the data folder");
}

// Names resolved once every file has been read.
struct PENDING_NAME {
    std::string file;
    std::string place;
    std::string name;
};

class LOADER {
public:
    LOADER(DEV_DATABASE& db, std::string folder) : m_db(db), m_builder(db), m_folder(std::move(folder)) {}

    // The file being read, for faults the readers do not place.
    const std::string& current_file() const { return m_current_file; }

    void run() {
        m_current_file = "catalog.json";
        JSON catalog = parse_file(m_folder, "catalog.json");
        CURSOR top(catalog, "catalog.json", "");
        top.object({"format", "packages", "speed_grades", "temperature_grades", "voltages", "io_standards",
                    "elements", "locations", "oct_impedance_matching", "current_strengths",
                    "output_duty_cycles", "phys_impls", "io_rules", "io_rule_statuses", "io_rule_categories",
                    "io_rule_severities", "io_rule_areas", "families", "device_files"});
        if (top.at("format").as_int() != 1)
            top.at("format").fail("format 1 is the only one known");
        read_texts(top, "packages", DEV_TEXT_KIND::PACKAGE);
        read_texts(top, "speed_grades", DEV_TEXT_KIND::SPEED);
        read_texts(top, "temperature_grades", DEV_TEXT_KIND::TEMPERATURE_GRADE);
        read_texts(top, "io_standards", DEV_TEXT_KIND::IO_STANDARD);
        read_texts(top, "elements", DEV_TEXT_KIND::ELEMENT);
        read_texts(top, "locations", DEV_TEXT_KIND::LOCATION);
        read_texts(top, "oct_impedance_matching", DEV_TEXT_KIND::OCT_IMPEDANCE_MATCHING);
        read_texts(top, "current_strengths", DEV_TEXT_KIND::CURRENT_STRENGTH);
        read_texts(top, "output_duty_cycles", DEV_TEXT_KIND::OUTPUT_DUTY_CYCLE);
        read_texts(top, "phys_impls", DEV_TEXT_KIND::PHYS_IMPL);
        read_texts(top, "io_rules", DEV_TEXT_KIND::IO_RULE);
        read_texts(top, "io_rule_statuses", DEV_TEXT_KIND::IO_RULE_STATUS);
        read_texts(top, "io_rule_categories", DEV_TEXT_KIND::IO_RULE_CATEGORY);
        read_texts(top, "io_rule_severities", DEV_TEXT_KIND::IO_RULE_SEVERITY);
        read_texts(top, "io_rule_areas", DEV_TEXT_KIND::IO_RULE_AREA);
        if (top.has("voltages"))
            top.at("voltages").for_each([&](const CURSOR& c) {
                c.object({"id", "name", "mv", "debug"});
                guard(c, [&] {
                    m_builder.add_voltage(static_cast<DEV_VOLTAGE_ENUM>(c.at("id").as_int(1, 0x7FFFFFFF)),
                                          c.at("name").as_name(), opt(c, "mv", -1, &CURSOR::as_int));
                });
            });
        top.at("families").for_each([&](const CURSOR& c) { read_family(c); });
        check_families(top.at("families"));
        top.at("device_files").for_each([&](const CURSOR& c) {
            std::string name = c.as_string();
            check_file_name(c, name);
            m_current_file = name;
            JSON file = parse_file(m_folder, name);
            read_device_file(CURSOR(file, name, ""));
        });
        m_current_file = "catalog.json";
        resolve();
    }

private:
    // Builder faults (a taken number or name) become faults of the place being read.
    void guard(const CURSOR& c, const std::function<void()>& fn) {
        try {
            fn();
        } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
            c.fail(e.text());
        }
    }

    void read_texts(const CURSOR& top, const char* key, DEV_TEXT_KIND kind) {
        if (!top.has(key))
            return;
        top.at(key).for_each([&](const CURSOR& c) {
            c.object({"id", "name", "debug"});
            guard(c, [&] {
                m_builder.add_text(kind, c.at("id").as_int(1, 0x7FFFFFFF), c.at("name").as_name(),
                                   opt(c, "debug", std::string(), &CURSOR::as_string));
            });
        });
    }

    std::set<int> traits(const CURSOR& c, const char* key) {
        std::set<int> out;
        if (c.has(key))
            c.at(key).for_each([&](const CURSOR& t) { out.insert(t.as_int(0, 0x7FFFFFFF)); });
        return out;
    }

    void read_family(const CURSOR& c) {
        c.object({"id", "name", "debug", "base", "fx_library", "new_ddb_support", "traits",
                  "auto_default_part", "tech_migration_families", "timing_corners", "default_voltage"});
        DEV_FAMILY_RECORD* record = nullptr;
        guard(c, [&] {
            record = &m_builder.add_family(
                static_cast<DEV_FAMILY_ENUM>(c.at("id").as_int(1, DEV_FAMILY_GENERIC)),
                c.at("name").as_name(), opt(c, "debug", std::string(), &CURSOR::as_string));
        });
        if (c.has("base"))
            record->base_family = static_cast<DEV_FAMILY_ENUM>(c.at("base").as_int(1, DEV_FAMILY_GENERIC));
        if (c.has("fx_library"))
            record->fx_library_family =
                static_cast<DEV_FAMILY_ENUM>(c.at("fx_library").as_int(0, DEV_FAMILY_GENERIC));
        record->new_ddb_support = opt(c, "new_ddb_support", true, &CURSOR::as_bool);
        record->traits = traits(c, "traits");
        if (c.has("auto_default_part"))
            m_default_parts[record->family] = {c.file(), c.at("auto_default_part").place(),
                                               c.at("auto_default_part").as_name()};
        if (c.has("tech_migration_families")) {
            record->tech_migration = true;
            c.at("tech_migration_families").for_each([&](const CURSOR& f) {
                record->tech_migration_families.push_back(
                    static_cast<DEV_FAMILY_ENUM>(f.as_int(1, DEV_FAMILY_GENERIC)));
            });
        }
        if (c.has("timing_corners")) {
            CURSOR corners = c.at("timing_corners");
            if (corners.array_size() != 2)
                corners.fail("expected [slow corner, fast corner]");
            record->slow_timing_corner = corners.at(0).as_int();
            record->fast_timing_corner = corners.at(1).as_int();
        }
        if (c.has("default_voltage")) {
            CURSOR v = c.at("default_voltage");
            record->default_voltage = static_cast<DEV_VOLTAGE_ENUM>(v.as_int());
            if (!m_db.texts(DEV_TEXT_KIND::VOLTAGE).user_string(record->default_voltage))
                v.fail("unknown voltage " + std::to_string(record->default_voltage));
        }
    }

    void check_families(const CURSOR& families) {
        for (std::size_t i = 0; i < families.array_size(); ++i) {
            CURSOR c = families.at(i);
            const DEV_FAMILY_RECORD* record = m_db.find_family(c.at("id").as_int());
            if (!m_db.find_family(record->base_family))
                c.at("base").fail("unknown family " + std::to_string(record->base_family));
            if (record->fx_library_family != DEV_FAMILY_INVALID &&
                !m_db.find_family(record->fx_library_family))
                c.at("fx_library").fail("unknown family " + std::to_string(record->fx_library_family));
            for (std::size_t k = 0; k < record->tech_migration_families.size(); ++k)
                if (!m_db.find_family(record->tech_migration_families[k]))
                    c.at("tech_migration_families")
                        .at(k)
                        .fail("unknown family " + std::to_string(record->tech_migration_families[k]));
        }
    }

    void read_device_file(const CURSOR& top) {
        top.object({"devices", "parts", "migration_sets"});
        if (top.has("devices")) {
            // A device may take its die from one listed before it in the same file ("die_of"): every
            // key of the die it does not give itself comes from that device.
            std::map<std::string, JSON> earlier;
            top.at("devices").for_each([&](const CURSOR& c) {
                const JSON* effective = &c.value();
                JSON merged;
                if (c.value().is_object() && c.value().contains("die_of")) {
                    const CURSOR base = c.at("die_of");
                    auto found = earlier.find(base.as_name());
                    if (found == earlier.end())
                        base.fail("no device named " + base.as_name() + " is listed before it in this file");
                    merged = found->second;
                    for (const char* own : {"id", "name", "debug", "installed", "traits", "base_device"})
                        merged.erase(own);
                    for (auto item = c.value().begin(); item != c.value().end(); ++item)
                        if (item.key() != "die_of")
                            merged[item.key()] = item.value();
                    effective = &merged;
                }
                read_device(CURSOR(*effective, c.file(), c.place()));
                earlier[effective->at("name").get<std::string>()] = *effective;
            });
        }
        if (top.has("parts"))
            top.at("parts").for_each([&](const CURSOR& c) { read_part(c); });
        if (top.has("migration_sets"))
            top.at("migration_sets").for_each([&](const CURSOR& c) {
                c.object({"parts", "non_migratable", "status"});
                PENDING_SET set;
                set.status = opt(c, "status", 0, &CURSOR::as_int);
                set.cursor_file = c.file();
                c.at("parts").for_each([&](const CURSOR& p) {
                    set.parts.push_back({c.file(), "", p.as_name()});
                });
                if (c.has("non_migratable"))
                    c.at("non_migratable").for_each([&](const CURSOR& p) {
                        set.non_migratable.push_back({c.file(), "", p.as_name()});
                    });
                m_sets.push_back(set);
            });
    }

    void read_device(const CURSOR& c) {
        c.object({"id", "name", "debug", "family", "installed", "traits", "base_device", "resources", "basic",
                  "locations", "elements", "die", "pad_info", "io_standards", "pads", "packages", "fx",
                  "io_rules"});
        DEV_DEVICE_DATA* data = nullptr;
        DEV_FAMILY_ENUM family = static_cast<DEV_FAMILY_ENUM>(c.at("family").as_int());
        if (!m_db.find_family(family))
            c.at("family").fail("unknown family " + std::to_string(family));
        guard(c, [&] {
            data = &m_builder.add_device(
                static_cast<DEV_DEVICE_ENUM>(c.at("id").as_int(1, DEV_DEVICE_GENERIC - 1)), family,
                c.at("name").as_name(), opt(c, "debug", std::string(), &CURSOR::as_string));
        });
        data->m_installed = opt(c, "installed", true, &CURSOR::as_bool);
        data->m_traits = traits(c, "traits");
        data->m_base_device =
            static_cast<DEV_DEVICE_ENUM>(opt(c, "base_device", static_cast<long32>(0), &CURSOR::as_int));
        if (c.has("resources"))
            c.at("resources").for_each_numbered([&](int id, const CURSOR& v) {
                data->m_resources[id] = v.as_int();
            });
        if (c.has("basic")) {
            c.at("basic").object({ZEN_DATA_KEYS});
            read_data(c.at("basic"), data->m_basic);
        }
        if (c.has("locations"))
            c.at("locations").for_each([&](const CURSOR& l) {
                l.object({"id", ZEN_DATA_KEYS});
                read_data(l, data->add_location(
                                 static_cast<DEV_LOCATION_ENUM>(l.at("id").as_int(1, DEV_LOCATION_MAX - 1))));
            });
        if (c.has("elements"))
            c.at("elements").for_each([&](const CURSOR& e) { read_element(e, *data); });
        if (c.has("die"))
            read_die(c.at("die"), *data);
        if (c.has("pad_info")) {
            c.at("pad_info").object({ZEN_DATA_KEYS});
            data->m_has_pads = true;
            read_data(c.at("pad_info"), data->m_pad_info);
        }
        if (c.has("io_standards"))
            c.at("io_standards").for_each([&](const CURSOR& s) {
                s.object({"id", "currents", "vcc_currents", "gnd_currents", ZEN_DATA_KEYS});
                int id = s.at("id").as_int();
                if (!m_db.texts(DEV_TEXT_KIND::IO_STANDARD).user_string(id))
                    s.at("id").fail("unknown I/O standard " + std::to_string(id));
                if (data->find_io_standard(id))
                    s.at("id").fail("I/O standard " + std::to_string(id) + " is listed twice");
                DEV_IO_STANDARD_DESC& desc = data->add_io_standard(static_cast<DEV_IO_STANDARD_ENUM>(id));
                read_data(s, desc);
                if (s.has("currents"))
                    s.at("currents").for_each([&](const CURSOR& i) {
                        desc.add_current_enum(static_cast<DEV_CURRENT_STRENGTH_ENUM>(i.as_int()));
                    });
                // The currents an output draws, by the current strength the standard offers.
                using SETTER = void (DEV_IO_STANDARD_DESC::*)(DEV_CURRENT_STRENGTH_ENUM, long32);
                const std::pair<const char*, SETTER> current_keys[] = {
                    {"vcc_currents", &DEV_IO_STANDARD_DESC::set_real_vcc_current},
                    {"gnd_currents", &DEV_IO_STANDARD_DESC::set_real_gnd_current}};
                for (const auto& [key, set] : current_keys)
                    if (s.has(key))
                        s.at(key).for_each_numbered([&, set = set](int strength, const CURSOR& ma) {
                            const auto current = static_cast<DEV_CURRENT_STRENGTH_ENUM>(strength);
                            if (!desc.is_valid_current_enum(current))
                                ma.fail("current strength " + std::to_string(strength) +
                                        " is not listed under \"currents\"");
                            (desc.*set)(current, ma.as_int(0, INT32_MAX));
                        });
            });
        if (c.has("pads"))
            c.at("pads").for_each([&](const CURSOR& p) { read_pad(p, *data); });
        if (c.has("io_rules"))
            c.at("io_rules").for_each([&](const CURSOR& r) {
                r.object({"rule", ZEN_DATA_KEYS});
                int rule = r.at("rule").as_int(1, 0x7FFFFFFF);
                if (!m_db.texts(DEV_TEXT_KIND::IO_RULE).user_string(rule))
                    r.at("rule").fail("unknown I/O rule " + std::to_string(rule));
                data->m_io_rules.emplace_back(static_cast<DEV_IO_RULE_ENUM>(rule));
                read_data(r, data->m_io_rules.back());
            });
        if (c.has("packages"))
            c.at("packages").for_each([&](const CURSOR& p) { read_package(p, *data); });
        if (c.has("fx"))
            read_fx(c.at("fx"), *data);
    }

    void read_element(const CURSOR& e, DEV_DEVICE_DATA& data) {
        e.object({"id", "locations", ZEN_DATA_KEYS});
        int id = e.at("id").as_int(1, DEV_ELEMENT_MAX - 1);
        if (data.find_element(id))
            e.at("id").fail("element " + std::to_string(id) + " is listed twice");
        DEV_ELEMENT_DESC& desc = data.add_element(static_cast<DEV_ELEMENT_ENUM>(id));
        read_data(e, desc);
        if (e.has("locations"))
            e.at("locations").for_each([&](const CURSOR& l) {
                auto location = static_cast<DEV_LOCATION_ENUM>(l.as_int(1, DEV_LOCATION_MAX - 1));
                desc.add_location_enum(location);
                data.add_location(location);
            });
    }

    // The logic array: its gids must not meet a listed one, and both element kinds need descriptors.
    void read_lab_grid(const CURSOR& g, DEV_DEVICE_DATA& data) {
        g.object({"first_gid", "x0", "y0", "columns", "rows", "cells", "lab_element", "cell_element",
                  "cell_coord"});
        DEV_LAB_GRID& grid = data.m_lab_grid;
        grid.first_gid = g.at("first_gid").as_uint();
        grid.x0 = opt(g, "x0", 1, &CURSOR::as_int);
        grid.y0 = opt(g, "y0", 1, &CURSOR::as_int);
        grid.columns = g.at("columns").as_int(1, 65535);
        grid.rows = g.at("rows").as_int(1, 65535);
        grid.cells = g.at("cells").as_int(1, 64);
        grid.lab_element = static_cast<DEV_ELEMENT_ENUM>(opt(g, "lab_element", 227, &CURSOR::as_int));
        grid.cell_element = static_cast<DEV_ELEMENT_ENUM>(opt(g, "cell_element", 7, &CURSOR::as_int));
        grid.cell_coord = opt(g, "cell_coord", static_cast<int>(DEV_LOCATION_SUB_LOC), &CURSOR::as_int);
        if (grid.cell_coord != DEV_LOCATION_SUB_LOC && grid.cell_coord != DEV_LOCATION_Z)
            g.at("cell_coord").fail("the cell position is location kind 15 or 17");
        for (const char* key : {"lab_element", "cell_element"})
            if (g.has(key) && !data.find_element(g.at(key).as_int()))
                g.at(key).fail("element " + std::to_string(g.at(key).as_int()) +
                               " has no descriptor in this device");
        grid.present = true;
        const unsigned long long end =
            static_cast<unsigned long long>(grid.first_gid) + grid.lab_count() + grid.cell_count();
        if (end > DEV_ILLEGAL_GLOBAL_ID)
            g.at("first_gid").fail("the array's gids run past the last legal gid");
        for (const DEV_GID_RECORD& record : data.m_gids)
            if (grid.contains(record.gid))
                g.at("first_gid").fail("gid " + std::to_string(record.gid) + " is listed and in the array");
        data.m_has_die = true;
    }

    // A column of hard blocks of one element kind (memory and DSP blocks): `count` instances (default: the
    // element's instance count, integer 2) at X `x` from row `y0` (default 1) up, `pitch` rows apart
    // (default 1), gids from `first_gid`, each with its position in the column as index and sub-location
    // 0, and optionally an `orientation`. Optional `buffers` ({"element", "lines", "first_gid"} and
    // optionally "rows" and "columns", the offsets from the block of the places that hold them, default
    // [0]) give each block `lines` output buffers, spread evenly over the places (along the columns of a
    // row, row after row) and indexed within their place; the block contains them, line after line.
    // Optional `parts` is a list of further such sets of each block (a DSP block's multiplier sites,
    // output rows, input and output lines); a part is numbered within its place by both its index and its
    // sub-location. With `z` (default false) the blocks and their parts also carry a Z coordinate: a block
    // Z 0, a part its position within its place (the families whose DSP models read Z), counted from the
    // part's own `z` (default 0).
    void read_block_column(const CURSOR& c, DEV_DEVICE_DATA& data) {
        c.object(
            {"element", "first_gid", "x", "y0", "pitch", "count", "orientation", "buffers", "parts", "z"});
        const int element = c.at("element").as_int(1, DEV_ELEMENT_MAX - 1);
        const DEV_ELEMENT_DESC* desc = data.find_element(element);
        if (desc == nullptr)
            c.at("element").fail("element " + std::to_string(element) + " has no descriptor in this device");
        int count = desc->is_valid_int_enum(2) ? static_cast<int>(desc->get_int_data(2)) : 0;
        if (c.has("count"))
            count = c.at("count").as_int(0, 65535);
        else if (!desc->is_valid_int_enum(2))
            c.at("element").fail("element " + std::to_string(element) + " gives no instance count");
        const ulong32 first = c.at("first_gid").as_uint();
        if (static_cast<unsigned long long>(first) + static_cast<unsigned>(count) > DEV_ILLEGAL_GLOBAL_ID)
            c.at("first_gid").fail("the column's gids run past the last legal gid");
        const int x = c.at("x").as_int(0, 65535);
        const int y0 = opt(c, "y0", 1, &CURSOR::as_int);
        const int pitch = c.has("pitch") ? c.at("pitch").as_int(1, 65535) : 1;
        const int orientation = c.has("orientation") ? c.at("orientation").as_int(0, 65535) : -1;
        const bool with_z = c.has("z") && c.at("z").as_bool();
        for (int k = 0; k < count; ++k) {
            DEV_GID_RECORD* record =
                data.add_gid(first + static_cast<ulong32>(k), static_cast<DEV_ELEMENT_ENUM>(element));
            if (record == nullptr)
                c.at("first_gid")
                    .fail("gid " + std::to_string(first + static_cast<ulong32>(k)) + " is taken");
            record->location.set_location(DEV_LOCATION_INDEX, k);
            record->location.set_location(DEV_LOCATION_X, x);
            record->location.set_location(DEV_LOCATION_Y, y0 + k * pitch);
            record->location.set_location(DEV_LOCATION_SUB_LOC, 0);
            if (with_z)
                record->location.set_location(DEV_LOCATION_Z, 0);
            record->orientation = orientation;
        }
        const BLOCK_COLUMN column{first, count, x, y0, pitch, with_z};
        if (c.has("buffers"))
            read_block_parts(c.at("buffers"), column, false, data);
        if (c.has("parts"))
            c.at("parts").for_each([&](const CURSOR& part) { read_block_parts(part, column, true, data); });
    }

    struct BLOCK_COLUMN {
        ulong32 first;
        int count;
        int x;
        int y0;
        int pitch;
        bool with_z;
    };

    // One set of lines of every block of a column (see read_block_column); numbered_by_sub_loc: the
    // position within the place is also the sub-location.
    static void read_block_parts(const CURSOR& b, const BLOCK_COLUMN& column, bool numbered_by_sub_loc,
                                 DEV_DEVICE_DATA& data) {
        b.object({"element", "lines", "first_gid", "rows", "columns", "z"});
        const int buffer = b.at("element").as_int(1, DEV_ELEMENT_MAX - 1);
        if (numbered_by_sub_loc && data.find_element(buffer) == nullptr)
            b.at("element").fail("element " + std::to_string(buffer) + " has no descriptor in this device");
        const int lines = b.at("lines").as_int(1, 4096);
        auto offsets = [&](const char* key) {
            std::vector<int> values;
            if (b.has(key))
                b.at(key).for_each([&](const CURSOR& v) { values.push_back(v.as_int(-65535, 65535)); });
            if (values.empty())
                values.push_back(0);
            return values;
        };
        const std::vector<int> rows = offsets("rows");
        const std::vector<int> columns = offsets("columns");
        const int places = static_cast<int>(rows.size() * columns.size());
        if (lines % places != 0)
            b.at("lines").fail("the lines do not spread evenly over " + std::to_string(places) + " places");
        const int per_place = lines / places;
        // In a column with Z, a part's `z` (default 0) is the Z of the first site of each of its places.
        const int first_z = b.has("z") ? b.at("z").as_int(0, 65535) : 0;
        const ulong32 first_buffer = b.at("first_gid").as_uint();
        if (static_cast<unsigned long long>(first_buffer) +
                static_cast<unsigned long long>(column.count) * lines >
            DEV_ILLEGAL_GLOBAL_ID)
            b.at("first_gid").fail("the buffers' gids run past the last legal gid");
        for (int k = 0; k < column.count; ++k)
            for (int line = 0; line < lines; ++line) {
                const ulong32 gid = first_buffer + static_cast<ulong32>(k * lines + line);
                DEV_GID_RECORD* record = data.add_gid(gid, static_cast<DEV_ELEMENT_ENUM>(buffer));
                if (record == nullptr)
                    b.at("first_gid").fail("gid " + std::to_string(gid) + " is taken");
                const int place = line / per_place;
                record->location.set_location(DEV_LOCATION_INDEX, line % per_place);
                record->location.set_location(
                    DEV_LOCATION_X, column.x + columns[static_cast<std::size_t>(place) % columns.size()]);
                record->location.set_location(DEV_LOCATION_Y,
                                              column.y0 + k * column.pitch +
                                                  rows[static_cast<std::size_t>(place) / columns.size()]);
                record->location.set_location(DEV_LOCATION_SUB_LOC,
                                              numbered_by_sub_loc ? line % per_place : 0);
                if (column.with_z)
                    record->location.set_location(DEV_LOCATION_Z,
                                                  numbered_by_sub_loc ? first_z + line % per_place : 0);
                record->container = column.first + static_cast<ulong32>(k);
            }
    }

    static unsigned short bus_index(const CURSOR& c, const char* key) {
        return c.has(key) ? static_cast<unsigned short>(c.at(key).as_int(0, 0xFFFF)) : 0;
    }

    // Both ends name element kinds of the device and port types of the netlist's port enumerations.
    static DEV_PREWIRED_CONNECTION_RECORD read_prewired_connection(const CURSOR& c,
                                                                   const DEV_DEVICE_DATA& data) {
        c.object({"sink", "input", "input_name", "input_index", "source", "output", "output_name",
                  "output_index"});
        auto element = [&](const char* key) {
            const int value = c.at(key).as_int(1, DEV_ELEMENT_MAX - 1);
            if (!data.find_element(value))
                c.at(key).fail("element " + std::to_string(value) + " has no descriptor in this device");
            return static_cast<DEV_ELEMENT_ENUM>(value);
        };
        DEV_PREWIRED_CONNECTION_RECORD record;
        record.sink = element("sink");
        record.input_port = c.at("input").as_int(0, DB_MAX_INPUT_PORT_TYPE - 1);
        record.input_name = c.at("input_name").as_string();
        record.input_index = bus_index(c, "input_index");
        record.source = element("source");
        record.output_port = c.at("output").as_int(0, DB_MAX_OUTPUT_PORT_TYPE - 1);
        record.output_name = c.at("output_name").as_string();
        record.output_index = bus_index(c, "output_index");
        return record;
    }

    // A connection's routing on the die: both ends and every routing element on the way are listed gids,
    // and one connection has one path. A routing element has one input, so paths share it only where
    // they reach it from the same place (a tree from one output): the same routing element before it, or
    // the same source output when it is the first. A routing element is a gid, whose element kind is its
    // routing type, or {"gid", "type"} with a routing type of its own; paths that share it agree on it.
    static void read_routing_path(const CURSOR& c, DEV_DEVICE_DATA& data) {
        c.object({"source", "output", "output_index", "sink", "input", "input_index", "through"});
        auto listed = [&](const CURSOR& g) {
            const ulong32 gid = g.as_uint();
            if (!data.find_gid(gid))
                g.fail("gid " + std::to_string(gid) + " is not on the die");
            return gid;
        };
        DEV_ROUTING_PATH_RECORD path;
        path.source = listed(c.at("source"));
        path.output_port = c.at("output").as_int(0, DB_MAX_OUTPUT_PORT_TYPE - 1);
        path.output_index = bus_index(c, "output_index");
        path.sink = listed(c.at("sink"));
        path.input_port = c.at("input").as_int(0, DB_MAX_INPUT_PORT_TYPE - 1);
        path.input_index = bus_index(c, "input_index");
        // The place a path reaches its k-th routing element from.
        auto same_feed = [](const DEV_ROUTING_PATH_RECORD& a, std::size_t i, const DEV_ROUTING_PATH_RECORD& b,
                            std::size_t j) {
            if (i == 0 || j == 0)
                return i == j && a.source == b.source && a.output_port == b.output_port &&
                       a.output_index == b.output_index;
            return a.through[i - 1] == b.through[j - 1];
        };
        c.at("through").for_each([&](const CURSOR& g) {
            const bool typed = g.value().is_object();
            if (typed)
                g.object({"gid", "type"});
            const ulong32 gid = listed(typed ? g.at("gid") : g);
            const int type = typed ? g.at("type").as_int(1, CDB_RE_ILLEGAL_TYPE - 1)
                                   : static_cast<int>(data.find_gid(gid)->element);
            for (ulong32 taken : path.through)
                if (taken == gid)
                    g.fail("gid " + std::to_string(gid) + " is on the path twice");
            path.through.push_back(gid);
            for (const DEV_ROUTING_PATH_RECORD& other : data.m_routing_paths)
                for (std::size_t j = 0; j < other.through.size(); ++j) {
                    if (other.through[j] != gid)
                        continue;
                    if (!same_feed(path, path.through.size() - 1, other, j))
                        g.fail("gid " + std::to_string(gid) +
                               " is reached from another place on another path");
                    const int known = data.routing_type_of(gid);
                    if (known != type)
                        g.fail("gid " + std::to_string(gid) + " has routing type " + std::to_string(known) +
                               " on another path");
                }
            if (type != static_cast<int>(data.find_gid(gid)->element))
                data.m_routing_types[gid] = type;
        });
        if (path.through.empty())
            c.at("through").fail("a path goes through one routing element or more");
        for (const DEV_ROUTING_PATH_RECORD& other : data.m_routing_paths)
            if (other.source == path.source && other.output_port == path.output_port &&
                other.output_index == path.output_index && other.sink == path.sink &&
                other.input_port == path.input_port && other.input_index == path.input_index)
                c.fail("the connection has a path already");
        data.m_routing_paths.push_back(std::move(path));
    }

    // {"route_data_unreadable", "asm_data_unreadable", "graph_nodes": [[type, uid, gid]], "nodes": [{"node",
    // "groups": [[[address, high]]], "destinations": [[target, group]], "exclusions": [group]}]}
    static void read_routing_assembly(const CURSOR& c, DEV_ROUTING_ASSEMBLY_DATA& data) {
        c.object({"route_data_unreadable", "asm_data_unreadable", "graph_nodes", "nodes"});
        data.route_data_unreadable = opt(c, "route_data_unreadable", false, &CURSOR::as_bool);
        data.asm_data_unreadable = opt(c, "asm_data_unreadable", false, &CURSOR::as_bool);
        std::set<std::pair<std::uint32_t, std::uint32_t>> uids, gids;
        if (c.has("graph_nodes"))
            c.at("graph_nodes").for_each([&](const CURSOR& n) {
                const auto type = static_cast<std::uint32_t>(n.at(0).as_int(0, 3));
                const std::uint32_t uid = n.at(1).as_uint();
                const std::uint32_t gid = n.at(2).as_uint();
                if (!uids.insert({type, uid}).second)
                    n.at(1).fail("node " + std::to_string(uid) + " of graph " + std::to_string(type) +
                                 " is listed twice");
                if (gid == DEV_ILLEGAL_GLOBAL_ID || !gids.insert({type, gid}).second)
                    n.at(2).fail("gid " + std::to_string(gid) + " of graph " + std::to_string(type) +
                                 " is taken or illegal");
                data.graph_nodes.push_back({type, uid, gid});
            });
        std::set<std::uint32_t> nodes;
        if (c.has("nodes"))
            c.at("nodes").for_each([&](const CURSOR& n) {
                n.object({"node", "groups", "destinations", "exclusions"});
                DEV_ROUTE_ASM_NODE_RECORD record;
                record.node = n.at("node").as_uint();
                if (!nodes.insert(record.node).second)
                    n.at("node").fail("node " + std::to_string(record.node) + " is listed twice");
                if (n.has("groups"))
                    n.at("groups").for_each([&](const CURSOR& g) {
                        std::vector<std::pair<std::uint32_t, bool>> bits;
                        g.for_each([&](const CURSOR& b) {
                            bits.emplace_back(b.at(0).as_uint(), b.at(1).as_bool());
                        });
                        record.groups.push_back(std::move(bits));
                    });
                const long32 last_group = static_cast<long32>(record.groups.size()) - 1;
                if (n.has("destinations"))
                    n.at("destinations").for_each([&](const CURSOR& d) {
                        if (last_group < 0)
                            d.fail("the node has no bit groups");
                        record.destinations.emplace_back(d.at(0).as_uint(), d.at(1).as_int(0, last_group));
                    });
                if (n.has("exclusions"))
                    n.at("exclusions").for_each([&](const CURSOR& e) {
                        if (last_group < 0)
                            e.fail("the node has no bit groups");
                        record.exclusions.push_back(e.as_int(0, last_group));
                    });
                data.nodes.push_back(std::move(record));
            });
    }

    // The timing model's delays: "micro" rows [model enum, node enum, ps], "re_table" rows [type, type,
    // model enum, ps].
    void read_delays(const CURSOR& delays, DEV_DEVICE_DATA& data) {
        delays.object({"micro", "re_table"});
        const auto rows = [&](const char* key, std::size_t keys,
                              std::map<std::vector<int>, std::int64_t>& table) {
            if (!delays.has(key))
                return;
            delays.at(key).for_each([&](const CURSOR& row) {
                std::vector<int> values;
                row.for_each([&](const CURSOR& v) { values.push_back(v.as_int()); });
                if (values.size() != keys + 1)
                    row.fail("a delay row lists " + std::to_string(keys) + " numbers and a delay in ps");
                const int ps = values.back();
                values.pop_back();
                if (ps < 0)
                    row.fail("a delay is not negative");
                if (!table.emplace(values, ps).second)
                    row.fail("the delay is listed twice");
            });
        };
        rows("micro", 2, data.m_micro_delays);
        rows("re_table", 3, data.m_re_table_delays);
    }

    void read_die(const CURSOR& die, DEV_DEVICE_DATA& data) {
        die.object({"gids", "blc", "back_bias", "power_tiles", "clock_regions", "lab_grid",
                    "prewired_connections", "prewired_periphery", "block_columns", "routing_paths",
                    "routing_assembly", "delays"});
        data.m_has_die = true;
        // A tile map is back-bias data: the tiles are the die's columns.
        if (die.has("power_tiles")) {
            die.at("power_tiles").for_each([&](const CURSOR& t) {
                data.m_power_tiles.push_back(t.as_int(0, 255));
            });
            if (data.m_power_tiles.empty())
                die.at("power_tiles").fail("a tile map lists at least one tile");
        }
        data.m_has_back_bias = opt(die, "back_bias", !data.m_power_tiles.empty(), &CURSOR::as_bool);
        if (!data.m_has_back_bias && !data.m_power_tiles.empty())
            die.at("back_bias").fail("a device with power tiles has back-bias data");
        data.m_prewired_periphery = opt(die, "prewired_periphery", false, &CURSOR::as_bool);
        if (die.has("gids")) {
            CURSOR gids = die.at("gids");
            gids.for_each([&](const CURSOR& g) {
                g.object({"gid", "element", "loc", "name", "enabled", "container", "route_name", "fanouts",
                          "height", "subblock", ZEN_DATA_KEYS});
                ulong32 gid = g.at("gid").as_uint();
                int element = g.at("element").as_int();
                if (!data.find_element(element))
                    g.at("element").fail("element " + std::to_string(element) +
                                         " has no descriptor in this device");
                DEV_GID_RECORD* record = data.add_gid(gid, static_cast<DEV_ELEMENT_ENUM>(element));
                if (record == nullptr)
                    g.at("gid").fail("gid " + std::to_string(gid) + " is taken or illegal");
                if (g.has("loc"))
                    g.at("loc").for_each_numbered([&](int which, const CURSOR& v) {
                        if (which >= DEV_LOCATION_MAX)
                            v.fail("location component " + std::to_string(which) + " is out of range");
                        record->location.set_location(which, v.as_int());
                    });
                record->name = opt(g, "name", std::string(), &CURSOR::as_string);
                record->enabled = opt(g, "enabled", true, &CURSOR::as_bool);
                record->container = opt(g, "container", DEV_ILLEGAL_GLOBAL_ID, &CURSOR::as_uint);
                record->route_name = opt(g, "route_name", std::string(), &CURSOR::as_string);
                record->subblock = opt(g, "subblock", std::string(), &CURSOR::as_string);
                if (g.has("fanouts"))
                    g.at("fanouts").for_each(
                        [&](const CURSOR& f) { record->fanouts.push_back(f.as_uint()); });
                record->height = opt(g, "height", 0, &CURSOR::as_int);
                read_data(g, record->data);
            });
            for (std::size_t i = 0; i < data.m_gids.size(); ++i)
                if (data.m_gids[i].container != DEV_ILLEGAL_GLOBAL_ID &&
                    !data.find_gid(data.m_gids[i].container))
                    gids.at(i)
                        .at("container")
                        .fail("unknown gid " + std::to_string(data.m_gids[i].container));
        }
        if (die.has("block_columns"))
            die.at("block_columns").for_each([&](const CURSOR& c) { read_block_column(c, data); });
        if (die.has("lab_grid"))
            read_lab_grid(die.at("lab_grid"), data);
        if (die.has("blc"))
            die.at("blc").for_each([&](const CURSOR& b) {
                b.object({"element", "index", "block", "direction", "name"});
                DEV_BLC_RECORD record;
                record.element =
                    static_cast<DEV_ELEMENT_ENUM>(b.at("element").as_int(1, DEV_ELEMENT_MAX - 1));
                record.index = b.at("index").as_uint();
                record.block = static_cast<DEV_ELEMENT_ENUM>(b.at("block").as_int(1, DEV_ELEMENT_MAX - 1));
                record.direction = b.at("direction").as_string();
                record.name = b.at("name").as_name();
                data.m_blc.push_back(record);
            });
        if (die.has("prewired_connections"))
            die.at("prewired_connections").for_each([&](const CURSOR& c) {
                data.m_prewired_connections.push_back(read_prewired_connection(c, data));
            });
        if (die.has("routing_paths"))
            die.at("routing_paths").for_each([&](const CURSOR& c) { read_routing_path(c, data); });
        if (die.has("delays"))
            read_delays(die.at("delays"), data);
        if (die.has("routing_assembly"))
            read_routing_assembly(die.at("routing_assembly"), data.m_routing_assembly);
        if (die.has("clock_regions")) {
            data.m_has_clock_regions = true;
            die.at("clock_regions").for_each([&](const CURSOR& r) {
                r.object({"type", "x1", "y1", "x2", "y2"});
                data.m_clock_regions.push_back(
                    DEV_CLOCK_REGION_RECORD{r.at("type").as_int(), r.at("x1").as_int(), r.at("y1").as_int(),
                                            r.at("x2").as_int(), r.at("y2").as_int()});
            });
        }
    }

    void read_pad(const CURSOR& p, DEV_DEVICE_DATA& data) {
        p.object({"id", "gid", "standards", ZEN_DATA_KEYS});
        DEV_PAD_RECORD& pad = data.add_pad();
        if (p.has("id") && p.at("id").as_uint() != pad.id)
            p.at("id").fail("pad ids are their positions: expected " + std::to_string(pad.id));
        if (p.has("gid")) {
            pad.gid = p.at("gid").as_uint();
            if (!data.find_gid(pad.gid))
                p.at("gid").fail("gid " + std::to_string(pad.gid) + " is not on the die");
        }
        if (p.has("standards")) {
            pad.all_standards = false;
            p.at("standards").for_each([&](const CURSOR& s) {
                int id = s.as_int();
                if (!data.find_io_standard(id))
                    s.fail("the device does not list I/O standard " + std::to_string(id));
                pad.standards.push_back(static_cast<DEV_IO_STANDARD_ENUM>(id));
            });
        }
        read_data(p, pad.data);
        // Every pad has a name on the die; data that give none name it by its id.
        if (!pad.data.is_valid_string_enum(DEV_PAD_STRING_DIE_NAME))
            pad.data.set_string_data(DEV_PAD_STRING_DIE_NAME, "PAD" + std::to_string(pad.id));
    }

    void read_package(const CURSOR& p, DEV_DEVICE_DATA& data) {
        p.object({"id", "pins", ZEN_DATA_KEYS});
        int id = p.at("id").as_int();
        if (!m_db.texts(DEV_TEXT_KIND::PACKAGE).user_string(id))
            p.at("id").fail("unknown package " + std::to_string(id));
        if (data.m_packages.count(id) != 0)
            p.at("id").fail("package " + std::to_string(id) + " is listed twice");
        DEV_PACKAGE_RECORD& package = data.add_package(static_cast<DEV_PACKAGE_ENUM>(id));
        read_data(p, package.data);
        std::set<std::string> names;
        p.at("pins").for_each([&](const CURSOR& pin) {
            pin.object({"name", "pads", ZEN_DATA_KEYS});
            DEV_PIN_RECORD record;
            record.name = pin.at("name").as_name();
            if (!names.insert(record.name).second)
                pin.at("name").fail("pin \"" + record.name + "\" is listed twice");
            if (pin.has("pads"))
                pin.at("pads").for_each([&](const CURSOR& pad) {
                    ulong32 pad_id = pad.as_uint();
                    if (pad_id >= data.m_pads.size())
                        pad.fail("unknown pad " + std::to_string(pad_id));
                    record.pads.push_back(pad_id);
                });
            read_data(pin, record.data);
            if (!record.data.is_valid_string_enum(DEV_PIN_STRING_USER_PIN_NAME))
                record.data.set_string_data(DEV_PIN_STRING_USER_PIN_NAME, record.name);
            package.pins.push_back(record);
        });
    }

    void read_fx(const CURSOR& fx, DEV_DEVICE_DATA& data) {
        fx.object({"cells", "records"});
        data.m_has_fx = true;
        if (fx.has("cells"))
            fx.at("cells").for_each([&](const CURSOR& c) {
                c.object({"name", "type", "blocks"});
                data.m_fx_cells.push_back(DEV_FX_CELL_RECORD{
                    c.at("name").as_name(), static_cast<DEV_FX_RECORD_ENUM>(c.at("type").as_int()),
                    opt(c, "blocks", 0, &CURSOR::as_int)});
            });
        if (fx.has("records"))
            fx.at("records").for_each([&](const CURSOR& r) {
                r.object({"record", "field", "value"});
                data.m_fx_values[{r.at("record").as_int(), r.at("field").as_int()}] = r.at("value").as_int();
            });
    }

    void read_part(const CURSOR& c) {
        c.object({"id", "name", "debug", "device", "package", "pins", "speed", "grade", "variant", "lcells",
                  "io", "traits"});
        DEV_PART_RECORD* part = nullptr;
        guard(c, [&] {
            part = &m_builder.add_part(static_cast<DEV_PART_ENUM>(c.at("id").as_int(1, DEV_PART_GENERIC - 1)),
                                       c.at("name").as_name(),
                                       static_cast<DEV_DEVICE_ENUM>(c.at("device").as_int()),
                                       opt(c, "debug", std::string(), &CURSOR::as_string));
        });
        part->package = static_cast<DEV_PACKAGE_ENUM>(c.at("package").as_int());
        if (!m_db.texts(DEV_TEXT_KIND::PACKAGE).user_string(part->package))
            c.at("package").fail("unknown package " + std::to_string(part->package));
        const DEV_DEVICE_DATA* device = m_builder.device(part->device);
        if (!device->m_packages.empty() && device->m_packages.count(part->package) == 0)
            c.at("package").fail("device " + device->m_name + " has no data for package " +
                                 std::to_string(part->package));
        part->pins = c.at("pins").as_int(0, 0x7FFFFFFF);
        part->speed = static_cast<DEV_SPEED_ENUM>(c.at("speed").as_int());
        if (!m_db.texts(DEV_TEXT_KIND::SPEED).user_string(part->speed))
            c.at("speed").fail("unknown speed grade " + std::to_string(part->speed));
        part->grade = static_cast<DEV_TEMPERATURE_GRADE_ENUM>(c.at("grade").as_int());
        if (!m_db.texts(DEV_TEXT_KIND::TEMPERATURE_GRADE).user_string(part->grade))
            c.at("grade").fail("unknown temperature grade " + std::to_string(part->grade));
        part->variant = opt(c, "variant", 0, &CURSOR::as_int);
        part->lcells = c.at("lcells").as_int(0, 0x7FFFFFFF);
        part->io = c.at("io").as_int(0, 0x7FFFFFFF);
        part->traits = traits(c, "traits");
    }

    DEV_PART_ENUM resolve(const PENDING_NAME& name) {
        int id = DEV_PART_INVALID;
        if (!m_db.texts(DEV_TEXT_KIND::PART).find(name.name, &id))
            throw DEV_LOAD_ERROR{name.file + ": " + name.place + ": unknown part \"" + name.name + "\""};
        return static_cast<DEV_PART_ENUM>(id);
    }

    void resolve() {
        for (auto& entry : m_default_parts) {
            DEV_PART_ENUM part = resolve(entry.second);
            if (m_db.find_part(part)->family != entry.first)
                throw DEV_LOAD_ERROR{entry.second.file + ": " + entry.second.place + ": part \"" +
                                     entry.second.name + "\" is not of family " +
                                     std::to_string(entry.first)};
            m_builder.family(entry.first)->auto_default_part = part;
        }
        for (std::size_t i = 0; i < m_sets.size(); ++i) {
            std::string place = "migration_sets[" + std::to_string(i) + "]";
            std::vector<DEV_PART_ENUM> parts;
            for (PENDING_NAME& name : m_sets[i].parts) {
                name.place = place + ".parts";
                parts.push_back(resolve(name));
            }
            if (parts.size() < 2)
                throw DEV_LOAD_ERROR{m_sets[i].cursor_file + ": " + place +
                                     ": a set needs two parts or more"};
            DEV_MIGRATION_SET& set = m_builder.add_migration_set(parts, m_sets[i].status);
            for (PENDING_NAME& name : m_sets[i].non_migratable) {
                name.place = place + ".non_migratable";
                set.non_migratable.push_back(resolve(name));
            }
        }
    }

    struct PENDING_SET {
        std::string cursor_file;
        int status = 0;
        std::vector<PENDING_NAME> parts;
        std::vector<PENDING_NAME> non_migratable;
    };

    DEV_DATABASE& m_db;
    DEV_DATABASE_BUILDER m_builder;
    std::string m_folder;
    std::string m_current_file;
    std::map<DEV_FAMILY_ENUM, PENDING_NAME> m_default_parts;
    std::vector<PENDING_SET> m_sets;
};

} // namespace

std::unique_ptr<DEV_DATABASE> dev_read_database_folder(const std::string& folder, std::string* error) {
    auto db = std::make_unique<DEV_DATABASE>();
    LOADER loader(*db, folder);
    try {
        loader.run();
    } catch (const DEV_LOAD_ERROR& e) {
        if (error != nullptr)
            *error = fio_one_line("device data: " + e.text);
        return nullptr;
    } catch (const JSON::exception& e) {
        if (error != nullptr)
            *error = fio_one_line("device data: " + loader.current_file() + ": " + e.what());
        return nullptr;
    }
    return db;
}
