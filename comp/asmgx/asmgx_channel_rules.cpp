// The topology check of the transceiver channels, run before any family model is built: what each
// channel block must be driven by and must drive, the widths its PCS and PMA must agree on, the bus a core
// signal may take into a block, the kinds of site a line between two blocks starts and ends at, and the
// bank column a fractional PLL's counter may reach, the receivers an ATT deserializer takes and the lines
// an ATT CDR's reference clock may come over. The models keep their own checks of the same states;
// a project that passes this one does not reach them. A project that breaks a rule is refused in one line
// naming the atoms and the rule.
#define ASMGX_SOURCE "comp/asmgx/asmgx_channel_rules"
#include "asmgx_28nm_util.h"
#include "asmgx_util.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_die_info.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

using namespace asmgx;

namespace {

using KIND_TEST = bool (CDB_ATOM_NODE::*)() const;

// A block that takes an input from one block of its channel.
struct DRIVER_RULE {
    KIND_TEST is_kind;
    int input;
    KIND_TEST is_driver;
    const char* rule; // why, after "; "
};
// A block whose output goes to exactly one block of its channel.
struct LOAD_RULE {
    KIND_TEST is_kind;
    int output;
    KIND_TEST is_load;
    const char* rule;
};

// The channel blocks of the families with quads (MZX, Zarvid, RLX IV, Lumetra).
const DRIVER_RULE DRIVER_RULES[] = {
    {&CDB_ATOM_NODE::is_hssi_rx_pcs, 19, &CDB_ATOM_NODE::is_hssi_rx_pma,
     "a receiver PCS takes its data from the receiver PMA of its channel"},
};
const LOAD_RULE LOAD_RULES[] = {
    {&CDB_ATOM_NODE::is_hssi_tx_pcs, 3, &CDB_ATOM_NODE::is_hssi_tx_pma,
     "a transmitter PCS passes its data to the one transmitter PMA of its channel"},
};

// A block on a site of one implementation whose input, when driven, comes from a block on a site of
// another: the line exists between those sites only.
// A rule with an `unless` input holds only while that input is undriven; with families, only on those
// base families (the others' blocks of that kind read no such line).
struct SITE_RULE {
    KIND_TEST is_kind;
    int site; // the physical implementation of the atom's site
    int input;
    int driver_site; // ... and of its driver's
    const char* rule;
    int unless = -1;
    int families[2] = {}; // none: every family
};
const SITE_RULE SITE_RULES[] = {
    {&CDB_ATOM_NODE::is_hssi_clock_divider, 468, 668, 465,
     "an LC clock divider's rateswitch input comes from the rateswitch output of a central enhanced clock "
     "divider"},
    {&CDB_ATOM_NODE::is_hssi_clock_divider,
     465,
     762,
     470,
     "a central enhanced clock divider fed on one clock input takes it from the central transceiver PLL of "
     "its quad",
     763,
     {32, 42}},
    {&CDB_ATOM_NODE::is_hssi_clock_divider,
     465,
     763,
     470,
     "a central enhanced clock divider fed on one clock input takes it from the central transceiver PLL of "
     "its quad",
     762,
     {32, 42}},
};

std::string atom_text(const CDB_ATOM_NODE* atom) {
    return "atom \"" + atom->get_name() + "\"";
}

bool family_has_quad_channels(int base_family) {
    return base_family == 50 || base_family == 42 || base_family == 32 || base_family == 44;
}

// The PCS's and the PMA's widths agree: the PMA's (de)serialization factor is the one the PCS's channel
// width, coder, double data mode and (where the family has them) double-width flag need.
void check_width(bool receiver, bool double_width, const CDB_ATOM_NODE* pcs, const CDB_ATOM_NODE* pma) {
    ASMGX_PCS_PMA_WIDTH w;
    const char* factor = receiver ? "deserialization factor" : "serialization factor";
    const char* pma_kind = receiver ? "receiver PMA " : "transmitter PMA ";
    if (!asmgx_read_pcs_pma_width(receiver, double_width, pcs, pma, &w))
        asmgx_refuse_atom(pcs, std::string("it or its ") + pma_kind + atom_text(pma) +
                                   " gives no channel width, coder, double data mode or " + factor +
                                   ", which the channel's widths are checked from");
    if (w.required == w.factor && w.factor != 0)
        return;
    const std::string settings = "its channel width " + std::to_string(w.width) + " (8b/10b coder " +
                                 (w.coder_used ? "on" : "off") + ", double data mode " +
                                 (w.double_data ? "on" : "off") +
                                 (double_width ? std::string(", double-width ") +
                                                     (receiver ? "deserializer " : "serializer ") +
                                                     (w.double_serializer ? "on" : "off")
                                               : std::string()) +
                                 ")";
    const std::string has = std::string("its ") + pma_kind + atom_text(pma) + " has " +
                            std::to_string(w.factor);
    if (w.required == 0)
        asmgx_refuse_atom(pcs, settings + " is a combination no PMA " + factor + " serves on this family; " +
                                   has);
    asmgx_refuse_atom(pcs, settings + " needs a PMA " + factor + " of " + std::to_string(w.required) + ", and " +
                               has);
}

void check_quad_channel_block(const CDB_ATOM_NODE* atom, bool double_width) {
    for (const DRIVER_RULE& rule : DRIVER_RULES) {
        if (!(atom->*rule.is_kind)())
            continue;
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(IP(rule.input), 0);
        const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
        const CDB_ATOM_NODE* driver = source != nullptr ? source->get_my_node() : nullptr;
        const std::string port = "its input " + std::to_string(rule.input);
        if (driver == nullptr)
            asmgx_refuse_atom(atom, port + " is driven by no atom; " + rule.rule);
        if (!(driver->*rule.is_driver)())
            asmgx_refuse_atom(atom, port + " is driven by " + atom_text(driver) + ", which is of another kind; " +
                                        rule.rule);
        check_width(atom->is_hssi_rx_pcs(), double_width, atom, driver);
    }
    for (const LOAD_RULE& rule : LOAD_RULES) {
        if (!(atom->*rule.is_kind)())
            continue;
        const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(rule.output), 0);
        const std::string port = "its output " + std::to_string(rule.output);
        const std::size_t loads = oterm != nullptr ? oterm->get_number_of_fanout() : 0;
        if (loads != 1)
            asmgx_refuse_atom(atom, port + " drives " + std::to_string(loads) + " atoms; " + rule.rule);
        const CDB_ATOM_ITERM* load_term = oterm->get_fanout().front();
        const CDB_ATOM_NODE* load = load_term != nullptr ? load_term->get_my_node() : nullptr;
        if (load == nullptr || !(load->*rule.is_load)())
            asmgx_refuse_atom(atom, port + " drives " + (load != nullptr ? atom_text(load) : "no atom") +
                                        ", which is of another kind; " + rule.rule);
        check_width(atom->is_hssi_rx_pcs(), double_width, atom, load);
    }
}

int site_implementation(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO& die_info) {
    const unsigned gid = atom->get_location_index();
    return gid == ILLEGAL_GID ? -1 : static_cast<int>(die_info.get_phys_impl_enum(gid));
}

bool driven_input(const CDB_ATOM_NODE* atom, int port) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(IP(port), 0);
    return iterm != nullptr && cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd();
}

void check_sites(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO& die_info, int base_family) {
    for (const SITE_RULE& rule : SITE_RULES) {
        if (!(atom->*rule.is_kind)() || site_implementation(atom, die_info) != rule.site)
            continue;
        if (rule.families[0] != 0 && std::find(std::begin(rule.families), std::end(rule.families),
                                               base_family) == std::end(rule.families))
            continue;
        if (!driven_input(atom, rule.input) || (rule.unless >= 0 && driven_input(atom, rule.unless)))
            continue;
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(IP(rule.input), 0);
        const CDB_ATOM_OTERM* source = iterm->get_source();
        const CDB_ATOM_NODE* driver = source != nullptr ? source->get_my_node() : nullptr;
        if (driver == nullptr || site_implementation(driver, die_info) == rule.driver_site)
            continue;
        asmgx_refuse_atom(atom, "its input " + std::to_string(rule.input) + " is driven by " +
                                    atom_text(driver) + ", which stands on a site of another kind; " +
                                    rule.rule);
    }
}

// RLX IV: a bit beyond the bus of a port whose bits are lanes has no physical bit to land on.
void check_rlxiv_buses(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO& die_info) {
    const unsigned gid = atom->get_location_index();
    if (gid == ILLEGAL_GID)
        return;
    const int element = static_cast<int>(die_info.get_element_enum(gid));
    const auto check = [&](bool input, int port, unsigned short literal) {
        const int width = asmgx_rlxiv_port_bus_width(input, element, port);
        const int bit = literal == 65535 ? 0 : literal;
        if (width > 0 && bit >= width)
            asmgx_refuse_atom(atom, std::string("its ") + (input ? "input " : "output ") + std::to_string(port) +
                                        "[" + std::to_string(bit) + "] lies beyond the " +
                                        std::to_string(width) + " bits of that port's bus on this family");
    };
    for (auto term = atom->begin_iterm(); term != atom->end_iterm(); ++term)
        if (*term != nullptr && cdb_is_connected(*term) && !(*term)->is_vcc_or_gnd())
            check(true, static_cast<int>((*term)->get_port_type()), (*term)->get_literal_index());
    for (auto term = atom->begin_oterm(); term != atom->end_oterm(); ++term)
        if (*term != nullptr && (*term)->get_number_of_fanout() != 0)
            check(false, static_cast<int>((*term)->get_port_type()), (*term)->get_literal_index());
}

// A link from one transceiver block to another is a dedicated line: it carries no inversion unless the
// input has a programmable inverter. An inverted one would be written as if it were not.
void check_links_not_inverted(const CDB_ATOM_NODE* atom) {
    if (!atom->is_hssi())
        return;
    for (auto term = atom->begin_iterm(); term != atom->end_iterm(); ++term) {
        const CDB_ATOM_ITERM* iterm = *term;
        if (iterm == nullptr || !cdb_is_connected(iterm) || iterm->is_vcc_or_gnd() || !iterm->is_inverted())
            continue;
        const CDB_ATOM_OTERM* source = iterm->get_source();
        const CDB_ATOM_NODE* driver = source != nullptr ? source->get_my_node() : nullptr;
        if (driver == nullptr || !driver->is_hssi() ||
            atom->get_port_answer(iterm->get_port_type(), CDB_ATOM_PORT_PROGRAMMABLE_INVERT))
            continue;
        asmgx_refuse_atom(atom, "its input " + std::to_string(static_cast<int>(iterm->get_port_type())) + "[" +
                                    std::to_string(iterm->get_literal_index()) + "] from " + atom_text(driver) +
                                    " is inverted, but a link between transceiver blocks has no inverter");
    }
}

// The 28 nm families' fractional-PLL layout filter, by base and user family; null: no 28 nm channels.
ASMGX_28NM_RCLAYOUT::FILTER fpll_filter_of(int base, int user) {
    if (base == 48)
        return asmgx_fpll_layout_filter;
    if (base == 8 && user == 8)
        return asmgx_sundrav_fpll_layout_filter;
    if (base == 8 && user == 17)
        return asmgx_pellixv_fpll_layout_filter;
    return nullptr;
}

// The 28 nm bank: a fractional PLL's counters on the FFPLL buses reach the PMA triplets of the PLL's own
// bank column only.
class BANK_COLUMNS {
public:
    BANK_COLUMNS(ASMGX_28NM_RCLAYOUT::FILTER filter) {
        m_pma.layout(DEV_ELEMENT_ENUM(ELEMENT_PMA_TRIPLET), ASM_MODEL::s_chip_model, ASM_MODEL::s_ddb_proxy,
                     nullptr);
        m_fpll.layout(DEV_ELEMENT_ENUM(ELEMENT_FPLL), ASM_MODEL::s_chip_model, ASM_MODEL::s_ddb_proxy, filter);
    }

    void check_fpll(const CDB_ATOM_NODE* atom) const {
        const unsigned gid = atom->get_location_index();
        const RCLAYOUT_t* src = gid == ILLEGAL_GID ? nullptr : m_fpll.get_rclayout(gid);
        if (src == nullptr)
            return;
        asmgx_for_each_fpll_counter_destination(
            atom, ASM_MODEL::s_chip_model, ASM_MODEL::s_die,
            [&](const CDB_ATOM_NODE& counter, const CDB_ATOM_NODE& dst, unsigned triplet_gid) {
                const RCLAYOUT_t* at = m_pma.get_rclayout(triplet_gid);
                if (at != nullptr && at->col != src->col)
                    asmgx_refuse_atom(atom, "its counter " + atom_text(&counter) + " drives " + atom_text(&dst) +
                                                ", which is placed in a PMA triplet of the other bank column; "
                                                "a fractional PLL's counters reach the triplets of its own "
                                                "column only");
            });
    }

private:
    ASMGX_28NM_RCLAYOUT m_pma;
    ASMGX_28NM_RCLAYOUT m_fpll;
};

// Velmor V: an ATT deserializer sets the mode of its PMA triplet's receivers, all but the highest by row
// (the one its own CDR path takes). A receiver deserializer placed on one of those would be given a second
// mode at the same bits.
void check_att_triplet_receivers(const CDB_ATOM_NETLIST& netlist, const DEV_DIE_INFO& die_info,
                                 const ASMCC_CHIP_MODEL& chip_model) {
    std::map<unsigned, const CDB_ATOM_NODE*> taken; // receiver gid -> the ATT deserializer
    const ulong32 receivers = die_info.get_number_of_elements(ELEMENT_PMA_RX);
    for (const CDB_ATOM_NODE* att : netlist.get_node_list()) {
        if (att == nullptr || !att->is_hssi_pma_att_rx_deser() || att->get_location_index() == ILLEGAL_GID)
            continue;
        const unsigned triplet =
            container_of(&chip_model, att->get_location_index(), ELEMENT_PMA_TRIPLET, true);
        if (triplet == DEV_ILLEGAL_GLOBAL_ID)
            continue;
        std::map<long32, unsigned> by_row;
        for (ulong32 e = 0; e < receivers; ++e) {
            const unsigned gid = die_info.get_global_id(ELEMENT_PMA_RX, e);
            if (gid != DEV_ILLEGAL_GLOBAL_ID &&
                container_of(&chip_model, gid, ELEMENT_PMA_TRIPLET, true) == triplet) {
                DEV_LOCATION loc;
                die_info.get_location(gid, loc);
                by_row[loc[DEV_LOCATION_Y]] = gid;
            }
        }
        if (!by_row.empty())
            by_row.erase(std::prev(by_row.end()));
        for (const auto& row : by_row)
            taken.emplace(row.second, att);
    }
    if (taken.empty())
        return;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || !atom->is_hssi_pma_rx_deser())
            continue;
        const auto found = taken.find(atom->get_location_index());
        if (found != taken.end())
            asmgx_refuse_atom(atom, "it is placed on receiver " + die_info.get_location_name(found->first) +
                                        ", whose mode ATT deserializer " + atom_text(found->second) +
                                        " sets; an ATT deserializer takes every receiver of its PMA triplet "
                                        "but the highest");
    }
}

// Velmor V: an ATT CDR's reference clock, where driven, comes over one of the IQ, reference or core clock
// lines of its triplet (routing elements 725 "IQCLK", "REFCLK" and "PLDCLK"), whose select its group
// writes; from anywhere else the select has no value.
void check_att_cdr_reference(const CDB_ATOM_NETLIST& netlist) {
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || !atom->is_hssi_pma_cdr_att() || !driven_input(atom, 3154))
            continue;
        CDB_ATOM_NODE* cdr = const_cast<CDB_ATOM_NODE*>(atom);
        bool found = false;
        for (const char* line : {"IQCLK", "REFCLK", "PLDCLK"})
            found = found || asmcc_check_for_specific_re_on_input_path(cdr, IP(3154), 0, CDB_RE_TYPE(725),
                                                                       line, 0, true, nullptr);
        if (!found)
            asmgx_refuse_atom(atom,
                              "its reference clock input 3154 is driven over none of the IQCLK, REFCLK or "
                              "PLDCLK lines; an ATT CDR takes its reference clock from one of those");
    }
}

} // namespace

void asmgx::asmgx_check_channel_topology(const CDB_CHIP_DB_ENTRY* chip) {
    const CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    const DEV_DIE_INFO* die_info =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    if (netlist == nullptr || die_info == nullptr)
        return;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr)
            check_links_not_inverted(atom);
    const int base = static_cast<int>(ASM_MODEL::s_base_family);
    const int user = static_cast<int>(ASM_MODEL::s_user_family);
    if (family_has_quad_channels(base) && die_info->get_number_of_elements(ELEMENT_QUAD) != 0) {
        // Lumetra's (de)serializers are single width: its PCSs have no double-width flag.
        const bool double_width = base != 44;
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
            if (atom != nullptr) {
                check_quad_channel_block(atom, double_width);
                check_sites(atom, *die_info, base);
                if (base == 32)
                    check_rlxiv_buses(atom, *die_info);
            }
        return;
    }
    const ASMGX_28NM_RCLAYOUT::FILTER filter = fpll_filter_of(base, user);
    if (filter == nullptr || die_info->get_number_of_elements(ELEMENT_PMA_CHANNEL) == 0 ||
        ASM_MODEL::s_chip_model == nullptr)
        return;
    const BANK_COLUMNS columns(filter);
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr && atom->is_fractional_pll())
            columns.check_fpll(atom);
    if (base == 48) {
        check_att_triplet_receivers(*netlist, *die_info, *ASM_MODEL::s_chip_model);
        check_att_cdr_reference(*netlist);
    }
}
