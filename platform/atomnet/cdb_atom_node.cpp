#include "atomnet/cdb_atom_node.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "hierbase/hdb_instance_name.h"
#include "msgcore/msg_internal_error.h"
#include "routenet/cdb_re_netlist.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace {

const char* const kTag = "ATOMNET";

using LEGAL_BITS = std::bitset<CDB_ATOM_NODE::MAX_ATOM_BITS>;

struct NODE_STATICS {
    unsigned next_id = 0;
    CDB_ATOM_NETLIST* netlist = nullptr;
};

NODE_STATICS& statics() {
    static NODE_STATICS s_statics;
    return s_statics;
}

// The legal bits of the atoms whose bits were changed from their kind's; look-ups only. Never destroyed:
// atoms may be deleted while the program ends.
std::unordered_map<const CDB_ATOM_NODE*, LEGAL_BITS>& own_legal_bits() {
    static auto* s_own = new std::unordered_map<const CDB_ATOM_NODE*, LEGAL_BITS>;
    return *s_own;
}

// Router-created wires alive in the process: while there are none, the wire test answers without reading
// the atom, which the walks over fan-outs would otherwise fetch from memory once per destination.
unsigned s_live_wires = 0;

} // namespace

struct CDB_ATOM_NODE::RARE {
    std::vector<PORT_ANSWERS> port_answers;
    std::vector<CDB_ATOM_NETLIST*> listed_more;
};

namespace {

// The rare data of the nodes that have some (m_has_rare). Never destroyed: atoms may be deleted while the
// program ends; a node's entry goes with it.
std::unordered_map<const CDB_ATOM_NODE*, CDB_ATOM_NODE::RARE>& rare_table() {
    static auto* s_rare = new std::unordered_map<const CDB_ATOM_NODE*, CDB_ATOM_NODE::RARE>;
    return *s_rare;
}

void reset_statics() {
    statics() = NODE_STATICS();
    own_legal_bits().clear();
}

const bool s_reset_registered = standin_register_reset("atomnet", reset_statics);

// The kind's legal bits, read from the kind table.
LEGAL_BITS kind_legal_bits(CDB_ATOM_TYPE type) {
    LEGAL_BITS bits;
    if (const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(type))
        for (int bit : info->legal_bits)
            if (bit >= 0 && static_cast<unsigned>(bit) < CDB_ATOM_NODE::MAX_ATOM_BITS)
                bits.set(bit);
    return bits;
}

bool kind_bit_is_legal(CDB_ATOM_TYPE type, int bit) {
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(type);
    return info != nullptr &&
           std::find(info->legal_bits.begin(), info->legal_bits.end(), bit) != info->legal_bits.end();
}

// The name of every node that has none.
const std::string& empty_name() {
    static const std::string* s_empty = new std::string;
    return *s_empty;
}

// Paths come from the small-block pools: a design has one per atom.
char* new_text(const std::string& text) {
    const std::size_t size = text.size() + 1;
    auto* copy = static_cast<char*>(CDB_ATOM_POOL::allocate_bytes(size));
    std::memcpy(copy, text.c_str(), size);
    return copy;
}

void delete_text(char* text) {
    if (text != nullptr)
        CDB_ATOM_POOL::release_bytes(text, std::strlen(text) + 1);
}

// Whether the name's hierarchy path (its lineage's names joined by '|') is the text.
bool spells(const HDB_INSTANCE_NAME* name, std::string_view text) {
    for (; name != nullptr; name = name->get_parent()) {
        const std::string& part = name->get_name();
        if (text.size() < part.size() || text.substr(text.size() - part.size()) != part)
            return false;
        text.remove_suffix(part.size());
        if (name->get_parent() != nullptr) {
            if (text.empty() || text.back() != '|')
                return false;
            text.remove_suffix(1);
        }
    }
    return text.empty();
}

} // namespace

CDB_ATOM_POOLED_DEFINE(CDB_ATOM_NODE)

CDB_ATOM_NODE::CDB_ATOM_NODE(CDB_ATOM_TYPE type, const std::string& name, const std::string& hpath)
    : m_id(statics().next_id++), m_type(type), m_instance_name_unique(true), m_user_inserted(false),
      m_powers_up(false), m_turbo(false), m_pci_io(false), m_own_legal_bits(false), m_has_rare(false),
      m_hpath_is_name(false), m_own_name(!name.empty()),
      m_name(name.empty() ? &empty_name() : new std::string(name)) {
    if (has_role(CDB_ATOM_ROLE_WIRE))
        ++s_live_wires;
    if (!hpath.empty())
        m_hpath = new_text(hpath);
}

CDB_ATOM_NODE::~CDB_ATOM_NODE() {
    if (has_role(CDB_ATOM_ROLE_WIRE))
        --s_live_wires;
    for (unsigned i = 0; i < m_terms.input_count(); ++i)
        delete m_terms.inputs()[i];
    for (unsigned i = 0; i < m_terms.output_count(); ++i)
        delete m_terms.outputs()[i];
    m_terms.clear();
    set_routing_element(nullptr);
    delete_text(m_hpath);
    m_hpath = nullptr;
    if (m_own_legal_bits)
        own_legal_bits().erase(this);
    CDB_ATOM_NETLIST* first = m_listed_first;
    std::vector<CDB_ATOM_NETLIST*> more;
    if (m_has_rare) {
        auto found = rare_table().find(this);
        if (found != rare_table().end()) {
            more.swap(found->second.listed_more);
            rare_table().erase(found);
        }
        m_has_rare = false;
    }
    m_listed_first = nullptr;
    if (first != nullptr)
        first->forget_node(this);
    for (CDB_ATOM_NETLIST* netlist : more)
        netlist->forget_node(this);
    if (m_own_name)
        delete m_name;
}

std::string CDB_ATOM_NODE::get_string_hpath() const {
    if (m_hpath_is_name)
        return m_instance_name->get_hierarchy_path();
    return m_hpath != nullptr ? std::string(m_hpath) : std::string();
}

void CDB_ATOM_NODE::set_instance_name(const HDB_INSTANCE_NAME* name) {
    if (name == m_instance_name)
        return;
    if (m_hpath_is_name) {
        m_hpath = new_text(m_instance_name->get_hierarchy_path());
        m_hpath_is_name = false;
    }
    if (!m_own_name && !m_name->empty()) {
        // The name was the old instance name's.
        m_name = new std::string(*m_name);
        m_own_name = true;
    }
    m_instance_name = name;
    if (name != nullptr && m_own_name && name->get_name() == *m_name) {
        delete m_name;
        m_name = &name->get_name();
        m_own_name = false;
    }
    if (name != nullptr && m_hpath != nullptr && spells(name, m_hpath)) {
        delete_text(m_hpath);
        m_hpath = nullptr;
        m_hpath_is_name = true;
    }
}

const CDB_ATOM_NODE::RARE* CDB_ATOM_NODE::rare() const {
    if (!m_has_rare)
        return nullptr;
    auto found = rare_table().find(this);
    return found == rare_table().end() ? nullptr : &found->second;
}

CDB_ATOM_NODE::RARE& CDB_ATOM_NODE::make_rare() {
    m_has_rare = true;
    return rare_table()[this];
}

void CDB_ATOM_NODE::drop_rare_if_empty() {
    const RARE* data = rare();
    if (data != nullptr && data->port_answers.empty() && data->listed_more.empty()) {
        rare_table().erase(this);
        m_has_rare = false;
    }
}

void CDB_ATOM_NODE::set_netlist(CDB_ATOM_NETLIST* netlist) {
    statics().netlist = netlist;
}
CDB_ATOM_NETLIST* CDB_ATOM_NODE::get_netlist() {
    return statics().netlist;
}
void CDB_ATOM_NODE::reset_next_id(unsigned next_id) {
    statics().next_id = next_id;
}
bool CDB_ATOM_NODE::router_created_wires_exist() {
    return s_live_wires != 0;
}

unsigned CDB_ATOM_NODE::get_next_id() {
    return statics().next_id;
}

void CDB_ATOM_NODE::delete_node() {
    delete this;
}

CDB_ATOM_BASIC_TYPE CDB_ATOM_NODE::get_basic_type() const {
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(m_type);
    return info == nullptr ? static_cast<CDB_ATOM_BASIC_TYPE>(m_type) : info->basic_type;
}

int CDB_ATOM_NODE::get_primitive_type() const {
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(m_type);
    return info == nullptr ? static_cast<int>(m_type) : info->primitive_type;
}

void CDB_ATOM_NODE::set_routing_element(CDB_RE_NODE* re_node) {
    if (re_node == m_routing_element)
        return;
    if (m_routing_element != nullptr && m_routing_element->m_atom == this)
        m_routing_element->m_atom = nullptr;
    m_routing_element = re_node;
    if (re_node != nullptr) {
        if (re_node->m_atom != nullptr && re_node->m_atom != this)
            re_node->m_atom->m_routing_element = nullptr;
        re_node->m_atom = this;
    }
}

void CDB_ATOM_NODE::set_atom_type(CDB_ATOM_TYPE type) {
    if (has_role(CDB_ATOM_ROLE_WIRE))
        --s_live_wires;
    if (m_own_legal_bits) {
        auto it = own_legal_bits().find(this);
        if (it != own_legal_bits().end())
            it->second = kind_legal_bits(type) | (it->second & ~kind_legal_bits(m_type));
    }
    m_type = type;
    if (has_role(CDB_ATOM_ROLE_WIRE))
        ++s_live_wires;
}

// ---- bits ----

bool CDB_ATOM_NODE::bit_is_legal(CDB_ATOM_BITS_ENUM bit) const {
    if (bit < 0 || static_cast<unsigned>(bit) >= MAX_ATOM_BITS)
        return false;
    if (m_own_legal_bits) {
        const auto& own = own_legal_bits();
        auto it = own.find(this);
        if (it != own.end())
            return it->second.test(bit);
    }
    return kind_bit_is_legal(m_type, bit);
}

void CDB_ATOM_NODE::set_bit_legal(CDB_ATOM_BITS_ENUM bit, bool legal) {
    ZEN_CHECK(bit >= 0 && static_cast<unsigned>(bit) < MAX_ATOM_BITS, kTag);
    if (bit_is_legal(bit) == legal)
        return;
    auto& own = own_legal_bits();
    auto it = own.find(this);
    if (!m_own_legal_bits || it == own.end())
        it = own.emplace(this, kind_legal_bits(m_type)).first;
    m_own_legal_bits = true;
    it->second.set(bit, legal);
}

void CDB_ATOM_NODE::set_bit(CDB_ATOM_BITS_ENUM bit, bool value) {
    ZEN_CHECK(bit >= 0 && static_cast<unsigned>(bit) < MAX_ATOM_BITS, kTag);
    m_bits.set(bit, value);
}

// ---- terms ----

namespace {
// The slots a block holds for a number of terms: as many while there are few (most atoms have a few
// terms and never gain one after the load), doubling beyond.
std::size_t term_room(std::size_t terms) {
    if (terms <= 8)
        return terms;
    std::size_t room = 16;
    while (room < terms)
        room *= 2;
    return room;
}
} // namespace

void CDB_ATOM_NODE::TERM_LISTS::open_slot(unsigned at) {
    const std::size_t count = input_count() + output_count();
    const std::size_t room = term_room(count);
    const std::size_t wanted = term_room(count + 1);
    if (wanted == room) {
        std::memmove(slots() + at + 1, slots() + at, (count - at) * sizeof(void*));
        return;
    }
    auto* block = static_cast<HEAD*>(CDB_ATOM_POOL::allocate_bytes(sizeof(HEAD) + wanted * sizeof(void*)));
    *block = m_block == nullptr ? HEAD{0, 0} : *m_block;
    void** to = reinterpret_cast<void**>(block + 1);
    if (m_block != nullptr) {
        std::memcpy(to, slots(), at * sizeof(void*));
        std::memcpy(to + at + 1, slots() + at, (count - at) * sizeof(void*));
        CDB_ATOM_POOL::release_bytes(m_block, sizeof(HEAD) + room * sizeof(void*));
    }
    m_block = block;
}

void CDB_ATOM_NODE::TERM_LISTS::close_slot(unsigned at) {
    const std::size_t count = input_count() + output_count();
    const std::size_t room = term_room(count);
    const std::size_t wanted = term_room(count - 1);
    if (wanted == room) {
        std::memmove(slots() + at, slots() + at + 1, (count - at - 1) * sizeof(void*));
        return;
    }
    HEAD* block = nullptr;
    if (wanted != 0) {
        block = static_cast<HEAD*>(CDB_ATOM_POOL::allocate_bytes(sizeof(HEAD) + wanted * sizeof(void*)));
        *block = *m_block;
        void** to = reinterpret_cast<void**>(block + 1);
        std::memcpy(to, slots(), at * sizeof(void*));
        std::memcpy(to + at, slots() + at + 1, (count - at - 1) * sizeof(void*));
    }
    CDB_ATOM_POOL::release_bytes(m_block, sizeof(HEAD) + room * sizeof(void*));
    m_block = block;
}

void CDB_ATOM_NODE::TERM_LISTS::insert_input(unsigned place, CDB_ATOM_ITERM* iterm) {
    open_slot(place);
    slots()[place] = iterm;
    ++m_block->inputs;
}

void CDB_ATOM_NODE::TERM_LISTS::append_output(CDB_ATOM_OTERM* oterm) {
    const unsigned at = input_count() + output_count();
    open_slot(at);
    slots()[at] = oterm;
    ++m_block->outputs;
}

void CDB_ATOM_NODE::TERM_LISTS::erase_input(unsigned place) {
    const HEAD counts{m_block->inputs - 1, m_block->outputs};
    close_slot(place);
    if (m_block != nullptr)
        *m_block = counts;
}

void CDB_ATOM_NODE::TERM_LISTS::erase_output(unsigned place) {
    const HEAD counts{m_block->inputs, m_block->outputs - 1};
    close_slot(m_block->inputs + place);
    if (m_block != nullptr)
        *m_block = counts;
}

void CDB_ATOM_NODE::TERM_LISTS::clear() {
    if (m_block == nullptr)
        return;
    CDB_ATOM_POOL::release_bytes(m_block, sizeof(HEAD) +
                                              term_room(m_block->inputs + m_block->outputs) * sizeof(void*));
    m_block = nullptr;
}

CDB_ATOM_ITERM* CDB_ATOM_NODE::get_input_term(unsigned place) const {
    return place < m_terms.input_count() ? m_terms.inputs()[place] : nullptr;
}

CDB_ATOM_OTERM* CDB_ATOM_NODE::get_output_term(unsigned place) const {
    return place < m_terms.output_count() ? m_terms.outputs()[place] : nullptr;
}

CDB_ATOM_ITERM* CDB_ATOM_NODE::get_input_term_by_type(DB_INPUT_PORT_TYPE port, unsigned short index) const {
    for (ITERM_ITERATOR it = begin_iterm(); it != end_iterm(); ++it)
        if (CDB_ATOM_ITERM* iterm = *it;
            iterm != nullptr && iterm->get_port_type() == port && iterm->get_literal_index() == index)
            return iterm;
    return nullptr;
}

CDB_ATOM_OTERM* CDB_ATOM_NODE::get_output_term_by_type(DB_OUTPUT_PORT_TYPE port, unsigned short index) const {
    for (OTERM_ITERATOR it = begin_oterm(); it != end_oterm(); ++it)
        if (CDB_ATOM_OTERM* oterm = *it;
            oterm != nullptr && oterm->get_port_type() == port && oterm->get_literal_index() == index)
            return oterm;
    return nullptr;
}

CDB_ATOM_ITERM* CDB_ATOM_NODE::get_any_input_term_at_type(DB_INPUT_PORT_TYPE port) const {
    for (ITERM_ITERATOR it = begin_iterm(); it != end_iterm(); ++it)
        if (CDB_ATOM_ITERM* iterm = *it; iterm != nullptr && iterm->get_port_type() == port)
            return iterm;
    return nullptr;
}

CDB_ATOM_ITERM* CDB_ATOM_NODE::get_single_iterm() const {
    for (ITERM_ITERATOR it = begin_iterm(); it != end_iterm(); ++it)
        if (*it != nullptr)
            return *it;
    return nullptr;
}

bool CDB_ATOM_NODE::has_registered_oterm() const {
    for (OTERM_ITERATOR it = begin_oterm(); it != end_oterm(); ++it)
        if (*it != nullptr && (*it)->is_registered())
            return true;
    return false;
}

void CDB_ATOM_NODE::renumber_iterms(unsigned from) {
    for (unsigned i = from; i < m_terms.input_count(); ++i)
        if (CDB_ATOM_ITERM* iterm = m_terms.inputs()[i])
            iterm->set_port_index(i);
}

void CDB_ATOM_NODE::attach_iterm(CDB_ATOM_ITERM* iterm, unsigned place) {
    ZEN_CHECK(iterm != nullptr, kTag);
    ZEN_CHECK(iterm->get_my_node() == this, kTag);
    ZEN_CHECK(std::find(begin_iterm(), end_iterm(), iterm) == end_iterm(), kTag);
    m_terms.insert_input(place, iterm);
    renumber_iterms(place);
}

CDB_ATOM_ITERM* CDB_ATOM_NODE::add_input_term(DB_INPUT_PORT_TYPE port, unsigned short index) {
    if (CDB_ATOM_ITERM* existing = get_input_term_by_type(port, index))
        return existing;
    CDB_ATOM_ITERM* iterm = new CDB_ATOM_ITERM(this, port);
    iterm->set_literal_index(index);
    attach_iterm(iterm, m_ordered_input_count);
    ++m_ordered_input_count;
    return iterm;
}

CDB_ATOM_OTERM* CDB_ATOM_NODE::add_output_term(DB_OUTPUT_PORT_TYPE port, unsigned short index) {
    if (CDB_ATOM_OTERM* existing = get_output_term_by_type(port, index))
        return existing;
    CDB_ATOM_OTERM* oterm = new CDB_ATOM_OTERM(this, port);
    oterm->set_literal_index(index);
    m_terms.append_output(oterm);
    return oterm;
}

void CDB_ATOM_NODE::set_input_term_by_type(CDB_ATOM_ITERM* iterm, DB_INPUT_PORT_TYPE port,
                                           unsigned short index) {
    ZEN_CHECK(iterm != nullptr, kTag);
    ZEN_CHECK(iterm->get_my_node() == this, kTag);
    iterm->set_port_type(port);
    iterm->set_literal_index(index);
    for (unsigned place = 0; place < m_terms.input_count(); ++place) {
        CDB_ATOM_ITERM* old = m_terms.inputs()[place];
        if (old == iterm)
            return;
        if (old != nullptr && old->get_port_type() == port && old->get_literal_index() == index) {
            m_terms.set_input(place, iterm);
            iterm->set_port_index(place);
            old->set_port_index(ZEN_ALL_ONES);
            delete old;
            return;
        }
    }
    attach_iterm(iterm, m_ordered_input_count);
    ++m_ordered_input_count;
}

void CDB_ATOM_NODE::insert_unordered_fanin_term(CDB_ATOM_ITERM* iterm) {
    attach_iterm(iterm, m_terms.input_count());
}

void CDB_ATOM_NODE::delete_input_term(CDB_ATOM_ITERM* iterm) {
    ITERM_ITERATOR it = std::find(begin_iterm(), end_iterm(), iterm);
    ZEN_CHECK(iterm != nullptr && it != end_iterm(), kTag);
    unsigned place = static_cast<unsigned>(it - begin_iterm());
    m_terms.erase_input(place);
    if (place < m_ordered_input_count)
        --m_ordered_input_count;
    renumber_iterms(place);
    delete iterm;
}

void CDB_ATOM_NODE::delete_output_term(CDB_ATOM_OTERM* oterm) {
    OTERM_ITERATOR it = std::find(begin_oterm(), end_oterm(), oterm);
    ZEN_CHECK(oterm != nullptr && it != end_oterm(), kTag);
    m_terms.erase_output(static_cast<unsigned>(it - begin_oterm()));
    delete oterm;
}

unsigned CDB_ATOM_NODE::get_number_of_fanout_nodes() const {
    std::vector<const CDB_ATOM_NODE*> nodes;
    for (OTERM_ITERATOR it = begin_oterm(); it != end_oterm(); ++it)
        for (const CDB_ATOM_ITERM* iterm : (*it)->get_fanout())
            nodes.push_back(iterm->get_my_node());
    std::sort(nodes.begin(), nodes.end(), std::less<const CDB_ATOM_NODE*>());
    return static_cast<unsigned>(std::unique(nodes.begin(), nodes.end()) - nodes.begin());
}

// ---- answers of the kind ----

namespace {
bool listed_or_open(const std::vector<int>& ports, int port) {
    return ports.empty() || std::find(ports.begin(), ports.end(), port) != ports.end();
}
} // namespace

bool CDB_ATOM_NODE::implements(DB_INPUT_PORT_TYPE port) const {
    if (port < 0 || port >= DB_MAX_INPUT_PORT_TYPE)
        return false;
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(m_type);
    return info == nullptr || listed_or_open(info->inputs, port);
}

bool CDB_ATOM_NODE::implements(DB_OUTPUT_PORT_TYPE port) const {
    if (port < 0 || port >= DB_MAX_OUTPUT_PORT_TYPE)
        return false;
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(m_type);
    return info == nullptr || listed_or_open(info->outputs, port);
}

bool CDB_ATOM_NODE::get_port_answer(DB_INPUT_PORT_TYPE port, CDB_ATOM_PORT_ANSWER answer) const {
    if (const RARE* data = rare())
        for (const PORT_ANSWERS& entry : data->port_answers)
            if (entry.port == port)
                return (entry.bits >> answer) & 1u;
    if (const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(m_type)) {
        auto lists = [port](const std::vector<int>& ports) {
            return std::find(ports.begin(), ports.end(), static_cast<int>(port)) != ports.end();
        };
        if (answer == CDB_ATOM_PORT_PROGRAMMABLE_INVERT || answer == CDB_ATOM_PORT_FLOAT_INVERTS)
            return lists(info->inverting_inputs);
        if (answer == CDB_ATOM_PORT_DEFAULT_HIGH)
            return lists(info->default_high_inputs);
    }
    return answer == CDB_ATOM_PORT_ACTIVE_HIGH;
}

void CDB_ATOM_NODE::set_port_answer(DB_INPUT_PORT_TYPE port, CDB_ATOM_PORT_ANSWER answer, bool value) {
    ZEN_CHECK(answer >= 0 && answer < CDB_ATOM_PORT_ANSWER_COUNT, kTag);
    std::vector<PORT_ANSWERS>& answers = make_rare().port_answers;
    PORT_ANSWERS* found = nullptr;
    for (PORT_ANSWERS& entry : answers)
        if (entry.port == port)
            found = &entry;
    if (found == nullptr) {
        answers.push_back(PORT_ANSWERS{port, static_cast<unsigned char>(1u << CDB_ATOM_PORT_ACTIVE_HIGH)});
        found = &answers.back();
    }
    if (value)
        found->bits = static_cast<unsigned char>(found->bits | (1u << answer));
    else
        found->bits = static_cast<unsigned char>(found->bits & ~(1u << answer));
}

// ---- netlist membership ----

void CDB_ATOM_NODE::note_listed_by(CDB_ATOM_NETLIST* netlist) {
    const RARE* data = rare();
    if (m_listed_first == nullptr && (data == nullptr || data->listed_more.empty())) {
        m_listed_first = netlist;
        return;
    }
    make_rare().listed_more.push_back(netlist);
}

void CDB_ATOM_NODE::note_unlisted_by(CDB_ATOM_NETLIST* netlist) {
    if (!m_has_rare) {
        if (m_listed_first == netlist)
            m_listed_first = nullptr;
        return;
    }
    std::vector<CDB_ATOM_NETLIST*>& more = make_rare().listed_more;
    if (m_listed_first == netlist) {
        m_listed_first = nullptr;
        if (!more.empty()) {
            m_listed_first = more.front();
            more.erase(more.begin());
        }
    } else {
        auto it = std::find(more.begin(), more.end(), netlist);
        if (it != more.end())
            more.erase(it);
    }
    drop_rare_if_empty();
}

bool CDB_ATOM_NODE::is_listed_by(const CDB_ATOM_NETLIST* netlist) const {
    if (m_listed_first == netlist)
        return true;
    const RARE* data = rare();
    return data != nullptr &&
           std::find(data->listed_more.begin(), data->listed_more.end(), netlist) != data->listed_more.end();
}

const std::vector<CDB_ATOM_NETLIST*>& CDB_ATOM_NODE::get_listing_netlists() const {
    static thread_local std::vector<CDB_ATOM_NETLIST*> s_listing;
    s_listing.clear();
    if (m_listed_first != nullptr)
        s_listing.push_back(m_listed_first);
    if (const RARE* data = rare())
        s_listing.insert(s_listing.end(), data->listed_more.begin(), data->listed_more.end());
    return s_listing;
}

void CDB_ATOM_NODE::set_io_standard(DEV_IO_STANDARD_ENUM standard) {
    CGA_SETTING_STORE::get().set_enum(m_id, 15, standard);
}
