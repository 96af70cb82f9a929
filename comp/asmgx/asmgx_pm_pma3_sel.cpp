// The 28 nm setting groups that read the routing, the settings and the connections of the bank's atoms.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pm_pma3"
#include "asmgx_pm_pma3_sel.h"
#include "asmgx_28nm_util.h"
#include "asmgx_groups.h"

#include "asmcc_netlist_faq.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_dirt.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "diegraph/dkrn_die_info.h"
#include "memcore/mem_core.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

using namespace asmgx;

namespace {

// The values the LC PLL feedback select and the reference-clock divider below take; the host refuses
// others by name before any group runs (the groups' own checks stay, for a state nothing else keeps out).
constexpr int SETTING_LCPLL_FBCLK_SEL = 12361;   // enum
constexpr int SETTING_REFCLK_COUPLING_OCT = 67;  // enum
constexpr int SETTING_REFCLK_DIVIDE_BY = 62;     // uint
const CMP_DOMAIN_OWNER s_domain_owner(ASMGX_TAG);
[[maybe_unused]] const bool s_domains_registered = [] {
    CMP_SETTING_DOMAIN fbclk{CGA_KIND_ENUM, SETTING_LCPLL_FBCLK_SEL, {{0, 1}}, "an LC PLL's feedback clock select"};
    fbclk.role = CDB_ATOM_ROLE_LC_PLL;
    CMP_SETTING_DOMAIN coupling{CGA_KIND_ENUM, SETTING_REFCLK_COUPLING_OCT, {{1, 3}},
                                "a reference-clock divider's coupling"};
    coupling.role = CDB_ATOM_ROLE_REFCLK_DIVIDER;
    CMP_SETTING_DOMAIN divide{CGA_KIND_UINT, SETTING_REFCLK_DIVIDE_BY, {{1, 2}},
                              "a reference-clock divider's division"};
    divide.role = CDB_ATOM_ROLE_REFCLK_DIVIDER;
    return cmp_register_setting_domains(ASMGX_TAG, {fbclk, coupling, divide});
}();

} // namespace

// ---------------------------------------------------------------------------------------------------------
// What the groups share

bool ASMGX_PM_PMA3_SEL_GROUP::has_block() {
    return static_cast<ulong32>(ASM_MODEL::s_atom_asm_index) != 0xFFFFFFFFu;
}

bool ASMGX_PM_PMA3_SEL_GROUP::gate(std::initializer_list<int> accepted) const {
    const int type = static_cast<int>(ASM_MODEL::s_atom_block_type);
    if (!has_block() || type != own_block_type())
        return false;
    return accepted.size() == 0 || std::find(accepted.begin(), accepted.end(), type) != accepted.end();
}

int ASMGX_PM_PMA3_SEL_GROUP::subscription_rule() {
    const ASMCC_NETLIST_FAQ* faq = ASM_MODEL::s_netlist_faq;
    return faq == nullptr || faq->generate_netlist_with_prewired_periphery() ? 1 : 0;
}

void ASMGX_PM_PMA3_SEL_GROUP::write(long32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    mux_select(static_cast<ulong32>(index), value, streams);
}

void asmgx_for_each_element(int kind, const char* desc_text, const std::function<void(unsigned gid)>& visit) {
    const ASM_DDB_PROXY* proxy = proxy_28nm();
    const DEV_ELEMENT_DESC* desc = proxy->get_basic_info()->get_element_by_enum(kind);
    if (desc == nullptr)
        ASMGX_ERROR(desc_text);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    const ulong32 count = die_info->get_number_of_elements(desc);
    for (ulong32 i = 0; i < count; ++i) {
        const unsigned gid = die_info->get_global_id(desc, i);
        ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
        visit(gid);
    }
}

void asmgx_for_each_block_of_type(int kind, int block_type, const char* desc_text,
                                  const std::function<void(unsigned gid, long32 index)>& visit) {
    asmgx_for_each_element(kind, desc_text, [&](unsigned gid) {
        int type = 0;
        const long32 index = index_and_type(chip_model_28nm(), kind, gid, &type);
        if (type == block_type)
            visit(gid, index);
    });
}

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{"rtx_local_ib_en_equals_0"};

constexpr CDB_RE_TYPE CDB_RE_HSSI_PMA_TRIPLET_RE_ENUM = CDB_RE_TYPE(705);
constexpr CDB_RE_TYPE CDB_RE_LC_PLL_INPUT_ENUM = CDB_RE_TYPE(817);
constexpr int RE_RX_IQCLK_OUT = 698;
constexpr int ELEMENT_CHANNEL = 1716;

// The PMA triplet of a location (the illegal id when there is none); `levels` 1 asks the direct
// container only.
unsigned triplet_of(unsigned gid, int levels = -1) {
    if (gid == DEV_ILLEGAL_GLOBAL_ID)
        return DEV_ILLEGAL_GLOBAL_ID;
    return chip_model_28nm()->get_container_device_gid(gid, DEV_ELEMENT_ENUM(ELEMENT_PMA_TRIPLET), levels,
                                                       true);
}

unsigned container_kind_of(unsigned gid, int kind, int levels = -1) {
    if (gid == DEV_ILLEGAL_GLOBAL_ID)
        return DEV_ILLEGAL_GLOBAL_ID;
    return chip_model_28nm()->get_container_device_gid(gid, DEV_ELEMENT_ENUM(kind), levels, true);
}

long32 triplet_block(unsigned triplet_gid, int* type) {
    return index_and_type(chip_model_28nm(), ELEMENT_PMA_TRIPLET, triplet_gid, type);
}

ASMGX_28NM_BASE_MODEL* model_28nm() {
    return gx_model()->get_28nm_base_model();
}

unsigned channel_index(unsigned gid) {
    return model_28nm()->get_hssi_channel_index(gid);
}

bool one_of(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// An input that exists, is connected and is not tied to VCC or GND.
CDB_ATOM_ITERM* driven_input(const CDB_ATOM_NODE* atom, int port) {
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(IP(port), 0);
    return iterm != nullptr && iterm->is_connected() && !iterm->is_vcc_or_gnd() ? iterm : nullptr;
}

std::string blc_name_of(const CDB_RE_NODE* node, unsigned long* index) {
    return asmgx_blc_re_name(node, index);
}

// The routing node that drives an atom input (the failures name the broken step).
CDB_RE_NODE* node_driving_input(const CDB_ATOM_ITERM* iterm) {
    ASMGX_CHECK(iterm != NULL);
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    ASMGX_CHECK(re_iterm != NULL);
    const CDB_RE_OBJECT* fanin_re_oterm = re_iterm->get_source();
    ASMGX_CHECK(fanin_re_oterm != NULL);
    CDB_RE_NODE* re_node = fanin_re_oterm->get_my_node();
    ASMGX_CHECK(re_node != NULL);
    return re_node;
}

// The routing node that drives a routing node.
CDB_RE_NODE* node_driving_node(const CDB_RE_NODE* node) {
    const CDB_RE_OBJECT* re_iterm = node->get_single_iterm();
    ASMGX_CHECK(re_iterm != NULL);
    const CDB_RE_OBJECT* fanin_re_oterm = re_iterm->get_source();
    ASMGX_CHECK(fanin_re_oterm != NULL);
    CDB_RE_NODE* re_node = fanin_re_oterm->get_my_node();
    ASMGX_CHECK(re_node != NULL);
    return re_node;
}

// The first node named `name` upstream of `node` (itself included), with its block-local index.
CDB_RE_NODE* find_upstream(CDB_RE_NODE* node, const char* name, unsigned long* index) {
    return asmgx_find_upstream_re_by_blc_name(node, name, index);
}

// The value of a line's name and index: "REF_IQCLK3" through the refclk-select enum (-1: unknown).
int refclk_select_value(const std::string& line, unsigned long index) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%lu", line.c_str(), index);
    return astr_get_cdb_cdr_refclk_select_enum_by_string(text);
}

// A class of its own name over a shared handler, told apart by the argument it passes.
#define ASMGX_SEL_NAMED_CLASS(NAME, BASE, ARGUMENT)                                                          \
    class NAME : public BASE {                                                                               \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group) : BASE(arch_group, ARGUMENT) {}               \
    }

template <class T> ASM_ARCH_GROUP* make_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    T* group = mem_new_wrapper<T>(tracker, ASMGX_SOURCE, arch_group);
    if (group == nullptr)
        ASMGX_ERROR("out of memory: the transceiver setting group cannot be allocated");
    return group;
}

// ---------------------------------------------------------------------------------------------------------
// IQ clock selects and line buffers

class ASMGX_PM_PMA3_LC_PLL_SEL_IQCLK : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        lc_pll_step(atom, streams);
        att_step(atom, streams);
    }

private:
    void lc_pll_step(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) const {
        if (!gate({310, 322, 334, 346}))
            return;
        CDB_ATOM_ITERM* iterm = driven_input(atom, 9219);
        if (iterm == nullptr)
            return;
        const CDB_ATOM_OTERM* source = iterm->get_source();
        const CDB_ATOM_NODE* driver = source != nullptr ? source->get_my_node() : nullptr;
        int value = -1;
        if (driver != nullptr && static_cast<int>(driver->get_atom_type()) == 695) {
            if (!asmgx_read_enum(driver, 12165, &value))
                ASMGX_ERROR("Cant find legal connection to lc pll refclk select mux");
        } else {
            const CDB_RE_NODE* re_node = node_driving_input(iterm);
            ASMGX_CHECK(re_node->get_re_type() == CDB_RE_LC_PLL_INPUT_ENUM);
            re_node = node_driving_node(re_node);
            if (blc_name_of(re_node, nullptr) != "LC_PLL_IQCLK_COMPATABILITY_RE")
                ASMGX_ERROR("gen_strcmp(blc_name.c_str(), \"LC_PLL_IQCLK_COMPATABILITY_RE\") == 0");
            re_node = node_driving_node(re_node);
            if (blc_name_of(re_node, nullptr) != "LC_PLL_IQCLK_RE")
                ASMGX_ERROR("gen_strcmp(blc_name.c_str(), \"LC_PLL_IQCLK_RE\") == 0");
            re_node = node_driving_node(re_node);
            ASMGX_CHECK(re_node->get_re_type() == CDB_RE_HSSI_PMA_TRIPLET_RE_ENUM);
            unsigned long i = 0;
            const std::string name = blc_name_of(re_node, &i);
            if (name == "FFPLL_REF_IQCLK_RE")
                value = i == 0 ? 3 : 4;
            else if (name == "REF_IQCLK_RE" || name == "RX_IQCLK_RE")
                value = refclk_select_value(name.substr(0, name.size() - 3), i);
            // A line the select has no value for would write all ones.
            if (value == -1)
                ASMGX_ERROR("Unexpected LC IQCLK clock source");
        }
        write(ASM_MODEL::s_atom_asm_index, static_cast<ulong32>(value), streams);
    }

    void att_step(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) const {
        if (!has_block() || !atom->is_hssi_pma_cdr_att())
            return;
        const unsigned container_gid = triplet_of(atom->get_location_index());
        ASMGX_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID);
        int triplet_type = 0;
        triplet_block(container_gid, &triplet_type);
        const int own = own_block_type();
        if (!((own == 346 && triplet_type == 341) || (own == 334 && triplet_type == 329)))
            return;
        CDB_ATOM_ITERM* iterm = driven_input(atom, 3154);
        if (iterm == nullptr)
            return;
        CDB_RE_NODE* start = node_driving_input(iterm);
        unsigned long i = 0;
        int value = -1;
        if (find_upstream(start, "REF_IQCLK_RE", &i) != nullptr)
            value = refclk_select_value("REF_IQCLK", i);
        else if (find_upstream(start, "RX_IQCLK_RE", &i) != nullptr)
            value = refclk_select_value("RX_IQCLK", i);
        else if (find_upstream(start, "FFPLL_REF_IQCLK_RE", &i) != nullptr)
            value = i == 0 ? 3 : 4;
        else if (find_upstream(start, "LC_PLL_REFCLK_RE", &i) != nullptr)
            return;
        if (value == -1)
            ASMGX_ERROR("Missing REF_IQCLK or FFPLL_REF_IQCLK");
        write(ASM_MODEL::s_atom_asm_index, static_cast<ulong32>(value), streams);
    }
};

// The fractional PLL's reference (REF) or receive (RX) line select.
class ASMGX_PM_PMA3_FPLL_SEL_IQCLK : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    ASMGX_PM_PMA3_FPLL_SEL_IQCLK(const ASMDB_ARCH_GROUP_BASE* arch_group, bool receive)
        : ASMGX_PM_PMA3_SEL_GROUP(arch_group), m_receive(receive) {
        switch (static_cast<int>(ASM_MODEL::s_base_family)) {
        case 8:
            m_six_lines = 1;
            break;
        case 48:
            m_six_lines = 0;
            break;
        default:
            ASMGX_ERROR("Unsupported Family");
        }
    }
    int query_atom() override { return 1; }

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!has_block() || !one_of(own_block_type(), {305, 317, 329, 341, 491, 492}) ||
            !atom->is_pll_refclk_select())
            return;
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(IP(m_receive ? 6977 : 6976), 0);
        if (iterm == nullptr || !iterm->is_connected())
            return;
        CDB_RE_NODE* start = node_driving_input(iterm);
        const unsigned long last = m_six_lines ? 5 : 10;
        const char* bound =
            m_six_lines ? "(blc_index >=0) && (blc_index <= 5)" : "(blc_index >=0) && (blc_index <= 10)";
        long32 value = -1;
        const CDB_RE_NODE* found = nullptr;
        unsigned long i = 0;
        if (m_receive) {
            found = find_upstream(start, "RX_IQCLK_RE", &i);
            if (found != nullptr) {
                if (i > last)
                    ASMGX_ERROR(bound);
                value = static_cast<long32>(i);
            }
        } else {
            found = find_upstream(start, "REF_IQCLK_RE", &i);
            if (found != nullptr) {
                if (i > last)
                    ASMGX_ERROR(bound);
                value = static_cast<long32>(i) + 1;
            } else {
                unsigned long j = 0;
                found = find_upstream(start, "FFPLL_REF_IQCLK_RE", &j);
                if (found != nullptr) {
                    if (m_six_lines)
                        ASMGX_ERROR("ASM support for FFPLL_REF_IQCLK_RE NYI");
                    if (j > 1)
                        ASMGX_ERROR("(blc_index >=0) && (blc_index <= 1)");
                    value = j == 0 ? 0 : 12;
                }
            }
        }
        if (value == -1)
            return;
        const CDB_RE_NODE* re_node = found;
        ASMGX_CHECK(re_node != NULL);
        const unsigned re_gid = re_node->get_global_id();
        ASMGX_CHECK(re_gid != DEV_ILLEGAL_GLOBAL_ID);
        const unsigned container_gid = triplet_of(re_gid);
        ASMGX_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID);
        int type = 0;
        const long32 index = triplet_block(container_gid, &type);
        if (type == own_block_type())
            write(index, static_cast<ulong32>(value), streams);
    }

private:
    bool m_receive;
    int m_six_lines = 0;
};

ASMGX_SEL_NAMED_CLASS(ASMGX_PM_PMA3_FPLL_SEL_REF_IQCLK, ASMGX_PM_PMA3_FPLL_SEL_IQCLK, false);
ASMGX_SEL_NAMED_CLASS(ASMGX_PM_PMA3_FPLL_SEL_RX_IQCLK, ASMGX_PM_PMA3_FPLL_SEL_IQCLK, true);

// The names of one kind of IQ clock line: where a walk stops, the node it marks and the buffers that
// pass the line on to the neighbouring triplet.
struct IQCLK_LINE {
    const char* stop;
    const char* marked;
    const char* marked_text;
    const char* bottom_out;
    const char* top_out;
};
const IQCLK_LINE REF_LINE = {"LC_PLL_REFCLK_RE", "REF_IQCLK_RE",
                             "gen_strcmp(blc_name.c_str(), \"REF_IQCLK_RE\") == 0", "REF_IQCLK_B_OUT",
                             "REF_IQCLK_T_OUT"};
const IQCLK_LINE RX_LINE = {"LC_PLL_IQCLK_RE", "RX_IQCLK_RE",
                            "gen_strcmp(blc_name.c_str(), \"RX_IQCLK_RE\") == 0", "RX_IQCLK_B_OUT",
                            "RX_IQCLK_T_OUT"};

// The buffer enables of every triplet a reference (REF) or receive (RX) IQ clock line passes.
class ASMGX_PM_PMA3_IQCLK_BUF_EN : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    ASMGX_PM_PMA3_IQCLK_BUF_EN(const ASMDB_ARCH_GROUP_BASE* arch_group, const IQCLK_LINE& line)
        : ASMGX_PM_PMA3_SEL_GROUP(arch_group), m_line(line) {
        if (proxy_28nm()->get_basic_info()->get_element_by_enum(ELEMENT_PMA_TRIPLET) == nullptr)
            ASMGX_ERROR("pma3_elem_desc != NULL");
        const int base = static_cast<int>(ASM_MODEL::s_base_family);
        const int user = static_cast<int>(ASM_MODEL::s_user_family);
        if (base == 8) {
            if (user == 8)
                m_length = 6;
            else if (user == 17)
                m_length = 4;
            else
                ASMGX_ERROR("Unsupported user family");
        } else if (base == 48) {
            m_length = 11;
        } else {
            ASMGX_ERROR("Unsupported base family");
        }
        asmgx_for_each_element(ELEMENT_PMA_TRIPLET, "pma3_elem_desc != NULL",
                               [this](unsigned gid) { m_gid_to_iqclk_buf_map[gid].assign(m_length, 0); });
    }
    ~ASMGX_PM_PMA3_IQCLK_BUF_EN() override { m_gid_to_iqclk_buf_map.clear(); }

    int query_atom() override { return 1; }
    int query_end_of_phase() override { return subscription_rule(); }

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) override {
        if (!has_block() || !one_of(static_cast<int>(ASM_MODEL::s_atom_block_type), {314, 326, 338, 350}))
            return;
        const bool reference = &m_line == &REF_LINE;
        if (container_kind_of(atom->get_location_index(),
                              reference ? ELEMENT_PMA_TRIPLET : ELEMENT_PMA_CHANNEL,
                              1) == DEV_ILLEGAL_GLOBAL_ID)
            return;
        const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(OP(7752), 0);
        const CDB_RE_OBJECT* re_oterm = oterm != nullptr ? oterm->get_equivalent_re_oterm() : nullptr;
        if (re_oterm == nullptr)
            return;
        // The divider drives one line: a project that routes its clock to more is refused by name.
        if (re_oterm->get_number_of_fanout() != 1)
            asmgx_refuse_atom(atom, "its output 7752 drives " + std::to_string(re_oterm->get_number_of_fanout()) +
                                        " routing elements; a triplet's reference-clock divider drives one IQ "
                                        "clock line");
        const CDB_RE_NODE* first = re_oterm->get_fanout()[0]->get_my_node();
        const CDB_RE_OBJECT* out = first != nullptr ? first->get_single_oterm() : nullptr;
        if (out == nullptr)
            return;
        for (const CDB_RE_OBJECT* fanout : out->get_fanout()) {
            const CDB_RE_NODE* node = fanout->get_my_node();
            if (node == nullptr)
                continue;
            if (reference) {
                if (node->get_re_type() == CDB_RE_HSSI_PMA_TRIPLET_RE_ENUM)
                    walk_line(node);
                continue;
            }
            if (static_cast<int>(node->get_re_type()) != RE_RX_IQCLK_OUT ||
                blc_name_of(node, nullptr) != "RX_IQCLK_OUT")
                continue;
            const CDB_RE_NODE* sel = first_fanout_node(node);
            if (sel == nullptr || blc_name_of(sel, nullptr) != "RX_IQCLK_SEL_RE")
                continue;
            const CDB_RE_NODE* line = first_fanout_node(sel);
            if (line != nullptr && line->get_re_type() == CDB_RE_HSSI_PMA_TRIPLET_RE_ENUM)
                walk_line(line);
        }
    }

    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        const long32 arch_index = own_index();
        asmgx_for_each_block_of_type(ELEMENT_PMA_TRIPLET, own_block_type(), "pma3_elem_desc != NULL",
                                     [&](unsigned gid, long32 index) {
                                         const auto gid_to_iqclk_iter = m_gid_to_iqclk_buf_map.find(gid);
                                         ASMGX_CHECK(gid_to_iqclk_iter != m_gid_to_iqclk_buf_map.end());
                                         if (arch_index < 0 || static_cast<ulong32>(arch_index) >= m_length)
                                             ASMGX_ERROR("arch_index < iqclk buffer length");
                                         const unsigned char flag = gid_to_iqclk_iter->second[arch_index];
                                         if (flag != 0)
                                             write(index, flag, streams);
                                     });
    }

private:
    static const CDB_RE_NODE* first_fanout_node(const CDB_RE_NODE* node) {
        const CDB_RE_OBJECT* out = node->get_single_oterm();
        if (out == nullptr || out->get_number_of_fanout() == 0)
            return nullptr;
        return out->get_fanout()[0]->get_my_node();
    }
    // The node fed by the single fan-out of the node's single output (which must have exactly one).
    static const CDB_RE_NODE* through_buffer(const CDB_RE_NODE* node) {
        const CDB_RE_OBJECT* temp_oterm = node->get_single_oterm();
        ASMGX_CHECK(temp_oterm != NULL);
        ASMGX_CHECK(temp_oterm->get_number_of_fanout() == 1);
        const CDB_RE_NODE* next = temp_oterm->get_fanout()[0]->get_my_node();
        ASMGX_CHECK(next != NULL);
        return next;
    }

    // Marks the line at each triplet it passes, following its buffers into the neighbouring triplets.
    // A line that comes back to a node of its own walk is a routing loop: the run stops.
    void walk_line(const CDB_RE_NODE* node) {
        std::set<const CDB_RE_NODE*> on_path;
        walk_line(node, on_path);
    }
    void walk_line(const CDB_RE_NODE* node, std::set<const CDB_RE_NODE*>& on_path) {
        unsigned long blc_index = 0;
        const std::string blc_name = blc_name_of(node, &blc_index);
        if (blc_name == m_line.stop)
            return;
        if (blc_name != m_line.marked)
            ASMGX_ERROR(m_line.marked_text);
        if (!on_path.insert(node).second)
            ASMGX_ERROR("the IQ clock line's routing runs in a loop");
        const unsigned gid = node->get_global_id();
        ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
        const unsigned triplet_gid = triplet_of(gid);
        if (triplet_gid == DEV_ILLEGAL_GLOBAL_ID)
            ASMGX_ERROR("gid != DEV_ILLEGAL_GLOBAL_ID");
        const auto gid_to_iqclk_iter = m_gid_to_iqclk_buf_map.find(triplet_gid);
        ASMGX_CHECK(gid_to_iqclk_iter != m_gid_to_iqclk_buf_map.end());
        if (blc_index >= m_length)
            ASMGX_ERROR("blc_index < iqclk buffer length");
        gid_to_iqclk_iter->second[blc_index] = 1;
        const CDB_RE_OBJECT* out = node->get_single_oterm();
        if (out != nullptr)
            for (const CDB_RE_OBJECT* fanout : out->get_fanout()) {
                const CDB_RE_NODE* buffer = fanout->get_my_node();
                if (buffer == nullptr)
                    continue;
                const std::string name = blc_name_of(buffer, nullptr);
                if (name != m_line.bottom_out && name != m_line.top_out)
                    continue;
                const CDB_RE_NODE* next = through_buffer(through_buffer(buffer));
                if (blc_name_of(next, nullptr) == m_line.marked)
                    walk_line(next, on_path);
            }
        on_path.erase(node);
    }

    const IQCLK_LINE& m_line;
    std::map<unsigned, std::vector<unsigned char>> m_gid_to_iqclk_buf_map;
    ulong32 m_length = 0;
};

ASMGX_SEL_NAMED_CLASS(ASMGX_PM_PMA3_REF_IQCLK_BUF_EN, ASMGX_PM_PMA3_IQCLK_BUF_EN, REF_LINE);
ASMGX_SEL_NAMED_CLASS(ASMGX_PM_PMA3_RX_IQCLK_BUF_EN, ASMGX_PM_PMA3_IQCLK_BUF_EN, RX_LINE);

class ASMGX_PM_PMA3_CHNL_SEL_IQCLK : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!has_block() || !one_of(static_cast<int>(ASM_MODEL::s_atom_block_type), {313, 325, 337, 349}))
            return;
        const unsigned c = channel_index(atom->get_location_index());
        const unsigned gid = triplet_of(atom->get_location_index());
        ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
        int type = 0;
        const long32 index = triplet_block(gid, &type);
        if (own_index() != static_cast<long32>(c) || type != own_block_type())
            return;
        int value = -1;
        if (!asmgx_read_enum(atom, 4934, &value))
            ASMGX_ERROR("Illegal output counter source state");
        if (value != 27 && value != 28)
            write(index, static_cast<ulong32>(value), streams);
    }
};

class ASMGX_PM_PMA3_TX_CGB_RX_IQCLK_SEL : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_end_of_phase() override { return subscription_rule(); }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        const ASMGX_28NM_BASE_MODEL* model = model_28nm();
        asmgx_for_each_block_of_type(ELEMENT_TX_CGB, own_block_type(), "cdb_elem_desc != NULL",
                                     [&](unsigned gid, long32 index) {
                                         write(index, model->enable_pma_tx_cgb(gid) > 0 ? 1 : 2, streams);
                                     });
    }
};

// ---------------------------------------------------------------------------------------------------------
// Power, regulators and configuration

class ASMGX_PM_PMA3_POWER_ENABLE : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return subscription_rule(); }
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS& streams) override {
        if (!gate({306, 307, 308, 309, 310, 312, 318, 319, 320, 321, 322, 324,
                   330, 331, 332, 333, 334, 336, 342, 343, 344, 345, 346, 348}))
            return;
        if (!one_of(own_type(), {2877, 2892, 2902, 2931, 2934, 3103, 3110}))
            ASMGX_ERROR("unknown arch_type for ASMGX_PM_PMA3_POWER_ENABLE archgroup");
        write(ASM_MODEL::s_atom_asm_index, 1, streams);
    }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        const int type = own_type();
        if (type != 2877 && type != 2934)
            return;
        std::vector<long> indexes;
        bool value = false;
        model_28nm()->collect_dev_element_enum_settings(
            DEV_ELEMENT_ENUM(type == 2877 ? ELEMENT_TX_CGB : ELEMENT_PMA_RX_BUF), ASMDB_ARCH_GROUP_TYPE(type),
            BT(own_block_type()), indexes, value);
        if (value)
            for (long index : indexes)
                write(static_cast<long32>(index), 1, streams);
    }
};

class ASMGX_PM_PMA3_VREG_BASE : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_end_of_phase() override { return subscription_rule(); }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        asmgx_for_each_block_of_type(ELEMENT_PMA_TRIPLET, own_block_type(), "pma3_elem_desc != NULL",
                                     [&](unsigned gid, long32 index) { write_triplet(index, gid, streams); });
    }
    virtual void write_triplet(long32 index, unsigned triplet_gid, ASMDB_SETTING_STREAMS& streams) = 0;
};

class ASMGX_PM_PMA3_VREG_SETTINGS : public ASMGX_PM_PMA3_VREG_BASE {
public:
    using ASMGX_PM_PMA3_VREG_BASE::ASMGX_PM_PMA3_VREG_BASE;
    void write_triplet(long32 index, unsigned, ASMDB_SETTING_STREAMS& streams) override {
        const ASMDB_DIRT* ag_d = asm_get_dirt_for_arch_group(
            ASM_MODEL::s_dirt, ASMDB_ARCH_GROUP_TYPE(own_type()), -1, BT(own_block_type()));
        ASMGX_CHECK(ag_d != NULL);
        const ASMDB_DIRT* v_d = ag_d->get_child(ASMDB_DIRT_TYPE(24));
        ASMGX_CHECK((v_d != NULL) && (v_d->is_integer_node()));
        const long32 position = own_index();
        ASMGX_CHECK((position >= 0) && (static_cast<ulong32>(position) < v_d->get_num_elements()));
        const long32 v = v_d->get_integer(static_cast<ulong32>(position));
        ASMGX_CHECK((v >= 0) && (v < 8));
        write(index, static_cast<ulong32>(v), streams);
    }
};

class ASMGX_PM_PMA3_VREG_ATBSEL : public ASMGX_PM_PMA3_VREG_BASE {
public:
    using ASMGX_PM_PMA3_VREG_BASE::ASMGX_PM_PMA3_VREG_BASE;
    void write_triplet(long32 index, unsigned, ASMDB_SETTING_STREAMS& streams) override {
        write(index, 0, streams);
    }
};

class ASMGX_PM_PMA3_VREG_PD : public ASMGX_PM_PMA3_VREG_BASE {
public:
    explicit ASMGX_PM_PMA3_VREG_PD(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMGX_PM_PMA3_VREG_BASE(arch_group) {
        if (static_cast<int>(ASM_MODEL::s_base_family) != 48)
            ASMGX_ERROR("Unsupported base family");
        asmgx_for_each_element(ELEMENT_PMA_TRIPLET, "pma3_elem_desc != NULL",
                               [this](unsigned gid) { m_gid_to_vreg_buf_map[gid].assign(m_length, 0); });
    }
    ~ASMGX_PM_PMA3_VREG_PD() override { m_gid_to_vreg_buf_map.clear(); }
    int query_atom() override { return 1; }

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) override {
        if (!atom->is_hssi_pma_tx_cgb() && !atom->is_hssi_pma_tx_ser())
            return;
        const unsigned gid = triplet_of(atom->get_location_index());
        if (gid == DEV_ILLEGAL_GLOBAL_ID)
            return;
        const unsigned c = channel_index(atom->get_location_index());
        const auto gid_to_vreg_iter = m_gid_to_vreg_buf_map.find(gid);
        ASMGX_CHECK(gid_to_vreg_iter != m_gid_to_vreg_buf_map.end());
        // A triplet holds three channels: a fourth would land outside the triplet's flags.
        if (c >= m_length)
            ASMGX_ERROR("channel_index < vreg buffer length");
        gid_to_vreg_iter->second[c] = 1;
    }

    void write_triplet(long32 index, unsigned triplet_gid, ASMDB_SETTING_STREAMS& streams) override {
        const long32 arch_index = own_index();
        if (arch_index != 3 && arch_index != 7 && arch_index != 11) {
            write(index, 1, streams);
            return;
        }
        const auto gid_to_vreg_iter = m_gid_to_vreg_buf_map.find(triplet_gid);
        ASMGX_CHECK(gid_to_vreg_iter != m_gid_to_vreg_buf_map.end());
        const unsigned long channel = static_cast<unsigned long>(arch_index) % m_length;
        if (gid_to_vreg_iter->second[channel] != 0 ||
            model_28nm()->tx_cgb_used_in_rx_pin_as_refclk(triplet_gid, channel) != 0)
            write(index, 1, streams);
    }

private:
    std::map<unsigned, std::vector<unsigned char>> m_gid_to_vreg_buf_map;
    ulong32 m_length = 3;
};

class ASMGX_PM_PMA3_CVP_MODE : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    explicit ASMGX_PM_PMA3_CVP_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMGX_PM_PMA3_SEL_GROUP(arch_group) {
        switch (static_cast<int>(ASM_MODEL::s_base_family)) {
        case 8:
        case 17:
            m_cvp_family = 0;
            break;
        case 48:
            m_cvp_family = 1;
            break;
        default:
            ASMGX_ERROR("Unsupported Family");
        }
    }
    int query_atom() override { return 1; }

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!has_block() || !one_of(own_block_type(), {305, 317, 329, 341, 491, 492}))
            return;
        const bool pcs_side = is_pcs_side(atom);
        if (!pcs_side && !atom->is_cdr_pll())
            return;
        const CDB_ATOM_ITERM* iterm =
            atom->get_input_term_by_type(IP(pcs_side ? 6623 : 5883), pcs_side ? 11 : 0);
        if (iterm == nullptr || !iterm->is_connected() || iterm->get_source() == nullptr)
            return;
        const CDB_ATOM_NODE* hip = iterm->get_source()->get_my_node();
        if (hip == nullptr || !hip->is_hssi_pcie_hip())
            return;
        int cvp = -1, hrdrstctrl = -1;
        if (!asmgx_read_enum(hip, m_cvp_family ? 11898 : 3529, &cvp))
            ASMGX_ERROR(m_cvp_family ? "Illegal state - in_cvp_mode" : "Illegal state - CVP_ENABLE");
        if (!asmgx_read_enum(hip, m_cvp_family ? 11957 : 3528, &hrdrstctrl))
            ASMGX_ERROR("Illegal state - hrdrstctrl_en");
        if (cvp != 1 && hrdrstctrl != 1)
            return;
        unsigned pma_channel_gid = DEV_ILLEGAL_GLOBAL_ID;
        if (pcs_side) {
            const unsigned atom_gid = atom->get_location_index();
            ASMGX_CHECK(atom_gid != DEV_ILLEGAL_GLOBAL_ID);
            const unsigned pcs_channel_gid = container_kind_of(atom_gid, ELEMENT_PCS_CHANNEL);
            ASMGX_CHECK(pcs_channel_gid != DEV_ILLEGAL_GLOBAL_ID);
            if (model_28nm()->find_pma_channel_gid(pcs_channel_gid, &pma_channel_gid) == 0)
                ASMGX_ERROR("asmgx_model->find_pma_channel_gid(pcs_channel_gid, &pma_channel_gid)");
        } else {
            const CDB_ATOM_ITERM* ref = atom->get_input_term_by_type(IP(3154), 0);
            if (ref == nullptr || !ref->is_connected() || ref->get_source() == nullptr ||
                !cdb_is_connected(ref->get_source()))
                return;
            const CDB_ATOM_NODE* select = ref->get_source()->get_my_node();
            if (select == nullptr || !select->is_hssi_cdr_refclk_select())
                return;
            pma_channel_gid = container_kind_of(atom->get_location_index(), ELEMENT_PMA_CHANNEL);
        }
        const unsigned pma_triplet_gid = triplet_of(pma_channel_gid);
        ASMGX_CHECK(pma_triplet_gid != DEV_ILLEGAL_GLOBAL_ID);
        const long32 channel = static_cast<long32>(channel_index(pma_channel_gid));
        ASMGX_CHECK(channel != -1);
        int type = 0;
        const long32 block_index = triplet_block(pma_triplet_gid, &type);
        if (channel != own_index() || type != own_block_type())
            return;
        ASMGX_CHECK(block_index != -1);
        asmgx_debug("set cvp_mode: channel_index = %d block_type = %d block_index = %d", channel, type,
                    block_index);
        write(block_index, 1, streams);
    }

private:
    // The PCS side of the channel's PLD interface, which takes the hard IP's CvP link.
    static bool is_pcs_side(const CDB_ATOM_NODE* atom) { return atom->is_hssi_common_pcs_pma_interface(); }

    int m_cvp_family = 0;
};

class ASMGX_PM_PMA3_FORCE_MDIO_DIS_CSR_CTRL : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!atom->is_cdr_pll())
            return;
        const unsigned c = channel_index(atom->get_location_index());
        const unsigned gid = triplet_of(atom->get_location_index());
        ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
        int type = 0;
        const long32 index = triplet_block(gid, &type);
        if (own_index() != static_cast<long32>(c) || type != own_block_type() || index == -1)
            return;
        bool value = false;
        if (!asmgx_read_bool(atom, 576, &value))
            ASMGX_ERROR("Failed to get bool data from atom");
        write(index, value ? 1 : 0, streams);
    }
};

// The local bias: one value for the whole group, through the database's group-wide select.
class ASMGX_PM_PMA3_RTX_LOCAL_IB_EN : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_end_of_phase() override {
        const ASMCC_NETLIST_FAQ* faq = ASM_MODEL::s_netlist_faq;
        if (faq != nullptr && !faq->generate_netlist_with_prewired_periphery())
            return 0;
        return cfg_is_on("rtx_local_ib_en_equals_0", false) ? 0 : 1;
    }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        m_asmdb_arch_group->select_group_wide(1, streams);
    }
};

// Groups that write a constant for every atom that passes the gate with one of the accepted block
// types, and the CDR groups that look at one connection first.
class ASMGX_OFFSET_CANCELLATION_ENA : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS& streams) override {
        if (gate({311, 323, 335, 347}))
            write(ASM_MODEL::s_atom_asm_index, 1, streams);
    }
};

class ASMGX_PM_PMA3_CDR_CLOCK_ENABLE : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (gate({311, 323, 335, 347}) && cdb_is_connected(atom->get_output_term_by_type(OP(6853), 0)))
            write(ASM_MODEL::s_atom_asm_index, 1, streams);
    }
};

class ASMGX_PMA_CDR_PLL_LTR_SEL : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (gate({311, 323, 335, 347}) && driven_input(atom, 2895) != nullptr)
            write(ASM_MODEL::s_atom_asm_index, 0, streams);
    }
};

// The fast feedback clock: derived from the plain arch group.
class ASMGX_PMA_INT_FFCLK_ENABLE : public ASM_ARCH_GROUP {
public:
    explicit ASMGX_PMA_INT_FFCLK_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASM_ARCH_GROUP(arch_group) {}
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!atom->is_hssi_pma_tx_cgb() || static_cast<ulong32>(ASM_MODEL::s_atom_asm_index) == 0xFFFFFFFFu)
            return;
        const unsigned triplet = triplet_of(atom->get_location_index());
        if (triplet == DEV_ILLEGAL_GLOBAL_ID)
            return;
        const DKRN_DIE_INFO* dkrn_die_info = proxy_28nm()->get_die_info()->get_krn_die_info();
        ASMGX_CHECK(dkrn_die_info != NULL);
        const DKRN_SUBBLOCK_INFO* subblock = dkrn_die_info->get_place_info()->get_subblock_info(triplet);
        const std::string name = subblock != nullptr ? subblock->get_name() : std::string();
        const long32 n = asm_get_index_from_string_at_end(name.c_str());
        const int bt = static_cast<int>(m_asmdb_arch_group->get_block_type());
        const bool even = n % 2 == 0;
        const bool fits =
            name.find("PMA_") != std::string::npos
                ? (even && bt == 306) || (!even && bt == 318)
                : name.find("PMAATT_") != std::string::npos && ((even && bt == 330) || (!even && bt == 342));
        if (!fits)
            return;
        const CDB_ATOM_ITERM* iterm = driven_input(atom, 6760);
        if (iterm == nullptr || iterm->get_source() == nullptr)
            return;
        const CDB_ATOM_OTERM* source = iterm->get_source();
        const CDB_ATOM_NODE* source_atom = source->get_my_node();
        if (source_atom == nullptr || !source_atom->is_pll_dpa_output() ||
            static_cast<int>(source->get_port_type()) != 7878)
            return;
        const CDB_RE_OBJECT* re_oterm = source->get_equivalent_re_oterm();
        if (re_oterm == nullptr || re_oterm->get_number_of_fanout() == 0)
            return;
        const CDB_RE_NODE* next = re_oterm->get_fanout()[0]->get_my_node();
        if (next == nullptr || static_cast<int>(next->get_re_type()) != 639)
            return;
        const ulong32 m = static_cast<ulong32>(ASM_MODEL::s_atom_asm_index);
        mux_select(3 * (m / 3) + 1, 1, streams);
    }
};

// ---------------------------------------------------------------------------------------------------------
// Interface data selects

// The number at the end of a name (0 when it ends in no digit).
long32 trailing_number(const std::string& name) {
    return asm_get_index_from_string_at_end(name.c_str());
}

std::string icd_name_of(unsigned gid) {
    return proxy_28nm()->get_die_info()->get_location_name(gid);
}

bool holds(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The core-side (receive) and PMA-side (transmit) data selects: one procedure, one row each.
struct DATAIN_DIRECTION {
    bool (CDB_ATOM_NODE::*is_att)() const;
    bool (CDB_ATOM_NODE::*is_serial)() const;
    int interface_kind;
    ulong32 value;
};

class ASMGX_HI_DATAIN_SEL : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    ASMGX_HI_DATAIN_SEL(const ASMDB_ARCH_GROUP_BASE* arch_group, const DATAIN_DIRECTION& direction)
        : ASMGX_PM_PMA3_SEL_GROUP(arch_group), m_direction(direction) {}
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if ((atom->*m_direction.is_att)() && own_index() != 0) {
            const unsigned container_gid = triplet_of(atom->get_location_index());
            ASMGX_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID);
            const std::string icd_name = icd_name_of(container_gid);
            if (!holds(icd_name, "pmaatt_r"))
                ASMGX_ERROR("strstr(icd_name.c_str(), \"pmaatt_r\")");
            mux_select_cga_enum(static_cast<ulong32>(trailing_number(icd_name)), m_direction.value, streams);
            return;
        }
        if (!(atom->*m_direction.is_serial)())
            return;
        const ulong32 n_elements =
            proxy_28nm()->get_die_info()->get_number_of_elements(m_direction.interface_kind);
        bool direct = false;
        if (!asmgx_read_bool(atom, 610, &direct))
            ASMGX_ERROR("Failed to get bool data from atom");
        if (!direct)
            return;
        const unsigned container_gid = triplet_of(atom->get_location_index());
        ASMGX_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID);
        const std::string icd_name = icd_name_of(container_gid);
        const long32 n = trailing_number(icd_name);
        long32 index = -1;
        if (holds(icd_name, "pma_r") || holds(icd_name, "pmaatt_r"))
            index = n;
        else if (holds(icd_name, "pma_l"))
            index = static_cast<long32>(n_elements / 2) + n + 1;
        // A triplet whose name tells no side leaves the block index undefined: the run stops rather than
        // write at an index no name gave.
        if (index == -1)
            ASMGX_ERROR("the PMA triplet's ICD name holds none of pma_r, pmaatt_r and pma_l");
        mux_select_cga_enum(static_cast<ulong32>(index), m_direction.value, streams);
    }

private:
    const DATAIN_DIRECTION& m_direction;
};

const DATAIN_DIRECTION RECEIVE_DATAIN = {&CDB_ATOM_NODE::is_hssi_pma_att_rx_buf,
                                         &CDB_ATOM_NODE::is_hssi_pma_rx_deser, 1077, 1};
const DATAIN_DIRECTION TRANSMIT_DATAIN = {&CDB_ATOM_NODE::is_hssi_pma_att_tx_buf,
                                          &CDB_ATOM_NODE::is_hssi_pma_tx_ser, 1079, 0};

ASMGX_SEL_NAMED_CLASS(ASMGX_HI_XCVRIF_PLD_DATAIN_SEL, ASMGX_HI_DATAIN_SEL, RECEIVE_DATAIN);
ASMGX_SEL_NAMED_CLASS(ASMGX_HI_PMAIF_PMA_DATAIN_SEL, ASMGX_HI_DATAIN_SEL, TRANSMIT_DATAIN);

std::string subblock_name_of(unsigned gid) {
    const DKRN_DIE_INFO* dkrn_die_info = proxy_28nm()->get_die_info()->get_krn_die_info();
    ASMGX_CHECK(dkrn_die_info != NULL);
    const DKRN_SUBBLOCK_INFO* subblock = dkrn_die_info->get_place_info()->get_subblock_info(gid);
    return subblock != nullptr ? subblock->get_name() : std::string();
}

class ASMGX_HSSIIF_PMA_DIRECT_SEL : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    explicit ASMGX_HSSIIF_PMA_DIRECT_SEL(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMGX_PM_PMA3_SEL_GROUP(arch_group) {
        if (static_cast<int>(ASM_MODEL::s_base_family) != 8)
            ASMGX_ERROR("unknown family for ASMGX_HSSIIF_PMA_DIRECT_SEL");
        if (static_cast<int>(ASM_MODEL::s_user_family) != 8)
            ASMGX_ERROR("Unsupported user family");
        asmgx_for_each_element(ELEMENT_PMA_TRIPLET, "elem_desc != NULL", [this](unsigned gid) {
            const std::string name = subblock_name_of(gid);
            if (holds(name, "PMA_L"))
                ++m_pma_l_count;
            else if (holds(name, "PMA_R"))
                ++m_pma_r_count;
        });
    }
    int query_atom() override { return 1; }

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        const bool tx = atom->is_hssi_pma_tx_ser();
        if (!tx && !atom->is_hssi_pma_rx_deser())
            return;
        const int t = own_type();
        const long32 a = own_index();
        const long32 c = static_cast<long32>(channel_index(atom->get_location_index()));
        const unsigned container_gid = triplet_of(atom->get_location_index());
        ASMGX_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID);
        const std::string name = subblock_name_of(container_gid);
        const long32 n = trailing_number(name);
        const long32 l = static_cast<long32>(m_pma_l_count);
        long32 k = -1;
        if (tx) {
            if (t != 4472 || a != c)
                return;
            k = side_index(name, n + l, n);
        } else if (n >= 3) {
            if (t != 4470 || a != c)
                return;
            k = side_index(name, l + n - 6, n - 3);
        } else {
            if (t != 4471 ||
                !((a == 0 && c == 0 && n == 0) || (a == c + 1 && n == 1) || (a == c + 4 && n == 2)))
                return;
            k = side_index(name, 1, 0);
        }
        bool direct = false;
        if (!asmgx_read_bool(atom, 610, &direct))
            ASMGX_ERROR("Failed to get bool data from atom.");
        mux_select_cga_enum(static_cast<ulong32>(k), direct ? 1u : 0u, streams);
    }

private:
    static long32 side_index(const std::string& name, long32 right, long32 left) {
        if (holds(name, "PMA_R"))
            return right;
        if (holds(name, "PMA_L"))
            return left;
        ASMGX_ERROR("unknown SUVGT PMA triplet");
    }

    ulong32 m_pma_r_count = 0;
    ulong32 m_pma_l_count = 0;
};

class ASMGX_HI_6_C_X4_MODE : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    explicit ASMGX_HI_6_C_X4_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMGX_PM_PMA3_SEL_GROUP(arch_group) {
        if (static_cast<int>(asmcc_get_base_device(proxy_28nm()->get_basic_info()->get_device_enum())) != 159)
            ASMGX_ERROR("unexpected device for ASMGX_HI_6_C_X4_MODE");
    }
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (atom->is_hssi_pcie_hip() && own_block_type() == 488 && own_type() == 4549 &&
            atom->get_location_index() != DEV_ILLEGAL_GLOBAL_ID &&
            holds(icd_name_of(atom->get_location_index()), "cvnpe2_r37_c0"))
            mux_select_cga_enum(0, 1u, streams);
    }
};

// ---------------------------------------------------------------------------------------------------------
// LC PLL, clock buffer and clock selects

class ASMGX_PM_PMA3_LC_PLL_REFCLK_SEL : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!gate({310, 322, 334, 346}))
            return;
        long32 value = -1;
        const std::pair<int, long32> inputs[] = {{9219, 0}, {9223, 1}, {9220, 2}};
        for (const auto& input : inputs)
            if (driven_input(atom, input.first) != nullptr)
                value = input.second;
        if (value != -1)
            write(ASM_MODEL::s_atom_asm_index, static_cast<ulong32>(value), streams);
    }
};

class ASMGX_PM_PMA3_LC_PLL_LC_IN_SEL : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!gate({310, 322, 334, 346}))
            return;
        int port = 0;
        switch (own_index()) {
        case 0:
            port = 9217;
            break;
        case 1:
            port = 9216;
            break;
        case 2:
            port = 9220;
            break;
        default:
            ASMGX_ERROR("Illegal arch_index");
        }
        CDB_ATOM_ITERM* iterm = driven_input(atom, port);
        const ulong32 value = iterm == nullptr || asmgx_is_fed_through_re_602(iterm) ? 1 : 0;
        write(ASM_MODEL::s_atom_asm_index, value, streams);
    }
};

class ASMGX_PM_PMA3_LC_PLL_FBCLK_SEL : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!gate() || !atom->is_lc_pll())
            return;
        int value = -1;
        if (!asmgx_read_enum(atom, SETTING_LCPLL_FBCLK_SEL, &value))
            ASMGX_ERROR("Illegal state - lcpll_fbclk_sel");
        if (value != 0 && value != 1)
            ASMGX_ERROR("Illegal fbclk_sel");
        write(ASM_MODEL::s_atom_asm_index, static_cast<ulong32>(value), streams);
    }
};

class ASMGX_PM_PMA3_CLKBUF : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!has_block() || !atom->is_hssi_refclk_divider())
            return;
        const unsigned gid = triplet_of(atom->get_location_index());
        if (gid == DEV_ILLEGAL_GLOBAL_ID ||
            container_kind_of(atom->get_location_index(), ELEMENT_PMA_CHANNEL) != DEV_ILLEGAL_GLOBAL_ID)
            return;
        int type = 0;
        const long32 index = triplet_block(gid, &type);
        if (type != own_block_type())
            return;
        int coupling = 2;
        ulong32 divide_by = 0;
        bool bool_614 = false;
        if (!asmgx_read_enum(atom, SETTING_REFCLK_COUPLING_OCT, &coupling))
            ASMGX_ERROR("Illegal state - coupling");
        if (!asmgx_read_uint(atom, SETTING_REFCLK_DIVIDE_BY, &divide_by))
            ASMGX_ERROR("Illegal state - divide_by");
        // The third read reports its failure with the divide-by text, as the first reader of this
        // setting did.
        if (!asmgx_read_bool(atom, 614, &bool_614))
            ASMGX_ERROR("Illegal state - divide_by");
        if (coupling < 1 || coupling > 3)
            ASMGX_ERROR("Illegal value for CGA_ENUM_REFCLK_COUPLING_OCT");
        if (divide_by != 1 && divide_by != 2)
            ASMGX_ERROR("Illegal value for CGA_UNIT_DIVIDE_BY");
        ulong32 value = 0;
        switch (own_type()) {
        case 3188:
            value = bool_614 ? 0 : 1;
            break;
        case 3189:
            value = divide_by == 1 ? 0 : 1;
            break;
        case 3190:
            value = coupling == 2 ? 0 : 1;
            break;
        case 3191:
            value = coupling == 3 ? 0 : 1;
            break;
        default:
            ASMGX_ERROR("Illegal value for arch_type");
        }
        write(index, value, streams);
    }
};

class ASMGX_PM_PMA3_PCLK_CLK_SEL : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!gate({315, 316, 327, 328, 339, 340, 351, 352}))
            return;
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(IP(69), 0);
        if (iterm == nullptr || !iterm->is_connected())
            return;
        const CDB_ATOM_OTERM* source = iterm->get_source();
        const CDB_ATOM_NODE* node = source != nullptr ? source->get_my_node() : nullptr;
        if (node == nullptr)
            return;
        struct SOURCE {
            int atom_type;
            int port;
            ulong32 value;
        };
        static const SOURCE SOURCES[] = {{522, 7727, 1}, {693, 7727, 0}, {698, 7727, 1}, {699, 9874, 0},
                                         {525, 7749, 2}, {703, 7749, 2}, {527, 7757, 3}, {705, 7757, 3},
                                         {529, 7799, 4}, {707, 7799, 4}};
        for (const SOURCE& s : SOURCES)
            if (static_cast<int>(node->get_atom_type()) == s.atom_type) {
                if (source->is_used_as(OP(s.port)))
                    write(ASM_MODEL::s_atom_asm_index, s.value, streams);
                return;
            }
    }
};

class ASMGX_PM_PMA3_RX_REFCLK : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return subscription_rule(); }
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) override {}
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override {
        const int type = own_type();
        if (type != 2954 && type != 2955)
            return;
        std::vector<long> indexes;
        unsigned long value = static_cast<unsigned long>(-1);
        model_28nm()->collect_pma_rx_buf_enum_settings(ASMDB_ARCH_GROUP_TYPE(type), BT(own_block_type()),
                                                       indexes, value);
        for (long index : indexes)
            write(static_cast<long32>(index), static_cast<ulong32>(value), streams);
    }
};

// ---------------------------------------------------------------------------------------------------------
// ATT channel controls. The groups without the current-atom gate write at the atom's block, so an atom
// without a block (index -1) writes nothing.

class ASMGX_PM_ATT_GROUP : public ASMGX_PM_PMA3_SEL_GROUP {
public:
    using ASMGX_PM_PMA3_SEL_GROUP::ASMGX_PM_PMA3_SEL_GROUP;
    int query_atom() override { return 1; }

protected:
    void write_at_atom(ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
        if (has_block())
            write(ASM_MODEL::s_atom_asm_index, value, streams);
    }
};

// The lock-to-reference select, and the BBPD calibration enable that looks the same indexes up and
// writes nothing at them. The receive and transmit ATT atoms are those of the mode's triplet-wide write
// (the ATT deserializer and serializer): their sites are the ATT elements the Velmor V model maps to the
// triplet's PMA interfaces, where an ATT buffer's site is none.
class ASMGX_PM_ATT_PMA3_LTR_SEL : public ASMGX_PM_ATT_GROUP {
public:
    using ASMGX_PM_ATT_GROUP::ASMGX_PM_ATT_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        std::vector<long> indexes;
        if (pma_interface_indexes(atom, indexes))
            for (long index : indexes)
                write(static_cast<long32>(index), 1, streams);
    }

protected:
    bool pma_interface_indexes(const CDB_ATOM_NODE* atom, std::vector<long>& indexes) const {
        const int bt = own_block_type();
        if (!((atom->is_hssi_pma_att_rx_deser() && bt == 348) ||
              (atom->is_hssi_pma_att_tx_ser() && bt == 336)))
            return false;
        if (atom->get_location_index() == DEV_ILLEGAL_GLOBAL_ID)
            return false;
        model_28nm()->get_velmorv_model()->get_pma_interface_indexes(atom->get_location_index(), indexes,
                                                                     BT(bt));
        return true;
    }
};

class ASMGX_PM_ATT_PMA3_RX_BBPD_CAL_EN : public ASMGX_PM_ATT_PMA3_LTR_SEL {
public:
    using ASMGX_PM_ATT_PMA3_LTR_SEL::ASMGX_PM_ATT_PMA3_LTR_SEL;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) override {
        std::vector<long> indexes;
        pma_interface_indexes(atom, indexes);
    }
};

class ASMGX_PM_ATT_PMA3_PPM_LOCK_SEL : public ASMGX_PM_ATT_GROUP {
public:
    using ASMGX_PM_ATT_GROUP::ASMGX_PM_ATT_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!atom->is_hssi_pma_cdr_att() || own_index() != 1)
            return;
        int value = -1;
        if (!asmgx_read_enum(atom, 12157, &value))
            ASMGX_ERROR("Failed to get enum data from atom.");
        write_at_atom(value == 1 ? 1 : 0, streams);
    }
};

class ASMGX_PM_ATT_CDR_DESER_ATT_CLK_SEL : public ASMGX_PM_ATT_GROUP {
public:
    using ASMGX_PM_ATT_GROUP::ASMGX_PM_ATT_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!atom->is_hssi_pma_cdr_att() || driven_input(atom, 3154) == nullptr)
            return;
        static const char* const SOURCES[] = {"IQCLK", "REFCLK", "PLDCLK"};
        for (ulong32 value = 0; value < 3; ++value)
            if (asmcc_check_for_specific_re_on_input_path(atom, IP(3154), 0, CDB_RE_TYPE(725), SOURCES[value],
                                                          0, true, nullptr)) {
                write_at_atom(value, streams);
                return;
            }
        ASMGX_ERROR("Unexpected reference clk source for the ATT");
    }
};

class ASMGX_PM_ATT_CDR_DESER_ATT_VCOBYPASS : public ASMGX_PM_ATT_GROUP {
public:
    using ASMGX_PM_ATT_GROUP::ASMGX_PM_ATT_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!atom->is_hssi_pma_att_rx_deser())
            return;
        int value = -1;
        if (!asmgx_read_enum(atom, 12159, &value))
            ASMGX_ERROR("Illegal output counter source state");
        write_at_atom(static_cast<ulong32>(value), streams);
    }
};

// The path enables of every atom of the block: one handler, the value by class.
class ASMGX_PM_ATT_PATH_ENABLE : public ASMGX_PM_ATT_GROUP {
public:
    ASMGX_PM_ATT_PATH_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group, ulong32 value)
        : ASMGX_PM_ATT_GROUP(arch_group), m_value(value) {}
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS& streams) override {
        if (gate())
            write(ASM_MODEL::s_atom_asm_index, m_value, streams);
    }

private:
    ulong32 m_value;
};
ASMGX_SEL_NAMED_CLASS(ASMGX_PM_RX_PATH_ATT_ENABLE_ATT_TXPATH, ASMGX_PM_ATT_PATH_ENABLE, 1);
ASMGX_SEL_NAMED_CLASS(ASMGX_PM_TX_PATH_ATT_ENABLE_ATT_TXPATH, ASMGX_PM_ATT_PATH_ENABLE, 1);
ASMGX_SEL_NAMED_CLASS(ASMGX_PM_TX_PATH_ATT_ENABLE_ICDR, ASMGX_PM_ATT_PATH_ENABLE, 0);

class ASMGX_PM_ATT_TX_PATH_ATT_TERM_NTRI : public ASMGX_PM_ATT_GROUP {
public:
    using ASMGX_PM_ATT_GROUP::ASMGX_PM_ATT_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (atom->is_hssi_pma_att_tx_buf())
            write_at_atom(1, streams);
    }
};

// The power-downs subscribe to the atom phase and write nothing.
class ASMGX_PM_ATT_POWERDOWN : public ASMGX_PM_ATT_GROUP {
public:
    using ASMGX_PM_ATT_GROUP::ASMGX_PM_ATT_GROUP;
    void process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) override {}
};
class ASMGX_PM_RX_PATH_ATT_RX_POWERDOWN : public ASMGX_PM_ATT_POWERDOWN {
public:
    using ASMGX_PM_ATT_POWERDOWN::ASMGX_PM_ATT_POWERDOWN;
};
class ASMGX_PM_DESER_ATT_DESER_POWERDOWN : public ASMGX_PM_ATT_POWERDOWN {
public:
    using ASMGX_PM_ATT_POWERDOWN::ASMGX_PM_ATT_POWERDOWN;
};

class ASMGX_PM_CDR_ATT_EARLY_EIOS_SEL : public ASMGX_PM_ATT_GROUP {
public:
    using ASMGX_PM_ATT_GROUP::ASMGX_PM_ATT_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override {
        if (!gate() || own_index() != 0)
            return;
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(IP(9067), 0);
        if (iterm == nullptr || !iterm->is_connected())
            return;
        std::vector<CDB_RE_NODE*> list;
        const bool core = asmcc_find_core_res_to_input(atom, IP(9067), 0, list);
        write(ASM_MODEL::s_atom_asm_index, core ? 1 : 0, streams);
    }
};

// ---------------------------------------------------------------------------------------------------------
// The factory's maker

struct SEL_CLASS {
    int first, last;
    const char* name;
    ASM_ARCH_GROUP* (*make)(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker);
};

#define SEL_ROW(FIRST, LAST, NAME)                                                                           \
    { FIRST, LAST, #NAME, make_group<NAME> }
const SEL_CLASS CLASSES[] = {
    SEL_ROW(2839, 2839, ASMGX_PM_ATT_CDR_DESER_ATT_CLK_SEL),
    SEL_ROW(2840, 2840, ASMGX_PM_ATT_CDR_DESER_ATT_VCOBYPASS),
    SEL_ROW(2843, 2843, ASMGX_PM_RX_PATH_ATT_RX_POWERDOWN),
    SEL_ROW(2844, 2844, ASMGX_PM_RX_PATH_ATT_ENABLE_ATT_TXPATH),
    SEL_ROW(2845, 2845, ASMGX_PM_DESER_ATT_DESER_POWERDOWN),
    SEL_ROW(2846, 2846, ASMGX_PM_TX_PATH_ATT_ENABLE_ATT_TXPATH),
    SEL_ROW(2847, 2847, ASMGX_PM_ATT_TX_PATH_ATT_TERM_NTRI),
    SEL_ROW(2848, 2848, ASMGX_PM_TX_PATH_ATT_ENABLE_ICDR),
    SEL_ROW(2877, 2877, ASMGX_PM_PMA3_POWER_ENABLE),
    SEL_ROW(2884, 2884, ASMGX_PM_PMA3_TX_CGB_RX_IQCLK_SEL),
    SEL_ROW(2892, 2892, ASMGX_PM_PMA3_POWER_ENABLE),
    SEL_ROW(2902, 2902, ASMGX_PM_PMA3_POWER_ENABLE),
    SEL_ROW(2931, 2931, ASMGX_PM_PMA3_POWER_ENABLE),
    SEL_ROW(2934, 2934, ASMGX_PM_PMA3_POWER_ENABLE),
    SEL_ROW(2954, 2955, ASMGX_PM_PMA3_RX_REFCLK),
    SEL_ROW(3099, 3099, ASMGX_PM_PMA3_CDR_CLOCK_ENABLE),
    SEL_ROW(3103, 3103, ASMGX_PM_PMA3_POWER_ENABLE),
    SEL_ROW(3110, 3110, ASMGX_PM_PMA3_POWER_ENABLE),
    SEL_ROW(3112, 3112, ASMGX_PM_PMA3_LC_PLL_REFCLK_SEL),
    SEL_ROW(3113, 3113, ASMGX_PM_PMA3_LC_PLL_FBCLK_SEL),
    SEL_ROW(3139, 3139, ASMGX_PM_PMA3_LC_PLL_SEL_IQCLK),
    SEL_ROW(3142, 3142, ASMGX_PM_PMA3_REF_IQCLK_BUF_EN),
    SEL_ROW(3143, 3143, ASMGX_PM_PMA3_RX_IQCLK_BUF_EN),
    SEL_ROW(3144, 3144, ASMGX_PM_PMA3_CHNL_SEL_IQCLK),
    SEL_ROW(3145, 3145, ASMGX_PM_PMA3_PCLK_CLK_SEL),
    SEL_ROW(3154, 3154, ASMGX_PMA_INT_FFCLK_ENABLE),
    SEL_ROW(3156, 3156, ASMGX_PM_PMA3_CVP_MODE),
    SEL_ROW(3157, 3157, ASMGX_PM_PMA3_FORCE_MDIO_DIS_CSR_CTRL),
    SEL_ROW(3160, 3160, ASMGX_PM_ATT_PMA3_LTR_SEL),
    SEL_ROW(3161, 3161, ASMGX_PM_ATT_PMA3_PPM_LOCK_SEL),
    SEL_ROW(3162, 3162, ASMGX_PM_ATT_PMA3_RX_BBPD_CAL_EN),
    SEL_ROW(3180, 3180, ASMGX_PM_PMA3_VREG_SETTINGS),
    SEL_ROW(3181, 3181, ASMGX_PM_PMA3_VREG_PD),
    SEL_ROW(3182, 3182, ASMGX_PM_PMA3_VREG_ATBSEL),
    SEL_ROW(3187, 3187, ASMGX_PM_PMA3_LC_PLL_LC_IN_SEL),
    SEL_ROW(3188, 3191, ASMGX_PM_PMA3_CLKBUF),
    SEL_ROW(3192, 3192, ASMGX_PM_PMA3_FPLL_SEL_REF_IQCLK),
    SEL_ROW(3193, 3193, ASMGX_PM_PMA3_RTX_LOCAL_IB_EN),
    SEL_ROW(3195, 3195, ASMGX_OFFSET_CANCELLATION_ENA),
    SEL_ROW(3222, 3222, ASMGX_PMA_CDR_PLL_LTR_SEL),
    SEL_ROW(4470, 4472, ASMGX_HSSIIF_PMA_DIRECT_SEL),
    SEL_ROW(4473, 4473, ASMGX_HI_PMAIF_PMA_DATAIN_SEL),
    SEL_ROW(4474, 4474, ASMGX_HI_XCVRIF_PLD_DATAIN_SEL),
    SEL_ROW(4549, 4549, ASMGX_HI_6_C_X4_MODE),
    SEL_ROW(4560, 4560, ASMGX_PM_CDR_ATT_EARLY_EIOS_SEL),
    SEL_ROW(4583, 4583, ASMGX_PM_PMA3_FPLL_SEL_RX_IQCLK),
};

} // namespace

ASM_ARCH_GROUP* asmgx_make_pm_pma3_sel_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    const int type = static_cast<int>(arch_group->get_type());
    for (const SEL_CLASS& c : CLASSES)
        if (c.first <= type && type <= c.last)
            return c.make(arch_group, tracker);
    return asmgx_make_trmm_group(arch_group, tracker);
}

const std::map<std::string, std::vector<int>>& asmgx_pm_pma3_sel_class_ids() {
    static const std::map<std::string, std::vector<int>> IDS = [] {
        std::map<std::string, std::vector<int>> ids;
        for (const SEL_CLASS& c : CLASSES)
            for (int type = c.first; type <= c.last; ++type)
                ids[c.name].push_back(type);
        ids["ASMGX_TRMM_BASE_ADDR"] = {3194, 3467, 3468, 3469, 3470, 3471};
        return ids;
    }();
    return IDS;
}
