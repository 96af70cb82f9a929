// The registry of the debug flows: flow names to the factories that make them. Several names may share
// a factory; names are matched exactly.
#pragma once

#include "asmdbg_debug_flow.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BITSDEBUG_EXPORT ASMDBG_DEBUG_FLOW_SERVER {
public:
    // Made on first use with the flows "ASMDBG_CUSTOM_DEBUG_FLOW" ("custom") and "ASMDBG_FIT_DUMP_FLOW"
    // ("fit_dump"); lives until the process ends.
    static ASMDBG_DEBUG_FLOW_SERVER* instance();

    // Sets the entry for the name, replacing an earlier one; the server keeps the factory.
    void register_factory(ASMDBG_DEBUG_FLOW_FACTORY* factory, const std::string& name);
    // The alias names the factory of name; false (nothing changed) when name is not registered.
    bool add_alias(const std::string& name, const std::string& alias);
    // The registered names (aliases included), in order.
    std::vector<std::string> names() const;
    // Null when the name is not registered.
    ASMDBG_DEBUG_FLOW* create_flow(const std::string& name, std::list<const char*>* args);

private:
    ASMDBG_DEBUG_FLOW_SERVER() = default;
    std::map<std::string, ASMDBG_DEBUG_FLOW_FACTORY*> m_factories;
    std::vector<std::unique_ptr<ASMDBG_DEBUG_FLOW_FACTORY>> m_owned;
};
