#include "imagebits/pgmio_bitfield.h"

#include "filecore/fio_output_file.h"

#include <cstdlib>
#include <fstream>

PGMIO_BITFIELD::PGMIO_BITFIELD(const std::string& name, ulong32 cram_bits, bool cram_flag, ulong32 cff_bits,
                               bool cff_flag, ulong32 unvm_bits, bool unvm_flag, ulong32 option_reg_bits,
                               bool option_reg_flag)
    : m_name(name) {
    size_space(m_cram, cram_bits, cram_flag, true);
    size_space(m_cff, cff_bits, cff_flag, false);
    size_space(m_unvm, unvm_bits, unvm_flag, false);
    size_space(m_option_reg, option_reg_bits, option_reg_flag, false);
    m_option_reg_shadow.assign(byte_size(option_reg_bits), 0);
}

PGMIO_BITFIELD::~PGMIO_BITFIELD() = default;

void PGMIO_BITFIELD::size_space(SPACE& space, ulong32 bits, bool flag, bool always) {
    space.bits = bits;
    space.flag = flag;
    // An always-present space keeps one byte of storage so that its base address is never null.
    ulong32 bytes = byte_size(bits);
    space.bytes.assign(always && bytes == 0 ? 1 : bytes, 0);
}

namespace {

const char* const MAGIC = "ZENBITS 1";
const char* const SPACE_NAMES[] = {"cram", "cff", "unvm", "option_reg"};
constexpr std::size_t MAX_HEADER_LINE = 4096;

// The byte blocks of an image, in file order.
template <typename BYTE> struct IMAGE_BLOCK {
    BYTE* data;
    ulong32 size;
};

template <typename IMAGE, typename BYTE> void image_blocks(IMAGE& image, IMAGE_BLOCK<BYTE> blocks[5]) {
    ulong32 option_bytes = PGMIO_BITFIELD::byte_size(image.get_option_reg_bit_size());
    blocks[0] = {image.get_base_address(), image.get_byte_size()};
    blocks[1] = {image.get_cff_base_address(), PGMIO_BITFIELD::byte_size(image.get_cff_bit_size())};
    blocks[2] = {image.get_unvm_base_address(), PGMIO_BITFIELD::byte_size(image.get_unvm_bit_size())};
    blocks[3] = {image.get_option_reg_base_address(), option_bytes};
    blocks[4] = {image.get_option_reg_shadow_base_address(), option_bytes};
}

bool read_line(std::istream& in, std::string& line) {
    line.clear();
    char c = 0;
    while (in.get(c)) {
        if (c == '\n')
            return true;
        if (line.size() >= MAX_HEADER_LINE)
            return false;
        line.push_back(c);
    }
    return false;
}

bool parse_u32(const std::string& text, ulong32& value) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (v > ZEN_ALL_ONES)
        return false;
    value = static_cast<ulong32>(v);
    return true;
}

// "<key> <rest>" -> rest.
bool take_key(const std::string& line, const char* key, std::string& rest) {
    std::string prefix = std::string(key) + " ";
    if (line.compare(0, prefix.size(), prefix) != 0)
        return false;
    rest = line.substr(prefix.size());
    return true;
}

} // namespace

bool pgmio_write_bitfield(const PGMIO_BITFIELD& image, std::ostream& out, std::string* error) {
    std::string ignored;
    if (error == nullptr)
        error = &ignored;
    if (image.get_name().find_first_of("\r\n") != std::string::npos) {
        *error = "the image name holds a line break";
        return false;
    }
    out << MAGIC << "\n"
        << "name " << image.get_name() << "\n";
    const ulong32 bits[] = {image.get_bit_size(), image.get_cff_bit_size(), image.get_unvm_bit_size(),
                            image.get_option_reg_bit_size()};
    const bool flags[] = {image.get_cram_flag(), image.get_cff_flag(), image.get_unvm_flag(),
                          image.get_option_reg_flag()};
    for (int i = 0; i < 4; ++i)
        out << SPACE_NAMES[i] << ' ' << bits[i] << ' ' << int(flags[i]) << "\n";
    out << "option_reg_value " << image.get_option_reg() << "\n";
    out << "jtag_user_code " << image.get_jtag_user_code() << "\n";
    out << "data\n";
    IMAGE_BLOCK<const unsigned char> blocks[5];
    image_blocks(image, blocks);
    for (const auto& block : blocks)
        if (block.size != 0)
            out.write(reinterpret_cast<const char*>(block.data), block.size);
    return true;
}

bool pgmio_write_bitfield_file(const PGMIO_BITFIELD& image, const std::string& path, std::string* error) {
    std::string ignored;
    if (error == nullptr)
        error = &ignored;
    FIO_OUTPUT_FILE out(path);
    if (!pgmio_write_bitfield(image, out.stream(), error)) {
        *error = path + ": " + *error;
        return false;
    }
    if (!out.commit()) {
        *error = path + ": cannot write the bit image file (" + out.reason() + ")";
        return false;
    }
    return true;
}

std::unique_ptr<PGMIO_BITFIELD> pgmio_read_bitfield_file(const std::string& path, std::string* error) {
    std::string ignored;
    if (error == nullptr)
        error = &ignored;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot open the bit image file";
        return nullptr;
    }
    auto fail = [&](const std::string& fault) {
        *error = path + ": " + fault;
        return nullptr;
    };
    std::string line, rest;
    if (!read_line(in, line) || line != MAGIC)
        return fail("not a bit image file");
    if (!read_line(in, line) || !take_key(line, "name", rest))
        return fail("expected \"name <text>\"");
    std::string name = rest;

    ulong32 bits[4] = {0, 0, 0, 0};
    bool flags[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        std::string expected = std::string("expected \"") + SPACE_NAMES[i] + " <bits> <flag>\"";
        if (!read_line(in, line) || !take_key(line, SPACE_NAMES[i], rest))
            return fail(expected);
        std::size_t space = rest.find(' ');
        if (space == std::string::npos || !parse_u32(rest.substr(0, space), bits[i]))
            return fail(expected);
        std::string flag = rest.substr(space + 1);
        if (flag != "0" && flag != "1")
            return fail(expected);
        flags[i] = flag == "1";
    }
    ulong32 option_reg_value = 0, jtag_user_code = 0;
    if (!read_line(in, line) || !take_key(line, "option_reg_value", rest) ||
        !parse_u32(rest, option_reg_value))
        return fail("expected \"option_reg_value <decimal>\"");
    if (!read_line(in, line) || !take_key(line, "jtag_user_code", rest) || !parse_u32(rest, jtag_user_code))
        return fail("expected \"jtag_user_code <decimal>\"");
    if (!read_line(in, line) || line != "data")
        return fail("expected \"data\"");

    // The data must be exactly as long as the header says before anything is allocated.
    std::uint64_t expected_bytes = 0;
    for (int i = 0; i < 4; ++i)
        expected_bytes += PGMIO_BITFIELD::byte_size(bits[i]);
    expected_bytes += PGMIO_BITFIELD::byte_size(bits[3]); // the shadow
    std::streamoff data_start = in.tellg();
    in.seekg(0, std::ios::end);
    std::streamoff file_end = in.tellg();
    if (data_start < 0 || file_end < data_start || std::uint64_t(file_end - data_start) != expected_bytes)
        return fail("the data does not match the space sizes");
    in.seekg(data_start);

    auto image = std::make_unique<PGMIO_BITFIELD>(name, bits[0], flags[0], bits[1], flags[1], bits[2],
                                                  flags[2], bits[3], flags[3]);
    image->set_option_reg(option_reg_value);
    image->set_jtag_user_code(jtag_user_code);
    IMAGE_BLOCK<unsigned char> blocks[5];
    image_blocks(*image, blocks);
    for (const auto& block : blocks)
        if (block.size != 0 && !in.read(reinterpret_cast<char*>(block.data), block.size))
            return fail("cannot read the data");
    return image;
}
