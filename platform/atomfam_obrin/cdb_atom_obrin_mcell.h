// The macrocell view of an atom of the product-term families: its register control flags and its
// product-term groups. A group is a list of literal usages; a literal names the atom's input term of that
// literal index, or one of the two constants. The stand-in keeps the views in a per-atom table that tests
// or the loader fill.
#pragma once

#include "netcore/cdb_pterm_literal_usage.h"
#include "platform_export.h"

#include <vector>

class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;

class PLATFORM_EXPORT CDB_ATOM_OBRIN_MCELL {
public:
    using PTERM = std::vector<CDB_PTERM_LITERAL_USAGE>;

    // Literals that stand for a constant instead of an input.
    static constexpr unsigned LITERAL_VCC = 0xFFFFFFFFu;
    static constexpr unsigned LITERAL_GND = 0xFFFFFFFEu;

    // The macrocell view of the atom; null when it has none.
    static const CDB_ATOM_OBRIN_MCELL* find(const CDB_ATOM_NODE* atom);
    // Builder: the atom's view, made empty on first use.
    static CDB_ATOM_OBRIN_MCELL& attach(const CDB_ATOM_NODE* atom);

    // Bit 1 clock, 2 clear, 4 preset, 8 clock enable come from product terms.
    unsigned get_control_flags() const { return m_control_flags; }
    void set_control_flags(unsigned flags) { m_control_flags = flags; }

    // The literals of a product-term group (empty when the group has none).
    const PTERM& get_pterm(int group) const;
    int get_number_of_pterms() const { return static_cast<int>(m_pterms.size()); }
    void set_pterm(int group, const PTERM& pterm);

    static bool is_literal_vcc_or_gnd(const CDB_PTERM_LITERAL_USAGE& literal) {
        return literal.get_literal() == LITERAL_VCC || literal.get_literal() == LITERAL_GND;
    }
    // The product term is a constant: it has no literal, or one of its literals is a constant.
    static bool is_pterm_vcc_or_gnd(const PTERM& pterm);
    // The atom's input term whose literal index is the literal's; null when there is none.
    static CDB_ATOM_ITERM* get_literal_iterm(const CDB_ATOM_NODE* atom,
                                             const CDB_PTERM_LITERAL_USAGE& literal);

private:
    unsigned m_control_flags = 0;
    std::vector<PTERM> m_pterms;
};
