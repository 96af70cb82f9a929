// Every registered setting domain walked over the shipped examples: for each, an example holding an atom
// the domain is about gets a value just outside it on that atom; the fit (for what the core and the report
// read) or the assembly (for what the block modules read) refuses it in one line naming the atom and the
// setting, and the assembly writes nothing. The cases come from the registry, so a domain added later is
// walked by itself.
#include "zen_test.h"

#include "asm_host_files.h"

#include "asm_host_module.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomtext/astr_text.h"
#include "compframe/cmp_names.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_save.h"
#include "compframe/cmp_setting_domains.h"
#include "devicectl/dmgr_utility.h"
#include "dynload/thr_drl.h"
#include "hosts/zen_asm_host.h"
#include "placeengine/fmain_placer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using JSON = nlohmann::ordered_json;

constexpr long long UNBOUNDED = 1LL << 39;

// An example project as the loader reads it: its base family and its atoms' names and types.
struct EXAMPLE {
    std::string name;
    int base_family = -1;
    std::vector<std::pair<std::string, CDB_ATOM_TYPE>> atoms;
};

std::vector<EXAMPLE> read_examples() {
    std::vector<EXAMPLE> examples;
    std::set<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(fs::path(ZEN_SOURCE_DIR) / "examples"))
        if (fs::exists(entry.path() / "project.json"))
            folders.insert(entry.path());
    for (const fs::path& folder : folders) {
        std::string error;
        std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder.string(), &error);
        EXPECT_NE(project, nullptr) << "every shipped example holds values inside the domains: " << error;
        if (project == nullptr || project->get_atom_netlist() == nullptr)
            continue;
        // The atoms the file itself lists (a pin's pad and buffers are made by the loader), by the types
        // the file gives them.
        EXAMPLE example{folder.filename().string(), static_cast<int>(project->get_base_family()), {}};
        const JSON file = JSON::parse(asm_host_test::read_file(folder / "project.json"));
        for (const JSON& atom : file["atoms"]) {
            int type = -1;
            if (atom["type"].is_number())
                type = atom["type"].get<int>();
            else
                cmp_find_named_number(CMP_NAME_KIND::ATOM_TYPE, atom["type"].get<std::string>(), &type);
            example.atoms.emplace_back(atom.value("name", ""), static_cast<CDB_ATOM_TYPE>(type));
        }
        examples.push_back(std::move(example));
    }
    return examples;
}

// A value inside the ranges, bounded ones first: what a condition's setting is given.
std::vector<long long> values_inside(const std::vector<CMP_VALUE_RANGE>& ranges) {
    std::vector<long long> values;
    for (const CMP_VALUE_RANGE& r : ranges) {
        if (r.first > -UNBOUNDED)
            values.push_back(r.first);
        if (r.last < UNBOUNDED)
            values.push_back(r.last);
    }
    return values;
}

// The file's form of a setting value: a vector of `number` entries for a length, else the number.
// A delay (a time domain) is the text of the string setting of its number.
CGA_DATA_KIND file_kind(CGA_DATA_KIND kind) {
    return kind == CGA_KIND_TIME ? CGA_KIND_STRING : kind;
}

JSON file_value(CGA_DATA_KIND kind, CMP_DOMAIN_MEASURE measure, long long number) {
    if (kind == CGA_KIND_TIME)
        return JSON(std::to_string(number) + " ps");
    if (measure == CMP_DOMAIN_MEASURE::VALUE)
        return kind == CGA_KIND_BOOL ? JSON(number != 0) : JSON(number);
    if (kind == CGA_KIND_BITVEC)
        return JSON(std::string(static_cast<std::size_t>(number), '0'));
    return JSON(std::vector<long long>(static_cast<std::size_t>(number), 0));
}

std::string setting_key(CGA_DATA_KIND kind, int id) {
    const char* name = astr_get_setting_name(file_kind(kind), id);
    return name != nullptr ? name : std::to_string(id);
}

// One case: the domain, the example and the atom it is tried on, and the edits of the atom's settings.
struct CASE {
    CMP_SETTING_DOMAIN domain;
    const EXAMPLE* example;
    std::string atom;
    CDB_ATOM_TYPE type;
    long long outside;
    std::vector<std::tuple<CGA_DATA_KIND, int, long long>> conditions;
};

// The condition values for an atom of the type: for each condition, a value inside it that the atom's
// type takes (so that the refusal is about the domain's own setting); false when there is none.
bool condition_values(const CMP_SETTING_DOMAIN& domain, CDB_ATOM_TYPE type, int family,
                      std::vector<std::tuple<CGA_DATA_KIND, int, long long>>* out) {
    for (const CMP_DOMAIN_CONDITION& condition : domain.conditions) {
        bool found = false;
        for (long long value : values_inside(condition.values))
            if (!cmp_check_domains(type, family, {{condition.kind, condition.id, value}}, nullptr)) {
                out->emplace_back(condition.kind, condition.id, value);
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

bool takes_every_value(const CMP_SETTING_DOMAIN& domain) {
    if (domain.measure != CMP_DOMAIN_MEASURE::VALUE || domain.values.size() != 1)
        return false;
    const CMP_VALUE_RANGE& r = domain.values.front();
    switch (domain.kind) {
    case CGA_KIND_BOOL:
        return r.first <= 0 && r.last >= 1;
    case CGA_KIND_UINT:
        return r.first <= 0 && r.last >= 4294967295LL;
    case CGA_KIND_ENUM:
        return r.first <= 0 && r.last >= 2147483647LL;
    default:
        return r.first <= -2147483648LL && r.last >= 2147483647LL;
    }
}

std::vector<CASE> cases_of(const std::vector<EXAMPLE>& examples) {
    std::vector<CASE> cases;
    std::set<std::string> seen;
    for (const CMP_SETTING_DOMAIN& domain : cmp_setting_domains()) {
        if (domain.values.empty())
            continue;
        const long long outside = domain.values.back().last + 1;
        if (outside >= UNBOUNDED || (domain.measure == CMP_DOMAIN_MEASURE::LENGTH && outside > 4096))
            continue;
        // A domain that takes every value its kind holds (a bool domain that takes both, or a required
        // setting's domain that asks only for the setting) has no value just outside it; the refusal of a
        // missing one is tested with the project loader.
        if (takes_every_value(domain) ||
            (domain.kind == CGA_KIND_BOOL && cmp_in_ranges(0, domain.values) && cmp_in_ranges(1, domain.values)))
            continue;
        // One case per domain as its rows read (the same setting, atoms, families and values).
        const std::string key = domain.owner + "|" + std::to_string(domain.kind) + "|" + std::to_string(domain.id) +
                                "|" + domain.atom_type + "|" + std::to_string(domain.role) + "|" +
                                cmp_domain_values_text(domain) + "|" + std::to_string(domain.families.size()) +
                                "|" + std::to_string(domain.conditions.size());
        if (!seen.insert(key).second)
            continue;
        bool placed = false;
        for (const EXAMPLE& example : examples) {
            for (const auto& atom : example.atoms) {
                std::vector<std::tuple<CGA_DATA_KIND, int, long long>> conditions;
                if (!cmp_domain_holds_for(domain, atom.second, example.base_family) ||
                    !condition_values(domain, atom.second, example.base_family, &conditions))
                    continue;
                cases.push_back({domain, &example, atom.first, atom.second, outside, conditions});
                placed = true;
                break;
            }
            if (placed)
                break;
        }
        // The oldest family's receivers (role HSSI_RX) have no shipped example with the run-length check
        // on: their run lengths are walked by no case here (those of the receiver PCS are).
        // No shipped example of the duty-cycle families lists an output buffer of its own with a duty cycle.
        const bool without_example = (domain.owner == "ASMGX" && domain.kind == CGA_KIND_UINT && domain.id == 40 &&
                                      domain.role == CDB_ATOM_ROLE_HSSI_RX) ||
                                     (domain.owner == "core" && domain.kind == CGA_KIND_INT && domain.id == 301);
        EXPECT_TRUE(placed || without_example)
            << "no shipped example holds an atom for the domain of " << domain.owner << " "
            << cmp_setting_kind_key(domain.kind) << " " << setting_key(domain.kind, domain.id) << " ("
            << domain.what << ")";
    }
    return cases;
}

// The project file with the case's values on its atom.
std::string edited(const std::string& text, const CASE& c) {
    JSON project = JSON::parse(text);
    bool found = false;
    for (JSON& atom : project["atoms"]) {
        if (atom.value("name", "") != c.atom)
            continue;
        JSON& settings = atom["settings"];
        // The file may give the setting by its number: that key goes, the name's takes the value.
        auto set = [&settings](CGA_DATA_KIND kind, int id, JSON value) {
            JSON& of_kind = settings[cmp_setting_kind_key(file_kind(kind))];
            if (of_kind.is_object())
                of_kind.erase(std::to_string(id));
            of_kind[setting_key(kind, id)] = std::move(value);
        };
        for (const auto& condition : c.conditions)
            set(std::get<0>(condition), std::get<1>(condition),
                file_value(std::get<0>(condition), CMP_DOMAIN_MEASURE::VALUE, std::get<2>(condition)));
        set(c.domain.kind, c.domain.id, file_value(c.domain.kind, c.domain.measure, c.outside));
        found = true;
        break;
    }
    EXPECT_TRUE(found) << "the file lists the atom " << c.atom;
    return project.dump(1);
}

class SettingDomainWalk : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        // The libraries that register domains stay loaded for the whole walk (the host's own loads
        // share them).
        std::vector<std::string> names = ASM_HOST_MODULE_LIBRARIES;
        names.push_back("placereport");
        for (const std::string& name : names)
            if (THR_DRL_HANDLE handle = thr_drl_load(name.c_str()))
                m_loaded.push_back(handle);
        m_root = asm_host_test::scratch_folder("setting_domains_");
    }
    void TearDown() override {
        fs::remove_all(m_root);
        for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it)
            thr_drl_unload(*it);
        STANDIN_TEST::TearDown();
    }

    // The example fitted once, in a scratch copy; empty when the fit fails.
    fs::path fitted(const EXAMPLE& example) {
        const fs::path folder = m_root / ("fitted_" + example.name);
        if (fs::exists(folder))
            return folder;
        fs::create_directories(folder);
        fs::copy_file(fs::path(ZEN_SOURCE_DIR) / "examples" / example.name / "project.json", folder / "project.json");
        std::string error;
        std::unique_ptr<CMP_PROJECT> project = cmp_open_project(folder.string(), &error);
        const bool ok = project != nullptr && DMGR_UTILITY::create_device(project->get_assigned_part()) &&
                        fmain_start(project->get_facade()) &&
                        cmp_save_fitted_project(folder.string(), cmp_fitted_project_folder(folder.string()),
                                                *project->get_chip_entry(), &error);
        project.reset();
        DMGR_UTILITY::destroy_device();
        EXPECT_TRUE(ok) << example.name << " fits: " << error;
        return ok ? folder : fs::path();
    }

    std::vector<THR_DRL_HANDLE> m_loaded;
    fs::path m_root;
};

TEST_F(SettingDomainWalk, EveryDomainRefusesAValueJustOutsideByAtomAndSetting) {
    const std::vector<EXAMPLE> examples = read_examples();
    const std::vector<CASE> cases = cases_of(examples);
    ASSERT_FALSE(cases.empty());
    std::size_t assembled = 0;
    for (const CASE& c : cases) {
        const std::string setting = setting_key(c.domain.kind, c.domain.id);
        const std::string what = c.domain.owner + " " + cmp_setting_kind_key(c.domain.kind) + " " + setting +
                                 " = " + std::to_string(c.outside) + " on " + c.atom + " of " + c.example->name;
        const std::string named = "(" + std::to_string(c.domain.id) + "): ";
        if (c.domain.owner == "core" || c.domain.owner == "RPT") {
            // Read by the fit: the project does not open.
            const fs::path folder = m_root / "source";
            fs::remove_all(folder);
            asm_host_test::write_file(
                folder / "project.json",
                edited(asm_host_test::read_file(fs::path(ZEN_SOURCE_DIR) / "examples" / c.example->name /
                                                "project.json"),
                       c));
            std::string error;
            EXPECT_EQ(cmp_open_project(folder.string(), &error), nullptr) << what;
            EXPECT_NE(error.find("atom \"" + c.atom + "\""), std::string::npos) << what << ": " << error;
            EXPECT_NE(error.find(named), std::string::npos) << what << ": " << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << what;
            continue;
        }
        // Read by a block module: the assembly refuses it before any group runs.
        const fs::path fit = fitted(*c.example);
        if (fit.empty())
            continue;
        const fs::path folder = m_root / "assembled";
        fs::remove_all(folder);
        fs::copy(fit, folder, fs::copy_options::recursive);
        fs::remove_all(folder / "output");
        const fs::path db_file = fs::path(cmp_fitted_project_folder(folder.string())) / "project.json";
        asm_host_test::write_file(db_file, edited(asm_host_test::read_file(db_file), c));
        const ZEN_ASM_HOST_RESULT result = zen_asm_host_assemble(folder.string());
        ++assembled;
        EXPECT_FALSE(result.ok) << what;
        EXPECT_NE(result.error.find("atom \"" + c.atom + "\""), std::string::npos) << what << ": " << result.error;
        EXPECT_NE(result.error.find(named), std::string::npos) << what << ": " << result.error;
        EXPECT_EQ(result.error.find("Internal Error"), std::string::npos) << what << ": " << result.error;
        EXPECT_FALSE(fs::exists(folder / "output")) << what;
    }
    // The block modules' domains are walked through the assembly, not only the loader's.
    EXPECT_GT(assembled, 0u);
}

} // namespace

namespace {

// The rows of the "Value ranges" table of docs/project-format.md as the registry gives them: one row per
// domain; the generated writer tables' domains (one per setting a writer class maps) one row per class.
std::string atoms_text(const CMP_SETTING_DOMAIN& domain) {
    static const std::map<int, const char*> ROLES = {
        {CDB_ATOM_ROLE_IO_PAD, "I/O pads"},
        {CDB_ATOM_ROLE_IO_IBUF, "input buffers"},
        {CDB_ATOM_ROLE_IO_OBUF, "output buffers"},
        {CDB_ATOM_ROLE_MAC_MULT, "DSP multipliers"},
        {CDB_ATOM_ROLE_MAC_OUT, "DSP outputs"},
        {CDB_ATOM_ROLE_LC_PLL, "LC PLLs"},
        {CDB_ATOM_ROLE_REFCLK_DIVIDER, "reference-clock dividers"},
        {CDB_ATOM_ROLE_HSSI_RX_PMA, "receiver PMAs"},
        {CDB_ATOM_ROLE_HSSI_RX, "transceiver receivers"},
        {CDB_ATOM_ROLE_HSSI_RX_PCS, "receiver PCS"},
        {CDB_ATOM_ROLE_HSSI_TX_PCS, "transmitter PCS"},
        {CDB_ATOM_ROLE_HSSI_PLL, "transceiver PLLs"},
        {CDB_ATOM_ROLE_HSSI_CMU_PLL, "CMU PLLs"},
        {CDB_ATOM_ROLE_HSSI_CALIBRATION, "calibration blocks"},
        {CDB_ATOM_ROLE_FRACTIONAL_PLL, "fractional PLLs"},
        {CDB_ATOM_ROLE_PLL_OUTPUT_COUNTER, "PLL output counters"},
        {CDB_ATOM_ROLE_PLL_LVDS_OUTPUT, "PLL LVDS outputs"},
        {CDB_ATOM_ROLE_HSSI_PCIE_HIP, "PCI Express hard IPs"},
        {CDB_ATOM_ROLE_HSSI_8G_RX_PCS, "standard receiver PCS"},
        {CDB_ATOM_ROLE_HSSI_8G_TX_PCS, "standard transmitter PCS"},
        {CDB_ATOM_ROLE_HSSI_10G_RX_PCS, "10G receiver PCS"},
        {CDB_ATOM_ROLE_HSSI_10G_TX_PCS, "10G transmitter PCS"}};
    if (!domain.atom_type.empty())
        return "`" + domain.atom_type + "`";
    if (domain.role < 0)
        return "any";
    const auto found = ROLES.find(domain.role);
    return found != ROLES.end() ? found->second : "role " + std::to_string(domain.role);
}

std::string families_text(const CMP_SETTING_DOMAIN& domain) {
    std::string text;
    for (int family : domain.families)
        text += (text.empty() ? "" : ", ") + std::to_string(family);
    if (!domain.except_families.empty()) {
        text += text.empty() ? "all but " : "; not ";
        for (std::size_t i = 0; i < domain.except_families.size(); ++i)
            text += (i == 0 ? "" : ", ") + std::to_string(domain.except_families[i]);
    }
    return text.empty() ? "all" : text;
}

std::string setting_text(CGA_DATA_KIND kind, int id) {
    const char* name = astr_get_setting_name(file_kind(kind), id);
    return std::string("`") + cmp_setting_kind_key(kind) + "` " +
           (name != nullptr ? "`" + std::string(name) + "` (" + std::to_string(id) + ")" : std::to_string(id));
}

std::string documented_rows() {
    std::string rows;
    std::vector<std::string> writer_classes;
    std::map<std::string, std::vector<CMP_SETTING_DOMAIN>> by_class;
    for (const CMP_SETTING_DOMAIN& domain : cmp_setting_domains()) {
        // The writer tables' domains (one per mapped setting, without conditions) are rows by class.
        const std::string writes = " writes";
        if (domain.owner == "ASMDD" && domain.what.size() > writes.size() &&
            domain.what.compare(domain.what.size() - writes.size(), writes.size(), writes) == 0) {
            if (by_class[domain.what].empty())
                writer_classes.push_back(domain.what);
            by_class[domain.what].push_back(domain);
            continue;
        }
        std::string what = domain.what;
        for (const CMP_DOMAIN_CONDITION& condition : domain.conditions)
            what += " " + condition.what;
        rows += "| " + domain.owner + " | " + atoms_text(domain) + " | " + families_text(domain) + " | " +
                setting_text(domain.kind, domain.id) + " | " +
                (domain.measure == CMP_DOMAIN_MEASURE::LENGTH ? "length " : "") + cmp_domain_values_text(domain) +
                " | " + what + " |\n";
    }
    for (const std::string& what : writer_classes) {
        const std::vector<CMP_SETTING_DOMAIN>& domains = by_class[what];
        // A setting held on the atoms of several roles is one domain per role: listed once, with the
        // roles.
        std::vector<std::string> settings, atoms;
        auto add = [](std::vector<std::string>& list, const std::string& item) {
            if (std::find(list.begin(), list.end(), item) == list.end())
                list.push_back(item);
        };
        for (const CMP_SETTING_DOMAIN& domain : domains) {
            add(settings, setting_text(domain.kind, domain.id));
            add(atoms, atoms_text(domain));
        }
        auto joined = [](const std::vector<std::string>& list) {
            std::string text;
            for (const std::string& item : list)
                text += (text.empty() ? "" : ", ") + item;
            return text;
        };
        rows += "| ASMDD | " + joined(atoms) + " | " + families_text(domains.front()) + " | " +
                joined(settings) + " | what the table maps | " + what + " |\n";
    }
    return rows;
}

TEST_F(SettingDomainWalk, TheProjectFormatListsEveryRegisteredDomain) {
    const std::string docs = asm_host_test::read_file(fs::path(ZEN_SOURCE_DIR) / "docs" / "project-format.md");
    const std::string begin = "<!-- setting domains: begin -->\n", end = "<!-- setting domains: end -->";
    const std::size_t from = docs.find(begin), to = docs.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string listed = docs.substr(from + begin.size(), to - from - begin.size());
    const std::string header = "| module | atoms | base families | setting | values taken | values as a refusal "
                               "names them |\n|---|---|---|---|---|---|\n";
    const std::string rows = header + documented_rows();
    EXPECT_TRUE(listed == rows) << "the table as the registry gives it:\n" << rows << "<!-- end of the table -->";
}

} // namespace

// The opening loads the libraries that register domains by its own list: every module library the host
// looks for, and the report's, is on it, so a module added to the host's list and not to the opening's
// fails here rather than letting a fit accept what the assembler refuses.
TEST(SettingDomainLibraries, TheOpeningLoadsEveryModuleTheHostLoadsAndTheReport) {
    const std::vector<std::string>& listed = cmp_domain_libraries();
    std::vector<std::string> expected = ASM_HOST_MODULE_LIBRARIES;
    expected.push_back("placereport");
    for (const std::string& name : expected)
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
}
