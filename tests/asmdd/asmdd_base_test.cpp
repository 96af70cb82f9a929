// The writers' base and the module's factory: the type-id table, the no-bits groups, the bit-vector write,
// the PMA channel count and the PCS index of a transceiver element; the mapping-table template.
#include "asmdd_fixture.h"

#include "asm_host_module.h"
#include "asmcc_chip_model_export.h"
#include "asmdd_mapper.h"
#include "asmgx_28nm_export.h"
#include "dynload/thr_drl.h"
#include "memcore/mem_core.h"
#include "timevalue/big_time.h"
#include "ztl_bool_vector_sys.h"

#include <algorithm>
#include <map>

using namespace zen_test;

namespace {

constexpr const char* TAG = "ASMDD";

TEST_F(ASMDD_TEST, FactoryAnswersNullOutsideItsTableAndANoBitsGroupFor3156) {
    for (int type : {0, 3155, 3157, 3195, 3492, 3925, 4444, 4476, 4478})
        EXPECT_EQ(build(type, 1), nullptr) << type;
    for (int type : {3156, 3287, 3294, 3481, 3913, 3920}) {
        std::unique_ptr<ASM_ARCH_GROUP> group = build(type, 1);
        ASSERT_NE(group, nullptr) << type;
        // A no-bits group subscribes to no phase: the host never asks it to write.
        EXPECT_EQ(dynamic_cast<ASMDD_ARCH_GROUP*>(group.get()), nullptr);
        EXPECT_EQ(group->query_beginning_of_phase() + group->query_atom() + group->query_routing_element() +
                      group->query_end_of_phase(),
                  0);
    }
    EXPECT_STREQ(asmdd_factory_class_name(3156), "ASM_ARCH_GROUP");
    EXPECT_STREQ(asmdd_factory_class_name(4477), "ASMDD_VELMORV_HD_DPIP_EMSIP_ENABLE_MANU");
    EXPECT_STREQ(asmdd_factory_class_name(3196), "ASMDD_HD_CVNPE3_HIP_CGA_ENUM_TO_ENUM_STR");
    EXPECT_STREQ(asmdd_factory_class_name(3926), "ASMDD_HD_CVNPE3_HIP_CGA_ENUM_TO_ENUM_STR");
    EXPECT_STREQ(asmdd_factory_class_name(3932), "ASMDD_HD_CVNPE3_HIP_BITVEC_TO_BITVEC");
    EXPECT_EQ(asmdd_factory_class_name(3925), nullptr);
}

// The table's ids per class, as the block setting database lists them.
TEST(ASMDD_FACTORY, TableCoversItsIdsOncePerClass) {
    std::map<std::string, int> per_class;
    int total = 0;
    for (int type = 3000; type <= 4600; ++type)
        if (const char* name = asmdd_factory_class_name(type)) {
            ++per_class[name];
            ++total;
        }
    EXPECT_EQ(total, 1054);
    EXPECT_EQ(per_class.size(), 48u); // 39 generated, 8 hand-written, the no-bits group
    const std::map<std::string, int> expected = {
        {"ASM_ARCH_GROUP", 32},
        {"ASMDD_PL_FPLL_CGA_BOOL_TO_BCM_BIT", 31},
        {"ASMDD_PL_FPLL_CGA_ENUM_TO_BCM_REG", 8},
        {"ASMDD_PL_FPLL_CGA_TIME_TO_BCM_REG", 6},
        {"ASMDD_PL_FPLL_CGA_INT_TO_BCM_INT", 12},
        {"ASMDD_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG", 4},
        {"ASMDD_PL_LVDS_CGA_TIME_TO_BCM_REG", 4},
        {"ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC", 20},
        {"ASMDD_VELMORV_HD_DPIP_EMSIP_ENABLE_MANU", 2},
        {"ASMDD_HD_PCS8G_DIGI_TX_CGA_ENUM_TO_ENUM_STR", 35},
        {"ASMDD_HD_PCS8G_DIGI_RX_CGA_ENUM_TO_ENUM_STR", 68},
        {"ASMDD_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 74},
        {"ASMDD_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 74},
        {"ASMDD_HD_CVNPE3_HIP_BITVEC_TO_BITVEC", 281},
        {"ASMDD_HD_CVNPE3_HIP_CGA_ENUM_TO_ENUM_STR", 240},
    };
    for (const auto& entry : expected)
        EXPECT_EQ(per_class[entry.first], entry.second) << entry.first;
    // Every PLL class is built into the module.
    for (int type = 3336; type <= 3441; ++type) {
        const char* name = asmdd_factory_class_name(type);
        if (name == nullptr)
            continue;
        ASMDB_RECORDING_ARCH_GROUP db_group(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(371));
        std::unique_ptr<ASM_ARCH_GROUP> group(ASMDD_ARCH_GROUP::asmdd_search_for_arch_groups(&db_group));
        EXPECT_NE(group, nullptr) << type << " " << name;
    }
}

TEST_F(ASMDD_TEST, AFailedAllocationStopsTheRunInsteadOfAnsweringNotMine) {
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(build(3344, 371), "out of memory: the setting writer cannot be allocated", TAG);
    mem_fail_next_allocation();
    EXPECT_INTERNAL_ERROR(build(3156, 1), "out of memory: the setting writer cannot be allocated", TAG);
}

// The base's protected operations, reached from a group of the module.
class PROBE : public ASMDD_ARCH_GROUP {
public:
    using ASMDD_ARCH_GROUP::ASMDD_ARCH_GROUP;
    using ASMDD_ARCH_GROUP::get_corresponding_pcs_index;
    using ASMDD_ARCH_GROUP::get_pma_channel_number;
    using ASMDD_ARCH_GROUP::vector_mux_select;
};

TEST_F(ASMDD_TEST, VectorWriteWritesEveryBitAsItsOwnSettingAcrossWords) {
    PROBE probe(db_group(3707, 1));
    ZTL_BOOL_VECTOR bits;
    bits.resize(40, false);
    for (unsigned i : {0u, 5u, 31u, 32u, 39u})
        bits.set(i);
    probe.vector_mux_select(6, bits, streams);
    ASSERT_EQ(log.size(), 40u);
    for (unsigned i = 0; i < 40; ++i) {
        EXPECT_EQ(log[i].form, ASMDB_SELECT_WITH_FLAG);
        EXPECT_EQ(log[i].index, 6u);
        EXPECT_EQ(log[i].value, i);
        EXPECT_EQ(log[i].flag, i == 0 || i == 5 || i == 31 || i == 32 || i == 39) << i;
    }
    log.clear();
    ZTL_BOOL_VECTOR empty;
    probe.vector_mux_select(6, empty, streams);
    EXPECT_TRUE(log.empty());
}

// A die of PMA triplets (element 819) named by side and number, each with channels (element 822) named by
// their place in the triplet, and the registered 28 nm transceiver model, whose operation numbers a
// channel within its triplet.
class ASMDD_PMA_TEST : public ASMDD_TEST {
protected:
    void SetUp() override {}

    // One triplet per name, its three channels "HSSI_PMA_CH0" to "HSSI_PMA_CH2".
    void make_die(const std::vector<std::string>& names) {
        make_device(48, "VL40");
        data->add_element(DEV_ELEMENT_ENUM(819));
        data->add_element(DEV_ELEMENT_ENUM(822));
        // The receiver buffers and TX CGBs the model's construction lists (none here).
        data->add_element(DEV_ELEMENT_ENUM(1720));
        data->add_element(DEV_ELEMENT_ENUM(1723));
        for (const std::string& name : names) {
            const ulong32 triplet = m_next_gid++;
            DEV_GID_RECORD* t = data->add_gid(triplet, DEV_ELEMENT_ENUM(819));
            t->subblock = name;
            t->location.set_location(DEV_LOCATION_X, 10);
            t->location.set_location(DEV_LOCATION_Y, static_cast<long32>(10 * channels.size()));
            t->location.set_location(DEV_LOCATION_Z, 0);
            for (int c = 0; c < 3; ++c) {
                const ulong32 gid = m_next_gid++;
                DEV_GID_RECORD* r = data->add_gid(gid, DEV_ELEMENT_ENUM(822));
                r->subblock = "HSSI_PMA_CH" + std::to_string(c);
                r->container = triplet;
                r->location.set_location(DEV_LOCATION_X, 10);
                r->location.set_location(DEV_LOCATION_Y, static_cast<long32>(10 * channels.size() + c + 1));
                r->location.set_location(DEV_LOCATION_Z, 0);
                channels[name].push_back(gid);
            }
        }
        open(48);
        ASM_MODEL::register_chip_model(&chip);
        model = std::make_unique<ASMGX_28NM_BASE_MODEL>();
        ASM_MODEL::register_gx_model(model.get());
    }

    void TearDown() override {
        ASM_MODEL::register_gx_model(nullptr);
        model.reset();
        ASM_MODEL::unregister_chip_model();
        ASMDD_TEST::TearDown();
    }

    ASMCC_CHIP_MODEL chip;
    std::unique_ptr<ASMGX_28NM_BASE_MODEL> model;
    std::map<std::string, std::vector<ulong32>> channels;
};

TEST_F(ASMDD_PMA_TEST, PcsIndexNumbersRightSideChannelsAfterEveryLeftSideChannel) {
    // Four left-side blocks ("PMA_L" anywhere in the name), one right-side block, one of neither side.
    make_die({"PMA_L0", "PMA_L1", "X_PMA_L2", "PMA_L3", "PMA_R1", "HSSI_OTHER"});
    PROBE probe(db_group(3921, 1));
    EXPECT_EQ(probe.get_pma_channel_number(), 12u);
    EXPECT_EQ(probe.get_corresponding_pcs_index(channels["PMA_R1"][2]), 17u);
    EXPECT_EQ(probe.get_corresponding_pcs_index(channels["PMA_L1"][2]), 5u);
    EXPECT_EQ(probe.get_corresponding_pcs_index(channels["PMA_L3"][0]), 9u);
    // Neither side is numbered as a left-side block; a name without trailing digits is block 0.
    EXPECT_EQ(probe.get_corresponding_pcs_index(channels["HSSI_OTHER"][1]), 1u);
    EXPECT_INTERNAL_ERROR(probe.get_corresponding_pcs_index(0xFFFFFFFFu), "gid != DEV_ILLEGAL_GLOBAL_ID",
                          TAG);
}

// The channel's number within its triplet is an operation of the registered 28 nm model: a run without a
// transceiver model stops in one internal error rather than read a model that is not there.
TEST_F(ASMDD_PMA_TEST, PcsIndexAsksTheRegisteredTransceiverModelAndStopsWithoutOne) {
    make_die({"PMA_L0", "PMA_L1"});
    PROBE probe(db_group(3921, 1));
    EXPECT_EQ(probe.get_corresponding_pcs_index(channels["PMA_L1"][2]), 5u);
    ASM_MODEL::register_gx_model(nullptr);
    EXPECT_INTERNAL_ERROR(probe.get_corresponding_pcs_index(channels["PMA_L1"][2]), "ASM_MODEL::s_gx_model != NULL",
                          TAG);
}

TEST_F(ASMDD_PMA_TEST, DieWithoutPmaBlocksCountsNoChannelsAndAMissingKindStops) {
    make_die({});
    PROBE probe(db_group(3921, 1));
    EXPECT_EQ(probe.get_pma_channel_number(), 0u);
    release_context();
    make_device(48, "VL40"); // no element 819
    open(48);
    EXPECT_INTERNAL_ERROR(probe.get_pma_channel_number(), "elem_desc != NULL", TAG);
}

// The left-side count is made once per die, not once per right-side element (a die of many blocks asks
// for it per channel); the next assembly counts its own die.
TEST_F(ASMDD_PMA_TEST, LeftSideChannelsAreCountedAgainForANewAssembly) {
    make_die({"PMA_L0", "PMA_R0"});
    PROBE probe(db_group(3921, 1));
    EXPECT_EQ(probe.get_corresponding_pcs_index(channels["PMA_R0"][1]), 4u);
    release_context();
    const_cast<DEV_GID_RECORD*>(data->find_gid(channels["PMA_R0"][0] - 1))->subblock = "PMA_L1";
    open(48);
    THR_DRL_HANDLE handle = thr_drl_load("bitstab");
    ASSERT_NE(handle, nullptr);
    auto entry =
        reinterpret_cast<ASM_HOST_MODULE_ENTRY>(thr_drl_find_function(handle, ASM_HOST_MODULE_ENTRY_NAME));
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry()->name, "bitstab");
    std::vector<ASM_MODEL*> models;
    entry()->create_models(nullptr, models);
    EXPECT_TRUE(models.empty());
    EXPECT_EQ(probe.get_pma_channel_number(), 6u);
    EXPECT_EQ(probe.get_corresponding_pcs_index(channels["PMA_L0"][1]), 1u);
}

TEST(ASMDD_MAPPER, ARepeatedKeyKeepsTheLastValueAndFailsTheSizeCheckByName) {
    std::map<int, int> map;
    ASMDD_MAPPER<int, int> mapper(&map);
    mapper(1, 10)(2, 20)(1, 30);
    EXPECT_EQ(map, (std::map<int, int>{{1, 30}, {2, 20}}));
    const std::vector<std::pair<int, int>> pairs = {{0, 1}, {3, 2}, {0, 4}};
    std::map<int, int> checked;
    EXPECT_INTERNAL_ERROR(
        asmdd::fill_checked(
            checked, pairs, [](int k) { return k; }, "CDB_PLL_DLL_SRC_ENUM", "comp/asmdd/test"),
        "Invalid mapping generated for CDB_PLL_DLL_SRC_ENUM", TAG);
    std::map<int, int> none;
    asmdd::fill_checked(
        none, std::vector<std::pair<int, int>>{}, [](int k) { return k; }, "m_none", "x");
    EXPECT_TRUE(none.empty());
}

TEST(ASMDD_MAPPER, TimeKeysSortInTimeOrderAndNegativeKeysBelowZero) {
    std::map<BIG_TIME, int> times;
    ASMDD_MAPPER<BIG_TIME, int> time_mapper(&times);
    time_mapper(BIG_TIME("1000 ps", TIME_UNIT_PS, true), 5)(BIG_TIME("0 ps", TIME_UNIT_PS, true),
                                                            0)(BIG_TIME("200 ps", TIME_UNIT_PS, true), 1);
    std::vector<int> order;
    for (const auto& entry : times)
        order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 5}));
    std::map<int, int> ints;
    ASMDD_MAPPER<int, int> int_mapper(&ints);
    int_mapper(16, 4)(-19, 7)(0, 0);
    EXPECT_EQ(ints.begin()->first, -19);
}

} // namespace

namespace {

// The host asks the module libraries in their load order and keeps the first group: the transceiver
// module comes before this one, so type 3156, which both cover, is the transceiver module's CvP group
// wherever that module builds one, and this module's no-bits group only where it builds none.
TEST_F(ASMDD_TEST, TheHostTakesTheTransceiverModulesGroupFor3156) {
    const std::vector<std::string> order = ASM_HOST_MODULE_LIBRARIES;
    const auto tab_at = std::find(order.begin(), order.end(), "bitstab");
    ASSERT_NE(tab_at, order.end());
    EXPECT_LT(std::find(order.begin(), order.end(), "bitsxcvr"), tab_at);
    const ASMDB_ARCH_GROUP_BASE* cvp = db_group(3156, 1);
    const std::vector<ASM_MODEL*> models;
    std::string first; // the module whose group the host keeps
    bool transceiver_builds_one = false;
    for (const std::string& name : order) {
        THR_DRL_HANDLE handle = thr_drl_load(name.c_str());
        ASSERT_NE(handle, nullptr) << name;
        auto entry = reinterpret_cast<ASM_HOST_MODULE_ENTRY>(
            thr_drl_find_function(handle, ASM_HOST_MODULE_ENTRY_NAME));
        ASSERT_NE(entry, nullptr) << name;
        std::unique_ptr<ASM_ARCH_GROUP> group(entry()->search_for_arch_groups(cvp, nullptr, nullptr, models));
        if (group && first.empty())
            first = name;
        if (name == "bitsxcvr")
            transceiver_builds_one = group != nullptr;
    }
    // The CvP group where the transceiver module builds it, else this module's no-bits group.
    EXPECT_EQ(first, transceiver_builds_one ? "bitsxcvr" : "bitstab");
}

} // namespace
