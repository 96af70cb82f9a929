#include "asmdbg_debug_flow_server.h"

#include "asmdbg_common.h"
#include "asmdbg_custom_debug_flow.h"
#include "asmdbg_fit_dump_flow.h"

ASMDBG_DEBUG_FLOW_SERVER* ASMDBG_DEBUG_FLOW_SERVER::instance() {
    static ASMDBG_DEBUG_FLOW_SERVER* s_instance = [] {
        auto* server = new ASMDBG_DEBUG_FLOW_SERVER;
        server->register_factory(new ASMDBG_CUSTOM_DEBUG_FLOW_FACTORY, "ASMDBG_CUSTOM_DEBUG_FLOW");
        server->add_alias("ASMDBG_CUSTOM_DEBUG_FLOW", "custom");
        server->register_factory(new ASMDBG_FIT_DUMP_FLOW_FACTORY, "ASMDBG_FIT_DUMP_FLOW");
        server->add_alias("ASMDBG_FIT_DUMP_FLOW", "fit_dump");
        return server;
    }();
    ASMDBG_CHECK(s_instance != NULL);
    return s_instance;
}

void ASMDBG_DEBUG_FLOW_SERVER::register_factory(ASMDBG_DEBUG_FLOW_FACTORY* factory, const std::string& name) {
    m_owned.emplace_back(factory);
    m_factories[name] = factory;
}

bool ASMDBG_DEBUG_FLOW_SERVER::add_alias(const std::string& name, const std::string& alias) {
    auto found = m_factories.find(name);
    if (found == m_factories.end())
        return false;
    m_factories[alias] = found->second;
    return true;
}

ASMDBG_DEBUG_FLOW* ASMDBG_DEBUG_FLOW_SERVER::create_flow(const std::string& name,
                                                         std::list<const char*>* args) {
    auto found = m_factories.find(name);
    return found == m_factories.end() ? nullptr : found->second->create_flow(args);
}

std::vector<std::string> ASMDBG_DEBUG_FLOW_SERVER::names() const {
    std::vector<std::string> names;
    for (const auto& entry : m_factories)
        names.push_back(entry.first);
    return names;
}
