// The delays of a device's timing model that the report's transceiver skew table asks for: micro-node
// delays by (timing-model enum, node enum) and routing-element table delays by (routing-element type,
// routing-element type, timing-model enum), in picoseconds. The device data's die lists them ("delays");
// DMGR_UTILITY::load_timing_info makes the current device's, which DEV_DEVICE::get_timing_info hands out.
#pragma once

#include "platform_export.h"

#include <cstdint>
#include <map>
#include <vector>

class PLATFORM_EXPORT DTM_TIMING_INFO {
public:
    using TABLE = std::map<std::vector<int>, std::int64_t>;
    DTM_TIMING_INFO(TABLE micro, TABLE re_table)
        : m_micro(std::move(micro)), m_re_table(std::move(re_table)) {}

    // The delay in ps; 0 when the model lists none. The node arguments after the enums select conditions
    // the stand-in's models do not vary by.
    std::int64_t get_micro_node_delay(int model_enum, int node_enum, int = 0, int = 0, int = 0) const {
        return find(m_micro, {model_enum, node_enum});
    }
    std::int64_t get_re_table_node_delay(int re_type, int other_re_type, int model_enum, int = 0, int = 0,
                                         int = 0) const {
        return find(m_re_table, {re_type, other_re_type, model_enum});
    }

private:
    static std::int64_t find(const TABLE& table, const std::vector<int>& key) {
        auto it = table.find(key);
        return it != table.end() ? it->second : 0;
    }
    TABLE m_micro, m_re_table;
};
