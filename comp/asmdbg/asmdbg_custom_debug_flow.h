// The flow "custom": a flow whose steps do nothing.
#pragma once

#include "asmdbg_debug_flow.h"

class BITSDEBUG_EXPORT ASMDBG_CUSTOM_DEBUG_FLOW final : public ASMDBG_DEBUG_FLOW {
public:
    using ASMDBG_DEBUG_FLOW::ASMDBG_DEBUG_FLOW;
    void reset() override {}
    void initialize() override {}
    void run() override {}
    void finalize() override {}
};

class BITSDEBUG_EXPORT ASMDBG_CUSTOM_DEBUG_FLOW_FACTORY final : public ASMDBG_DEBUG_FLOW_FACTORY {
public:
    ASMDBG_DEBUG_FLOW* create_flow(std::list<const char*>* args) override {
        return new ASMDBG_CUSTOM_DEBUG_FLOW(args);
    }
    ASMDBG_DEBUG_FLOW* create_flow() override { return new ASMDBG_CUSTOM_DEBUG_FLOW(); }
};
