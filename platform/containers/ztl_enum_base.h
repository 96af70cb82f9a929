// The non-template base of the typed enum values: an int, -1 while unset.
#pragma once

#include "platform_export.h"

class PLATFORM_EXPORT ZTL_ENUM_BASE {
public:
    ZTL_ENUM_BASE() = default;
    explicit ZTL_ENUM_BASE(int value) : m_value(value) {}
    virtual ~ZTL_ENUM_BASE();

    int get_int_value() const { return m_value; }
    // The settings interface writes the value through this.
    void set_int_value(int value) { m_value = value; }

    bool operator==(const ZTL_ENUM_BASE& other) const { return m_value == other.m_value; }
    bool operator!=(const ZTL_ENUM_BASE& other) const { return m_value != other.m_value; }
    bool operator<(const ZTL_ENUM_BASE& other) const { return m_value < other.m_value; }
    bool operator>(const ZTL_ENUM_BASE& other) const { return m_value > other.m_value; }
    bool operator<=(const ZTL_ENUM_BASE& other) const { return m_value <= other.m_value; }
    bool operator>=(const ZTL_ENUM_BASE& other) const { return m_value >= other.m_value; }
    bool operator==(int value) const { return m_value == value; }
    bool operator!=(int value) const { return m_value != value; }

private:
    int m_value = -1;
};
