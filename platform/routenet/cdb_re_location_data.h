// Where a routing element runs on the die: for the structured-ASIC families, its physical path as
// segments on the horizontal (0) and vertical (1) metal layers. The stand-in keeps the data per node in
// a table that tests or the loader fill; a node without an entry has an empty record (no physical path).
// A register-control line of a structured-ASIC DSP block also has a port offset: which of the block's
// control lines (0 to 3) the element enters on; 0 unless set. A Calvex register-control element also has
// the location port type of the block input it enters (394 to 405 for the block's control lines); 0
// unless set.
#pragma once

#include "platform_export.h"

#include <vector>

class CDB_RE_NODE;

class PLATFORM_EXPORT CDB_RE_PHYSICAL_PATH_SEGMENT {
public:
    enum LAYER : int { HORIZONTAL = 0, VERTICAL = 1 };

    CDB_RE_PHYSICAL_PATH_SEGMENT(int layer, int length) : m_layer(layer), m_length(length) {}
    int get_layer() const { return m_layer; }
    // In nanometres.
    int get_length() const { return m_length; }

private:
    int m_layer;
    int m_length;
};

class PLATFORM_EXPORT CDB_RE_LOCATION_DATA {
public:
    // The node's record; null only for a null node.
    static const CDB_RE_LOCATION_DATA* get_ptr(const CDB_RE_NODE* node);
    // Builder: the node's physical path (the reset clears every path).
    static void set_physical_path(const CDB_RE_NODE* node,
                                  const std::vector<CDB_RE_PHYSICAL_PATH_SEGMENT>& path);

    // Builder: the node's port offset.
    static void set_port_offset(const CDB_RE_NODE* node, int offset);
    // Builder: the node's location port type.
    static void set_port_type(const CDB_RE_NODE* node, int port_type);

    int get_port_offset() const { return m_port_offset; }
    int get_port_type() const { return m_port_type; }
    bool has_physical_path_location() const { return !m_segments.empty(); }
    const std::vector<CDB_RE_PHYSICAL_PATH_SEGMENT>& get_physical_path_segments() const { return m_segments; }

private:
    std::vector<CDB_RE_PHYSICAL_PATH_SEGMENT> m_segments;
    int m_port_offset = 0;
    int m_port_type = 0;
};
