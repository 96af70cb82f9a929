// What the chip model keeps per device element kind: a table of the block's ports, each with its
// prewired flag.
#pragma once

#include "asmcc_port.h"
#include "bitscore_export.h"
#include "devicebase/dev_enums.h"
#include "ztl_hash_lite_sys.h"

// One port of a block kind and whether it is prewired.
class BITSCORE_EXPORT ASMCC_PORT_INFO {
public:
    explicit ASMCC_PORT_INFO(const ASMCC_PORT& port) : m_port(port) {}
    virtual ~ASMCC_PORT_INFO() {}

    const ASMCC_PORT& get_port() const { return m_port; }
    bool is_prewired() const { return (m_flags & 1u) != 0; }
    void set_prewired() { m_flags |= 1u; }

private:
    ASMCC_PORT m_port;
    unsigned char m_flags = 0;
};

class BITSCORE_EXPORT ASMCC_BLOCK_INFO {
public:
    using PORT_TABLE = ZTL_HASH_LITE<ASMCC_PORT, ASMCC_PORT_INFO*, ASMCC_PORT_UTIL>;

    explicit ASMCC_BLOCK_INFO(DEV_ELEMENT_ENUM element);
    // Deletes every port info.
    virtual ~ASMCC_BLOCK_INFO();
    ASMCC_BLOCK_INFO(const ASMCC_BLOCK_INFO&) = delete;
    ASMCC_BLOCK_INFO& operator=(const ASMCC_BLOCK_INFO&) = delete;

    DEV_ELEMENT_ENUM get_element() const { return m_element; }
    // Marks the port prewired, adding it to the table on first use.
    void cache_prewired_port(const ASMCC_PORT& port);
    // False for a port not in the table (nothing is added).
    bool is_prewired(const ASMCC_PORT& port) const;
    const PORT_TABLE& get_port_table() const { return m_port_table; }

private:
    PORT_TABLE m_port_table;
    DEV_ELEMENT_ENUM m_element;
};
