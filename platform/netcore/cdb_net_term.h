// The net parts shared by the atom and routing netlists: nodes with flag words, input terms with their
// connection state (driven, VCC, GND or open) and inversion, output terms with their fan-out counts.
//
// Who drives an input and who is fed by an output is kept by the derived terms of each netlist; both
// ends of a link are always updated together there.
#pragma once

#include "netcore/cdb_port_types.h"
#include "platform_export.h"
#include "zen_long_sys.h"

class PLATFORM_EXPORT CDB_NET_NODE {
public:
    CDB_NET_NODE() = default;
    CDB_NET_NODE(const CDB_NET_NODE&) = delete;
    CDB_NET_NODE& operator=(const CDB_NET_NODE&) = delete;
    virtual ~CDB_NET_NODE();

    ulong32 get_flags() const { return m_flags; }
    void set_flags(ulong32 mask) { m_flags |= mask; }
    void clear_flags(ulong32 mask) { m_flags &= ~mask; }
    // True when any bit of mask is set.
    bool test_flags(ulong32 mask) const { return (m_flags & mask) != 0; }

    // Inputs at the places below this count are ordered; unordered fan-in terms follow them.
    virtual unsigned get_ordered_input_count() const = 0;
    // Distinct nodes fed by the node's outputs.
    virtual unsigned get_number_of_fanout_nodes() const = 0;

private:
    ulong32 m_flags = 0;
};

class PLATFORM_EXPORT CDB_NET_ITERM {
public:
    explicit CDB_NET_ITERM(DB_INPUT_PORT_TYPE port) : m_port_type(port) {}
    CDB_NET_ITERM(const CDB_NET_ITERM&) = delete;
    CDB_NET_ITERM& operator=(const CDB_NET_ITERM&) = delete;
    virtual ~CDB_NET_ITERM();

    // Connected: driven by a signal or tied to a constant.
    bool is_connected() const { return m_state != STATE_OPEN; }
    bool is_vcc_or_gnd() const { return m_state == STATE_VCC || m_state == STATE_GND; }
    bool is_vcc() const { return m_state == STATE_VCC; }
    bool is_gnd() const { return m_state == STATE_GND; }
    // Tying to a constant first detaches the input from its driver.
    void set_vcc();
    void set_gnd();

    bool is_inverted() const { return m_inverted; }
    void set_inverted(bool inverted) { m_inverted = inverted; }

    ulong32 get_flags() const { return m_flags; }
    void set_flags(ulong32 mask) { m_flags |= mask; }
    void clear_flags(ulong32 mask) { m_flags &= ~mask; }
    bool test_flags(ulong32 mask) const { return (m_flags & mask) != 0; }

    DB_INPUT_PORT_TYPE get_port_type() const { return m_port_type; }
    void set_port_type(DB_INPUT_PORT_TYPE port) { m_port_type = port; }
    unsigned short get_literal_index() const { return m_literal_index; }
    void set_literal_index(unsigned short index) { m_literal_index = index; }
    // The term's place in its node's input list; all-ones while it is not attached.
    ulong32 get_port_index() const { return m_port_index; }
    void set_port_index(ulong32 place) { m_port_index = place; }

protected:
    // Called before the term is tied to a constant: the derived term drops its driver.
    virtual void detach_driver() = 0;
    // The derived term reports that it gained or lost its driver.
    void note_driven(bool driven) { m_state = driven ? STATE_DRIVEN : STATE_OPEN; }
    const DB_INPUT_PORT_TYPE* port_type_address() const { return &m_port_type; }

private:
    enum STATE : unsigned char { STATE_OPEN, STATE_DRIVEN, STATE_VCC, STATE_GND };

    // Widest first, so that a term takes no padding (there are several per atom).
    ulong32 m_flags = 0;
    DB_INPUT_PORT_TYPE m_port_type;
    ulong32 m_port_index = ZEN_ALL_ONES;
    unsigned short m_literal_index = 0;
    STATE m_state = STATE_OPEN;
    bool m_inverted = false;
};

class PLATFORM_EXPORT CDB_NET_OTERM {
public:
    explicit CDB_NET_OTERM(DB_OUTPUT_PORT_TYPE port) : m_port_type(port) {}
    CDB_NET_OTERM(const CDB_NET_OTERM&) = delete;
    CDB_NET_OTERM& operator=(const CDB_NET_OTERM&) = delete;
    virtual ~CDB_NET_OTERM();

    DB_OUTPUT_PORT_TYPE get_port_type() const { return m_port_type; }
    void set_port_type(DB_OUTPUT_PORT_TYPE port) { m_port_type = port; }
    unsigned short get_literal_index() const { return m_literal_index; }
    void set_literal_index(unsigned short index) { m_literal_index = index; }

    // Fed input terms, and the distinct nodes that own them.
    virtual unsigned get_number_of_fanout() const = 0;
    virtual unsigned get_number_of_fanout_nodes() const = 0;

    bool has_fanout() const { return get_number_of_fanout() != 0; }
    bool has_fanout_exactly(unsigned n) const { return get_number_of_fanout() == n; }
    bool has_fanout_less_than(unsigned n) const { return get_number_of_fanout() < n; }
    bool has_fanout_greater_than(unsigned n) const { return get_number_of_fanout() > n; }

protected:
    const DB_OUTPUT_PORT_TYPE* port_type_address() const { return &m_port_type; }

private:
    DB_OUTPUT_PORT_TYPE m_port_type;
    unsigned short m_literal_index = 0;
};
