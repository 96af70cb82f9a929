// The module's entry for the assembler host: the family model it builds and its factory.
#include "asmpll_fixture.h"

#include "asm_host_module.h"

#include <typeinfo>

extern "C" const ASM_HOST_MODULE* zen_asm_host_module();

using namespace asmpll_test;

namespace {

class PllModuleTest : public PLL_TEST {};

TEST_F(PllModuleTest, CreatesTheModelOfTheFamily) {
    use_family(8, 17);
    make_current();
    const ASM_HOST_MODULE* module = zen_asm_host_module();
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->name, "bitspll");
    const struct {
        int base, user;
        const std::type_info* model; // null: none
    } cases[] = {{48, 48, &typeid(ASMPLL_28NM_VELMORV_MODEL)},
                 {8, 8, &typeid(ASMPLL_28NM_SUNDRAV_MODEL)},
                 {8, 17, &typeid(ASMPLL_28NM_PELLIXV_MODEL)},
                 {8, 9, nullptr},
                 {56, 56, nullptr}};
    for (const auto& c : cases) {
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(c.base));
        ASM_MODEL::register_user_family(DEV_FAMILY_ENUM(c.user));
        ASM_MODEL::register_asmpll_model(nullptr);
        std::vector<ASM_MODEL*> models;
        module->create_models(nullptr, models);
        if (c.model == nullptr) {
            EXPECT_TRUE(models.empty()) << c.base << "/" << c.user;
            EXPECT_EQ(ASM_MODEL::s_asmpll_model, nullptr);
            continue;
        }
        ASSERT_EQ(models.size(), 1u) << c.base << "/" << c.user;
        EXPECT_EQ(typeid(*models[0]), *c.model);
        EXPECT_EQ(static_cast<ASM_MODEL*>(ASM_MODEL::s_asmpll_model), models[0]);
        // No arch group, no setting group.
        EXPECT_EQ(module->search_for_arch_groups(nullptr, nullptr, nullptr, models), nullptr);
        delete models[0];
    }
}

} // namespace
