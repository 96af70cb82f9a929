// The hard-block description of a block type: its ports by id, each with a name ("q", "d[3]") and a
// direction. Port ids are numbered from 0 in the order the ports are added.
#pragma once

#include "platform_export.h"

#include "graphlib/zgl_uid32.h"

#include <map>
#include <string>
#include <vector>

enum IHC_PORT_TYPE {
    IHC_PORT_TYPE_INVALID = 0,
    IHC_PORT_TYPE_INPUT = 1,
    IHC_PORT_TYPE_OUTPUT = 2,
    IHC_PORT_TYPE_BIDIR = 3,
};

class PLATFORM_EXPORT IHC_PORT {
public:
    IHC_PORT() = default;
    IHC_PORT(std::string name, IHC_PORT_TYPE type) : m_name(std::move(name)), m_type(type) {}
    const std::string& get_name() const { return m_name; }
    IHC_PORT_TYPE get_type() const { return m_type; }
    bool is_input() const { return m_type == IHC_PORT_TYPE_INPUT; }
    bool is_output() const { return m_type == IHC_PORT_TYPE_OUTPUT; }
    bool is_inout() const { return m_type == IHC_PORT_TYPE_BIDIR; }

private:
    std::string m_name;
    IHC_PORT_TYPE m_type = IHC_PORT_TYPE_INVALID;
};

class PLATFORM_EXPORT IHC_BLOCK {
public:
    using ID_LIST = std::vector<ZGL::UID32>;

    // The ids of the ports of one type, in id order.
    ID_LIST::const_iterator begin_port_id(IHC_PORT_TYPE type) const { return ids_of(type).begin(); }
    ID_LIST::const_iterator end_port_id(IHC_PORT_TYPE type) const { return ids_of(type).end(); }
    // False (port untouched) for an unknown id.
    bool get_port_from_id(IHC_PORT& port, ZGL::UID32 id) const;
    std::size_t get_port_count() const { return m_ports.size(); }

    // Builder: false (nothing added) for a name that is taken or an invalid type.
    bool add_port(const std::string& name, IHC_PORT_TYPE type);

private:
    const ID_LIST& ids_of(IHC_PORT_TYPE type) const;

    std::vector<IHC_PORT> m_ports;
    std::map<std::string, ZGL::UID32> m_by_name;
    std::map<int, ID_LIST> m_ids;
    ID_LIST m_none;
};
