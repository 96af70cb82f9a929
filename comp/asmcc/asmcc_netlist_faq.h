// Facts about the netlist the assembler was given and about what the run is to make of it.
//
// The host builds one object per assembly run and registers it with ASM_MODEL::register_netlist_faq
// (ASM_MODEL::unregister_netlist_faq deletes it). Each of the three block-type sets works with its
// excludes flag: false makes the set an inclusion list (nothing selected while it is empty), true an
// exclusion list (every type selected while it is empty).
#pragma once

#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "zen_long_sys.h"

#include <set>

// The kind of source netlist: 0 and 1 carry no routing data, 2 does.
enum ASMCC_SOURCE_NETLIST_TYPE : long32 { ASMCC_SOURCE_NETLIST_WITH_ROUTING_DATA = 2 };

class BITSCORE_EXPORT ASMCC_NETLIST_FAQ {
public:
    ASMCC_NETLIST_FAQ(ASMCC_SOURCE_NETLIST_TYPE type, bool prewired_periphery, bool processing_set_excludes,
                      bool transform_set_excludes, bool bits_set_excludes);
    ~ASMCC_NETLIST_FAQ();

    // Types 0 and 1 false, 2 true; any other type is an internal error.
    bool source_netlist_contains_routing_data() const;
    bool generate_netlist_with_prewired_periphery() const { return m_prewired_periphery; }
    bool prewiring_has_completed() const { return m_prewiring_completed; }
    // Both flags only ever go from false to true.
    void flag_that_prewiring_has_completed() { m_prewiring_completed = true; }
    void flag_that_configuration_data_is_unsafe() { m_configuration_data_unsafe = true; }

    bool block_should_be_processed(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    bool block_should_be_transformed_to_bcm(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    bool bcm_should_be_written_out_using_bits(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    void add_block_to_block_processing_set(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    void add_block_to_bcm_transform_set(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
    void add_block_to_bcm_parameters_mapped_to_bits_set(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

    // Logical atoms remain after assembly unless every block type is transformed to a BCM atom.
    bool logical_atoms_expected_in_post_asm_netlist() const;
    // A good configuration file needs a routed source netlist with a prewired periphery, configuration
    // data that stayed safe, and every block type both processed and transformed.
    bool netlist_options_prohibit_a_good_configuration_file() const;

private:
    using BLOCK_TYPE_SET = std::set<ASMDB_ARCH_GROUP_BLOCK_TYPE>;

    static bool is_selected(const BLOCK_TYPE_SET& set, bool excludes,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
        return (set.count(block_type) != 0) != excludes;
    }

    ASMCC_SOURCE_NETLIST_TYPE m_source_netlist_type;
    bool m_prewired_periphery;
    bool m_configuration_data_unsafe;
    bool m_prewiring_completed;
    bool m_processing_set_excludes;
    BLOCK_TYPE_SET m_block_processing_set;
    bool m_transform_set_excludes;
    BLOCK_TYPE_SET m_bcm_transform_set;
    bool m_bits_set_excludes;
    BLOCK_TYPE_SET m_bcm_parameters_mapped_to_bits_set;
};
