// A hard-block translator: turns the netlist atoms of one hard block, with the block's configuration,
// into a content record. U2B_TRANSLATOR_FACTORY (blocktranslate) makes them; the caller deletes one.
#pragma once

#include "platform_export.h"

struct U2B_ATOM_CONTENT;
struct U2B_BCM_CONTENT;
class U2B_CONFIG;

class PLATFORM_EXPORT U2B_TRANSLATOR {
public:
    U2B_TRANSLATOR() = default;
    U2B_TRANSLATOR(const U2B_TRANSLATOR&) = delete;
    U2B_TRANSLATOR& operator=(const U2B_TRANSLATOR&) = delete;
    virtual ~U2B_TRANSLATOR();

    // A new content record of the block (the caller owns it and the block-configuration atoms it lists);
    // null when the atoms cannot be converted. The configuration may be null.
    virtual U2B_BCM_CONTENT* convert(const U2B_ATOM_CONTENT& content, U2B_CONFIG* config) = 0;
};
