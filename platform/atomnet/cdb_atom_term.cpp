#include "atomnet/cdb_atom_term.h"

#include "atomnet/cdb_atom_node.h"
#include "msgcore/msg_internal_error.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace {
const char* const kTag = "ATOMNET";

// The extra data of the terms that have some (m_has_extra), by term. Never destroyed: terms may be deleted
// while the program ends; a term's entry goes with it.
template <class TERM, class EXTRA> std::unordered_map<const TERM*, EXTRA>& extra_table() {
    static auto* s_table = new std::unordered_map<const TERM*, EXTRA>;
    return *s_table;
}

template <class TERM, class EXTRA> const EXTRA* find_in_extra_table(const TERM* term) {
    auto& table = extra_table<TERM, EXTRA>();
    auto found = table.find(term);
    return found == table.end() ? nullptr : &found->second;
}
} // namespace

// ---- CDB_ATOM_ITERM ----

CDB_ATOM_POOLED_DEFINE(CDB_ATOM_ITERM)
CDB_ATOM_POOLED_DEFINE(CDB_ATOM_OTERM)

CDB_ATOM_ITERM::CDB_ATOM_ITERM(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port)
    : CDB_NET_ITERM(port), m_node(atom) {}

CDB_ATOM_ITERM::~CDB_ATOM_ITERM() {
    if (m_source != nullptr)
        m_source->remove_fanout(this);
    if (m_has_extra)
        extra_table<CDB_ATOM_ITERM, EXTRA>().erase(this);
}

const CDB_ATOM_ITERM::EXTRA* CDB_ATOM_ITERM::find_extra() const {
    return m_has_extra ? find_in_extra_table<CDB_ATOM_ITERM, EXTRA>(this) : nullptr;
}

void CDB_ATOM_ITERM::set_source(CDB_ATOM_OTERM* source) {
    if (source == m_source) {
        if (source != nullptr)
            note_driven(true);
        return;
    }
    if (m_source != nullptr) {
        m_source->remove_fanout(this);
        m_source = nullptr;
        note_driven(false);
    }
    if (source != nullptr) {
        m_fanout_place = source->m_fanout_count;
        source->append_fanout(this);
        m_source = source;
        note_driven(true);
    }
}

CDB_ATOM_ITERM* CDB_ATOM_ITERM::get_next_fanout() const {
    if (m_source == nullptr)
        return nullptr;
    return m_fanout_place + 1 < m_source->m_fanout_count ? m_source->m_fanout[m_fanout_place + 1] : nullptr;
}

CDB_RE_OBJECT* CDB_ATOM_ITERM::get_equivalent_re_iterm() const {
    if (m_node == nullptr || m_node->get_routing_element() == nullptr || get_port_index() == ZEN_ALL_ONES)
        return nullptr;
    return m_node->get_routing_element()->get_input_term(get_port_index());
}

bool CDB_ATOM_ITERM::is_used_as(DB_INPUT_PORT_TYPE port) const {
    return std::find(begin_usage(), end_usage(), port) != end_usage();
}

CDB_ATOM_ITERM::EXTRA& CDB_ATOM_ITERM::extra() {
    m_has_extra = true;
    return extra_table<CDB_ATOM_ITERM, EXTRA>()[this];
}

void CDB_ATOM_ITERM::add_usage(DB_INPUT_PORT_TYPE port) {
    std::vector<DB_INPUT_PORT_TYPE>& usages = extra().usages;
    if (std::find(usages.begin(), usages.end(), port) == usages.end())
        usages.push_back(port);
}

const CDB_ATOM_ITERM::DELAY_CHAIN* CDB_ATOM_ITERM::find_delay_chain(int chain) const {
    const EXTRA* data = find_extra();
    if (data == nullptr)
        return nullptr;
    for (const DELAY_CHAIN& entry : data->delay_chains)
        if (entry.chain == chain)
            return &entry;
    return nullptr;
}

bool CDB_ATOM_ITERM::use_delay_chain(int chain) const {
    return find_delay_chain(chain) != nullptr;
}

int CDB_ATOM_ITERM::get_delay_chain_index(int chain) const {
    const DELAY_CHAIN* entry = find_delay_chain(chain);
    return entry == nullptr ? -1 : entry->index;
}

int CDB_ATOM_ITERM::get_delay_chain(int chain) const {
    const DELAY_CHAIN* entry = find_delay_chain(chain);
    return entry == nullptr ? -1 : entry->setting;
}

void CDB_ATOM_ITERM::set_delay_chain(int chain, int index, int setting) {
    std::vector<DELAY_CHAIN>& chains = extra().delay_chains;
    for (DELAY_CHAIN& entry : chains)
        if (entry.chain == chain) {
            entry.index = index;
            entry.setting = setting;
            return;
        }
    chains.push_back(DELAY_CHAIN{chain, index, setting});
}

// ---- CDB_ATOM_OTERM ----

CDB_ATOM_OTERM::CDB_ATOM_OTERM(CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port)
    : CDB_NET_OTERM(port), m_registered(port == DB_REG_OUT), m_node(atom) {}

CDB_ATOM_OTERM::EXTRA& CDB_ATOM_OTERM::extra() {
    m_has_extra = true;
    return extra_table<CDB_ATOM_OTERM, EXTRA>()[this];
}

const CDB_ATOM_OTERM::EXTRA* CDB_ATOM_OTERM::find_extra() const {
    return m_has_extra ? find_in_extra_table<CDB_ATOM_OTERM, EXTRA>(this) : nullptr;
}

CDB_ATOM_OTERM::~CDB_ATOM_OTERM() {
    disconnect_all_fanout();
    CDB_ATOM_POOL::release_bytes(m_fanout, cdb_atom_list_room(m_fanout_room) * sizeof(CDB_ATOM_ITERM*));
    m_fanout = nullptr;
    if (m_has_extra)
        extra_table<CDB_ATOM_OTERM, EXTRA>().erase(this);
}

void CDB_ATOM_OTERM::disconnect_all_fanout() {
    // Open the inputs from the last so that no place needs renumbering.
    while (m_fanout_count != 0)
        m_fanout[m_fanout_count - 1]->set_source(nullptr);
}

void CDB_ATOM_OTERM::append_fanout(CDB_ATOM_ITERM* iterm) {
    const std::size_t room = cdb_atom_list_room(m_fanout_room);
    if (m_fanout_count == room) {
        const unsigned char code = cdb_atom_list_grown_room(m_fanout_room);
        auto** block = static_cast<CDB_ATOM_ITERM**>(
            CDB_ATOM_POOL::allocate_bytes(cdb_atom_list_room(code) * sizeof(CDB_ATOM_ITERM*)));
        if (m_fanout_count != 0)
            std::memcpy(block, m_fanout, m_fanout_count * sizeof(CDB_ATOM_ITERM*));
        CDB_ATOM_POOL::release_bytes(m_fanout, room * sizeof(CDB_ATOM_ITERM*));
        m_fanout = block;
        m_fanout_room = code;
    }
    m_fanout[m_fanout_count++] = iterm;
}

void CDB_ATOM_OTERM::remove_fanout(CDB_ATOM_ITERM* iterm) {
    unsigned place = iterm->m_fanout_place;
    ZEN_CHECK(place < m_fanout_count && m_fanout[place] == iterm, kTag);
    --m_fanout_count;
    std::memmove(m_fanout + place, m_fanout + place + 1, (m_fanout_count - place) * sizeof(CDB_ATOM_ITERM*));
    for (unsigned i = place; i < m_fanout_count; ++i)
        m_fanout[i]->m_fanout_place = i;
}

unsigned CDB_ATOM_OTERM::get_number_of_fanout_nodes() const {
    std::vector<const CDB_ATOM_NODE*> nodes;
    nodes.reserve(m_fanout_count);
    for (const CDB_ATOM_ITERM* iterm : get_fanout())
        nodes.push_back(iterm->get_my_node());
    // Only counted, so the order of the sort does not matter.
    std::sort(nodes.begin(), nodes.end(), std::less<const CDB_ATOM_NODE*>());
    return static_cast<unsigned>(std::unique(nodes.begin(), nodes.end()) - nodes.begin());
}

bool CDB_ATOM_OTERM::is_used_as(DB_OUTPUT_PORT_TYPE port) const {
    return std::find(begin_usage(), end_usage(), port) != end_usage();
}

void CDB_ATOM_OTERM::add_usage(DB_OUTPUT_PORT_TYPE port) {
    std::vector<DB_OUTPUT_PORT_TYPE>& usages = extra().usages;
    if (std::find(usages.begin(), usages.end(), port) == usages.end())
        usages.push_back(port);
}

CDB_RE_OBJECT* CDB_ATOM_OTERM::get_equivalent_re_oterm() const {
    if (m_node == nullptr || m_node->get_routing_element() == nullptr)
        return nullptr;
    for (unsigned place = 0; place < m_node->get_number_of_oterms(); ++place)
        if (m_node->get_output_term(place) == this)
            return m_node->get_routing_element()->get_output_term(place);
    return nullptr;
}

std::string CDB_ATOM_OTERM::get_string_hpath() const {
    const EXTRA* data = find_extra();
    if (data != nullptr && !data->hpath.empty())
        return data->hpath;
    return m_node == nullptr ? std::string() : m_node->get_string_hpath();
}

const HDB_INSTANCE_NAME* CDB_ATOM_OTERM::get_instance_name() const {
    const EXTRA* data = find_extra();
    if (data != nullptr && data->instance_name != nullptr)
        return data->instance_name;
    return m_node == nullptr ? nullptr : m_node->get_instance_name();
}

bool cdb_is_connected(const CDB_NET_ITERM* iterm) {
    return iterm != nullptr && iterm->is_connected();
}
bool cdb_is_connected(const CDB_ATOM_ITERM* iterm) {
    return iterm != nullptr && iterm->is_connected();
}
bool cdb_is_connected(const CDB_ATOM_OTERM* oterm) {
    return oterm != nullptr && oterm->has_fanout();
}
