// The executable framework: the steps of one run of a compiler executable, in the order the executable
// drives them, and the instance of the process.
//
// The stand-in is a scripted record: every step appends its name to the call log and answers true unless
// a test made it fail. Constructing a framework makes it the process's instance (a subclass constructed
// later replaces an earlier one); destroying the instance leaves the process without one.
#pragma once

#include "platform_export.h"

#include <set>
#include <string>
#include <vector>

class PLATFORM_EXPORT ZEXE_FRAMEWORK {
public:
    // A framework made with process_instance false works beside the process's (a debug executable's run
    // inside a host that has its own framework) and never becomes its instance.
    explicit ZEXE_FRAMEWORK(int exe_kind, bool process_instance = true);
    virtual ~ZEXE_FRAMEWORK();
    ZEXE_FRAMEWORK(const ZEXE_FRAMEWORK&) = delete;
    ZEXE_FRAMEWORK& operator=(const ZEXE_FRAMEWORK&) = delete;

    // The steps, in base order. Each is logged by its name ("write_reports <0|1>", "write_databases
    // <0|1>" with their flag) and answers as scripted.
    virtual bool post_check_arguments();
    virtual bool create_facade();
    virtual bool initialize_databases();
    virtual bool execute();
    virtual bool write_reports(bool ok, const char* command_line);
    virtual bool write_databases(bool ok);
    virtual bool release_databases();
    virtual bool parallel_begin();
    virtual bool parallel_end();

    int get_exe_kind() const { return m_exe_kind; }

    // The instance of the process, or null.
    static ZEXE_FRAMEWORK* get_instance();

    // ---- test hooks ----
    // Makes the named step ("create_facade", "parallel_begin", ...) answer false (or true again).
    void script_step_fails(const std::string& step, bool fails);
    const std::vector<std::string>& get_call_log() const { return m_call_log; }
    void clear_call_log() { m_call_log.clear(); }

protected:
    // Logs the line and gives the scripted answer of the step.
    bool answer_step(const std::string& step, const std::string& line);
    void log(const std::string& line) { m_call_log.push_back(line); }

private:
    friend void zexe_trigger_ie(ZEXE_FRAMEWORK* framework);
    int m_exe_kind;
    std::set<std::string> m_failing_steps;
    std::vector<std::string> m_call_log;
};

// ---- The run's helpers ----

// True when an error was posted since the run began (the framework's create-facade step begins a run;
// before any run, since the message log was last cleared).
PLATFORM_EXPORT bool zexe_found_errors();
// Marks the start of a run for zexe_found_errors.
PLATFORM_EXPORT void zexe_begin_run();
// The executable's command line ("" in a tclsh).
PLATFORM_EXPORT std::string zexe_get_command_line();
// True when the executable talks to a graphical host over IPC; never in a tclsh.
PLATFORM_EXPORT bool zexe_is_ipc_mode();
// The framework's internal-error trigger point; logged "trigger_ie" on the framework.
PLATFORM_EXPORT void zexe_trigger_ie(ZEXE_FRAMEWORK* framework);

// ---- test hooks ----
PLATFORM_EXPORT void zexe_script_command_line(const std::string& command_line);
PLATFORM_EXPORT void zexe_script_ipc_mode(bool on);
