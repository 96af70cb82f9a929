// A vector of bits in 32-bit words. Bit i lives in word i / 32 at bit position i % 32; the bits of the
// last word beyond the bit count stay 0.
#pragma once

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "zen_long_sys.h"

#include <cstdint>
#include <cstring>

#ifndef ZTL_MODULE_TAG
#define ZTL_MODULE_TAG "ZTL"
#endif

class ZTL_BOOL_VECTOR {
public:
    ZTL_BOOL_VECTOR() = default;
    ZTL_BOOL_VECTOR(const ZTL_BOOL_VECTOR& other) { copy_from(other); }
    ZTL_BOOL_VECTOR& operator=(const ZTL_BOOL_VECTOR& other) {
        if (this != &other)
            copy_from(other);
        return *this;
    }
    ~ZTL_BOOL_VECTOR() { clear(); }

    unsigned size() const { return m_bit_count; }
    // The capacity in words.
    unsigned capacity() const { return m_capacity; }
    const ulong32* words() const { return m_words; }
    ulong32 word(unsigned index) const {
        if (index >= m_capacity)
            MSG_INTERNAL_ERROR::report("index < m_capacity", ZTL_MODULE_TAG, __FILE__, __LINE__);
        return m_words[index];
    }

    // A bit beyond the bit count reads 0.
    bool test(unsigned index) const {
        return index < m_bit_count && ((m_words[index / 32] >> (index % 32)) & 1u) != 0;
    }
    void set(unsigned index) {
        check_index(index);
        m_words[index / 32] |= 1u << (index % 32);
    }
    void reset(unsigned index) {
        check_index(index);
        m_words[index / 32] &= ~(1u << (index % 32));
    }

    // Makes room for n bits; new words read 0.
    void reserve(unsigned n) {
        if (std::uint64_t(n) <= std::uint64_t(m_capacity) * 32)
            return;
        unsigned new_capacity = words_for(n);
        ulong32* new_words = mem_new_array_wrapper<ulong32>(new_capacity, kTracker, kFile);
        if (new_words == nullptr)
            MSG_INTERNAL_ERROR::report("new_words != 0", ZTL_MODULE_TAG, __FILE__, __LINE__);
        if (m_words != nullptr)
            std::memcpy(new_words, m_words, sizeof(ulong32) * m_capacity);
        mem_delete_array_wrapper(m_words, kTracker, kFile);
        m_words = new_words;
        m_capacity = new_capacity;
    }

    void clear() {
        mem_delete_array_wrapper(m_words, kTracker, kFile);
        m_words = nullptr;
        m_bit_count = 0;
        m_capacity = 0;
    }

    void set_all() {
        unsigned used = words_for(m_bit_count);
        for (unsigned i = 0; i < used; ++i)
            m_words[i] = 0xFFFFFFFFu;
        if (m_bit_count % 32 != 0)
            m_words[used - 1] &= low_mask((m_bit_count - 1) % 32);
    }

    // Bits first to last, both included; an empty range (first > last) changes nothing.
    void set_range(unsigned first, unsigned last, bool value) {
        if (first > last)
            return;
        if (last >= m_bit_count)
            MSG_INTERNAL_ERROR::report("last < m_bit_count", ZTL_MODULE_TAG, __FILE__, __LINE__);
        if (first == 0 && last + 1 == m_bit_count) {
            if (value)
                set_all();
            else
                zero_words(words_for(m_bit_count));
            return;
        }
        write_range(first, last, value);
    }

    // Dropped bits are cleared; with value true the added bits are set.
    void resize(unsigned n, bool value = false) {
        unsigned old = m_bit_count;
        if (n < old) {
            if (n == 0)
                zero_words(words_for(old));
            else
                write_range(n, old - 1, false);
        }
        reserve(n);
        m_bit_count = n;
        if (value && n > old)
            set_range(old, n - 1, true);
    }

    void push_back(bool bit) {
        if (std::uint64_t(m_bit_count) == std::uint64_t(m_capacity) * 32) {
            std::uint64_t grown = std::uint64_t(m_bit_count) + m_bit_count / 2 + 1;
            reserve(grown > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<unsigned>(grown));
        }
        ++m_bit_count;
        if (bit)
            set(m_bit_count - 1);
        else
            reset(m_bit_count - 1);
    }

    // Reads a text of '0' and '1'; its last character becomes bit 0.
    ZTL_BOOL_VECTOR& operator=(const char* bit_str) {
        if (bit_str == nullptr)
            MSG_INTERNAL_ERROR::report("bit_str != 0", ZTL_MODULE_TAG, __FILE__, __LINE__);
        clear();
        std::size_t length = std::strlen(bit_str);
        reserve(static_cast<unsigned>(length));
        for (std::size_t i = length; i > 0; --i) {
            char c = bit_str[i - 1];
            if (c == '0')
                push_back(false);
            else if (c == '1')
                push_back(true);
            else
                MSG_INTERNAL_ERROR::report("Invalid character seen in ZTL_BOOL_VECTOR::operator =",
                                           ZTL_MODULE_TAG, __FILE__, __LINE__);
        }
        return *this;
    }

private:
    static constexpr const char* kTracker = "ZTL_BOOL_VECTOR";
    static constexpr const char* kFile = "h/ztl_bool_vector_sys";

    static unsigned words_for(unsigned bits) {
        return static_cast<unsigned>((std::uint64_t(bits) + 31) / 32);
    }
    // Bits 0 to top of a word.
    static ulong32 low_mask(unsigned top) { return (ulong32(2) << top) - 1u; }
    // Bits from bottom upward of a word.
    static ulong32 high_mask(unsigned bottom) { return ulong32(0) - (ulong32(1) << bottom); }

    void check_index(unsigned index) const {
        if (index >= m_bit_count)
            MSG_INTERNAL_ERROR::report("index < m_bit_count", ZTL_MODULE_TAG, __FILE__, __LINE__);
    }

    void zero_words(unsigned count) {
        for (unsigned i = 0; i < count; ++i)
            m_words[i] = 0;
    }

    void write_word(unsigned index, ulong32 mask, bool value) {
        if (value)
            m_words[index] |= mask;
        else
            m_words[index] &= ~mask;
    }

    // Bits first to last (first <= last, last within the words held), word by word.
    void write_range(unsigned first, unsigned last, bool value) {
        unsigned w1 = first / 32;
        unsigned w2 = last / 32;
        if (w1 == w2) {
            write_word(w1, low_mask(last % 32) & high_mask(first % 32), value);
            return;
        }
        write_word(w1, high_mask(first % 32), value);
        for (unsigned i = w1 + 1; i < w2; ++i)
            m_words[i] = value ? 0xFFFFFFFFu : 0u;
        write_word(w2, low_mask(last % 32), value);
    }

    void copy_from(const ZTL_BOOL_VECTOR& other) {
        resize(other.m_bit_count, false);
        unsigned used = words_for(other.m_bit_count);
        if (used != 0)
            std::memcpy(m_words, other.m_words, sizeof(ulong32) * used);
    }

    ulong32* m_words = nullptr;
    unsigned m_bit_count = 0;
    unsigned m_capacity = 0;
};
