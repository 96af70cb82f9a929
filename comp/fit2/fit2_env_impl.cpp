#include "fit2_env.h"

#include "fit2_database_expert.h"
#include "fit2_timing_expert.h"

#include "compframe/cmp_project.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "gencore/gen_env.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"

#include <utility>

namespace {

const char* const TAG = "FIT2";
const char* const FILE_NAME = __FILE__;

[[noreturn]] void internal_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, TAG, FILE_NAME, line);
}

class FIT2_ENV_IMPL : public FIT2_ENV {
public:
    std::string get_project_name() override { return m_project_name; }
    void set_project_name(std::string name) override { m_project_name = std::move(name); }
    std::string get_revision_name() override { return m_revision_name; }
    void set_revision_name(std::string name) override { m_revision_name = std::move(name); }
    FIT2_DATABASE_EXPERT* get_database_expert() override { return m_database_expert; }
    void set_database_expert(FIT2_DATABASE_EXPERT* expert) override {
        if (expert != nullptr && m_database_expert != nullptr)
            internal_error("m_database_expert == NULL", __LINE__);
        m_database_expert = expert;
    }
    FIT2_TIMING_EXPERT* get_timing_expert() override { return m_timing_expert; }
    void set_timing_expert(FIT2_TIMING_EXPERT* expert) override {
        if (expert != nullptr && m_timing_expert != nullptr)
            internal_error("m_timing_expert == NULL", __LINE__);
        m_timing_expert = expert;
    }

private:
    std::string m_project_name;
    std::string m_revision_name;
    FIT2_DATABASE_EXPERT* m_database_expert = nullptr;
    FIT2_TIMING_EXPERT* m_timing_expert = nullptr;
};

FIT2_ENV* s_fit2_env = nullptr;
// Held from the environment's creation to its destruction.
FIO_PROJECT_LOCK s_project_lock;

void require_env(int line) {
    if (s_fit2_env == nullptr)
        internal_error("FIT2_ENV::exists()", line);
}

} // namespace

void FIT2_ENV::create() {
    s_fit2_env = mem_new_wrapper<FIT2_ENV_IMPL>("FIT2_ENV_IMPL", FILE_NAME);
    if (s_fit2_env == nullptr)
        internal_error("s_fit2_env != NULL", __LINE__);
}

bool FIT2_ENV::exists() {
    return s_fit2_env != nullptr;
}

FIT2_ENV* FIT2_ENV::get() {
    if (s_fit2_env == nullptr)
        internal_error("FIT2_ENV has not been created with FIT2_ENV::create yet", __LINE__);
    return s_fit2_env;
}

void FIT2_ENV::destroy() {
    if (s_fit2_env == nullptr)
        return;
    if (s_fit2_env->get_database_expert() != nullptr)
        internal_error("s_fit2_env->get_database_expert() == NULL", __LINE__);
    FIT2_ENV* env = s_fit2_env;
    s_fit2_env = nullptr;
    delete env;
    s_project_lock.release();
}

CMP_FACADE* fit2_env_get_facade() {
    if (s_fit2_env == nullptr || s_fit2_env->get_database_expert() == nullptr)
        return nullptr;
    return s_fit2_env->get_database_expert()->get_facade();
}

CDB_CHIP_DB_ENTRY* fit2_env_get_chip_entry() {
    if (s_fit2_env == nullptr || s_fit2_env->get_database_expert() == nullptr)
        return nullptr;
    return s_fit2_env->get_database_expert()->get_chip_entry();
}

FIT2_DATABASE_EXPERT* fit2_env_get_database_expert() {
    require_env(__LINE__);
    FIT2_DATABASE_EXPERT* db_expert = s_fit2_env->get_database_expert();
    if (db_expert == nullptr)
        internal_error("db_expert != NULL", __LINE__);
    return db_expert;
}

void fit2_env_create_database_expert() {
    require_env(__LINE__);
    if (FIT2_ENV::get()->get_database_expert() != nullptr)
        internal_error("FIT2_ENV::get()->get_database_expert() == NULL", __LINE__);
    s_fit2_env->set_database_expert(fit2_new_database_expert());
}

void fit2_env_destroy_database_expert() {
    require_env(__LINE__);
    FIT2_DATABASE_EXPERT* expert = s_fit2_env->get_database_expert();
    s_fit2_env->set_database_expert(nullptr);
    delete expert;
}

FIT2_TIMING_EXPERT* fit2_env_get_timing_expert() {
    require_env(__LINE__);
    FIT2_TIMING_EXPERT* timing_expert = s_fit2_env->get_timing_expert();
    if (timing_expert == nullptr)
        internal_error("timing_expert != NULL", __LINE__);
    return timing_expert;
}

void fit2_env_create_timing_expert() {
    require_env(__LINE__);
    if (FIT2_ENV::get()->get_timing_expert() != nullptr)
        internal_error("FIT2_ENV::get()->get_timing_expert() == NULL", __LINE__);
    s_fit2_env->set_timing_expert(fit2_new_timing_expert(s_fit2_env->get_revision_name()));
}

void fit2_env_destroy_timing_expert() {
    require_env(__LINE__);
    FIT2_TIMING_EXPERT* expert = s_fit2_env->get_timing_expert();
    s_fit2_env->set_timing_expert(nullptr);
    delete expert;
}

void fit2_env_destroy_all() {
    if (!FIT2_ENV::exists())
        return;
    fit2_env_destroy_database_expert();
    fit2_env_destroy_timing_expert();
    FIT2_ENV::destroy();
}

bool fit2_env_lock_project(std::string* refusal) {
    if (s_project_lock.is_held())
        return true;
    const std::string project_folder = gen_get_working_directory();
    if (!FIO_FILE_SYSTEM::exists(project_folder + "/" + CMP_PROJECT_FILE_NAME))
        return true;
    return s_project_lock.acquire(project_folder, FIO_PROJECT_LOCK_WAIT_MS, refusal);
}
