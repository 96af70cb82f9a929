#include "msgcore/msg_user_error.h"
#include "asm2_bits.h"

#include "asm2_common.h"

#include "bitsfactory/asmm_type_factory.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace {

const char* const CREATOR = "Creator: Should be Zentor II BXXX etc.";
const char* const TITLE = "Untitled";

// The memory buffer that belongs to a section id and its size in bits; -1 for an id without one.
long long memory_bits_of(int id, const ASM2_ITYPE_DEVICE_DIMENSIONS& geometry) {
    switch (id) {
    case 0:
    case 1:
        return geometry.get_extra_width();
    case 2:
        return geometry.get_cram_bit_count();
    case 3:
        return geometry.get_cff_width();
    default:
        return -1;
    }
}

std::uint8_t* memory_of(int id, ASM2_IBITS& bits) {
    switch (id) {
    case 0:
        return bits.get_first_extra();
    case 1:
        return bits.get_second_extra();
    case 2:
        return bits.get_cram();
    case 3:
        return bits.get_cff();
    default:
        return nullptr;
    }
}

std::uint8_t* allocate_zeroed(std::uint32_t bytes) {
    if (bytes == 0)
        return nullptr;
    auto* data = new std::uint8_t[bytes];
    std::memset(data, 0, bytes);
    return data;
}

} // namespace

std::uint8_t* ASM2_BITS_PGMIO::data(int id) {
    PGMIO_SECTION* section = m_sections->get_section(id);
    return section ? section->get_data() : nullptr;
}

void ASM2_BITS_MEM::allocate(const ASM2_ITYPE_DEVICE_DIMENSIONS& geometry) {
    if (!((m_cram == nullptr) && (m_cff == nullptr)))
        ASM2_ERROR("(m_cram == NULL) && (m_cff == NULL)");
    m_cram = allocate_zeroed(geometry.get_bytes(geometry.get_cram_bit_count()));
    m_cff = allocate_zeroed(geometry.get_bytes(geometry.get_cff_width()));
    m_first_extra = allocate_zeroed(geometry.get_bytes(geometry.get_extra_width()));
    m_second_extra = allocate_zeroed(geometry.get_bytes(geometry.get_extra_width()));
}

void ASM2_BITS_MEM::release() {
    delete[] m_cram;
    delete[] m_cff;
    delete[] m_first_extra;
    delete[] m_second_extra;
    m_cram = m_cff = m_first_extra = m_second_extra = nullptr;
}

ASM2_DEVICE::ASM2_DEVICE(ASM2_ITYPE_DEVICE& type)
    : m_type(type), m_image(pgmio_pof2_get_factory().create_image()), m_sections(m_image->create_section_set()),
      m_header(m_image->create_header()), m_pgmio_bits(m_sections.get()) {
    const ASM2_ITYPE_DEVICE_DIMENSIONS& geometry = *type.get_second_geometry();
    m_sections->add_section(0, geometry.get_extra_width(), 0);
    m_sections->add_section(1, geometry.get_extra_width(), 0);
    m_sections->add_section(2, geometry.get_cram_data_width(), geometry.get_cram_address_width(), 0);
    m_sections->add_section(3, geometry.get_cff_width(), 0);
    m_sections->add_section(4, 520, 115712, 0);
    m_sections->add_section(5, 1277952, 0);
    m_sections->finish(0);
    m_header->set_creator(CREATOR);
    m_header->set_part(type.get_part_name());
    m_header->set_title(TITLE);
    m_memory_bits.allocate(geometry);
}

ASM2_DEVICE::~ASM2_DEVICE() = default;

void ASM2_DEVICE::read_sof(const FIO_PATH& path) {
    std::unique_ptr<PGMIO_POF> image = pgmio_pof2_get_factory().create_image();
    std::unique_ptr<PGMIO_SECTION_SET> sections = image->create_section_set();
    std::unique_ptr<PGMIO_HEADER> header = image->create_header();
    std::string error;
    if (!image->read(path, *header, *sections, &error))
        throw MSG_USER_ERROR_EXCEPTION(error);

    // Every section of the file must match the device's before anything is copied. A section the
    // device lacks compares with an empty one.
    for (const auto& entry : sections->get_section_map()) {
        const PGMIO_SECTION& read = *entry.second;
        const PGMIO_SECTION* mine = m_sections->get_section(entry.first);
        if (mine == nullptr || mine->get_kind() != read.get_kind() ||
            mine->get_size_in_bits() != read.get_size_in_bits()) {
            char text[512];
            std::snprintf(text, sizeof(text), "Inconsistent SOF sections: Expected %s(%d), Read %s(%d).",
                          mine ? mine->get_name().c_str() : "", mine ? static_cast<int>(mine->get_size_in_bits()) : 0,
                          read.get_name().c_str(), static_cast<int>(read.get_size_in_bits()));
            ASM2_ERROR(text);
        }
    }
    const ASM2_ITYPE_DEVICE_DIMENSIONS& geometry = *m_type.get_second_geometry();
    for (const auto& entry : sections->get_section_map()) {
        const PGMIO_SECTION& read = *entry.second;
        PGMIO_SECTION* mine = m_sections->get_section(entry.first);
        if (read.get_byte_length() != 0)
            std::memcpy(mine->get_data(), read.get_data(), read.get_byte_length());
        const long long bits = memory_bits_of(entry.first, geometry);
        std::uint8_t* memory = memory_of(entry.first, m_memory_bits);
        if (bits > 0 && memory != nullptr)
            std::memset(memory, 0xFF, geometry.get_bytes(static_cast<std::uint32_t>(bits)));
    }
    m_header->set_creator(header->get_creator());
    m_header->set_part(header->get_part());
    m_header->set_title(header->get_title());
}

bool ASM2_DEVICE::write_sof(const FIO_PATH& path) {
    std::string error;
    if (m_image->write(path, *m_header, *m_sections, &error))
        return true;
    fio_post_cannot_write(path.fullpath(), error);
    return false;
}

void ASM2_DEVICE::reserved_4() {
    ASM2_ERROR("Not Yet Implemented");
}

void ASM2_DEVICE::reserved_5() {
    ASM2_ERROR("Not Yet Implemented");
}

ASMM_BLOCK_DEVICE* ASM2_DEVICE::get_block_model_device(ASMM_IINSTANCE& instance) {
    if (m_block_device)
        return m_block_device.get();
    const std::string name = m_type.get_device_name();
    const ASMM_SYMBOL symbol = instance.get_type_library()->get_symbol_table()->lookup(name);
    if (symbol.is_null())
        ASM2_ERROR(name + " is not a known symbol");
    std::unique_ptr<ASMM_BLOCK_DEVICE> device = instance.get_record_factory()->create_device(symbol);
    if (!device)
        ASM2_ERROR(name + " is not a known device name");
    const ASM2_ITYPE_DEVICE_DIMENSIONS& geometry = *m_type.get_second_geometry();
    device->bind_cram(geometry.get_cram_address_width(), geometry.get_cram_data_width(), m_pgmio_bits.get_cram(),
                      m_memory_bits.get_cram());
    if (geometry.get_cff_width() != 0)
        device->bind_cff(geometry.get_cff_width(), m_pgmio_bits.get_cff(), m_memory_bits.get_cff());
    else
        std::cout << "WARNING: CFF WIDTH IS 0!" << std::endl;
    m_block_device = std::move(device);
    return m_block_device.get();
}

void ASM2_DEVICE::set_bit(std::uint32_t address, bool value) {
    const ASM2_ITYPE_DEVICE_DIMENSIONS& geometry = *m_type.get_second_geometry();
    std::uint8_t* cram = m_memory_bits.get_cram();
    if (cram == nullptr || address >= geometry.get_cram_bit_count())
        return;
    const auto mask = static_cast<std::uint8_t>(1u << (address % 8));
    if (value)
        cram[address / 8] |= mask;
    else
        cram[address / 8] &= static_cast<std::uint8_t>(~mask);
}
