// The context of one DSP setting-class test: a device of DSP blocks and DSP output rows, the constants of
// the DSP block type, the device and routing proxies, a MAC model whose block models are fakes that a
// test fills directly, and a runner that builds one setting group through the factory over a recording
// arch group and gives its writes as text.
#pragma once

#include "asm_module_test.h"
#include "asmmac_export.h"
#include "asmmac_factory_export.h"
#include "bitsbase/asmdb_arch_group.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace asmmac_classes_test {

const char* const TAG = "ASMMAC";

// A block model whose caches a test writes directly; its mode and width answers are plain fields.
class FAKE_SINGLE_MAC_MODEL : public ASM_SINGLE_MAC_MODEL {
public:
    FAKE_SINGLE_MAC_MODEL() : ASM_SINGLE_MAC_MODEL(no_interfaces(), false) {}

    static const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& no_interfaces() {
        static const std::vector<MAC_SECONDARY_INPUT_INTERFACE> none;
        return none;
    }

    void process_atom_mac_mult(CDB_ATOM_NODE*, ulong32, ulong32, ulong32, ulong32) override {}
    void process_atom_mac_out(CDB_ATOM_NODE*, ulong32, ulong32) override {}
    void process_end_of_phase(DEV_LOCATION&) override {}
    using ASM_SINGLE_MAC_MODEL::process_end_of_phase;
    ASM_MAC_MODE_ENUM get_mode(ulong32 row) const override {
        mode_rows.push_back(row);
        const auto it = modes.find(row);
        return it != modes.end() ? it->second : mode;
    }
    ulong32 get_base_width(ulong32 row) const override {
        const auto it = widths.find(row);
        return it != widths.end() ? it->second : width;
    }

    FAKE_SINGLE_MAC_MODEL& use() {
        m_is_used = true;
        return *this;
    }
    // Line `index` of an input kind; the kinds without a list of the base get one of four lines.
    MAC_SOURCE_SIGNAL_DATA& line(int kind, ulong32 index) {
        const auto type = MAC_INPUT_PORT_TYPE(kind);
        if (m_mac_input_lists.count(type) == 0) {
            m_extra_lines[kind].resize(4);
            m_mac_input_lists[type] = &m_extra_lines[kind];
        }
        return m_mac_input_lists[type]->at(index);
    }
    // A used line; `source` (the routing element that drives it) may be null.
    void set_line(int kind, ulong32 index, CDB_RE_OBJECT* source, bool inverted = false) {
        MAC_SOURCE_SIGNAL_DATA& data = line(kind, index);
        data.source_oterm = source;
        data.is_inverted = inverted;
        data.is_used = true;
    }
    MAC_SIGNAL_REG_STATS& reg(int kind, ulong32 index) {
        const auto type = MAC_INPUT_PORT_TYPE(kind);
        if (m_mac_reg_stats_lists.count(type) == 0) {
            m_extra_regs[kind].resize(4);
            m_mac_reg_stats_lists[type] = &m_extra_regs[kind];
        }
        return m_mac_reg_stats_lists[type]->at(index);
    }
    // 0 .. 3: the connections in the order of their classes' types.
    void connect(int which) {
        bool* flags[] = {
            &m_connect_grow_lower_ireg_to_grow_lower_out, &m_connect_grow_upper_ireg_to_hrow_lower_out,
            &m_connect_hrow_lower_ireg_to_grow_upper_out, &m_connect_hrow_upper_ireg_to_hrow_upper_out};
        *flags[which] = true;
    }

    ASM_MAC_MODE_ENUM mode = ASM_MAC_MODE_OUTPUT_ONLY;
    ulong32 width = 18;
    std::map<ulong32, ASM_MAC_MODE_ENUM> modes;
    std::map<ulong32, ulong32> widths;
    mutable std::vector<ulong32> mode_rows; // the rows get_mode was asked, in order

protected:
    void cache_fundamentals(CDB_ATOM_NODE*, CDB_ATOM_NODE*) override {}

private:
    std::map<int, SOURCE_LINES> m_extra_lines;
    std::map<int, REG_STATS_LIST> m_extra_regs;
};

// The MAC model of the test device with fakes in place of the block models it built.
class FAKE_MAC_MODEL : public ASM_MAC_MODEL {
public:
    // Block k's model, a fake from the first call on.
    FAKE_SINGLE_MAC_MODEL& block(ulong32 k) {
        auto it = m_mac_models.find(k);
        if (it != m_mac_models.end()) {
            if (auto* fake = dynamic_cast<FAKE_SINGLE_MAC_MODEL*>(it->second))
                return *fake;
            delete it->second;
            m_mac_models.erase(it);
        }
        auto* fake = new FAKE_SINGLE_MAC_MODEL();
        m_mac_models[k] = fake;
        return *fake;
    }
    // Leaves block k without a model.
    void drop(ulong32 k) {
        auto it = m_mac_models.find(k);
        if (it != m_mac_models.end()) {
            delete it->second;
            m_mac_models.erase(it);
        }
    }
    // Every block gets a fake (and none stays of the family's own models).
    void fake_all() {
        std::vector<ulong32> keys;
        for (const auto& entry : m_mac_models)
            keys.push_back(entry.first);
        for (ulong32 k : keys)
            block(k);
    }
};

// "index=value" per write, space separated.
inline std::string writes_of(const std::vector<ASMDB_SELECT_RECORD>& records) {
    std::ostringstream out;
    for (const ASMDB_SELECT_RECORD& r : records) {
        if (out.tellp() > 0)
            out << ' ';
        out << r.index << '=' << r.value;
    }
    return out.str();
}

class MAC_CLASSES_TEST : public zen_test::ASM_MODULE_TEST {
protected:
    void TearDown() override {
        release();
        zen_test::ASM_MODULE_TEST::TearDown();
    }

    // A device of `blocks` DSP blocks of height 4, each with its output rows, in the layout of the base
    // family (Korrin: four rows beside the block, one per sub-location; the two-row families: two rows
    // in the block's column); the DSP constants, with `overrides` (type -> value). The MAC model is built
    // under Korrin's rules, then the run's family is `family`.
    void set_up(int family, ulong32 blocks = 4, std::map<int, ulong32> overrides = {}) {
        release();
        // The element kinds the device proxy counts for every family, one of each; then the DSP blocks,
        // their output rows and the routing elements.
        make_device(family, "MACDEV");
        for (int element : {262, 282, 300})
            data->add_element(DEV_ELEMENT_ENUM(element)).set_int_data(1, 1);
        const bool korrin_rows = family == 56 || family == 30 || family == 31 || family == 32;
        for (ulong32 b = 0; b < blocks; ++b) {
            const long32 x = 10 + 3 * static_cast<long32>(b);
            DEV_GID_RECORD* block = data->add_gid(m_next_gid++, DEV_ELEMENT_ENUM(262));
            block->location[DEV_LOCATION_X] = x;
            block->location[DEV_LOCATION_Y] = 20;
        }
        for (ulong32 b = 0; b < blocks; ++b) {
            const long32 x = 10 + 3 * static_cast<long32>(b);
            for (long32 s = 0; s < (korrin_rows ? 4 : 2); ++s) {
                DEV_GID_RECORD* row = data->add_gid(m_next_gid++, DEV_ELEMENT_ENUM(282));
                row->location[DEV_LOCATION_X] = korrin_rows ? x + 1 : x;
                // Two-row families: local row s sits at Y + H - 1 - s.
                row->location[DEV_LOCATION_Y] = korrin_rows ? 20 : 20 + 3 - s;
                row->location[DEV_LOCATION_SUB_LOC] = korrin_rows ? s : 0;
            }
        }
        open_device(family);
        ASM_MODEL::register_ddb_proxy(proxy.get());
        set_constants(overrides);
        // The models are built under Korrin's rules (every block gets one), then faked.
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(56));
        ASM_MODEL::register_re_proxy(DEV_FAMILY_ENUM(56), die.get());
        mac = std::make_unique<FAKE_MAC_MODEL>();
        mac->fake_all();
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(family));
    }

    // The DSP block type's constants 187 to 209: 4 each, 18 lines per row (207), with `overrides`.
    void set_constants(const std::map<int, ulong32>& overrides) {
        ASM_MODEL::unregister_const_cache();
        std::map<int, ulong32> constants;
        for (int type = 187; type <= 209; ++type)
            constants[type] = 4;
        constants[207] = 18;
        for (const auto& o : overrides)
            constants[o.first] = o.second;
        load_dirt("{\"type\": 1, \"children\": [{\"type\": 57, \"children\": [" + block_table_json(constants) +
                  "]}]}");
        ASSERT_NE(dirt, nullptr);
        ASM_MODEL::register_const_cache(new ASM_CONST_CACHE(basic.get(), dirt.get()));
    }

    void release() {
        mac.reset();
        ASM_MODEL::unregister_const_cache();
        ASM_MODEL::unregister_re_proxy();
        ASM_MODEL::register_ddb_proxy(nullptr);
        ASM_MODEL::register_base_family(DEV_FAMILY_ENUM(0));
    }

    // A routing element of that type whose index within its block is `index`; its output term.
    CDB_RE_OBJECT* source(int type, ulong32 index) {
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* record = data->add_gid(gid, DEV_ELEMENT_ENUM(300));
        record->location[DEV_LOCATION_INDEX] = index;
        record->location[DEV_LOCATION_SUB_LOC] = index;
        record->location[DEV_LOCATION_Z] = index;
        return re.output(re.add_node(type, gid));
    }

    // Builds the group of `type` (arch-group index and block type as given) and runs its end of phase.
    std::string run(int type, long32 index = 0, int block_type = 41) {
        ASMDB_RECORDING_ARCH_GROUP g(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type),
                                     index);
        g.set_bit_layout(0, 1024); // room for the large test values
        std::unique_ptr<ASM_ARCH_GROUP> group(asmmac_search_for_arch_groups(&g, nullptr, nullptr, mac.get()));
        EXPECT_NE(group, nullptr) << type;
        if (group == nullptr)
            return "no group";
        group->process_end_of_phase(streams);
        return writes_of(g.log());
    }
    // The internal error text of running the group, empty when it passes.
    std::string error_of(int type, long32 index = 0, int block_type = 41) {
        try {
            run(type, index, block_type);
        } catch (const MSG_INTERNAL_ERROR_EXCEPTION& e) {
            EXPECT_EQ(e.tag(), TAG);
            return e.text();
        }
        return "";
    }

    std::unique_ptr<FAKE_MAC_MODEL> mac;
};

} // namespace asmmac_classes_test
