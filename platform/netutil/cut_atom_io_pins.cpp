// The I/O helper's pin answers (see cut_atom_util.h).
#include "netutil/cut_atom_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "standin/standin_reset.h"
#include "ztl_enum_sys.h"

#include <unordered_map>

namespace {

struct PIN_TABLES {
    std::unordered_map<unsigned, CUT_ATOM_IO_PIN_DATA> pins;
    std::unordered_map<int, int> dtm_enums;
    std::unordered_map<int, int> max_pad_to_core_chains;
};

PIN_TABLES& tables() {
    static PIN_TABLES s_tables;
    return s_tables;
}

void reset_pin_tables() {
    tables() = PIN_TABLES();
}

const bool s_reset_registered = standin_register_reset("netutil.cut_atom_io_pins", reset_pin_tables);

const CUT_ATOM_IO_PIN_DATA& data_of(const CDB_ATOM_NODE* atom) {
    static const CUT_ATOM_IO_PIN_DATA s_default;
    if (atom == nullptr)
        return s_default;
    auto it = tables().pins.find(atom->get_id());
    return it != tables().pins.end() ? it->second : s_default;
}

bool is_register(const CDB_ATOM_NODE* atom) {
    return atom->is_ff() || atom->is_lcell_ff() || atom->is_ddio_in();
}

} // namespace

CDB_ATOM_NODE* CUT_ATOM_IO::get_input_buffer(const CDB_ATOM_NODE* pad, bool* flag) {
    if (flag != nullptr)
        *flag = data_of(pad).buffers_shared;
    if (pad == nullptr)
        return nullptr;
    for (auto it = pad->begin_oterm(); it != pad->end_oterm(); ++it)
        for (const CDB_ATOM_ITERM* iterm : (*it)->get_fanout())
            if (iterm->get_my_node() != nullptr && iterm->get_my_node()->is_io_ibuf())
                return iterm->get_my_node();
    return nullptr;
}

CDB_ATOM_NODE* CUT_ATOM_IO::get_output_buffer(const CDB_ATOM_NODE* pad, bool* flag) {
    if (flag != nullptr)
        *flag = data_of(pad).buffers_shared;
    if (pad == nullptr)
        return nullptr;
    for (auto it = pad->begin_iterm(); it != pad->end_iterm(); ++it) {
        const CDB_ATOM_OTERM* source = (*it)->get_source();
        if (source != nullptr && source->get_my_node() != nullptr && source->get_my_node()->is_io_obuf())
            return source->get_my_node();
    }
    return nullptr;
}

namespace {

CDB_ATOM_NODE* fed_rx_pma(const CDB_ATOM_NODE* atom) {
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
        for (const CDB_ATOM_ITERM* iterm : (*it)->get_fanout())
            if (iterm->get_my_node() != nullptr && iterm->get_my_node()->is_hssi_rx_pma())
                return iterm->get_my_node();
    return nullptr;
}

CDB_ATOM_NODE* driving_tx_pma(const CDB_ATOM_NODE* atom) {
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
        const CDB_ATOM_OTERM* source = (*it)->get_source();
        if (source != nullptr && source->get_my_node() != nullptr && source->get_my_node()->is_hssi_tx_pma())
            return source->get_my_node();
    }
    return nullptr;
}

} // namespace

CDB_ATOM_NODE* CUT_ATOM_IO::get_pma_from_transceiver_rx_pad(const CDB_ATOM_NODE* pad, bool*) {
    if (pad == nullptr)
        return nullptr;
    if (CDB_ATOM_NODE* pma = fed_rx_pma(pad))
        return pma;
    const CDB_ATOM_NODE* ibuf = get_input_buffer(pad, nullptr);
    return ibuf != nullptr ? fed_rx_pma(ibuf) : nullptr;
}

CDB_ATOM_NODE* CUT_ATOM_IO::get_pma_from_transceiver_tx_pad(const CDB_ATOM_NODE* pad, bool*) {
    if (pad == nullptr)
        return nullptr;
    if (CDB_ATOM_NODE* pma = driving_tx_pma(pad))
        return pma;
    const CDB_ATOM_NODE* obuf = get_output_buffer(pad, nullptr);
    return obuf != nullptr ? driving_tx_pma(obuf) : nullptr;
}

CDB_ATOM_NODE* CUT_ATOM_IO::get_in_reg_from_ibuf(const CDB_ATOM_NODE* ibuf) {
    if (ibuf == nullptr)
        return nullptr;
    for (auto it = ibuf->begin_oterm(); it != ibuf->end_oterm(); ++it)
        for (const CDB_ATOM_ITERM* iterm : (*it)->get_fanout())
            // The input register takes the pin's data; a register the pin clocks or clears is none.
            if (iterm->get_my_node() != nullptr && is_register(iterm->get_my_node()) &&
                iterm->is_used_as(DB_DATA_IN))
                return iterm->get_my_node();
    return nullptr;
}

CDB_ATOM_NODE* CUT_ATOM_IO::get_pseudo_diff_output_from_obuf(const CDB_ATOM_NODE* obuf) {
    return data_of(obuf).pseudo_diff_output;
}

CDB_ATOM_NODE* CUT_ATOM_IO::get_partner_pin(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).partner;
}

bool CUT_ATOM_IO::is_pin_skipped_in_reports(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).skipped;
}

unsigned CUT_ATOM_IO::get_vref_group(const CDB_ATOM_NODE* pin) {
    return data_of(pin).vref_group;
}

bool CUT_ATOM_IO::is_pin_of_class(const CDB_ATOM_NODE* pin, int pin_class) const {
    return pin_class >= 0 && pin_class < 32 && ((data_of(pin).pin_classes >> pin_class) & 1u) != 0;
}

bool CUT_ATOM_IO::has_input_register(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).input_register;
}

bool CUT_ATOM_IO::has_output_register(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).output_register;
}

bool CUT_ATOM_IO::has_oe_register(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).oe_register;
}

bool CUT_ATOM_IO::input_register_powers_up(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).input_register && data_of(pin).input_register_powers_up;
}

bool CUT_ATOM_IO::output_register_powers_up(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).output_register && data_of(pin).output_register_powers_up;
}

bool CUT_ATOM_IO::has_bus_hold(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).bus_hold;
}

bool CUT_ATOM_IO::has_weak_pull_up(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).weak_pull_up;
}

DEV_OCT_IMPEDANCE_MATCHING_ENUM CUT_ATOM_IO::get_oct_impedance_matching(const CDB_ATOM_NODE* pin) const {
    return static_cast<DEV_OCT_IMPEDANCE_MATCHING_ENUM>(data_of(pin).oct_impedance_matching);
}

int CUT_ATOM_IO::get_termination(const CDB_ATOM_NODE* pin) const {
    enum ANY_ENUM : int {};
    ZTL_ENUM_TYPE<ANY_ENUM> code(-1);
    const CGA_INTERFACE* cga = cga_current_interface();
    if (pin != nullptr && cga != nullptr &&
        cga->get_enum_data(pin, static_cast<CGA_ENUM_DATA_ENUM>(19), &code))
        return code.get_int_value();
    return get_oct_impedance_matching(pin);
}

DEV_CURRENT_STRENGTH_ENUM CUT_ATOM_IO::get_current_strength(const CDB_ATOM_NODE* pin) const {
    return static_cast<DEV_CURRENT_STRENGTH_ENUM>(data_of(pin).current_strength);
}

DEV_OUTPUT_DUTY_CYCLE_ENUM CUT_ATOM_IO::get_output_duty_cycle(const CDB_ATOM_NODE* pin) const {
    return static_cast<DEV_OUTPUT_DUTY_CYCLE_ENUM>(data_of(pin).output_duty_cycle);
}

int CUT_ATOM_IO::get_output_duty_cycle_delay(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).output_duty_cycle_delay;
}

bool CUT_ATOM_IO::get_open_drain(const CDB_ATOM_NODE* atom) {
    return data_of(atom).open_drain;
}

bool CUT_ATOM_IO::is_series_oct(int impedance_matching) {
    return impedance_matching == 2 || impedance_matching == 3;
}

bool CUT_ATOM_IO::is_parallel_oct(int impedance_matching) {
    return impedance_matching == 4;
}

void CUT_ATOM_IO::collect_all_inames_for_io_assignments_reading(const CDB_ATOM_NODE* pin,
                                                                std::vector<const HDB_INSTANCE_NAME*>& names,
                                                                bool, bool) const {
    if (pin == nullptr)
        return;
    auto add = [&names](const HDB_INSTANCE_NAME* name) {
        if (name == nullptr)
            return;
        for (const HDB_INSTANCE_NAME* known : names)
            if (known == name)
                return;
        names.push_back(name);
    };
    add(pin->get_instance_name());
    for (auto it = pin->begin_oterm(); it != pin->end_oterm(); ++it)
        add((*it)->get_instance_name());
    if (pin->is_io_pad()) {
        if (const CDB_ATOM_NODE* ibuf = get_input_buffer(pin, nullptr))
            add(ibuf->get_instance_name());
        if (const CDB_ATOM_NODE* obuf = get_output_buffer(pin, nullptr))
            add(obuf->get_instance_name());
    }
}

bool CUT_ATOM_IO::uses_delay_chain_kind(const CDB_ATOM_NODE* pin, int kind) const {
    return data_of(pin).delay_chain_kinds.count(kind) != 0;
}

bool CUT_ATOM_IO::uses_one_pad_to_core_chain(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).one_pad_to_core_chain;
}

bool CUT_ATOM_IO::uses_delay_chain_setting(const CDB_ATOM_NODE* pin, int setting) const {
    return data_of(pin).delay_chain_settings.count(setting) != 0;
}

int CUT_ATOM_IO::get_delay_chain_setting_index(const CDB_ATOM_NODE* pin, int setting) const {
    const auto& settings = data_of(pin).delay_chain_settings;
    auto it = settings.find(setting);
    return it != settings.end() ? it->second.index : 0;
}

std::string CUT_ATOM_IO::get_delay_chain_setting_text(const CDB_ATOM_NODE* pin, int setting) const {
    const auto& settings = data_of(pin).delay_chain_settings;
    auto it = settings.find(setting);
    return it != settings.end() ? it->second.text : std::string();
}

bool CUT_ATOM_IO::uses_alternate_delay_path(const CDB_ATOM_NODE* pin) const {
    return data_of(pin).alternate_delay_path;
}

int CUT_ATOM_IO::get_delay_chain_dtm_enum(int setting) {
    auto it = tables().dtm_enums.find(setting);
    return it != tables().dtm_enums.end() ? it->second : -1;
}

int CUT_ATOM_IO::get_max_pad_to_core_delay_chains(DEV_FAMILY_ENUM family) {
    auto it = tables().max_pad_to_core_chains.find(family);
    return it != tables().max_pad_to_core_chains.end() ? it->second : 0;
}

CUT_ATOM_IO_PIN_DATA& CUT_ATOM_IO::pin_data(const CDB_ATOM_NODE* pin) {
    static CUT_ATOM_IO_PIN_DATA s_scratch;
    if (pin == nullptr) {
        s_scratch = CUT_ATOM_IO_PIN_DATA();
        return s_scratch;
    }
    return tables().pins[pin->get_id()];
}

void CUT_ATOM_IO::set_delay_chain_dtm_enum(int setting, int dtm_enum) {
    tables().dtm_enums[setting] = dtm_enum;
}

void CUT_ATOM_IO::set_max_pad_to_core_delay_chains(DEV_FAMILY_ENUM family, int count) {
    tables().max_pad_to_core_chains[family] = count;
}

bool CUT_ATOM_IO::is_reserved_pin(const CDB_ATOM_NODE* pin, int kind) const {
    return kind >= 0 && kind < 32 && (data_of(pin).reserved_kinds & (1u << kind)) != 0;
}
