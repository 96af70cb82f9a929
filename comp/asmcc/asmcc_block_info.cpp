#include "asmcc_block_info.h"

#include "msgcore/msg_internal_error.h"

namespace {

const char* const TAG = "ASMCC";

} // namespace

ASMCC_BLOCK_INFO::ASMCC_BLOCK_INFO(DEV_ELEMENT_ENUM element)
    : m_port_table(48, ZTL_MEM_POOL_SETUP_TABLE(800, 4096, 4, 7)), m_element(element) {}

ASMCC_BLOCK_INFO::~ASMCC_BLOCK_INFO() {
    for (auto it = m_port_table.begin(); it != m_port_table.end(); ++it)
        delete it->value();
}

void ASMCC_BLOCK_INFO::cache_prewired_port(const ASMCC_PORT& port) {
    ASMCC_PORT_INFO* port_info = nullptr;
    if (PORT_TABLE::NODE* node = m_port_table.find(port)) {
        port_info = node->value();
        ZEN_CHECK(NULL != port_info, TAG);
    } else {
        port_info = new (std::nothrow) ASMCC_PORT_INFO(ASMCC_PORT(port));
        ZEN_CHECK(NULL != port_info, TAG);
        m_port_table.insert(ASMCC_PORT(port), port_info);
    }
    port_info->set_prewired();
}

bool ASMCC_BLOCK_INFO::is_prewired(const ASMCC_PORT& port) const {
    const PORT_TABLE::NODE* node = m_port_table.find(port);
    return node != nullptr && node->value() != nullptr && node->value()->is_prewired();
}
