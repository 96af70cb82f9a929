// What the chip model keeps per device element kind: the block's ports and which of them are prewired.
// The port table is not built yet: a block info answers every port as not prewired.
#pragma once

#include "devicebase/dev_enums.h"

class ASMCC_BLOCK_INFO {
public:
    explicit ASMCC_BLOCK_INFO(DEV_ELEMENT_ENUM element) : m_element(element) {}
    virtual ~ASMCC_BLOCK_INFO() {}
    ASMCC_BLOCK_INFO(const ASMCC_BLOCK_INFO&) = delete;
    ASMCC_BLOCK_INFO& operator=(const ASMCC_BLOCK_INFO&) = delete;

    DEV_ELEMENT_ENUM get_element() const { return m_element; }

private:
    DEV_ELEMENT_ENUM m_element;
};
