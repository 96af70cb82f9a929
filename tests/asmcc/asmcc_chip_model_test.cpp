#include "asmcc_chip_model_export.h"

#include "asmcc_context_fixture.h"
#include "atomnet/cdb_atom_netlist_builder.h"

#include <functional>
#include <vector>

namespace {

const char* const TAG = "ASMCC";
const auto LAB = ASMDB_ARCH_GROUP_BLOCK_TYPE(18);
const auto MLAB = ASMDB_ARCH_GROUP_BLOCK_TYPE(20);

using asmcc_test::CONTEXT_TEST;

// A family model with a gid map and conversion maps the test fills.
class TABLE_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    using ASMCC_CHIP_MODEL::add_index_conversion_map;
    using ASMCC_CHIP_MODEL::build_conversion_maps;
    using ASMCC_CHIP_MODEL::get_gid_map;

    void add_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE type, std::initializer_list<ulong32> gids) {
        GID_MAP* map = new GID_MAP;
        ulong32 index = 0;
        for (ulong32 gid : gids)
            map->set(gid, index++);
        m_gidmap_block_cache[type] = map;
    }
    void add_null_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE type) { m_gidmap_block_cache[type] = nullptr; }
    INDEX_CONVERSION_MAP* conversion(std::initializer_list<std::pair<const long32, long32>> entries) {
        return new INDEX_CONVERSION_MAP(entries);
    }

    // The atom's block: the gid map of LAB at its location.
    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override {
        *index = get_index(atom->get_location_index(), LAB);
        *type = LAB;
    }
};

class BARE_CHIP_MODEL : public ASMCC_CHIP_MODEL {
public:
    using ASMCC_CHIP_MODEL::build_conversion_maps;
};

} // namespace

TEST_F(CONTEXT_TEST, ChipModelFamilyQuestionsStopInTheBase) {
    BARE_CHIP_MODEL model;
    const ASMCC_CHIP_MODEL& base = model;
    long32 index;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type;
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NODE* atom = CDB_ATOM_NETLIST_BUILDER(netlist).add_atom(1, "lc");
    const std::vector<std::function<void()>> questions = {
        [&] { base.get_index_and_type(DEV_ELEMENT_ENUM(1), 5, &index, &type); },
        [&] { base.get_index_and_type(atom, &index, &type); },
        [&] { base.get_index_for_gid_and_type(5, LAB); },
        [&] { base.get_local_dqs_logic_container_gid(5); },
        [&] { base.get_local_element_container_gid(5, DEV_ELEMENT_ENUM(1)); },
        [&] { base.get_local_dqs_pad_gid(5); },
        [&] { model.get_vl5_model(); },
        [&] { model.get_sundra5_model(); },
        [&] { base.get_ff_pll_type(5); },
        [&] { model.build_conversion_maps(); },
        [&] { base.get_static_index_and_type(atom); },
    };
    for (const auto& question : questions) {
        auto error = zen_test::catch_internal_error(question);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text(), "Illegal function call");
        EXPECT_EQ(error->tag(), TAG);
        EXPECT_NE(error->file().find("asmcc_chip_model_export.h"), std::string::npos) << error->file();
    }
}

TEST_F(CONTEXT_TEST, ChipModelGidLookUp) {
    TABLE_CHIP_MODEL model;
    model.add_gid_map(LAB, {500, 300, 900});
    EXPECT_EQ(model.get_index(300, LAB), 1);
    EXPECT_EQ(model.get_index(900, LAB), 2);
    EXPECT_EQ(model.get_num_element(LAB), 3);
    EXPECT_INTERNAL_ERROR(model.get_index(DEV_ILLEGAL_GLOBAL_ID, LAB), "gid != DEV_ILLEGAL_GLOBAL_ID", TAG);
    EXPECT_INTERNAL_ERROR(model.get_index(301, LAB), "Failed to find the asm index for the given GID", TAG);
    EXPECT_INTERNAL_ERROR(model.get_index(300, MLAB), "Failed to find the gid to asm index map", TAG);
    EXPECT_INTERNAL_ERROR(model.get_num_element(MLAB), "cache_iter != this->m_gidmap_block_cache.end()", TAG);
    EXPECT_INTERNAL_ERROR(model.get_gid_map(BLOCK_NO_TYPE), "block_type != BLOCK_NO_TYPE", TAG);
}

TEST_F(CONTEXT_TEST, ChipModelStaticLookUpFillsTheCurrentAndStructuredAsicBlock) {
    TABLE_CHIP_MODEL model;
    model.add_gid_map(LAB, {500, 300});
    CDB_ATOM_NETLIST netlist;
    CDB_ATOM_NETLIST_BUILDER builder(netlist);
    CDB_ATOM_NODE* atom = builder.add_atom(1, "lc");
    builder.set_location(atom, 300);
    model.get_static_index_and_type(atom);
    EXPECT_EQ(ASM_MODEL::s_atom_asm_index, 1);
    EXPECT_EQ(ASM_MODEL::s_atom_block_type, LAB);
    EXPECT_EQ(ASM_MODEL::s_fx_index, 1);
    EXPECT_EQ(ASM_MODEL::s_fx_block_type, LAB);
}

TEST_F(CONTEXT_TEST, ChipModelConvertsOnlyThroughRegisteredMaps) {
    TABLE_CHIP_MODEL model;
    EXPECT_EQ(model.convert_index(0, LAB, LAB), -1);
    model.add_index_conversion_map(LAB, MLAB, model.conversion({{0, 4}, {1, 6}}));
    EXPECT_EQ(model.convert_index(1, LAB, MLAB), 6);
    EXPECT_EQ(model.convert_index(2, LAB, MLAB), -1);
    EXPECT_EQ(model.convert_index(1, LAB, LAB), -1);
    EXPECT_EQ(model.convert_index(1, MLAB, LAB), -1);
    // The first map for a pair stays in force; the refused one is still the caller's to free.
    auto* refused = model.conversion({{1, 7}});
    model.add_index_conversion_map(LAB, MLAB, refused);
    EXPECT_EQ(model.convert_index(1, LAB, MLAB), 6);
    EXPECT_EQ(refused->at(1), 7);
    delete refused;
    EXPECT_INTERNAL_ERROR(model.add_index_conversion_map(LAB, MLAB, nullptr), "conv_map != NULL", TAG);
    auto* map = model.conversion({});
    EXPECT_INTERNAL_ERROR(model.add_index_conversion_map(BLOCK_NO_TYPE, MLAB, map),
                          "from_blk_type != BLOCK_NO_TYPE", TAG);
    delete map;
}

TEST_F(CONTEXT_TEST, ChipModelDestroyedWithItsMapsShowsNoFault) {
    auto* model = new TABLE_CHIP_MODEL;
    model->add_gid_map(LAB, {500, 300});
    model->add_index_conversion_map(LAB, MLAB, model->conversion({{0, 4}}));
    model->add_index_conversion_map(MLAB, LAB, model->conversion({{4, 0}}));
    auto* refused = model->conversion({{0, 9}});
    model->add_index_conversion_map(LAB, MLAB, refused);
    delete model;
    EXPECT_EQ(refused->at(0), 9); // not taken over: it outlives the model
    delete refused;
    EXPECT_TRUE(MSG_LOG::continued_internal_errors().empty());
}

TEST_F(CONTEXT_TEST, ChipModelDestroyedWithANullMapReportsAndGoesOn) {
    auto* model = new TABLE_CHIP_MODEL;
    model->add_null_gid_map(LAB);
    EXPECT_NO_THROW(delete model);
    EXPECT_EQ(MSG_LOG::continued_internal_errors(), std::vector<std::string>{"gid_map != NULL"});
}
