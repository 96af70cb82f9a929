// Typed enum values and sets of enum flags.
#pragma once

#include "containers/ztl_enum_base.h"
#include "ztl_bool_vector_sys.h"

#include <type_traits>

// An enum value of type E, -1 while unset; the settings interface fills it through the base.
template <typename E> class ZTL_ENUM_TYPE : public ZTL_ENUM_BASE {
    static_assert(std::is_enum<E>::value, "ZTL_ENUM_TYPE holds an enum");

public:
    ZTL_ENUM_TYPE() = default;
    ZTL_ENUM_TYPE(E value) : ZTL_ENUM_BASE(static_cast<int>(value)) {}
    // Takes a plain number, so that -1 asks for an unset value.
    explicit ZTL_ENUM_TYPE(int value) : ZTL_ENUM_BASE(value) {}

    // Only meaningful once set: -1 need not be a value of E.
    E get_value() const { return static_cast<E>(get_int_value()); }
    void set_value(E value) { set_int_value(static_cast<int>(value)); }

    using ZTL_ENUM_BASE::operator==;
    using ZTL_ENUM_BASE::operator!=;
    bool operator==(E value) const { return get_int_value() == static_cast<int>(value); }
    bool operator!=(E value) const { return get_int_value() != static_cast<int>(value); }
};

// N flags of enum E, all clear at construction.
template <typename E, unsigned N> class ZTL_ENUM_FLAG {
public:
    ZTL_ENUM_FLAG() { m_bits.resize(N, false); }

    bool test(E value) const { return m_bits.test(static_cast<unsigned>(value)); }
    void set(E value) { m_bits.set(static_cast<unsigned>(value)); }
    void reset(E value) { m_bits.reset(static_cast<unsigned>(value)); }

    static constexpr unsigned size() { return N; }
    const ZTL_BOOL_VECTOR& bits() const { return m_bits; }

private:
    ZTL_BOOL_VECTOR m_bits;
};
