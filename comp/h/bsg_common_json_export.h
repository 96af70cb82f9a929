// The JSON element-tree interface that the block netlist's objects share.
#pragma once

#include "blocknet_export.h"
#include "jsonelement/json_element.h"

// Writes an object into a JSON element and reads it back from one (the layouts are the objects' own).
// No virtual destructor: nothing is deleted through this interface.
class BLOCKNET_EXPORT BSG_COMMON_JSON {
public:
    virtual void dump_json_obj(json::UnknownElement& json_element) = 0;
    virtual void load_json_obj(json::UnknownElement& json_element) = 0;

protected:
    BSG_COMMON_JSON() = default;
    BSG_COMMON_JSON(const BSG_COMMON_JSON&) = default;
    BSG_COMMON_JSON& operator=(const BSG_COMMON_JSON&) = default;
    ~BSG_COMMON_JSON() = default;
};
