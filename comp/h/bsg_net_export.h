// Nets of the block netlist: a named set of end points. Only the netlist creates and deletes nets.
#pragma once

#include "blocknet_export.h"
#include "bsg_pooled_export.h"
#include "bsg_property_set_export.h"
#include "memcore/mem_core.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

class BSG_CDB_ATOM_VERILOG_NAME_GEN;
class BSG_END_POINT;
class BSG_NETLIST;
class BSG_PIN;

class BLOCKNET_EXPORT BSG_NET {
public:
    BSG_POOLED
    using CONNECTION_SET =
        std::set<BSG_END_POINT*, std::less<BSG_END_POINT*>, MEM_STL_ALLOCATOR<BSG_END_POINT*>>;

    // The end points in the set are not touched: the netlist detaches them first, or deletes them too.
    virtual ~BSG_NET();
    BSG_NET(const BSG_NET&) = delete;
    BSG_NET& operator=(const BSG_NET&) = delete;

    const std::string& get_name() const { return m_name; }
    BSG_PROPERTY_SET* get_properties() { return &m_properties; }
    const CONNECTION_SET& get_connections() const { return m_connection_set; }

    // Moves every end point of the netlist's net from_name onto this net, ports keeping their connection
    // type, and deletes that net. Merging a net with itself changes nothing.
    void merge(BSG_NETLIST* netlist, const std::string& from_name);

private:
    friend class BSG_NETLIST;
    friend class BSG_END_POINT;
    friend class BSG_PIN;
    friend class BSG_CDB_ATOM_VERILOG_NAME_GEN;

    explicit BSG_NET(const std::string& name);
    void set_name(const std::string& name) { m_name = name; }
    void add_connection(BSG_END_POINT* ep);
    void delete_connection(BSG_END_POINT* ep);

    // The identifier a Verilog name generator gave the net, valid for the generator of that stamp only
    // (0: none ever did); it saves the writer a table look-up for every port on the net.
    std::uint64_t m_verilog_stamp = 0;
    const char* m_verilog_entry = nullptr;
    // The length of the written text, so that a writer asking for the name does not read the entry.
    std::uint32_t m_verilog_size = 0;
    std::string m_name;
    CONNECTION_SET m_connection_set;
    BSG_PROPERTY_SET m_properties;
};
