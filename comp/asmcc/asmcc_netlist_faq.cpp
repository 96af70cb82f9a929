#include "asmcc_netlist_faq.h"

#include "msgcore/msg_internal_error.h"

ASMCC_NETLIST_FAQ::ASMCC_NETLIST_FAQ(ASMCC_SOURCE_NETLIST_TYPE type, bool prewired_periphery,
                                     bool processing_set_excludes, bool transform_set_excludes,
                                     bool bits_set_excludes)
    : m_source_netlist_type(type), m_prewired_periphery(prewired_periphery),
      m_configuration_data_unsafe(false), m_prewiring_completed(false),
      m_processing_set_excludes(processing_set_excludes), m_transform_set_excludes(transform_set_excludes),
      m_bits_set_excludes(bits_set_excludes) {}

ASMCC_NETLIST_FAQ::~ASMCC_NETLIST_FAQ() = default;

bool ASMCC_NETLIST_FAQ::source_netlist_contains_routing_data() const {
    switch (static_cast<long32>(m_source_netlist_type)) {
    case 0:
    case 1:
        return false;
    case ASMCC_SOURCE_NETLIST_WITH_ROUTING_DATA:
        return true;
    default:
        MSG_INTERNAL_ERROR::report("Unrecognized type", "ASMCC", __FILE__, __LINE__);
    }
}

bool ASMCC_NETLIST_FAQ::block_should_be_processed(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    return is_selected(m_block_processing_set, m_processing_set_excludes, block_type);
}

bool ASMCC_NETLIST_FAQ::block_should_be_transformed_to_bcm(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    return is_selected(m_bcm_transform_set, m_transform_set_excludes, block_type);
}

bool ASMCC_NETLIST_FAQ::bcm_should_be_written_out_using_bits(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    return is_selected(m_bcm_parameters_mapped_to_bits_set, m_bits_set_excludes, block_type);
}

void ASMCC_NETLIST_FAQ::add_block_to_block_processing_set(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    m_block_processing_set.insert(block_type);
}

void ASMCC_NETLIST_FAQ::add_block_to_bcm_transform_set(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    m_bcm_transform_set.insert(block_type);
}

void ASMCC_NETLIST_FAQ::add_block_to_bcm_parameters_mapped_to_bits_set(
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    m_bcm_parameters_mapped_to_bits_set.insert(block_type);
}

bool ASMCC_NETLIST_FAQ::logical_atoms_expected_in_post_asm_netlist() const {
    return !m_transform_set_excludes || !m_bcm_transform_set.empty();
}

bool ASMCC_NETLIST_FAQ::netlist_options_prohibit_a_good_configuration_file() const {
    const bool all_processed = m_processing_set_excludes && m_block_processing_set.empty();
    const bool all_transformed = m_transform_set_excludes && m_bcm_transform_set.empty();
    return !(m_source_netlist_type == ASMCC_SOURCE_NETLIST_WITH_ROUTING_DATA && m_prewired_periphery &&
             !m_configuration_data_unsafe && all_processed && all_transformed);
}
