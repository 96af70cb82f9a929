// The per-family index conversion maps built at construction.
#include "asmio_fixture.h"

#include "settingsfile/cfg_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace asmio_test;

// GPIOs at gids 1000.. with pads; `representatives` of them have group index 0.
void add_gpios(DEVICE& device, int count, int representatives, bool vref_kinds) {
    std::vector<ulong32> gids;
    for (int g = 0; g < count; ++g) {
        device.pad(1000 + g);
        gids.push_back(1000 + g);
        device.relation("gpio_to_io_4iomodule", g, g);
        device.relation("gpio_to_group_index", g, g < representatives ? 0 : 1);
        device.relation("gpio_to_dqs_index", g, 0);
        if (vref_kinds) {
            device.relation("gpio_vref_to_io_4iomodule_vref", g, 100 + g);
            device.relation("gpio_vref_to_group_index", g, 1);
        }
    }
    device.io_table(134, gids);
    device.io_table(52, {});
    device.element(743);
    device.element(1675);
}

void velmor_relations(DEVICE& device, int count) {
    for (int g = 0; g < count; ++g) {
        device.relation("gpio_to_ir_ioregdqs12_block_index", g, 0);
        device.relation("gpio_to_ir_ioregdqs12_group_index", g, g);
    }
}

void sundra_relations(DEVICE& device, int count) {
    for (int g = 0; g < count; ++g) {
        device.relation("gpio_to_ir_ioregdqs16_block_index", g, 0);
        device.relation("gpio_to_ir_ioregdqs16_group_index", g, g);
    }
}

TEST_F(PIN_MODEL_TEST, ModuleRepresentativesMustNumberAQuarterOfTheGpios) {
    struct CASE {
        int gpios, representatives;
        bool passes;
    };
    for (const CASE& c : {CASE{7, 1, true}, CASE{8, 1, false}, CASE{8, 2, true}, CASE{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.gpios) + " GPIOs");
        DEVICE device(48);
        add_gpios(device, c.gpios, c.representatives, false);
        velmor_relations(device, c.gpios);
        CONTEXT context(device);
        if (!c.passes) {
            EXPECT_INTERNAL_ERROR(context.build(), "num_io_4iomodule == num_gpio/4", TAG);
            // The model was registered before the builder ran.
            EXPECT_NE(ASM_MODEL::s_modular_io_pin_model, nullptr);
            continue;
        }
        auto model = context.build();
        if (c.gpios > 0) {
            EXPECT_EQ(model->convert_index(0, B(269), B(134)), 0);
            EXPECT_EQ(model->convert_index(1, B(269), B(134)), c.representatives > 1 ? 1 : -1);
            EXPECT_EQ(model->convert_index(c.gpios - 1, B(134), B(278)), c.gpios - 1);
        }
        // One candidate module kind of the family converts.
        EXPECT_EQ(model->get_bcm_block_type_for_io(0, B(269)), c.gpios > 0 ? B(269) : B(0));
        EXPECT_EQ(model->get_bcm_block_type_for_io(0, B(279)), B(0));
        EXPECT_INTERNAL_ERROR(model->get_bcm_block_type_for_io(0, B(134)), "Unsuported block", TAG);
    }
}

TEST_F(PIN_MODEL_TEST, SundraMapsWithoutHps) {
    DEVICE device(8);
    add_gpios(device, 8, 2, true);
    sundra_relations(device, 8);
    CONTEXT context(device, 8);
    auto model = context.build();
    EXPECT_EQ(model->convert_index(1, B(269), B(134)), 1);
    EXPECT_EQ(model->convert_index(5, B(134), B(273)), 105);
    // The HPS kinds have outer entries without maps, and their maps from the GPIOs stay empty.
    EXPECT_EQ(model->convert_index(0, B(271), B(134)), -1);
    EXPECT_EQ(model->convert_index(0, B(275), B(134)), -1);
    EXPECT_EQ(model->convert_index(0, B(134), B(271)), -1);
    // Two module kinds convert the same GPIO.
    EXPECT_INTERNAL_ERROR(model->get_bcm_block_type_for_io(0, B(269)), "block_type == BLOCK_NO_TYPE", TAG);
    EXPECT_EQ(model->get_bcm_block_type_for_io(99, B(269)), B(0));
}

TEST_F(PIN_MODEL_TEST, RepresentativeListIsWrittenOnlyUnderTheDumpSwitch) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "asmio_su5_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    FIO_PATH project(dir.string());
    ASM_MODEL::register_project_path(project);
    DEVICE device(8);
    add_gpios(device, 8, 2, true);
    sundra_relations(device, 8);
    {
        CONTEXT context(device, 8);
        context.build();
        EXPECT_FALSE(std::filesystem::exists(dir / "su5_pin_model_dump.txt"));
    }
    {
        zen_test::SCOPED_SWITCH dump("asmio_dump_model", "on");
        CONTEXT context(device, 8);
        context.build();
        std::ifstream list(dir / "su5_pin_model_dump.txt");
        std::stringstream text;
        text << list.rdbuf();
        EXPECT_EQ(text.str(), "io_4iomodule_index: 0gpio_index: 0\nio_4iomodule_index: 1gpio_index: 1\n");
        EXPECT_TRUE(std::filesystem::exists(dir / "asmio_model.txt"));
    }
    FIO_PATH none;
    ASM_MODEL::register_project_path(none);
    std::filesystem::current_path(cwd);
    std::filesystem::remove_all(dir);
}

TEST_F(PIN_MODEL_TEST, SundraMissingRelationStops) {
    DEVICE device(8);
    add_gpios(device, 4, 1, true);
    CONTEXT context(device, 8);
    EXPECT_INTERNAL_ERROR(context.build(), "gpio_index != static_cast<DWORD>(-1)", TAG);
    DEVICE other(8);
    add_gpios(other, 4, 1, true);
    sundra_relations(other, 4);
    CONTEXT other_context(other, 9);
    EXPECT_INTERNAL_ERROR(other_context.build(), "unknown user family for ASMIO_MODULAR_PIN_MODEL", TAG);
}

TEST_F(PIN_MODEL_TEST, PellixMapsWithoutThe1129Kind) {
    DEVICE device(8);
    add_gpios(device, 4, 1, false);
    device.element(1764);
    device.element(1765);
    device.gid(3000, 1764);
    device.relation("ir_ioregdqs16_to_dqs_index", 0, 5);
    for (int g = 0; g < 4; ++g) {
        device.relation("gpio_to_io_4iomodule_h_px5", g, g);
        device.relation("gpio_to_h_px5_group_index", g, 1);
        device.relation("gpio_to_ir_ioregdqs16_block_index", g, 0);
        device.relation("gpio_to_ir_ioregdqs16_group_index", g, g);
        device.relation("gpio_to_h_px5_ir_ioregdqs16_block_index", g, 0);
        device.relation("gpio_to_h_px5_ir_ioregdqs16_group_index", g, g);
    }
    CONTEXT context(device, 17);
    auto model = context.build();
    EXPECT_EQ(model->convert_index(0, B(472), B(52)), 5);
    EXPECT_EQ(model->convert_index(0, B(468), B(134)), 0);
    EXPECT_EQ(model->convert_index(0, B(476), B(52)), -1);
    EXPECT_EQ(model->convert_index(0, B(269), B(134)), -1);
    EXPECT_INTERNAL_ERROR(model->get_bcm_block_type_for_io(0, B(279)), "block_type == BLOCK_NO_TYPE", TAG);
}

// A Grendal device: `hio` DQS groups on the HIO side and `vio` on the VIO side, six pins each (the DQS
// pin, its complement and four DQ pins of its x4 group); the last VIO group is unused when asked.
struct GRENDAL {
    explicit GRENDAL(int family = 50) : device(family) {}
    DEVICE device;
    std::vector<ulong32> hio_gids, vio_gids, dqs_gids, hio_dqs, vio_dqs;
    ulong32 next_gid = 100;
    int next_pad = 0;

    DEV_PAD_RECORD& pad(ulong32 gid) {
        ++next_pad;
        return device.pad(gid);
    }
    void group(bool hio_side, int oct_group, bool unused, const std::string& dq_prefix = "DQ_0000") {
        std::vector<ulong32>& io = hio_side ? hio_gids : vio_gids;
        const ulong32 dqs_gid = next_gid++;
        const int dqs_pad_id = next_pad;
        DEV_PAD_RECORD& dqs = pad(dqs_gid);
        dqs.data.set_bool_data(hio_side ? 3 : 1, true);
        dqs.data.set_int_data(2, 4);
        io.push_back(dqs_gid);
        dqs_gids.push_back(dqs_gid);
        (hio_side ? hio_dqs : vio_dqs).push_back(dqs_gid);
        if (unused) {
            dqs.data.set_bool_data(13, true);
            return;
        }
        dqs.data.set_bool_data(24, true);
        dqs.data.set_int_data(15, oct_group);
        const ulong32 bar_gid = next_gid++;
        DEV_PAD_RECORD& bar = pad(bar_gid);
        bar.data.set_bool_data(26, true);
        bar.data.set_int_data(13, dqs_pad_id);
        bar.data.set_int_data(15, oct_group);
        io.push_back(bar_gid);
        for (int d = 0; d < 4; ++d) {
            const ulong32 dq_gid = next_gid++;
            DEV_PAD_RECORD& dq = pad(dq_gid);
            dq.data.set_bool_data(34, true);
            dq.data.set_int_data(20, dqs_pad_id);
            dq.data.set_int_data(15, oct_group);
            dq.data.set_string_data(6, dq_prefix + std::to_string(d));
            io.push_back(dq_gid);
        }
    }
    void tables() {
        device.io_table(5, hio_gids);
        device.io_table(6, vio_gids);
        device.io_table(52, dqs_gids);
        device.io_table(53, hio_dqs);
        device.io_table(54, vio_dqs);
        device.io_table(56, {});
        device.io_table(57, {});
    }
};

std::size_t map_size(const MODEL& model, int from, int to, long32 max_index = 40) {
    std::size_t n = 0;
    for (long32 i = 0; i <= max_index; ++i)
        n += model.convert_index(i, B(from), B(to)) != -1 ? 1 : 0;
    return n;
}

TEST_F(PIN_MODEL_TEST, GrendalMapsSixPinsPerDqsGroup) {
    GRENDAL g;
    g.group(true, 1, false);
    g.group(true, 2, false);
    g.group(false, 3, false);
    g.group(false, 4, false);
    g.group(false, 0, true);
    g.tables();
    CONTEXT context(g.device);
    auto model = context.build();
    EXPECT_EQ(map_size(*model, 5, 52, 40), 12u);
    EXPECT_EQ(map_size(*model, 6, 52, 40), 13u);
    EXPECT_GE(map_size(*model, 6, 58, 40), 12u);
    EXPECT_EQ(map_size(*model, 6, 59, 40), 12u);
    EXPECT_EQ(map_size(*model, 5, 59, 40), 12u);
    // Positions: the DQS pin 0, its complement 1, a DQ pin 2 plus the eighth character of its name.
    EXPECT_EQ(model->convert_index(0, B(5), B(59)), 0);
    EXPECT_EQ(model->convert_index(1, B(5), B(59)), 1);
    EXPECT_EQ(model->convert_index(5, B(5), B(59)), 5);
    EXPECT_EQ(model->convert_index(7, B(5), B(52)), 1);
    EXPECT_EQ(model->convert_index(4, B(52), B(6)), 12);
    EXPECT_EQ(model->convert_index(2, B(52), B(55)), 4);
    EXPECT_EQ(model->convert_index(99, B(5), B(52)), -1);

    {
        zen_test::SCOPED_SWITCH maps("asmio_dump_conversion_maps", "on");
        std::ostringstream out;
        model->print(out, 0);
        const std::string text = out.str();
        const auto first = text.find("\tconverting from ");
        ASSERT_NE(first, std::string::npos);
        EXPECT_NE(text.find("listing I/O conversion maps...\n\n\n\n"), std::string::npos);
        EXPECT_NE(text.find("\t\t0\t0\n\t\t1\t0\n"), std::string::npos);
    }
    std::ostringstream plain;
    model->print(plain, 0);
    EXPECT_EQ(plain.str().find("converting from"), std::string::npos);
}

TEST_F(PIN_MODEL_TEST, GrendalStopsOnBadPadData) {
    {
        SCOPED_TRACE("two DQS pads of one termination group");
        GRENDAL g;
        g.group(true, 1, false);
        g.group(false, 1, false);
        g.tables();
        CONTEXT context(g.device);
        EXPECT_INTERNAL_ERROR(context.build(), "oct_map_iter == dqs_oct_map.end()", TAG);
    }
    {
        SCOPED_TRACE("a DQ name shorter than eight characters");
        GRENDAL g;
        g.group(true, 1, false, "DQ_000");
        g.tables();
        CONTEXT context(g.device);
        EXPECT_INTERNAL_ERROR(context.build(), "aux_name.size() >= DQ_STR_LEN", TAG);
    }
}

TEST_F(PIN_MODEL_TEST, ZarvidChecksShapeWithoutTerminationMaps) {
    GRENDAL g(42);
    g.group(true, 1, false);
    g.tables();
    CONTEXT context(g.device);
    auto model = context.build();
    EXPECT_EQ(map_size(*model, 5, 52, 10), 6u);
    EXPECT_EQ(model->convert_index(0, B(5), B(58)), -1);
    EXPECT_EQ(model->convert_index(0, B(52), B(55)), -1);
}

TEST_F(PIN_MODEL_TEST, RlxMapsGpiosToTheirDqsBlockAndClockTree) {
    GRENDAL g(31);
    g.group(false, 1, false);
    g.group(false, 0, true);
    g.device.io_table(134, g.vio_gids);
    g.device.io_table(52, g.dqs_gids);
    g.device.io_table(54, g.vio_dqs);
    g.device.dqs_clock_tree(3, {g.dqs_gids[0]});
    CONTEXT context(g.device);
    auto model = context.build();
    EXPECT_EQ(map_size(*model, 134, 52), 7u);
    EXPECT_EQ(model->convert_index(6, B(134), B(52)), 1);
    EXPECT_EQ(model->convert_index(0, B(52), B(138)), 3);
    EXPECT_EQ(model->convert_index(1, B(52), B(138)), -1);
    EXPECT_EQ(model->convert_index(1, B(52), B(134)), 6);
    EXPECT_EQ(map_size(*model, 134, 58), 6u);
    EXPECT_EQ(model->convert_index(3, B(134), B(59)), 3);
    EXPECT_EQ(model->look_up_advanced_io_index(g.dqs_gids[0], B(138)), 3u);
}

} // namespace
