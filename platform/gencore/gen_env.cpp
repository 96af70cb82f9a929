#include "gencore/gen_env.h"

#include "devicebase/dev_database.h"

#include "filecore/fio_file_system.h"
#include "filecore/fio_path.h"
#include "msgcore/msg_internal_error.h"
#include "standin/standin_reset.h"

namespace {

struct GEN_ENV_STATE {
    bool is_qt = false;
    bool is_zentor_exe = false;
    std::string project_output_directory;
    std::string working_dir;
    std::string db_dir;
    std::string device_db_dir;
    std::vector<std::pair<std::string, std::string>> meminfo_log;
};

GEN_ENV_STATE& env_state() {
    static GEN_ENV_STATE s_state;
    return s_state;
}

void reset_env() {
    env_state() = GEN_ENV_STATE();
}

const bool s_reset_registered = standin_register_reset("gencore.env", reset_env);

const char* const s_legal_lines[] = {
    "Copyright (C) Zentor. All rights reserved.",
    "Your use of Zentor design tools, their output files and any associated documentation is subject",
    "to the terms and conditions of the Zentor license agreement.",
};

} // namespace

bool gen_get_is_qt() {
    return env_state().is_qt;
}

bool gen_get_is_zentor_exe() {
    return env_state().is_zentor_exe;
}

void gen_meminfo_report_dll_usage(const char* tag, const char* when) {
    env_state().meminfo_log.emplace_back(tag ? tag : "", when ? when : "");
}

std::string gen_get_project_output_directory() {
    return env_state().project_output_directory;
}

std::string gen_get_working_directory() {
    if (!env_state().working_dir.empty())
        return env_state().working_dir;
    return FIO_FILE_SYSTEM::get_current_directory();
}

std::string gen_get_db_dir_full_name() {
    if (!env_state().db_dir.empty())
        return env_state().db_dir;
    return fio_join_output_path(gen_get_working_directory(), "db");
}

std::string gen_get_device_db_fullpath() {
    // The device database the build reads unless a caller names another.
    if (env_state().device_db_dir.empty())
        return dev_database_default_folder();
    return env_state().device_db_dir;
}

std::string gen_generate_pdb_filename(const std::string& base, const std::string& second, const char* third) {
    std::string name = base;
    if (!second.empty())
        name += "." + second;
    if (third != nullptr && *third != '\0')
        name += std::string(".") + third;
    if (!fio_is_safe_file_name(base) || !fio_is_safe_file_name(name)) {
        std::string text = "Database name \"" + name + "\" is not made of plain file names";
        MSG_INTERNAL_ERROR::report(text.c_str(), "GEN", __FILE__, __LINE__);
    }
    return fio_join_output_path(gen_get_db_dir_full_name(), name);
}

std::string gen_get_legal_text(const char* prefix) {
    std::string text;
    for (const char* line : s_legal_lines)
        text += std::string(prefix ? prefix : "") + line + "\n";
    return text;
}

void gen_set_is_qt(bool on) {
    env_state().is_qt = on;
}

void gen_set_is_zentor_exe(bool on) {
    env_state().is_zentor_exe = on;
}

void gen_set_project_output_directory(const std::string& directory) {
    env_state().project_output_directory = directory;
}

void gen_set_working_directory(const std::string& directory) {
    env_state().working_dir = directory;
}

void gen_set_db_dir_full_name(const std::string& directory) {
    env_state().db_dir = directory;
}

void gen_set_device_db_fullpath(const std::string& directory) {
    env_state().device_db_dir = directory;
}

const std::vector<std::pair<std::string, std::string>>& gen_meminfo_get_log() {
    return env_state().meminfo_log;
}
