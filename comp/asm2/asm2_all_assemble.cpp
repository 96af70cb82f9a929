#include "asm2_all_assemble.h"

#include "asm2_bcm_assemble.h"
#include "asm2_common.h"
#include "asm2_convert_dbcm.h"
#include "asm2_project_check.h"
#include "asm2_rpi_assemble.h"

#include "msgcore/msg_post.h"

#include <algorithm>
#include <vector>

ASM2_INSTANCE::ASM2_INSTANCE(ASMM_ITYPE_FACTORY& factory, ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS& attributes_to_bits)
    : m_factory(factory), m_model(bitsmodel_create_iinstance(factory, attributes_to_bits)),
      m_converter(std::make_unique<ASM2_CONVERT_DBCM>(*m_model)) {}

ASM2_INSTANCE::~ASM2_INSTANCE() {
    // The converter goes first: it works on the model instance.
    m_converter.reset();
    m_model.reset();
}

void ASM2_INSTANCE::assemble(const ASM2_PROJECT_DATA& project, ASM2_IDEVICE* device) {
    if (device == nullptr)
        ASM2_ERROR("device != NULL");
    msg_local_debug(ASM2_TAG, 2, "%s", "NYI: dump_asmre");
    msg_local_debug(ASM2_TAG, 2, "%s", "NYI: dump_asm_netlist");
    if (project.get_bcm_chip() != nullptr && project.get_bcm_device() != nullptr)
        asm2_check_project_data(*m_model->get_type_library(), *project.get_bcm_chip(), *project.get_bcm_device());
    ASMM_BLOCK_DEVICE* block_device = device->get_block_model_device(*m_model);
    {
        ASM2_BCM_ASSEMBLE blocks(*m_model, *m_converter);
        blocks.assemble(project.get_bcm_chip(), project.get_bcm_device(), block_device);
    }
    {
        ASM2_RPI_ASSEMBLE routing(*m_model);
        routing.assemble(project.get_bcm_chip(), project.get_bcm_device(), block_device);
    }
    device->get_type()->after_assembly();
}

void ASM2_CRF_ROUTING::route(std::uint32_t from, std::uint32_t to) {
    if (m_listener == nullptr)
        ASM2_ERROR("m_listener != NULL");
    std::vector<std::uint32_t> written;
    const std::int32_t group = m_route_info.get_destination_bit_group(from, to);
    if (group >= 0) {
        const auto g = static_cast<std::uint32_t>(group);
        const std::int32_t count = m_route_info.get_num_bits_in_group(from, g);
        for (std::int32_t i = 0; i < count; ++i) {
            auto address = static_cast<std::uint32_t>(m_route_info.get_flat_address(from, g, static_cast<std::uint32_t>(i)));
            if (address == 0x0FFFFFFAu)
                address = 0xFFFFFFFAu;
            m_listener->set_bit(address, true);
            written.push_back(address);
        }
    }
    const std::int32_t exclusions = m_route_info.get_num_exclusion_groups(to);
    for (std::int32_t j = 0; j < exclusions; ++j) {
        const auto g = static_cast<std::uint32_t>(m_route_info.get_exclusion_bit_group(to, j));
        const std::int32_t count = m_route_info.get_num_bits_in_group(to, g);
        for (std::int32_t k = 0; k < count; ++k) {
            const auto address =
                static_cast<std::uint32_t>(m_route_info.get_flat_address(to, g, static_cast<std::uint32_t>(k)));
            if (std::find(written.begin(), written.end(), address) != written.end())
                continue;
            m_listener->set_bit(address, false);
            written.push_back(address);
        }
    }
}

ASM2_IINSTANCE* bitsnext_create_iinstance(ASMM_ITYPE_FACTORY& factory,
                                          ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS& attributes_to_bits) {
    return new ASM2_INSTANCE(factory, attributes_to_bits);
}

ASM2_CRF_IROUTING* bitsnext_create_crf_irouting(ASM2_IROUTE_INFO& route_info) {
    return new ASM2_CRF_ROUTING(route_info);
}
