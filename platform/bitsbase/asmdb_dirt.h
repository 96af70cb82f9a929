// The device-data tree (DIRT) of the assembler database.
//
// Every node has a DIRT type and, optionally, an index (-1 when none). A node is of one kind: an inner
// node with ordered children, a string node, or an integer node holding one or more 32-bit integers
// (its elements, e.g. the global ids of a table). Trees are read from JSON:
//     {"type": 30, "children": [ ... ]}          inner node (children may be empty)
//     {"type": 31, "string": "BLOCK_MAC"}        string node
//     {"type": 52, "index": 52, "integers": [7, 9]}   integer node
// "type" is required; "index" is optional everywhere; exactly one of "children", "string" and
// "integers" is given. Integers range over -2^31 .. 2^32-1 and keep their 32 bits.
#pragma once

#include "bitsbase/asmdb_types.h"
#include "platform_export.h"

#include <memory>
#include <string>
#include <vector>

class PLATFORM_EXPORT ASMDB_DIRT {
public:
    enum KIND : int { INNER, STRING, INTEGER };

    ASMDB_DIRT(ASMDB_DIRT_TYPE type, KIND kind, long32 index = -1);
    virtual ~ASMDB_DIRT();
    ASMDB_DIRT(const ASMDB_DIRT&) = delete;
    ASMDB_DIRT& operator=(const ASMDB_DIRT&) = delete;

    // Reads a tree; null with the fault in *error (the file named) on a bad file or node.
    static std::unique_ptr<ASMDB_DIRT> read_json_file(const std::string& path, std::string* error);
    static std::unique_ptr<ASMDB_DIRT> from_json_text(const std::string& text, std::string* error);

    ASMDB_DIRT_TYPE get_dirt_type() const { return m_type; }
    long32 get_index() const { return m_index; }

    virtual bool is_inner_node() const { return m_kind == INNER; }
    virtual bool is_string_node() const { return m_kind == STRING; }
    virtual bool is_integer_node() const { return m_kind == INTEGER; }

    // The children in order, replacing what `children` held.
    virtual void get_children(std::vector<const ASMDB_DIRT*>& children) const;
    virtual bool has_children() const { return !m_children.empty(); }
    // The child at a position, null beyond the last.
    virtual const ASMDB_DIRT* get_child_at(ulong32 position) const;
    // The first child of that DIRT type, null when there is none.
    virtual const ASMDB_DIRT* get_child(ASMDB_DIRT_TYPE type) const;

    // The integers of an integer node (0 elements for other kinds); a position beyond the last is an
    // internal error.
    virtual ulong32 get_num_elements() const { return static_cast<ulong32>(m_integers.size()); }
    virtual ulong32 get_element(ulong32 position) const;
    virtual long32 get_integer(ulong32 position) const;
    // The text of a string node; empty for other kinds.
    virtual const std::string& get_string() const { return m_string; }

    // Builders. A child is owned by its parent.
    ASMDB_DIRT* add_child(std::unique_ptr<ASMDB_DIRT> child);
    void add_integer(long32 value) { m_integers.push_back(value); }
    void set_string(const std::string& text) { m_string = text; }

private:
    ASMDB_DIRT_TYPE m_type;
    KIND m_kind;
    long32 m_index;
    std::vector<std::unique_ptr<ASMDB_DIRT>> m_children;
    std::vector<long32> m_integers;
    std::string m_string;
};
