// How a product term uses one literal of its inputs: the input's place and whether the term takes it
// true or complemented.
#pragma once

class CDB_PTERM_LITERAL_USAGE {
public:
    CDB_PTERM_LITERAL_USAGE() = default;
    CDB_PTERM_LITERAL_USAGE(unsigned literal, bool complemented)
        : m_literal(literal), m_complemented(complemented) {}

    unsigned get_literal() const { return m_literal; }
    bool is_complemented() const { return m_complemented; }

private:
    unsigned m_literal = 0;
    bool m_complemented = false;
};
