// The port-map recipes of an imported block: every connection of the atoms the block replaces moves
// onto the block port the port-map database (or, for a pad, the device's pad data) names, or is cut,
// and the atoms' nodes go.
#include "bsgi_block_import_export.h"

#include "bsg_netlist_export.h"
#include "bsg_recipe_export.h"
#include "bsgi_compiler_proxy_export.h"
#include "bsgi_dbcm_proxy_export.h"
#include "bsgi_die_graph_export.h"
#include "bsgi_internal.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "blockcfgbase/dbcm_model.h"
#include "devicebase/dev_pad_info.h"
#include "portmapbase/u2b2_port_map_db.h"

namespace {

// Pad data ids.
constexpr int DEV_PAD_STRING_IC_IO_BLOCK_CELL_NAME = 12;
constexpr int DEV_PAD_INT_IO_BLOCK_NUMBER = 31;
constexpr int DEV_PAD_INT_HSSI_CHANNEL_ID = 24;
constexpr int DEV_PAD_BOOL_IS_HSSI_INPUT = 68;
constexpr int DEV_PAD_BOOL_IS_HSSI_OUTPUT = 69;
constexpr int DEV_PAD_BOOL_IS_HSSI_POSITIVE = 70;
constexpr int DEV_PAD_BOOL_IS_REFCLK = 144;

U2B2_PORT_MAP_DB* port_map_db() {
    BSGI_CHECK(BSGI_DBCM_PROXY::s_instance != nullptr, "s_instance");
    return BSGI_DBCM_PROXY::s_instance->get_port_map_db();
}

} // namespace

BSGI_U2B2_PORTMAP_RECIPE_GEN::~BSGI_U2B2_PORTMAP_RECIPE_GEN() = default;

void BSGI_U2B2_PORTMAP_RECIPE_GEN::add_atom(const CDB_ATOM_NODE* atom) {
    if (atom->is_io_pad())
        return;
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
        if (*it != nullptr && (*it)->is_connected() && (*it)->get_source() != nullptr)
            map_iterm(*it);
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
        if (*it != nullptr && (*it)->get_number_of_fanout() > 0)
            map_oterm(*it);
    m_recipe->add_operation(
        BSG_DELETE_NODE_OP(BSGI_ATOM_NETLIST_ADAPTER(m_dest_node->get_netlist()).get_node_of_atom(atom)));
}

namespace {

// One terminal: onto the block port its port mapping names, else onto the pad's block port, else cut.
template <class TERM>
void map_term(const TERM* term, BSG_PORT* source, BSGI_U2B2_PORTMAP_RECIPE_GEN& generator, BSG_RECIPE* recipe,
              BSG_NODE* destination) {
    const std::vector<std::uint32_t> mapping = port_map_db()->get(U2B2_LOGICAL_PORT(term), 1);
    if (!mapping.empty()) {
        generator.map_to_block_port(mapping, source);
        return;
    }
    BSGI_PAD_PORT_MAP pad(term);
    if (pad.has_pad())
        pad.add_pin_port_map(recipe, source, destination);
    else
        recipe->add_operation(BSG_DISCONNECT_END_POINT_OP(source));
}

} // namespace

void BSGI_U2B2_PORTMAP_RECIPE_GEN::map_iterm(const CDB_ATOM_ITERM* iterm) {
    map_term(iterm, BSGI_ATOM_NETLIST_ADAPTER(m_dest_node->get_netlist()).get_port_of_iterm(iterm), *this,
             m_recipe, m_dest_node);
}

void BSGI_U2B2_PORTMAP_RECIPE_GEN::map_oterm(const CDB_ATOM_OTERM* oterm) {
    map_term(oterm, BSGI_ATOM_NETLIST_ADAPTER(m_dest_node->get_netlist()).get_port_of_oterm(oterm), *this,
             m_recipe, m_dest_node);
}

void BSGI_U2B2_PORTMAP_RECIPE_GEN::map_to_block_port(const std::vector<std::uint32_t>& mapping,
                                                     BSG_PORT* source) {
    BSGI_CHECK(mapping.size() == 1, "BSG does not support iterms with multiple top level port mappings");
    BSG_PORT* block_port = get_block_port(mapping.front());
    BSG_PORT* target = block_port;
    // A block port without a routing element has no block-connection routing to follow: the connection
    // goes to the port itself.
    BSGI_CHECK(BSGI_DEV_PROXY::s_instance != nullptr, "s_instance");
    if (BSGI_DEV_PROXY::s_instance->get_re_portmap_cache()->find_re_gid_of_port(block_port) ==
        static_cast<ulong32>(-1)) {
        m_recipe->add_operation(BSG_SIMPLE_PORT_MAP_OP(source, target));
        return;
    }
    const BSGI_FCD_RE_NETWORK_TRACER trace{BSGI_ICD_INSTANCE_PORT(block_port)};
    if (trace.m_crf_gids.size() == 1) {
        BSG_NETLIST* netlist = m_dest_node->get_netlist();
        for (const std::string& uid : trace.m_block_names)
            m_importer->import_block_recipe(uid, netlist);
        target = BSGI_ICD_INSTANCE_PORT(*trace.m_crf_gids.begin()).find_bsg_port(netlist);
    } else if (trace.m_crf_gids.size() > 1) {
        MSG_INTERNAL_ERROR::report(
            "BSG does not support oterms with multiple CRF fanouts from an FCD connection", BSGI_MODULE_TAG,
            __FILE__, __LINE__);
    }
    m_recipe->add_operation(BSG_SIMPLE_PORT_MAP_OP(source, target));
}

BSG_PORT* BSGI_U2B2_PORTMAP_RECIPE_GEN::get_block_port(std::uint32_t port_id) {
    BSGI_CHECK(BSGI_DBCM_PROXY::s_instance != nullptr, "s_instance");
    const std::string name =
        BSGI_DBCM_PROXY::s_instance->get_chip()->get_device()->get_port_name(ZGL::UID32(port_id));
    BSG_PORT* dest_port = m_dest_node->lookup_full_port_string(name);
    BSGI_CHECK(dest_port != nullptr, "dest_port");
    return dest_port;
}

// ---- the pad port map ----

BSGI_PAD_PORT_MAP::BSGI_PAD_PORT_MAP(const CDB_ATOM_ITERM* iterm) {
    const CDB_ATOM_OTERM* source = iterm->get_source();
    const CDB_ATOM_NODE* atom = source != nullptr ? source->get_my_node() : nullptr;
    if (atom != nullptr && atom->is_io_pad())
        m_pad_atom = atom;
}

BSGI_PAD_PORT_MAP::BSGI_PAD_PORT_MAP(const CDB_ATOM_OTERM* oterm) {
    for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout())
        if (fanout != nullptr && fanout->get_my_node() != nullptr && fanout->get_my_node()->is_io_pad())
            m_pad_atom = fanout->get_my_node();
    if (m_pad_atom != nullptr)
        BSGI_CHECK(oterm->get_number_of_fanout() == 1, "oterm->get_number_of_fanout() == 1");
}

BSGI_PAD_PORT_MAP::~BSGI_PAD_PORT_MAP() = default;

void BSGI_PAD_PORT_MAP::add_pin_port_map(BSG_RECIPE* recipe, BSG_PORT* source, BSG_NODE* destination) {
    BSGI_CHECK(m_pad_atom != nullptr, "m_pad_atom");
    BSGI_CHECK(BSGI_DEV_PROXY::s_instance != nullptr, "s_instance");
    const DEV_PAD* dev_pad = get_pad_of_atom(m_pad_atom);
    BSGI_CHECK(dev_pad != nullptr, "dev_pad");
    BSGI_CHECK(dev_pad->is_valid_string_enum(DEV_PAD_STRING_IC_IO_BLOCK_CELL_NAME),
               "dev_pad->is_valid_string_enum(DEV_PAD_STRING_IC_IO_BLOCK_CELL_NAME)");
    const std::string cell = dev_pad->get_string_data(DEV_PAD_STRING_IC_IO_BLOCK_CELL_NAME);
    BSG_PORT* block_port = nullptr;
    if (cell == "io_48_lvds_tile" || cell == "io_48_ddr_tile") {
        BSGI_CHECK(dev_pad->is_valid_int_enum(DEV_PAD_INT_IO_BLOCK_NUMBER),
                   "dev_pad->is_valid_int_enum(DEV_PAD_INT_IO_BLOCK_NUMBER)");
        block_port = destination->lookup_port("pad", dev_pad->get_int_data(DEV_PAD_INT_IO_BLOCK_NUMBER));
    } else if (cell == "hssi_tile") {
        block_port = destination->lookup_port(get_hssi_pin_name(dev_pad), 0);
    } else {
        const std::string text =
            "Source port " + source->debug_str() +
            " does not map to a valid pin in the pin table.  Invalid block_type from pin table - " + cell;
        MSG_INTERNAL_ERROR::report(text.c_str(), BSGI_MODULE_TAG, __FILE__, __LINE__);
    }
    BSGI_CHECK(block_port != nullptr, "dest_port");
    recipe->add_operation(BSG_PIN_PORT_MAP_OP(source, block_port));
}

std::string BSGI_PAD_PORT_MAP::get_hssi_pin_name(const DEV_PAD* pad) {
    BSGI_CHECK(pad->is_valid_int_enum(DEV_PAD_INT_IO_BLOCK_NUMBER),
               "pad->is_valid_int_enum(DEV_PAD_INT_IO_BLOCK_NUMBER)");
    const long32 io_block_number = pad->get_int_data(DEV_PAD_INT_IO_BLOCK_NUMBER);
    BSGI_CHECK(pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_HSSI_OUTPUT),
               "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_HSSI_OUTPUT)");
    const bool is_hssi_output = pad->get_bool_data(DEV_PAD_BOOL_IS_HSSI_OUTPUT);
    BSGI_CHECK(pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_HSSI_INPUT),
               "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_HSSI_INPUT)");
    const bool is_hssi_input = pad->get_bool_data(DEV_PAD_BOOL_IS_HSSI_INPUT);
    BSGI_CHECK((is_hssi_output || is_hssi_input) && (!is_hssi_output || !is_hssi_input),
               "(is_hssi_output || is_hssi_input) && (!is_hssi_output || !is_hssi_input)");
    BSGI_CHECK(pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_HSSI_POSITIVE),
               "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_HSSI_POSITIVE)");
    const bool positive = pad->get_bool_data(DEV_PAD_BOOL_IS_HSSI_POSITIVE);
    const bool refclk =
        pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_REFCLK) && pad->get_bool_data(DEV_PAD_BOOL_IS_REFCLK);
    const char* polarity = positive ? "p" : "n";
    if (refclk) {
        if (io_block_number == 0)
            return std::string("refclk_in") + polarity + "_b";
        BSGI_CHECK(io_block_number == 1, "io_block_number == 1");
        return std::string("refclk_in") + polarity + "_t";
    }
    BSGI_CHECK(pad->is_valid_int_enum(DEV_PAD_INT_HSSI_CHANNEL_ID),
               "pad->is_valid_int_enum(DEV_PAD_INT_HSSI_CHANNEL_ID)");
    return std::string(is_hssi_output ? "tx_" : "rx_") + polarity + "_ch" +
           std::to_string(pad->get_int_data(DEV_PAD_INT_HSSI_CHANNEL_ID));
}
