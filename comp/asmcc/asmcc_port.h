// The key of one block port (direction, port type, name, bus index) and its hash and equality.
#pragma once

#include "bitscore_export.h"
#include "netcore/cdb_port_types.h"
#include "zen_long_sys.h"

#include <string>

class BITSCORE_EXPORT ASMCC_PORT {
public:
    enum DIRECTION : long32 { INPUT = 0, OUTPUT = 1 };

    ASMCC_PORT(DB_INPUT_PORT_TYPE port, const std::string& name, unsigned short index)
        : m_port_type(static_cast<long32>(port)), m_index(index), m_direction(INPUT), m_name(name) {}
    ASMCC_PORT(DB_OUTPUT_PORT_TYPE port, const std::string& name, unsigned short index)
        : m_port_type(static_cast<long32>(port)), m_index(index), m_direction(OUTPUT), m_name(name) {}
    ASMCC_PORT(const ASMCC_PORT&) = default;
    ASMCC_PORT& operator=(const ASMCC_PORT&) = default;
    virtual ~ASMCC_PORT() {}

    long32 get_port_type() const { return m_port_type; }
    unsigned short get_index() const { return m_index; }
    long32 get_direction() const { return m_direction; }
    const std::string& get_name() const { return m_name; }

protected:
    // Lets a test make a port of a direction the key does not know.
    void set_direction(long32 direction) { m_direction = direction; }

private:
    long32 m_port_type;
    unsigned short m_index;
    long32 m_direction;
    std::string m_name;
};

// Hash and equality of port keys for the port table.
class BITSCORE_EXPORT ASMCC_PORT_UTIL {
public:
    virtual ~ASMCC_PORT_UTIL() {}
    // (direction << 6) ^ (port type << 4) ^ bus index, then each name character (signed) shifted by
    // 8 x (position mod 4).
    static ulong32 hash(const ASMCC_PORT& port);
    // Directions, then names, then port type and bus index; an unknown direction is an internal error.
    static bool equal(const ASMCC_PORT& a, const ASMCC_PORT& b);
};
