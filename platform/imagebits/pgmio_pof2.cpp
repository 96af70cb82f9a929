#include "imagebits/pgmio_pof2.h"

#include "filecore/fio_file_system.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

// The SOF layout, all numbers little-endian 32-bit:
//   "ZENSOF1\n"                               magic, 8 bytes
//   creator, part, title                       each a length, then its bytes
//   section count
//   per section: id, kind (1 or 2), first dimension, second dimension (0 for kind 1), byte length,
//                then its bytes; ids ascending.

// The largest SOF file read: far above the image of the largest device (under 8 MB).
constexpr std::uint64_t PGMIO_POF_MAX_BYTES = 256ull << 20;

namespace {

const char MAGIC[8] = {'Z', 'E', 'N', 'S', 'O', 'F', '1', '\n'};
constexpr std::uint32_t MAX_TEXT = 1u << 16;

void put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put_text(std::string& out, const std::string& text) {
    put32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

class READER {
public:
    explicit READER(const std::string& bytes) : m_bytes(bytes) {}
    bool u32(std::uint32_t& value) {
        if (m_bytes.size() - m_at < 4)
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += 4;
        return true;
    }
    bool text(std::string& value) {
        std::uint32_t length = 0;
        if (!u32(length) || length > MAX_TEXT || m_bytes.size() - m_at < length)
            return false;
        value.assign(m_bytes, m_at, length);
        m_at += length;
        return true;
    }
    bool bytes(std::size_t length, const char*& data) {
        if (m_bytes.size() - m_at < length)
            return false;
        data = m_bytes.data() + m_at;
        m_at += length;
        return true;
    }
    bool at_end() const { return m_at == m_bytes.size(); }

private:
    const std::string& m_bytes;
    std::size_t m_at = 8;
};

} // namespace

PGMIO_SECTION::PGMIO_SECTION(int id, KIND kind, std::uint32_t first, std::uint32_t second)
    : m_id(id), m_kind(kind), m_first(first), m_second(kind == ONE_DIMENSIONAL ? 0 : second),
      m_bits(kind == ONE_DIMENSIONAL ? first : first * second), m_name("SECTION_" + std::to_string(id)),
      m_data((static_cast<std::size_t>(m_bits) + 7) / 8, 0) {}

PGMIO_SECTION* PGMIO_SECTION_SET::add_section(int id, std::uint32_t bits, int) {
    auto& slot = m_sections[id];
    slot = std::make_unique<PGMIO_SECTION>(id, PGMIO_SECTION::ONE_DIMENSIONAL, bits, 0);
    m_map[id] = slot.get();
    return slot.get();
}

PGMIO_SECTION* PGMIO_SECTION_SET::add_section(int id, std::uint32_t first, std::uint32_t second, int) {
    auto& slot = m_sections[id];
    slot = std::make_unique<PGMIO_SECTION>(id, PGMIO_SECTION::TWO_DIMENSIONAL, first, second);
    m_map[id] = slot.get();
    return slot.get();
}

PGMIO_SECTION* PGMIO_SECTION_SET::get_section(int id) {
    auto found = m_map.find(id);
    return found == m_map.end() ? nullptr : found->second;
}

const PGMIO_SECTION* PGMIO_SECTION_SET::get_section(int id) const {
    auto found = m_map.find(id);
    return found == m_map.end() ? nullptr : found->second;
}

void PGMIO_SECTION_SET::finish(int) {
    m_finished = true;
}

std::unique_ptr<PGMIO_SECTION_SET> PGMIO_POF::create_section_set() const {
    return std::make_unique<PGMIO_SECTION_SET>();
}

std::unique_ptr<PGMIO_HEADER> PGMIO_POF::create_header() const {
    return std::make_unique<PGMIO_HEADER>();
}

bool PGMIO_POF::read(const FIO_PATH& path, PGMIO_HEADER& header, PGMIO_SECTION_SET& sections,
                     std::string* error) const {
    const std::string file = path.fullpath();
    auto refuse = [&](const std::string& why) {
        if (error)
            *error = file + ": " + why;
        return false;
    };
    // A regular file only (a device or a FIFO would be read without end or wait), and no larger than an
    // image of any device can be.
    FIO_STATUS status;
    if (FIO_FILE_SYSTEM::status(file, status) && !status.is_directory && status.size > PGMIO_POF_MAX_BYTES)
        return refuse("larger than any SOF file (" + std::to_string(status.size) + " bytes)");
    std::string bytes;
    switch (FIO_FILE_SYSTEM::read_regular_file(file, bytes)) {
    case FIO_READ_OK:
        break;
    case FIO_READ_NOT_REGULAR:
        return refuse("not a regular file");
    default:
        return refuse(std::string("cannot be read (") + std::strerror(errno) + ")");
    }
    if (bytes.size() > PGMIO_POF_MAX_BYTES)
        return refuse("larger than any SOF file (" + std::to_string(bytes.size()) + " bytes)");
    if (bytes.size() < sizeof(MAGIC) || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0)
        return refuse("not a SOF file");
    READER reader(bytes);
    PGMIO_HEADER read_header;
    std::string creator, part, title;
    if (!reader.text(creator) || !reader.text(part) || !reader.text(title))
        return refuse("truncated or damaged header");
    std::uint32_t count = 0;
    if (!reader.u32(count))
        return refuse("truncated section list");
    PGMIO_SECTION_SET read_sections;
    long long last_id = -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t id = 0, kind = 0, first = 0, second = 0, length = 0;
        if (!reader.u32(id) || !reader.u32(kind) || !reader.u32(first) || !reader.u32(second) || !reader.u32(length))
            return refuse("truncated section " + std::to_string(i));
        if (id > 0x7FFFFFFF || static_cast<long long>(id) <= last_id)
            return refuse("section " + std::to_string(i) + ": id " + std::to_string(id) + " out of order");
        if (kind != PGMIO_SECTION::ONE_DIMENSIONAL && kind != PGMIO_SECTION::TWO_DIMENSIONAL)
            return refuse("section " + std::to_string(id) + ": unknown kind " + std::to_string(kind));
        const std::uint32_t bits = kind == PGMIO_SECTION::ONE_DIMENSIONAL ? first : first * second;
        if (length != (static_cast<std::uint64_t>(bits) + 7) / 8)
            return refuse("section " + std::to_string(id) + ": " + std::to_string(length) + " bytes for " +
                          std::to_string(bits) + " bits");
        const char* data = nullptr;
        if (!reader.bytes(length, data))
            return refuse("section " + std::to_string(id) + " is truncated");
        PGMIO_SECTION* section = kind == PGMIO_SECTION::ONE_DIMENSIONAL
                                     ? read_sections.add_section(static_cast<int>(id), first, 0)
                                     : read_sections.add_section(static_cast<int>(id), first, second, 0);
        if (length)
            std::memcpy(section->get_data(), data, length);
        last_id = id;
    }
    if (!reader.at_end())
        return refuse("bytes after the last section");
    header.set_creator(creator);
    header.set_part(part);
    header.set_title(title);
    sections = std::move(read_sections);
    return true;
}

bool PGMIO_POF::write(const FIO_PATH& path, const PGMIO_HEADER& header, const PGMIO_SECTION_SET& sections,
                      std::string* error) const {
    std::string bytes(MAGIC, sizeof(MAGIC));
    put_text(bytes, header.get_creator());
    put_text(bytes, header.get_part());
    put_text(bytes, header.get_title());
    put32(bytes, static_cast<std::uint32_t>(sections.get_section_map().size()));
    for (const auto& entry : sections.get_section_map()) {
        const PGMIO_SECTION& section = *entry.second;
        put32(bytes, static_cast<std::uint32_t>(section.get_id()));
        put32(bytes, static_cast<std::uint32_t>(section.get_kind()));
        put32(bytes, section.get_first_dimension());
        put32(bytes, section.get_second_dimension());
        put32(bytes, section.get_byte_length());
        if (section.get_byte_length())
            bytes.append(reinterpret_cast<const char*>(section.get_data()), section.get_byte_length());
    }
    FIO_OUTPUT_FILE out(path.fullpath());
    out.write(bytes);
    if (!out.commit()) {
        if (error)
            *error = out.reason();
        return false;
    }
    return true;
}

std::unique_ptr<PGMIO_POF> PGMIO_POF_FACTORY::create_image() const {
    return std::make_unique<PGMIO_POF>();
}

const PGMIO_POF_FACTORY& pgmio_pof2_get_factory() {
    static const PGMIO_POF_FACTORY s_factory;
    return s_factory;
}
