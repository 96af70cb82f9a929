// The block importer: a hard block of the block configuration model becomes one node of the block
// netlist, with its ports, its inversions, its bits ("bits" flows) or attributes ("bcm" flows), its
// wrapper type and its tie-offs.
#include "bsgi_block_import_export.h"

#include "asm2_export.h"
#include "bsg_netlist_export.h"
#include "bsg_recipe_export.h"
#include "bsgi_atom_importer_export.h"
#include "bsgi_dbcm_proxy_export.h"
#include "bsgi_flow_tracker_export.h"
#include "bsgi_internal.h"

#include "bitsmodel/asmm_instance.h"
#include "blockcfgbase/dbcm_model.h"
#include "devicebase/dev_asm_info.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_device.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"

#include <iostream>

namespace {

DBCM_CHIP* dbcm_chip() {
    BSGI_CHECK(BSGI_DBCM_PROXY::s_instance != nullptr, "s_instance");
    return BSGI_DBCM_PROXY::s_instance->get_chip();
}

// A parameter name from an attribute name: "P_" and the name in upper case, every character that
// cannot stand in a Verilog identifier written "_".
std::string attribute_parameter_name(const std::string& attribute) {
    std::string name = "P_";
    for (char c : attribute) {
        const auto u = static_cast<unsigned char>(c);
        name += std::isalnum(u) || c == '_' ? static_cast<char>(std::toupper(u)) : '_';
    }
    return name;
}

// A symbol value as a Verilog string: in double quotes, with '"' and '\' escaped.
std::string quoted(const char* text) {
    std::string value = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\')
            value += '\\';
        value += *c;
    }
    return value + "\"";
}

std::string bit_value(const std::string& bits) {
    return std::to_string(bits.size()) + "'b" + bits;
}

} // namespace

// ---- the assembler context ----

BSGI_ASM2_PROXY::BSGI_ASM2_PROXY() {
    DEV_DEVICE* dev_device = DMGR_UTILITY::get_current_device();
    BSGI_CHECK(dev_device != nullptr, "dev_device != NULL");
    DEV_ASM_INFO* asm_info = dev_device->get_asm_info();
    BSGI_CHECK(asm_info != nullptr, "asm_info != NULL");
    const DEV_BASIC_INFO* basic_info = dev_device->get_basic_info();
    BSGI_CHECK(basic_info != nullptr, "basic_info != NULL");
    BSGI_CHECK(asm_info->load_data_from_pdb(basic_info), "Missing Assembler data");
    const char* user_name = dstr_get_user_string(basic_info->get_device_enum());
    const std::string device_name = bsgi_lower_case(user_name != nullptr ? user_name : "");
    const std::string file = asm_info->get_filename_asmm_pdb();
    ASMM_TYPE_FACTORY_REGISTRY& registry = bitsfactory_get_type_factory_registry();
    registry.register_factory(device_name, file);
    m_attributes_to_bits = bitsnext_create_bcm2bits();
    m_type_factory = registry.find(device_name);
    BSGI_CHECK(m_type_factory != nullptr, registry.get_last_error().c_str());
    m_instance = bitsnext_create_iinstance(*m_type_factory, *m_attributes_to_bits);
    m_converter = m_instance->get_converter();
    m_model_instance = m_instance->get_model_instance();
    m_record_factory = m_model_instance->get_record_factory();
    m_bit_engine = m_model_instance->get_bit_engine();
    m_symbol_table = m_model_instance->get_type_library()->get_symbol_table();
    m_device = dev_device;
}

BSGI_ASM2_PROXY::~BSGI_ASM2_PROXY() {
    // The instance goes before the converter it was made with.
    delete m_instance;
    delete m_attributes_to_bits;
}

BSGI_ASM2_PROXY& BSGI_ASM2_PROXY::get_instance() {
    // Kept from one use to the next while the device and its type library stay; a project on another
    // device (or a type library read anew) gets a context of its own.
    static std::unique_ptr<BSGI_ASM2_PROXY> s_instance;
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    bool stale = !s_instance || s_instance->m_device != device;
    if (!stale && device != nullptr) {
        const char* user_name = dstr_get_user_string(device->get_basic_info()->get_device_enum());
        stale = bitsfactory_get_type_factory_registry().find(bsgi_lower_case(user_name ? user_name : "")) !=
                s_instance->m_type_factory;
    }
    if (stale) {
        s_instance.reset();
        s_instance = std::make_unique<BSGI_ASM2_PROXY>();
    }
    return *s_instance;
}

std::unique_ptr<ASMM_BIT_RECORD> BSGI_ASM2_PROXY::get_instance_bits(const DBCM_INSTANCE* instance,
                                                                    const DBCM_INSTANCE* flattened) {
    const ZSYM& type = instance->get_type();
    const ASMM_SYMBOL symbol = m_symbol_table->lookup(type.cname());
    ASMM_ATTRIBUTE_SET* attributes = m_converter->convert(type, *flattened);
    std::unique_ptr<ASMM_INTERMEDIATE_RECORD> bits = m_record_factory->create_intermediate_record(symbol);
    BSGI_CHECK(bits != nullptr, "bits != NULL");
    std::unique_ptr<ASMM_BIT_RECORD> abits = m_record_factory->create_bit_record(symbol);
    BSGI_CHECK(abits != nullptr, "abits != NULL");
    m_bit_engine->attributes_to_intermediate(*attributes, *bits);
    m_bit_engine->intermediate_to_bits(*bits, *abits);
    bits.reset();
    m_converter->release(attributes);
    return abits;
}

// ---- the block importer ----

BSGI_DBCM_ICD_BLOCK_IMPORTER::~BSGI_DBCM_ICD_BLOCK_IMPORTER() = default;

BSG_NODE* BSGI_DBCM_ICD_BLOCK_IMPORTER::import_block(const std::string& uid, BSG_NETLIST* netlist,
                                                     BSG_RECIPE* recipe) {
    auto known = m_uid_node_map.find(uid);
    if (known != m_uid_node_map.end())
        return known->second;
    DBCM_CHIP* chip = dbcm_chip();
    const DBCM_INSTANCE* instance = chip->get_instance(BCM_SYMBOL(ZSYM(uid)));
    BSGI_CHECK(instance != nullptr, "dbcm_instance != NULL");
    const DBCM_INTENT* intent = instance->get_intent();
    BSGI_CHECK(netlist->lookup_node(uid) == nullptr, "netlist->lookup_node(uid) == NULL");
    BSG_NODE* node = netlist->create_node(uid);
    const std::string type = instance->get_type().cname();
    node->set_node_type(type);
    add_ihc_ports(node, intent->get_ihc_block());
    add_rpi_inversions(node, recipe, instance);
    const std::string flow_type = BSGI_FLOW_TRACKER::get_instance().get_flow_type(node->get_node_type());
    if (flow_type == "bits") {
        import_cram_data(node, instance, chip);
        recipe->add_operation(BSG_CHANGE_NODE_TYPE_OP(node, type + "_bit_wrapper"));
    } else if (flow_type == "bcm") {
        std::unique_ptr<DBCM_INSTANCE> flat = chip->flatten(*instance);
        import_bcm_attributes(node, flat.get());
        recipe->add_operation(BSG_CHANGE_NODE_TYPE_OP(node, type + "_sw_wrapper"));
    } else {
        const std::string text =
            "BSG_NODE with node type " + node->get_node_type() + " has unsupported flow type " + flow_type;
        MSG_INTERNAL_ERROR::report(text.c_str(), BSGI_MODULE_TAG, __FILE__, __LINE__);
    }
    BSGI_TIE_OFF_MANAGER tie_offs;
    tie_offs.tie_off_block(node, recipe);
    m_uid_node_map[uid] = node;
    return node;
}

BSG_NODE* BSGI_DBCM_ICD_BLOCK_IMPORTER::import_block_recipe(const std::string& uid, BSG_NETLIST* netlist) {
    std::cout << "BLOCK_IMPORT: " << uid << "\n";
    auto recipe = std::make_unique<BSG_RECIPE>();
    BSG_NODE* node = import_block(uid, netlist, recipe.get());
    std::cout << recipe->to_string();
    netlist->get_recipe_vector()->add_recipe(recipe.release());
    return node;
}

void BSGI_DBCM_ICD_BLOCK_IMPORTER::add_ihc_ports(BSG_NODE* node, const IHC_BLOCK* block) {
    for (IHC_PORT_TYPE type : {IHC_PORT_TYPE_INPUT, IHC_PORT_TYPE_OUTPUT, IHC_PORT_TYPE_BIDIR})
        for (auto id = block->begin_port_id(type); id != block->end_port_id(type); ++id) {
            IHC_PORT port;
            block->get_port_from_id(port, *id);
            add_ihc_port(node, port);
        }
}

void BSGI_DBCM_ICD_BLOCK_IMPORTER::add_ihc_port(BSG_NODE* node, const IHC_PORT& port) {
    BSG_END_POINT::DIRECTION direction = BSG_END_POINT::INPUT;
    if (port.is_inout())
        direction = BSG_END_POINT::INOUT;
    else if (port.is_input())
        direction = BSG_END_POINT::INPUT;
    else if (port.is_output())
        direction = BSG_END_POINT::OUTPUT;
    else
        MSG_INTERNAL_ERROR::report("Unexpected IHC port type", BSGI_MODULE_TAG, __FILE__, __LINE__);
    std::string name;
    int index = 0;
    bsgi_parse_bus_name(port.get_name().c_str(), name, index);
    auto* made = new BSG_PORT(node, name, direction, index, BSG_PORT::SIGNAL);
    made->set_connection_type(BSG_PORT::NO_CONNECT);
    node->add_port(made);
}

void BSGI_DBCM_ICD_BLOCK_IMPORTER::add_rpi_inversions(BSG_NODE* node, BSG_RECIPE* recipe,
                                                      const DBCM_INSTANCE* instance) {
    const DBCM_CHIP* chip = dbcm_chip();
    const DBCM_INTENT_INSTANCE* placed = nullptr;
    // The instance's hierarchical path is that of its top-level intent instance.
    const DBCM_DEVICE* device = chip->get_device();
    const DBCM_COORDINATE where = device->get_uid_mapping(instance->get_name());
    if (where.is_valid())
        placed = device->get_instance(where.x, where.y, where.z);
    const DBCM_RPI* rpi = chip->get_rpi(placed != nullptr ? placed->get_hpath() : nullptr);
    for (auto entry = rpi->rpi_begin(); entry != rpi->rpi_end(); ++entry) {
        if (!entry->second)
            continue;
        const std::string name = device->get_port_name(entry->first);
        BSG_PORT* port = node->lookup_full_port_string(name);
        BSGI_CHECK(port != nullptr, "port");
        BSGI_CHECK(port->get_direction() != BSG_END_POINT::OUTPUT,
                   "port->get_direction() != BSG_END_POINT::OUTPUT");
        recipe->add_operation(BSG_INVERT_PORT_OP(port));
    }
}

void BSGI_DBCM_ICD_BLOCK_IMPORTER::import_cram_data(BSG_NODE* node, const DBCM_INSTANCE* instance,
                                                    const DBCM_CHIP* chip) {
    std::unique_ptr<DBCM_INSTANCE> flat = chip->flatten(*instance);
    std::unique_ptr<ASMM_BIT_RECORD> bits =
        BSGI_ASM2_PROXY::get_instance().get_instance_bits(instance, flat.get());
    const std::uint32_t frames = bits->get_frame_count();
    const std::uint32_t width = bits->get_frame_width();
    if (width > 0) {
        for (std::uint32_t f = 0; f < frames; ++f) {
            std::string text;
            for (std::uint32_t i = width; i-- > 0;)
                text += bits->get_image_bit(f, i);
            node->add_param("CRAM_DATA" + std::to_string(f), bit_value(text));
        }
        return;
    }
    // A chain of no bits has no value to write (a "0'b" would not be Verilog).
    if (frames == 0)
        return;
    std::string text;
    for (std::uint32_t i = 0; i < frames; ++i)
        text += bits->get_image_bit(0, i);
    node->add_param("CFF", bit_value(text));
}

void BSGI_DBCM_ICD_BLOCK_IMPORTER::import_bcm_attributes(BSG_NODE* node, const DBCM_INSTANCE* flat) {
    const DBCM_INTENT* intent = flat->get_intent();
    for (auto entry = intent->attribute_begin(); entry != intent->attribute_end(); ++entry) {
        const BCM_SYMBOL name(entry->first);
        std::string value;
        if (entry->second->get_kind() == DBCM_ATTRIBUTE::CUSTOM && flat->symbol_exists(name)) {
            value = quoted(flat->get_symbol(name).cname());
        } else if (entry->second->get_kind() == DBCM_ATTRIBUTE::DIRECT && flat->bitvec_exists(name)) {
            const ZTL_BOOL_VECTOR& bits = flat->get_bitvec(name);
            std::string text;
            for (unsigned i = bits.size(); i-- > 0;)
                text += bits.test(i) ? '1' : '0';
            value = bit_value(text);
        } else {
            continue;
        }
        node->add_param(attribute_parameter_name(entry->first.cname()), value);
    }
}
