// The hard-block translator factory.
//
// The stand-in's translator makes one block-configuration atom (CDB_ATOM_BLOCK_CONFIGURATION, outside
// any netlist) named after the block's first atom, with that atom's instance name. With a configuration
// it writes the configuration's enum and bit-vector settings on the new atom through the current
// settings interface and gives the record the configuration's port mapping; without one the atom takes
// no settings and the record has no mapping. An empty content converts to null.
#pragma once

#include "platform_export.h"

struct U2B_ATOM_CONTENT;
class U2B_CONFIG;
class U2B_TRANSLATOR;

class PLATFORM_EXPORT U2B_TRANSLATOR_FACTORY {
public:
    // A new translator for the block (the caller deletes it); null for an empty content.
    static U2B_TRANSLATOR* get_translator(const U2B_ATOM_CONTENT& content, U2B_CONFIG* config);
};
