// What the atom netlist tells of pins and I/O atoms beyond the node's own fields: the direction in which
// a pin is used, the primary output term of an atom, the slow-slew-rate property, the delay-chain
// settings of an atom, and the object attached to a pin whose flag leaves the pin out of pin reports.
//
// The direction follows the pin's direction bits (4 input, 5 output, 6 bidirectional); a bidirectional
// pin is used both ways. The other facts are kept per atom id in a store that tests and the loader fill
// (plain defaults: not slow, delay chains "off", not left out); the stand-in reset clears it.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class HDB_LOCATION_OPTION;

PLATFORM_EXPORT bool cdb_atom_is_used_as_input(const CDB_ATOM_NODE* atom);
PLATFORM_EXPORT bool cdb_atom_is_used_as_output(const CDB_ATOM_NODE* atom);
PLATFORM_EXPORT bool cdb_atom_is_bidir(const CDB_ATOM_NODE* atom);

// The atom's primary output: its first output term. An atom without outputs answers with a term of its
// own (port DB_DATA_OUT) that drives nothing and is not listed among its outputs; it is made on the
// first ask and named as the atom is. Null for a null atom.
PLATFORM_EXPORT CDB_ATOM_OTERM* cdb_atom_get_primary_oterm(const CDB_ATOM_NODE* atom);

// The atom's location assignment: the location option of its instance name, else of its primary
// output's name; null when neither has one (or the atom is null).
PLATFORM_EXPORT const HDB_LOCATION_OPTION* cdb_atom_get_location_assignment(const CDB_ATOM_NODE* atom);

PLATFORM_EXPORT bool cdb_atom_is_slow_slew_rate(const CDB_ATOM_NODE* atom);
PLATFORM_EXPORT void cdb_atom_set_slow_slew_rate(const CDB_ATOM_NODE* atom, bool slow);

// The delay-chain setting (a DB_DELAY_VALUE_TYPE: 0 off, 1 on, 2 small, 3 medium, 4 default) of chain
// kind `chain` at `index`, on one output of the atom or, with a null output, on the atom itself; 0 when
// none was set.
PLATFORM_EXPORT int cdb_atom_get_delay_chain(const CDB_ATOM_NODE* atom, int chain,
                                             const CDB_ATOM_OTERM* oterm, int index);
PLATFORM_EXPORT void cdb_atom_set_delay_chain(const CDB_ATOM_NODE* atom, int chain,
                                              const CDB_ATOM_OTERM* oterm, int index, int value);

// The object attached to a pin atom (every atom answers with one).
class PLATFORM_EXPORT CDB_ATOM_PIN_ATTACHMENT {
public:
    virtual ~CDB_ATOM_PIN_ATTACHMENT();
    // The pin is one the pin reports leave out.
    virtual bool is_excluded_from_pin_reports() const { return m_excluded; }
    void set_excluded_from_pin_reports(bool excluded) { m_excluded = excluded; }

private:
    bool m_excluded = false;
};

// Null for a null atom.
PLATFORM_EXPORT const CDB_ATOM_PIN_ATTACHMENT* cdb_atom_get_pin_attachment(const CDB_ATOM_NODE* atom);
PLATFORM_EXPORT void cdb_atom_set_excluded_from_pin_reports(const CDB_ATOM_NODE* atom, bool excluded);
