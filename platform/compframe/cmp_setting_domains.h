// The registry of setting domains: for every setting that a module, the fitter or the report reads
// through a table, a map or a rule with a finite set of legal values, the values it takes.
//
// The core (the project loader's own rows) registers its domains when the platform library is loaded;
// each block module library and the report register theirs when they are loaded (a CMP_DOMAIN_OWNER at
// namespace scope takes them out again when the library is unloaded), built from the module's own tables
// where it has them. The loader holds every atom's settings against what is registered when the project
// is opened, after it has loaded every library that registers domains (cmp_load_domain_libraries), so
// that a process that fits and one that assembles hold a project against the same domains; the assembler
// host does it again before any setting group runs. A value outside its domain is refused in one line naming
// the file, the atom, the setting and the legal values.
#pragma once

#include "platform_export.h"

#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"

#include <string>
#include <vector>

struct CMP_VALUE_RANGE {
    long long first, last;
};

// A domain that holds only while another setting of the same atom has one of some values (a width by
// mode); with `when_absent`, also while the atom does not have that setting.
struct CMP_DOMAIN_CONDITION {
    CGA_DATA_KIND kind;
    int id;
    std::vector<CMP_VALUE_RANGE> values;
    bool when_absent = false;
    std::string what; // "with a duty cycle other than 1"
};

// What a domain is about: the length of a vector setting, or the value of a scalar one (a bool as 0 and
// 1, an enum, int or uint as its number).
enum class CMP_DOMAIN_MEASURE { VALUE, LENGTH };

struct CMP_SETTING_DOMAIN {
    CGA_DATA_KIND kind;
    int id;
    std::vector<CMP_VALUE_RANGE> values;
    std::string what; // the values as a refusal names them: "an input buffer's termination"
    // The atoms: those of the named type, else those of the role, else (role -1) every atom.
    std::string atom_type = {};
    int role = -1;
    // The base families the domain holds on (empty: all), and those it does not.
    std::vector<int> families = {};
    std::vector<int> except_families = {};
    std::vector<CMP_DOMAIN_CONDITION> conditions = {};
    CMP_DOMAIN_MEASURE measure = CMP_DOMAIN_MEASURE::VALUE;
    std::string owner = {}; // the registering module's tag, set by the registry
    // The atom must hold the setting: a module reads it, and it has no default.
    bool required = false;
};

// Whether the domain is about atoms of the type in a chip of the base family (its conditions aside).
PLATFORM_EXPORT bool cmp_domain_holds_for(const CMP_SETTING_DOMAIN& domain, CDB_ATOM_TYPE type, int base_family);

// Adds the domains under the owner's tag ("core", "ASMDD", "RPT", ...); true, for a static registrar.
PLATFORM_EXPORT bool cmp_register_setting_domains(const std::string& owner, std::vector<CMP_SETTING_DOMAIN> domains);
// Takes every domain of the owner out of the registry.
PLATFORM_EXPORT void cmp_unregister_setting_domains(const std::string& owner);
// Every registered domain, in registration order (the core's first).
PLATFORM_EXPORT std::vector<CMP_SETTING_DOMAIN> cmp_setting_domains();

// The libraries that register setting domains when they are loaded: the block module libraries and the
// report's.
PLATFORM_EXPORT const std::vector<std::string>& cmp_domain_libraries();
// Loads each of them that is built, once per process, and keeps it loaded: what an atom is held against
// is then the same whichever of them the process had loaded for its own work. The loader's and the
// assembler host's checks call it before they hold any atom against the registry.
PLATFORM_EXPORT void cmp_load_domain_libraries();

// Takes an owner's domains out of the registry when the library that registered them is unloaded.
class PLATFORM_EXPORT CMP_DOMAIN_OWNER {
public:
    explicit CMP_DOMAIN_OWNER(const char* owner) : m_owner(owner) {}
    ~CMP_DOMAIN_OWNER();
    CMP_DOMAIN_OWNER(const CMP_DOMAIN_OWNER&) = delete;
    CMP_DOMAIN_OWNER& operator=(const CMP_DOMAIN_OWNER&) = delete;

private:
    const char* m_owner;
};

// "1, 4, 21 or 30 to 38"; a bool's values as false and true.
PLATFORM_EXPORT std::string cmp_domain_values_text(const CMP_SETTING_DOMAIN& domain);
// Whether the value lies in the ranges.
PLATFORM_EXPORT bool cmp_in_ranges(long long value, const std::vector<CMP_VALUE_RANGE>& ranges);
// The ranges of a sorted list of values, neighbours merged.
PLATFORM_EXPORT std::vector<CMP_VALUE_RANGE> cmp_ranges_of(std::vector<long long> values);

// One setting of an atom as a check sees it: its number, or its length for a vector.
struct CMP_SETTING_VALUE {
    CGA_DATA_KIND kind;
    int id;
    long long number; // bool (0 or 1), enum, int and uint values; a vector's length
};

// A refused value: the setting (its kind and id), the value and the domain it is outside of.
struct CMP_VALUE_FAULT {
    CGA_DATA_KIND kind;
    int id;
    std::string text; // "11 is not a receive FIFO's partly-empty threshold (1 to 10)"
};

// The first setting of the atom that lies outside a domain registered for its type in a chip of the base
// family; false when every value is taken. `settings` lists what the atom holds (a domain's conditions
// are read from it too).
PLATFORM_EXPORT bool cmp_check_domains(CDB_ATOM_TYPE type, int base_family,
                                       const std::vector<CMP_SETTING_VALUE>& settings, CMP_VALUE_FAULT* fault);

// The first required setting (its domain's conditions holding) that `settings` lacks; false when the
// atom holds every one. `settings` lists all the atom holds.
PLATFORM_EXPORT bool cmp_check_required_settings(CDB_ATOM_TYPE type, int base_family,
                                                 const std::vector<CMP_SETTING_VALUE>& settings,
                                                 CMP_VALUE_FAULT* fault);

// The same two checks over the settings interface's store: every setting of the atom with a domain, then
// every required one.
PLATFORM_EXPORT bool cmp_check_atom_domains(const CDB_ATOM_NODE* atom, int base_family, CMP_VALUE_FAULT* fault);

// The one line of a refusal: `<file>: atom "<name>" (id <id>): <kind> setting <NAME> (<id>): <text>`
// (without the file when it is "").
PLATFORM_EXPORT std::string cmp_domain_refusal(const std::string& file, const std::string& atom_name,
                                               unsigned atom_id, const CMP_VALUE_FAULT& fault);

// A time setting is kept as the text of the string setting of its number; a domain of kind CGA_KIND_TIME
// holds that text as a delay in picoseconds. A delay text is a number, optionally followed by one of the
// units fs, ps, ns, us, ms or s (a bare number counts picoseconds): its picoseconds as the settings
// interface reads them, or CMP_NOT_A_DELAY for any other text.
constexpr long long CMP_NOT_A_DELAY = -(1LL << 62);
PLATFORM_EXPORT long long cmp_delay_picoseconds(const std::string& text);

// The name of a kind as the project file keys it ("enum", "uint", ...).
PLATFORM_EXPORT const char* cmp_setting_kind_key(CGA_DATA_KIND kind);

// One line per registered domain, tab-separated, for scripts: owner, atoms (type name, role:<n> or
// any), families (all, or numbers joined by ",", "!" before those excluded), kind, setting id, setting
// name ("-" without one), measure (value or length), the legal ranges ("1,4,21,30~38"; "-" for none), conditions ("-"
// or kind:id=ranges joined by ";", "|absent" when an absent setting also holds) and the text.
PLATFORM_EXPORT std::string cmp_domain_listing();
