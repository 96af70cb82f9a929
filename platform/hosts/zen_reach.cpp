// The reach report. A class no device lists never runs for a user, and one no example writes is never
// seen in an image; the report makes both visible per block module, so that the gap is measured instead
// of remembered.
#include "hosts/zen_reach.h"

#include "asm_host_module.h"
#include "bitsbase/asmdb_device_db.h"
#include "devicebase/dev_database.h"
#include "dynload/thr_drl.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The block modules the report walks: the name its lines use and the library that holds its factory.
struct ZEN_REACH_MODULE {
    const char* label;
    const char* library;
};

constexpr ZEN_REACH_MODULE REACH_MODULES[] = {
    {"DSP", "bitsdsp"},
    {"PLL", "bitspll"},
    {"I/O", "bitsio"},
    {"RAM", "bitsram"},
    {"XCVR", "bitsxcvr"},
    {"GEN", "bitstab"},
};

// The class of the factories' plain groups, which take part in no phase.
constexpr const char* PLAIN_GROUP = "ASM_ARCH_GROUP";

// The heading of the documented list in the device-database document.
constexpr const char* DOCUMENTED_HEADING = "Classes no device or example reaches";

// One arch-group type a class of a module answers.
struct ZEN_REACH_CLASS {
    int type;
    std::string class_name;
    std::set<std::string> devices;
    std::set<std::string> examples;
};

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text.empty() ? "-" : text;
}

// The documented list: (module, type) -> reason, from the rows "| module | type | class | reason |" of the
// document's table under its heading; a row whose type is "*" holds every type its class answers.
struct ZEN_REACH_DOCUMENTED {
    std::map<std::pair<std::string, int>, std::string> types;
    std::map<std::pair<std::string, std::string>, std::string> classes;

    const std::string* reason(const std::string& module, int type, const std::string& class_name) const {
        const auto by_type = types.find({module, type});
        if (by_type != types.end())
            return &by_type->second;
        const auto by_class = classes.find({module, class_name});
        return by_class != classes.end() ? &by_class->second : nullptr;
    }
};

// The types of a row: "3160", or a list of types and ranges "2876, 2878, 2885-2891"; none for any other
// text (the header, its rule, a range that runs backwards).
std::vector<int> type_list(const std::string& cell) {
    std::vector<int> types;
    std::stringstream items(cell);
    for (std::string item; std::getline(items, item, ',');) {
        item = trim(item);
        const auto dash = item.find('-');
        const std::string first = item.substr(0, dash);
        const std::string last = dash == std::string::npos ? first : item.substr(dash + 1);
        auto number = [](const std::string& text) {
            return !text.empty() && text.size() < 9 &&
                   text.find_first_not_of("0123456789") == std::string::npos;
        };
        if (!number(first) || !number(last) || std::stoi(last) < std::stoi(first))
            return {};
        for (int type = std::stoi(first); type <= std::stoi(last); ++type)
            types.push_back(type);
    }
    return types;
}

bool read_documented(const std::string& path, ZEN_REACH_DOCUMENTED* out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "Error: cannot read the documented list %s\n", path.c_str());
        return false;
    }
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '#') {
            inside = line.find(DOCUMENTED_HEADING) != std::string::npos;
            continue;
        }
        if (!inside || line.empty() || line[0] != '|')
            continue;
        std::vector<std::string> cells;
        std::stringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(trim(cell));
        if (cells.size() >= 4 && cells[1] == "*")
            out->classes[{cells[0], cells[2]}] = cells[3];
        else if (cells.size() >= 4)
            for (int type : type_list(cells[1]))
                out->types[{cells[0], type}] = cells[3];
        // else the header and its rule (no type list)
    }
    return true;
}

// The arch-group records of every device of the device data, by device name.
std::map<std::string, std::vector<ASMDB_ARCH_GROUP_RECORD>> read_device_groups() {
    const DEV_DATABASE& db = DEV_DATABASE::get();
    std::map<std::string, std::vector<ASMDB_ARCH_GROUP_RECORD>> groups;
    for (const auto& entry : db.parts()) {
        const char* device = db.texts(DEV_TEXT_KIND::DEVICE).user_string(entry.second.device);
        if (device == nullptr || *device == '\0' || groups.count(device) != 0)
            continue;
        std::string error;
        std::unique_ptr<ASMDB_DEVICE_DB> asmdb = ASMDB_DEVICE_DB::read_folder(
            asmdb_default_folder(), static_cast<int>(entry.second.family), device, &error);
        groups[device] = asmdb ? asmdb->get_arch_groups() : std::vector<ASMDB_ARCH_GROUP_RECORD>{};
    }
    return groups;
}

std::string device_of_part(const std::string& part) {
    const DEV_DATABASE& db = DEV_DATABASE::get();
    for (const auto& entry : db.parts())
        if (entry.second.name == part) {
            const char* device = db.texts(DEV_TEXT_KIND::DEVICE).user_string(entry.second.device);
            return device != nullptr ? device : "";
        }
    return "";
}

// The arch-group types whose bits a listing holds. A row belongs to the group of its block type with
// the highest base at or below its address: a device's groups of one block type lie one after another.
// The plain groups are passed over.
std::set<int> written_types(const std::filesystem::path& listing,
                            const std::map<std::string, std::vector<ASMDB_ARCH_GROUP_RECORD>>& groups,
                            const std::set<int>& plain) {
    std::ifstream in(listing);
    std::string line;
    std::getline(in, line); // ZENLIST 1
    std::getline(in, line);
    const std::string device = line.rfind("part ", 0) == 0 ? device_of_part(line.substr(5)) : "";
    const auto found = groups.find(device);
    if (found == groups.end())
        return {};
    std::map<int, std::map<unsigned long, int>> by_base; // block type -> base -> type
    for (const ASMDB_ARCH_GROUP_RECORD& record : found->second)
        if (plain.count(static_cast<int>(record.type)) == 0)
            by_base[static_cast<int>(record.block_type)][record.base] = static_cast<int>(record.type);
    std::set<int> types;
    std::getline(in, line); // the column header
    while (std::getline(in, line)) {
        std::istringstream row(line);
        int block_type = 0;
        long index = 0;
        std::string setting;
        unsigned value = 0;
        unsigned long address = 0;
        if (!(row >> block_type >> index >> setting >> value >> address))
            break; // the subspace sections that may follow
        const auto bases = by_base.find(block_type);
        if (bases == by_base.end())
            continue;
        auto at = bases->second.upper_bound(address);
        if (at != bases->second.begin())
            types.insert(std::prev(at)->second);
    }
    return types;
}

// "<module>: <C> classes, <L> listed, <W> written, <U> unreached (<D> documented)"
std::string totals_line(const char* label, const std::size_t (&counts)[5]) {
    return std::string(label) + ": " + std::to_string(counts[0]) + " classes, " + std::to_string(counts[1]) +
           " listed, " + std::to_string(counts[2]) + " written, " + std::to_string(counts[3]) +
           " unreached (" + std::to_string(counts[4]) + " documented)\n";
}

} // namespace

bool zen_print_reach(const std::string& listings, const std::string& documented_path) {
    ZEN_REACH_DOCUMENTED documented;
    if (!read_documented(documented_path, &documented))
        return false;
    std::error_code error;
    if (!std::filesystem::is_directory(listings, error)) {
        std::fprintf(stderr, "Error: cannot read the listings folder %s\n", listings.c_str());
        return false;
    }

    const auto groups = read_device_groups();
    std::map<int, std::set<std::string>> listed_by; // type -> devices
    for (const auto& device : groups)
        for (const ASMDB_ARCH_GROUP_RECORD& record : device.second)
            listed_by[static_cast<int>(record.type)].insert(device.first);

    // One class per type it answers; a type answered by several classes (the families' own factories)
    // is reached once for each. A plain group writes no bit: no listing row is its, unless another
    // factory answers its type with a writer.
    std::vector<std::map<std::pair<int, std::string>, ZEN_REACH_CLASS>> by_module(std::size(REACH_MODULES));
    std::vector<bool> built(std::size(REACH_MODULES));
    std::set<int> plain, writers;
    // The host asks the modules in its load order and takes the first answer: a type a module earlier in
    // that order answers never reaches a later one's class (the generated writers' types that the
    // transceiver module also covers are the transceiver module's).
    // The names are copied before the library is unloaded: its rows point into it.
    struct ROW {
        int first_type, last_type;
        std::string class_name;
    };
    std::vector<std::vector<ROW>> rows_of(std::size(REACH_MODULES));
    for (std::size_t m = 0; m < std::size(REACH_MODULES); ++m) {
        THR_DRL_HANDLE handle = thr_drl_load(REACH_MODULES[m].library);
        if (handle == nullptr)
            continue; // not built
        built[m] = true;
        auto entry = reinterpret_cast<ASM_HOST_MODULE_CLASSES_ENTRY>(
            thr_drl_find_function(handle, ASM_HOST_MODULE_CLASSES_ENTRY_NAME));
        std::vector<ASM_HOST_MODULE_CLASS> rows;
        if (entry != nullptr)
            entry(rows);
        for (const ASM_HOST_MODULE_CLASS& row : rows)
            rows_of[m].push_back({row.first_type, row.last_type, row.class_name});
        thr_drl_unload(handle);
    }
    std::map<std::size_t, std::size_t> load_rank; // module -> place in the host's load order
    {
        const char* const order[] = ASM_HOST_MODULE_LIBRARIES;
        for (std::size_t m = 0; m < std::size(REACH_MODULES); ++m)
            for (std::size_t k = 0; k < std::size(order); ++k)
                if (std::string(order[k]) == REACH_MODULES[m].library)
                    load_rank[m] = k;
    }
    for (std::size_t m = 0; m < std::size(REACH_MODULES); ++m) {
        std::set<int> earlier;
        for (std::size_t o = 0; o < std::size(REACH_MODULES); ++o)
            if (load_rank.count(o) != 0 && load_rank.count(m) != 0 && load_rank[o] < load_rank[m])
                for (const ROW& row : rows_of[o])
                    for (int type = row.first_type; type <= row.last_type; ++type)
                        earlier.insert(type);
        for (const ROW& row : rows_of[m])
            for (int type = row.first_type; type <= row.last_type; ++type) {
                if (earlier.count(type) != 0)
                    continue;
                by_module[m][{type, row.class_name}] = ZEN_REACH_CLASS{type, row.class_name, {}, {}};
                (row.class_name == PLAIN_GROUP ? plain : writers).insert(type);
            }
    }
    for (int type : writers)
        plain.erase(type);

    std::map<int, std::set<std::string>> written_by; // type -> examples
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(listings))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    const std::string suffix = ".bits.txt";
    for (const std::filesystem::path& file : files) {
        const std::string name = file.filename().string();
        if (name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        for (int type : written_types(file, groups, plain))
            written_by[type].insert(name.substr(0, name.size() - suffix.size()));
    }

    std::printf("module\ttype\tclass\tdevices\texamples\tdocumented\n");
    std::size_t all[5] = {};
    std::string totals;
    for (std::size_t m = 0; m < std::size(REACH_MODULES); ++m) {
        const ZEN_REACH_MODULE& module = REACH_MODULES[m];
        if (!built[m])
            continue;
        std::map<std::pair<int, std::string>, ZEN_REACH_CLASS>& classes = by_module[m];
        std::size_t counts[5] = {}; // classes, listed, written, unreached, documented
        for (auto& entry_class : classes) {
            ZEN_REACH_CLASS& c = entry_class.second;
            c.devices = listed_by[c.type];
            // Where another factory's writer shares the type, the rows are the writer's.
            if (c.class_name != PLAIN_GROUP)
                c.examples = written_by[c.type];
            const std::string* reason = documented.reason(module.label, c.type, c.class_name);
            const bool is_documented = reason != nullptr;
            ++counts[0];
            counts[1] += c.devices.empty() ? 0 : 1;
            counts[2] += c.examples.empty() ? 0 : 1;
            counts[3] += (c.devices.empty() || c.examples.empty()) && !is_documented ? 1 : 0;
            counts[4] += is_documented ? 1 : 0;
            std::printf("%s\t%d\t%s\t%s\t%s\t%s\n", module.label, c.type, c.class_name.c_str(),
                        joined(c.devices).c_str(), joined(c.examples).c_str(),
                        is_documented ? reason->c_str() : "-");
        }
        for (int n = 0; n < 5; ++n)
            all[n] += counts[n];
        totals += totals_line(module.label, counts);
    }
    std::fputs((totals + totals_line("all", all)).c_str(), stdout);
    return true;
}
