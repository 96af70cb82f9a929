#include "netutil/cut_atom_util.h"

CUT_ATOM_IO::~CUT_ATOM_IO() = default;

bool CUT_ATOM_IO::is_available(DEV_FAMILY_ENUM family) {
    return family != DEV_FAMILY_INVALID;
}

CUT_ATOM_IO* CUT_ATOM_IO::create_util(MEM_SEGMENT*, DEV_FAMILY_ENUM family, bool) {
    return new CUT_ATOM_IO(family);
}

CUT_ATOM_LE::~CUT_ATOM_LE() = default;

bool CUT_ATOM_LE::is_available(DEV_FAMILY_ENUM family) {
    return family != DEV_FAMILY_INVALID;
}

CUT_ATOM_LE* CUT_ATOM_LE::create_util(MEM_SEGMENT*, DEV_FAMILY_ENUM family) {
    return new CUT_ATOM_LE(family);
}
