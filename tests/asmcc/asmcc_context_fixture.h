// A test of the assembler core whose shared context (the ASM_MODEL statics the core itself reads)
// starts and ends clear, on top of clean stand-in state.
#pragma once

#include "asmcc_model_export.h"
#include "zen_test.h"

namespace asmcc_test {

// Opens the protected reset of the current-atom statics to tests.
class RESETTER : public ASM_ATOM_PREPROCESSOR {
public:
    RESETTER() : ASM_ATOM_PREPROCESSOR(0) {}
    using ASM_ATOM_PREPROCESSOR::reset_static_indicies;

protected:
    void pre_process_atom_impl(CDB_ATOM_NODE*) override {}
};

class CONTEXT_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        zen_test::STANDIN_TEST::SetUp();
        clear();
    }
    void TearDown() override {
        clear();
        zen_test::STANDIN_TEST::TearDown();
    }

    static void clear() {
        RESETTER::reset_static_indicies();
        ASM_MODEL::unregister_chip_model();
        ASM_MODEL::unregister_cga_interface();
        ASM_MODEL::register_caddy_shack(nullptr);
        ASM_MODEL::register_subspace_czar(nullptr);
        ASM_MODEL::set_fixara_mode(false);
        ASM_MODEL::set_pe_test_mode(false);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
        ASM_MODEL::s_asm_block_model_map.clear();
    }
};

} // namespace asmcc_test
