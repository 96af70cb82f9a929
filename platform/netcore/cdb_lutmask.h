// A look-up-table function: an input count (0 to 6) and its 64-bit truth table. Bit k of the table is
// the value for the input combination whose number in base two is k, input 0 the least significant.
// Bits above 2^inputs are kept clear.
#pragma once

#include "platform_export.h"

#include <cstdint>

class PLATFORM_EXPORT CDB_LUTMASK {
public:
    static constexpr std::uint32_t MAX_INPUTS = 6;

    CDB_LUTMASK() = default;
    CDB_LUTMASK(std::uint32_t num_inputs, std::uint64_t value) { set_value(num_inputs, value); }

    // More than six inputs is an internal error; table bits above 2^num_inputs are dropped.
    void set_value(std::uint32_t num_inputs, std::uint64_t value);
    std::uint32_t get_num_inputs() const { return m_num_inputs; }
    std::uint64_t get_value() const { return m_value; }

    // Widening keeps the function, the new inputs being ignored (the table is replicated); narrowing keeps
    // the part of the table where the dropped inputs are 0.
    void set_num_inputs(std::uint32_t num_inputs);
    // True when the function ignores input i; an input at or above the count is always ignored.
    bool is_independent_of(std::uint32_t input) const;
    // Drops input i (its 0 half is kept), lowering the input count; an input at or above the count
    // changes nothing.
    void make_independent_of(std::uint32_t input);
    // Exchanges two inputs, permuting the table; both must be below the count.
    void switch_inputs(std::uint32_t a, std::uint32_t b);

    // A six-input cell mask is four 4-input LUTs, quarter q being the table where input 4 + 2 x input 5
    // is q. The sub-mask of the selected quarters, in quarter order: one gives a 4-input mask, two a
    // 5-input mask (the second quarter where the new input 4 is 1), all four the mask widened to six
    // inputs; three give six inputs with the unselected quarter cleared, none the 0-input constant 0.
    CDB_LUTMASK get_sub_lutmask_from_4luts(bool first, bool second, bool third, bool fourth) const;

    bool operator==(const CDB_LUTMASK& other) const {
        return m_num_inputs == other.m_num_inputs && m_value == other.m_value;
    }
    bool operator!=(const CDB_LUTMASK& other) const { return !(*this == other); }

private:
    std::uint32_t m_num_inputs = 0;
    std::uint64_t m_value = 0;
};
