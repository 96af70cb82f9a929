// The flow tracker: the block types whose blocks a host asks the importer to bring in, each with its
// flow type ("bcm": the block's configuration attributes on its node; "bits": its configuration bits
// through the second-generation assembler). One instance per process, from first use to library unload.
#pragma once

#include "blockimport_export.h"
#include "msgcore/msg_internal_error.h"

#include <map>
#include <string>
#include <vector>

class BLOCKIMPORT_EXPORT BSGI_FLOW_TRACKER {
public:
    static BSGI_FLOW_TRACKER& get_instance();
    ~BSGI_FLOW_TRACKER();
    BSGI_FLOW_TRACKER(const BSGI_FLOW_TRACKER&) = delete;
    BSGI_FLOW_TRACKER& operator=(const BSGI_FLOW_TRACKER&) = delete;

    // "bits" once force_all_flows_to_bits was called, else "bcm".
    void add_flow(std::string name) { add_flow(name, m_force_bits ? "bits" : "bcm"); }

    std::string get_flow_type(std::string name) const {
        auto found = m_flows.find(name);
        if (found == m_flows.end()) {
            const std::string text = "Flow " + name + " is not being tracked. Cannot get its type.";
            MSG_INTERNAL_ERROR::report(text.c_str(), "BSGI", __FILE__, __LINE__);
        }
        return found->second;
    }

    // The tracked names in byte-wise order.
    std::vector<std::string> get_all_flows() const;
    // Flows added from now on are "bits"; those tracked already keep their type.
    void force_all_flows_to_bits() { m_force_bits = true; }
    // Forgets every tracked flow and the forcing: the tracker as the process first met it (the stand-ins'
    // reset hook calls it between a test's cases).
    void reset() {
        m_flows.clear();
        m_force_bits = false;
    }

private:
    BSGI_FLOW_TRACKER() = default;

    void add_flow(std::string name, std::string type) {
        if (m_flows.count(name) != 0) {
            const std::string text = "Flow " + name + " is already being tracked. Cannot add it again.";
            MSG_INTERNAL_ERROR::report(text.c_str(), "BSGI", __FILE__, __LINE__);
        }
        m_flows.emplace(std::move(name), std::move(type));
    }

    std::map<std::string, std::string> m_flows;
    bool m_force_bits = false;
};
