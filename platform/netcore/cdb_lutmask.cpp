#include "netcore/cdb_lutmask.h"

#include "msgcore/msg_internal_error.h"

namespace {

const char* const kTag = "NETCORE";

std::uint64_t table_mask(std::uint32_t num_inputs) {
    return num_inputs >= 6 ? ~std::uint64_t(0) : (std::uint64_t(1) << (std::uint64_t(1) << num_inputs)) - 1;
}

bool bit(std::uint64_t value, std::uint32_t k) {
    return ((value >> k) & 1u) != 0;
}

} // namespace

void CDB_LUTMASK::set_value(std::uint32_t num_inputs, std::uint64_t value) {
    ZEN_CHECK(num_inputs <= MAX_INPUTS, kTag);
    m_num_inputs = num_inputs;
    m_value = value & table_mask(num_inputs);
}

void CDB_LUTMASK::set_num_inputs(std::uint32_t num_inputs) {
    ZEN_CHECK(num_inputs <= MAX_INPUTS, kTag);
    std::uint64_t value = m_value;
    for (std::uint32_t n = m_num_inputs; n < num_inputs; ++n)
        value |= value << (std::uint64_t(1) << n);
    set_value(num_inputs, value);
}

bool CDB_LUTMASK::is_independent_of(std::uint32_t input) const {
    if (input >= m_num_inputs)
        return true;
    std::uint32_t rows = 1u << m_num_inputs;
    for (std::uint32_t k = 0; k < rows; ++k)
        if ((k & (1u << input)) == 0 && bit(m_value, k) != bit(m_value, k | (1u << input)))
            return false;
    return true;
}

void CDB_LUTMASK::make_independent_of(std::uint32_t input) {
    if (input >= m_num_inputs)
        return;
    std::uint32_t rows = 1u << (m_num_inputs - 1);
    std::uint64_t value = 0;
    for (std::uint32_t k = 0; k < rows; ++k) {
        // Row k of the narrower table: insert a 0 for the dropped input.
        std::uint32_t low = k & ((1u << input) - 1);
        std::uint32_t old = ((k >> input) << (input + 1)) | low;
        if (bit(m_value, old))
            value |= std::uint64_t(1) << k;
    }
    set_value(m_num_inputs - 1, value);
}

void CDB_LUTMASK::switch_inputs(std::uint32_t a, std::uint32_t b) {
    ZEN_CHECK(a < m_num_inputs && b < m_num_inputs, kTag);
    if (a == b)
        return;
    std::uint32_t rows = 1u << m_num_inputs;
    std::uint64_t value = 0;
    for (std::uint32_t k = 0; k < rows; ++k) {
        std::uint32_t ka = (k >> a) & 1u;
        std::uint32_t kb = (k >> b) & 1u;
        std::uint32_t swapped = (k & ~((1u << a) | (1u << b))) | (ka << b) | (kb << a);
        if (bit(m_value, k))
            value |= std::uint64_t(1) << swapped;
    }
    m_value = value;
}

CDB_LUTMASK CDB_LUTMASK::get_sub_lutmask_from_4luts(bool first, bool second, bool third, bool fourth) const {
    CDB_LUTMASK wide = *this;
    wide.set_num_inputs(MAX_INPUTS);
    const bool selected[4] = {first, second, third, fourth};
    std::uint64_t value = 0;
    int count = 0;
    for (int q = 0; q < 4; ++q) {
        if (!selected[q])
            continue;
        value |= ((wide.get_value() >> (16 * q)) & 0xFFFFu) << (16 * count);
        ++count;
    }
    if (count == 3) {
        value = 0;
        for (int q = 0; q < 4; ++q)
            if (selected[q])
                value |= wide.get_value() & (std::uint64_t{0xFFFF} << (16 * q));
    }
    static const std::uint32_t INPUTS[] = {0, 4, 5, 6, 6};
    return CDB_LUTMASK(INPUTS[count], value);
}
