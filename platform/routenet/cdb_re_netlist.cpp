#include "routenet/cdb_re_netlist.h"

#include "atomnet/cdb_atom_node.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <unordered_map>

namespace {
const char* const kTag = "ROUTENET";

// The netlists after the first that list a node (CDB_RE_NODE::m_listed_more). Never destroyed: nodes may
// be deleted while the program ends; a node's entry goes with it.
std::unordered_map<const CDB_RE_NODE*, std::vector<CDB_RE_NETLIST*>>& further_listings() {
    static auto* s_more = new std::unordered_map<const CDB_RE_NODE*, std::vector<CDB_RE_NETLIST*>>;
    return *s_more;
}
// The index, row and column of the nodes that had any set; a node's entry goes with it.
struct RE_POSITION {
    ulong32 index = ZEN_ALL_ONES;
    long32 row = -1;
    long32 col = -1;
};
std::unordered_map<const CDB_RE_NODE*, RE_POSITION>& positions() {
    static auto* s_positions = new std::unordered_map<const CDB_RE_NODE*, RE_POSITION>;
    return *s_positions;
}

// The most input places a node takes (its ordered count has 29 bits).
constexpr unsigned MAX_INPUT_PLACES = (1u << 29) - 1;
} // namespace

// ---- CDB_RE_OBJECT ----

CDB_ATOM_POOLED_DEFINE(CDB_RE_OBJECT)

CDB_RE_OBJECT::CDB_RE_OBJECT(CDB_RE_NODE* node, bool is_output, DB_INPUT_PORT_TYPE port)
    : CDB_NET_ITERM(port), m_node(node), m_is_output(is_output) {}

CDB_RE_OBJECT::~CDB_RE_OBJECT() {
    if (m_source != nullptr)
        set_source(nullptr);
}

const CDB_RE_OBJECT::FANOUT_VECTOR& CDB_RE_OBJECT::get_fanout() const {
    static const FANOUT_VECTOR s_none;
    return m_is_output ? static_cast<const CDB_RE_OTERM_IMPL*>(this)->m_fanout : s_none;
}

DB_OUTPUT_PORT_TYPE CDB_RE_OBJECT::get_output_port_type() const {
    return m_is_output ? static_cast<const CDB_RE_OTERM_IMPL*>(this)->m_output_port_type
                       : DB_MAX_OUTPUT_PORT_TYPE;
}

void CDB_RE_OBJECT::set_output_port_type(DB_OUTPUT_PORT_TYPE port) {
    ZEN_CHECK(m_is_output, kTag);
    static_cast<CDB_RE_OTERM_IMPL*>(this)->m_output_port_type = port;
}

void CDB_RE_OBJECT::reserve_fanout(unsigned count) {
    FANOUT_VECTOR& list = fanout();
    if (count > list.capacity())
        list.reserve(count);
}

CDB_RE_OBJECT::FANOUT_VECTOR& CDB_RE_OBJECT::fanout() {
    ZEN_CHECK(m_is_output, kTag);
    return static_cast<CDB_RE_OTERM_IMPL*>(this)->m_fanout;
}

CDB_ATOM_POOLED_DEFINE(CDB_RE_OTERM_IMPL)

CDB_RE_OTERM_IMPL::~CDB_RE_OTERM_IMPL() {
    while (!m_fanout.empty())
        m_fanout.back()->set_source(nullptr);
}

void CDB_RE_OBJECT::set_source(CDB_RE_OBJECT* source) {
    ZEN_CHECK(!m_is_output, kTag);
    ZEN_CHECK(source == nullptr || source->m_is_output, kTag);
    if (source == m_source) {
        if (source != nullptr)
            note_driven(true);
        return;
    }
    if (m_source != nullptr) {
        FANOUT_VECTOR& fanout = m_source->fanout();
        ZEN_CHECK(m_fanout_place < fanout.size() && fanout[m_fanout_place] == this, kTag);
        fanout.erase(fanout.begin() + m_fanout_place);
        for (unsigned i = m_fanout_place; i < fanout.size(); ++i)
            fanout[i]->m_fanout_place = i;
        m_source = nullptr;
        note_driven(false);
    }
    if (source != nullptr) {
        FANOUT_VECTOR& fanout = source->fanout();
        m_fanout_place = static_cast<unsigned>(fanout.size());
        cdb_atom_reserve_one_more(fanout);
        fanout.push_back(this);
        m_source = source;
        note_driven(true);
    }
}

CDB_ATOM_OTERM* CDB_RE_OBJECT::get_equivalent_atom_oterm() const {
    if (!m_is_output || m_node == nullptr || m_node->get_atom() == nullptr)
        return nullptr;
    for (unsigned place = 0; place < m_node->get_number_of_oterms(); ++place)
        if (m_node->get_output_term(place) == this)
            return m_node->get_atom()->get_output_term(place);
    return nullptr;
}

bool cdb_is_connected(const CDB_RE_OBJECT* term) {
    if (term == nullptr)
        return false;
    return term->is_output() ? term->get_number_of_fanout() != 0 : term->is_connected();
}

// ---- CDB_RE_NODE ----

CDB_ATOM_POOLED_DEFINE(CDB_RE_NODE)

CDB_RE_NODE::~CDB_RE_NODE() {
    for (CDB_RE_OBJECT* iterm : m_iterms)
        delete iterm;
    m_iterms.clear();
    for (CDB_RE_OBJECT* oterm : m_oterms)
        delete oterm;
    m_oterms.clear();
    set_atom(nullptr);
    std::vector<CDB_RE_NETLIST*> listed_by;
    if (m_listed_first != nullptr)
        listed_by.push_back(m_listed_first);
    if (m_listed_more) {
        auto found = further_listings().find(this);
        if (found != further_listings().end()) {
            listed_by.insert(listed_by.end(), found->second.begin(), found->second.end());
            further_listings().erase(found);
        }
    }
    m_listed_first = nullptr;
    m_listed_more = false;
    for (CDB_RE_NETLIST* netlist : listed_by)
        netlist->forget_node(this);
    if (m_has_position)
        positions().erase(this);
}

ulong32 CDB_RE_NODE::get_index() const {
    return m_has_position ? positions().at(this).index : ZEN_ALL_ONES;
}
long32 CDB_RE_NODE::get_row() const {
    return m_has_position ? positions().at(this).row : -1;
}
long32 CDB_RE_NODE::get_col() const {
    return m_has_position ? positions().at(this).col : -1;
}
void CDB_RE_NODE::set_index(ulong32 index) {
    positions()[this].index = index;
    m_has_position = true;
}
void CDB_RE_NODE::set_row_col(long32 row, long32 col) {
    RE_POSITION& position = positions()[this];
    position.row = row;
    position.col = col;
    m_has_position = true;
}

void CDB_RE_NODE::note_listed_by(CDB_RE_NETLIST* netlist) {
    if (m_listed_first == nullptr) {
        m_listed_first = netlist;
        return;
    }
    ZEN_CHECK(m_listed_first != netlist, kTag);
    std::vector<CDB_RE_NETLIST*>& more = further_listings()[this];
    ZEN_CHECK(std::find(more.begin(), more.end(), netlist) == more.end(), kTag);
    more.push_back(netlist);
    m_listed_more = true;
}

bool CDB_RE_NODE::note_unlisted_by(const CDB_RE_NETLIST* netlist) {
    auto found = m_listed_more ? further_listings().find(this) : further_listings().end();
    if (m_listed_first == netlist) {
        m_listed_first = nullptr;
        if (found != further_listings().end() && !found->second.empty()) {
            m_listed_first = found->second.front();
            found->second.erase(found->second.begin());
        }
    } else {
        if (found == further_listings().end())
            return false;
        auto it = std::find(found->second.begin(), found->second.end(), netlist);
        if (it == found->second.end())
            return false;
        found->second.erase(it);
    }
    if (found != further_listings().end() && found->second.empty()) {
        further_listings().erase(found);
        m_listed_more = false;
    }
    return true;
}

void CDB_RE_NODE::set_atom(CDB_ATOM_NODE* atom) {
    if (atom != nullptr)
        atom->set_routing_element(this);
    else if (m_atom != nullptr)
        m_atom->set_routing_element(nullptr);
}

void CDB_RE_NODE::adopt(CDB_RE_OBJECT* term, bool output) {
    ZEN_CHECK(term != nullptr, kTag);
    ZEN_CHECK(term->get_my_node() == this, kTag);
    ZEN_CHECK(term->is_output() == output, kTag);
    ZEN_CHECK(std::find(m_iterms.begin(), m_iterms.end(), term) == m_iterms.end(), kTag);
    ZEN_CHECK(std::find(m_oterms.begin(), m_oterms.end(), term) == m_oterms.end(), kTag);
}

void CDB_RE_NODE::set_input_term(CDB_RE_OBJECT* iterm, unsigned place) {
    adopt(iterm, false);
    ZEN_CHECK(place < MAX_INPUT_PLACES, kTag);
    if (place >= m_ordered_input_count)
        widen_input_places(place + 1);
    delete m_iterms[place];
    m_iterms[place] = iterm;
    // Every other term keeps its place and so its index.
    iterm->set_port_index(place);
}

void CDB_RE_NODE::widen_input_places(unsigned places) {
    ZEN_CHECK(places <= MAX_INPUT_PLACES, kTag);
    if (places <= m_ordered_input_count)
        return;
    const unsigned grow = places - m_ordered_input_count;
    if (grow == 1)
        cdb_atom_reserve_one_more(m_iterms);
    else if (m_iterms.size() + grow > m_iterms.capacity())
        m_iterms.reserve(m_iterms.size() + grow);
    m_iterms.insert(m_iterms.begin() + m_ordered_input_count, grow, nullptr);
    m_ordered_input_count = places;
    for (unsigned i = places; i < m_iterms.size(); ++i)
        if (m_iterms[i] != nullptr)
            m_iterms[i]->set_port_index(i);
}

void CDB_RE_NODE::add_unordered_fanin_term(CDB_RE_OBJECT* iterm) {
    adopt(iterm, false);
    iterm->set_port_index(static_cast<ulong32>(m_iterms.size()));
    m_iterms.push_back(iterm);
}

CDB_RE_OBJECT* CDB_RE_NODE::get_input_term_by_type(DB_INPUT_PORT_TYPE port, unsigned short index) const {
    for (CDB_RE_OBJECT* iterm : m_iterms)
        if (iterm != nullptr && iterm->get_port_type() == port && iterm->get_literal_index() == index)
            return iterm;
    return nullptr;
}

CDB_RE_OBJECT* CDB_RE_NODE::get_single_iterm() const {
    for (CDB_RE_OBJECT* iterm : m_iterms)
        if (iterm != nullptr)
            return iterm;
    return nullptr;
}

CDB_RE_OBJECT* CDB_RE_NODE::add_output_term(DB_OUTPUT_PORT_TYPE port) {
    CDB_RE_OBJECT* oterm = new CDB_RE_OTERM_IMPL(this, port);
    cdb_atom_reserve_one_more(m_oterms);
    m_oterms.push_back(oterm);
    return oterm;
}

CDB_RE_OBJECT* CDB_RE_NODE::get_output_term_by_type(DB_OUTPUT_PORT_TYPE port) const {
    for (CDB_RE_OBJECT* oterm : m_oterms)
        if (oterm->get_output_port_type() == port)
            return oterm;
    return nullptr;
}

CDB_RE_OBJECT* CDB_RE_NODE::get_single_oterm() const {
    return m_oterms.empty() ? nullptr : m_oterms.front();
}

std::vector<CDB_RE_NODE*> CDB_RE_NODE::get_fanout_nodes() const {
    std::vector<CDB_RE_NODE*> nodes;
    for (const CDB_RE_OBJECT* oterm : m_oterms)
        for (CDB_RE_OBJECT* iterm : oterm->get_fanout())
            if (std::find(nodes.begin(), nodes.end(), iterm->get_my_node()) == nodes.end())
                nodes.push_back(iterm->get_my_node());
    return nodes;
}

// ---- CDB_RE_NETLIST ----

CDB_RE_NETLIST::~CDB_RE_NETLIST() {
    clear_all_data();
}

void CDB_RE_NETLIST::add_node(CDB_RE_NODE* node) {
    if (node != nullptr)
        node->note_listed_by(this);
    m_nodes.push_back(node);
}

void CDB_RE_NETLIST::forget_node(CDB_RE_NODE* node) {
    auto it = std::find(m_nodes.begin(), m_nodes.end(), node);
    if (it != m_nodes.end())
        m_nodes.erase(it);
}

bool CDB_RE_NETLIST::remove_node(CDB_RE_NODE* node) {
    if (node == nullptr || !node->note_unlisted_by(this))
        return false;
    forget_node(node);
    return true;
}

void CDB_RE_NETLIST::clear_all_data() {
    NODE_VECTOR nodes;
    nodes.swap(m_nodes);
    for (CDB_RE_NODE* node : nodes)
        if (node != nullptr)
            node->note_unlisted_by(this);
    if (m_owns_nodes)
        for (CDB_RE_NODE* node : nodes)
            delete node;
}
