// The pin model's construction, queries, atom phase, routing walks and text dump.
#include "asmio_fixture.h"

#include "asm_host_module.h"
#include "asmio_export.h"
#include "bitsbase/asmdb_device_db.h"
#include "devicebase/dev_database.h"
#include "devicetext/dev_strings.h"
#include "filecore/fio_output_file.h"
#include "msgcore/msg_post.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "settingsfile/cfg_settings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

using namespace asmio_test;

// Family 14: block type 3 (gids 10, 11), 5 (gids 20..22) and 134 (gids 30, 31); pads at 20 (bonded),
// 21 (forced as a reference pin, not bonded) and 30 (bonded); 22 and 31 have no pad.
struct FAMILY14 {
    DEVICE device{14};
    FAMILY14() {
        for (ulong32 g : {10u, 11u, 22u, 31u})
            device.gid(g, 602);
        device.pad(20);
        DEV_PAD_RECORD& forced = device.pad(21, false);
        forced.data.set_int_data(32, 1);
        forced.data.set_string_data(5, "VREFPAD");
        device.pad(30);
        device.io_table(3, {10, 11});
        device.io_table(5, {20, 21, 22});
        device.io_table(134, {30, 31});
        device.io_table(40, {10}); // not an I/O block type: skipped
    }
};

std::map<ulong32, MODEL::IO_PIN_TYPE> pins(const MODEL& model, int type) {
    std::map<ulong32, MODEL::IO_PIN_TYPE> list;
    model.get_pin_types(B(type), list);
    return list;
}

TEST_F(PIN_MODEL_TEST, ConstructionSetsPinTypesFromTablesAndPads) {
    FAMILY14 f;
    CONTEXT context(f.device, -1, 4);
    auto model = context.build();
    EXPECT_EQ(ASM_MODEL::s_modular_io_pin_model, model.get());
    using P = MODEL::IO_PIN_TYPE;
    EXPECT_EQ(pins(*model, 3), (std::map<ulong32, P>{{0, MODEL::UNUSED}, {1, MODEL::UNUSED}}));
    EXPECT_EQ(pins(*model, 5), (std::map<ulong32, P>{{0, MODEL::UNUSED}, {1, MODEL::VREF}, {2, MODEL::UNBONDED}}));
    EXPECT_EQ(pins(*model, 134), (std::map<ulong32, P>{{0, MODEL::UNUSED}, {1, MODEL::UNBONDED}}));
    EXPECT_EQ(model->get_pin_type_list_size(B(5)), 3u);
    EXPECT_INTERNAL_ERROR(model->get_pin_type_list_size(B(40)), "iter != this->m_pin_type_list.end()", TAG);
    EXPECT_INTERNAL_ERROR(pins(*model, 0), "Illegal function call", TAG);
    const auto lines = zen_test::debug_lines_of(TAG);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Force set pin VREFPAD as vref type");
    // Reserved mode 4 selects input for unused pins; unbonded pins always drive.
    EXPECT_EQ(model->get_unused_pins_reserved_mode(), MODEL::RESERVED_AS_INPUT_WITH_WEAK_PULL_UP);
    EXPECT_EQ(model->get_unused_pin_mode(), ASM_IO_PIN_MODE_INPUT);
    EXPECT_EQ(model->get_unbonded_pin_mode(), ASM_IO_PIN_MODE_OUTPUT);
    // No conversion maps in this family.
    EXPECT_EQ(model->convert_index(0, B(5), B(52)), -1);
}

TEST_F(PIN_MODEL_TEST, ConstructionStopsOnBadFamilyOptionOrPackagePins) {
    struct CASE {
        const char* name;
        int family, reserved_mode;
        std::vector<long32> package_pads;
        const char* error;
    };
    const std::vector<CASE> cases = {
        {"family without a pin model", 9, 0, {}, "Unsupported family"},
        {"reserved mode outside the table", 14, 6, {}, "Unsupported device option"},
        {"package pin on a bonded pad", 14, 0, {0}, "!dev_pad->get_bool_data(DEV_PAD_BOOL_IS_BONDED)"},
        {"two package pins on one pad", 14, 0, {1, 1}, "pin_iter->second == UNBONDED"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        DEVICE device(c.family);
        device.pad(20);
        device.pad(21, false);
        device.io_table(5, {20, 21});
        for (long32 pad : c.package_pads)
            device.pin(pad);
        CONTEXT context(device, -1, c.reserved_mode);
        EXPECT_INTERNAL_ERROR(context.build(), c.error, TAG);
    }
}

TEST_F(PIN_MODEL_TEST, PackagePinNamesAnUnbondedPadAsReferencePin) {
    DEVICE device(14);
    device.pad(20, false);
    device.io_table(5, {20});
    device.pin(0);
    CONTEXT context(device);
    auto model = context.build();
    EXPECT_EQ(pins(*model, 5).at(0), MODEL::VREF);
}

TEST_F(PIN_MODEL_TEST, MultiStandardBlockTypesAreLoadedAsUnbondedPins) {
    // Block types 139 to 210 of the gid tables get pin lists instead of stopping the construction.
    DEVICE device(14);
    device.gid(20, 602);
    device.gid(21, 602);
    device.io_table(139, {20, 21});
    device.io_table(210, {21});
    CONTEXT context(device);
    auto model = context.build();
    EXPECT_EQ(model->get_pin_type_list_size(B(139)), 2u);
    EXPECT_EQ(pins(*model, 210).at(0), MODEL::UNBONDED);
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = B(0);
    EXPECT_EQ(model->look_up_io_block_type_and_index(21, type), 1u);
    EXPECT_EQ(type, B(139));
}

TEST_F(PIN_MODEL_TEST, GidLookUps) {
    DEVICE device(14);
    for (ulong32 g : {20u, 21u, 22u})
        device.gid(g, 602);
    device.io_table(134, {22, 20});
    device.io_table(5, {20, 21});
    device.io_table(52, {21}); // advanced cache
    CONTEXT context(device);
    auto model = context.build();
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = B(99);
    // A shared gid answers the lowest block type.
    EXPECT_EQ(model->look_up_io_block_type_and_index(20, type), 0u);
    EXPECT_EQ(type, B(5));
    EXPECT_EQ(model->look_up_io_block_type_and_index(99, type), ZEN_ALL_ONES);
    EXPECT_EQ(type, B(0));
    unsigned int gid = 777;
    model->look_up_io_gid(B(134), 1, gid);
    EXPECT_EQ(gid, 20u);
    gid = 777;
    model->look_up_io_gid(B(134), 5, gid);
    EXPECT_EQ(gid, 777u);
    model->look_up_io_gid(B(6), 0, gid);
    EXPECT_EQ(gid, 777u);
    EXPECT_EQ(model->look_up_advanced_io_index(21, B(52)), 0u);
    EXPECT_EQ(model->look_up_advanced_io_index(20, B(52)), ZEN_ALL_ONES);
    EXPECT_EQ(model->look_up_advanced_io_index(21, B(53)), ZEN_ALL_ONES);
}

// ---- atom phase ----

struct GPIO_DEVICE {
    DEVICE device{14};
    GPIO_DEVICE() {
        device.pad(30);
        device.pad(31);
        device.pad(32, false);
        device.gid(40, 599);
        device.gid(41, 600);
        device.gid(42, 607);
        device.io_table(134, {30, 31, 32});
    }
};

TEST_F(PIN_MODEL_TEST, AtomsFillMasksPadsAndPinTypes) {
    GPIO_DEVICE f;
    CONTEXT context(f.device);
    auto model = context.build();
    ATOMS atoms;
    CDB_ATOM_NODE* pad = atoms.add(T_IO_PAD, 30, 602, "pad");
    CDB_ATOM_NODE* obuf = atoms.add(T_IO_OBUF, 41, 600, "obuf");
    CDB_ATOM_NODE* reg = atoms.add(T_FF, 42, 607, "reg");
    reg->set_mode(395);
    ASMDB_SETTING_STREAMS streams;
    ASM_MODEL::s_gpio_index = 0;
    for (CDB_ATOM_NODE* atom : {pad, obuf, reg})
        model->process_atom(atom, streams);
    MODEL::USAGE_MASK mask;
    model->get_io_mask(B(134), 0, mask);
    for (int u = 0; u < 95; ++u)
        EXPECT_EQ(mask.test(U(u)), u == MODEL::ASMIO_PAD || u == MODEL::ASMIO_OBUF || u == MODEL::ASMIO_OUT_FF) << u;
    EXPECT_EQ(model->get_io_pad_pointer(B(134), 0), pad);
    EXPECT_EQ(pins(*model, 134).at(0), MODEL::USED);
    EXPECT_FALSE(model->exists_io_mask(B(134), 1));
    EXPECT_FALSE(model->exists_io_pad_pointer(B(5), 0));
    EXPECT_INTERNAL_ERROR(model->get_io_mask(B(134), 1, mask), "map_iter != map->end()", TAG);
    EXPECT_INTERNAL_ERROR(model->get_io_mask(B(5), 0, mask), "iter != this->m_index_to_atom.end()", TAG);
    EXPECT_INTERNAL_ERROR(model->get_io_pad_pointer(B(134), 1), "cache_iter != cache->end()", TAG);

    // A second pad on the block stops; an atom on an unbonded pin stops; an unclassified atom stops.
    EXPECT_INTERNAL_ERROR(model->process_atom(atoms.add(T_IO_PAD, 30, 602, "pad2"), streams),
                          "pad_iter == pad_vec->end()", TAG);
    ASM_MODEL::s_gpio_index = 2;
    EXPECT_INTERNAL_ERROR(model->process_atom(obuf, streams), "(pin_type == UNUSED) || (pin_type == USED)", TAG);
    ASM_MODEL::s_gpio_index = 1;
    EXPECT_INTERNAL_ERROR(model->process_atom(atoms.add(T_LCELL, 40, 599, "comb"), streams),
                          "IO atom type CDB_ATOM_LCELL_COMB , dev type 599 , phys impl 1 not yet supported", TAG);
}

TEST_F(PIN_MODEL_TEST, IndexKindDecidesTheBlocksWritten) {
    GPIO_DEVICE f;
    CONTEXT context(f.device);
    auto model = context.build();
    ATOMS atoms;
    CDB_ATOM_NODE* ibuf = atoms.add(T_IO_IBUF, 40, 599);
    ASMDB_SETTING_STREAMS streams;
    // An HSIO atom marks GPIO pin 1 and writes the mask of 29 block types.
    ASM_MODEL::s_hsio_index = 1;
    model->process_atom(ibuf, streams);
    int written = 0;
    for (int type = 1; type < 300; ++type)
        written += model->exists_io_mask(B(type), 1) ? 1 : 0;
    EXPECT_EQ(written, 29);
    EXPECT_EQ(pins(*model, 134).at(1), MODEL::USED);
    // An atom without any index is not placed.
    INDEX_RESET::reset();
    model->process_atom(atoms.add(T_IO_IBUF, 40, 599), streams);
    EXPECT_FALSE(model->exists_io_mask(B(134), 0));
}

TEST_F(PIN_MODEL_TEST, DqsOnlyAtomWritesOneMaskOfTheConvertedBlock) {
    // Grendal-like family 50: DQS index 0 converts to the VIO block of its pad.
    DEVICE device(50);
    DEV_PAD_RECORD& dqs = device.pad(60);
    dqs.data.set_bool_data(1, true);
    dqs.data.set_bool_data(24, true);
    dqs.data.set_int_data(2, 3);
    dqs.data.set_int_data(15, 7);
    for (ulong32 g = 61; g < 66; ++g) {
        DEV_PAD_RECORD& dq = device.pad(g);
        dq.data.set_bool_data(34, true);
        dq.data.set_int_data(20, 0);
        dq.data.set_int_data(15, 7);
        dq.data.set_string_data(6, "DQ0_X_Y" + std::to_string(g - 61));
    }
    device.gid(70, 1000);
    device.io_table(6, {60, 61, 62, 63, 64, 65});
    device.io_table(5, {});
    device.io_table(52, {60});
    device.io_table(54, {60});
    device.io_table(56, {});
    device.io_table(57, {});
    CONTEXT context(device);
    auto model = context.build();
    ATOMS atoms;
    ASM_MODEL::s_dqs_index = 0;
    ASMDB_SETTING_STREAMS streams;
    model->process_atom(atoms.add(T_IO_IBUF, 70, 599), streams);
    EXPECT_TRUE(model->exists_io_mask(B(6), 0));
    int written = 0;
    for (int type = 1; type < 300; ++type)
        for (long32 index = 0; index < 6; ++index)
            written += model->exists_io_mask(B(type), index) ? 1 : 0;
    EXPECT_EQ(written, 1);
    EXPECT_EQ(pins(*model, 6).at(0), MODEL::UNUSED);
}

// ---- routing walks ----

TEST_F(PIN_MODEL_TEST, RoutingWalkEntersEachElementOnce) {
    GPIO_DEVICE f;
    CONTEXT context(f.device);
    auto model = context.build();
    ATOMS atoms;
    CDB_ATOM_NODE* src = atoms.add(T_IO_IBUF, 40, 599);
    CDB_ATOM_NODE* dst = atoms.add(T_FF, 42, 607);
    atoms.builder().connect(src, DB_OUTPUT_PORT_TYPE(114), 0, dst, DB_INPUT_PORT_TYPE(19), 0);
    CDB_RE_NETLIST re;
    CDB_RE_NETLIST_BUILDER rb(re);
    CDB_RE_NODE* src_re = rb.add_node(1, 40, src);
    CDB_RE_NODE* dst_re = rb.add_node(1, 42, dst);
    // A ladder of 24 diamonds: 2^24 paths, each element once; then a type-47 element and the register.
    CDB_RE_NODE* prev = rb.add_node(5, ZEN_ALL_ONES);
    rb.connect(src_re, prev, 0, DB_OUTPUT_PORT_TYPE(114));
    for (int i = 0; i < 24; ++i) {
        CDB_RE_NODE* a = rb.add_node(5, ZEN_ALL_ONES);
        CDB_RE_NODE* b = rb.add_node(5, ZEN_ALL_ONES);
        CDB_RE_NODE* join = rb.add_node(5, ZEN_ALL_ONES);
        rb.connect(prev, a);
        rb.connect(prev, b);
        rb.connect(a, join);
        rb.connect(b, join, 1);
        prev = join;
    }
    CDB_RE_NODE* lab = rb.add_node(47, ZEN_ALL_ONES);
    rb.connect(prev, lab);
    rb.connect(lab, dst_re);
    std::vector<CDB_RE_NODE*> found, ends;
    model->find_res_from_output(src, DB_OUTPUT_PORT_TYPE(114), 0, found, ends);
    EXPECT_EQ(found, std::vector<CDB_RE_NODE*>{prev});
    EXPECT_TRUE(ends.empty());

    // A chain of 200000 elements ends at the register without deep recursion.
    CDB_RE_NODE* first = rb.add_node(5, ZEN_ALL_ONES);
    CDB_RE_NODE* penultimate = nullptr;
    CDB_RE_NODE* last = first;
    for (int i = 0; i < 200000; ++i) {
        CDB_RE_NODE* next = rb.add_node(5, ZEN_ALL_ONES);
        rb.connect(last, next);
        penultimate = last;
        last = next;
    }
    rb.connect(last, dst_re, 1);
    found.clear();
    model->search_for_nodes(first, nullptr, found, ends);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(ends, std::vector<CDB_RE_NODE*>{penultimate});
}

TEST_F(PIN_MODEL_TEST, RoutingWalkFirstLevelRecordsNull) {
    GPIO_DEVICE f;
    CONTEXT context(f.device);
    auto model = context.build();
    ATOMS atoms;
    CDB_ATOM_NODE* src = atoms.add(T_IO_IBUF, 40, 599);
    CDB_ATOM_NODE* dst = atoms.add(T_FF, 42, 607);
    atoms.builder().connect(src, DB_OUTPUT_PORT_TYPE(114), 0, dst, DB_INPUT_PORT_TYPE(19), 0);
    CDB_RE_NETLIST re;
    CDB_RE_NETLIST_BUILDER rb(re);
    CDB_RE_NODE* src_re = rb.add_node(1, 40, src);
    CDB_RE_NODE* dst_re = rb.add_node(1, 42, dst);
    CDB_RE_NODE* lab = rb.add_node(47, ZEN_ALL_ONES);
    rb.connect(src_re, lab, 0, DB_OUTPUT_PORT_TYPE(114));
    rb.connect(lab, dst_re);
    std::vector<CDB_RE_NODE*> found, ends;
    model->find_res_from_output(src, DB_OUTPUT_PORT_TYPE(114), 0, found, ends);
    EXPECT_EQ(found, std::vector<CDB_RE_NODE*>{nullptr});
    EXPECT_TRUE(ends.empty());
}

// ---- text dump ----

TEST_F(PIN_MODEL_TEST, PrintListsBlocksWithUsageAndPadName) {
    DEVICE device(14);
    device.pad(112); // pad 0
    for (int i = 0; i < 12; ++i)
        device.pad(200 + i, i >= 9);
    // The pad with number 12 sits at gid 211, which is index 3 of block type 134.
    device.gid(42, 607);
    device.gid(41, 600);
    device.io_table(134, {112, 209, 210, 211});
    CONTEXT context(device, -1, 1);
    auto model = context.build();
    ATOMS atoms;
    ASMDB_SETTING_STREAMS streams;
    ASM_MODEL::s_gpio_index = 3;
    CDB_ATOM_NODE* pad = atoms.builder().add_atom(T_IO_PAD, "data_in", "top|data_in");
    atoms.builder().set_location(pad, 211, 602);
    CDB_ATOM_NODE* reg = atoms.add(T_FF, 42, 607);
    reg->set_mode(395);
    for (CDB_ATOM_NODE* atom : {pad, atoms.add(T_IO_OBUF, 41, 600), reg})
        model->process_atom(atom, streams);
    std::ostringstream out;
    model->print(out, 0);
    const std::string text = out.str();
    EXPECT_NE(text.find("\tPad 12, Index 3, Usage={ PAD OBUF OUT_FF } -- top|data_in\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\tPad 10, Index 1\n"), std::string::npos);
    EXPECT_NE(text.find("Unused pins reserved mode: as output driving ground\nUnused pin mode: OUTPUT\n"
                        "Unbonded pin mode: OUTPUT\n\n\nlisting I/Os...\n\n"),
              std::string::npos);
    EXPECT_EQ(text.find("-- Assembler IO modeling debug information\n-- Device: "), 0u);
    EXPECT_NE(text.find("-- Design Name: top\n"), std::string::npos);
    EXPECT_EQ(text.find("listing OUTPUT_PHASE_ALIGNMENT"), std::string::npos);
    EXPECT_EQ(text.find("listing I/O conversion maps"), std::string::npos);
    std::ostringstream indented;
    model->print(indented, 1);
    EXPECT_NE(indented.str().find("\t\tPad 12, Index 3,"), std::string::npos);
}

TEST_F(PIN_MODEL_TEST, EndOfPhaseWritesTheDumpOnlyUnderItsSwitch) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "asmio_dump_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GPIO_DEVICE f;
    CONTEXT context(f.device);
    FIO_PATH project(dir.string());
    ASM_MODEL::register_project_path(project);
    auto model = context.build();
    ASMDB_SETTING_STREAMS streams;
    model->process_end_of_phase(streams);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    {
        zen_test::SCOPED_SWITCH dump("asmio_dump_model", "on");
        model->process_end_of_phase(streams);
        EXPECT_TRUE(std::filesystem::exists(dir / "top_asmio_model.txt"));
        // A design name that would leave the project folder is refused.
        context.hdb_chip().set_name("../escape");
        EXPECT_INTERNAL_ERROR(model->process_end_of_phase(streams), "the design name is not a plain file name",
                              TAG);
        // A dump file that cannot be written is an error naming it and the reason, not a silent loss and
        // not an internal error.
        context.hdb_chip().set_name("top");
        FIO_PATH missing((dir / "missing").string());
        ASM_MODEL::register_project_path(missing);
        MSG_LOG::clear();
        model->process_end_of_phase(streams);
        ASSERT_EQ(MSG_LOG::posts().size(), 1u);
        EXPECT_EQ(MSG_LOG::posts().front().id, FIO_MSG_CANNOT_WRITE_OUTPUT_FILE);
        EXPECT_EQ(MSG_LOG::posts().front().text, "Cannot write the file " +
                                                     (dir / "missing" / "top_asmio_model.txt").string() +
                                                     ": No such file or directory");
    }
    FIO_PATH none;
    ASM_MODEL::register_project_path(none);
    std::filesystem::remove_all(dir);
}

// ---- the host's entry ----

TEST_F(PIN_MODEL_TEST, HostEntryBuildsThePinModelForCoveredFamilies) {
    const ASM_HOST_MODULE* module = zen_asm_host_module();
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->name, "bitsio");
    GPIO_DEVICE f;
    CONTEXT context(f.device);
    std::vector<ASM_MODEL*> models;
    module->create_models(&context.chip(), models);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(ASM_MODEL::s_modular_io_pin_model, models[0]);
    EXPECT_EQ(module->search_for_arch_groups(nullptr, &context.chip(), nullptr, models), nullptr);
    delete models[0];
    models.clear();
    ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(9));
    module->create_models(&context.chip(), models);
    EXPECT_TRUE(models.empty());
}

// A device whose assembler database has no I/O index cache is refused with one line naming it, before
// the model is built (which would stop on it with an internal error).
TEST_F(PIN_MODEL_TEST, HostEntryRefusesADeviceWithoutTheIoIndexCacheInOneLine) {
    const ASM_HOST_MODULE* module = zen_asm_host_module();
    GPIO_DEVICE f;
    CONTEXT context(f.device);
    ASMDB_DIRT without_cache(ASMDB_DIRT_TYPE(1), ASMDB_DIRT::INNER);
    ASM_MODEL::register_asmdb_dirt(&without_cache);
    std::vector<ASM_MODEL*> models;
    std::string refusal;
    try {
        module->create_models(&context.chip(), models);
    } catch (const std::runtime_error& e) {
        refusal = e.what();
    }
    EXPECT_EQ(refusal,
              std::string("the assembler database has no I/O index cache (DIRT table 23) for device ") +
                  dstr_get_user_string(DEV_DEVICE_ENUM(7)) + ", which the I/O module needs");
    EXPECT_TRUE(models.empty());
    EXPECT_EQ(ASM_MODEL::s_modular_io_pin_model, nullptr);
}

TEST_F(PIN_MODEL_TEST, SamplePartDatabaseGivesTheIoIndexCacheAndTheDieRelations) {
    std::string error;
    auto db = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), 8, "SU10", &error);
    ASSERT_TRUE(db) << error;
    const ASMDB_DIRT* cache = db->get_dirt()->get_child(ASMDB_DIRT_TYPE(23));
    ASSERT_NE(cache, nullptr);
    std::string relation = "gpio_to_io_4iomodule";
    EXPECT_EQ(db->get_die()->convert_index(7, &relation), 1);
    // The larger devices have caches and relations of their own (SU20's 14 GPIOs make three modules).
    auto other = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), 8, "SU20", &error);
    ASSERT_TRUE(other) << error;
    EXPECT_NE(other->get_dirt()->get_child(ASMDB_DIRT_TYPE(23)), nullptr);
    EXPECT_EQ(other->get_die()->convert_index(7, &relation), 1);
    EXPECT_EQ(other->get_die()->convert_index(12, &relation), -2);
}

} // namespace

namespace {

using namespace asmio_test;

// The shipped device data and assembler tables of every Sundra V device give its pin model: each bonded
// pad is a GPIO, unused, and every four GPIOs make an I/O module (the sample's also have DQS blocks).
TEST_F(PIN_MODEL_TEST, PinModelOfEverySundraVDevice) {
    struct CASE {
        int device;
        const char* name;
        std::size_t gpios;
        long32 dqs_of_gpio_6; // -2: the device has no DQS blocks
        long32 gpio_of_module_1;
    };
    for (const CASE& c : {CASE{9, "SU10", 8, 1, 4}, CASE{10, "SU20", 14, -2, 4}, CASE{46, "SU80", 512, -2, 4},
                          CASE{47, "SU900", 512, -2, 4}}) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<const DEV_DEVICE_DATA> data = DEV_DATABASE::get().find_device(c.device);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->m_name, c.name);
        const DEV_PACKAGE_RECORD& package = data->m_packages.begin()->second;
        DEV_BASIC_INFO basic(DEV_FAMILY_ENUM(8), data->m_device, DEV_PART_INVALID, data);
        DEV_DIE_INFO die(data);
        DEV_PAD_INFO pads(data, &package);
        DEV_PKG_INFO pkg(data, package);
        ASM_DDB_PROXY proxy(&basic, &die, &pads, &pkg, DEV_SPEED_ENUM(6));
        std::string error;
        auto db = ASMDB_DEVICE_DB::read_folder(asmdb_default_folder(), 8, c.name, &error);
        ASSERT_TRUE(db) << error;
        CDB_CHIP_DB_ENTRY chip;
        HDB_CHIP hdb_chip("sample");
        chip.set_chip(&hdb_chip);
        chip.set_base_family_enum(DEV_FAMILY_ENUM(8));
        chip.set_user_family_enum(DEV_FAMILY_ENUM(8));
        chip.set_unused_pins_reserved_mode(CDB_CHIP_DB_ENTRY::RESERVED_MODE(3));
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(8));
        ASM_MODEL::register_ddb_proxy(&proxy);
        ASM_MODEL::register_asmdb_dirt(const_cast<ASMDB_DIRT*>(db->get_dirt()));
        ASM_MODEL::register_asmdb_die(const_cast<ASMDB_DIE*>(db->get_die()));
        ASM_MODEL::register_chip(&chip);
        {
            MODEL model(&chip, &die, &pads);
            std::map<ulong32, MODEL::IO_PIN_TYPE> list;
            model.get_pin_types(B(134), list);
            EXPECT_EQ(list.size(), c.gpios);
            EXPECT_EQ(list.size(), pads.get_number_of_pads());
            for (const auto& entry : list)
                EXPECT_EQ(entry.second, MODEL::UNUSED);
            EXPECT_EQ(model.convert_index(6, B(134), B(52)), c.dqs_of_gpio_6);
            EXPECT_EQ(model.convert_index(1, B(269), B(134)), c.gpio_of_module_1);
            EXPECT_EQ(model.convert_index(static_cast<long32>(c.gpios / 4), B(269), B(134)), -1);
            EXPECT_EQ(model.get_unused_pins_reserved_mode(), MODEL::RESERVED_AS_INPUT_WITH_BUS_HOLD);
            std::ostringstream out;
            model.print(out, 0);
            EXPECT_NE(out.str().find("\tPad 7, Index 7\n"), std::string::npos) << out.str();
        }
        ASM_MODEL::register_modular_io_pin_model(nullptr);
        ASM_MODEL::register_ddb_proxy(nullptr);
        ASM_MODEL::register_asmdb_dirt(nullptr);
        ASM_MODEL::register_asmdb_die(nullptr);
        ASM_MODEL::register_chip(nullptr);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
    }
}

} // namespace
