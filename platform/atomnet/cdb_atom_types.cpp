#include "atomnet/cdb_atom_types.h"

#include "msgcore/msg_internal_error.h"
#include "standin/standin_reset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>

#ifndef ZEN_DATA_DIR
#error "ZEN_DATA_DIR names the stand-in data folder"
#endif

namespace {

const char* const kTag = "ATOMNET";

// clang-format off
const char* const kRoleNames[CDB_ATOM_ROLE_COUNT] = {
    "pin",       "io_pad",   "io_ibuf",       "io_obuf",       "pll",         "fractional_pll",
    "lutram",    "ram",      "lcell",         "lcell_comb",    "lcell_ff",    "ff",
    "mac_mult",  "mac_out",  "ddio_in",       "dll",           "delay_chain", "serdes_dpa",
    "clkbuf",    "clksel",   "clock_divider", "lvds_rx",       "lvds_tx",     "cmu_pll",
    "lc_pll",    "cdr_pll",  "att",           "refclk_select", "hssi",        "hps",
    "macrocell", "expander", "ufm",           "crc",           "jtag",        "generic",
    "bcm",       "no_bits",  "wire",          "termination",   "cdr_rx",      "cdr_tx",
    "termination_s2p", "refclk_divider", "sized_image", "pll_lvds_output", "pll_output_counter",
    "pll_dpa_output", "ir_fifo_userdes", "clk_delay_ctrl", "fx_ram", "clock_burst", "lvds_four_clock",
    "pll_reconfig", "pll_dll_output", "pll_extclk_output", "hssi_rx_pcs", "hssi_tx_pcs", "hssi_rx_pma",
    "hssi_tx_pma", "hssi_pcie_hip", "hssi_clock_divider", "hssi_pll", "hssi_cmu", "hssi_calibration",
    "hssi_pclk", "hssi_tx", "hssi_rx", "hssi_cmu_pll", "hssi_cmu_clock_divider", "asmi", "remote_update",
    "hssi_pma_rx_deser", "hssi_pma_tx_ser", "hssi_pma_tx_cgb", "hssi_pma_rx_buf", "hssi_pma_tx_buf",
    "hssi_8g_rx_pcs", "hssi_8g_tx_pcs", "hssi_10g_rx_pcs", "hssi_10g_tx_pcs", "hssi_rx_pcs_pma_interface",
    "hssi_tx_pcs_pma_interface", "hssi_common_pcs_pma_interface", "hssi_cdr_refclk_select", "hssi_fpll",
    "hssi_pma_att_rx_deser", "hssi_pma_att_tx_ser", "hssi_pma_att_rx_buf", "hssi_pma_att_tx_buf",
    "cdr_xgm", "hssi_gen3_rx_pcs", "hssi_gen3_tx_pcs", "hssi_pipe_gen3", "hssi_rx_pld_pcs_interface",
    "hssi_tx_pld_pcs_interface", "hssi_common_pld_pcs_interface", "hssi_pipe_gen1_2",
    "hssi_8g_pcs_aggregate"};
// clang-format on

struct TYPE_TABLE {
    std::vector<CDB_ATOM_TYPE_INFO> rows;
    std::unordered_map<int, std::size_t> by_type; // look-up only, never iterated
    // The rows of the types from 0 to DENSE_TYPES - 1 by type (null where none is listed): every kind test
    // of an atom reads it, so it takes one load, not a hash look-up.
    static constexpr int DENSE_TYPES = 4096;
    std::vector<const CDB_ATOM_TYPE_INFO*> dense;
};

std::unique_ptr<TYPE_TABLE>& table_slot() {
    static std::unique_ptr<TYPE_TABLE> s_table;
    return s_table;
}

// The table in place, published once it and its role sets are complete; changes under the lock.
std::atomic<const TYPE_TABLE*> s_current{nullptr};
std::mutex s_table_mutex;

void reset_table() {
    std::lock_guard<std::mutex> lock(s_table_mutex);
    CDB_ATOM_ROLE_SETS::s_ready.store(false, std::memory_order_release);
    s_current.store(nullptr, std::memory_order_release);
    table_slot().reset();
}

const bool s_reset_registered = standin_register_reset("atomnet types", reset_table);

bool role_by_name(const std::string& name, CDB_ATOM_ROLE* role) {
    for (int r = 0; r < CDB_ATOM_ROLE_COUNT; ++r)
        if (name == kRoleNames[r]) {
            *role = static_cast<CDB_ATOM_ROLE>(r);
            return true;
        }
    return false;
}

std::vector<int> int_list(const nlohmann::json& row, const char* key, const std::string& where) {
    std::vector<int> list;
    if (!row.contains(key))
        return list;
    const nlohmann::json& value = row.at(key);
    if (!value.is_array())
        throw std::runtime_error(where + ": \"" + key + "\" is not a list");
    for (const auto& item : value) {
        if (!item.is_number_integer())
            throw std::runtime_error(where + ": \"" + key + "\" holds a non-integer");
        list.push_back(item.get<int>());
    }
    return list;
}

std::unique_ptr<TYPE_TABLE> parse_table(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text);
    if (!doc.is_object() || !doc.contains("types") || !doc.at("types").is_array())
        throw std::runtime_error("no \"types\" list");
    auto table = std::make_unique<TYPE_TABLE>();
    std::size_t index = 0;
    for (const auto& row : doc.at("types")) {
        std::string where = "types[" + std::to_string(index++) + "]";
        if (!row.is_object() || !row.contains("type") || !row.at("type").is_number_integer())
            throw std::runtime_error(where + ": no integer \"type\"");
        if (!row.contains("name") || !row.at("name").is_string())
            throw std::runtime_error(where + ": no \"name\" text");
        CDB_ATOM_TYPE_INFO info;
        info.type = static_cast<CDB_ATOM_TYPE>(row.at("type").get<int>());
        info.name = row.at("name").get<std::string>();
        info.user = row.value("user", info.name);
        info.basic_type = static_cast<CDB_ATOM_BASIC_TYPE>(row.value("basic", static_cast<int>(info.type)));
        info.primitive_type = row.value("primitive", static_cast<int>(info.type));
        if (row.contains("roles")) {
            if (!row.at("roles").is_array())
                throw std::runtime_error(where + ": \"roles\" is not a list");
            for (const auto& name : row.at("roles")) {
                CDB_ATOM_ROLE role;
                if (!name.is_string() || !role_by_name(name.get<std::string>(), &role))
                    throw std::runtime_error(where + ": unknown role " + name.dump());
                info.roles.set(role);
            }
        }
        info.legal_bits = int_list(row, "bits", where);
        info.inputs = int_list(row, "inputs", where);
        info.outputs = int_list(row, "outputs", where);
        info.inverting_inputs = int_list(row, "inverting_inputs", where);
        info.default_high_inputs = int_list(row, "default_high_inputs", where);
        info.lists_elements = row.contains("elements");
        info.elements = int_list(row, "elements", where);
        if (!table->by_type.emplace(info.type, table->rows.size()).second)
            throw std::runtime_error(where + ": type " + std::to_string(info.type) + " listed twice");
        table->rows.push_back(std::move(info));
    }
    for (const CDB_ATOM_TYPE_INFO& row : table->rows)
        if (row.type >= 0 && row.type < TYPE_TABLE::DENSE_TYPES) {
            if (table->dense.size() <= static_cast<std::size_t>(row.type))
                table->dense.resize(static_cast<std::size_t>(row.type) + 1, nullptr);
            table->dense[static_cast<std::size_t>(row.type)] = &row;
        }
    return table;
}

const CDB_ATOM_TYPE_INFO* find_row(const TYPE_TABLE& t, CDB_ATOM_TYPE type) {
    if (type >= 0 && type < TYPE_TABLE::DENSE_TYPES)
        return static_cast<std::size_t>(type) < t.dense.size() ? t.dense[static_cast<std::size_t>(type)]
                                                               : nullptr;
    auto it = t.by_type.find(type);
    return it == t.by_type.end() ? nullptr : &t.rows[it->second];
}

// The answer of a kind test from the table's row: the one source of the role sets.
bool row_has_role(const TYPE_TABLE& t, CDB_ATOM_TYPE type, CDB_ATOM_ROLE role) {
    const CDB_ATOM_TYPE_INFO* info = find_row(t, type);
    return info != nullptr && info->has_role(role);
}

// Puts a table in place and fills the role sets from it through the row answer; the caller holds the
// lock.
void install_table(std::unique_ptr<TYPE_TABLE> table) {
    CDB_ATOM_ROLE_SETS::s_ready.store(false, std::memory_order_release);
    table_slot() = std::move(table);
    s_current.store(table_slot().get(), std::memory_order_release);
    std::fill(std::begin(CDB_ATOM_ROLE_SETS::s_roles), std::end(CDB_ATOM_ROLE_SETS::s_roles),
              CDB_ATOM_ROLE_SET{});
    for (const CDB_ATOM_TYPE_INFO& row : table_slot()->rows) {
        if (row.type < 0 || row.type >= CDB_ATOM_ROLE_SETS::TYPES)
            continue;
        CDB_ATOM_ROLE_SET roles;
        for (int r = 0; r < CDB_ATOM_ROLE_COUNT; ++r)
            if (row_has_role(*table_slot(), row.type, static_cast<CDB_ATOM_ROLE>(r)))
                roles.set(r);
        CDB_ATOM_ROLE_SETS::s_roles[row.type] = roles;
    }
    CDB_ATOM_ROLE_SETS::s_ready.store(true, std::memory_order_release);
}

const TYPE_TABLE& table() {
    if (const TYPE_TABLE* current = s_current.load(std::memory_order_acquire))
        return *current;
    std::lock_guard<std::mutex> lock(s_table_mutex);
    if (!table_slot()) {
        const std::string path = std::string(ZEN_DATA_DIR) + "/atom_types.json";
        std::ifstream in(path, std::ios::binary);
        if (!in)
            MSG_INTERNAL_ERROR::report(("Cannot read atom type table " + path).c_str(), kTag, __FILE__,
                                       __LINE__);
        std::ostringstream text;
        text << in.rdbuf();
        std::unique_ptr<TYPE_TABLE> parsed;
        try {
            parsed = parse_table(text.str());
        } catch (const std::exception& e) {
            MSG_INTERNAL_ERROR::report((path + ": " + e.what()).c_str(), kTag, __FILE__, __LINE__);
        }
        install_table(std::move(parsed));
    }
    return *table_slot();
}

} // namespace

std::atomic<bool> CDB_ATOM_ROLE_SETS::s_ready{false};
CDB_ATOM_ROLE_SET CDB_ATOM_ROLE_SETS::s_roles[CDB_ATOM_ROLE_SETS::TYPES] = {};

bool cdb_load_atom_type_table(const std::string& text, const std::string& source, std::string* error) {
    std::unique_ptr<TYPE_TABLE> parsed;
    try {
        parsed = parse_table(text);
    } catch (const std::exception& e) {
        if (error != nullptr)
            *error = source + ": " + e.what();
        return false;
    }
    std::lock_guard<std::mutex> lock(s_table_mutex);
    install_table(std::move(parsed));
    return true;
}

const CDB_ATOM_TYPE_INFO* cdb_find_atom_type_info(CDB_ATOM_TYPE type) {
    return find_row(table(), type);
}

bool cdb_atom_type_row_has_role(CDB_ATOM_TYPE type, CDB_ATOM_ROLE role) {
    return row_has_role(table(), type, role);
}

bool cdb_atom_type_has_role_slow(CDB_ATOM_TYPE type, CDB_ATOM_ROLE role) {
    const TYPE_TABLE& t = table();
    return row_has_role(t, type, role);
}

const std::vector<CDB_ATOM_TYPE_INFO>& cdb_get_atom_type_table() {
    return table().rows;
}

const char* cdb_get_atom_role_name(CDB_ATOM_ROLE role) {
    return role >= 0 && role < CDB_ATOM_ROLE_COUNT ? kRoleNames[role] : "";
}
