#include "zen_test.h"

#include "imagebits/pgmio_bitfield.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ImagebitsTest = zen_test::STANDIN_TEST;

std::string temp_path(const std::string& name) {
    return ::testing::TempDir() + "imagebits_" + std::to_string(::getpid()) + "_" + name;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

std::vector<unsigned char> bytes_of(const unsigned char* base, ulong32 bits) {
    return base ? std::vector<unsigned char>(base, base + PGMIO_BITFIELD::byte_size(bits))
                : std::vector<unsigned char>();
}

TEST_F(ImagebitsTest, SpacesAreSizedInWholeBytesAndAbsentSpacesHaveNoBase) {
    PGMIO_BITFIELD image("chip", 17, true, 0, false, 8, false, 33, true);
    EXPECT_EQ(image.get_name(), "chip");
    EXPECT_EQ(image.get_bit_size(), 17u);
    EXPECT_EQ(image.get_byte_size(), 3u);
    EXPECT_EQ(image.get_cff_bit_size(), 0u);
    EXPECT_EQ(image.get_cff_base_address(), nullptr);
    EXPECT_EQ(bytes_of(image.get_unvm_base_address(), 8), std::vector<unsigned char>(1, 0));
    EXPECT_EQ(bytes_of(image.get_option_reg_base_address(), 33), std::vector<unsigned char>(5, 0));
    EXPECT_EQ(bytes_of(image.get_option_reg_shadow_base_address(), 33), std::vector<unsigned char>(5, 0));
    EXPECT_NE(image.get_option_reg_shadow_base_address(), image.get_option_reg_base_address());
    EXPECT_TRUE(image.get_cram_flag());
    EXPECT_FALSE(image.get_unvm_flag());
    EXPECT_TRUE(image.get_option_reg_flag());

    // A block buffer with only a CFF space still has CRAM storage; nothing else exists.
    const PGMIO_BITFIELD subspace("BLOCK_TYPE_7", 0, false, 100, false, 0, false, 0, false);
    EXPECT_NE(subspace.get_base_address(), nullptr);
    EXPECT_EQ(subspace.get_byte_size(), 0u);
    EXPECT_EQ(bytes_of(subspace.get_cff_base_address(), 100), std::vector<unsigned char>(13, 0));
    EXPECT_EQ(subspace.get_unvm_base_address(), nullptr);
    EXPECT_EQ(subspace.get_option_reg_base_address(), nullptr);
    EXPECT_EQ(subspace.get_option_reg_shadow_base_address(), nullptr);
}

TEST_F(ImagebitsTest, ImageFileRoundTripKeepsEveryByteAndTheRegisters) {
    PGMIO_BITFIELD image("top rev", 20, false, 9, true, 0, false, 4, false);
    image.get_base_address()[0] = 0x81; // bits 0 and 7
    image.get_base_address()[2] = 0x0F; // bits 16..19, the last of the space
    image.get_cff_base_address()[1] = 0x01;
    image.get_option_reg_base_address()[0] = 0x0A;
    image.get_option_reg_shadow_base_address()[0] = 0x0E;
    image.set_option_reg(0xDEADBEEF);
    image.set_jtag_user_code(0xFFFFFFFF);

    const std::string path = temp_path("round_trip.bits");
    std::string error;
    ASSERT_TRUE(pgmio_write_bitfield_file(image, path, &error)) << error;
    EXPECT_EQ(read_file(path), "ZENBITS 1\nname top rev\ncram 20 0\ncff 9 1\nunvm 0 0\noption_reg 4 0\n"
                               "option_reg_value 3735928559\njtag_user_code 4294967295\ndata\n" +
                                   std::string("\x81\x00\x0F"
                                               "\x00\x01"
                                               "\x0A"
                                               "\x0E",
                                               7));

    auto back = pgmio_read_bitfield_file(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->get_name(), "top rev");
    EXPECT_EQ(bytes_of(back->get_base_address(), 20), bytes_of(image.get_base_address(), 20));
    EXPECT_EQ(bytes_of(back->get_cff_base_address(), 9), bytes_of(image.get_cff_base_address(), 9));
    EXPECT_EQ(back->get_unvm_base_address(), nullptr);
    EXPECT_EQ(bytes_of(back->get_option_reg_base_address(), 4), std::vector<unsigned char>{0x0A});
    EXPECT_EQ(bytes_of(back->get_option_reg_shadow_base_address(), 4), std::vector<unsigned char>{0x0E});
    EXPECT_TRUE(back->get_cff_flag());
    EXPECT_EQ(back->get_option_reg(), 0xDEADBEEFu);
    EXPECT_EQ(back->get_jtag_user_code(), 0xFFFFFFFFu);
    std::remove(path.c_str());
}

TEST_F(ImagebitsTest, MalformedImageFilesAreRefusedWithoutReadingPastTheData) {
    const std::string header = "ZENBITS 1\nname x\ncram 16 0\ncff 0 0\nunvm 0 0\noption_reg 0 0\n"
                               "option_reg_value 0\njtag_user_code 0\ndata\n";
    const std::string path = temp_path("bad.bits");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not an image", "not a bit image file"},
        {header + "\x01", "the data does not match the space sizes"},
        {header + "\x01\x02\x03", "the data does not match the space sizes"},
        {"ZENBITS 1\nname x\ncram 4294967295 0\ncff 0 0\nunvm 0 0\noption_reg 0 0\n"
         "option_reg_value 0\njtag_user_code 0\ndata\n",
         "the data does not match the space sizes"},
        {"ZENBITS 1\nname x\ncram 16 2\n", "expected \"cram <bits> <flag>\""},
        {"ZENBITS 1\nname x\ncram 4294967296 0\n", "expected \"cram <bits> <flag>\""},
        {"ZENBITS 1\nname x\ncram 16 0\nunvm 0 0\n", "expected \"cff <bits> <flag>\""},
        {"ZENBITS 1\nname " + std::string(5000, 'n') + "\n", "expected \"name <text>\""},
    };
    for (const auto& c : cases) {
        write_file(path, c.first);
        std::string error;
        EXPECT_EQ(pgmio_read_bitfield_file(path, &error), nullptr) << c.second;
        EXPECT_EQ(error, path + ": " + c.second);
    }
    std::remove(path.c_str());

    std::string error;
    EXPECT_EQ(pgmio_read_bitfield_file("/nonexistent/x.bits", &error), nullptr);
    EXPECT_EQ(error, "/nonexistent/x.bits: cannot open the bit image file");
    PGMIO_BITFIELD named("two\nlines", 8, false, 0, false, 0, false, 0, false);
    EXPECT_FALSE(pgmio_write_bitfield_file(named, path, &error));
    EXPECT_EQ(error, path + ": the image name holds a line break");
}

} // namespace
