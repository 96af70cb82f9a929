// The device type (a device name with its configuration-image geometry, from the type library that the
// registry holds for the name) and the routing-data adapter over the die graph.
#pragma once

#include "asm2_export.h"

#include <string>

class ASM2_TYPE_DEVICE_DIMENSIONS final : public ASM2_ITYPE_DEVICE_DIMENSIONS {
public:
    std::uint32_t get_cram_data_width() const override { return m_cram_data_width; }
    std::uint32_t get_cram_address_width() const override { return m_cram_address_width; }
    std::uint32_t get_cff_width() const override { return m_cff_width; }
    std::uint32_t get_extra_width() const override { return m_extra_width; }

    void set(std::uint32_t data_width, std::uint32_t address_width, std::uint32_t cff_width) {
        m_cram_data_width = data_width;
        m_cram_address_width = address_width;
        m_cff_width = cff_width;
        m_extra_width = 0;
    }

private:
    std::uint32_t m_cram_data_width = 0;
    std::uint32_t m_cram_address_width = 0;
    std::uint32_t m_cff_width = 0;
    std::uint32_t m_extra_width = 0;
};

class ASM2_TYPE_DEVICE final : public ASM2_ITYPE_DEVICE {
public:
    // Empty names and zero geometries, then initialise with the two names.
    ASM2_TYPE_DEVICE(const std::string& part_name, const std::string& device_name);

    std::string get_part_name() const override { return m_part_name; }
    std::string get_device_name() const override { return m_device_name; }
    const ASM2_ITYPE_DEVICE_DIMENSIONS* get_first_geometry() const override { return &m_first; }
    const ASM2_ITYPE_DEVICE_DIMENSIONS* get_second_geometry() const override { return &m_second; }
    ASM2_IDEVICE* create_device() override;
    void after_assembly() override {}
    const void* reserved_query_7() const override { return nullptr; }
    bool reserved_query_8() const override { return false; }
    bool reserved_query_9() const override { return false; }
    void initialise(const std::string& part_name, const std::string& device_name) override;

private:
    std::string m_part_name;
    std::string m_device_name;
    ASM2_TYPE_DEVICE_DIMENSIONS m_first;
    ASM2_TYPE_DEVICE_DIMENSIONS m_second;
};

class ASM2_ROUTE_INFO final : public ASM2_IROUTE_INFO {
public:
    // Both borrowed.
    ASM2_ROUTE_INFO(DKRN_ROUTE_INFO* route, DKRN_ROUTE_ASM_INFO* assembly) : m_route(route), m_asm(assembly) {}

    std::uint32_t get_global_id(DKRN_GRAPH_TYPE type, const ZGL::UID32& uid) const override;
    std::int32_t get_destination_bit_group(std::uint32_t from, std::uint32_t to) const override;
    std::int32_t get_num_exclusion_groups(std::uint32_t node) const override;
    std::int32_t get_exclusion_bit_group(std::uint32_t node, std::int32_t index) const override;
    std::int32_t get_num_bits_in_group(std::uint32_t node, std::uint32_t group) const override;
    std::int32_t get_flat_address(std::uint32_t node, std::uint32_t group, std::uint32_t index) const override;
    bool is_encoded_bit_high(std::uint32_t node, std::uint32_t group, std::uint32_t index) const override;
    bool is_data_loaded() const override;
    bool load_data() override;

private:
    DKRN_ROUTE_INFO* m_route;
    DKRN_ROUTE_ASM_INFO* m_asm;
};
