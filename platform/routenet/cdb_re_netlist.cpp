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
// The most terms a node takes in all.
constexpr unsigned MAX_TERMS = 1u << 31;

// The room of a node's term block for count terms: one more at a time up to eight (most nodes have one
// output and a few inputs), then doubling.
unsigned term_room(unsigned count) {
    if (count <= 8)
        return count;
    unsigned room = 16;
    while (room < count)
        room *= 2;
    return room;
}
} // namespace

// ---- CDB_RE_OBJECT ----

CDB_ATOM_POOLED_DEFINE(CDB_RE_OBJECT)

CDB_RE_OBJECT::CDB_RE_OBJECT(CDB_RE_NODE* node, bool is_output, DB_INPUT_PORT_TYPE port)
    : CDB_NET_ITERM(port),
      m_node_and_kind(reinterpret_cast<std::uintptr_t>(node) | (is_output ? OUTPUT_BIT : 0)) {
    static_assert(alignof(CDB_RE_NODE) > OUTPUT_BIT, "a node's address leaves the output bit free");
}

CDB_RE_OBJECT::~CDB_RE_OBJECT() {
    if (m_source != nullptr)
        set_source(nullptr);
}

CDB_RE_OBJECT::FANOUT_LIST CDB_RE_OBJECT::get_fanout() const {
    if (!is_output())
        return {};
    const auto* output = static_cast<const CDB_RE_OTERM_IMPL*>(this);
    return {output->m_fanout, output->m_fanout_count};
}

DB_OUTPUT_PORT_TYPE CDB_RE_OBJECT::get_output_port_type() const {
    return is_output() ? static_cast<const CDB_RE_OTERM_IMPL*>(this)->m_output_port_type
                       : DB_MAX_OUTPUT_PORT_TYPE;
}

void CDB_RE_OBJECT::set_output_port_type(DB_OUTPUT_PORT_TYPE port) {
    output().m_output_port_type = port;
}

void CDB_RE_OBJECT::reserve_fanout(unsigned count) {
    CDB_RE_OTERM_IMPL& list = output();
    if (count > list.m_fanout_room)
        list.set_fanout_room(count);
}

CDB_RE_OTERM_IMPL& CDB_RE_OBJECT::output() {
    ZEN_CHECK(is_output(), kTag);
    return static_cast<CDB_RE_OTERM_IMPL&>(*this);
}

CDB_ATOM_POOLED_DEFINE(CDB_RE_OTERM_IMPL)

CDB_RE_OTERM_IMPL::~CDB_RE_OTERM_IMPL() {
    while (m_fanout_count != 0)
        m_fanout[m_fanout_count - 1]->set_source(nullptr);
    CDB_ATOM_POOL::release_bytes(m_fanout, m_fanout_room * sizeof(CDB_RE_OBJECT*));
}

void CDB_RE_OTERM_IMPL::set_fanout_room(unsigned room) {
    auto** block = static_cast<CDB_RE_OBJECT**>(CDB_ATOM_POOL::allocate_bytes(room * sizeof(CDB_RE_OBJECT*)));
    std::copy(m_fanout, m_fanout + m_fanout_count, block);
    CDB_ATOM_POOL::release_bytes(m_fanout, m_fanout_room * sizeof(CDB_RE_OBJECT*));
    m_fanout = block;
    m_fanout_room = room;
}

void CDB_RE_OTERM_IMPL::append_fanout(CDB_RE_OBJECT* iterm) {
    if (m_fanout_count == m_fanout_room) {
        // One more at a time up to eight, then doubling.
        ZEN_CHECK(m_fanout_room <= 0x7fffffffu, kTag);
        set_fanout_room(m_fanout_room < 8 ? m_fanout_room + 1 : m_fanout_room * 2);
    }
    m_fanout[m_fanout_count++] = iterm;
}

void CDB_RE_OTERM_IMPL::erase_fanout(const CDB_RE_OBJECT* iterm) {
    // From the back: an output that opens its fan-out drops its inputs last first.
    unsigned place = m_fanout_count;
    while (place > 0 && m_fanout[place - 1] != iterm)
        --place;
    ZEN_CHECK(place > 0, kTag);
    std::copy(m_fanout + place, m_fanout + m_fanout_count, m_fanout + place - 1);
    --m_fanout_count;
}

void CDB_RE_OBJECT::set_source(CDB_RE_OBJECT* source) {
    ZEN_CHECK(!is_output(), kTag);
    ZEN_CHECK(source == nullptr || source->is_output(), kTag);
    if (source == m_source) {
        if (source != nullptr)
            note_driven(true);
        return;
    }
    if (m_source != nullptr) {
        m_source->output().erase_fanout(this);
        m_source = nullptr;
        note_driven(false);
    }
    if (source != nullptr) {
        source->output().append_fanout(this);
        m_source = source;
        note_driven(true);
    }
}

CDB_ATOM_OTERM* CDB_RE_OBJECT::get_equivalent_atom_oterm() const {
    const CDB_RE_NODE* node = get_my_node();
    if (!is_output() || node == nullptr || node->get_atom() == nullptr)
        return nullptr;
    for (unsigned place = 0; place < node->get_number_of_oterms(); ++place)
        if (node->get_output_term(place) == this)
            return node->get_atom()->get_output_term(place);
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
    const unsigned count = m_oterm_count + m_iterm_count;
    for (unsigned i = m_oterm_count; i < count; ++i)
        delete m_terms[i];
    for (unsigned i = 0; i < m_oterm_count; ++i)
        delete m_terms[i];
    CDB_ATOM_POOL::release_bytes(m_terms, term_room(count) * sizeof(CDB_RE_OBJECT*));
    m_terms = nullptr;
    m_oterm_count = 0;
    m_iterm_count = 0;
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
    CDB_RE_OBJECT* const* begin = m_terms;
    CDB_RE_OBJECT* const* end = m_terms + m_oterm_count + m_iterm_count;
    ZEN_CHECK(std::find(begin, end, term) == end, kTag);
}

void CDB_RE_NODE::grow_terms(unsigned more) {
    const unsigned count = m_oterm_count + m_iterm_count;
    ZEN_CHECK(more <= MAX_TERMS - count, kTag);
    const unsigned room = term_room(count);
    const unsigned wanted = term_room(count + more);
    if (wanted == room)
        return;
    auto** block =
        static_cast<CDB_RE_OBJECT**>(CDB_ATOM_POOL::allocate_bytes(wanted * sizeof(CDB_RE_OBJECT*)));
    std::copy(m_terms, m_terms + count, block);
    CDB_ATOM_POOL::release_bytes(m_terms, room * sizeof(CDB_RE_OBJECT*));
    m_terms = block;
}

void CDB_RE_NODE::set_input_term(CDB_RE_OBJECT* iterm, unsigned place) {
    adopt(iterm, false);
    ZEN_CHECK(place < MAX_INPUT_PLACES, kTag);
    if (place >= m_ordered_input_count)
        widen_input_places(place + 1);
    CDB_RE_OBJECT*& slot = m_terms[m_oterm_count + place];
    delete slot;
    slot = iterm;
    // Every other term keeps its place and so its index.
    iterm->set_port_index(place);
}

void CDB_RE_NODE::widen_input_places(unsigned places) {
    ZEN_CHECK(places <= MAX_INPUT_PLACES, kTag);
    if (places <= m_ordered_input_count)
        return;
    const unsigned grow = places - m_ordered_input_count;
    grow_terms(grow);
    CDB_RE_OBJECT** inputs = m_terms + m_oterm_count;
    std::copy_backward(inputs + m_ordered_input_count, inputs + m_iterm_count, inputs + m_iterm_count + grow);
    std::fill(inputs + m_ordered_input_count, inputs + places, nullptr);
    m_iterm_count += grow;
    m_ordered_input_count = places;
    for (unsigned i = places; i < m_iterm_count; ++i)
        if (inputs[i] != nullptr)
            inputs[i]->set_port_index(i);
}

void CDB_RE_NODE::add_unordered_fanin_term(CDB_RE_OBJECT* iterm) {
    adopt(iterm, false);
    grow_terms(1);
    iterm->set_port_index(m_iterm_count);
    m_terms[m_oterm_count + m_iterm_count] = iterm;
    ++m_iterm_count;
}

CDB_RE_OBJECT* CDB_RE_NODE::get_input_term_by_type(DB_INPUT_PORT_TYPE port, unsigned short index) const {
    for (TERM_ITERATOR it = begin_iterm(); it != end_iterm(); ++it)
        if (*it != nullptr && (*it)->get_port_type() == port && (*it)->get_literal_index() == index)
            return *it;
    return nullptr;
}

CDB_RE_OBJECT* CDB_RE_NODE::get_single_iterm() const {
    for (TERM_ITERATOR it = begin_iterm(); it != end_iterm(); ++it)
        if (*it != nullptr)
            return *it;
    return nullptr;
}

CDB_RE_OBJECT* CDB_RE_NODE::add_output_term(DB_OUTPUT_PORT_TYPE port) {
    CDB_RE_OBJECT* oterm = new CDB_RE_OTERM_IMPL(this, port);
    grow_terms(1);
    CDB_RE_OBJECT** inputs = m_terms + m_oterm_count;
    std::copy_backward(inputs, inputs + m_iterm_count, inputs + m_iterm_count + 1);
    m_terms[m_oterm_count++] = oterm;
    return oterm;
}

CDB_RE_OBJECT* CDB_RE_NODE::get_output_term_by_type(DB_OUTPUT_PORT_TYPE port) const {
    for (TERM_ITERATOR it = begin_oterm(); it != end_oterm(); ++it)
        if ((*it)->get_output_port_type() == port)
            return *it;
    return nullptr;
}

CDB_RE_OBJECT* CDB_RE_NODE::get_single_oterm() const {
    return m_oterm_count == 0 ? nullptr : m_terms[0];
}

std::vector<CDB_RE_NODE*> CDB_RE_NODE::get_fanout_nodes() const {
    std::vector<CDB_RE_NODE*> nodes;
    for (TERM_ITERATOR it = begin_oterm(); it != end_oterm(); ++it)
        for (CDB_RE_OBJECT* iterm : (*it)->get_fanout())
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
