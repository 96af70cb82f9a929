// Tcl command tables and argument parsing.
//
// A package declares its commands with constant tables: a callback table (KTCL_CALLBACK, ended by an
// all-null record) and, per command, a KTCL_CMD_DEFINITION whose argument records say which options and
// positional values the command takes. KTCL_ARGS parses one call's words against a KTCL_CMD and answers
// the getters afterwards.
//
// Option words are "-" followed by a name; the command's own lookup (field name_to_arg) resolves it, so a
// library decides which unique prefixes it accepts. -h, -help and -long_help are answered by the parser
// with the command's help. A "-" alone and a dash before a digit or '.' ("-5", "-.5") are values, not
// options. A command with a list positional takes unknown option words into the list as values.
#pragma once

#include "platform_export.h"

#include <tcl.h>

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <vector>

// One command of a package: exactly one of the two procedures is set.
struct KTCL_CALLBACK {
    Tcl_CmdProc* str_proc;
    const char* name;
    Tcl_ObjCmdProc* obj_proc;
};

// Value kinds of an argument record.
enum : std::int32_t { KTCL_NO_ARG = 0, KTCL_ONE_ARG = 1, KTCL_MULT_ARG = 5 };

// One argument of a command; a record whose arg is 0 ends the list. An argument that is neither
// positional nor optional is a required named option. allowed, when set, is a 0-ended list of value
// enumeration values; only a word whose name_to_value is in the list is accepted.
struct KTCL_ARG_SPEC {
    std::int32_t arg;
    std::int32_t kind;
    std::uint8_t positional;
    std::uint8_t optional;
    const std::int32_t* allowed;
};

// The description of one argument for -long_help: its type ("a whole number"), the values or the range
// it takes, its default, and one line of meaning; a record whose arg is 0 ends the list. A field left
// null is derived from the argument record (its kind, its allowed values, optional or required).
struct KTCL_ARG_HELP {
    std::int32_t arg;
    const char* type;
    const char* values;
    const char* default_value;
    const char* meaning;
};

// The descriptor of one command, constant data of the library.
struct KTCL_CMD_DEFINITION {
    const char* package;                     // package name without namespace
    const char* command;                     // command name
    const char* (*arg_to_name)(int arg);     // argument enumeration value to name
    int (*name_to_arg)(const char* name);    // the command's option lookup: 0 unknown
    const char* (*value_to_name)(int value); // value enumeration value to name, or null
    int (*name_to_value)(const char* name);  // value name to value, or null
    const KTCL_ARG_SPEC* args;               // argument records, ended by arg 0
    const KTCL_ARG_HELP* arg_help;           // the arguments' descriptions (ended by arg 0), or null
    const void* reserved2;                   // unused, null
};

// A command checked and prepared from its descriptor; built once per command by its library.
class PLATFORM_EXPORT KTCL_CMD {
public:
    // Internal error when the descriptor is inconsistent (missing lookups, unknown kinds, a positional
    // switch, a named list, a list positional that is not the last, allowed values without value
    // lookups, no help options in the lookup).
    explicit KTCL_CMD(const KTCL_CMD_DEFINITION* definition);
    ~KTCL_CMD();
    KTCL_CMD(const KTCL_CMD&) = delete;
    KTCL_CMD& operator=(const KTCL_CMD&) = delete;

    const KTCL_CMD_DEFINITION* get_definition() const { return m_definition; }
    const char* get_name() const { return m_definition->command; }
    // The argument records in table order, without the terminator.
    const std::vector<const KTCL_ARG_SPEC*>& get_specs() const { return m_specs; }
    // The record of a named option or positional argument, or null.
    const KTCL_ARG_SPEC* find_spec(int arg) const;
    const std::vector<const KTCL_ARG_SPEC*>& get_positional_specs() const { return m_positional; }
    // The usage line, and the long help with every option described.
    std::string get_usage() const;
    std::string get_long_help() const;

    int get_h_arg() const { return m_help_args[0]; }
    int get_help_arg() const { return m_help_args[1]; }
    int get_long_help_arg() const { return m_help_args[2]; }

private:
    const KTCL_CMD_DEFINITION* m_definition;
    std::vector<const KTCL_ARG_SPEC*> m_specs;
    std::vector<const KTCL_ARG_SPEC*> m_positional;
    int m_help_args[3];
};

// The value get_enum_arg_option gives for an option that was not given (0 is an unknown word).
constexpr int KTCL_ENUM_ABSENT = -1;

// The arguments of one call. Values stay valid for the life of the object.
class PLATFORM_EXPORT KTCL_ARGS {
public:
    KTCL_ARGS();
    ~KTCL_ARGS();
    KTCL_ARGS(const KTCL_ARGS&) = delete;
    KTCL_ARGS& operator=(const KTCL_ARGS&) = delete;

    // Parses the words of a call (word 0 is the command word). Returns TCL_OK or TCL_ERROR. A help
    // option sets *help, puts the help into the interpreter's result and returns TCL_OK. Errors go to the
    // interpreter's result: a missing or surplus argument in Tcl's form ("wrong # args: should be
    // \"cmd value ?-option option?\""), an unknown, ambiguous or refused option or value
    // as a text starting "ERROR: "; the errorCode is "ZENTOR ARGS <WRONG_ARGS|UNKNOWN_OPTION|
    // AMBIGUOUS_OPTION|VALUE> <command>". The interpreter is the one running the glue's
    // command, else ktcl_get_interpreter(); without one the text is only kept here (get_message).
    int process_tcl_command_arguments(const KTCL_CMD* cmd, bool* help, int argc, const char* const argv[]);
    int process_tcl_command_arguments(const KTCL_CMD* cmd, bool* help, int objc, Tcl_Obj* const objv[]);

    // The value of the one-value positional argument at position pos (0 = first), or null when absent.
    const char* get_one_arg_pos_option(int pos);
    // The value object of a one-value argument, or null when it was not given.
    Tcl_Obj* get_tcl_obj_one_arg_option(int arg);
    // True when the switch was given.
    bool get_no_arg_option(int arg);
    // The value enumeration value of the option's word, or KTCL_ENUM_ABSENT when it was not given.
    int get_enum_arg_option(int arg);
    // The values of the command's list positional, owned by this object (empty when none was given);
    // callers may edit the list.
    std::list<const char*>* get_mult_arg_pos_option();

    // The error or help text of the last parse ("" after a plain success).
    const std::string& get_message() const { return m_message; }

private:
    struct VALUE {
        bool given = false;
        const char* text = nullptr; // points into m_texts
        Tcl_Obj* obj = nullptr;     // reference held, made on demand for the string form
    };

    struct WORD {
        const char* text;
        Tcl_Obj* obj;
    };

    int process(const KTCL_CMD* cmd, bool* help, const std::vector<WORD>& words);
    // The error text, and the errorCode "ZENTOR ARGS <kind> <command>" in the interpreter.
    int fail(const std::string& text, const char* kind);
    // Tcl's "wrong # args: should be ..." form for a missing or surplus argument.
    int fail_count();
    int answer_help(const std::string& text);
    void clear();
    const char* keep_text(const char* text);
    const KTCL_ARG_SPEC& spec_of(int arg, std::int32_t kind, const char* getter) const;
    void check_parsed(const char* getter) const;

    const KTCL_CMD* m_cmd = nullptr;
    std::map<int, VALUE> m_values;
    std::list<const char*> m_list;
    std::deque<std::string> m_texts;
    std::string m_message;
};
