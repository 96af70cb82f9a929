#include "asm2_convert_dbcm.h"

#include "asm2_common.h"

#include "blockcfgbase/dbcm_model.h"
#include "settingsfile/cfg_settings.h"
#include "standin/standin_reset.h"
#include "symbolcore/zsym.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

const char* const POPULATE_SWITCH = "asm2_populate_missing_attributes";
const CFG_KNOWN_SWITCHES s_known_switches{POPULATE_SWITCH};

const std::string RULE(66, '=');

// Each banner once per process (a test's cases start without them shown).
bool s_missing_banner_shown = false;
bool s_populate_banner_shown = false;
const bool s_banners_reset_registered = standin_register_reset("asm2 banners", [] {
    s_missing_banner_shown = false;
    s_populate_banner_shown = false;
});

} // namespace

std::string asm2_path_form(const std::string& name) {
    std::string path;
    std::size_t i = 0;
    while (i < name.size()) {
        if (i + 1 < name.size() && name[i] == '_' && name[i + 1] == '_') {
            if (i + 2 < name.size() && name[i + 2] == '_') {
                path += '_';
                ++i;
                continue;
            }
            path += '/';
            i += 2;
            continue;
        }
        path += name[i++];
    }
    return path;
}

std::string asm2_leaf_form(const std::string& value) {
    const std::size_t last = value.rfind("__");
    return last == std::string::npos ? value : value.substr(last + 2);
}

ASM2_CONVERT_DBCM::ASM2_CONVERT_DBCM(ASMM_IINSTANCE& instance)
    : m_instance(instance), m_symbols(instance.get_type_library()->get_symbol_table()) {
    if (m_symbols == nullptr)
        ASM2_ERROR("m_symbols != NULL");
}

ASMM_ATTRIBUTE_SET* ASM2_CONVERT_DBCM::convert(const ZSYM& block_type, const DBCM_INSTANCE& instance) {
    const ASMM_SYMBOL type = m_symbols->lookup(block_type.cname());
    std::unique_ptr<ASMM_ATTRIBUTE_SET> set = m_instance.get_record_factory()->create_attribute_set(type);
    fill(instance, *set, "NULL");
    return set.release();
}

void ASM2_CONVERT_DBCM::release(ASMM_ATTRIBUTE_SET* attributes) {
    delete attributes;
}

void ASM2_CONVERT_DBCM::fill(const DBCM_INSTANCE& given, ASMM_ATTRIBUTE_SET& set, const std::string& uid_text) {
    const bool populate = cfg_is_on(POPULATE_SWITCH, false);
    const DBCM_INTENT* intent = given.get_intent();
    if (intent == nullptr)
        ASM2_ERROR("intent != NULL");

    // Defaults go into a copy of the caller's instance, which stays as it was.
    std::unique_ptr<DBCM_INSTANCE> populated;
    const DBCM_INSTANCE* instance = &given;
    std::ostringstream report;
    bool missing = false;
    for (auto it = intent->attribute_begin(); it != intent->attribute_end(); ++it) {
        const BCM_SYMBOL name(it->first);
        const DBCM_ATTRIBUTE& attribute = *it->second;
        bool present = false;
        if (attribute.get_kind() == DBCM_ATTRIBUTE::CUSTOM) {
            present = instance->symbol_exists(name);
            if (!present && populate) {
                if (!populated)
                    populated = std::make_unique<DBCM_INSTANCE>(given);
                populated->set_symbol(name, attribute.get_default_value());
            }
        } else if (attribute.get_kind() == DBCM_ATTRIBUTE::DIRECT) {
            present = instance->bitvec_exists(name);
            if (!present && populate) {
                if (!populated)
                    populated = std::make_unique<DBCM_INSTANCE>(given);
                ZTL_BOOL_VECTOR zeros;
                zeros.resize(attribute.get_width());
                populated->set_bitvec(name, zeros);
            }
        } else {
            ASM2_ERROR("Unknown attribute type");
        }
        if (!present) {
            missing = true;
            report << "== WARNING: Missing BCM Attribute: " << it->first.cname()
                   << (populate ? " (added default)" : "") << '\n';
        }
    }
    if (populated)
        instance = populated.get();

    if (missing) {
        if (!s_missing_banner_shown) {
            s_missing_banner_shown = true;
            std::cout << RULE << '\n'
                      << "== WARNING: " << '\n'
                      << "== WARNING: MISSING BCM Attributes for uid = " << uid_text << '\n'
                      << "== WARNING:" << '\n'
                      << report.str() << '\n'
                      << RULE << std::endl;
        }
        if (!populate)
            ASM2_ERROR("MISSING BCM Attributes\n");
        if (!s_populate_banner_shown) {
            s_populate_banner_shown = true;
            std::cout << RULE << '\n'
                      << "== WARNING: asm2_populate_missing_attributes = true " << '\n'
                      << "== WARNING: " << '\n'
                      << "== WARNING: POPULATING MISSING BCM ATTRIBUTES WITH DEFAULTS" << '\n'
                      << "== WARNING: SOF file NOT usable on HW. " << '\n'
                      << "== WARNING: Simulation results using SOF file may be invalid. " << '\n'
                      << "== WARNING: Use SOF ONLY for KORVANE INTERNAL testing. " << '\n'
                      << RULE << std::endl;
        }
    }

    const ASMM_ATTRIBUTE_SET_TYPE& type = set.get_type();
    const int count = type.get_attribute_count();
    std::vector<bool> assigned(static_cast<std::size_t>(count), false);
    for (auto it = intent->attribute_begin(); it != intent->attribute_end(); ++it) {
        const BCM_SYMBOL name(it->first);
        const DBCM_ATTRIBUTE& attribute = *it->second;
        if (attribute.get_kind() == DBCM_ATTRIBUTE::CUSTOM) {
            const ZSYM value = instance->get_symbol(name);
            const std::string attribute_name = asm2_path_form(it->first.str());
            const std::string value_text = asm2_leaf_form(value.str());
            const ASMM_SYMBOL symbol_name = m_symbols->lookup(attribute_name);
            if (symbol_name.is_null())
                ASM2_ERROR("!sym_name.is_null()");
            const int index = type.get_index(symbol_name);
            if (index == -1)
                ASM2_ERROR("index != -1");
            const ASMM_SYMBOL symbol_value = m_symbols->lookup(value_text);
            if (symbol_value.is_null())
                ASM2_ERROR("!sv.is_null()");
            set.set_symbol_value(index, symbol_value);
            assigned[static_cast<std::size_t>(index)] = true;
        } else if (attribute.get_kind() == DBCM_ATTRIBUTE::DIRECT) {
            const ZTL_BOOL_VECTOR& bits = instance->get_bitvec(name);
            const std::string attribute_name = asm2_path_form(it->first.str());
            const ASMM_SYMBOL symbol_name = m_symbols->lookup(attribute_name);
            if (symbol_name.is_null())
                ASM2_ERROR("Unknown bitvec attribute " + attribute_name);
            const int index = type.get_index(symbol_name);
            if (index == -1)
                ASM2_ERROR("Unknown name: " + attribute_name);
            set.set_bitvec(index, bits);
            assigned[static_cast<std::size_t>(index)] = true;
        }
    }

    int unassigned = 0;
    for (bool done : assigned)
        unassigned += done ? 0 : 1;
    if (unassigned == 0)
        return;
    std::cout << "The following attributes for UID = " << uid_text << " are missing:" << '\n';
    for (int i = 0; i < count; ++i)
        if (!assigned[static_cast<std::size_t>(i)])
            std::cout << "   " << m_symbols->get_name(type.get_attribute_descriptor(i).get_name()) << '\n';
    std::cout.flush();
    ASM2_ERROR("Missing " + std::to_string(unassigned) + " attributes for UID = " + uid_text);
}
