// The compiler utilities' DQS helper: the DLL that controls a strobe's delay chain.
#pragma once

#include "platform_export.h"

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CUT_DQS_UTIL {
public:
    // The atom that drives the strobe's DLL delay-control input (input port 269); null when the input is
    // absent, open or tied to a constant. The caller checks that it is a DLL.
    static CDB_ATOM_NODE* get_dll_for_dqs(const CDB_ATOM_NODE* dqs);
};
