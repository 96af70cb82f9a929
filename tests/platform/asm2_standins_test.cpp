// The stand-ins under the second-generation assembler: symbols, the block configuration model read
// from the project file, type libraries and their registry, the block model, the block-to-bits rules,
// SOF images and the die graph's routing-assembly data.
#include "zen_test.h"

#include "compframe_fixture.h"

#include "bitsfactory/asmm_type_factory.h"
#include "bitsmodel/asmm_instance.h"
#include "blockbits/bcm2bits.h"
#include "blockcfgbase/dbcm_db_manager.h"
#include "blockcfgbase/dbcm_model.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_device_data.h"
#include "diegraph/dkrn_die_info.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "imagebits/pgmio_pof2.h"
#include "symbolcore/zsym.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Asm2StandinTest = zen_test::STANDIN_TEST;
using JSON = nlohmann::json;

std::string shipped_library() {
    return gen_get_device_db_fullpath() + "/asm2/ddb_ombrex5_asmm";
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

JSON shipped_library_json() {
    std::ifstream in(shipped_library() + ".ddb");
    return JSON::parse(in);
}

// The small project of the loader tests with a block configuration.
JSON project_with_blocks() {
    return JSON::parse(R"({
      "format": 1, "revision": "t",
      "chip": {"name": "t", "family": 8, "device": "AUTO"},
      "atoms": [{"id": 1, "type": 2, "name": "c", "hpath": "top|c"}],
      "block_configuration": {
        "device": "ombrex5",
        "intents": [{"type": "lab", "attributes": [
                       {"name": "lut__mode", "kind": "custom", "default": "LUT__normal"},
                       {"name": "lut__mask", "kind": "direct", "width": 8}],
                     "ports": [{"name": "q", "type": "output"}, {"name": "d[0]", "type": "input"},
                               {"name": "io", "type": "bidir"}, {"name": "d[1]", "type": "input"}]}],
        "blocks": [{"path": "lab_x1_y1", "type": "lab", "location": [1, 1, 0],
                    "symbols": {"lut__mode": "LUT__arith"}, "bitvecs": {"lut__mask": "10100000"}},
                   {"path": "lab_x2_y1", "type": "lab", "location": [2, 1, 0]}],
        "rpi": [{"uid": 9, "block": "lab_x2_y1", "port": "in0", "mux": "m", "signal": "s"},
                {"uid": 4, "block": "lab_x1_y1", "port": "in0", "mux": "re_lab_x1_y1_in0",
                 "signal": "io_x0_y1_out", "bit": 1}]
      }
    })");
}

TEST_F(Asm2StandinTest, SymbolsAreInternedAndPathsJoinWithBars) {
    EXPECT_EQ(ZSYM("lab"), ZSYM(std::string("lab")));
    EXPECT_NE(ZSYM("lab"), ZSYM("io"));
    EXPECT_TRUE(ZSYM().is_null());
    EXPECT_STREQ(ZSYM().cname(), "");
    EXPECT_FALSE(ZSYM("").is_null());
    EXPECT_TRUE(ZSYM::find("never_interned_symbol_text").is_null());
    const ZSYM_HPATH path = ZSYM_HPATH::from_text("top||mid|leaf");
    EXPECT_EQ(path.get_path("", true), "top|mid|leaf");
    EXPECT_EQ(path.get_path(">", false), ">leaf");
    EXPECT_EQ(path.get_symbol(), ZSYM("leaf"));
}

TEST_F(Asm2StandinTest, ProjectSectionBuildsTheBlockConfigurationChip) {
    std::string error;
    auto project = cmp_open_project_text(project_with_blocks().dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    DBCM_CHIP* chip = DBCM_DB_MANAGER::get_or_create_instance()->read_chip();
    ASSERT_NE(chip, nullptr);
    const DBCM_DEVICE* device = chip->get_device();
    EXPECT_EQ(device->get_device_name(), "ombrex5");

    std::vector<std::string> paths;
    for (auto it = device->top_level_intent_instance_begin(); it != device->top_level_intent_instance_end(); ++it)
        paths.push_back(it->value()->m_path->get_path("", true));
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"lab_x1_y1", "lab_x2_y1"}));

    const BCM_HPATH path = BCM_HPATH::from_text("lab_x1_y1");
    const DBCM_INSTANCE* block = chip->get_instance(&path);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block, chip->get_instance(BCM_SYMBOL(ZSYM("lab_x1_y1"))));
    EXPECT_EQ(block->get_symbol(BCM_SYMBOL(ZSYM("lut__mode"))), ZSYM("LUT__arith"));
    // Bit vectors are written most significant bit first.
    EXPECT_TRUE(block->get_bitvec(BCM_SYMBOL(ZSYM("lut__mask"))).test(7));
    EXPECT_FALSE(block->get_bitvec(BCM_SYMBOL(ZSYM("lut__mask"))).test(6));
    EXPECT_TRUE(block->get_bitvec(BCM_SYMBOL(ZSYM("lut__mask"))).test(5));
    EXPECT_EQ(device->get_instance(2, 1, 0)->get_name(), BCM_SYMBOL(ZSYM("lab_x2_y1")));
    EXPECT_EQ(device->get_uid_mapping(BCM_SYMBOL(ZSYM("lab_x2_y1"))).x, 2);
    EXPECT_FALSE(device->get_uid_mapping(BCM_SYMBOL(ZSYM("none"))).is_valid());

    // The block type's hard-block ports: ids in listed order, by type.
    const IHC_BLOCK* ports = block->get_intent()->get_ihc_block();
    std::vector<std::string> inputs;
    for (auto id = ports->begin_port_id(IHC_PORT_TYPE_INPUT); id != ports->end_port_id(IHC_PORT_TYPE_INPUT);
         ++id) {
        IHC_PORT port;
        ASSERT_TRUE(ports->get_port_from_id(port, *id));
        EXPECT_TRUE(port.is_input());
        inputs.push_back(port.get_name() + "#" + std::to_string(id->value()));
    }
    EXPECT_EQ(inputs, (std::vector<std::string>{"d[0]#1", "d[1]#3"}));
    IHC_PORT io;
    EXPECT_TRUE(ports->get_port_from_id(io, ZGL::UID32(2)));
    EXPECT_TRUE(io.is_inout());
    EXPECT_FALSE(ports->get_port_from_id(io, ZGL::UID32(4)));

    // A flattened copy is the caller's: setting a default there leaves the chip's block as it was.
    std::unique_ptr<DBCM_INSTANCE> flat = chip->flatten(*chip->get_instance(BCM_SYMBOL(ZSYM("lab_x2_y1"))));
    flat->set_symbol(BCM_SYMBOL(ZSYM("lut__mode")), ZSYM("LUT__normal"));
    EXPECT_FALSE(chip->get_instance(BCM_SYMBOL(ZSYM("lab_x2_y1")))->symbol_exists(BCM_SYMBOL(ZSYM("lut__mode"))));

    // Ports in ascending uid order; the one without a bit has no setting in its block's record.
    std::vector<unsigned> uids;
    for (auto it = device->port_to_rpi_map_begin(); it != device->port_to_rpi_map_end(); ++it)
        uids.push_back(it->first.value());
    EXPECT_EQ(uids, (std::vector<unsigned>{4, 9}));
    std::string mux, signal;
    EXPECT_TRUE(device->get_rpi_mux_and_signal_name(ZGL::UID32(4), mux, signal));
    EXPECT_EQ(mux + "/" + signal, "re_lab_x1_y1_in0/io_x0_y1_out");
    EXPECT_TRUE(chip->get_rpi(device->get_port_path(ZGL::UID32(4)))->get_rpi_bit(ZGL::UID32(4)));
    EXPECT_FALSE(chip->get_rpi(device->get_port_path(ZGL::UID32(9)))->has_rpi_setting(ZGL::UID32(9)));
    EXPECT_EQ(device->get_port_name(ZGL::UID32(9)), "in0");
    EXPECT_EQ(device->get_port_path(ZGL::UID32(5)), nullptr);

    // The chip goes with its project; a project without the section has none.
    project.reset();
    EXPECT_EQ(DBCM_DB_MANAGER::get_or_create_instance()->read_chip(), nullptr);
    JSON plain = project_with_blocks();
    plain.erase("block_configuration");
    project = cmp_open_project_text(plain.dump(), "", "/tmp/t", &error);
    ASSERT_TRUE(project) << error;
    EXPECT_EQ(DBCM_DB_MANAGER::get_or_create_instance()->read_chip(), nullptr);
}

TEST_F(Asm2StandinTest, InstanceNamesMapToTheFirstInstanceSoNamed) {
    // Two paths may end in one name: the location is that of the instance added first, as when the
    // instances were searched in order.
    DBCM_DEVICE device;
    ASSERT_TRUE(device.add_intent_instance(BCM_HPATH::from_text("lab_x1_y1"), ZSYM("la_lab"), 1, 1, 0));
    ASSERT_TRUE(device.add_intent_instance(BCM_HPATH::from_text("top|blk"), ZSYM("la_lab"), 3, 4, 5));
    ASSERT_TRUE(device.add_intent_instance(BCM_HPATH::from_text("other|blk"), ZSYM("la_lab"), 6, 7, 8));
    EXPECT_FALSE(device.add_intent_instance(BCM_HPATH::from_text("top|blk"), ZSYM("la_lab"), 9, 9, 9));
    const DBCM_COORDINATE blk = device.get_uid_mapping(BCM_SYMBOL(ZSYM("blk")));
    EXPECT_EQ(std::make_tuple(blk.x, blk.y, blk.z), std::make_tuple(3, 4, 5));
    EXPECT_EQ(device.get_uid_mapping(BCM_SYMBOL(ZSYM("lab_x1_y1"))).x, 1);
    EXPECT_FALSE(device.get_uid_mapping(BCM_SYMBOL(ZSYM("top"))).is_valid());
    EXPECT_FALSE(device.get_uid_mapping(BCM_SYMBOL()).is_valid());
}

TEST_F(Asm2StandinTest, ProjectSectionFaultsNameTheirPlace) {
    struct CASE {
        std::function<void(JSON&)> edit;
        std::string error;
    };
    const std::vector<CASE> cases = {
        {[](JSON& c) { c.erase("device"); }, "project.json: block_configuration: missing key \"device\""},
        {[](JSON& c) { c["intents"][0]["attributes"][1]["kind"] = "both"; },
         "project.json: block_configuration.intents[0].attributes[1].kind: unknown attribute kind \"both\" "
         "(\"custom\" or \"direct\" expected)"},
        {[](JSON& c) { c["intents"][0]["attributes"][1]["name"] = "lut__mode"; },
         "project.json: block_configuration.intents[0].attributes[1].name: a second attribute \"lut__mode\""},
        {[](JSON& c) { c["intents"][0]["ports"][1]["type"] = "in"; },
         "project.json: block_configuration.intents[0].ports[1].type: unknown port type \"in\" "
         "(\"input\", \"output\" or \"bidir\" expected)"},
        {[](JSON& c) { c["intents"][0]["ports"][3]["name"] = "q"; },
         "project.json: block_configuration.intents[0].ports[3].name: a second port \"q\""},
        {[](JSON& c) { c["blocks"][1]["type"] = "io"; },
         "project.json: block_configuration.blocks[1].type: no intent lists block type \"io\""},
        {[](JSON& c) {
             c["blocks"][1]["location"] = {1, 1, 0};
         },
         "project.json: block_configuration.blocks[1].location: a second block at this location"},
        {[](JSON& c) { c["blocks"][0]["bitvecs"]["lut__mask"] = "101"; },
         "project.json: block_configuration.blocks[0].bitvecs.lut__mask: expected 8 bits of 0 and 1, found "
         "\"101\""},
        {[](JSON& c) { c["blocks"][0]["symbols"]["lut__mask"] = "x"; },
         "project.json: block_configuration.blocks[0].symbols.lut__mask: not a custom attribute of block "
         "type \"lab\""},
        {[](JSON& c) { c["rpi"][0]["block"] = "nowhere"; },
         "project.json: block_configuration.rpi[0].block: no block at \"nowhere\""},
        {[](JSON& c) { c["rpi"][1]["uid"] = 9; },
         "project.json: block_configuration.rpi[1].uid: a second port of uid 9"},
        {[](JSON& c) { c["rpi"][1]["bit"] = 2; },
         "project.json: block_configuration.rpi[1].bit: 2 is out of range 0..1"},
    };
    for (const CASE& c : cases) {
        JSON project = project_with_blocks();
        c.edit(project["block_configuration"]);
        std::string error;
        EXPECT_FALSE(cmp_open_project_text(project.dump(), "", "/tmp/t", &error));
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(Asm2StandinTest, RegistryReadsTheRegisteredLibraryOnFirstUse) {
    ASMM_TYPE_FACTORY_REGISTRY& registry = bitsfactory_get_type_factory_registry();
    EXPECT_EQ(registry.find("ombrex5"), nullptr);
    EXPECT_EQ(registry.get_last_error(), "no type library is registered for device \"ombrex5\"");
    registry.register_factory("ombrex5", shipped_library());
    ASMM_ITYPE_FACTORY* factory = registry.find("ombrex5");
    ASSERT_NE(factory, nullptr) << registry.get_last_error();
    EXPECT_EQ(registry.find("ombrex5"), factory);
    EXPECT_EQ(factory->get_family().get_name(), "ombrex");
    EXPECT_EQ(factory->get_bcm2bits_family(), "20nm");

    const std::uint32_t id = factory->get_device_catalogue().get_device_id("ombrex5");
    EXPECT_NE(id, 0u);
    EXPECT_EQ(factory->get_device_catalogue().get_device_id("zz"), 0u);
    const ASMM_DEVICE_DESCRIPTION* description = factory->get_device_table().get_device_description(id);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->get_geometry(1).get_cram_data_width(), 32u);
    EXPECT_EQ(description->get_geometry(1).get_cram_address_width(), 16u);
    EXPECT_EQ(description->get_geometry(1).get_cff_width(), 8u);

    // A path that names no readable library: null, the reason names the file; the earlier factory of
    // the name is dropped with its path.
    registry.register_factory("ombrex5", "/nonexistent/ddb_x_asmm");
    EXPECT_EQ(registry.find("ombrex5"), nullptr);
    EXPECT_EQ(registry.get_last_error(), "/nonexistent/ddb_x_asmm.ddb: cannot be read");
    EXPECT_EQ(registry.list_names(), std::vector<std::string>{"ombrex5"});
}

TEST_F(Asm2StandinTest, LibraryFaultsNameTheFileAndPlace) {
    struct CASE {
        std::function<void(JSON&)> edit;
        std::string fault;
    };
    const std::vector<CASE> cases = {
        {[](JSON& l) { l.erase("family"); }, "top level: missing key \"family\""},
        {[](JSON& l) { l["devices"][0]["blocks"][0]["type"] = "dsp"; },
         "devices[0].blocks[0].type: unknown block type \"dsp\""},
        {[](JSON& l) { l["devices"][0]["blocks"][1]["bit_address"] = 500; },
         "devices[0].blocks[1].bit_address: the block's bits end beyond the CRAM (512 bits)"},
        {[](JSON& l) { l["devices"][0]["routing_bits"][0]["address"] = 512; },
         "devices[0].routing_bits[0].address: beyond the CRAM (512 bits)"},
        {[](JSON& l) { l["block_types"][0]["bits"][0] = 24; },
         "block_types[0].bits[0]: 24 is out of range -1..23"},
        {[](JSON& l) { l["block_types"][0]["rules"][0]["attribute"] = 7; },
         "block_types[0].rules[0].attribute: no attribute of id 7"},
        {[](JSON& l) { l["block_types"][1]["attributes"][1]["id"] = 1; },
         "block_types[1].attributes[1].id: a second attribute of id 1"},
    };
    TEMP_FOLDER folder("asm2_library");
    const std::string file = folder.path() + "/ddb_bad_asmm.ddb";
    for (const CASE& c : cases) {
        JSON library = shipped_library_json();
        c.edit(library);
        write_file(file, library.dump());
        std::string error;
        EXPECT_EQ(ASMM_TYPE_FACTORY_REGISTRY::load_type_library(file, &error), nullptr);
        EXPECT_EQ(error, file + ": " + c.fault);
    }
    write_file(file, "{\"format\": 1,");
    std::string error;
    EXPECT_EQ(ASMM_TYPE_FACTORY_REGISTRY::load_type_library(file, &error), nullptr);
    EXPECT_EQ(error.rfind(file + ": byte ", 0), 0u) << error;
}

// Turns every attribute value into bits the plain way, as a caller of the model would.
class COPY_EXTERNALS : public ASMM_IEXTERNALS::IATTRIBUTES_TO_BITS {
public:
    const ASMM_SYMBOL_TABLE* attach(ASMM_IINSTANCE& instance) override {
        ++attached;
        return instance.get_type_library()->get_symbol_table();
    }
    void convert(const ASMM_ATTRIBUTE_SET&, ASMM_BIT_RECORD& bits) override {
        for (int j = 0; j < bits.get_width(); ++j)
            bits.set_bit(j, j % 2 == 0);
    }
    int attached = 0;
};

TEST_F(Asm2StandinTest, BitEngineWritesARecordAtTheBlocksAddressInBothBuffers) {
    bitsfactory_get_type_factory_registry().register_factory("ombrex5", shipped_library());
    ASMM_ITYPE_FACTORY* factory = bitsfactory_get_type_factory_registry().find("ombrex5");
    ASSERT_NE(factory, nullptr);
    COPY_EXTERNALS externals;
    std::unique_ptr<ASMM_IINSTANCE> instance(bitsmodel_create_iinstance(*factory, externals));
    EXPECT_EQ(externals.attached, 1);
    const ASMM_SYMBOL_TABLE& symbols = *instance->get_type_library()->get_symbol_table();
    EXPECT_EQ(instance->get_type_library()->get_block_type_index(symbols.lookup("pll")), -1);
    EXPECT_NE(instance->get_type_library()->get_block_type_index(symbols.lookup("io")), -1);

    const ASMM_RECORD_FACTORY& records = *instance->get_record_factory();
    std::unique_ptr<ASMM_BLOCK_DEVICE> device = records.create_device(symbols.lookup("ombrex5"));
    ASSERT_TRUE(device);
    std::vector<std::uint8_t> image(64, 0), memory(64, 0);
    device->bind_cram(16, 32, image.data(), memory.data());
    EXPECT_INTERNAL_ERROR(device->bind_cram(16, 32, image.data(), memory.data()),
                          "the CRAM of device ombrex5 is bound already", "ASMM");

    const ASMM_SYMBOL io = symbols.lookup("io");
    auto attributes = records.create_attribute_set(io);
    attributes->set_symbol_value(0, symbols.lookup("lvds"));
    EXPECT_INTERNAL_ERROR(attributes->set_symbol_value(1, symbols.lookup("lvds")),
                          "attribute io/drive takes a bit vector", "ASMM");
    auto intermediate = records.create_intermediate_record(io);
    auto bits = records.create_bit_record(io);
    instance->get_bit_engine()->attributes_to_intermediate(*attributes, *intermediate);
    instance->get_bit_engine()->intermediate_to_bits(*intermediate, *bits);
    EXPECT_EQ(intermediate->get_values().get_symbol_value(0), symbols.lookup("lvds"));
    // io_x3_y1 sits at bit 80: bits 0, 2 and 4 of its record set, 1 and 3 clear (bytes 10 and 11).
    ASSERT_TRUE(instance->get_bit_engine()->write(*bits, *device, symbols.lookup("io_x3_y1")));
    EXPECT_EQ(image[10], 0x15);
    EXPECT_EQ(memory[10], 0x15);
    EXPECT_FALSE(instance->get_bit_engine()->write(*bits, *device, symbols.lookup("lvds")));
    EXPECT_EQ(device->get_uid_index(symbols.lookup("pll_x0_y0")), 4);

    EXPECT_TRUE(device->rpi(symbols.lookup("re_io_x3_y1_in"), symbols.lookup("lab_x2_y1_out"), true));
    EXPECT_EQ(image[300 / 8], 1u << (300 % 8));
    EXPECT_FALSE(device->rpi(symbols.lookup("re_io_x3_y1_in"), symbols.lookup("io_x0_y1_out"), true));
    EXPECT_FALSE(device->write_cram_bit(512, true));
    EXPECT_EQ(records.create_device(symbols.lookup("lab")), nullptr);
    EXPECT_INTERNAL_ERROR(records.create_bit_record(symbols.lookup("ombrex5")),
                          "\"ombrex5\" is not a block type of type library ombrex5", "ASMM");
}

TEST_F(Asm2StandinTest, BlockToBitsRulesGiveEveryImageBitAVerdict) {
    bitsfactory_get_type_factory_registry().register_factory("ombrex5", shipped_library());
    ASSERT_NE(bitsfactory_get_type_factory_registry().find("ombrex5"), nullptr);
    BCM2BITS_FACTORY_MANAGER manager;
    auto converter = manager.create_converter();
    auto image = manager.create_bit_image();

    auto lab = manager.create_bcm_instance("foo", "lab", "20nm");
    lab->set_attribute(1, "LUT__arith");
    ZTL_BOOL_VECTOR mask;
    mask = "11000000";
    lab->set_attribute(2, mask);
    lab->set_attribute(3, "OFF");
    ASSERT_TRUE(converter->convert(*lab, *image)) << converter->get_last_error();
    ASSERT_EQ(image->size(), 24u);
    const std::vector<int> expected = {2, 1, 1, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 1, 1,
                                       2, 2, 2, 2, 2, 2, 2, 2};
    for (unsigned i = 0; i < image->size(); ++i)
        EXPECT_EQ(image->get_bit_type(i), expected[i]) << "bit " << i;

    // The family is the library's block-to-bits family, not its own; an unknown value is refused.
    auto other = manager.create_bcm_instance("foo", "lab", "ombrex");
    EXPECT_FALSE(converter->convert(*other, *image));
    EXPECT_EQ(converter->get_last_error(), "no rules for block type \"lab\" of family \"ombrex\"");
    lab->set_attribute(1, "LUT__wide");
    EXPECT_FALSE(converter->convert(*lab, *image));
    EXPECT_EQ(converter->get_last_error(), "block type \"lab\": attribute 1 has no rule for value \"LUT__wide\"");
}

TEST_F(Asm2StandinTest, SofFilesRoundTripAndDamagedFilesAreRefusedWhole) {
    TEMP_FOLDER folder("asm2_sof");
    const PGMIO_POF_FACTORY& factory = pgmio_pof2_get_factory();
    auto image = factory.create_image();
    auto sections = image->create_section_set();
    auto header = image->create_header();
    sections->add_section(0, 0, 0);
    sections->add_section(2, 32, 16, 0)->get_data()[3] = 0xA5;
    sections->add_section(3, 9, 0)->get_data()[1] = 0x01;
    sections->finish(0);
    EXPECT_EQ(sections->get_section(2)->get_size_in_bits(), 512u);
    EXPECT_EQ(sections->get_section(3)->get_byte_length(), 2u);
    EXPECT_EQ(sections->get_section(0)->get_data(), nullptr);
    header->set_creator("c");
    header->set_part("part_name");
    header->set_title("Untitled");
    FIO_PATH path(folder.path());
    path.base("x");
    path.extension("sof");
    std::string error;
    ASSERT_TRUE(image->write(path, *header, *sections, &error)) << error;

    auto read_sections = image->create_section_set();
    auto read_header = image->create_header();
    ASSERT_TRUE(image->read(path, *read_header, *read_sections, &error)) << error;
    EXPECT_EQ(read_header->get_part(), "part_name");
    EXPECT_EQ(read_header->get_title(), "Untitled");
    ASSERT_EQ(read_sections->get_section_map().size(), 3u);
    EXPECT_EQ(read_sections->get_section(2)->get_kind(), PGMIO_SECTION::TWO_DIMENSIONAL);
    EXPECT_EQ(read_sections->get_section(2)->get_data()[3], 0xA5);
    EXPECT_EQ(read_sections->get_section(3)->get_size_in_bits(), 9u);

    const std::string bytes = read_text(path.fullpath());
    struct CASE {
        std::string bytes;
        std::string fault;
    };
    std::string wrong_length = bytes;
    wrong_length[8 + 4 + 1 + 4 + 9 + 4 + 8 + 4 + 20 + 16] = 9; // section 2's byte length
    const std::vector<CASE> cases = {
        {bytes.substr(0, bytes.size() - 1), "section 3 is truncated"},
        {bytes.substr(0, 30), "truncated or damaged header"},
        {"not a sof", "not a SOF file"},
        {bytes + "x", "bytes after the last section"},
        {wrong_length, "section 2: 9 bytes for 512 bits"},
    };
    for (const CASE& c : cases) {
        write_file(path.fullpath(), c.bytes);
        auto again = image->create_header();
        again->set_title("kept");
        EXPECT_FALSE(image->read(path, *again, *read_sections, &error));
        EXPECT_EQ(error, path.fullpath() + ": " + c.fault);
        EXPECT_EQ(again->get_title(), "kept");
    }
}

TEST_F(Asm2StandinTest, RoutingAssemblyDataLoadsOrFailsAsTheDeviceDataSays) {
    DEV_DEVICE_DATA data(DEV_DEVICE_INVALID, DEV_FAMILY_INVALID, "die");
    data.m_routing_assembly.graph_nodes = {{2, 7, 1007}, {2, 8, 1008}};
    DEV_ROUTE_ASM_NODE_RECORD node;
    node.node = 7;
    node.groups = {{{10, true}, {11, false}}, {{12, true}}};
    node.destinations = {{8, 0}};
    node.exclusions = {1};
    data.m_routing_assembly.nodes = {node};
    DKRN_DIE_INFO die(data);
    DKRN_ROUTE_INFO& route = *die.get_route_info();
    DKRN_ROUTE_ASM_INFO& assembly = *die.get_route_asm_info();
    EXPECT_FALSE(route.is_data_loaded());
    EXPECT_TRUE(route.load_data());
    EXPECT_TRUE(assembly.load_data());
    EXPECT_EQ(route.get_global_id(DKRN_GRAPH_CRF, ZGL::UID32(8)), 1008u);
    EXPECT_EQ(route.get_node_id(DKRN_GRAPH_CRF, 1008).value(), 8u);
    EXPECT_EQ(route.get_global_id(DKRN_GRAPH_FCD, ZGL::UID32(8)), DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_EQ(assembly.get_destination_bit_group(7, 8), 0);
    EXPECT_EQ(assembly.get_destination_bit_group(7, 9), -1);
    EXPECT_EQ(assembly.get_num_exclusion_groups(7), 1);
    EXPECT_EQ(assembly.get_exclusion_bit_group(7, 0), 1);
    EXPECT_EQ(assembly.get_asm_node(7).get_num_bits_in_group(0), 2u);
    EXPECT_EQ(assembly.get_asm_node(7).get_single_bit(0, 1).get_flat_address(), 11u);
    EXPECT_TRUE(assembly.get_asm_node(7).get_single_bit(1, 0).is_encoded_bit_high());
    EXPECT_EQ(assembly.get_asm_node(3).get_num_bits_in_group(0), 0u);
    EXPECT_INTERNAL_ERROR(assembly.get_exclusion_bit_group(7, 1), "exclusion group 1 is not one of node 7", "DKRN");

    DEV_DEVICE_DATA damaged(DEV_DEVICE_INVALID, DEV_FAMILY_INVALID, "die");
    damaged.m_routing_assembly.asm_data_unreadable = true;
    DKRN_DIE_INFO damaged_die(damaged);
    EXPECT_TRUE(damaged_die.get_route_info()->load_data());
    EXPECT_FALSE(damaged_die.get_route_asm_info()->load_data());
    EXPECT_FALSE(damaged_die.get_route_asm_info()->is_data_loaded());
}

} // namespace
