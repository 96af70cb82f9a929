#include "tclglue/ktcl_args.h"

#include "msgcore/msg_internal_error.h"
#include "tclglue/ktcl_internal.h"
#include "tclglue/ktcl_package.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

[[noreturn]] void table_error(const KTCL_CMD_DEFINITION* definition, const std::string& fault) {
    std::string text = "Tcl command definition";
    if (definition != nullptr && definition->command != nullptr)
        text += std::string(" of ") + definition->command;
    text += ": " + fault;
    MSG_INTERNAL_ERROR::report(text.c_str(), KTCL_TAG, __FILE__, __LINE__);
}

std::string name_of(const KTCL_CMD_DEFINITION& definition, int arg) {
    const char* name = definition.arg_to_name(arg);
    return name != nullptr ? name : "";
}

// The spelling of an argument in help and error texts, without brackets.
std::string term_of(const KTCL_CMD_DEFINITION& definition, const KTCL_ARG_SPEC& spec) {
    std::string name = name_of(definition, spec.arg);
    if (spec.positional)
        return spec.kind == KTCL_MULT_ARG ? "<" + name + "> ..." : "<" + name + ">";
    return spec.kind == KTCL_ONE_ARG ? "-" + name + " <" + name + ">" : "-" + name;
}

// Tcl's own spelling of the command's arguments, as its "wrong # args" error gives them: "cmd device
// ?-effort effort? ?-debug? ?file ...?".
std::string tcl_usage(const KTCL_CMD_DEFINITION& definition, const std::vector<const KTCL_ARG_SPEC*>& specs) {
    std::string text = definition.command;
    for (const KTCL_ARG_SPEC* spec : specs) {
        const std::string name = name_of(definition, spec->arg);
        std::string term = spec->positional ? (spec->kind == KTCL_MULT_ARG ? name + " ..." : name)
                                            : (spec->kind == KTCL_ONE_ARG ? "-" + name + " " + name : "-" + name);
        text += " " + (spec->optional || spec->kind == KTCL_MULT_ARG ? "?" + term + "?" : term);
    }
    return text;
}

std::string join_alternatives(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

std::string allowed_names(const KTCL_CMD_DEFINITION& definition, const std::int32_t* allowed) {
    std::string text;
    for (const std::int32_t* value = allowed; *value != 0; ++value) {
        const char* name = definition.value_to_name(*value);
        if (value != allowed)
            text += ", ";
        text += name != nullptr ? name : "";
    }
    return text;
}

bool is_allowed(const KTCL_CMD_DEFINITION& definition, const std::int32_t* allowed, const char* word) {
    int value = definition.name_to_value(word);
    for (const std::int32_t* candidate = allowed; *candidate != 0; ++candidate)
        if (*candidate == value)
            return true;
    return false;
}

// "-" followed by anything but the end, a digit or '.'.
bool is_option_word(const char* word) {
    return word[0] == '-' && word[1] != '\0' && !std::isdigit(static_cast<unsigned char>(word[1])) &&
           word[1] != '.';
}

const char* kind_name(std::int32_t kind) {
    switch (kind) {
    case KTCL_NO_ARG:
        return "switch";
    case KTCL_ONE_ARG:
        return "one-value";
    default:
        return "list";
    }
}

} // namespace

// ---- KTCL_CMD ----

KTCL_CMD::KTCL_CMD(const KTCL_CMD_DEFINITION* definition) : m_definition(definition), m_help_args{0, 0, 0} {
    if (definition == nullptr)
        table_error(nullptr, "no definition given");
    if (definition->command == nullptr || definition->arg_to_name == nullptr ||
        definition->name_to_arg == nullptr)
        table_error(definition, "the command name and both argument lookups are required");

    const char* help_names[3] = {"h", "help", "long_help"};
    for (int i = 0; i < 3; ++i) {
        m_help_args[i] = definition->name_to_arg(help_names[i]);
        if (m_help_args[i] <= 0 || std::count(m_help_args, m_help_args + i, m_help_args[i]) != 0)
            table_error(definition, "the option lookup must know -h, -help and -long_help");
    }

    for (const KTCL_ARG_SPEC* spec = definition->args; spec != nullptr && spec->arg != 0; ++spec) {
        std::string which = "argument " + std::to_string(spec->arg);
        if (spec->kind != KTCL_NO_ARG && spec->kind != KTCL_ONE_ARG && spec->kind != KTCL_MULT_ARG)
            table_error(definition, which + " has an unknown value kind");
        if (std::count(m_help_args, m_help_args + 3, spec->arg) != 0 || find_spec(spec->arg) != nullptr)
            table_error(definition, which + " is declared twice or clashes with a help option");
        if (spec->positional) {
            if (spec->kind == KTCL_NO_ARG)
                table_error(definition, which + " is a positional switch");
            if (!m_positional.empty() && m_positional.back()->kind == KTCL_MULT_ARG)
                table_error(definition, which + " follows the list positional");
            m_positional.push_back(spec);
        } else if (spec->kind == KTCL_MULT_ARG) {
            table_error(definition, which + " is a list but not positional");
        }
        if (spec->allowed != nullptr && (spec->kind != KTCL_ONE_ARG || definition->value_to_name == nullptr ||
                                         definition->name_to_value == nullptr))
            table_error(definition, which + " has allowed values but takes no single value or there are no "
                                            "value lookups");
        m_specs.push_back(spec);
    }
}

KTCL_CMD::~KTCL_CMD() = default;

const KTCL_ARG_SPEC* KTCL_CMD::find_spec(int arg) const {
    for (const KTCL_ARG_SPEC* spec : m_specs)
        if (spec->arg == arg)
            return spec;
    return nullptr;
}

std::string KTCL_CMD::get_usage() const {
    const KTCL_CMD_DEFINITION& d = *m_definition;
    std::string text = std::string("Usage: ") + d.command + " [-" + name_of(d, m_help_args[0]) + " | -" +
                       name_of(d, m_help_args[1]) + " | -" + name_of(d, m_help_args[2]) + "]";
    for (const KTCL_ARG_SPEC* spec : m_specs) {
        std::string term = term_of(d, *spec);
        text += spec->optional ? " [" + term + "]" : " " + term;
    }
    return text;
}

std::string KTCL_CMD::get_long_help() const {
    const KTCL_CMD_DEFINITION& d = *m_definition;
    std::vector<std::pair<std::string, std::string>> rows = {
        {"-" + name_of(d, m_help_args[0]), "Shows the usage."},
        {"-" + name_of(d, m_help_args[1]), "Shows the usage."},
        {"-" + name_of(d, m_help_args[2]), "Shows this help."}};
    for (const KTCL_ARG_SPEC* spec : m_specs) {
        const KTCL_ARG_HELP* help = nullptr;
        for (const KTCL_ARG_HELP* h = d.arg_help; h != nullptr && h->arg != 0; ++h)
            if (h->arg == spec->arg)
                help = h;
        std::string what = spec->optional ? "Optional" : "Required";
        if (spec->kind == KTCL_NO_ARG)
            what += " switch.";
        else if (spec->kind == KTCL_MULT_ARG)
            what += " values, any number, given by position.";
        else
            what += spec->positional ? " value given by position." : " option with one value.";
        if (help != nullptr && help->meaning != nullptr)
            what = std::string(help->meaning) + " " + what;
        // The type, the values and the default: from the description, else from the record.
        const std::string type = help != nullptr && help->type != nullptr ? help->type
                                 : spec->kind == KTCL_NO_ARG              ? "a switch"
                                 : spec->kind == KTCL_MULT_ARG            ? "words"
                                                                          : "a word";
        const std::string values = help != nullptr && help->values != nullptr ? help->values
                                   : spec->allowed != nullptr ? allowed_names(d, spec->allowed)
                                   : spec->kind == KTCL_NO_ARG ? "given or not"
                                                               : "any";
        const std::string default_value = help != nullptr && help->default_value != nullptr ? help->default_value
                                          : !spec->optional             ? "none, it must be given"
                                          : spec->kind == KTCL_NO_ARG   ? "off"
                                                                        : "none";
        what += " Type: " + type + ". Values: " + values + ". Default: " + default_value + ".";
        rows.emplace_back(term_of(d, *spec), what);
    }
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    std::string text = get_usage() + "\n\n";
    if (d.package != nullptr)
        text += std::string("Command ") + d.command + " of package " + d.package + ".\n";
    for (const auto& row : rows)
        text += "  " + row.first + std::string(width + 2 - row.first.size(), ' ') + row.second + "\n";
    return text;
}

// ---- KTCL_ARGS ----

KTCL_ARGS::KTCL_ARGS() = default;

KTCL_ARGS::~KTCL_ARGS() {
    clear();
}

void KTCL_ARGS::clear() {
    for (auto& entry : m_values)
        if (entry.second.obj != nullptr)
            Tcl_DecrRefCount(entry.second.obj);
    m_values.clear();
    m_list.clear();
    m_texts.clear();
    m_message.clear();
    m_cmd = nullptr;
}

const char* KTCL_ARGS::keep_text(const char* text) {
    m_texts.emplace_back(text != nullptr ? text : "");
    return m_texts.back().c_str();
}

int KTCL_ARGS::process_tcl_command_arguments(const KTCL_CMD* cmd, bool* help, int argc,
                                             const char* const argv[]) {
    std::vector<WORD> words;
    for (int i = 0; i < argc; ++i)
        words.push_back({argv[i] != nullptr ? argv[i] : "", nullptr});
    return process(cmd, help, words);
}

int KTCL_ARGS::process_tcl_command_arguments(const KTCL_CMD* cmd, bool* help, int objc,
                                             Tcl_Obj* const objv[]) {
    std::vector<WORD> words;
    for (int i = 0; i < objc; ++i)
        words.push_back({objv[i] != nullptr ? Tcl_GetString(objv[i]) : "", objv[i]});
    return process(cmd, help, words);
}

int KTCL_ARGS::fail(const std::string& text, const char* kind) {
    m_message = text;
    if (Tcl_Interp* interp = ktcl_reporting_interpreter()) {
        ktcl_error_msg(interp, text.c_str());
        const char* command = m_cmd != nullptr ? m_cmd->get_name() : "";
        Tcl_SetErrorCode(interp, "ZENTOR", "ARGS", kind, command, nullptr);
    }
    return TCL_ERROR;
}

int KTCL_ARGS::fail_count() {
    return fail("wrong # args: should be \"" + tcl_usage(*m_cmd->get_definition(), m_cmd->get_specs()) + "\"",
                "WRONG_ARGS");
}

int KTCL_ARGS::answer_help(const std::string& text) {
    m_message = text;
    if (Tcl_Interp* interp = ktcl_reporting_interpreter())
        Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    return TCL_OK;
}

int KTCL_ARGS::process(const KTCL_CMD* cmd, bool* help, const std::vector<WORD>& words) {
    clear();
    if (help != nullptr)
        *help = false;
    ZEN_CHECK(cmd != nullptr, KTCL_TAG);
    m_cmd = cmd;
    const KTCL_CMD_DEFINITION& d = *cmd->get_definition();
    const std::string command = d.command;
    const auto& positional = cmd->get_positional_specs();
    const bool takes_list = !positional.empty() && positional.back()->kind == KTCL_MULT_ARG;

    // Stores a value of a one-value argument, checking its allowed values.
    auto set_value = [&](const KTCL_ARG_SPEC& spec, const WORD& word, const std::string& term) {
        if (spec.allowed != nullptr && !is_allowed(d, spec.allowed, word.text)) {
            fail("ERROR: Value \"" + std::string(word.text) + "\" is not allowed for " + term +
                     " of command " + command + ". Allowed values: " + allowed_names(d, spec.allowed) + ".",
                 "VALUE");
            return false;
        }
        VALUE& value = m_values[spec.arg];
        if (value.obj != nullptr)
            Tcl_DecrRefCount(value.obj);
        value.given = true;
        value.text = keep_text(word.text);
        value.obj = word.obj;
        if (value.obj != nullptr)
            Tcl_IncrRefCount(value.obj);
        return true;
    };

    std::size_t next_positional = 0;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const WORD& word = words[i];
        if (is_option_word(word.text)) {
            const char* name = word.text + 1;
            int arg = d.name_to_arg(name);
            if (arg == cmd->get_h_arg() || arg == cmd->get_help_arg() || arg == cmd->get_long_help_arg()) {
                if (help != nullptr)
                    *help = true;
                return answer_help(arg == cmd->get_long_help_arg() ? cmd->get_long_help() : cmd->get_usage());
            }
            const KTCL_ARG_SPEC* spec = arg != 0 ? cmd->find_spec(arg) : nullptr;
            if (spec != nullptr && !spec->positional) {
                const std::string option = "-" + name_of(d, spec->arg);
                if (spec->kind == KTCL_NO_ARG) {
                    m_values[spec->arg].given = true;
                    continue;
                }
                if (i + 1 >= words.size())
                    return fail_count();
                if (!set_value(*spec, words[++i], "option " + option))
                    return TCL_ERROR;
                continue;
            }
            if (!takes_list) {
                std::vector<std::string> candidates;
                std::size_t length = std::strlen(name);
                auto consider = [&](int candidate) {
                    std::string candidate_name = name_of(d, candidate);
                    if (candidate_name.compare(0, length, name) == 0)
                        candidates.push_back("-" + candidate_name);
                };
                consider(cmd->get_h_arg());
                consider(cmd->get_help_arg());
                consider(cmd->get_long_help_arg());
                for (const KTCL_ARG_SPEC* named : cmd->get_specs())
                    if (!named->positional)
                        consider(named->arg);
                if (candidates.size() > 1)
                    return fail("ERROR: Ambiguous option " + std::string(word.text) + " for command " +
                                    command + ": it can be " + join_alternatives(candidates) + ".",
                                "AMBIGUOUS_OPTION");
                return fail("ERROR: Unknown option " + std::string(word.text) + " for command " + command +
                                ".",
                            "UNKNOWN_OPTION");
            }
        }
        if (next_positional >= positional.size())
            return fail_count();
        const KTCL_ARG_SPEC& spec = *positional[next_positional];
        if (spec.kind == KTCL_MULT_ARG) {
            m_values[spec.arg].given = true;
            m_list.push_back(keep_text(word.text));
            continue;
        }
        if (!set_value(spec, word, "<" + name_of(d, spec.arg) + ">"))
            return TCL_ERROR;
        ++next_positional;
    }

    for (const KTCL_ARG_SPEC* spec : cmd->get_specs()) {
        if (spec->optional)
            continue;
        auto found = m_values.find(spec->arg);
        if (found != m_values.end() && found->second.given)
            continue;
        return fail_count();
    }
    return TCL_OK;
}

void KTCL_ARGS::check_parsed(const char* getter) const {
    if (m_cmd == nullptr) {
        std::string text = std::string("KTCL_ARGS::") + getter + " called before the arguments were parsed";
        MSG_INTERNAL_ERROR::report(text.c_str(), KTCL_TAG, __FILE__, __LINE__);
    }
}

const KTCL_ARG_SPEC& KTCL_ARGS::spec_of(int arg, std::int32_t kind, const char* getter) const {
    check_parsed(getter);
    const KTCL_ARG_SPEC* spec = m_cmd->find_spec(arg);
    if (spec == nullptr || spec->kind != kind) {
        std::string text = std::string("KTCL_ARGS::") + getter + ": argument " + std::to_string(arg) +
                           " is not a " + kind_name(kind) + " argument of command " + m_cmd->get_name();
        MSG_INTERNAL_ERROR::report(text.c_str(), KTCL_TAG, __FILE__, __LINE__);
    }
    return *spec;
}

const char* KTCL_ARGS::get_one_arg_pos_option(int pos) {
    check_parsed("get_one_arg_pos_option");
    const auto& positional = m_cmd->get_positional_specs();
    if (pos < 0 || static_cast<std::size_t>(pos) >= positional.size() ||
        positional[pos]->kind != KTCL_ONE_ARG) {
        std::string text = "KTCL_ARGS::get_one_arg_pos_option: command " + std::string(m_cmd->get_name()) +
                           " has no one-value positional at position " + std::to_string(pos);
        MSG_INTERNAL_ERROR::report(text.c_str(), KTCL_TAG, __FILE__, __LINE__);
    }
    auto found = m_values.find(positional[pos]->arg);
    return found != m_values.end() && found->second.given ? found->second.text : nullptr;
}

Tcl_Obj* KTCL_ARGS::get_tcl_obj_one_arg_option(int arg) {
    spec_of(arg, KTCL_ONE_ARG, "get_tcl_obj_one_arg_option");
    auto found = m_values.find(arg);
    if (found == m_values.end() || !found->second.given)
        return nullptr;
    VALUE& value = found->second;
    if (value.obj == nullptr) {
        value.obj = Tcl_NewStringObj(value.text, -1);
        Tcl_IncrRefCount(value.obj);
    }
    return value.obj;
}

bool KTCL_ARGS::get_no_arg_option(int arg) {
    spec_of(arg, KTCL_NO_ARG, "get_no_arg_option");
    auto found = m_values.find(arg);
    return found != m_values.end() && found->second.given;
}

int KTCL_ARGS::get_enum_arg_option(int arg) {
    spec_of(arg, KTCL_ONE_ARG, "get_enum_arg_option");
    auto found = m_values.find(arg);
    if (found == m_values.end() || !found->second.given)
        return KTCL_ENUM_ABSENT;
    const KTCL_CMD_DEFINITION& d = *m_cmd->get_definition();
    if (d.name_to_value == nullptr) {
        std::string text =
            "KTCL_ARGS::get_enum_arg_option: command " + std::string(d.command) + " has no value lookup";
        MSG_INTERNAL_ERROR::report(text.c_str(), KTCL_TAG, __FILE__, __LINE__);
    }
    return d.name_to_value(found->second.text);
}

std::list<const char*>* KTCL_ARGS::get_mult_arg_pos_option() {
    check_parsed("get_mult_arg_pos_option");
    const auto& positional = m_cmd->get_positional_specs();
    if (positional.empty() || positional.back()->kind != KTCL_MULT_ARG) {
        std::string text = "KTCL_ARGS::get_mult_arg_pos_option: command " + std::string(m_cmd->get_name()) +
                           " has no list positional";
        MSG_INTERNAL_ERROR::report(text.c_str(), KTCL_TAG, __FILE__, __LINE__);
    }
    return &m_list;
}
