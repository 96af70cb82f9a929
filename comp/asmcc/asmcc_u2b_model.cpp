#include "asmcc_u2b_model_export.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_translator.h"
#include "blockcfgdb/u2b_config_db.h"
#include "blockcontent/u2b_bcm_content.h"
#include "blocktranslate/u2b_translator_factory.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "settingsfile/cfg_settings.h"
#include "translatorbase/u2b_translator.h"
#include "ztl_bool_vector_sys.h"
#include "ztl_enum_sys.h"

#include <memory>
#include <string>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_prevent_caching_settings"};
} // namespace

namespace {

const char* const TAG = "ASMCC";

bool starts_with(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Deletes a record and the block-configuration atoms it lists.
void delete_record_with_atoms(U2B_BCM_CONTENT* record) {
    if (record == nullptr)
        return;
    for (CDB_ATOM_NODE* bcm : record->m_bcms)
        if (bcm != nullptr)
            bcm->delete_node();
    delete record;
}

std::string short_name_of(const CDB_ATOM_NODE* atom) {
    const HDB_INSTANCE_NAME* name = atom->get_instance_name();
    return name != nullptr ? name->get_short_hpath(0) : atom->get_name();
}

// The start of the texts of the models' conflicts: "<model> for the <block> block has encounted an atom,
// named \"<atom>\", with ".
std::string conflict_text(const char* model, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                          const CDB_ATOM_NODE* atom) {
    return std::string(model) + " for the " + asmdb_get_user_string(block_type) +
           " block has encounted an atom, named \"" + short_name_of(atom) + "\", with ";
}

} // namespace

bool ASM_GENERIC_U2B_ARCH_GROUP::m_is_initialized = false;
bool ASM_GENERIC_U2B_ARCH_GROUP::m_debug_mode_enabled = false;
std::string ASM_GENERIC_U2B_ARCH_GROUP::m_debug_attribute = "NONE";

// ---- ASMCC_U2B_MODEL_DUMMY ----

ASMCC_U2B_MODEL_DUMMY::~ASMCC_U2B_MODEL_DUMMY() {
    for (auto& entry : m_u2b_bcm_data) {
        entry.second->m_bcms.clear();
        delete entry.second;
    }
    m_u2b_bcm_data.clear();
    if (m_atom != nullptr)
        m_atom->delete_node();
}

void ASMCC_U2B_MODEL_DUMMY::process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) {
    if (!is_current_block_type())
        return;
    auto* content = new U2B_BCM_CONTENT;
    content->m_bcms.push_back(m_atom);
    U2B_BCM_CONTENT*& slot = m_u2b_bcm_data[static_cast<ulong32>(ASM_MODEL::s_atom_asm_index)];
    delete slot;
    slot = content;
}

// ---- ASMCC_U2B_CONTENT_MODEL ----

CDB_ATOM_NODE* ASMCC_U2B_CONTENT_MODEL::get_bcm_atom(unsigned long index) const {
    auto iter = m_u2b_bcm_data.find(static_cast<ulong32>(index));
    ZEN_CHECK(iter != m_u2b_bcm_data.end(), TAG);
    ZEN_CHECK(((*iter).second)->m_bcms.size() == 1, TAG);
    return iter->second->m_bcms.front();
}

U2B_MAPPING_DATA* ASMCC_U2B_CONTENT_MODEL::get_u2b_port_mapping(unsigned long index) const {
    auto iter = m_u2b_bcm_data.find(static_cast<ulong32>(index));
    ZEN_CHECK(iter != m_u2b_bcm_data.end(), TAG);
    return iter->second->mapping;
}

// ---- ASMCC_U2B_MODEL ----

ASMCC_U2B_MODEL::~ASMCC_U2B_MODEL() {
    for (auto& entry : m_u2b_bcm_data)
        delete_record_with_atoms(entry.second);
    m_u2b_bcm_data.clear();
}

void ASMCC_U2B_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    if (!is_current_block_type())
        return;
    const ulong32 index = static_cast<ulong32>(ASM_MODEL::s_atom_asm_index);
    U2B_ATOM_CONTENT content;
    U2B_CONFIG* config = nullptr;
    if (m_config_db == nullptr) {
        content.m_atoms.push_back(atom);
    } else {
        config = m_config_db->lookup_config(atom);
        if (config == nullptr)
            MSG_INTERNAL_ERROR::report(
                (conflict_text("ASMCC_U2B_MODEL", m_block_type, atom) + "a NULL config.").c_str(), TAG,
                __FILE__, __LINE__);
        const bool retrieved_atoms_from_config = config->retrieve_atoms(content);
        ZEN_CHECK(retrieved_atoms_from_config, TAG);
        if (m_u2b_block_index_atom_map.count(atom) != 0) {
            // The block was converted through another of its atoms.
            for (CDB_ATOM_NODE* member : content.m_atoms) {
                auto block_index_atom_map_iter = m_u2b_block_index_atom_map.find(member);
                ZEN_CHECK(block_index_atom_map_iter != m_u2b_block_index_atom_map.end(), TAG);
                if ((*block_index_atom_map_iter).second != index)
                    MSG_INTERNAL_ERROR::report(
                        "(*block_index_atom_map_iter).second == (DWORD)s_atom_asm_index", TAG, __FILE__,
                        __LINE__);
            }
            return;
        }
        for (CDB_ATOM_NODE* member : content.m_atoms) {
            auto block_index_atom_map_iter = m_u2b_block_index_atom_map.find(member);
            ZEN_CHECK(block_index_atom_map_iter == m_u2b_block_index_atom_map.end(), TAG);
            m_u2b_block_index_atom_map[member] = index;
        }
    }
    std::unique_ptr<U2B_TRANSLATOR> translator(U2B_TRANSLATOR_FACTORY::get_translator(content, config));
    if (translator == nullptr)
        MSG_INTERNAL_ERROR::report(m_config_db == nullptr
                                       ? "translator != NULL"
                                       : "U2B_TRANSLATOR_FACTORY failed to create a translator",
                                   TAG, __FILE__, __LINE__);
    U2B_BCM_CONTENT* converted = translator->convert(content, config);
    if (converted == nullptr)
        MSG_INTERNAL_ERROR::report(m_config_db == nullptr
                                       ? "m_u2b_bcm_data[ASM_MODEL::s_atom_asm_index] != NULL"
                                       : "U2B convert failed",
                                   TAG, __FILE__, __LINE__);
    U2B_BCM_CONTENT*& slot = m_u2b_bcm_data[index];
    delete_record_with_atoms(slot);
    slot = converted;
}

// ---- ASMCC_U2B_NETLIST_MODEL ----

ASMCC_U2B_NETLIST_MODEL::~ASMCC_U2B_NETLIST_MODEL() {
    m_u2b_bcm_data.clear();
    m_netlist_index_of_block.clear();
}

void ASMCC_U2B_NETLIST_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    if (!is_current_block_type())
        return;
    ZEN_CHECK(m_netlist != NULL, TAG);
    const long32 index = ASM_MODEL::s_atom_asm_index;
    U2B_BCM_CONTENT* bcm_content = m_netlist->get_bcm(atom->get_id());
    ZEN_CHECK(bcm_content != NULL, TAG);
    m_u2b_bcm_data[static_cast<ulong32>(index)] = bcm_content;
    const long32 entry = m_netlist->get_index(atom->get_id());
    auto known = m_netlist_index_of_block.find(index);
    if (known == m_netlist_index_of_block.end()) {
        m_netlist_index_of_block[index] = entry;
        return;
    }
    if (known->second != entry)
        MSG_INTERNAL_ERROR::report((conflict_text("ASMCC_U2B_NETLIST_MODEL", m_block_type, atom) +
                                    "a BCM netlist entry that conflicts with another entry for that chip "
                                    "location.")
                                       .c_str(),
                                   TAG, __FILE__, __LINE__);
}

// ---- ASM_GENERIC_U2B_ARCH_GROUP ----

ASM_GENERIC_U2B_ARCH_GROUP::ASM_GENERIC_U2B_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group)
    : ASM_ARCH_GROUP(asmdb_arch_group) {
    if (!m_is_initialized) {
        m_is_initialized = true;
        m_debug_mode_enabled = cfg_is_on("asm_prevent_caching_settings", false);
    }
}

void ASM_GENERIC_U2B_ARCH_GROUP::boolvec_mux_select(unsigned long index, ZTL_BOOL_VECTOR& bits,
                                                    ASMDB_SETTING_STREAMS& streams) const {
    for (unsigned p = 0; p < bits.size(); ++p)
        mux_select(static_cast<ulong32>(index), p, bits.test(p), streams);
}

void ASM_GENERIC_U2B_ARCH_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    ASM_MODEL* asm_model = ASM_MODEL::get_asm_block_model(m_asmdb_arch_group->get_block_type());
    ZEN_CHECK(asm_model != NULL, TAG);
    const ASMCC_U2B_MODEL_BASE* u2b_model = dynamic_cast<const ASMCC_U2B_MODEL_BASE*>(asm_model);
    ZEN_CHECK(u2b_model != NULL, TAG);
    CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    for (auto it = u2b_model->get_u2b_bcm_content_map_begin(); it != u2b_model->get_u2b_bcm_content_map_end();
         ++it) {
        const ulong32 index = it->first;
        CDB_ATOM_NODE* atom = u2b_model->get_bcm_atom(index);
        const std::string name = m_asmdb_arch_group->get_setting_name(index);
        if (m_debug_mode_enabled)
            m_debug_attribute = name;
        ZEN_CHECK(cga != NULL, TAG);
        // A generic atom names its settings by their prefixed names; the value name of an enum is written
        // in lower case.
        if (atom->is_generic()) {
            if (starts_with(name, "CGA_BITVEC")) {
                ZTL_BOOL_VECTOR bits;
                if (!astr_exists_cga_bitvec_data_enum_by_string(name.c_str()) ||
                    !cga->get_bitvec_data(atom, astr_get_cga_bitvec_data_enum_by_string(name.c_str()), &bits))
                    MSG_INTERNAL_ERROR::report(name.c_str(), TAG, __FILE__, __LINE__);
                boolvec_mux_select(index, bits, streams);
            } else if (starts_with(name, "CGA_ENUM")) {
                ZTL_ENUM_BASE value;
                std::string value_name;
                const bool known = astr_exists_cga_enum_data_enum_by_string(name.c_str());
                const CGA_ENUM_DATA_ENUM id =
                    known ? astr_get_cga_enum_data_enum_by_string(name.c_str()) : CGA_ENUM_DATA_ENUM(-1);
                if (!known || !cga->get_enum_data(atom, id, &value) ||
                    !astr_get_enum_data_debug_string(id, value.get_int_value(), &value_name))
                    MSG_INTERNAL_ERROR::report(name.c_str(), TAG, __FILE__, __LINE__);
                mux_select_cga_enum(index, stl_tolower(value_name), streams);
            } else {
                MSG_INTERNAL_ERROR::report("Unexpected CGA type!", TAG, __FILE__, __LINE__);
            }
            continue;
        }
        if (astr_exists_cga_enum_data_enum_by_string(name.c_str())) {
            ZTL_ENUM_BASE value;
            if (!cga->get_enum_data(atom, astr_get_cga_enum_data_enum_by_string(name.c_str()), &value))
                MSG_INTERNAL_ERROR::report(name.c_str(), TAG, __FILE__, __LINE__);
            mux_select_cga_enum(index, static_cast<unsigned int>(value.get_int_value()), streams);
        } else if (astr_exists_cga_bitvec_data_enum_by_string(name.c_str())) {
            ZTL_BOOL_VECTOR bits;
            if (!cga->get_bitvec_data(atom, astr_get_cga_bitvec_data_enum_by_string(name.c_str()), &bits))
                MSG_INTERNAL_ERROR::report(name.c_str(), TAG, __FILE__, __LINE__);
            boolvec_mux_select(index, bits, streams);
        } else {
            MSG_INTERNAL_ERROR::report("Unexpected CGA type!", TAG, __FILE__, __LINE__);
        }
    }
}

ASM_ARCH_GROUP* asm_search_for_u2b_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                               const CDB_CHIP_DB_ENTRY*, const FIO_PATH*) {
    if (arch_group == nullptr)
        return nullptr;
    const int type = static_cast<int>(arch_group->get_type());
    if (type < 2745 || type > 2747)
        return nullptr;
    return new ASM_GENERIC_U2B_ARCH_GROUP(arch_group);
}
