#include "asm2_type_device.h"

#include "asm2_bits.h"
#include "asm2_common.h"

#include "bitsfactory/asmm_type_factory.h"

// The interfaces' destructors and the geometry's two shared operations live here, once.
ASM2_ITYPE_DEVICE_DIMENSIONS::~ASM2_ITYPE_DEVICE_DIMENSIONS() = default;
ASM2_ITYPE_DEVICE::~ASM2_ITYPE_DEVICE() = default;
ASM2_IROUTE_INFO::~ASM2_IROUTE_INFO() = default;
ASM2_IBITS::~ASM2_IBITS() = default;
ASM2_CRF_IROUTING_LISTENER::~ASM2_CRF_IROUTING_LISTENER() = default;
ASM2_IDEVICE::~ASM2_IDEVICE() = default;
ASM2_ICONVERT_DBCM::~ASM2_ICONVERT_DBCM() = default;
ASM2_PROJECT_DATA::~ASM2_PROJECT_DATA() = default;
ASM2_IINSTANCE::~ASM2_IINSTANCE() = default;
ASM2_CRF_IROUTING::~ASM2_CRF_IROUTING() = default;
ASM2_ISCRIPTING0::~ASM2_ISCRIPTING0() = default;
ZASM_ACCESSOR_PROXY::~ZASM_ACCESSOR_PROXY() = default;

std::uint32_t ASM2_ITYPE_DEVICE_DIMENSIONS::get_cram_bit_count() const {
    return get_cram_data_width() * get_cram_address_width();
}

std::uint32_t ASM2_ITYPE_DEVICE_DIMENSIONS::get_bytes(std::uint32_t bits) const {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(bits) + 7) / 8);
}

ASM2_TYPE_DEVICE::ASM2_TYPE_DEVICE(const std::string& part_name, const std::string& device_name) {
    initialise(part_name, device_name);
}

ASM2_IDEVICE* ASM2_TYPE_DEVICE::create_device() {
    return new ASM2_DEVICE(*this);
}

void ASM2_TYPE_DEVICE::initialise(const std::string& part_name, const std::string& device_name) {
    m_part_name = part_name;
    m_device_name = device_name;
    ASMM_ITYPE_FACTORY* factory = bitsfactory_get_type_factory_registry().find(device_name);
    const std::uint32_t id = factory ? factory->get_device_catalogue().get_device_id(device_name) : 0;
    if (id == 0)
        ASM2_ERROR("Unknown device_name = " + device_name);
    const ASMM_DEVICE_DESCRIPTION* description = factory->get_device_table().get_device_description(id);
    if (description == nullptr)
        ASM2_ERROR("Unknown device_name = " + device_name);
    const ASMM_GEOMETRY_RECORD& first = description->get_geometry(0);
    const ASMM_GEOMETRY_RECORD& second = description->get_geometry(1);
    m_first.set(first.get_cram_data_width(), first.get_cram_address_width(), first.get_cff_width());
    m_second.set(second.get_cram_data_width(), second.get_cram_address_width(), second.get_cff_width());
}

std::uint32_t ASM2_ROUTE_INFO::get_global_id(DKRN_GRAPH_TYPE type, const ZGL::UID32& uid) const {
    return m_route->get_global_id(type, uid);
}

std::int32_t ASM2_ROUTE_INFO::get_destination_bit_group(std::uint32_t from, std::uint32_t to) const {
    return m_asm->get_destination_bit_group(from, to);
}

std::int32_t ASM2_ROUTE_INFO::get_num_exclusion_groups(std::uint32_t node) const {
    return m_asm->get_num_exclusion_groups(node);
}

std::int32_t ASM2_ROUTE_INFO::get_exclusion_bit_group(std::uint32_t node, std::int32_t index) const {
    return m_asm->get_exclusion_bit_group(node, index);
}

std::int32_t ASM2_ROUTE_INFO::get_num_bits_in_group(std::uint32_t node, std::uint32_t group) const {
    return static_cast<std::int32_t>(m_asm->get_asm_node(node).get_num_bits_in_group(group));
}

std::int32_t ASM2_ROUTE_INFO::get_flat_address(std::uint32_t node, std::uint32_t group, std::uint32_t index) const {
    return static_cast<std::int32_t>(m_asm->get_asm_node(node).get_single_bit(group, index).get_flat_address());
}

bool ASM2_ROUTE_INFO::is_encoded_bit_high(std::uint32_t node, std::uint32_t group, std::uint32_t index) const {
    return m_asm->get_asm_node(node).get_single_bit(group, index).is_encoded_bit_high();
}

bool ASM2_ROUTE_INFO::is_data_loaded() const {
    return m_route->is_data_loaded() && m_asm->is_data_loaded();
}

bool ASM2_ROUTE_INFO::load_data() {
    return m_route->load_data() && m_asm->load_data();
}

ASM2_IROUTE_INFO* bitsnext_create_iroute_info(DKRN_DIE_INFO& die) {
    return new ASM2_ROUTE_INFO(die.get_route_info(), die.get_route_asm_info());
}
