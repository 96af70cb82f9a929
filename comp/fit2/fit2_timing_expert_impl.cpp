#include "fit2_timing_expert.h"

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "timingcore/tdc_accessories.h"

#include <utility>

namespace {

const char* const TAG = "FIT2";
const char* const FILE_NAME = __FILE__;

class FIT2_TIMING_EXPERT_IMPL : public FIT2_TIMING_EXPERT {
public:
    explicit FIT2_TIMING_EXPERT_IMPL(std::string revision_name) : m_revision_name(std::move(revision_name)) {}

    void set_facade(CMP_FACADE* facade) override {
        if (facade == nullptr)
            MSG_INTERNAL_ERROR::report("facade != NULL", TAG, FILE_NAME, __LINE__);
        m_facade = facade;
    }

    bool run_pre_change_step() override { return accessories()->is_pre_change_ok(m_facade); }
    bool run_post_change_step() override { return accessories()->is_post_change_ok(m_facade); }

private:
    static TDC_ACCESSORIES* accessories() {
        TDC_ACCESSORIES* tdc_accessories = tdc_get_accessories();
        if (tdc_accessories == nullptr)
            MSG_INTERNAL_ERROR::report("tdc_accessories != NULL", TAG, FILE_NAME, __LINE__);
        return tdc_accessories;
    }

    std::string m_revision_name;
    CMP_FACADE* m_facade = nullptr;
};

} // namespace

FIT2_TIMING_EXPERT* fit2_new_timing_expert(std::string revision_name) {
    if (revision_name.empty())
        MSG_INTERNAL_ERROR::report("::gen_strlen(rev_name.c_str()) != 0", TAG, FILE_NAME, __LINE__);
    FIT2_TIMING_EXPERT* timing_expert = mem_new_wrapper<FIT2_TIMING_EXPERT_IMPL>(
        "FIT2_TIMING_EXPERT_IMPL", FILE_NAME, std::move(revision_name));
    if (timing_expert == nullptr)
        MSG_INTERNAL_ERROR::report("timing_expert != NULL", TAG, FILE_NAME, __LINE__);
    return timing_expert;
}
