#include "atomnet/cdb_atom_pin_facts.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "hierbase/hdb_instance_name.h"
#include "standin/standin_reset.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

struct DELAY_CHAIN {
    int chain;
    const CDB_ATOM_OTERM* oterm;
    int index;
    int value;
};

struct FACTS {
    // The atom the facts were kept for; an entry found for another atom of the same id is stale.
    const CDB_ATOM_NODE* atom = nullptr;
    bool slow_slew = false;
    std::vector<DELAY_CHAIN> delay_chains;
    CDB_ATOM_PIN_ATTACHMENT attachment;
    std::unique_ptr<CDB_ATOM_OTERM> primary;
};

std::unordered_map<unsigned, FACTS>& store() {
    static std::unordered_map<unsigned, FACTS> s_facts;
    return s_facts;
}

void reset_pin_facts() {
    store().clear();
}

const bool s_reset_registered = standin_register_reset("atomnet.pin_facts", reset_pin_facts);

const FACTS* find_facts(const CDB_ATOM_NODE* atom) {
    auto it = store().find(atom->get_id());
    return it != store().end() && it->second.atom == atom ? &it->second : nullptr;
}

FACTS& facts_of(const CDB_ATOM_NODE* atom) {
    FACTS& facts = store()[atom->get_id()];
    if (facts.atom != atom) {
        facts = FACTS();
        facts.atom = atom;
    }
    return facts;
}

const CDB_ATOM_PIN_ATTACHMENT s_default_attachment;

} // namespace

CDB_ATOM_PIN_ATTACHMENT::~CDB_ATOM_PIN_ATTACHMENT() = default;

bool cdb_atom_is_used_as_input(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && (atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(4)) ||
                               atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(6)));
}

bool cdb_atom_is_used_as_output(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && (atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(5)) ||
                               atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(6)));
}

bool cdb_atom_is_bidir(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(6));
}

CDB_ATOM_OTERM* cdb_atom_get_primary_oterm(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return nullptr;
    if (atom->get_number_of_oterms() > 0)
        return atom->get_output_term(0);
    FACTS& facts = facts_of(atom);
    if (facts.primary == nullptr)
        facts.primary = std::make_unique<CDB_ATOM_OTERM>(const_cast<CDB_ATOM_NODE*>(atom), DB_DATA_OUT);
    return facts.primary.get();
}

const HDB_LOCATION_OPTION* cdb_atom_get_location_assignment(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return nullptr;
    if (const HDB_LOCATION_OPTION* own = HDB_LOCATION_OPTION::get_option(atom->get_instance_name()))
        return own;
    // An atom without outputs whose primary output was never made: that output would be named as the
    // atom is, so there is nothing further to find (and nothing is made for asking).
    if (atom->get_number_of_oterms() == 0) {
        const FACTS* facts = find_facts(atom);
        if (facts == nullptr || facts->primary == nullptr)
            return nullptr;
    }
    const CDB_ATOM_OTERM* primary = cdb_atom_get_primary_oterm(atom);
    return HDB_LOCATION_OPTION::get_option(primary->get_instance_name());
}

bool cdb_atom_is_slow_slew_rate(const CDB_ATOM_NODE* atom) {
    const FACTS* facts = atom != nullptr ? find_facts(atom) : nullptr;
    return facts != nullptr && facts->slow_slew;
}

void cdb_atom_set_slow_slew_rate(const CDB_ATOM_NODE* atom, bool slow) {
    if (atom != nullptr)
        facts_of(atom).slow_slew = slow;
}

int cdb_atom_get_delay_chain(const CDB_ATOM_NODE* atom, int chain, const CDB_ATOM_OTERM* oterm, int index) {
    const FACTS* facts = atom != nullptr ? find_facts(atom) : nullptr;
    if (facts == nullptr)
        return 0;
    for (const DELAY_CHAIN& entry : facts->delay_chains)
        if (entry.chain == chain && entry.oterm == oterm && entry.index == index)
            return entry.value;
    return 0;
}

void cdb_atom_set_delay_chain(const CDB_ATOM_NODE* atom, int chain, const CDB_ATOM_OTERM* oterm, int index,
                              int value) {
    if (atom == nullptr)
        return;
    std::vector<DELAY_CHAIN>& chains = facts_of(atom).delay_chains;
    for (DELAY_CHAIN& entry : chains)
        if (entry.chain == chain && entry.oterm == oterm && entry.index == index) {
            entry.value = value;
            return;
        }
    chains.push_back({chain, oterm, index, value});
}

const CDB_ATOM_PIN_ATTACHMENT* cdb_atom_get_pin_attachment(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return nullptr;
    const FACTS* facts = find_facts(atom);
    return facts != nullptr ? &facts->attachment : &s_default_attachment;
}

void cdb_atom_set_excluded_from_pin_reports(const CDB_ATOM_NODE* atom, bool excluded) {
    if (atom != nullptr)
        facts_of(atom).attachment.set_excluded_from_pin_reports(excluded);
}
