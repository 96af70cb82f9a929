// The transceiver writers' tests: a group the module's factory builds on a database group that notes every
// write as a line ("b3 s5=1" for a bool setting, "b3 \"text\"" for a setting text, "b3 =7" for a value),
// driven for one atom whose block the shared context holds.
#pragma once

#include "asm_module_test.h"
#include "asmdd_export.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "ztl_bool_vector_sys.h"

#include <memory>
#include <string>
#include <vector>

namespace zen_test {

class ASMDD_NOTING_GROUP : public ASMDB_ARCH_GROUP_BASE {
public:
    ASMDD_NOTING_GROUP(int type, int block_type, std::vector<std::string>* notes)
        : ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE(type), ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type)),
          m_notes(notes) {}
    void select_with_flag(ulong32 index, ulong32 value, bool flag, ASMDB_SETTING_STREAMS&) const override {
        m_notes->push_back("b" + std::to_string(index) + " s" + std::to_string(value) + "=" +
                           (flag ? "1" : "0"));
    }
    void select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS&) const override {
        m_notes->push_back("b" + std::to_string(index) + " =" + std::to_string(value));
    }
    void select_by_enum_name(ulong32 index, const std::string& name, ASMDB_SETTING_STREAMS&) const override {
        m_notes->push_back("b" + std::to_string(index) + " \"" + name + "\"");
    }

private:
    std::vector<std::string>* m_notes;
};

class ASMDD_XCVR_TEST : public ASM_MODULE_TEST {
protected:
    void SetUp() override { open_family(48); }

    // A fresh context for base family `family` (and device number `device`).
    void open_family(int family, int device = 412) {
        if (proxy)
            release_context();
        make_device(family, "VL50GX");
        data->m_device = DEV_DEVICE_ENUM(device);
        for (int element : extra_elements)
            data->add_element(DEV_ELEMENT_ENUM(element));
        open_device(family);
        // The index cache: the channel PLLs' list (230) gives their COM PLD-PCS interface blocks.
        load_dirt("{\"type\": 0, \"children\": [{\"type\": 23, \"children\": [{\"type\": 24, \"index\": 230, "
                  "\"integers\": [" +
                  cdr_pll_gids + "]}]}]}");
        register_context(family);
        ASM_MODEL::register_asmdb_dirt(dirt.get());
        if (atom == nullptr)
            atom = atoms.add_atom(atom_type, "xcvr0");
    }

    void TearDown() override {
        ASM_MODEL::s_atom_asm_index = -1;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
        settings.clear();
        ASM_MODEL::register_asmdb_dirt(nullptr);
        release_context();
        ASM_MODULE_TEST::TearDown();
    }

    // The current atom lies in block `index` of `block_type`.
    static void place_current(long32 index, int block_type) {
        ASM_MODEL::s_atom_asm_index = index;
        ASM_MODEL::s_atom_block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(block_type);
    }

    // The factory's group of `type` on a database group of `block_type`; null when it builds none.
    std::unique_ptr<ASM_ARCH_GROUP> build(int type, int block_type) {
        db_groups.push_back(std::make_unique<ASMDD_NOTING_GROUP>(type, block_type, &notes));
        return std::unique_ptr<ASM_ARCH_GROUP>(
            ASMDD_ARCH_GROUP::asmdd_search_for_arch_groups(db_groups.back().get()));
    }

    // The writes of one atom pass of the group, joined by "; ".
    std::string run(ASM_ARCH_GROUP& group, CDB_ATOM_NODE* on = nullptr) {
        notes.clear();
        EXPECT_EQ(group.query_atom(), 1);
        group.process_atom(on != nullptr ? on : atom, streams);
        std::string text;
        for (const std::string& note : notes)
            text += (text.empty() ? "" : "; ") + note;
        return text;
    }
    // The factory's group of `type` for the atom in block `index` of `block_type` (the group's too).
    std::string run(int type, int block_type, long32 index = 3) {
        std::unique_ptr<ASM_ARCH_GROUP> group = build(type, block_type);
        EXPECT_NE(group, nullptr) << type;
        if (!group)
            return "";
        place_current(index, block_type);
        return run(*group);
    }

    void set_enum(int id, int value, CDB_ATOM_NODE* on = nullptr) {
        settings.set_enum((on ? on : atom)->get_id(), id, value);
    }
    void set_uint(int id, ulong32 value) { settings.set_uint(atom->get_id(), id, value); }
    // A bit vector from its text, the highest bit first.
    void set_bits(int id, const char* text) {
        ZTL_BOOL_VECTOR v;
        v = text;
        settings.set_bitvec(atom->get_id(), id, v);
    }

    // The bits a run wrote ("b3 s0=1; b3 s1=0; ...") as a pattern, the highest setting first.
    static std::string pattern_of(const std::string& writes) {
        std::vector<char> bits;
        std::size_t at = 0;
        while ((at = writes.find(" s", at)) != std::string::npos) {
            const std::size_t eq = writes.find('=', at);
            const std::size_t setting = std::stoul(writes.substr(at + 2, eq - at - 2));
            if (bits.size() <= setting)
                bits.resize(setting + 1, '?');
            bits[setting] = writes[eq + 1];
            at = eq;
        }
        return std::string(bits.rbegin(), bits.rend());
    }

    int atom_type = 3107;
    std::string cdr_pll_gids = "7, 8, 9";
    std::vector<int> extra_elements;
    CDB_ATOM_NODE* atom = nullptr;
    CGA_SETTING_STORE& settings = CGA_SETTING_STORE::get();
    std::vector<std::string> notes;
    std::vector<std::unique_ptr<ASMDD_NOTING_GROUP>> db_groups;
};

} // namespace zen_test
