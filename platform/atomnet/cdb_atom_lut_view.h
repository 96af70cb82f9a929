// The LUT view of a combinational logic-cell atom: the LUT mask behind each of its outputs, as 16 bits
// of a four-input table. Views are kept per atom id (tests and the loader set the masks); an atom that
// is not a combinational logic cell has none. The stand-in reset clears them.
#pragma once

#include "platform_export.h"

#include <cstdint>
#include <map>

class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;

class PLATFORM_EXPORT CDB_ATOM_LUT_VIEW {
public:
    // Null for a null atom or one that is not a combinational logic cell.
    static const CDB_ATOM_LUT_VIEW* find(const CDB_ATOM_NODE* atom);
    // The mask of one output; 0xAAAA (the first input passed on) when none was set.
    std::uint32_t get_lut_mask(const CDB_ATOM_OTERM* oterm) const;

    // Builder; ignored for an atom without a view.
    static void set_lut_mask(const CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* oterm, std::uint32_t mask);

private:
    std::map<const CDB_ATOM_OTERM*, std::uint32_t> m_masks;
};
