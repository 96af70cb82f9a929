#include "exeframe/zexe_framework.h"

#include "msgcore/msg_post.h"
#include "standin/standin_reset.h"

namespace {

ZEXE_FRAMEWORK*& instance_slot() {
    static ZEXE_FRAMEWORK* s_instance = nullptr;
    return s_instance;
}

struct ZEXE_RUN_STATE {
    int errors_before_run = 0;
    std::string command_line;
    bool ipc_mode = false;
};

ZEXE_RUN_STATE& run_state() {
    static ZEXE_RUN_STATE s_state;
    return s_state;
}

void reset_run_state() {
    run_state() = ZEXE_RUN_STATE();
}

const bool s_reset_registered = standin_register_reset("exeframe.run", reset_run_state);

} // namespace

ZEXE_FRAMEWORK::ZEXE_FRAMEWORK(int exe_kind, bool process_instance) : m_exe_kind(exe_kind) {
    if (process_instance)
        instance_slot() = this;
}

ZEXE_FRAMEWORK::~ZEXE_FRAMEWORK() {
    if (instance_slot() == this)
        instance_slot() = nullptr;
}

ZEXE_FRAMEWORK* ZEXE_FRAMEWORK::get_instance() {
    return instance_slot();
}

bool ZEXE_FRAMEWORK::answer_step(const std::string& step, const std::string& line) {
    log(line);
    return m_failing_steps.count(step) == 0;
}

bool ZEXE_FRAMEWORK::post_check_arguments() {
    return answer_step("post_check_arguments", "post_check_arguments");
}

bool ZEXE_FRAMEWORK::create_facade() {
    zexe_begin_run();
    return answer_step("create_facade", "create_facade");
}

bool ZEXE_FRAMEWORK::initialize_databases() {
    return answer_step("initialize_databases", "initialize_databases");
}

bool ZEXE_FRAMEWORK::execute() {
    return answer_step("execute", "execute");
}

bool ZEXE_FRAMEWORK::write_reports(bool ok, const char*) {
    return answer_step("write_reports", std::string("write_reports ") + (ok ? "1" : "0"));
}

bool ZEXE_FRAMEWORK::write_databases(bool ok) {
    return answer_step("write_databases", std::string("write_databases ") + (ok ? "1" : "0"));
}

bool ZEXE_FRAMEWORK::release_databases() {
    return answer_step("release_databases", "release_databases");
}

bool ZEXE_FRAMEWORK::parallel_begin() {
    return answer_step("parallel_begin", "parallel_begin");
}

bool ZEXE_FRAMEWORK::parallel_end() {
    return answer_step("parallel_end", "parallel_end");
}

void ZEXE_FRAMEWORK::script_step_fails(const std::string& step, bool fails) {
    if (fails)
        m_failing_steps.insert(step);
    else
        m_failing_steps.erase(step);
}

bool zexe_found_errors() {
    // A log cleared since the run began counts from zero.
    int errors = MSG_LOG::error_count();
    int before = run_state().errors_before_run;
    return errors > before || (errors < before && errors > 0);
}

void zexe_begin_run() {
    run_state().errors_before_run = MSG_LOG::error_count();
}

std::string zexe_get_command_line() {
    return run_state().command_line;
}

bool zexe_is_ipc_mode() {
    return run_state().ipc_mode;
}

void zexe_trigger_ie(ZEXE_FRAMEWORK* framework) {
    if (framework != nullptr)
        framework->log("trigger_ie");
}

void zexe_script_command_line(const std::string& command_line) {
    run_state().command_line = command_line;
}

void zexe_script_ipc_mode(bool on) {
    run_state().ipc_mode = on;
}
