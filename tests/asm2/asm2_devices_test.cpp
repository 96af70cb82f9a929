// Device types, opened devices with their SOF image, and the scripting state's handles.
#include "asm2_fixture.h"

#include "asm2_bits.h"

#include "devicebase/dev_device_data.h"
#include "diegraph/dkrn_die_info.h"
#include "imagebits/pgmio_pof2.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

using asm2_test::ASM2_TEST;
using Asm2DevicesTest = ASM2_TEST;

class GEOMETRY final : public ASM2_ITYPE_DEVICE_DIMENSIONS {
public:
    GEOMETRY(std::uint32_t data, std::uint32_t address) : m_data(data), m_address(address) {}
    std::uint32_t get_cram_data_width() const override { return m_data; }
    std::uint32_t get_cram_address_width() const override { return m_address; }
    std::uint32_t get_cff_width() const override { return 0; }
    std::uint32_t get_extra_width() const override { return 0; }

private:
    std::uint32_t m_data, m_address;
};

std::string temp_folder(const std::string& name) {
    const auto path = std::filesystem::temp_directory_path() / ("asm2_test_" + name);
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

FIO_PATH sof_path(const std::string& folder, const std::string& base) {
    FIO_PATH path(folder);
    path.base(base);
    path.extension("sof");
    return path;
}

TEST_F(Asm2DevicesTest, GeometryCountsBitsAndBytesInUnsigned32Bits) {
    EXPECT_EQ(GEOMETRY(32, 16).get_cram_bit_count(), 512u);
    EXPECT_EQ(GEOMETRY(65536, 65537).get_cram_bit_count(), 65536u); // the product wraps
    const GEOMETRY any(1, 1);
    EXPECT_EQ(any.get_bytes(9), 2u);
    EXPECT_EQ(any.get_bytes(8), 1u);
    EXPECT_EQ(any.get_bytes(0), 0u);
    EXPECT_EQ(any.get_bytes(0xFFFFFFFFu), 0x20000000u);
}

TEST_F(Asm2DevicesTest, UnknownDeviceNamesStopBeforeAnInstanceIsMade) {
    EXPECT_INTERNAL_ERROR(state().open_device("zz"), "Unknown device_name = zz", "ASM2");
    EXPECT_EQ(state().get_instance(), nullptr);
    // A name the registry holds whose library's catalogue does not list it fails the same way.
    bitsfactory_get_type_factory_registry().register_factory("zz", asm2_test::shipped_library());
    EXPECT_INTERNAL_ERROR(state().open_device("zz"), "Unknown device_name = zz", "ASM2");
    EXPECT_EQ(state().get_type_device(), nullptr);
    // A registered library that cannot be read says why.
    bitsfactory_get_type_factory_registry().register_factory("gone", "/nonexistent/ddb_gone_asmm");
    EXPECT_INTERNAL_ERROR(state().open_device("gone"), "/nonexistent/ddb_gone_asmm.ddb: cannot be read", "ASM2");
}

TEST_F(Asm2DevicesTest, HandlesAreIndexesNeverReusedAndOneDeviceTypeAtATime) {
    EXPECT_EQ(state().open_device("ombrex5"), 0);
    EXPECT_EQ(state().open_device("ombrex5"), 1);
    state().close(0);
    EXPECT_EQ(state().open_device("ombrex5"), 2);
    EXPECT_EQ(state().get_device(0), nullptr);
    EXPECT_NE(state().get_device(1), nullptr);
    EXPECT_INTERNAL_ERROR(state().open_device("B"), "Incompatible devices B and ombrex5", "ASM2");
    for (int handle : {3, 7, -1}) {
        try {
            state().get_device(handle);
            ADD_FAILURE() << "handle " << handle << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
        }
    }
    EXPECT_THROW(state().close(7), std::out_of_range);
    EXPECT_INTERNAL_ERROR(state().write_sof(0, "/tmp/x.sof"), "device != NULL", "ASM2");
    // Without project data there is nothing to assemble: an error, not a null dereference.
    EXPECT_INTERNAL_ERROR(state().assemble_project(), "project_data != NULL", "ASM2");

    state().set_flag(true);
    state().reset();
    EXPECT_EQ(state().get_instance(), nullptr);
    EXPECT_THROW(state().get_device(0), std::out_of_range);
    EXPECT_EQ(state().open_device("ombrex5"), 0);
}

TEST_F(Asm2DevicesTest, DeviceHasTheSixSectionsAndItsHeader) {
    const int handle = state().open_device("ombrex5");
    auto* device = dynamic_cast<ASM2_DEVICE*>(state().get_device(handle));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->get_type()->get_part_name(), "part_name");
    EXPECT_EQ(device->get_header().get_creator(), "Creator: Should be Zentor II BXXX etc.");
    EXPECT_EQ(device->get_header().get_part(), "part_name");
    EXPECT_EQ(device->get_header().get_title(), "Untitled");
    struct SECTION {
        int id;
        PGMIO_SECTION::KIND kind;
        std::uint32_t bits;
    };
    const SECTION expected[] = {{0, PGMIO_SECTION::ONE_DIMENSIONAL, 0},         {1, PGMIO_SECTION::ONE_DIMENSIONAL, 0},
                                {2, PGMIO_SECTION::TWO_DIMENSIONAL, 512},       {3, PGMIO_SECTION::ONE_DIMENSIONAL, 8},
                                {4, PGMIO_SECTION::TWO_DIMENSIONAL, 60170240u}, {5, PGMIO_SECTION::ONE_DIMENSIONAL, 1277952}};
    ASSERT_EQ(device->get_sections().get_section_map().size(), 6u);
    for (const SECTION& s : expected) {
        const PGMIO_SECTION* section = device->get_sections().get_section(s.id);
        ASSERT_NE(section, nullptr) << s.id;
        EXPECT_EQ(section->get_kind(), s.kind) << s.id;
        EXPECT_EQ(section->get_size_in_bits(), s.bits) << s.id;
    }
    EXPECT_TRUE(device->get_sections().is_finished());
    EXPECT_INTERNAL_ERROR(device->reserved_4(), "Not Yet Implemented", "ASM2");
    EXPECT_EQ(device->get_routing_listener(), static_cast<ASM2_CRF_IROUTING_LISTENER*>(device));

    // The routing listener writes the memory CRAM only, never past it.
    device->set_bit(9, true);
    device->set_bit(512, true);
    device->set_bit(0xFFFFFFFAu, true);
    EXPECT_EQ(device->get_memory_bits().get_cram()[1], 0x02);
    EXPECT_EQ(device->get_pgmio_bits().get_cram()[1], 0x00);
    device->set_bit(9, false);
    EXPECT_EQ(device->get_memory_bits().get_cram()[1], 0x00);
}

TEST_F(Asm2DevicesTest, ReadingASofChecksEverySectionBeforeCopyingAny) {
    const std::string folder = temp_folder("read");
    const int handle = state().open_device("ombrex5");
    auto* device = dynamic_cast<ASM2_DEVICE*>(state().get_device(handle));
    ASSERT_NE(device, nullptr);

    auto write = [&](const std::string& base, const std::function<void(PGMIO_SECTION_SET&)>& fill) {
        auto image = pgmio_pof2_get_factory().create_image();
        auto sections = image->create_section_set();
        auto header = image->create_header();
        header->set_creator("c");
        header->set_part("p");
        header->set_title("t");
        fill(*sections);
        std::string error;
        EXPECT_TRUE(image->write(sof_path(folder, base), *header, *sections, &error)) << error;
        return sof_path(folder, base);
    };

    // Fewer sections: those are copied and their memory buffers set to all ones; the others kept.
    device->get_memory_bits().get_cff()[0] = 0x5A;
    const FIO_PATH cram_only = write("cram_only", [](PGMIO_SECTION_SET& s) { s.add_section(2, 32, 16, 0)->get_data()[0] = 0x81; });
    device->read_sof(cram_only);
    EXPECT_EQ(device->get_pgmio_bits().get_cram()[0], 0x81);
    EXPECT_EQ(device->get_memory_bits().get_cram()[0], 0xFF);
    EXPECT_EQ(device->get_memory_bits().get_cram()[63], 0xFF);
    EXPECT_EQ(device->get_memory_bits().get_cff()[0], 0x5A);
    EXPECT_EQ(device->get_header().get_title(), "t");

    // Another size, or a section the device lacks, fails before any byte is copied.
    const FIO_PATH small = write("small", [](PGMIO_SECTION_SET& s) {
        s.add_section(0, 0, 0);
        s.add_section(2, 4, 4, 0)->get_data()[0] = 0xFF;
    });
    EXPECT_INTERNAL_ERROR(device->read_sof(small),
                          "Inconsistent SOF sections: Expected SECTION_2(512), Read SECTION_2(16).", "ASM2");
    EXPECT_EQ(device->get_pgmio_bits().get_cram()[0], 0x81);
    const FIO_PATH foreign = write("foreign", [](PGMIO_SECTION_SET& s) { s.add_section(9, 8, 0); });
    EXPECT_INTERNAL_ERROR(device->read_sof(foreign), "Inconsistent SOF sections: Expected (0), Read SECTION_9(8).",
                          "ASM2");

    // A file that is not a whole SOF names the file; the state's open_sof leaves no device behind.
    std::ofstream(folder + "/bad.sof") << "ZENSOF1\n";
    try {
        state().open_sof((folder + "/bad.sof").c_str());
        ADD_FAILURE() << "a damaged file was read";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), folder + "/bad.sof: truncated or damaged header");
    }
    EXPECT_EQ(state().get_device(1), nullptr);
    // Written and read back whole.
    ASSERT_TRUE(device->write_sof(sof_path(folder, "whole")));
    EXPECT_EQ(state().open_sof((folder + "/whole.sof").c_str()), 2);
    EXPECT_EQ(dynamic_cast<ASM2_DEVICE*>(state().get_device(2))->get_pgmio_bits().get_cram()[0], 0x81);
    // Only a regular file is read: a device that never ends, a FIFO that would wait for a writer and a
    // folder are refused at once, each naming the file.
    const std::string fifo = folder + "/pipe.sof";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), fifo, folder}) {
        try {
            state().open_sof(path.c_str());
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), path + ": not a regular file");
        }
    }
}

TEST_F(Asm2DevicesTest, BlockModelDeviceIsBoundOnceAndACffOfZeroWidthOnlyWarns) {
    // A library whose device has no CFF.
    const std::string folder = temp_folder("nocff");
    std::ifstream in(asm2_test::shipped_library() + ".ddb");
    nlohmann::json library = nlohmann::json::parse(in);
    library["devices"][0]["geometry"][1]["cff_width"] = 0;
    std::ofstream(folder + "/ddb_ombrex5_asmm.ddb") << library.dump();
    bitsfactory_get_type_factory_registry().register_factory("ombrex5", folder + "/ddb_ombrex5_asmm");

    const int handle = state().open_device("ombrex5");
    ASM2_IDEVICE* device = state().get_device(handle);
    ASMM_IINSTANCE& model = *state().get_instance()->get_model_instance();
    testing::internal::CaptureStdout();
    ASMM_BLOCK_DEVICE* first = device->get_block_model_device(model);
    ASMM_BLOCK_DEVICE* second = device->get_block_model_device(model);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARNING: CFF WIDTH IS 0!\n");
    EXPECT_EQ(first, second);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_cram_bind_count(), 1u);
    EXPECT_EQ(first->get_cram_bit_count(), 512u);
}

TEST_F(Asm2DevicesTest, RouteInfoSkipsTheSecondLoadWhenTheFirstFails) {
    DEV_DEVICE_DATA data(DEV_DEVICE_INVALID, DEV_FAMILY_INVALID, "die");
    data.m_routing_assembly.route_data_unreadable = true;
    DKRN_DIE_INFO die(data);
    std::unique_ptr<ASM2_IROUTE_INFO> route(bitsnext_create_iroute_info(die));
    EXPECT_FALSE(route->is_data_loaded());
    EXPECT_FALSE(route->load_data());
    EXPECT_FALSE(die.get_route_asm_info()->is_data_loaded());
    EXPECT_FALSE(route->is_data_loaded());
}

} // namespace
