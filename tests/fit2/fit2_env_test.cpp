// The staged flow's environment and its timing expert.
#include "fit2_database_expert.h"
#include "fit2_env.h"
#include "fit2_timing_expert.h"

#include "zen_test.h"

#include "compframe/cmp_facade.h"
#include "timingcore/tdc_accessories.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class Fit2EnvTest : public zen_test::STANDIN_TEST {
protected:
    void TearDown() override {
        fit2_env_destroy_all();
        STANDIN_TEST::TearDown();
    }
};

TEST_F(Fit2EnvTest, NamesAreStoredAndTheEnvironmentEndsWithItsTeardown) {
    EXPECT_FALSE(FIT2_ENV::exists());
    EXPECT_INTERNAL_ERROR(FIT2_ENV::get(), "FIT2_ENV has not been created with FIT2_ENV::create yet", "FIT2");
    FIT2_ENV::destroy(); // nothing to do
    EXPECT_EQ(fit2_env_get_facade(), nullptr);
    EXPECT_EQ(fit2_env_get_chip_entry(), nullptr);

    FIT2_ENV::create();
    ASSERT_TRUE(FIT2_ENV::exists());
    FIT2_ENV* env = FIT2_ENV::get();
    env->set_revision_name("rev");
    env->set_project_name("proj");
    EXPECT_EQ(env->get_revision_name(), "rev");
    EXPECT_EQ(env->get_project_name(), "proj");
    EXPECT_EQ(fit2_env_get_facade(), nullptr); // no database expert yet
    EXPECT_EQ(fit2_env_get_chip_entry(), nullptr);

    fit2_env_create_database_expert();
    fit2_env_create_timing_expert();
    EXPECT_NE(fit2_env_get_database_expert(), nullptr);
    EXPECT_NE(fit2_env_get_timing_expert(), nullptr);
    EXPECT_EQ(fit2_env_get_facade(), nullptr); // the expert has created no facade
    EXPECT_INTERNAL_ERROR(FIT2_ENV::destroy(), "s_fit2_env->get_database_expert() == NULL", "FIT2");
    EXPECT_TRUE(FIT2_ENV::exists());

    // The teardown leaves no environment behind, so the next creation starts afresh.
    fit2_env_destroy_all();
    EXPECT_FALSE(FIT2_ENV::exists());
    FIT2_ENV::create();
    EXPECT_EQ(FIT2_ENV::get()->get_revision_name(), "");
    EXPECT_EQ(FIT2_ENV::get()->get_database_expert(), nullptr);
    EXPECT_EQ(FIT2_ENV::get()->get_timing_expert(), nullptr);
}

TEST_F(Fit2EnvTest, AnExpertIsHeldOnceAndNullClearsIt) {
    FIT2_ENV::create();
    FIT2_ENV* env = FIT2_ENV::get();
    std::unique_ptr<FIT2_DATABASE_EXPERT> first(fit2_new_database_expert());
    std::unique_ptr<FIT2_DATABASE_EXPERT> second(fit2_new_database_expert());
    env->set_database_expert(first.get());
    EXPECT_INTERNAL_ERROR(env->set_database_expert(second.get()), "m_database_expert == NULL", "FIT2");
    env->set_database_expert(nullptr);
    EXPECT_EQ(env->get_database_expert(), nullptr);
    env->set_database_expert(second.get());
    EXPECT_EQ(env->get_database_expert(), second.get());
    env->set_database_expert(nullptr);

    std::unique_ptr<FIT2_TIMING_EXPERT> timing_a(fit2_new_timing_expert("rev"));
    std::unique_ptr<FIT2_TIMING_EXPERT> timing_b(fit2_new_timing_expert("rev"));
    env->set_timing_expert(timing_a.get());
    EXPECT_INTERNAL_ERROR(env->set_timing_expert(timing_b.get()), "m_timing_expert == NULL", "FIT2");
    env->set_timing_expert(nullptr);
    EXPECT_EQ(env->get_timing_expert(), nullptr);

    // The creators refuse a second expert too.
    fit2_env_create_database_expert();
    EXPECT_INTERNAL_ERROR(fit2_env_create_database_expert(), "FIT2_ENV::get()->get_database_expert() == NULL",
                          "FIT2");
    env->set_revision_name("rev");
    fit2_env_create_timing_expert();
    EXPECT_INTERNAL_ERROR(fit2_env_create_timing_expert(), "FIT2_ENV::get()->get_timing_expert() == NULL",
                          "FIT2");
    // A timing expert still held does not stop the environment's end, and stays its creator's.
    std::unique_ptr<FIT2_TIMING_EXPERT> held(env->get_timing_expert());
    fit2_env_destroy_database_expert();
    FIT2_ENV::destroy();
    EXPECT_FALSE(FIT2_ENV::exists());
}

TEST_F(Fit2EnvTest, WithoutAnEnvironmentOrAnExpertTheFunctionsStop) {
    struct ROW {
        const char* name;
        std::function<void()> call;
    };
    const std::vector<ROW> no_env = {
        {"get database expert", [] { fit2_env_get_database_expert(); }},
        {"create database expert", [] { fit2_env_create_database_expert(); }},
        {"destroy database expert", [] { fit2_env_destroy_database_expert(); }},
        {"get timing expert", [] { fit2_env_get_timing_expert(); }},
        {"create timing expert", [] { fit2_env_create_timing_expert(); }},
        {"destroy timing expert", [] { fit2_env_destroy_timing_expert(); }},
    };
    for (const ROW& row : no_env)
        EXPECT_INTERNAL_ERROR(row.call(), "FIT2_ENV::exists()", "FIT2") << row.name;

    FIT2_ENV::create();
    EXPECT_INTERNAL_ERROR(fit2_env_get_database_expert(), "db_expert != NULL", "FIT2");
    EXPECT_INTERNAL_ERROR(fit2_env_get_timing_expert(), "timing_expert != NULL", "FIT2");
    fit2_env_destroy_database_expert(); // nothing held: nothing to do
    fit2_env_destroy_timing_expert();
    // The timing expert is built on the revision name, which is still empty.
    EXPECT_INTERNAL_ERROR(fit2_env_create_timing_expert(), "::gen_strlen(rev_name.c_str()) != 0", "FIT2");
    EXPECT_EQ(FIT2_ENV::get()->get_timing_expert(), nullptr);
}

TEST_F(Fit2EnvTest, TimingExpertAsksTheAccessoriesWithItsFacade) {
    EXPECT_INTERNAL_ERROR(fit2_new_timing_expert(""), "::gen_strlen(rev_name.c_str()) != 0", "FIT2");
    std::unique_ptr<FIT2_TIMING_EXPERT> expert(fit2_new_timing_expert("rev"));
    EXPECT_INTERNAL_ERROR(expert->set_facade(nullptr), "facade != NULL", "FIT2");
    CMP_FACADE facade;
    expert->set_facade(&facade);

    for (bool ok : {true, false}) {
        tdc_script_pre_change(ok);
        tdc_script_post_change(!ok);
        EXPECT_EQ(expert->run_pre_change_step(), ok);
        EXPECT_EQ(expert->run_post_change_step(), !ok);
    }
    EXPECT_EQ(tdc_get_call_log(),
              (std::vector<std::string>{"pre_change", "post_change", "pre_change", "post_change"}));

    tdc_script_absent(true);
    EXPECT_INTERNAL_ERROR(expert->run_pre_change_step(), "tdc_accessories != NULL", "FIT2");
    EXPECT_INTERNAL_ERROR(expert->run_post_change_step(), "tdc_accessories != NULL", "FIT2");
}

} // namespace
