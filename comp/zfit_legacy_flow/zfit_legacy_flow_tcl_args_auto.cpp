#include "zfit_legacy_flow_tcl_args_auto.h"

#include "zfit_legacy_flow.h"
#include "zfit_options.h"

#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "gencore/gen_string.h"
#include "ktcl_table_sys.h"
#include "msgcore/msg_internal_error.h"
#include "tclglue/ktcl_package.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>
#include <utility>

namespace {

const char* const TAG = "ZFIT_LEGACY_FLOW";
const char* const FILE_NAME = __FILE__;
const char* const PACKAGE = "::zentor::legacy_fitter";
const char* const VERSION = "1.0";

constexpr int ARGUMENT_COUNT = ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_COUNT;

// Indexed by the argument value; entry 0 is never a name.
const char* const s_argument_names[ARGUMENT_COUNT + 1] = {"",
                                                          "h",
                                                          "help",
                                                          "long_help",
                                                          "device",
                                                          "early_timing_estimate",
                                                          "effort",
                                                          "inner_num",
                                                          "one_fit_attempt",
                                                          "optimize_io_register_for_timing",
                                                          "override_back_annotation_level",
                                                          "pack_register",
                                                          "read_option",
                                                          "seed",
                                                          "tdc",
                                                          "write_option"};

// The exact-name hash of the argument names, built on first use.
struct ARGUMENT_NAMES {
    ARGUMENT_NAMES() {
        for (int value = 1; value <= ARGUMENT_COUNT; ++value)
            hash[s_argument_names[value]] = value;
    }
    KTCL_NAME_HASH hash;
};

const KTCL_NAME_HASH& argument_names() {
    static const ARGUMENT_NAMES s_names;
    return s_names.hash;
}

// One command of the package: its positional argument (0 for none), the option word whose variable its
// setter receives, and the setter (null for run_legacy_fitter_flow, whose work is the flow).
struct COMMAND_ROW {
    const char* name;
    int argument;
    const char* option_word;
    ZFIT_OPTION_ROUTINE setter;
};

constexpr COMMAND_ROW s_commands[] = {
    {"run_legacy_fitter_flow", 0, nullptr, nullptr},
    {"fit_process_device_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_DEVICE, "part", zfit_process_device_option},
    {"fit_process_seed_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_SEED, "seed", zfit_process_acf_option},
    {"fit_process_effort_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_EFFORT, "effort",
     zfit_process_effort_option},
    {"fit_process_one_fit_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_ONE_FIT_ATTEMPT, "one_fit_attempt",
     zfit_process_acf_option},
    {"fit_process_packed_register_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_PACK_REGISTER, "pack_register",
     zfit_process_packed_register_option},
    {"fit_process_tdc_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_TDC, "tdc", zfit_process_tdc_option},
    {"fit_process_opt_io_register_for_timing_option",
     ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_OPTIMIZE_IO_REGISTER_FOR_TIMING, "optimize_io_register_for_timing",
     zfit_process_acf_option},
    {"fit_process_auto_option", 0, "auto", zfit_process_auto_option},
    {"fit_process_pre_placement_option", 0, "pre_placement", zfit_process_pre_placement_option},
    {"fit_process_check_ios_option", 0, "check_ios", zfit_process_check_ios_option},
    {"fit_process_early_timing_estimate_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_EARLY_TIMING_ESTIMATE,
     "early_timing_estimate", zfit_process_early_timing_estimate_option},
    {"fit_process_resource_allocation_option", 0, "resource_allocation",
     zfit_process_resource_allocation_option},
    {"fit_process_pinwatch_option", 0, "pinwatch", zfit_process_pinwatch_option},
    {"fit_process_eco_option", 0, "eco", zfit_process_eco_option},
    {"fit_process_incremental_logiscan_option", 0, "incremental_logiscan",
     zfit_process_incremental_logiscan_option},
    {"fit_process_check_netlist", 0, "check_netlist", zfit_process_check_netlist},
    {"fit_process_inner_num_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_INNER_NUM, "inner_num",
     zfit_process_acf_option},
    {"fit_process_io_smart_recompile", 0, "io_smart_recompile", zfit_process_io_smart_recompile},
    {"fit_process_compute_slack", 0, "compute_slack", zfit_process_compute_slack},
    {"fit_process_partition_preserve", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_OVERRIDE_BACK_ANNOTATION_LEVEL,
     "override_back_annotation_level", zfit_process_partition_preserve},
    {"fit_process_write_fitter_post_operations_database_option", 0, "write_fitter_post_operations_database",
     zfit_process_write_fitter_post_operations_database_option},
    {"fit_process_fitter_post_operations_only_option", 0, "fitter_post_operations_only",
     zfit_process_fitter_post_operations_only_option},
    {"fit_process_read_assignment_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_READ_OPTION, "read_settings_files",
     zfit_process_read_assignment_option},
    {"fit_process_write_assignment_option", ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_WRITE_OPTION,
     "write_settings_files", zfit_process_write_assignment_option},
};

constexpr std::size_t COMMAND_COUNT = std::size(s_commands);
static_assert(COMMAND_COUNT == 25, "the package has 25 commands");

using SPEC_LIST = std::array<KTCL_ARG_SPEC, 2>;

// A positional, required one-value argument, or no argument at all.
constexpr SPEC_LIST specs_of(int argument) {
    if (argument == 0)
        return SPEC_LIST{{{0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr}}};
    return SPEC_LIST{{{argument, KTCL_ONE_ARG, 1, 0, nullptr}, {0, 0, 0, 0, nullptr}}};
}

template <std::size_t... I>
constexpr std::array<SPEC_LIST, COMMAND_COUNT> make_specs(std::index_sequence<I...>) {
    return {{specs_of(s_commands[I].argument)...}};
}

constexpr std::array<SPEC_LIST, COMMAND_COUNT> s_specs =
    make_specs(std::make_index_sequence<COMMAND_COUNT>());

// What -long_help says of each option command's value: its type, the values it takes (as the refusal of
// another value names them), its default and its meaning. Without the command the project's own setting
// stands.
constexpr const char* PROJECT_SETTING = "the project's own setting";
constexpr KTCL_ARG_HELP s_argument_help[] = {
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_DEVICE, "a part name",
     "a part of the device data (zen_project_info --parts lists them), a family or AUTO", "the project's own part",
     "The part the design is fitted to."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_SEED, "a whole number", "0 to 2147483647", PROJECT_SETTING,
     "The seed of the placement."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_EFFORT, "a word", "standard, fast or auto, in any case", PROJECT_SETTING,
     "How hard the fitter works."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_ONE_FIT_ATTEMPT, "a word", "any, as the assignment takes it", PROJECT_SETTING,
     "Whether the fitter stops after one attempt."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_PACK_REGISTER, "a word",
     "off, normal, minimize_area, minimize_area_with_chains or auto, in any case", PROJECT_SETTING,
     "How registers are packed with the logic."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_TDC, "a word", "on (normal compilation), or a mode as the assignment takes it",
     PROJECT_SETTING, "The timing-driven compilation."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_OPTIMIZE_IO_REGISTER_FOR_TIMING, "a word", "any, as the assignment takes it",
     PROJECT_SETTING, "Whether I/O registers are placed for timing."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_EARLY_TIMING_ESTIMATE, "a word",
     "realistic, optimistic or pessimistic, in any case, or empty", "off", "The early timing estimate and its delays."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_INNER_NUM, "a whole number", "1 to 2147483647", PROJECT_SETTING,
     "The placer's inner loop count."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_OVERRIDE_BACK_ANNOTATION_LEVEL, "name=source",
     "a partition name and the source of its placement, joined by one =", "no partition kept",
     "A partition whose placement is kept from its source, once."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_READ_OPTION, "a word", "off, in any case, turns reading off; another word changes nothing",
     "on", "Whether the run reads the project's settings files."},
    {ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_WRITE_OPTION, "a word",
     "off, in any case, turns writing off; another word changes nothing", "on",
     "Whether the run writes the project's settings files."},
    {0, nullptr, nullptr, nullptr, nullptr}};

int option_lookup(std::size_t command, const char* name);

template <std::size_t I> int command_option_lookup(const char* name) {
    return option_lookup(I, name);
}

template <std::size_t... I>
constexpr std::array<KTCL_CMD_DEFINITION, COMMAND_COUNT> make_definitions(std::index_sequence<I...>) {
    return {{KTCL_CMD_DEFINITION{"legacy_fitter", s_commands[I].name,
                                 zfit_legacy_flow_auto_argument_enum_to_string, command_option_lookup<I>,
                                 nullptr, nullptr, s_specs[I].data(), s_argument_help, nullptr}...}};
}

constexpr std::array<KTCL_CMD_DEFINITION, COMMAND_COUNT> s_definitions =
    make_definitions(std::make_index_sequence<COMMAND_COUNT>());

int option_lookup(std::size_t command, const char* name) {
    static KTCL_OPTION_LOOKUP<COMMAND_COUNT> s_lookup(s_definitions, s_argument_names, ARGUMENT_COUNT,
                                                      zfit_legacy_flow_auto_string_to_argument_enum);
    return s_lookup.lookup(command, name);
}

KTCL_COMMAND_CACHE<COMMAND_COUNT>& command_cache() {
    static KTCL_COMMAND_CACHE<COMMAND_COUNT> s_cache(s_definitions, TAG, FILE_NAME);
    return s_cache;
}

// The values an option command takes. The words of an option that lists them come from its row of the
// option table; seeds and loop counts are counts; a part is one the device data know (or a family, or
// AUTO, as the device assignment takes). Options without a row take any text.
enum class VALUE_KIND { WORDS, WORDS_OR_EMPTY, COUNT_FROM_0, COUNT_FROM_1, PART };
struct VALUE_RULE {
    const char* option_word;
    VALUE_KIND kind;
};
constexpr VALUE_RULE s_value_rules[] = {
    {"effort", VALUE_KIND::WORDS},
    {"pack_register", VALUE_KIND::WORDS},
    {"early_timing_estimate", VALUE_KIND::WORDS_OR_EMPTY},
    {"seed", VALUE_KIND::COUNT_FROM_0},
    {"inner_num", VALUE_KIND::COUNT_FROM_1},
    {"part", VALUE_KIND::PART},
};

std::vector<std::string> listed_words(const char* option_word) {
    std::vector<std::string> words;
    for (const ZFIT_OPTION_RECORD* record = zfit_option_table; record->m_name != nullptr; ++record)
        if (std::strcmp(record->m_name, option_word) == 0 && record->m_value_words != nullptr) {
            std::string all = record->m_value_words;
            for (std::size_t start = 0;;) {
                const std::size_t bar = all.find('|', start);
                words.push_back(all.substr(start, bar - start));
                if (bar == std::string::npos)
                    break;
                start = bar + 1;
            }
        }
    return words;
}

bool is_count(const char* text, long long least) {
    if (text == nullptr || *text == '\0')
        return false;
    long long value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        value = value * 10 + (*c - '0');
        if (value > 2147483647LL)
            return false;
    }
    return value >= least;
}

// "" when the option takes the value; else what it takes, for the refusal.
std::string what_option_takes(const char* option_word, const char* value) {
    for (const VALUE_RULE& rule : s_value_rules) {
        if (std::strcmp(rule.option_word, option_word) != 0)
            continue;
        const std::string text = value != nullptr ? value : "";
        switch (rule.kind) {
        case VALUE_KIND::WORDS:
        case VALUE_KIND::WORDS_OR_EMPTY: {
            if (text.empty() && rule.kind == VALUE_KIND::WORDS_OR_EMPTY)
                return "";
            const std::vector<std::string> words = listed_words(option_word);
            std::string list;
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (gen_stricmp(words[i].c_str(), text.c_str()) == 0)
                    return "";
                list += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
            }
            return "one of " + list;
        }
        case VALUE_KIND::COUNT_FROM_0:
            return is_count(value, 0) ? "" : "a whole number from 0 to 2147483647";
        case VALUE_KIND::COUNT_FROM_1:
            return is_count(value, 1) ? "" : "a whole number from 1 to 2147483647";
        case VALUE_KIND::PART:
            return gen_stricmp(text.c_str(), "AUTO") == 0 || DEV_PART_MANAGER().exists_part_enum_by_string(text) ||
                           DEV_FAMILY_MANAGER().exists_family_enum_by_string(text)
                       ? ""
                       : "a part of the device data (zen_project_info --parts lists them), a family or AUTO";
        }
    }
    return "";
}

// What every command does: parse, stop at an error or a help request, then the command's work.
int run_command(std::size_t command, Tcl_Interp* interp, int argc, const char* argv[]) {
    KTCL_ARGS args;
    bool help = false;
    int code = args.process_tcl_command_arguments(command_cache().get(command), &help, argc, argv);
    if (code != TCL_OK || help)
        return code;
    const COMMAND_ROW& row = s_commands[command];
    if (row.setter == nullptr)
        return zfit_run_legacy_fitter_flow(interp);
    const char* value = row.argument != 0 ? args.get_one_arg_pos_option(0) : nullptr;
    if (row.argument != 0) {
        // A value the option does not take changes nothing: refused in one line naming it.
        const std::string takes = what_option_takes(row.option_word, value);
        if (!takes.empty()) {
            const std::string text = std::string(row.name) + ": \"" + (value != nullptr ? value : "") +
                                     "\" is no value of " + row.option_word + "; it takes " + takes;
            Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
            Tcl_SetErrorCode(interp, "ZENTOR", "ARGS", "VALUE", row.name, nullptr);
            return TCL_ERROR;
        }
    }
    ulong32 variable = static_cast<ulong32>(zfit_get_option_variable_type(row.option_word));
    return row.setter(variable, value) ? TCL_OK : TCL_ERROR;
}

template <std::size_t I> int command_proc(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return run_command(I, interp, argc, argv);
}

template <std::size_t... I>
constexpr std::array<KTCL_CALLBACK, COMMAND_COUNT + 1> make_callbacks(std::index_sequence<I...>) {
    return {{KTCL_CALLBACK{command_proc<I>, s_commands[I].name, nullptr}...,
             KTCL_CALLBACK{nullptr, nullptr, nullptr}}};
}

constexpr std::array<KTCL_CALLBACK, COMMAND_COUNT + 1> s_callbacks =
    make_callbacks(std::make_index_sequence<COMMAND_COUNT>());

// At load: the static package, unless the library is loaded as a dynamic package (by the host, or by
// Tcl's own load command).
const bool s_static_package_declared = [] {
    if (ktcl_is_dynamically_loading() || ktcl_loaded_by_tcl())
        return false;
    Tcl_StaticPackage(nullptr, "Legacy_fitter", Legacy_fitter_Init, nullptr);
    return true;
}();

const KTCL_UNLOAD_UNREGISTER s_unload(zfit_legacy_flow_legacy_fitter_unregister_tcl);

} // namespace

const char* zfit_legacy_flow_auto_argument_enum_to_string(int value) {
    argument_names();
    if (value < 1 || value > ARGUMENT_COUNT)
        MSG_INTERNAL_ERROR::report(
            "The calling function has passed an illegal ZFIT_LEGACY_FLOW_AUTO_ARGUMENT_ENUM", TAG, __FILE__,
            __LINE__);
    return s_argument_names[value];
}

int zfit_legacy_flow_auto_string_to_argument_enum(const char* name) {
    return ktcl_exact_lookup(argument_names(), ARGUMENT_COUNT, name);
}

const KTCL_CALLBACK* zfit_legacy_flow_legacy_fitter_callbacks() {
    return s_callbacks.data();
}

const KTCL_CMD_DEFINITION* zfit_legacy_flow_legacy_fitter_definition(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= COMMAND_COUNT)
        return nullptr;
    return &s_definitions[index];
}

int zfit_legacy_flow_legacy_fitter_register_tcl() {
    ktcl_begin_package_setup(PACKAGE, VERSION, nullptr, nullptr, false);
    ktcl_register_callbacks(s_callbacks.data());
    ktcl_end_package_setup();
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        MSG_INTERNAL_ERROR::report("A Tcl interpreter must exist before registering ::zentor::legacy_fitter!",
                                   TAG, __FILE__, __LINE__);
    return Tcl_PkgProvide(interp, PACKAGE, VERSION);
}

void zfit_legacy_flow_legacy_fitter_unregister_tcl() {
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        MSG_INTERNAL_ERROR::report(
            "A Tcl interpreter must exist before unregistering ::zentor::legacy_fitter!", TAG, __FILE__,
            __LINE__);
    ktcl_begin_package_setup(PACKAGE, VERSION, "classicflow", "zfit_legacy_flow_legacy_fitter", true);
    ktcl_unregister_package(interp);
    ktcl_end_package_setup();
}

int Legacy_fitter_Init(Tcl_Interp* interp) {
    return ktcl_package_init_step(interp, zfit_legacy_flow_legacy_fitter_register_tcl);
}

int Legacy_fitter_Unload(Tcl_Interp* interp, int) {
    return ktcl_package_unload_step(interp, zfit_legacy_flow_legacy_fitter_unregister_tcl);
}
