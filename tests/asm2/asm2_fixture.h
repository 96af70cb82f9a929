// What the second-generation assembler's tests share: the shipped type library registered, a
// block configuration chip built in the test, and project data over it.
#pragma once

#include "zen_test.h"

#include "asm2_export.h"

#include "bitsfactory/asmm_type_factory.h"
#include "blockcfgbase/dbcm_model.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "symbolcore/zsym.h"

#include <memory>
#include <string>

namespace asm2_test {

inline std::string shipped_library() {
    return gen_get_device_db_fullpath() + "/asm2/ddb_ombrex5_asmm";
}

inline void register_ombrex5() {
    bitsfactory_get_type_factory_registry().register_factory("ombrex5", shipped_library());
}

// The scripting state, emptied around each test (it lives for the process).
class ASM2_TEST : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        zen_test::STANDIN_TEST::SetUp();
        state().reset();
        register_ombrex5();
    }
    void TearDown() override {
        state().reset();
        zen_test::STANDIN_TEST::TearDown();
    }
    static ASM2_ISTATE& state() { return dynamic_cast<ASM2_ISTATE&>(bitsnext_get_iscripting0()); }
};

// A lab block with its intent: lut__mode (custom), lut__mask (direct, 8 bits), ff__enable (custom).
struct CHIP {
    DBCM_CHIP chip;
    CHIP() {
        auto lab = std::make_unique<DBCM_INTENT>(ZSYM("lab"));
        lab->add_attribute(DBCM_ATTRIBUTE(ZSYM("lut__mode"), DBCM_ATTRIBUTE::CUSTOM, ZSYM("LUT__normal"), 0));
        lab->add_attribute(DBCM_ATTRIBUTE(ZSYM("lut__mask"), DBCM_ATTRIBUTE::DIRECT, ZSYM(), 8));
        lab->add_attribute(DBCM_ATTRIBUTE(ZSYM("ff__enable"), DBCM_ATTRIBUTE::CUSTOM, ZSYM("OFF"), 0));
        chip.add_intent(std::move(lab));
        chip.get_device()->set_device_name("ombrex5");
    }
    // A lab block with every attribute.
    DBCM_INSTANCE* lab(const std::string& path, int x, const char* mode = "LUT__arith") {
        DBCM_INSTANCE* block = chip.add_block(BCM_HPATH::from_text(path), ZSYM("lab"), x, 1, 0);
        block->set_symbol(BCM_SYMBOL(ZSYM("lut__mode")), ZSYM(mode));
        ZTL_BOOL_VECTOR mask;
        mask = "00000001";
        block->set_bitvec(BCM_SYMBOL(ZSYM("lut__mask")), mask);
        block->set_symbol(BCM_SYMBOL(ZSYM("ff__enable")), ZSYM("ON"));
        return block;
    }
};

class PROJECT final : public ASM2_PROJECT_DATA {
public:
    explicit PROJECT(DBCM_CHIP& chip, const FIO_PATH* output = nullptr) : m_chip(chip), m_output(output) {}
    std::string get_device_name() const override { return m_chip.get_device()->get_device_name(); }
    DBCM_CHIP* get_bcm_chip() const override { return &m_chip; }
    DBCM_DEVICE* get_bcm_device() const override { return m_chip.get_device(); }
    const FIO_PATH* get_output_path() const override { return m_output; }

private:
    DBCM_CHIP& m_chip;
    const FIO_PATH* m_output;
};

} // namespace asm2_test
