#include "bitsmodel/asmm_instance.h"

#include "msgcore/msg_internal_error.h"

#include <string>

namespace {

[[noreturn]] void model_error(const std::string& text) {
    MSG_INTERNAL_ERROR::report(text.c_str(), "ASMM", __FILE__, __LINE__);
}

void check_index(int index, std::size_t count, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        model_error(std::string(what) + " index " + std::to_string(index) + " is out of range 0.." +
                    std::to_string(static_cast<long long>(count) - 1));
}

void write_bit(std::uint8_t* bytes, std::uint32_t address, bool value) {
    if (!bytes)
        return;
    const auto mask = static_cast<std::uint8_t>(1u << (address % 8));
    if (value)
        bytes[address / 8] |= mask;
    else
        bytes[address / 8] &= static_cast<std::uint8_t>(~mask);
}

class MODEL_INSTANCE final : public ASMM_IINSTANCE {
public:
    MODEL_INSTANCE(ASMM_ITYPE_FACTORY& factory, ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS& externals)
        : m_library(factory), m_engine(externals), m_records(factory) {}
    const ASMM_TYPE_LIBRARY* get_type_library() const override { return &m_library; }
    const ASMM_BIT_ENGINE* get_bit_engine() const override { return &m_engine; }
    const ASMM_RECORD_FACTORY* get_record_factory() const override { return &m_records; }

private:
    ASMM_TYPE_LIBRARY m_library;
    ASMM_BIT_ENGINE m_engine;
    ASMM_RECORD_FACTORY m_records;
};

} // namespace

const ASMM_ATTRIBUTE_DESCRIPTOR& ASMM_ATTRIBUTE_SET_TYPE::get_attribute_descriptor(int index) const {
    check_index(index, m_type.attributes.size(), "attribute");
    return m_type.attributes[static_cast<std::size_t>(index)];
}

ASMM_ATTRIBUTE_SET::ASMM_ATTRIBUTE_SET(const ASMM_BLOCK_TYPE& type)
    : m_type(type), m_symbols(type.attributes.size()), m_bitvecs(type.attributes.size()) {}

void ASMM_ATTRIBUTE_SET::set_symbol_value(int index, const ASMM_SYMBOL& value) {
    if (m_type.get_attribute_descriptor(index).value_kind != ASMM_ATTRIBUTE_DESCRIPTOR::SYMBOL)
        model_error("attribute " + m_type.get_attribute_descriptor(index).name.get_name() + " takes a bit vector");
    m_symbols[static_cast<std::size_t>(index)] = value;
}

void ASMM_ATTRIBUTE_SET::set_bitvec(int index, const ZTL_BOOL_VECTOR& value) {
    if (m_type.get_attribute_descriptor(index).value_kind != ASMM_ATTRIBUTE_DESCRIPTOR::BIT_VECTOR)
        model_error("attribute " + m_type.get_attribute_descriptor(index).name.get_name() + " takes a symbol");
    m_bitvecs[static_cast<std::size_t>(index)] = value;
}

ASMM_SYMBOL ASMM_ATTRIBUTE_SET::get_symbol_value(int index) const {
    check_index(index, m_symbols.size(), "attribute");
    return m_symbols[static_cast<std::size_t>(index)];
}

const ZTL_BOOL_VECTOR& ASMM_ATTRIBUTE_SET::get_bitvec(int index) const {
    check_index(index, m_bitvecs.size(), "attribute");
    return m_bitvecs[static_cast<std::size_t>(index)];
}

const ASMM_BIT_DESCRIPTOR& ASMM_BIT_RECORD_DESCRIPTION::get_bit_descriptor(int index) const {
    check_index(index, m_type.bits.size(), "bit");
    return m_type.bits[static_cast<std::size_t>(index)];
}

ASMM_BIT_RECORD::ASMM_BIT_RECORD(const ASMM_BLOCK_TYPE& type)
    : m_type(type), m_description(type), m_bits(type.bits.size(), 2) {}

void ASMM_BIT_RECORD::set_bit(int index, bool value) {
    check_index(index, m_bits.size(), "bit");
    m_bits[static_cast<std::size_t>(index)] = value ? 1 : 0;
}

bool ASMM_BIT_RECORD::get_bit(int index) const {
    check_index(index, m_bits.size(), "bit");
    return m_bits[static_cast<std::size_t>(index)] == 1;
}

bool ASMM_BIT_RECORD::is_defined(int index) const {
    check_index(index, m_bits.size(), "bit");
    return m_bits[static_cast<std::size_t>(index)] != 2;
}

std::uint32_t ASMM_BIT_RECORD::get_frame_count() const {
    const auto bits = static_cast<std::uint32_t>(m_bits.size());
    const std::uint32_t width = m_type.frame_width;
    return width == 0 ? bits : (bits + width - 1) / width;
}

char ASMM_BIT_RECORD::get_image_bit(std::uint32_t frame, std::uint32_t index) const {
    const std::uint64_t bit = static_cast<std::uint64_t>(frame) * m_type.frame_width + index;
    if (bit >= m_bits.size() || m_bits[bit] == 2)
        return 'x';
    return m_bits[bit] == 1 ? '1' : '0';
}

void ASMM_BLOCK_DEVICE::bind_cram(std::uint32_t address_width, std::uint32_t data_width, std::uint8_t* image,
                                  std::uint8_t* memory) {
    if (m_cram_binds != 0)
        model_error("the CRAM of device " + m_type.name.get_name() + " is bound already");
    ++m_cram_binds;
    m_cram_bits = address_width * data_width;
    m_cram_image = image;
    m_cram_memory = memory;
}

void ASMM_BLOCK_DEVICE::bind_cff(std::uint32_t width, std::uint8_t* image, std::uint8_t* memory) {
    if (m_cff_bits != 0)
        model_error("the CFF of device " + m_type.name.get_name() + " is bound already");
    m_cff_bits = width;
    m_cff_image = image;
    m_cff_memory = memory;
}

int ASMM_BLOCK_DEVICE::get_uid_index(const ASMM_SYMBOL& uid) const {
    for (std::size_t i = 0; i < m_type.blocks.size(); ++i)
        if (m_type.blocks[i].uid == uid)
            return static_cast<int>(i);
    return -1;
}

bool ASMM_BLOCK_DEVICE::write_cram_bit(std::uint32_t address, bool value) {
    if (address >= m_cram_bits)
        return false;
    write_bit(m_cram_image, address, value);
    write_bit(m_cram_memory, address, value);
    return true;
}

bool ASMM_BLOCK_DEVICE::read_cram_bit(std::uint32_t address, bool& value) const {
    const std::uint8_t* bytes = m_cram_image != nullptr ? m_cram_image : m_cram_memory;
    if (address >= m_cram_bits || bytes == nullptr)
        return false;
    value = ((bytes[address / 8] >> (address % 8)) & 1u) != 0;
    return true;
}

bool ASMM_BLOCK_DEVICE::rpi(const ASMM_SYMBOL& mux, const ASMM_SYMBOL& signal, bool bit) {
    for (const ASMM_ROUTING_BIT& routing : m_type.routing_bits)
        if (routing.mux == mux && routing.signal == signal)
            return write_cram_bit(routing.address, bit);
    return false;
}

int ASMM_TYPE_LIBRARY::get_block_type_index(const ASMM_SYMBOL& type) const {
    const std::vector<ASMM_BLOCK_TYPE>& types = m_factory.get_block_types();
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].symbol == type)
            return types[i].assembled ? static_cast<int>(i) : -1;
    return -1;
}

const ASMM_SYMBOL& ASMM_TYPE_LIBRARY::get_family_symbol() const {
    m_family = m_factory.get_family();
    return m_family;
}

const ASMM_BLOCK_TYPE& ASMM_RECORD_FACTORY::block_type(const ASMM_SYMBOL& type) const {
    const ASMM_BLOCK_TYPE* found = m_factory.find_block_type(type);
    if (!found)
        model_error("\"" + type.get_name() + "\" is not a block type of type library " + m_factory.get_name());
    return *found;
}

std::unique_ptr<ASMM_ATTRIBUTE_SET> ASMM_RECORD_FACTORY::create_attribute_set(const ASMM_SYMBOL& type) const {
    return std::make_unique<ASMM_ATTRIBUTE_SET>(block_type(type));
}

std::unique_ptr<ASMM_INTERMEDIATE_RECORD> ASMM_RECORD_FACTORY::create_intermediate_record(const ASMM_SYMBOL& type) const {
    return std::make_unique<ASMM_INTERMEDIATE_RECORD>(block_type(type));
}

std::unique_ptr<ASMM_BIT_RECORD> ASMM_RECORD_FACTORY::create_bit_record(const ASMM_SYMBOL& type) const {
    return std::make_unique<ASMM_BIT_RECORD>(block_type(type));
}

std::unique_ptr<ASMM_BLOCK_DEVICE> ASMM_RECORD_FACTORY::create_device(const ASMM_SYMBOL& device) const {
    const ASMM_DEVICE_TYPE* type = m_factory.find_device_type(device);
    return type ? std::make_unique<ASMM_BLOCK_DEVICE>(*type) : nullptr;
}

void ASMM_BIT_ENGINE::attributes_to_intermediate(const ASMM_ATTRIBUTE_SET& attributes,
                                                 ASMM_INTERMEDIATE_RECORD& record) const {
    if (attributes.get_type().get_block_type_symbol() != record.get_values().get_type().get_block_type_symbol())
        model_error("the intermediate record is of another block type");
    const int count = attributes.get_type().get_attribute_count();
    for (int i = 0; i < count; ++i) {
        if (attributes.get_type().get_attribute_descriptor(i).value_kind == ASMM_ATTRIBUTE_DESCRIPTOR::SYMBOL)
            record.values().set_symbol_value(i, attributes.get_symbol_value(i));
        else
            record.values().set_bitvec(i, attributes.get_bitvec(i));
    }
}

void ASMM_BIT_ENGINE::intermediate_to_bits(const ASMM_INTERMEDIATE_RECORD& record, ASMM_BIT_RECORD& bits) const {
    if (record.get_values().get_type().get_block_type_symbol() != bits.get_block_type_symbol())
        model_error("the bit record is of another block type");
    m_externals.convert(record.get_values(), bits);
}

bool ASMM_BIT_ENGINE::write(const ASMM_BIT_RECORD& bits, ASMM_BLOCK_DEVICE& device, const ASMM_SYMBOL& uid) const {
    const int index = device.get_uid_index(uid);
    if (index < 0 || !device.is_cram_bound())
        return false;
    const ASMM_DEVICE_BLOCK& block = device.get_device_type().blocks[static_cast<std::size_t>(index)];
    for (int j = 0; j < bits.get_width(); ++j)
        if (bits.is_defined(j))
            device.write_cram_bit(block.get_bit_address(j), bits.get_bit(j));
    return true;
}

ASMM_IINSTANCE* bitsmodel_create_iinstance(ASMM_ITYPE_FACTORY& factory,
                                           ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS& externals) {
    auto* instance = new MODEL_INSTANCE(factory, externals);
    externals.attach(*instance);
    return instance;
}
