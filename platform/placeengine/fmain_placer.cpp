#include "placeengine/fmain_placer.h"
#include "placeengine/fmain_dsp.h"

#include "atomnet/cdb_atom_io_kinds.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomnet/cdb_atom_term.h"
#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "blockcfgbase/dbcm_db_manager.h"
#include "blockcfgdb/u2b_config_db.h"
#include "blockcontent/u2b_bcm_content.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "compframe/cmp_progress.h"
#include "containers/ztl_enum_base.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_pad_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "devutil/cut_dev_resource_util.h"
#include "diegraph/dkrn_die_info.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_option.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_ram_util.h"
#include "routenet/cdb_re_netlist.h"
#include "standin/standin_call_log.h"
#include "standin/standin_reset.h"
#include "zen_long_sys.h"

#include <algorithm>
#include <cstdarg>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// ---- messages ----

const unsigned s_msg_ids[] = {
    FMAIN_MSG_NO_SUCH_LOCATION,   FMAIN_MSG_LOCATION_TAKEN,      FMAIN_MSG_ELEMENT_FULL,
    FMAIN_MSG_NOTHING_TO_PLACE,   FMAIN_MSG_BANK_VCCIO_CONFLICT, FMAIN_MSG_NO_FREE_SITE,
    FMAIN_MSG_NO_CLOCK_PATH,      FMAIN_MSG_CHANNEL_INPUT_OPEN,  FMAIN_MSG_DSP_GROUP_LEFT,
    FMAIN_MSG_NO_ROUTING_PATH,    FMAIN_MSG_RAM_TOO_LARGE,       FMAIN_MSG_OUTPUT_PIN_UNDRIVEN,
    FMAIN_MSG_CHANNEL_INPUT_KIND, FMAIN_MSG_CHANNEL_OUTPUT_OPEN, FMAIN_MSG_DIFF_TERMINATION_PAD,
    FMAIN_MSG_OUTPUT_PIN_READ,    FMAIN_MSG_PAD_WITHOUT_BUFFER,  FMAIN_MSG_COUNTER_VCO_OPEN,
    FMAIN_MSG_COUNTER_SOURCE,     FMAIN_MSG_BUFFER_WITHOUT_PAD,  FMAIN_MSG_NO_BLOCK_SITES};
const MSG_POST_TYPE s_msg_types[] = {MSG_POST_TYPE_ERROR,   MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR,
                                     MSG_POST_TYPE_ERROR,   MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR,
                                     MSG_POST_TYPE_ERROR,   MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR,
                                     MSG_POST_TYPE_ERROR,   MSG_POST_TYPE_ERROR, MSG_POST_TYPE_WARNING,
                                     MSG_POST_TYPE_ERROR,   MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR,
                                     MSG_POST_TYPE_WARNING, MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR,
                                     MSG_POST_TYPE_ERROR,   MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR};
static_assert(std::size(s_msg_ids) == std::size(s_msg_types), "one post type per id");
const MSG_ID_REGISTRAR s_msg_registrar(s_msg_ids, s_msg_types, std::size(s_msg_ids));

void post_error(unsigned id, const char* literal, ...) {
    MSG_E msg;
    va_list args;
    va_start(args, literal);
    msg.vfill_args(literal, args);
    va_end(args);
    msg.set_id(id);
    msg.post();
}

void post_no_such_location(const std::string& atom, const std::string& location, const char* part) {
    post_error(FMAIN_MSG_NO_SUCH_LOCATION,
               "Can't place %1!s! at location %2!s! -- part %3!s! has no such location for "
               "it/EFMAIN_NO_SUCH_LOCATION",
               atom.c_str(), location.c_str(), part);
}

void post_location_taken(const std::string& atom, const std::string& location, const std::string& other) {
    post_error(FMAIN_MSG_LOCATION_TAKEN,
               "Can't place %1!s! at location %2!s! -- the location is already taken by "
               "%3!s!/EFMAIN_LOCATION_TAKEN",
               atom.c_str(), location.c_str(), other.c_str());
}

void post_element_full(const char* part, int needed, const char* element, int available) {
    post_error(FMAIN_MSG_ELEMENT_FULL,
               "Can't fit the design into part %1!s! -- it needs %2!d! %3!s! instance(s), but the part has "
               "%4!d!/EFMAIN_ELEMENT_FULL",
               part, needed, element, available);
}

void post_no_free_site(const std::string& atom, const char* part, const char* kind) {
    post_error(FMAIN_MSG_NO_FREE_SITE,
               "Can't place %1!s! -- part %2!s! has no free %3!s! site left for it/EFMAIN_NO_FREE_SITE",
               atom.c_str(), part, kind);
}

void post_no_clock_path(int port, int index, const std::string& atom, const char* part,
                        const std::string& source) {
    post_error(FMAIN_MSG_NO_CLOCK_PATH,
               "Can't route clock input %1!d![%2!d!] of %3!s! -- part %4!s! has no clock-network path to it "
               "from %5!s!/EFMAIN_NO_CLOCK_PATH",
               port, index, atom.c_str(), part, source.c_str());
}

void post_no_routing_path(int port, int index, const std::string& atom, const char* part,
                         const std::string& source) {
    post_error(FMAIN_MSG_NO_ROUTING_PATH,
               "Can't route input %1!d![%2!d!] of %3!s! -- part %4!s! has no routing path to it from "
               "%5!s!/EFMAIN_NO_ROUTING_PATH",
               port, index, atom.c_str(), part, source.c_str());
}

void post_channel_input_open(const std::string& atom, int port, const char* what, const char* part) {
    post_error(FMAIN_MSG_CHANNEL_INPUT_OPEN,
               "Can't place %1!s! -- its input %2!d! is unconnected, and a transceiver channel of part %3!s! "
               "takes its %4!s! there/EFMAIN_CHANNEL_INPUT_OPEN",
               atom.c_str(), port, part, what);
}

void post_channel_input_kind(const std::string& atom, int port, const std::string& driver, const char* what,
                             const char* part) {
    post_error(FMAIN_MSG_CHANNEL_INPUT_KIND,
               "Can't place %1!s! -- its input %2!d! is driven by %3!s!, and a transceiver channel of part "
               "%4!s! takes its %5!s! there/EFMAIN_CHANNEL_INPUT_KIND",
               atom.c_str(), port, driver.c_str(), part, what);
}

void post_channel_output_open(const std::string& atom, int port, const char* what, const char* part,
                              const char* channel) {
    post_error(
        FMAIN_MSG_CHANNEL_OUTPUT_OPEN,
        "Can't place %1!s! -- its output %2!d! drives nothing, and %3!s! of part %4!s! passes its %5!s! "
        "there/EFMAIN_CHANNEL_OUTPUT_OPEN",
        atom.c_str(), port, channel, part, what);
}

void post_counter_vco_open(const std::string& atom, int source, int port, const std::string& output) {
    post_error(
        FMAIN_MSG_COUNTER_VCO_OPEN,
        "Can't place %1!s! -- its fractional PLL source %2!d! (CGA_ENUM_PLL_C_CNT_FPLL_SRC) names input "
        "%3!d!, which no fractional PLL drives, and the PLL LVDS output %4!s! takes its VCO from "
        "there/EFMAIN_COUNTER_VCO_OPEN",
        atom.c_str(), source, port, output.c_str());
}

void post_counter_source(const std::string& atom, int port, const std::string& source) {
    post_error(
        FMAIN_MSG_COUNTER_SOURCE,
        "Can't place %1!s! -- its source settings (CGA_ENUM_C_CNT_IN_SRC, CGA_ENUM_PLL_C_CNT_FPLL_SRC) "
        "take its clock on input %2!d!, which %3!s!/EFMAIN_COUNTER_SOURCE",
        atom.c_str(), port, source.c_str());
}

void post_pad_without_buffer(const std::string& atom, const char* direction, const char* buffer) {
    post_error(FMAIN_MSG_PAD_WITHOUT_BUFFER,
               "Can't place %1!s! -- it is the I/O pad of %2!s! pin and has no %3!s! buffer atom, through "
               "which a pad passes its pin's signal/EFMAIN_PAD_WITHOUT_BUFFER",
               atom.c_str(), direction, buffer);
}

void post_buffer_without_pad(const std::string& atom, const char* buffer, const char* link) {
    post_error(FMAIN_MSG_BUFFER_WITHOUT_PAD,
               "Can't place %1!s! -- it is an I/O %2!s! buffer atom and %3!s! no I/O pad, whose cell it takes"
               "/EFMAIN_BUFFER_WITHOUT_PAD",
               atom.c_str(), buffer, link);
}

void post_no_block_sites(const std::string& atom, const char* part) {
    post_error(FMAIN_MSG_NO_BLOCK_SITES,
               "Can't place %1!s! -- it is a structured-ASIC RAM atom, and part %2!s! has no FXRAM "
               "blocks/EFMAIN_NO_BLOCK_SITES",
               atom.c_str(), part);
}

void post_ram_too_large(const std::string& atom, const char* block, char port, unsigned width, unsigned depth,
                        const std::string& limit) {
    post_error(FMAIN_MSG_RAM_TOO_LARGE,
               "Can't place %1!s! on an %2!s! block -- its port %3!s! is %4!d! bits wide and %5!d! words "
               "deep, but the block takes at most %6!s!/EFMAIN_RAM_TOO_LARGE",
               atom.c_str(), block, std::string(1, port).c_str(), static_cast<int>(width),
               static_cast<int>(depth), limit.c_str());
}

void post_diff_termination_pad(const std::string& atom, const std::string& location) {
    post_error(FMAIN_MSG_DIFF_TERMINATION_PAD,
               "Can't place %1!s! at %2!s! -- its differential input termination needs the positive pin of "
               "a true differential input pair/EFMAIN_DIFF_TERMINATION_PAD",
               atom.c_str(), location.c_str());
}

void post_bank_vccio_conflict(const std::string& bank, const std::string& first,
                              const std::string& first_standard, const std::string& other,
                              const std::string& other_standard) {
    post_error(
        FMAIN_MSG_BANK_VCCIO_CONFLICT,
        "Can't place pins %1!s! (%2!s!) and %3!s! (%4!s!) in I/O bank %5!s! -- their I/O standards need "
        "different VCCIO levels/EFMAIN_BANK_VCCIO_CONFLICT",
        first.c_str(), first_standard.c_str(), other.c_str(), other_standard.c_str(), bank.c_str());
}

void post_nothing_to_place() {
    post_error(
        FMAIN_MSG_NOTHING_TO_PLACE,
        "Can't place the design -- there is no atom netlist or no selected device/EFMAIN_NOTHING_TO_PLACE");
}

// ---- state ----

struct FMAIN_STATE {
    bool fails = false;
    // The last run refused the netlist itself (a channel or pad link that the report's tables read).
    bool netlist_refused = false;
};

FMAIN_STATE& state() {
    static FMAIN_STATE s_state;
    return s_state;
}

STANDIN_CALL_LOG& call_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

void reset_fmain() {
    state() = FMAIN_STATE();
}

const bool s_reset_registered = standin_register_reset("placeengine", reset_fmain);

// ---- placement ----

// Element kinds of the device database.
constexpr int ELEMENT_USER_IO = 163;
constexpr int ELEMENT_IO_PAD = 602;
constexpr int ELEMENT_IO_IBUF = 599;
constexpr int ELEMENT_IO_OBUF = 600;
constexpr int ELEMENT_PLL = 50;
// A fractional PLL with a location assignment may name a fractional PLL element instead of a PLL.
constexpr int ELEMENT_FRACTIONAL_PLL = 1684;
constexpr int ELEMENT_DLL = 625;
constexpr int ELEMENT_DLL_OFFSET_CTRL = 626;
constexpr int ELEMENT_DDIO_IN = 606;
constexpr int ELEMENT_DSP = 262;
// The structured-ASIC RAM blocks (FXRAM) of the structured families.
constexpr int ELEMENT_FX_RAM = 601;
constexpr int ELEMENT_LVDS_RX = 1113;
constexpr int ELEMENT_LVDS_TX = 1114;
constexpr int ELEMENT_IO_CLOCK_DIVIDER = 631;
// The I/O path's delay chains (the strobe path's T7 to T11 chains among them).
constexpr int ELEMENT_IO_DELAY_CHAIN = 630;
constexpr int PORT_IO_CLOCK_DIVIDER_CLOCK = 7;
constexpr int PORT_DDIO_IN_CLOCK = 7;

// The clock network's sites.
constexpr int ELEMENT_CLKBUF_TB = 1016;
constexpr int ELEMENT_CLKSEL = 1017;
constexpr int ELEMENT_CLOCK_BURST = 1018;
constexpr int ELEMENT_CLKBUF_LR = 1019;
constexpr int ELEMENT_QCLKBUF = 1020;
constexpr int ELEMENT_PLL_LVDS_OUTPUT = 1022;
constexpr int ELEMENT_PLL_DPA_OUTPUT = 1023;
constexpr int ELEMENT_LVDS_FOUR_CLOCK = 1024;
constexpr int ELEMENT_PCLKBUF = 1026;
constexpr int ELEMENT_SERDES_BLOCK = 1112;
// The sites of a fractional PLL's output counters and external clock outputs; a die without them leaves
// those atoms unplaced. (Element 1686 is another kind, one the resource usage summary counts.)
constexpr int ELEMENT_PLL_OUTPUT_COUNTER = 1685;
constexpr int ELEMENT_PLL_EXTCLK_OUTPUT = 1786;
// The sites of a PLL's DLL output and reference-clock select, on a die that gives them.
constexpr int ELEMENT_PLL_DLL_OUTPUT = 1787;
constexpr int ELEMENT_PLL_REFCLK_SELECT = 1788;
constexpr int ATOM_PERIPHERY_CLKBUF = 2743;

// Package pins are assigned as "PIN_<pin name>".
const std::string PIN_PREFIX = "PIN_";

bool is_logic_atom(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff() || atom->is_ff() ||
           atom->is_lutram();
}

// The memory block element of a RAM atom: the block kind device selection chose for it, else the kind
// it was mapped to (0 small, 1 medium, 2 large); none while the kind is left to the fitter.
int ram_block_element(const CDB_ATOM_NODE* atom) {
    static const int ELEMENTS[3] = {259, 260, 261};
    int kind = CUT_RAM_UTIL::get_target_block_type(atom);
    if (kind < 0)
        kind = CUT_RAM_UTIL::get_block_type(atom);
    return kind >= 0 && kind < 3 ? ELEMENTS[kind] : DEV_ELEMENT_INVALID;
}

// The element of an atom of the I/O banks' strobe logic: the parts of a DQS logic block, the DLLs and
// the leveling delay chains; DEV_ELEMENT_INVALID for any other atom.
int dqs_logic_element(const CDB_ATOM_NODE* atom) {
    static const struct {
        CDB_ATOM_IO_KIND kind;
        int element;
    } KINDS[] = {
        {CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN, 627},
        {CDB_ATOM_IO_KIND_DQS_ENABLE, 628},
        {CDB_ATOM_IO_KIND_DQS_ENABLE_CTRL, 629},
        {CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER, ELEMENT_IO_CLOCK_DIVIDER},
        {CDB_ATOM_IO_KIND_DQS_CONFIG, 636},
        {CDB_ATOM_IO_KIND_CLK_PHASE_SELECT, 834},
        {CDB_ATOM_IO_KIND_LFIFO, 1111},
        {CDB_ATOM_IO_KIND_LEVELING_DELAY_CHAIN, 743},
        {CDB_ATOM_IO_KIND_DLL_OFFSET_CTRL, ELEMENT_DLL_OFFSET_CTRL},
    };
    if (atom->is_dll())
        return ELEMENT_DLL;
    if (atom->is_ddio_in())
        return ELEMENT_DDIO_IN;
    for (const auto& row : KINDS)
        if (cdb_atom_is_io_kind(atom, row.kind))
            return row.element;
    return DEV_ELEMENT_INVALID;
}

// Whether an LVDS receiver or transmitter takes a clock from a clock phase select of the strobe logic:
// the I/O module finds which strobe clock it is along the die's path, so the path must exist.
bool is_lvds_phase_clocked(const CDB_ATOM_NODE* atom) {
    if (!atom->is_lvds_rx() && !atom->is_lvds_tx())
        return false;
    for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
        const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
        const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
        if (source != nullptr && !iterm->is_vcc() && !iterm->is_gnd() &&
            cdb_atom_is_io_kind(source->get_my_node(), CDB_ATOM_IO_KIND_CLK_PHASE_SELECT))
            return true;
    }
    return false;
}

// The site kinds of a clock-network atom, in the order they are tried; empty for any other atom. A clock
// buffer takes a left/right global clock buffer, then a quadrant one, then a top/bottom one, whose block
// it shares with a clock select.
const std::vector<int>& clock_site_elements(const CDB_ATOM_NODE* atom) {
    static const std::vector<int> NONE,
        CLKBUF = {ELEMENT_CLKBUF_LR, ELEMENT_QCLKBUF, ELEMENT_CLKBUF_TB}, PCLKBUF = {ELEMENT_PCLKBUF},
        CLKSEL = {ELEMENT_CLKSEL}, BURST = {ELEMENT_CLOCK_BURST}, LVDS_OUTPUT = {ELEMENT_PLL_LVDS_OUTPUT},
        DPA_OUTPUT = {ELEMENT_PLL_DPA_OUTPUT}, DPA = {ELEMENT_SERDES_BLOCK},
        FOUR_CLOCK = {ELEMENT_LVDS_FOUR_CLOCK}, IO_CLOCK_DIVIDER = {ELEMENT_IO_CLOCK_DIVIDER},
        LVDS_RX = {ELEMENT_LVDS_RX}, LVDS_TX = {ELEMENT_LVDS_TX};
    if (atom->is_clkbuf())
        return static_cast<int>(atom->get_atom_type()) == ATOM_PERIPHERY_CLKBUF ? PCLKBUF : CLKBUF;
    if (atom->is_clksel())
        return CLKSEL;
    if (atom->is_clock_burst())
        return BURST;
    if (atom->is_pll_lvds_output())
        return LVDS_OUTPUT;
    if (atom->is_pll_dpa_output())
        return DPA_OUTPUT;
    if (atom->is_serdes_dpa())
        return DPA;
    if (atom->is_lvds_four_clock_consumer())
        return FOUR_CLOCK;
    if (cdb_atom_is_io_kind(atom, CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER))
        return IO_CLOCK_DIVIDER;
    if (is_lvds_phase_clocked(atom))
        return atom->is_lvds_rx() ? LVDS_RX : LVDS_TX;
    return NONE;
}

// Whether the assembler finds the atom by its site, so that the fit must give it one of its kind or fail
// naming it: the clock network's atoms, which the PLL module follows through their sites, and the atoms
// of the I/O blocks (DDIO cells, phase alignment, strobe logic, FIFOs), whose settings the I/O module
// reads at their sites.
bool needs_site(const CDB_ATOM_NODE* atom) {
    if (!clock_site_elements(atom).empty() || atom->is_ddio_in() || atom->is_dll())
        return true;
    for (int kind = 0; kind < CDB_ATOM_IO_KIND_COUNT; ++kind)
        if (cdb_atom_is_io_kind(atom, static_cast<CDB_ATOM_IO_KIND>(kind)))
            return true;
    return false;
}

// The element of a transceiver block atom of the shared transceiver families (a channel's PCSs, PMAs,
// PLL and clock divider, the quad's CMU and CMU PLL, the PCI Express hard IP, the calibration block and,
// on a die with their sites, the reference-clock dividers), of the oldest family's quads (a die with its
// CMUs, element 587: the transmitter and receiver channels, the CMU, its PLLs and clock divider and the
// calibration block), of the first generation's channels and of the 28 nm banks; DEV_ELEMENT_INVALID for
// any other atom.
int transceiver_element(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die) {
    if (die != nullptr && die->get_number_of_elements(587) != 0) {
        static const struct {
            bool (CDB_ATOM_NODE::*is_kind)() const;
            int element;
        } OLDEST[] = {{&CDB_ATOM_NODE::is_hssi_tx, 191},
                      {&CDB_ATOM_NODE::is_hssi_rx, 190},
                      {&CDB_ATOM_NODE::is_hssi_cmu, 587},
                      {&CDB_ATOM_NODE::is_hssi_cmu_pll, 588},
                      {&CDB_ATOM_NODE::is_hssi_cmu_clock_divider, 586},
                      {&CDB_ATOM_NODE::is_hssi_calibration, 589}};
        for (const auto& kind : OLDEST)
            if ((atom->*kind.is_kind)())
                return kind.element;
    }
    // The first generation's channels (Velmor GX): receiver and transmitter channel sites of the quads.
    if (die != nullptr && die->get_number_of_elements(190) != 0) {
        if (atom->is_hssi_tx())
            return 191;
        if (atom->is_hssi_rx())
            return 190;
    }
    // A kind that lists one element (the 28 nm banks' atoms: channel and LC PLLs, TX CGBs, PCSs and their
    // interfaces, reference-clock dividers, ATTs, the hard IP) goes there, before the shared families'
    // role rules.
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(atom->get_atom_type());
    if (atom->has_role(CDB_ATOM_ROLE_HSSI) && info != nullptr && info->elements.size() == 1)
        return info->elements.front();
    if (atom->is_hssi_rx_pcs())
        return 691;
    if (atom->is_hssi_tx_pcs())
        return 693;
    if (atom->is_hssi_rx_pma())
        return 692;
    if (atom->is_hssi_tx_pma())
        return 694;
    if (atom->is_hssi_pll())
        return 194;
    if (atom->is_hssi_cmu())
        return 780;
    if (atom->is_hssi_clock_divider())
        return 781;
    if (atom->is_hssi_pcie_hip())
        return 782;
    if (atom->is_hssi_calibration())
        return 589;
    // A reference-clock divider of the shared families has a site where the die gives its quads one.
    if (atom->is_hssi_refclk_divider() && die != nullptr && die->get_number_of_elements(783) != 0)
        return 783;
    return DEV_ELEMENT_INVALID;
}

// A transceiver clock divider whose rateswitch output (668) drives the rateswitch input of another clock
// divider: that line starts at the central enhanced dividers (implementation 465) only, so such a divider
// takes one of those sites when one is free.
constexpr int RATESWITCH_PORT = 668;
constexpr int CENTRAL_ENHANCED_DIVIDER = 465;

bool drives_rateswitch(const CDB_ATOM_NODE* atom) {
    if (!atom->is_hssi_clock_divider())
        return false;
    const CDB_ATOM_OTERM* oterm =
        atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(RATESWITCH_PORT), 0);
    if (oterm == nullptr)
        return false;
    for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout())
        if (fanout != nullptr && fanout->get_my_node() != nullptr &&
            fanout->get_my_node()->is_hssi_clock_divider() &&
            static_cast<int>(fanout->get_port_type()) == RATESWITCH_PORT)
            return true;
    return false;
}

// A central enhanced clock divider fed on one of its two clock inputs (762, 763) takes that clock from the
// central transceiver PLL of its quad (implementation 470): a transceiver PLL driving such a divider, where
// the divider's site is known, takes a central PLL site when one is free. `site_of` gives an atom's site
// so far (all ones while undecided).
constexpr int DIVIDER_CLOCK_INPUTS[] = {762, 763};
constexpr int CENTRAL_PLL = 470;

template <typename SITE_OF>
bool feeds_central_divider(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die, const SITE_OF& site_of) {
    if (!atom->is_hssi_pll())
        return false;
    const auto driven = [](const CDB_ATOM_NODE* node, int port) {
        const CDB_ATOM_ITERM* iterm = node->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(port), 0);
        return iterm != nullptr && cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd();
    };
    for (unsigned place = 0; place < atom->get_number_of_oterms(); ++place) {
        const CDB_ATOM_OTERM* oterm = atom->get_output_term(place);
        if (oterm == nullptr)
            continue;
        for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout()) {
            const CDB_ATOM_NODE* divider = fanout != nullptr ? fanout->get_my_node() : nullptr;
            if (divider == nullptr || !divider->is_hssi_clock_divider())
                continue;
            const int port = static_cast<int>(fanout->get_port_type());
            if (port != DIVIDER_CLOCK_INPUTS[0] && port != DIVIDER_CLOCK_INPUTS[1])
                continue;
            const int other =
                port == DIVIDER_CLOCK_INPUTS[0] ? DIVIDER_CLOCK_INPUTS[1] : DIVIDER_CLOCK_INPUTS[0];
            const ulong32 site = site_of(divider);
            if (!driven(divider, other) && site != ZEN_ALL_ONES &&
                static_cast<int>(die->get_phys_impl_enum(site)) == CENTRAL_ENHANCED_DIVIDER)
                return true;
        }
    }
    return false;
}

// The further site kinds a transceiver atom of site kind `element` may stand on, tried after its own: a
// transceiver clock divider also takes the LC clock-divider sites of the LC PLLs (element 696), where its
// LOCATION names one or the quads' dividers are all taken.
const std::vector<int>& further_transceiver_elements(int element) {
    static const std::vector<int> NONE, CLOCK_DIVIDER = {696};
    return element == 781 ? CLOCK_DIVIDER : NONE;
}

// Logic atoms go to the logic cells of the die's LABs, RAM atoms to the blocks of their kind, the strobe
// logic, the LVDS receivers and transmitters, the PLL output counters and external clock outputs and
// the transceiver blocks to their elements; an atom of another kind without a device element has no
// site.
int fitting_element(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die) {
    if (atom->is_pin())
        return ELEMENT_USER_IO;
    // A fractional PLL goes to the die's fractional PLL sites where it has them (the assembler finds its
    // blocks there), else to a PLL.
    if (atom->is_fractional_pll() && die != nullptr && die->get_number_of_elements(ELEMENT_FRACTIONAL_PLL) != 0)
        return ELEMENT_FRACTIONAL_PLL;
    if (atom->is_pll())
        return ELEMENT_PLL;
    if (atom->is_lvds_rx())
        return ELEMENT_LVDS_RX;
    if (atom->is_lvds_tx())
        return ELEMENT_LVDS_TX;
    if (atom->is_pll_output_counter())
        return ELEMENT_PLL_OUTPUT_COUNTER;
    if (atom->is_pll_extclk_output())
        return ELEMENT_PLL_EXTCLK_OUTPUT;
    // A PLL's DLL output and reference-clock select take their sites where the die has them (the
    // assembler writes their blocks there); elsewhere they have none.
    if (atom->is_pll_dll_output() && die != nullptr && die->get_number_of_elements(ELEMENT_PLL_DLL_OUTPUT) != 0)
        return ELEMENT_PLL_DLL_OUTPUT;
    if (atom->has_role(CDB_ATOM_ROLE_REFCLK_SELECT) && die != nullptr &&
        die->get_number_of_elements(ELEMENT_PLL_REFCLK_SELECT) != 0)
        return ELEMENT_PLL_REFCLK_SELECT;
    if (const int xcvr = transceiver_element(atom, die); xcvr != DEV_ELEMENT_INVALID)
        return xcvr;
    if (!clock_site_elements(atom).empty())
        return clock_site_elements(atom).front();
    if (const int dqs = dqs_logic_element(atom); dqs != DEV_ELEMENT_INVALID)
        return dqs;
    // A delay chain goes to a delay-chain site of the die where it has them: the I/O module reads its
    // settings there and follows its block's connections to it, so one left off them would stop the
    // assembly.
    if (atom->is_delay_chain())
        return ELEMENT_IO_DELAY_CHAIN;
    if (atom->get_device_element() != DEV_ELEMENT_INVALID)
        return atom->get_device_element();
    if (atom->is_ram())
        return ram_block_element(atom);
    if (atom->is_fx_ram())
        return ELEMENT_FX_RAM;
    if (atom->is_mac_mult() || atom->is_mac_out())
        return ELEMENT_DSP;
    return is_logic_atom(atom) ? DEV_ELEMENT_LE : DEV_ELEMENT_INVALID;
}

bool has_pad_cells(const DEV_DIE_INFO* die) {
    return die->get_number_of_elements(ELEMENT_USER_IO) == 0 &&
           die->get_number_of_elements(ELEMENT_IO_PAD) > 0;
}

// The buffer cell kind of an I/O buffer atom; DEV_ELEMENT_INVALID for other atoms.
int buffer_element(const CDB_ATOM_NODE* atom) {
    if (atom->get_device_element() != DEV_ELEMENT_INVALID)
        return DEV_ELEMENT_INVALID;
    return atom->is_io_ibuf() ? ELEMENT_IO_IBUF : atom->is_io_obuf() ? ELEMENT_IO_OBUF : DEV_ELEMENT_INVALID;
}

// The element whose instances the atom is placed on: a die whose user I/O sites are pad cells (no
// element-163 instances, element-602 ones) takes its pins there, and their I/O buffers on the buffer
// cells beside them; a die with multiplier sites and output rows takes the DSP atoms there.
int site_element(const CDB_ATOM_NODE* atom, const DEV_DIE_INFO* die) {
    const int element = fitting_element(atom, die);
    if (element == ELEMENT_DSP && fmain_dsp_site_element(atom, die) != DEV_ELEMENT_INVALID)
        return fmain_dsp_site_element(atom, die);
    if (element == ELEMENT_USER_IO && has_pad_cells(die))
        return ELEMENT_IO_PAD;
    if (element == DEV_ELEMENT_INVALID && buffer_element(atom) != DEV_ELEMENT_INVALID && has_pad_cells(die))
        return buffer_element(atom);
    return element;
}

// The pad atom an I/O buffer serves: the pad that drives an input buffer, the pad an output buffer
// drives; null when there is none.
const CDB_ATOM_NODE* pad_of_buffer(const CDB_ATOM_NODE* atom) {
    if (atom->is_io_ibuf()) {
        for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
            const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
            if (source != nullptr && source->get_my_node()->is_io_pad())
                return source->get_my_node();
        }
    } else if (atom->is_io_obuf()) {
        for (unsigned place = 0; place < atom->get_number_of_oterms(); ++place) {
            const CDB_ATOM_OTERM* oterm = atom->get_output_term(place);
            if (oterm == nullptr)
                continue;
            for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout())
                if (fanout != nullptr && fanout->get_my_node()->is_io_pad())
                    return fanout->get_my_node();
        }
    }
    return nullptr;
}

// The cell of the element at the pad cell's site (its x, y and sub-location); ZEN_ALL_ONES when the die
// has none.
ulong32 cell_beside(const DEV_DIE_INFO* die, ulong32 pad_gid, int element) {
    DEV_LOCATION pad;
    if (pad_gid == ZEN_ALL_ONES || !die->get_location(pad_gid, pad))
        return ZEN_ALL_ONES;
    DEV_LOCATION site;
    for (int which : {13, 14, 17})
        if (pad.location_exists(which))
            site[which] = pad.get_location(which);
    const ulong32 gid = die->get_global_id(site, element);
    if (gid == DEV_ILLEGAL_GLOBAL_ID || static_cast<int>(die->get_element_enum(gid)) != element)
        return ZEN_ALL_ONES;
    return gid;
}

std::string atom_text(const CDB_ATOM_NODE* atom) {
    return !atom->get_string_hpath().empty() ? atom->get_string_hpath() : atom->get_name();
}

// The first DSP group a plan left out (its mac_out has no site in the plan and none of its own), with what
// it asks of a block: which blocks take it follows from these and from the groups the blocks hold.
void post_dsp_group_left(const CDB_ATOM_NETLIST& netlist, const std::map<const CDB_ATOM_NODE*, ulong32>& plan,
                         const std::map<const CDB_ATOM_NODE*, ulong32>& decided, const char* part) {
    for (const FMAIN_DSP_GROUP& group : fmain_dsp_groups(netlist, &fmain_dsp_multipliers_of)) {
        if (plan.count(group.out) != 0 || decided.count(group.out) != 0)
            continue;
        bool chained = false, assigned = false;
        for (const CDB_ATOM_NODE* mult : group.mults) {
            for (int port : {12, 13})
                chained = chained || CUT_MAC_UTIL::get_scan_in_mult(mult, static_cast<DB_INPUT_PORT_TYPE>(port)) ||
                          CUT_MAC_UTIL::get_scan_out_mult(mult, static_cast<DB_INPUT_PORT_TYPE>(port));
            assigned = assigned || decided.count(mult) != 0;
        }
        const std::string asks = "its mode " + std::to_string(static_cast<int>(group.mode)) + ", base width " +
                                 std::to_string(group.width) + " and " + std::to_string(group.mults.size()) +
                                 " multiplier(s)" + (chained ? ", in a scan chain" : "") +
                                 (assigned ? ", in the DSP block of its placed or assigned multipliers" : "");
        post_error(FMAIN_MSG_DSP_GROUP_LEFT,
                   "Can't place the DSP group of %1!s! -- no DSP block of part %2!s! has room left for "
                   "%3!s!/EFMAIN_DSP_GROUP_LEFT",
                   atom_text(group.out).c_str(), part, asks.c_str());
        return;
    }
}

// The gid a location name stands for on the device, when it is an instance of the element;
// ZEN_ALL_ONES otherwise.
ulong32 resolve_location(const DEV_DEVICE& device, const std::string& name, int element) {
    const DEV_DIE_INFO* die = device.get_die_info();
    ulong32 gid = ZEN_ALL_ONES;
    if (name.compare(0, PIN_PREFIX.size(), PIN_PREFIX) == 0) {
        const DEV_PKG_INFO* package = device.get_pkg_info();
        const DEV_PAD_INFO* pads = device.get_pad_info();
        ulong32 pin = package != nullptr ? package->get_pin_id_by_string(name.substr(PIN_PREFIX.size()))
                                         : DEV_ILLEGAL_PIN_ID;
        if (pin != DEV_ILLEGAL_PIN_ID && pads != nullptr && !package->get_list_of_pad_ids(pin).empty()) {
            const DEV_PAD* pad = pads->get_pad(package->get_list_of_pad_ids(pin).front());
            gid = pad != nullptr ? pad->get_global_id() : ZEN_ALL_ONES;
        }
    } else {
        DEV_LOCATION loc;
        if (die->decode_location_name(name, loc, true))
            gid = die->get_global_id(loc, element);
    }
    if (gid == DEV_ILLEGAL_GLOBAL_ID || static_cast<int>(die->get_element_enum(gid)) != element)
        return ZEN_ALL_ONES;
    return gid;
}

// The free instances of the die, taken in die order per element kind. Every claim but the I/O buffers'
// comes before the first take, and an instance has one element kind, so the instances taken need no
// record (each kind's cursor only moves on), except those of the kinds the buffers claim afterwards.
class FMAIN_SITES {
public:
    // device (may be null): its part's package decides which pad sites exist for pins.
    explicit FMAIN_SITES(const DEV_DIE_INFO* die, const DEV_DEVICE* device = nullptr)
        : m_die(die), m_pads(device != nullptr ? device->get_pad_info() : nullptr) {
        const DEV_PKG_INFO* package = device != nullptr ? device->get_pkg_info() : nullptr;
        m_packaged = m_pads != nullptr && package != nullptr && package->get_number_of_pins() > 0;
    }

    // False for the site of a pad that the part's package bonds to no pin: the die has it, the part
    // does not. Every other site is there.
    bool exists(ulong32 gid) const {
        if (!m_packaged)
            return true;
        const DEV_PAD* pad = m_pads->get_pad_by_global_id(gid);
        return pad == nullptr || pad->is_valid_int_enum(DEV_PAD_INT_PIN_ID);
    }
    // The sites of the element kind that the part has.
    int available(int element) const {
        const ulong32 count = m_die->get_number_of_elements(element);
        int sites = 0;
        for (ulong32 i = 0; i < count; ++i)
            sites += exists(m_die->get_global_id(element, i)) ? 1 : 0;
        return sites;
    }

    // The atom that holds the gid, or null; claim() records a holder (the first one stays).
    const CDB_ATOM_NODE* holder(ulong32 gid) const {
        auto it = m_claimed.find(gid);
        return it != m_claimed.end() ? it->second : nullptr;
    }
    void claim(ulong32 gid, const CDB_ATOM_NODE* atom) { m_claimed.emplace(gid, atom); }

    // Takes of this kind are recorded as claims, for claims that come after them.
    void record_takes_of(int element) { m_recorded.insert(element); }

    // The first free gid of the element that `fits` accepts, or ZEN_ALL_ONES. It may lie past others that
    // are still free, so it is claimed (the cursor of take() steps over it).
    template <typename FITS> ulong32 take_first(int element, const CDB_ATOM_NODE* atom, const FITS& fits) {
        const ulong32 count = m_die->get_number_of_elements(element);
        for (ulong32 i = m_next[element]; i < count; ++i) {
            const ulong32 gid = m_die->get_global_id(element, i);
            if (m_claimed.count(gid) == 0 && exists(gid) && fits(gid)) {
                claim(gid, atom);
                return gid;
            }
        }
        return ZEN_ALL_ONES;
    }

    // The free gids of the element that `fits` accepts.
    template <typename FITS> ulong32 count_free(int element, const FITS& fits) {
        const ulong32 count = m_die->get_number_of_elements(element);
        ulong32 found = 0;
        for (ulong32 i = m_next[element]; i < count; ++i) {
            const ulong32 gid = m_die->get_global_id(element, i);
            found += m_claimed.count(gid) == 0 && exists(gid) && fits(gid) ? 1 : 0;
        }
        return found;
    }

    // Whether a free gid of the element is one that `fits` accepts.
    template <typename FITS> bool any_free(int element, const FITS& fits) {
        const ulong32 count = m_die->get_number_of_elements(element);
        for (ulong32 i = m_next[element]; i < count; ++i) {
            const ulong32 gid = m_die->get_global_id(element, i);
            if (m_claimed.count(gid) == 0 && exists(gid) && fits(gid))
                return true;
        }
        return false;
    }

    // A free gid of the element for the atom, or ZEN_ALL_ONES.
    ulong32 take(int element, const CDB_ATOM_NODE* atom) {
        const ulong32 count = m_die->get_number_of_elements(element);
        ulong32& next = m_next[element];
        while (next < count) {
            const ulong32 gid = m_die->get_global_id(element, next++);
            if (m_claimed.count(gid) == 0 && exists(gid)) {
                if (m_recorded.count(element) != 0)
                    claim(gid, atom);
                return gid;
            }
        }
        return ZEN_ALL_ONES;
    }

private:
    const DEV_DIE_INFO* m_die;
    const DEV_PAD_INFO* m_pads;
    bool m_packaged = false;
    std::unordered_map<ulong32, const CDB_ATOM_NODE*> m_claimed; // look-ups only, never iterated
    std::map<int, ulong32> m_next;
    std::set<int> m_recorded;
};

using MOVES = std::vector<std::pair<CDB_ATOM_NODE*, ulong32>>;

// An atom's site once the moves are made: where its last move takes it, else its own location. Made once
// for the checks after the decisions, which each ask of a few atoms, from moves that may take every atom
// of the design: a list by atom, searched, rather than a table per check.
class MOVED_SITES {
public:
    explicit MOVED_SITES(const MOVES& moves) : m_moves(moves.begin(), moves.end()) {
        // Stable: an atom's moves stay in their order, its last one last.
        std::stable_sort(m_moves.begin(), m_moves.end(), [](const MOVE& a, const MOVE& b) {
            return std::less<const CDB_ATOM_NODE*>()(a.first, b.first);
        });
    }
    // A move made after those the sites were made from.
    void note(const CDB_ATOM_NODE* atom, ulong32 gid) { m_later[atom] = gid; }
    ulong32 operator()(const CDB_ATOM_NODE* atom) const {
        if (!m_later.empty())
            if (auto later = m_later.find(atom); later != m_later.end())
                return later->second;
        auto after = std::upper_bound(m_moves.begin(), m_moves.end(), atom,
                                      [](const CDB_ATOM_NODE* a, const MOVE& move) {
                                          return std::less<const CDB_ATOM_NODE*>()(a, move.first);
                                      });
        return after != m_moves.begin() && std::prev(after)->first == atom ? std::prev(after)->second
                                                                           : atom->get_location_index();
    }

private:
    using MOVE = std::pair<const CDB_ATOM_NODE*, ulong32>;
    std::vector<MOVE> m_moves;
    std::unordered_map<const CDB_ATOM_NODE*, ulong32> m_later;
};

// The pins that drive out of each I/O bank (outputs and bidirectional pins), where the moves take them,
// share the bank's one VCCIO level: a bank whose driving pins' I/O standards need two levels is refused,
// naming its first such pin and the first one that differs. Input pins do not set the level (their
// buffers take the bank's), nor do pins without a standard or whose standard the part does not describe
// with a voltage.
// The I/O bank of the pad at the gid; -1 when the gid is no pad of a bank.
long32 pad_bank(const DEV_PAD_INFO* pad_info, ulong32 gid) {
    const DEV_PAD* pad = pad_info != nullptr && gid != ZEN_ALL_ONES ? pad_info->get_pad_by_global_id(gid) : nullptr;
    return pad != nullptr && pad->is_valid_int_enum(2) ? pad->get_int_data(2) : -1;
}

// The VCCIO level a pin sets in its bank (and its I/O standard): an output or bidirectional pin whose
// standard the part describes with a voltage; DEV_VOLTAGE_INVALID for any other atom.
DEV_VOLTAGE_ENUM pin_vccio(const CDB_ATOM_NODE* atom, const DEV_PAD_INFO* pad_info, const CGA_INTERFACE* cga,
                           DEV_IO_STANDARD_ENUM* standard_out = nullptr) {
    if (pad_info == nullptr || cga == nullptr || !atom->is_pin() || !cdb_atom_is_used_as_output(atom))
        return DEV_VOLTAGE_INVALID;
    ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> value;
    if (!cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(15), &value))
        return DEV_VOLTAGE_INVALID;
    const DEV_IO_STANDARD_DESC* desc = pad_info->get_default_desc_for_io_standard(value.get_value());
    const DEV_VOLTAGE_ENUM voltage = desc != nullptr ? desc->get_voltage_enum() : DEV_VOLTAGE_INVALID;
    if (standard_out != nullptr)
        *standard_out = value.get_value();
    return static_cast<int>(voltage) == 0 ? DEV_VOLTAGE_INVALID : voltage;
}

bool check_bank_vccio(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device, const MOVED_SITES& site) {
    const DEV_PAD_INFO* pad_info = device.get_pad_info();
    const CGA_INTERFACE* cga = cga_current_interface();
    if (pad_info == nullptr || cga == nullptr)
        return true;
    struct BANK {
        const CDB_ATOM_NODE* pin = nullptr;
        DEV_IO_STANDARD_ENUM standard = DEV_IO_STANDARD_INVALID;
        DEV_VOLTAGE_ENUM voltage = DEV_VOLTAGE_INVALID;
        bool refused = false;
    };
    std::map<long32, BANK> banks;
    auto standard_text = [](DEV_IO_STANDARD_ENUM standard) {
        const char* name = dstr_get_user_string(standard);
        return name != nullptr && *name != '\0' ? std::string(name)
                                                : std::to_string(static_cast<int>(standard));
    };
    bool ok = true;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr)
            continue;
        DEV_IO_STANDARD_ENUM standard = DEV_IO_STANDARD_INVALID;
        const DEV_VOLTAGE_ENUM voltage = pin_vccio(atom, pad_info, cga, &standard);
        if (voltage == DEV_VOLTAGE_INVALID)
            continue;
        const long32 bank_id = pad_bank(pad_info, site(atom));
        if (bank_id < 0)
            continue;
        BANK& bank = banks[bank_id];
        if (bank.pin == nullptr) {
            bank = BANK{atom, standard, voltage, false};
            continue;
        }
        if (bank.voltage == voltage || bank.refused)
            continue;
        bank.refused = true;
        std::string bank_name;
        CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(pad_info, static_cast<int>(bank_id),
                                                     bank_name);
        post_bank_vccio_conflict(bank_name, atom_text(bank.pin), standard_text(bank.standard),
                                 atom_text(atom), standard_text(standard));
        ok = false;
    }
    return ok;
}

// Whether the PLL module follows the input upstream through the clock network (and stops without a
// clock-network element on its way): a clock buffer's or clock select's clock input, a SERDES DPA's LVDS
// and DPA clocks, a four-clock LVDS consumer's clocks from a PLL LVDS output. The I/O module follows two
// more the same way: an I/O clock divider's clock, which must come through the I/O clock network, and
// an LVDS receiver's or transmitter's clock from a clock phase select, and, on a die that gives routing
// paths, a DDIO input register's clock from a DQS delay chain's strobe, which it walks to the register's
// bus multiplexer. Constant inputs are not followed.
bool is_followed_clock_input(const CDB_ATOM_ITERM* iterm, const DEV_DIE_INFO* die) {
    const CDB_ATOM_OTERM* source = iterm->get_source();
    if (source == nullptr || iterm->is_vcc() || iterm->is_gnd())
        return false;
    const CDB_ATOM_NODE* atom = iterm->get_my_node();
    const int port = static_cast<int>(iterm->get_port_type());
    if (atom->is_ddio_in())
        return port == PORT_DDIO_IN_CLOCK && die != nullptr && die->has_routing_paths() &&
               cdb_atom_is_io_kind(source->get_my_node(), CDB_ATOM_IO_KIND_DQS_DELAY_CHAIN);
    if (atom->is_clkbuf() || atom->is_clksel())
        return port == 69;
    if (atom->is_serdes_dpa())
        return port == 3366 || port == 3367 || port == 3376;
    if (atom->is_lvds_four_clock_consumer())
        return port == 69 && source->get_my_node()->is_pll_lvds_output();
    if (cdb_atom_is_io_kind(atom, CDB_ATOM_IO_KIND_IO_CLOCK_DIVIDER))
        return port == PORT_IO_CLOCK_DIVIDER_CLOCK;
    if (atom->is_lvds_rx() || atom->is_lvds_tx())
        return cdb_atom_is_io_kind(source->get_my_node(), CDB_ATOM_IO_KIND_CLK_PHASE_SELECT);
    return false;
}

// Whether the die joins the source's output at `from` to the input at `to` by a path.
bool has_die_path(const DEV_DIE_INFO* die, const CDB_ATOM_ITERM* iterm, ulong32 from, ulong32 to) {
    const CDB_ATOM_OTERM* source = iterm->get_source();
    return from != ZEN_ALL_ONES && to != ZEN_ALL_ONES &&
           die->get_routing_path(from, source->get_port_type(),
                                 static_cast<unsigned short>(source->get_literal_index()), to,
                                 iterm->get_port_type(),
                                 static_cast<unsigned short>(iterm->get_literal_index())) != nullptr;
}

// Every followed clock input has a path of the die from its source's site
// (where the moves take the two atoms); false, with one error per input, otherwise.
bool check_clock_paths(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device, const MOVED_SITES& site) {
    const DEV_DIE_INFO* die = device.get_die_info();
    bool ok = true;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        // Only the clock network's atoms and the DDIO input registers have followed clock inputs.
        if (atom == nullptr || (clock_site_elements(atom).empty() && !atom->is_ddio_in()))
            continue;
        for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
            if (iterm == nullptr || !is_followed_clock_input(iterm, die))
                continue;
            const CDB_ATOM_OTERM* source = iterm->get_source();
            if (has_die_path(die, iterm, site(source->get_my_node()), site(atom)))
                continue;
            post_no_clock_path(static_cast<int>(iterm->get_port_type()),
                               static_cast<int>(iterm->get_literal_index()), atom_text(atom),
                               dstr_get_user_string(device.get_part_enum()),
                               atom_text(source->get_my_node()));
            ok = false;
        }
    }
    return ok;
}

// The inputs a DSP hard block's configuration selects its input routing for: those its port mapping takes
// to its LEIM (physical port 8334) and row-clock (3714) inputs. Each routed one needs a path of the die
// from its source's site (where the moves take the two atoms), on a die that gives routing paths, since
// the configuration follows the path. False, with one error per input, otherwise.
constexpr int PHYSICAL_DSP_LEIM = 8334;
constexpr int PHYSICAL_DSP_ROWCLK = 3714;

bool check_hard_block_dsp_paths(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device,
                                const MOVED_SITES& site, const U2B_CONFIG_DB* hard_blocks) {
    const DEV_DIE_INFO* die = device.get_die_info();
    if (hard_blocks == nullptr || die == nullptr || !die->has_routing_paths())
        return true;
    bool ok = true;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        U2B_CONFIG* config = atom != nullptr && (atom->is_mac_mult() || atom->is_mac_out())
                                 ? hard_blocks->lookup_config(atom)
                                 : nullptr;
        if (config == nullptr)
            continue;
        const U2B_MAPPING_DATA* mapping = config->get_port_mapping();
        for (const U2B_PORT& physical : mapping->get_physical_ports()) {
            const int type = static_cast<int>(physical.get_db_input_port_type());
            int count = 0;
            const U2B_PORT logical = mapping->get_physical_to_logical_mapping(physical, &count);
            if ((type != PHYSICAL_DSP_LEIM && type != PHYSICAL_DSP_ROWCLK) || count != 1)
                continue;
            const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(
                logical.get_db_input_port_type(), static_cast<unsigned short>(logical.get_index()));
            const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
            if (source == nullptr || source->get_my_node() == nullptr || iterm->is_vcc() || iterm->is_gnd() ||
                has_die_path(die, iterm, site(source->get_my_node()), site(atom)))
                continue;
            post_no_routing_path(static_cast<int>(iterm->get_port_type()),
                                 static_cast<int>(iterm->get_literal_index()), atom_text(atom),
                                 dstr_get_user_string(device.get_part_enum()), atom_text(source->get_my_node()));
            ok = false;
        }
    }
    return ok;
}

bool check_core_lines(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device);
bool check_channel_links(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device);
bool check_pad_buffers(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device);
bool check_counter_sources(const CDB_ATOM_NETLIST& netlist);
bool check_block_sites(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device);
bool check_ram_blocks(const CDB_ATOM_NETLIST& netlist);
bool check_differential_terminations(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device,
                                     const MOVED_SITES& site);

// Decides every location; false (with the faults posted) when the design cannot be placed. The atoms of
// one configured hard block (hard_blocks may be null) share one site: the first of them placed gives it.
bool decide(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device, const U2B_CONFIG_DB* hard_blocks,
            MOVES* moves) {
    // The links the netlist itself must have come first: a netlist without them is placed nowhere.
    const bool channels_linked = check_channel_links(netlist, device);
    const bool pads_buffered = check_pad_buffers(netlist, device);
    const bool counters_fed = check_counter_sources(netlist);
    const bool blocks_sited = check_block_sites(netlist, device);
    if (!channels_linked || !pads_buffered || !counters_fed || !blocks_sited) {
        state().netlist_refused = true;
        return false;
    }
    const DEV_DIE_INFO* die = device.get_die_info();
    const char* part = dstr_get_user_string(device.get_part_enum());
    FMAIN_SITES sites(die, &device);
    // I/O buffers claim the cells beside their pads after the free sites are handed out.
    sites.record_takes_of(ELEMENT_IO_IBUF);
    sites.record_takes_of(ELEMENT_IO_OBUF);
    bool ok = true;
    std::map<const U2B_CONFIG*, ulong32> hard_block_sites;
    auto hard_block_of = [&](const CDB_ATOM_NODE* atom) -> const U2B_CONFIG* {
        return hard_blocks != nullptr ? hard_blocks->lookup_config(atom) : nullptr;
    };
    for (CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr && atom->get_location_index() != ZEN_ALL_ONES && hard_block_of(atom) != nullptr)
            hard_block_sites.emplace(hard_block_of(atom), atom->get_location_index());

    // An I/O buffer beside a pad cell follows its pad wherever the pad goes: a site it holds from an
    // earlier placement is no decision of its own unless its own assignment names one.
    const bool buffers_follow = has_pad_cells(die);
    auto held_site = [&](const CDB_ATOM_NODE* atom) {
        if (buffers_follow && buffer_element(atom) != DEV_ELEMENT_INVALID && pad_of_buffer(atom) != nullptr &&
            cdb_atom_get_location_assignment(atom) == nullptr)
            return ZEN_ALL_ONES;
        return atom->get_location_index();
    };
    // Placed atoms without an assignment keep their sites.
    for (CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr && held_site(atom) != ZEN_ALL_ONES && cdb_atom_get_location_assignment(atom) == nullptr)
            sites.claim(atom->get_location_index(), atom);
    // Then every assigned atom takes its location, before any free site is handed out.
    std::set<const CDB_ATOM_NODE*> assigned;
    std::map<const CDB_ATOM_NODE*, ulong32> decided; // the DSP atoms whose sites are known
    for (CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        const HDB_LOCATION_OPTION* location =
            atom != nullptr ? cdb_atom_get_location_assignment(atom) : nullptr;
        if (location == nullptr)
            continue;
        assigned.insert(atom);
        ulong32 gid = resolve_location(device, location->get_value(), site_element(atom, die));
        for (int kind : clock_site_elements(atom))
            if (gid == ZEN_ALL_ONES)
                gid = resolve_location(device, location->get_value(), kind);
        if (gid == ZEN_ALL_ONES && atom->is_fractional_pll())
            gid = resolve_location(device, location->get_value(), ELEMENT_FRACTIONAL_PLL);
        if (gid == ZEN_ALL_ONES && atom->is_pll())
            gid = resolve_location(device, location->get_value(), ELEMENT_PLL);
        for (int kind : further_transceiver_elements(site_element(atom, die)))
            if (gid == ZEN_ALL_ONES)
                gid = resolve_location(device, location->get_value(), kind);
        if (gid == ZEN_ALL_ONES || !sites.exists(gid)) {
            post_no_such_location(atom_text(atom), location->get_value(), part);
            ok = false;
        } else if (const CDB_ATOM_NODE* other = sites.holder(gid)) {
            post_location_taken(atom_text(atom), location->get_value(), atom_text(other));
            ok = false;
        } else {
            sites.claim(gid, atom);
            if (atom->get_location_index() != gid)
                moves->emplace_back(atom, gid);
            if (const U2B_CONFIG* hard_block = hard_block_of(atom))
                hard_block_sites[hard_block] = gid;
            if (atom->is_mac_mult() || atom->is_mac_out())
                decided[atom] = gid;
        }
    }
    // The DSP groups take their sites together, a block at a time.
    std::map<const CDB_ATOM_NODE*, ulong32> dsp_plan;
    if (fmain_die_has_dsp_sites(die)) {
        for (CDB_ATOM_NODE* atom : netlist.get_node_list())
            if (atom != nullptr && (atom->is_mac_mult() || atom->is_mac_out()) && assigned.count(atom) == 0 &&
                atom->get_location_index() != ZEN_ALL_ONES)
                decided[atom] = atom->get_location_index();
        int groups_left = 0;
        dsp_plan = FMAIN_DSP_PLAN(die).decide(netlist, decided, {}, &groups_left);
        for (const auto& planned : dsp_plan)
            sites.claim(planned.second, planned.first);
        if (groups_left > 0) {
            post_dsp_group_left(netlist, dsp_plan, decided, part);
            ok = false;
        }
    }
    // Sites needed per element kind: one per atom, one per hard block for the atoms of a hard block.
    std::map<int, int> needed;
    std::set<const U2B_CONFIG*> counted_hard_blocks;
    for (CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr &&
            (hard_block_of(atom) == nullptr || counted_hard_blocks.insert(hard_block_of(atom)).second))
            ++needed[site_element(atom, die)];
    std::set<int> full;
    // Where the atoms decided so far stand, and the VCCIO level each I/O bank has from its pins so far:
    // a free site is chosen so that the clock inputs followed through the clock network keep a path from
    // their sources, and the bank keeps one level, wherever the atoms stand in the netlist.
    const DEV_PAD_INFO* pad_info = device.get_pad_info();
    const CGA_INTERFACE* cga = cga_current_interface();
    std::unordered_map<const CDB_ATOM_NODE*, ulong32> decided_sites;
    std::map<long32, DEV_VOLTAGE_ENUM> bank_levels;
    auto decided_site = [&](const CDB_ATOM_NODE* atom) {
        auto it = decided_sites.find(atom);
        return it != decided_sites.end() ? it->second : held_site(atom);
    };
    auto note_site = [&](const CDB_ATOM_NODE* atom, ulong32 gid) {
        decided_sites[atom] = gid;
        const DEV_VOLTAGE_ENUM voltage = pin_vccio(atom, pad_info, cga);
        const long32 bank = voltage != DEV_VOLTAGE_INVALID ? pad_bank(pad_info, gid) : -1;
        if (bank >= 0)
            bank_levels.emplace(bank, voltage);
    };
    for (const auto& move : *moves)
        note_site(move.first, move.second);
    for (CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr && decided_sites.count(atom) == 0 && held_site(atom) != ZEN_ALL_ONES)
            note_site(atom, atom->get_location_index());
    // Where an atom's clock terms stand: its site, or for an input buffer that follows its pad, the
    // buffer cell beside the pad's site; ZEN_ALL_ONES while undecided.
    const bool pad_cells = has_pad_cells(die);
    auto term_site = [&](const CDB_ATOM_NODE* atom) {
        ulong32 gid = decided_site(atom);
        if (gid == ZEN_ALL_ONES && pad_cells && buffer_element(atom) == ELEMENT_IO_IBUF)
            if (const CDB_ATOM_NODE* pad = pad_of_buffer(atom); pad != nullptr && decided_site(pad) != ZEN_ALL_ONES)
                gid = cell_beside(die, decided_site(pad), ELEMENT_IO_IBUF);
        return gid;
    };
    // The followed clock inputs between the atom (or, for a pad, the input buffer beside it) and atoms
    // whose sites are decided.
    struct CLOCK_TIE {
        const CDB_ATOM_ITERM* iterm;
        bool placed_is_source; // the atom being placed drives the input
        bool through_buffer;   // ... through the input buffer beside it
    };
    // By atom id, the atoms a walk below found without any followed clock input: their ties stay empty
    // (what is followed never changes; only which sources are placed does), so later walks skip them.
    std::vector<bool> untied;
    auto clock_ties = [&](const CDB_ATOM_NODE* atom) {
        std::vector<CLOCK_TIE> ties;
        const ulong32 id = atom->get_id();
        if (id < untied.size() && untied[id])
            return ties;
        bool followed = false;
        auto for_each_fanout = [](const CDB_ATOM_NODE* source, const auto& visit) {
            for (unsigned place = 0; place < source->get_number_of_oterms(); ++place)
                if (const CDB_ATOM_OTERM* oterm = source->get_output_term(place); oterm != nullptr)
                    for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout())
                        if (fanout != nullptr)
                            visit(fanout);
        };
        for_each_fanout(atom, [&](const CDB_ATOM_ITERM* fanout) {
            if (is_followed_clock_input(fanout, die)) {
                ties.push_back({fanout, true, false});
                followed = true;
            }
            const CDB_ATOM_NODE* buffer = fanout->get_my_node();
            if (pad_cells && atom->is_io_pad() && buffer_element(buffer) == ELEMENT_IO_IBUF)
                for_each_fanout(buffer, [&](const CDB_ATOM_ITERM* through) {
                    if (is_followed_clock_input(through, die)) {
                        ties.push_back({through, true, true});
                        followed = true;
                    }
                });
        });
        for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
            if (iterm == nullptr || !is_followed_clock_input(iterm, die))
                continue;
            followed = true;
            if (term_site(iterm->get_source()->get_my_node()) != ZEN_ALL_ONES)
                ties.push_back({iterm, false, false});
        }
        if (!followed && id < untied.size())
            untied[id] = true;
        return ties;
    };
    // Whether a site keeps the atom's clock paths and its bank's level; constrained when anything does.
    auto fits_for = [&](const CDB_ATOM_NODE* atom, bool* constrained) {
        const DEV_VOLTAGE_ENUM voltage = pin_vccio(atom, pad_info, cga);
        std::vector<CLOCK_TIE> ties = clock_ties(atom);
        const bool rateswitch = drives_rateswitch(atom);
        const bool central_pll = feeds_central_divider(atom, die, decided_site);
        *constrained = voltage != DEV_VOLTAGE_INVALID || !ties.empty() || rateswitch || central_pll;
        return [&, voltage, ties, rateswitch, central_pll](ulong32 gid) {
            if (rateswitch && static_cast<int>(die->get_phys_impl_enum(gid)) != CENTRAL_ENHANCED_DIVIDER)
                return false;
            if (central_pll && static_cast<int>(die->get_phys_impl_enum(gid)) != CENTRAL_PLL)
                return false;
            if (voltage != DEV_VOLTAGE_INVALID) {
                auto level = bank_levels.find(pad_bank(pad_info, gid));
                if (level != bank_levels.end() && level->second != voltage)
                    return false;
            }
            for (const CLOCK_TIE& tie : ties) {
                const ulong32 own = tie.through_buffer ? cell_beside(die, gid, ELEMENT_IO_IBUF) : gid;
                if (!tie.placed_is_source) {
                    if (!has_die_path(die, tie.iterm, term_site(tie.iterm->get_source()->get_my_node()), own))
                        return false;
                    continue;
                }
                // A clock consumer placed already needs the path to its site; one still to be placed, a
                // free site of its kinds that the path reaches.
                const CDB_ATOM_NODE* consumer = tie.iterm->get_my_node();
                if (const ulong32 other = term_site(consumer); other != ZEN_ALL_ONES) {
                    if (!has_die_path(die, tie.iterm, own, other))
                        return false;
                    continue;
                }
                bool reachable = false;
                std::vector<int> kinds = clock_site_elements(consumer);
                if (kinds.empty())
                    kinds.push_back(site_element(consumer, die));
                for (int kind : kinds)
                    reachable = reachable || sites.any_free(kind, [&](ulong32 site) {
                                    return has_die_path(die, tie.iterm, own, site);
                                });
                if (!reachable)
                    return false;
            }
            return true;
        };
    };
    // A free site of the atom's kinds: the first that keeps its clock paths and its bank's level, else
    // (the checks after placement then name the fault) the first free one.
    auto take_site = [&](const CDB_ATOM_NODE* atom, const std::vector<int>& kinds) {
        bool constrained = false;
        const auto fits = fits_for(atom, &constrained);
        if (constrained)
            for (int kind : kinds)
                if (const ulong32 gid = sites.take_first(kind, atom, fits); gid != ZEN_ALL_ONES)
                    return gid;
        for (int kind : kinds)
            if (const ulong32 gid = sites.take(kind, atom); gid != ZEN_ALL_ONES)
                return gid;
        return ZEN_ALL_ONES;
    };
    // The order of the free placement: by id, with the clock network's atoms after the rest and each after
    // the clock-network atoms its followed clock inputs come from, so that a clock consumer finds its
    // sources placed and no site follows the order the project lists its atoms in.
    // The atoms that drive followed clock inputs come first, those with the fewest sites that keep their
    // paths before the others, so that no other atom takes the only pad a clock pin can have.
    std::vector<CDB_ATOM_NODE*> order;
    std::vector<CDB_ATOM_NODE*> clock_atoms;
    std::vector<std::pair<ulong32, CDB_ATOM_NODE*>> clock_sources;
    ulong32 last_id = 0;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr)
            last_id = std::max(last_id, atom->get_id());
    if (last_id / 4 <= netlist.get_node_list().size()) // ids far sparser than the atoms: no table
        untied.assign(std::size_t(last_id) + 1, false);
    for (CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr)
            continue;
        if (!clock_site_elements(atom).empty()) {
            clock_atoms.push_back(atom);
            continue;
        }
        bool drives_clock = false;
        if (assigned.count(atom) == 0 && atom->get_location_index() == ZEN_ALL_ONES)
            for (const CLOCK_TIE& tie : clock_ties(atom))
                drives_clock = drives_clock || tie.placed_is_source;
        if (!drives_clock) {
            order.push_back(atom);
            continue;
        }
        bool constrained = false;
        const auto fits = fits_for(atom, &constrained);
        clock_sources.emplace_back(sites.count_free(site_element(atom, die), fits), atom);
    }
    auto by_id = [](const CDB_ATOM_NODE* a, const CDB_ATOM_NODE* b) { return a->get_id() < b->get_id(); };
    std::stable_sort(order.begin(), order.end(), by_id);
    std::stable_sort(clock_sources.begin(), clock_sources.end(), [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : by_id(a.second, b.second);
    });
    std::vector<CDB_ATOM_NODE*> sources_first;
    sources_first.reserve(clock_sources.size());
    for (const auto& source : clock_sources)
        sources_first.push_back(source.second);
    order.insert(order.begin(), sources_first.begin(), sources_first.end());
    std::unordered_map<const CDB_ATOM_NODE*, int> depth;
    for (std::size_t round = 0; round < clock_atoms.size(); ++round) {
        bool changed = false;
        for (const CDB_ATOM_NODE* atom : clock_atoms)
            for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
                const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
                if (iterm == nullptr || !is_followed_clock_input(iterm, die))
                    continue;
                const CDB_ATOM_NODE* source = iterm->get_source()->get_my_node();
                if (!clock_site_elements(source).empty() && depth[atom] <= depth[source]) {
                    depth[atom] = depth[source] + 1;
                    changed = true;
                }
            }
        if (!changed)
            break;
    }
    std::stable_sort(clock_atoms.begin(), clock_atoms.end(), [&](const CDB_ATOM_NODE* a, const CDB_ATOM_NODE* b) {
        return std::make_pair(depth[a], a->get_id()) < std::make_pair(depth[b], b->get_id());
    });
    order.insert(order.end(), clock_atoms.begin(), clock_atoms.end());
    // I/O buffers follow their pads, once every pad has its cell.
    std::vector<CDB_ATOM_NODE*> buffers;
    for (CDB_ATOM_NODE* atom : order) {
        if (atom == nullptr || assigned.count(atom) != 0 || held_site(atom) != ZEN_ALL_ONES)
            continue;
        int element = site_element(atom, die);
        // A die without sites of that kind (the stand-in dies model the periphery only) leaves the atom
        // where it is, unless the assembler finds the atom by its site.
        if ((element == DEV_ELEMENT_INVALID || die->get_number_of_elements(element) == 0) && !needs_site(atom))
            continue;
        if (auto planned = dsp_plan.find(atom); planned != dsp_plan.end()) {
            moves->emplace_back(atom, planned->second);
            note_site(atom, planned->second);
            continue;
        }
        const U2B_CONFIG* hard_block = hard_block_of(atom);
        auto shared = hard_block != nullptr ? hard_block_sites.find(hard_block) : hard_block_sites.end();
        if (shared != hard_block_sites.end()) {
            moves->emplace_back(atom, shared->second);
            note_site(atom, shared->second);
            continue;
        }
        if (element == buffer_element(atom) && pad_of_buffer(atom) != nullptr) {
            buffers.push_back(atom);
            continue;
        }
        const std::vector<int>& clock_kinds = clock_site_elements(atom);
        std::vector<int> kinds{element};
        for (std::size_t k = 1; k < clock_kinds.size(); ++k)
            kinds.push_back(clock_kinds[k]);
        for (int kind : further_transceiver_elements(element))
            kinds.push_back(kind);
        const ulong32 gid = take_site(atom, kinds);
        if (gid == ZEN_ALL_ONES && needs_site(atom)) {
            const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(atom->get_atom_type());
            post_no_free_site(atom_text(atom), part,
                              element != DEV_ELEMENT_INVALID
                                  ? dstr_get_user_string(static_cast<DEV_ELEMENT_ENUM>(element))
                                  : info != nullptr ? info->user.c_str() : "");
            ok = false;
        } else if (gid != ZEN_ALL_ONES) {
            moves->emplace_back(atom, gid);
            note_site(atom, gid);
            if (hard_block != nullptr)
                hard_block_sites.emplace(hard_block, gid);
        } else if (full.insert(element).second) {
            // Pins on pad cells still ran out of user I/O sites.
            // An element the device data gives no name is named by the kind of atom it holds.
            const int named = element == ELEMENT_IO_PAD ? ELEMENT_USER_IO : element;
            const char* name = dstr_get_user_string(static_cast<DEV_ELEMENT_ENUM>(named));
            const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(atom->get_atom_type());
            post_element_full(part, needed[element],
                              *name != '\0' || info == nullptr ? name : info->user.c_str(),
                              sites.available(element));
            ok = false;
        }
    }
    if (!ok)
        return false;
    // Where each atom is going: its move, else where it stands.
    MOVED_SITES site_of(*moves);
    for (CDB_ATOM_NODE* atom : buffers) {
        const CDB_ATOM_NODE* pad = pad_of_buffer(atom);
        const ulong32 pad_gid = site_of(pad);
        const int element = buffer_element(atom);
        const ulong32 gid = cell_beside(die, pad_gid, element);
        const std::string location = gid != ZEN_ALL_ONES ? die->get_location_name(gid) : std::string();
        if (gid == ZEN_ALL_ONES) {
            // The pad's cell has no buffer of this kind.
            post_no_such_location(atom_text(atom),
                                  pad_gid != ZEN_ALL_ONES ? die->get_location_name(pad_gid) : "unplaced",
                                  part);
            ok = false;
        } else if (const CDB_ATOM_NODE* other = sites.holder(gid)) {
            post_location_taken(atom_text(atom), location, atom_text(other));
            ok = false;
        } else {
            sites.claim(gid, atom);
            // A buffer already beside its pad stays where it is.
            if (gid != atom->get_location_index()) {
                moves->emplace_back(atom, gid);
                site_of.note(atom, gid);
            }
        }
    }
    if (!ok)
        return false;
    const bool clocks_routed = check_clock_paths(netlist, device, site_of);
    const bool dsp_routed = check_hard_block_dsp_paths(netlist, device, site_of, hard_blocks);
    const bool lines_enough = check_core_lines(netlist, device);
    const bool rams_fit =
        check_ram_blocks(netlist) && check_differential_terminations(netlist, device, site_of);
    return check_bank_vccio(netlist, device, site_of) && clocks_routed && dsp_routed && lines_enough &&
           rams_fit;
}

// ---- memory blocks ----

// The shapes a memory block kind takes: for each mode width, the words of that width it holds.
struct RAM_BLOCK_SHAPES {
    int element;
    const char* name;
    std::vector<std::pair<unsigned, unsigned>> modes; // width, depth; widths ascending
};

const RAM_BLOCK_SHAPES s_ram_block_shapes[] = {
    {259, "M512", {{1, 512}, {2, 256}, {4, 128}, {8, 64}, {9, 64}, {16, 32}, {18, 32}}},
    {260,
     "M4K",
     {{1, 4096}, {2, 2048}, {4, 1024}, {8, 512}, {9, 512}, {16, 256}, {18, 256}, {32, 128}, {36, 128}}},
    {261,
     "M-RAM",
     {{8, 65536},
      {9, 65536},
      {16, 32768},
      {18, 32768},
      {32, 16384},
      {36, 16384},
      {64, 8192},
      {72, 8192},
      {128, 4096},
      {144, 4096}}},
};

// A RAM whose port range is wider or deeper than every mode of its block kind would lose words or data
// bits in the block: the fit refuses it, naming the atom, the block and what the block takes.
bool check_ram_blocks(const CDB_ATOM_NETLIST& netlist) {
    bool ok = true;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || !atom->is_ram())
            continue;
        const int element = ram_block_element(atom);
        const auto shapes = std::find_if(std::begin(s_ram_block_shapes), std::end(s_ram_block_shapes),
                                         [&](const RAM_BLOCK_SHAPES& s) { return s.element == element; });
        if (shapes == std::end(s_ram_block_shapes))
            continue;
        for (int port = 0; port < 2; ++port) {
            const ulong32 width = CUT_RAM_UTIL::get_data_width(atom, port);
            const ulong32 first = CUT_RAM_UTIL::get_first_address(atom, port);
            const ulong32 last = CUT_RAM_UTIL::get_last_address(atom, port);
            if (width == 0 || last < first)
                continue;
            const std::uint64_t depth = static_cast<std::uint64_t>(last) - first + 1;
            const bool fits = std::any_of(shapes->modes.begin(), shapes->modes.end(), [&](const auto& mode) {
                return mode.first >= width && mode.second >= depth;
            });
            if (fits)
                continue;
            // The limit said is the widest mode when the port is too wide, else the deepest mode that is
            // wide enough.
            const auto& widest = shapes->modes.back();
            const auto wide_enough = std::find_if(shapes->modes.begin(), shapes->modes.end(),
                                                  [&](const auto& mode) { return mode.first >= width; });
            const std::string limit = wide_enough == shapes->modes.end()
                                          ? std::to_string(widest.first) + " bits wide (" +
                                                std::to_string(widest.second) + " words at that width)"
                                          : std::to_string(wide_enough->second) + " words of " +
                                                std::to_string(width) + " bits (" +
                                                std::to_string(wide_enough->first) + "-bit mode)";
            post_ram_too_large(atom_text(atom), shapes->name, port == 0 ? 'a' : 'b', width,
                               static_cast<unsigned>(depth), limit);
            ok = false;
        }
    }
    return ok;
}

// The termination an input buffer's setting 19 asks for: 4 terminates a differential input across its
// pair, which only the positive pin of a true differential input pair carries (the I/O module writes the
// termination at that pin alone). A pad of an HPS position string has rules of its own and is left to it.
constexpr int SETTING_OCT_TYPE = 19;
constexpr int OCT_DIFFERENTIAL_INPUT = 4;
constexpr int PAD_BOOL_PAIR_PIN = 66;
constexpr int PAD_BOOL_TRUE_DIFF_IN = 122;
constexpr int PAD_BOOL_HPS_POSITION = 149;

bool check_differential_terminations(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device,
                                     const MOVED_SITES& site) {
    const DEV_PAD_INFO* pad_info = device.get_pad_info();
    const DEV_DIE_INFO* die = device.get_die_info();
    const CGA_INTERFACE* cga = cga_current_interface();
    if (pad_info == nullptr || cga == nullptr || die == nullptr)
        return true;
    bool ok = true;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || !atom->is_io_ibuf())
            continue;
        ZTL_ENUM_TYPE<DEV_OCT_IMPEDANCE_MATCHING_ENUM> kind;
        if (!cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(SETTING_OCT_TYPE), &kind) ||
            kind.get_int_value() != OCT_DIFFERENTIAL_INPUT)
            continue;
        const CDB_ATOM_NODE* pad_atom = pad_of_buffer(atom);
        if (pad_atom == nullptr)
            continue;
        const ulong32 gid = site(pad_atom);
        const DEV_PAD* pad = gid != ZEN_ALL_ONES ? pad_info->get_pad_by_global_id(gid) : nullptr;
        if (pad == nullptr)
            continue;
        auto flag = [pad](int id) { return pad->is_valid_bool_enum(id) && pad->get_bool_data(id); };
        if (flag(PAD_BOOL_HPS_POSITION) || (flag(PAD_BOOL_TRUE_DIFF_IN) && flag(PAD_BOOL_PAIR_PIN)))
            continue;
        post_diff_termination_pad(atom_text(atom), die->get_location_name(gid));
        ok = false;
    }
    return ok;
}

// ---- output pins ----

// An output pin that nothing drives fits, but its pad carries nothing of the design's: it is said in a
// warning naming the pin.
void warn_output_pins(const CDB_ATOM_NETLIST& netlist) {
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || !atom->is_pin() || !cdb_atom_is_used_as_output(atom) ||
            cdb_atom_is_bidir(atom))
            continue;
        // A pin atom takes its data on its data input, an I/O pad from its output buffer, which takes it
        // on its input 9.
        bool driven = false;
        for (unsigned place = 0; place < atom->get_number_of_iterms() && !driven; ++place) {
            const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
            if (iterm == nullptr || !iterm->is_connected())
                continue;
            const CDB_ATOM_NODE* buffer =
                iterm->get_source() != nullptr ? iterm->get_source()->get_my_node() : nullptr;
            const CDB_ATOM_ITERM* data = buffer != nullptr && buffer->is_io_obuf()
                                             ? buffer->get_input_term_by_type(DB_INPUT_PORT_TYPE(9), 0)
                                             : nullptr;
            driven = buffer == nullptr || !buffer->is_io_obuf() || (data != nullptr && data->is_connected());
        }
        if (!driven) {
            MSG_W msg;
            msg.fill_args("Output pin %1!s! has no driver -- nothing of the design reaches it",
                          atom_text(atom).c_str());
            msg.set_id(FMAIN_MSG_OUTPUT_PIN_UNDRIVEN);
            msg.post();
        }
        // An output pin's data output carries nothing into the design: an atom that reads it (through the
        // input buffer of its pad, where it has one) reads no signal of the pad, so the first one is named.
        auto first_reader = [](const CDB_ATOM_NODE* source) -> const CDB_ATOM_ITERM* {
            for (unsigned place = 0; place < source->get_number_of_oterms(); ++place)
                if (const CDB_ATOM_OTERM* oterm = source->get_output_term(place); oterm != nullptr)
                    for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout())
                        if (fanout != nullptr && fanout->get_my_node() != nullptr &&
                            !fanout->get_my_node()->is_io_obuf())
                            return fanout;
            return nullptr;
        };
        const CDB_ATOM_ITERM* reader = first_reader(atom);
        if (reader != nullptr && reader->get_my_node()->is_io_ibuf())
            reader = first_reader(reader->get_my_node());
        if (reader != nullptr) {
            MSG_W msg;
            msg.fill_args("Output pin %1!s! is used as a source by %2!s! -- an output pin gives the design no "
                          "data, so that input reads nothing of the pin",
                          atom_text(atom).c_str(), atom_text(reader->get_my_node()).c_str());
            msg.set_id(FMAIN_MSG_OUTPUT_PIN_READ);
            msg.post();
        }
    }
}

// ---- routing ----

// The atom's routing element, at its site, with a routing term at each place where the atom has one.
CDB_RE_NODE* routing_element(CDB_RE_NETLIST& routing, CDB_ATOM_NODE* atom) {
    CDB_RE_NODE* node = atom->get_routing_element();
    if (node == nullptr) {
        const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        const DEV_DIE_INFO* die = device != nullptr ? device->get_die_info() : nullptr;
        const int type = fmain_dsp_routing_type(atom, die, fitting_element(atom, die));
        node = new CDB_RE_NODE(static_cast<CDB_RE_TYPE>(type), atom->get_location_index());
        routing.add_node(node);
        node->set_atom(atom);
    }
    for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
        const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
        if (iterm == nullptr || node->get_input_term(place) != nullptr)
            continue;
        auto* re_iterm = new CDB_RE_ITERM_IMPL(node, iterm->get_port_type());
        re_iterm->set_literal_index(iterm->get_literal_index());
        node->set_input_term(re_iterm, place);
    }
    for (unsigned place = node->get_number_of_oterms(); place < atom->get_number_of_oterms(); ++place) {
        const CDB_ATOM_OTERM* oterm = atom->get_output_term(place);
        node->add_output_term(oterm != nullptr ? oterm->get_port_type() : DB_MAX_OUTPUT_PORT_TYPE)
            ->set_literal_index(oterm != nullptr ? oterm->get_literal_index() : 0);
    }
    return node;
}

// The output buffer of a memory block that a RAM's data output drives: of the buffers that the block
// contains (in die order), the one at the output's line. Port B's own outputs (those of a bidirectional
// dual-port RAM, and every output of a RAM packed into physical port B) take the upper half of the lines;
// the read outputs of a simple dual-port RAM leave through port B's terms onto the lower half, as port A's
// do. None when the die gives the block no buffers or no line is left.
class FMAIN_RAM_BUFFERS {
public:
    FMAIN_RAM_BUFFERS(CDB_RE_NETLIST& routing, const DEV_DIE_INFO* die) : m_routing(routing), m_die(die) {
        // A die without buffers is not asked about each connection's source.
        if (m_die != nullptr && !std::any_of(std::begin(BUFFER_ELEMENTS), std::end(BUFFER_ELEMENTS),
                                             [die](int e) { return die->get_number_of_elements(e) != 0; }))
            m_die = nullptr;
    }

    // False when the die gives no block buffers: output_of answers null for every output.
    bool active() const { return m_die != nullptr; }

    // The buffer's output that stands for the RAM output, made on first use; null without a buffer.
    CDB_RE_OBJECT* output_of(const CDB_ATOM_OTERM* oterm) {
        if (m_die == nullptr || oterm == nullptr ||
            (oterm->get_port_type() != DB_PORT_A_DATA_OUT && oterm->get_port_type() != DB_PORT_B_DATA_OUT))
            return nullptr;
        const CDB_ATOM_NODE* atom = oterm->get_my_node();
        const int element = atom->is_ram() ? static_cast<int>(atom->get_location_element()) : 0;
        if (element < 259 || element > 261 || atom->get_location_index() == ZEN_ALL_ONES)
            return nullptr;
        CDB_RE_OBJECT* ram_output = oterm->get_equivalent_re_oterm();
        if (ram_output == nullptr)
            return nullptr;
        auto known = m_buffers.find(ram_output);
        if (known != m_buffers.end())
            return known->second;
        // Small, medium and large blocks drive buffers of routing types 207, 208 and 209, or the
        // structured-ASIC output buffers (418) of the families that have them.
        const BLOCK_BUFFERS& buffers =
            buffers_of(atom->get_location_index(), FIRST_BLOCK_BUFFER + (element - 259));
        const bool port_b = CUT_RAM_UTIL::get_physical_port(atom) == 1 ||
                            (oterm->get_port_type() == DB_PORT_B_DATA_OUT &&
                             CUT_RAM_UTIL::get_ram_mode(atom, 0).test(CDB_RAM_FLAG_ENUM(29)));
        const std::size_t line = oterm->get_literal_index() + (port_b ? buffers.lines.size() / 2 : 0);
        const ulong32 gid = line < buffers.lines.size() ? buffers.lines[line] : DEV_ILLEGAL_GLOBAL_ID;
        CDB_RE_OBJECT* output = nullptr;
        if (gid != DEV_ILLEGAL_GLOBAL_ID) {
            auto* buffer = new CDB_RE_NODE(static_cast<CDB_RE_TYPE>(buffers.element), gid);
            m_routing.add_node(buffer);
            auto* input = new CDB_RE_ITERM_IMPL(buffer, DB_DATA_IN);
            buffer->set_input_term(input, 0);
            input->set_source(ram_output);
            output = buffer->add_output_term(DB_DATA_OUT);
        }
        m_buffers.emplace(ram_output, output);
        return output;
    }

private:
    // Buffers of the small, medium and large blocks (one after another), and the structured-ASIC ones.
    static constexpr int FIRST_BLOCK_BUFFER = 207;
    static constexpr int STRUCTURED_ASIC_BUFFER = 418;
    static constexpr int BUFFER_ELEMENTS[] = {FIRST_BLOCK_BUFFER, FIRST_BLOCK_BUFFER + 1,
                                              FIRST_BLOCK_BUFFER + 2, STRUCTURED_ASIC_BUFFER};

    struct BLOCK_BUFFERS {
        int element = 0;
        std::vector<ulong32> lines;
    };

    // The block's buffers of the block kind's element, else its structured-ASIC output buffers.
    const BLOCK_BUFFERS& buffers_of(ulong32 block, int kind_element) {
        auto known = m_block_buffers.find(block);
        if (known != m_block_buffers.end())
            return known->second;
        BLOCK_BUFFERS& buffers = m_block_buffers[block];
        for (int element : {kind_element, STRUCTURED_ASIC_BUFFER}) {
            for (ulong32 i = 0; i < m_die->get_number_of_elements(element); ++i) {
                const ulong32 gid = m_die->get_global_id(element, i);
                if (m_die->get_container(gid) == block)
                    buffers.lines.push_back(gid);
            }
            if (!buffers.lines.empty()) {
                buffers.element = element;
                break;
            }
        }
        return buffers;
    }

    CDB_RE_NETLIST& m_routing;
    const DEV_DIE_INFO* m_die;
    std::map<const CDB_RE_OBJECT*, CDB_RE_OBJECT*> m_buffers;
    std::map<ulong32, BLOCK_BUFFERS> m_block_buffers;
};

// The routing elements of the die's paths (DEV_DIE_INFO::get_routing_path): a connection whose ends the die
// joins by a path is linked through a chain of routing elements, one per gid of the path, each of the
// routing type the die gives it and with one input and one output; routing elements that exist are kept.
// The die's block-to-block wiring between two blocks of the design's block configuration is made the same
// way: a routing element for each of the two block-connection ports, the first driving the second.
class FMAIN_DIE_PATHS {
public:
    FMAIN_DIE_PATHS(CDB_RE_NETLIST& routing, const DEV_DIE_INFO* die)
        : m_routing(routing), m_die(die != nullptr && die->has_routing_paths() ? die : nullptr) {
        if (m_die != nullptr)
            gather_nodes();
    }

    // False when the die has no paths: output_for answers null for every connection.
    bool active() const { return m_die != nullptr; }

    // The output of the path's last routing element that feeds the input; null when the die gives the
    // connection no path.
    CDB_RE_OBJECT* output_for(const CDB_ATOM_OTERM* oterm, const CDB_ATOM_ITERM* iterm) {
        if (m_die == nullptr)
            return nullptr;
        const CDB_ATOM_NODE* source = oterm->get_my_node();
        const CDB_ATOM_NODE* sink = iterm->get_my_node();
        if (source == nullptr || sink == nullptr || source->get_location_index() == ZEN_ALL_ONES ||
            sink->get_location_index() == ZEN_ALL_ONES)
            return nullptr;
        const std::vector<ulong32>* path = m_die->get_routing_path(
            source->get_location_index(), oterm->get_port_type(),
            static_cast<unsigned short>(oterm->get_literal_index()), sink->get_location_index(),
            iterm->get_port_type(), static_cast<unsigned short>(iterm->get_literal_index()));
        if (path == nullptr)
            return nullptr;
        CDB_RE_OBJECT* output = oterm->get_equivalent_re_oterm();
        for (ulong32 gid : *path)
            output = pass_through(m_die, gid, output);
        return output;
    }

    // The die's block-to-block wiring whose two ports stand at blocks of the block configuration (none
    // without one, or when the die's routing graphs cannot be read).
    void link_block_connections(DEV_DIE_INFO* die, const DBCM_CHIP* configuration) {
        if (die == nullptr || configuration == nullptr || !die->load_data(DEV_DIE_INFO_TYPE_ROUTE))
            return;
        const DKRN_ROUTE_INFO& route = *die->get_krn_die_info()->get_route_info();
        auto configured = [&](ulong32 gid) {
            const DKRN_ROUTE_ELEMENT* element = route.get_route_element(gid);
            return element != nullptr && configuration->get_device()->get_instance(
                                             element->get_x(), element->get_y(), element->get_z()) != nullptr;
        };
        for (const auto& edge : route.get_top_level_block_edges()) {
            if (!configured(edge.first) || !configured(edge.second))
                continue;
            if (m_die == nullptr && m_nodes.empty())
                gather_nodes();
            pass_through(die, edge.second, pass_through(die, edge.first, nullptr));
        }
    }

private:
    void gather_nodes() {
        for (CDB_RE_NODE* node : m_routing.get_node_list())
            if (node != nullptr && node->get_atom() == nullptr)
                m_nodes.emplace(node->get_global_id(), node);
    }

    // The output of the routing element at the gid, made on first use, its input fed by the output given
    // (when not null and the input is free).
    CDB_RE_OBJECT* pass_through(const DEV_DIE_INFO* die, ulong32 gid, CDB_RE_OBJECT* output) {
        CDB_RE_NODE*& node = m_nodes[gid];
        if (node == nullptr) {
            node = new CDB_RE_NODE(static_cast<CDB_RE_TYPE>(die->get_routing_type(gid)), gid);
            m_routing.add_node(node);
            node->set_input_term(new CDB_RE_ITERM_IMPL(node, DB_DATA_IN), 0);
            node->add_output_term(DB_DATA_OUT);
        }
        CDB_RE_OBJECT* input = node->get_single_iterm();
        if (!input->is_connected() && output != nullptr)
            input->set_source(output);
        return node->get_single_oterm();
    }

    CDB_RE_NETLIST& m_routing;
    const DEV_DIE_INFO* m_die;
    std::map<ulong32, CDB_RE_NODE*> m_nodes;
};

// The core lines into the transceivers (element 1190, routing type 191, the lab lines of the transceiver
// inputs; a line's number is its location index): a core signal (an output of an atom that is no
// transceiver block) into a transceiver block's input takes a line of its own, in die order, which every
// transceiver input it drives shares. None when the die has no such lines or every line is taken.
class FMAIN_CORE_LINES {
public:
    static constexpr int ELEMENT = 1190;
    static constexpr int ROUTING_TYPE = 191;

    FMAIN_CORE_LINES(CDB_RE_NETLIST& routing, const DEV_DIE_INFO* die) : m_routing(routing) {
        const ulong32 count = die != nullptr ? die->get_number_of_elements(ELEMENT) : 0;
        for (ulong32 i = 0; i < count; ++i)
            m_free.push_back(die->get_global_id(ELEMENT, i));
    }

    bool active() const { return !m_free.empty() || !m_taken.empty(); }

    // Whether the connection is a core signal into a transceiver input.
    static bool takes_a_line(const CDB_ATOM_OTERM* oterm, const CDB_ATOM_ITERM* iterm) {
        return iterm->get_my_node()->is_hssi() && !oterm->get_my_node()->is_hssi();
    }

    // The output of the line that carries the core signal into the transceiver input.
    CDB_RE_OBJECT* output_for(const CDB_ATOM_OTERM* oterm, const CDB_ATOM_ITERM* iterm) {
        if (!takes_a_line(oterm, iterm))
            return nullptr;
        auto known = m_taken.find(oterm);
        if (known != m_taken.end())
            return known->second;
        if (m_next == m_free.size())
            return nullptr;
        auto* line = new CDB_RE_NODE(static_cast<CDB_RE_TYPE>(ROUTING_TYPE), m_free[m_next++]);
        m_routing.add_node(line);
        auto* input = new CDB_RE_ITERM_IMPL(line, DB_DATA_IN);
        line->set_input_term(input, 0);
        input->set_source(oterm->get_equivalent_re_oterm());
        CDB_RE_OBJECT* output = line->add_output_term(DB_DATA_OUT);
        m_taken.emplace(oterm, output);
        return output;
    }

private:
    CDB_RE_NETLIST& m_routing;
    std::vector<ulong32> m_free;
    std::size_t m_next = 0;
    std::map<const CDB_ATOM_OTERM*, CDB_RE_OBJECT*> m_taken;
};

// The links a family's transceiver and LVDS channels need: an open one (or one from a block of another
// kind) leaves the channel without the signal, which the channel and the fitter report's channel tables
// read. Each row: what marks the family (an element of its die, such as the oldest quads' CMU, 587, or its
// base family), the channel kind, the input or output and what it carries, the kind of atom an input
// takes it from (null: any), and the channel in words (a transceiver channel unless given).
struct CHANNEL_LINK {
    int die_element; // 0: any die of the base family
    int base_family; // 0: any family whose die has the element (both 0: every family)
    bool (CDB_ATOM_NODE::*is_kind)() const;
    bool output;
    int port;
    bool (CDB_ATOM_NODE::*is_driver)() const;
    const char* what;
    const char* channel = "a transceiver channel";
};
const CHANNEL_LINK s_channel_links[] = {
    {587, 0, &CDB_ATOM_NODE::is_hssi_tx, false, 201, nullptr, "core clock"},
    {587, 0, &CDB_ATOM_NODE::is_hssi_rx, false, 201, nullptr, "core clock"},
    // The first transceiver generation: a receiver takes its pin's data and its XGM block's control, a
    // transmitter its XGM block's control and its clock, and passes its data to its pin.
    {0, 56, &CDB_ATOM_NODE::is_hssi_rx, false, 19, nullptr, "serial data from its pin"},
    {0, 56, &CDB_ATOM_NODE::is_hssi_rx, false, 202, &CDB_ATOM_NODE::is_cdr_xgm, "XGM block's control"},
    {0, 56, &CDB_ATOM_NODE::is_hssi_tx, false, 202, nullptr, "XGM block's control"},
    {0, 56, &CDB_ATOM_NODE::is_hssi_tx, false, 222, nullptr, "transmit clock"},
    {0, 56, &CDB_ATOM_NODE::is_hssi_tx, true, 3, nullptr, "serial data to its pin"},
    // An LVDS transmitter passes its serial data to its pin, whose name the fitter report's LVDS tables
    // show.
    {0, 0, &CDB_ATOM_NODE::is_lvds_tx, true, 3, nullptr, "serial data to its pin", "an LVDS transmitter"},
};

bool check_channel_links(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device) {
    const DEV_DIE_INFO* die = device.get_die_info();
    const int base = static_cast<int>(
        DEV_FAMILY_MANAGER().get_base_family_enum(DEV_PART_MANAGER().get_family_of(device.get_part_enum())));
    const char* part = dstr_get_user_string(device.get_part_enum());
    bool ok = true;
    for (const CHANNEL_LINK& rule : s_channel_links) {
        if ((rule.die_element != 0 && die->get_number_of_elements(rule.die_element) == 0) ||
            (rule.base_family != 0 && rule.base_family != base))
            continue;
        for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
            if (atom == nullptr || !(atom->*rule.is_kind)())
                continue;
            if (rule.output) {
                const CDB_ATOM_OTERM* oterm =
                    atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(rule.port), 0);
                if (oterm != nullptr && oterm->get_number_of_fanout() != 0)
                    continue;
                post_channel_output_open(atom_text(atom), rule.port, rule.what, part, rule.channel);
                ok = false;
                continue;
            }
            const CDB_ATOM_ITERM* iterm =
                atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(rule.port), 0);
            const CDB_ATOM_OTERM* source =
                iterm != nullptr && cdb_is_connected(iterm) ? iterm->get_source() : nullptr;
            if (source == nullptr || source->get_my_node() == nullptr) {
                post_channel_input_open(atom_text(atom), rule.port, rule.what, part);
                ok = false;
            } else if (rule.is_driver != nullptr && !(source->get_my_node()->*rule.is_driver)()) {
                post_channel_input_kind(atom_text(atom), rule.port, atom_text(source->get_my_node()),
                                        rule.what, part);
                ok = false;
            }
        }
    }
    return ok;
}

// The PLL LVDS output a PLL output counter feeds, if any.
const CDB_ATOM_NODE* lvds_output_of(const CDB_ATOM_NODE* counter) {
    for (unsigned place = 0; place < counter->get_number_of_oterms(); ++place)
        if (const CDB_ATOM_OTERM* oterm = counter->get_output_term(place); oterm != nullptr)
            for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout())
                if (fanout != nullptr && fanout->get_my_node() != nullptr &&
                    fanout->get_my_node()->is_pll_lvds_output())
                    return fanout->get_my_node();
    return nullptr;
}

// A PLL output counter takes its clock on the input its source settings select: CGA_ENUM_C_CNT_IN_SRC
// (5021) 0 the VCO of the fractional PLL CGA_ENUM_PLL_C_CNT_FPLL_SRC (5022) names (input 6958 for 0, 6959
// for 1), 1 the previous counter (832), 2 and 3 the adjacent VCOs (6954, 6955). The fit's report follows a
// counter's VCO input straight to its fractional PLL, and the PLL module every selected input, counter by
// counter: the selected input must be connected, and a VCO input driven by a fractional PLL. (Another
// driver of the other inputs is the PLL module's refusal, at assembly.)
bool check_counter_sources(const CDB_ATOM_NETLIST& netlist) {
    const CGA_INTERFACE* cga = cga_current_interface();
    const auto read = [cga](const CDB_ATOM_NODE* atom, int setting) {
        ZTL_ENUM_BASE value;
        return cga != nullptr && cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(setting), &value)
                   ? value.get_int_value()
                   : 0;
    };
    bool ok = true;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || !atom->is_pll_output_counter())
            continue;
        static const int INPUTS[] = {-1, 832, 6954, 6955};
        const int source = read(atom, 5021);
        if (source < 0 || source > 3)
            continue; // a value outside the setting's domain, which the loader refuses
        const int port = source == 0 ? (read(atom, 5022) == 0 ? 6958 : 6959) : INPUTS[source];
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(port), 0);
        const CDB_ATOM_OTERM* driver =
            iterm != nullptr && cdb_is_connected(iterm) ? iterm->get_source() : nullptr;
        const CDB_ATOM_NODE* from = driver != nullptr ? driver->get_my_node() : nullptr;
        if (from == nullptr)
            post_counter_source(atom_text(atom), port, "is unconnected");
        else if (source == 0 && !from->is_fractional_pll())
            post_counter_source(atom_text(atom), port,
                                "comes from " + atom_text(from) + ", which is no fractional PLL");
        else if (const CDB_ATOM_NODE* lvds = lvds_output_of(atom); lvds != nullptr && source != 0) {
            // A counter feeding a PLL LVDS output: the LVDS table names the PLL clocking the channels by
            // the VCO input the fractional-PLL source names, whatever the counter's own clock input.
            const int fpll = read(atom, 5022);
            const int vco_port = fpll == 0 ? 6958 : 6959;
            const CDB_ATOM_ITERM* vco =
                atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(vco_port), 0);
            const CDB_ATOM_OTERM* vco_driver =
                vco != nullptr && cdb_is_connected(vco) ? vco->get_source() : nullptr;
            if ((fpll != 0 && fpll != 1) || (vco_driver != nullptr && vco_driver->get_my_node() != nullptr &&
                                             vco_driver->get_my_node()->is_fractional_pll()))
                continue;
            post_counter_vco_open(atom_text(atom), fpll, vco_port, atom_text(lvds));
        } else
            continue;
        ok = false;
    }
    return ok;
}

// The buffer atoms an I/O pad's direction needs: an input or bidirectional pad passes its pin's signal to
// the design through an input buffer, an output or bidirectional pad takes it from an output buffer. A
// transceiver pad may feed its receiver or be fed by its transmitter directly. The pin reports read the
// pin through its buffers.
bool check_pad_buffers(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device) {
    const auto drives = [](const CDB_ATOM_NODE* pad, bool (CDB_ATOM_NODE::*is_kind)() const) {
        for (unsigned place = 0; place < pad->get_number_of_oterms(); ++place)
            if (const CDB_ATOM_OTERM* oterm = pad->get_output_term(place); oterm != nullptr)
                for (const CDB_ATOM_ITERM* fanout : oterm->get_fanout())
                    if (fanout != nullptr && fanout->get_my_node() != nullptr &&
                        (fanout->get_my_node()->*is_kind)())
                        return true;
        return false;
    };
    const auto driven_by = [](const CDB_ATOM_NODE* pad, bool (CDB_ATOM_NODE::*is_kind)() const) {
        for (unsigned place = 0; place < pad->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = pad->get_input_term(place);
            const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
            if (source != nullptr && source->get_my_node() != nullptr && (source->get_my_node()->*is_kind)())
                return true;
        }
        return false;
    };
    bool ok = true;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || !atom->is_io_pad())
            continue;
        const bool bidir = cdb_atom_is_bidir(atom);
        const char* direction = bidir                             ? "a bidirectional"
                                : cdb_atom_is_used_as_input(atom) ? "an input"
                                                                  : "an output";
        if (cdb_atom_is_used_as_input(atom) && !drives(atom, &CDB_ATOM_NODE::is_io_ibuf) &&
            !drives(atom, &CDB_ATOM_NODE::is_hssi_rx_pma)) {
            post_pad_without_buffer(atom_text(atom), direction, "input");
            ok = false;
        } else if (cdb_atom_is_used_as_output(atom) && !driven_by(atom, &CDB_ATOM_NODE::is_io_obuf) &&
                   !driven_by(atom, &CDB_ATOM_NODE::is_hssi_tx_pma)) {
            post_pad_without_buffer(atom_text(atom), direction, "output");
            ok = false;
        }
    }
    // And the other way: on a die of pad cells a buffer atom takes the cell beside its pad, and the pin
    // model finds it through that pad.
    if (device.get_die_info() == nullptr || !has_pad_cells(device.get_die_info()))
        return ok;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || (!atom->is_io_ibuf() && !atom->is_io_obuf()) || pad_of_buffer(atom) != nullptr)
            continue;
        const bool input = atom->is_io_ibuf();
        post_buffer_without_pad(atom_text(atom), input ? "input" : "output", input ? "is fed by" : "drives");
        ok = false;
    }
    return ok;
}

// A structured-ASIC RAM atom is assembled by the site it takes: on a part whose die has no FXRAM block it
// would stay unplaced and write nothing, so it is refused by name before anything is placed. (DSP atoms
// on a die without DSP sites stay where they are: the resource guides and the report read them there.)
bool check_block_sites(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device) {
    const DEV_DIE_INFO* die = device.get_die_info();
    if (die == nullptr || die->get_number_of_elements(ELEMENT_FX_RAM) != 0)
        return true;
    bool ok = true;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr || !atom->is_fx_ram())
            continue;
        post_no_block_sites(atom_text(atom), dstr_get_user_string(device.get_part_enum()));
        ok = false;
    }
    return ok;
}

// The core signals into transceiver inputs of a die with core lines need a line each: more than it has
// cannot be placed.
bool check_core_lines(const CDB_ATOM_NETLIST& netlist, const DEV_DEVICE& device) {
    const DEV_DIE_INFO* die = device.get_die_info();
    const ulong32 lines = die->get_number_of_elements(FMAIN_CORE_LINES::ELEMENT);
    if (lines == 0)
        return true;
    std::set<const CDB_ATOM_OTERM*> signals;
    for (const CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr && atom->is_hssi())
            for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
                const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
                if (iterm != nullptr && iterm->get_source() != nullptr &&
                    FMAIN_CORE_LINES::takes_a_line(iterm->get_source(), iterm))
                    signals.insert(iterm->get_source());
            }
    if (signals.size() <= lines)
        return true;
    post_element_full(dstr_get_user_string(device.get_part_enum()), static_cast<int>(signals.size()),
                      dstr_get_user_string(static_cast<DEV_ELEMENT_ENUM>(FMAIN_CORE_LINES::ELEMENT)),
                      static_cast<int>(lines));
    return false;
}

void route(CDB_CHIP_DB_ENTRY& chip, CDB_ATOM_NETLIST& netlist, const MOVES& moves) {
    CDB_RE_NETLIST* routing = chip.get_re_netlist();
    if (routing == nullptr) {
        routing = new CDB_RE_NETLIST;
        routing->set_associated_atom_netlist(&netlist);
        chip.set_re_netlist(routing);
    }
    // A moved atom's routing element stands at its old site.
    for (const auto& move : moves)
        delete move.first->get_routing_element();
    for (CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr)
            routing_element(*routing, atom);
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    FMAIN_RAM_BUFFERS buffers(*routing, device != nullptr ? device->get_die_info() : nullptr);
    FMAIN_DIE_PATHS paths(*routing, device != nullptr ? device->get_die_info() : nullptr);
    FMAIN_DSP_LINES dsp_lines(*routing, device != nullptr ? device->get_die_info() : nullptr);
    FMAIN_CORE_LINES core_lines(*routing, device != nullptr ? device->get_die_info() : nullptr);
    const DBCM_DB_MANAGER* configurations = DBCM_DB_MANAGER::get_instance();
    DEV_DEVICE* current = DMGR_UTILITY::get_current_device();
    paths.link_block_connections(current != nullptr ? current->get_die_info() : nullptr,
                                 configurations != nullptr ? configurations->read_chip() : nullptr);
    // Without buffers, paths and DSP lines, a connection's routing source is its atom source's routing
    // output. Looking those up sink by sink visits the sources' atoms and routing elements at random, so the
    // connections are gathered a batch at a time, sorted by source and joined source by source. Each
    // routing output still gains its fan-out in the order of the sinks: the sort is stable and a batch
    // holds the sinks that come before the next batch's.
    const bool by_source =
        !buffers.active() && !paths.active() && !dsp_lines.active() && !core_lines.active();
    struct PENDING {
        const CDB_ATOM_OTERM* source;
        CDB_RE_OBJECT* re_iterm;
    };
    constexpr std::size_t BATCH = std::size_t(1) << 20;
    std::vector<PENDING> pending;
    auto join_pending = [&pending]() {
        std::stable_sort(pending.begin(), pending.end(),
                         [](const PENDING& a, const PENDING& b) { return a.source < b.source; });
        const CDB_ATOM_OTERM* source = nullptr;
        CDB_RE_OBJECT* re_oterm = nullptr;
        for (const PENDING& connection : pending) {
            if (connection.source != source) {
                source = connection.source;
                re_oterm = source->get_equivalent_re_oterm();
            }
            connection.re_iterm->set_source(re_oterm);
        }
        pending.clear();
    };
    // The DSP atoms are joined last, in the order of their ids: their blocks give out input lines in the
    // order the sources come, which must not follow the order in which the project lists its atoms.
    std::vector<CDB_ATOM_NODE*> atoms;
    std::vector<CDB_ATOM_NODE*> dsp_atoms;
    for (CDB_ATOM_NODE* atom : netlist.get_node_list())
        if (atom != nullptr)
            (dsp_lines.active() && (atom->is_mac_mult() || atom->is_mac_out()) ? dsp_atoms : atoms)
                .push_back(atom);
    std::stable_sort(dsp_atoms.begin(), dsp_atoms.end(), [](const CDB_ATOM_NODE* a, const CDB_ATOM_NODE* b) {
        return a->get_id() < b->get_id();
    });
    atoms.insert(atoms.end(), dsp_atoms.begin(), dsp_atoms.end());
    for (CDB_ATOM_NODE* atom : atoms) {
        for (unsigned place = 0; place < atom->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = atom->get_input_term(place);
            CDB_RE_OBJECT* re_iterm = iterm != nullptr ? iterm->get_equivalent_re_iterm() : nullptr;
            if (re_iterm == nullptr || re_iterm->is_connected())
                continue;
            if (iterm->get_source() != nullptr && by_source) {
                if (pending.empty())
                    pending.reserve(BATCH);
                pending.push_back(PENDING{iterm->get_source(), re_iterm});
            } else if (iterm->get_source() != nullptr) {
                CDB_RE_OBJECT* buffer = buffers.output_of(iterm->get_source());
                if (buffer == nullptr)
                    buffer = dsp_lines.output_of(iterm->get_source());
                // A connection the die gives a path of its own takes it; the other core signals into
                // transceiver inputs take core lines.
                if (buffer == nullptr)
                    buffer = paths.output_for(iterm->get_source(), iterm);
                if (buffer == nullptr)
                    buffer = core_lines.output_for(iterm->get_source(), iterm);
                re_iterm->set_source(dsp_lines.input_for(
                    buffer != nullptr ? buffer : iterm->get_source()->get_equivalent_re_oterm(), iterm));
            } else if (iterm->is_vcc())
                re_iterm->set_vcc();
            else if (iterm->is_gnd())
                re_iterm->set_gnd();
            re_iterm->set_inverted(iterm->is_inverted());
            if (pending.size() == BATCH)
                join_pending();
        }
    }
    join_pending();
    std::vector<PENDING>().swap(pending);
}

bool place_and_route(CMP_FACADE* facade, unsigned* placed) {
    CDB_CHIP_DB_ENTRY* chip = facade != nullptr ? facade->get_chip_entry() : nullptr;
    CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (netlist == nullptr || device == nullptr || device->get_die_info() == nullptr) {
        post_nothing_to_place();
        return false;
    }
    MOVES moves;
    if (!decide(*netlist, *device, chip->get_u2b_config_db(), &moves))
        return false;
    warn_output_pins(*netlist);
    // The placement's tables of every atom are freed; the routing netlist made next lives in the atom
    // pools, so their pages are given back rather than kept beside it.
    mem_give_back_free_heap();
    for (const auto& move : moves)
        move.first->set_location(move.second, device->get_die_info()->get_element_enum(move.second));
    route(*chip, *netlist, moves);
    *placed = static_cast<unsigned>(moves.size());
    return true;
}

} // namespace

bool fmain_start(CMP_FACADE* facade) {
    const double start = gen_get_sec_wallclock();
    unsigned placed = 0;
    state().netlist_refused = false;
    bool ok = !state().fails && place_and_route(facade, &placed);
    std::string line = "fmain_start " + std::to_string(placed) + " " + (ok ? "1" : "0");
    call_log().add(line);
    msg_local_debug("FMAIN", 3, "%s", line.c_str());
    if (ok)
        cmp_post_atoms_placed(placed, gen_get_sec_wallclock() - start);
    return ok;
}

bool fmain_netlist_refused() {
    return state().netlist_refused;
}

void fmain_script_fails(bool fails) {
    state().fails = fails;
}

const std::vector<std::string>& fmain_get_call_log() {
    return call_log().lines();
}
