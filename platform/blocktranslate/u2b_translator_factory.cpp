#include "blocktranslate/u2b_translator_factory.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "blockcfgdb/u2b_config_db.h"
#include "blockcontent/u2b_bcm_content.h"
#include "msgcore/msg_internal_error.h"
#include "translatorbase/u2b_translator.h"

namespace {

// The atom type of block-configuration atoms: the first type of the table with that role that is no
// generic atom.
CDB_ATOM_TYPE bcm_atom_type() {
    for (const CDB_ATOM_TYPE_INFO& info : cdb_get_atom_type_table())
        if (info.has_role(CDB_ATOM_ROLE_BCM) && !info.has_role(CDB_ATOM_ROLE_GENERIC))
            return info.type;
    MSG_INTERNAL_ERROR::report("the atom type table lists no block-configuration type", "U2B", __FILE__,
                               __LINE__);
}

class STANDIN_TRANSLATOR : public U2B_TRANSLATOR {
public:
    U2B_BCM_CONTENT* convert(const U2B_ATOM_CONTENT& content, U2B_CONFIG* config) override {
        if (content.m_atoms.empty() || content.m_atoms.front() == nullptr)
            return nullptr;
        const CDB_ATOM_NODE* first = content.m_atoms.front();
        auto* bcm = new CDB_ATOM_NODE(bcm_atom_type(), first->get_name());
        bcm->set_instance_name(first->get_instance_name());
        auto* record = new U2B_BCM_CONTENT;
        record->m_bcms.push_back(bcm);
        if (config == nullptr)
            return record;
        if (CGA_INTERFACE* cga = cga_current_interface()) {
            for (const auto& setting : config->get_enum_settings())
                cga->set_enum_data(bcm, CGA_ENUM_DATA_ENUM(setting.first), setting.second);
            for (const auto& setting : config->get_bitvec_settings())
                cga->set_bitvec_data(bcm, CGA_BITVEC_DATA_ENUM(setting.first), setting.second);
        }
        record->mapping = config->get_port_mapping();
        return record;
    }
};

} // namespace

U2B_TRANSLATOR* U2B_TRANSLATOR_FACTORY::get_translator(const U2B_ATOM_CONTENT& content, U2B_CONFIG*) {
    if (content.m_atoms.empty())
        return nullptr;
    return new STANDIN_TRANSLATOR;
}
