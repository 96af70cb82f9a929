// End points of the block netlist: the ports of nodes and the top-level pins, the places where nets
// attach. An end point is in a net's connection set exactly when it is on that net (or, for a pin, when
// the net is its bidirectional net); the operations below keep both sides in step.
#pragma once

#include "blocknet_export.h"
#include "bsg_common_json_export.h"
#include "bsg_pooled_export.h"
#include "bsg_property_set_export.h"

#include <cstdint>
#include <string>

class BSG_NET;
class BSG_NETLIST;
class BSG_NODE;
class BSG_PORT;
class BSG_PIN;

class BLOCKNET_EXPORT BSG_END_POINT : public BSG_COMMON_JSON {
public:
    enum DIRECTION : std::int32_t { INPUT = 0, OUTPUT = 1, INOUT = 2 };

    // "input", "output", "inout".
    static const char* direction_to_str(DIRECTION direction);
    // The direction of exactly that text (case-sensitive).
    static DIRECTION str_to_direction(const std::string& text);

    // "m_direction", "m_name", "m_bus_index", "m_net" (when on a net), "m_properties" (when any).
    void dump_json_obj(json::UnknownElement& json_element) override;
    void load_json_obj(json::UnknownElement& json_element) override;

    // Does not leave the nets: an end point is detached before it is deleted.
    virtual ~BSG_END_POINT();

    // Attaches the end point to the net (not null); it does not leave an earlier net.
    virtual void set_net(BSG_NET* net);
    // Leaves the net the end point is on.
    virtual void disconnect_net();
    virtual BSG_NETLIST* get_netlist() = 0;
    virtual BSG_PORT* cast_to_port() { return nullptr; }
    virtual BSG_PIN* cast_to_pin() { return nullptr; }
    // "u1:DATA[3]" for a port, "PIN:clk[0]" for a pin.
    virtual std::string debug_str() = 0;

    // Attaches the end point to the net of that name in its netlist, created when missing.
    void connect_net(const std::string& net_name);

    DIRECTION get_direction() const { return static_cast<DIRECTION>(m_direction); }
    void set_direction(DIRECTION direction) { m_direction = static_cast<std::uint8_t>(direction); }
    const std::string& get_name() const { return m_name != nullptr ? *m_name : empty_name(); }
    void set_name(const std::string& name);
    int get_bus_index() const { return m_bus_index; }
    void set_bus_index(int bus_index) { m_bus_index = bus_index; }
    BSG_NET* get_net() const { return m_net; }
    BSG_PROPERTY_SET* get_properties() { return &m_properties; }

protected:
    static const std::string& empty_name() {
        static const std::string s_empty;
        return s_empty;
    }

    BSG_END_POINT() = default;
    BSG_END_POINT(const BSG_END_POINT&) = delete;
    BSG_END_POINT& operator=(const BSG_END_POINT&) = delete;

    // Direction INPUT, name "", no properties, no net (dropped, not left); the bus index stays.
    virtual void init();

    // The end point's own part of the net invariant, for the derived classes.
    static void add_to_net(BSG_NET* net, BSG_END_POINT* ep);
    static void remove_from_net(BSG_NET* net, BSG_END_POINT* ep);

    // The fields every pass over the ports reads share the object's first cache line; the property set
    // comes last. A port is 48 bytes of its pool.
    std::int32_t m_bus_index = 0;
    std::uint8_t m_direction = INPUT; // a DIRECTION
    // A port's connection type (BSG_PORT::CONNECTION_TYPE, NO_CONNECT at first), here so that it shares
    // that line; a pin has none.
    std::uint8_t m_connection_type = 2;
    // The process's one copy of the name's text (null: ""): a large netlist's ports share a few hundred
    // names. Copies are never let go of.
    const std::string* m_name = nullptr;
    BSG_NET* m_net = nullptr;
    BSG_PROPERTY_SET m_properties;
};

class BLOCKNET_EXPORT BSG_PORT : public BSG_END_POINT {
public:
    BSG_POOLED
    enum CONNECTION_TYPE : std::int32_t {
        SIGNAL = 0,
        INVERTED_SIGNAL = 1,
        NO_CONNECT = 2,
        VCC = 3,
        GND = 4,
        HI_Z = 5,
        UNKNOWN_X = 6
    };

    // "signal", "inverted_signal", "no_connect", "vcc", "gnd", "hi_z", "unknown_x".
    static const char* connection_type_to_str(CONNECTION_TYPE type);
    static CONNECTION_TYPE str_to_connection_type(const std::string& text);

    explicit BSG_PORT(BSG_NODE* node);
    BSG_PORT(BSG_NODE* node, const std::string& name, DIRECTION direction, int bus_index,
             CONNECTION_TYPE type);
    ~BSG_PORT() override;

    // The end-point members, then "m_connection_type".
    void dump_json_obj(json::UnknownElement& json_element) override;
    void load_json_obj(json::UnknownElement& json_element) override;

    // SIGNAL and INVERTED_SIGNAL stay; every other type becomes SIGNAL.
    void set_net(BSG_NET* net) override;
    // Also makes the port NO_CONNECT.
    void disconnect_net() override;
    BSG_NETLIST* get_netlist() override;
    BSG_PORT* cast_to_port() override { return this; }
    std::string debug_str() override;

    CONNECTION_TYPE get_connection_type() const { return static_cast<CONNECTION_TYPE>(m_connection_type); }
    void set_connection_type(CONNECTION_TYPE type) { m_connection_type = static_cast<std::uint8_t>(type); }
    BSG_NODE* get_node() const { return m_node; }

protected:
    void init() override;

private:
    BSG_NODE* m_node;
};

class BLOCKNET_EXPORT BSG_PIN : public BSG_END_POINT {
public:
    BSG_POOLED
    explicit BSG_PIN(BSG_NETLIST* netlist);
    BSG_PIN(BSG_NETLIST* netlist, const std::string& name, DIRECTION direction, int bus_index);
    ~BSG_PIN() override;

    BSG_PIN* cast_to_pin() override { return this; }
    std::string debug_str() override;

    // The pin's second net, for its bidirectional side; taken or created by name in the pin's netlist.
    virtual void set_bidir_net(const std::string& net_name);
    virtual void disconnect_bidir_net();
    BSG_NET* get_bidir_net() const { return m_bidir_net; }

protected:
    void init() override;

private:
    BSG_NETLIST* get_netlist() override { return m_netlist; }

    BSG_NETLIST* m_netlist;
    BSG_NET* m_bidir_net = nullptr;
};
