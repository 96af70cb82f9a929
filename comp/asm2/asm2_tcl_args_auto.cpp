#include "asm2_tcl_args_auto.h"

#include "asm2_common.h"
#include "asm2_tcl_interface_impl.h"

#include "gencore/gen_env.h"
#include "ktcl_table_sys.h"
#include "tclglue/ktcl_package.h"

#include <array>
#include <utility>

namespace {

const char* const FILE_NAME = __FILE__;
const char* const PACKAGE = "::zentor::asm2";
const char* const VERSION = "1.0";

constexpr int ARGUMENT_COUNT = ASM2_AUTO_ARGUMENT_COUNT;

// Indexed by the argument value; entry 0 is never a name.
const char* const s_argument_names[ARGUMENT_COUNT + 1] = {"", "h", "help", "long_help", "Name", "str list"};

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

enum class BODY { OPEN_DEVICE, OPEN_SOF, OPEN_PROJECT_DATA, ASSEMBLE_PROJECT, CLOSE, PRINT, LOAD_DEVICES, DUMP_RE_NETWORK };

struct COMMAND_ROW {
    const char* name;
    int argument; // 0: none
    BODY body;
};

constexpr COMMAND_ROW s_commands[] = {
    {"open_device", ASM2_AUTO_ARGUMENT_NAME, BODY::OPEN_DEVICE},
    {"open_sof", ASM2_AUTO_ARGUMENT_NAME, BODY::OPEN_SOF},
    {"open_project_data", ASM2_AUTO_ARGUMENT_NAME, BODY::OPEN_PROJECT_DATA},
    {"assemble_project", 0, BODY::ASSEMBLE_PROJECT},
    {"close", ASM2_AUTO_ARGUMENT_NAME, BODY::CLOSE},
    {"print", ASM2_AUTO_ARGUMENT_NAME, BODY::PRINT},
    {"load_devices", ASM2_AUTO_ARGUMENT_STR_LIST, BODY::LOAD_DEVICES},
    {"dump_re_network", ASM2_AUTO_ARGUMENT_STR_LIST, BODY::DUMP_RE_NETWORK},
};

constexpr std::size_t COMMAND_COUNT = std::size(s_commands);
static_assert(COMMAND_COUNT == 8, "the package has eight commands");

using SPEC_LIST = std::array<KTCL_ARG_SPEC, 2>;

// A positional, optional argument (one value, or a list of values), or none.
constexpr SPEC_LIST specs_of(int argument) {
    if (argument == 0)
        return SPEC_LIST{{{0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr}}};
    const std::int32_t kind = argument == ASM2_AUTO_ARGUMENT_STR_LIST ? KTCL_MULT_ARG : KTCL_ONE_ARG;
    return SPEC_LIST{{{argument, kind, 1, 1, nullptr}, {0, 0, 0, 0, nullptr}}};
}

template <std::size_t... I>
constexpr std::array<SPEC_LIST, COMMAND_COUNT> make_specs(std::index_sequence<I...>) {
    return {{specs_of(s_commands[I].argument)...}};
}

constexpr std::array<SPEC_LIST, COMMAND_COUNT> s_specs = make_specs(std::make_index_sequence<COMMAND_COUNT>());

int option_lookup(std::size_t command, const char* name);

template <std::size_t I> int command_option_lookup(const char* name) {
    return option_lookup(I, name);
}

template <std::size_t... I>
constexpr std::array<KTCL_CMD_DEFINITION, COMMAND_COUNT> make_definitions(std::index_sequence<I...>) {
    return {{KTCL_CMD_DEFINITION{"asm2", s_commands[I].name, asm2_auto_argument_enum_to_string,
                                 command_option_lookup<I>, nullptr, nullptr, s_specs[I].data(), nullptr,
                                 nullptr}...}};
}

constexpr std::array<KTCL_CMD_DEFINITION, COMMAND_COUNT> s_definitions =
    make_definitions(std::make_index_sequence<COMMAND_COUNT>());

int option_lookup(std::size_t command, const char* name) {
    static KTCL_OPTION_LOOKUP<COMMAND_COUNT> s_lookup(s_definitions, s_argument_names, ARGUMENT_COUNT,
                                                      asm2_auto_string_to_argument_enum);
    return s_lookup.lookup(command, name);
}

KTCL_COMMAND_CACHE<COMMAND_COUNT>& command_cache() {
    static KTCL_COMMAND_CACHE<COMMAND_COUNT> s_cache(s_definitions, ASM2_TAG, FILE_NAME);
    return s_cache;
}

int run_command(std::size_t command, Tcl_Interp* interp, int argc, const char* argv[]) {
    KTCL_ARGS args;
    bool help = false;
    const int code = args.process_tcl_command_arguments(command_cache().get(command), &help, argc, argv);
    if (code != TCL_OK || help)
        return code;
    const COMMAND_ROW& row = s_commands[command];
    const char* value = row.argument == ASM2_AUTO_ARGUMENT_NAME ? args.get_one_arg_pos_option(0) : nullptr;
    const std::list<const char*>* values =
        row.argument == ASM2_AUTO_ARGUMENT_STR_LIST ? args.get_mult_arg_pos_option() : nullptr;
    switch (row.body) {
    case BODY::OPEN_DEVICE:
        return asm2_open_device(interp, value);
    case BODY::OPEN_SOF:
        return asm2_open_sof(interp, value);
    case BODY::OPEN_PROJECT_DATA:
        return asm2_open_project_data(interp, value);
    case BODY::ASSEMBLE_PROJECT:
        return asm2_assemble_project(interp);
    case BODY::CLOSE:
        asm2_close(value);
        return TCL_OK;
    case BODY::PRINT:
        asm2_print(value);
        return TCL_OK;
    case BODY::LOAD_DEVICES:
        asm2_load_devices(values);
        return TCL_OK;
    case BODY::DUMP_RE_NETWORK:
        asm2_dump_re_network(values);
        return TCL_OK;
    }
    return TCL_OK;
}

template <std::size_t I> int command_proc(ClientData, Tcl_Interp* interp, int argc, const char* argv[]) {
    return run_command(I, interp, argc, argv);
}

template <std::size_t... I>
constexpr std::array<KTCL_CALLBACK, COMMAND_COUNT + 1> make_callbacks(std::index_sequence<I...>) {
    return {{KTCL_CALLBACK{command_proc<I>, s_commands[I].name, nullptr}..., KTCL_CALLBACK{nullptr, nullptr, nullptr}}};
}

constexpr std::array<KTCL_CALLBACK, COMMAND_COUNT + 1> s_callbacks =
    make_callbacks(std::make_index_sequence<COMMAND_COUNT>());

const bool s_static_package_declared = [] {
    if (ktcl_is_dynamically_loading() || ktcl_loaded_by_tcl())
        return false;
    Tcl_StaticPackage(nullptr, "Asm2", Asm2_Init, nullptr);
    return true;
}();

// At unload: the graphical host's interpreter outlives the library, so the commands go with it.
struct EXIT_ROUTINE {
    ~EXIT_ROUTINE() {
        if (!gen_get_is_qt())
            return;
        try {
            asm2_asm2_unregister_tcl();
        } catch (...) {
            // Nothing is left to report to at unload.
        }
    }
} s_exit_routine;

} // namespace

const char* asm2_auto_argument_enum_to_string(int value) {
    argument_names();
    if (value < 1 || value > ARGUMENT_COUNT)
        ASM2_ERROR("The calling function has passed an illegal ASM2_AUTO_ARGUMENT_ENUM");
    return s_argument_names[value];
}

int asm2_auto_string_to_argument_enum(const char* name) {
    return ktcl_exact_lookup(argument_names(), ARGUMENT_COUNT, name);
}

const KTCL_CMD_DEFINITION* asm2_asm2_definition(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= COMMAND_COUNT)
        return nullptr;
    return &s_definitions[static_cast<std::size_t>(index)];
}

int asm2_asm2_register_tcl() {
    ktcl_begin_package_setup(PACKAGE, VERSION, nullptr, nullptr, false);
    ktcl_register_callbacks(s_callbacks.data());
    ktcl_end_package_setup();
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        ASM2_ERROR("A Tcl interpreter must exist before registering ::zentor::asm2!");
    return Tcl_PkgProvide(interp, PACKAGE, VERSION);
}

void asm2_asm2_unregister_tcl() {
    Tcl_Interp* interp = ktcl_get_interpreter();
    if (interp == nullptr)
        ASM2_ERROR("A Tcl interpreter must exist before unregistering ::zentor::asm2!");
    ktcl_begin_package_setup(PACKAGE, VERSION, "asm2", "asm2_asm2", true);
    ktcl_unregister_package(interp);
    ktcl_end_package_setup();
}

// Tcl's signatures; the work is on the glue's interpreter, so the arguments are not used.
int Asm2_Init(Tcl_Interp* interp) {
    return ktcl_guarded_step(interp, [interp] {
        if (asm2_asm2_register_tcl() == TCL_OK)
            return TCL_OK;
        Tcl_Interp* glue = ktcl_get_interpreter();
        if (interp != nullptr && glue != nullptr && glue != interp)
            Tcl_SetObjResult(interp, Tcl_DuplicateObj(Tcl_GetObjResult(glue)));
        return TCL_ERROR;
    });
}

int Asm2_Unload(Tcl_Interp* interp, int) {
    return ktcl_guarded_step(interp, [] {
        asm2_asm2_unregister_tcl();
        return TCL_OK;
    });
}
