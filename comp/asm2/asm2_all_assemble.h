// The assembler instance of one device type (the block model's instance and the attribute converter;
// an assembly runs the block pass, then the RPI pass) and CRF routing.
#pragma once

#include "asm2_export.h"

#include <memory>

class ASM2_INSTANCE final : public ASM2_IINSTANCE {
public:
    ASM2_INSTANCE(ASMM_ITYPE_FACTORY& factory, ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS& attributes_to_bits);
    ~ASM2_INSTANCE() override;

    void assemble(const ASM2_PROJECT_DATA& project, ASM2_IDEVICE* device) override;
    ASM2_ICONVERT_DBCM* get_converter() override { return m_converter.get(); }
    ASMM_IINSTANCE* get_model_instance() override { return m_model.get(); }

private:
    ASMM_ITYPE_FACTORY& m_factory;
    std::unique_ptr<ASMM_IINSTANCE> m_model;
    std::unique_ptr<ASM2_ICONVERT_DBCM> m_converter;
};

class ASM2_CRF_ROUTING final : public ASM2_CRF_IROUTING {
public:
    explicit ASM2_CRF_ROUTING(ASM2_IROUTE_INFO& route_info) : m_route_info(route_info) {}
    void set_listener(ASM2_CRF_IROUTING_LISTENER* listener) override { m_listener = listener; }
    void route(std::uint32_t from, std::uint32_t to) override;

private:
    ASM2_CRF_IROUTING_LISTENER* m_listener = nullptr;
    ASM2_IROUTE_INFO& m_route_info;
};
