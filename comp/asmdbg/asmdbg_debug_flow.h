// The base of the debug flows: its options, and the three steps asmdbg_run_debug_flow runs.
#pragma once

#include "asmdbg_option_reader.h"

class BITSDEBUG_EXPORT ASMDBG_DEBUG_FLOW {
public:
    ASMDBG_DEBUG_FLOW() = default;
    explicit ASMDBG_DEBUG_FLOW(std::list<const char*>* args) : m_options(args) {}
    virtual ~ASMDBG_DEBUG_FLOW();
    ASMDBG_DEBUG_FLOW(const ASMDBG_DEBUG_FLOW&) = delete;
    ASMDBG_DEBUG_FLOW& operator=(const ASMDBG_DEBUG_FLOW&) = delete;

    virtual void reset() {}
    virtual void initialize() {}
    virtual void run() = 0;
    virtual void finalize() {}

    const ASMDBG_OPTION_READER& get_options() const { return m_options; }

private:
    ASMDBG_OPTION_READER m_options;
};

// Makes flows of one kind, owned by the caller.
class BITSDEBUG_EXPORT ASMDBG_DEBUG_FLOW_FACTORY {
public:
    virtual ~ASMDBG_DEBUG_FLOW_FACTORY();
    // The base cannot make a flow: an internal error.
    virtual ASMDBG_DEBUG_FLOW* create_flow(std::list<const char*>* args);
    virtual ASMDBG_DEBUG_FLOW* create_flow() = 0;
};
