// Reads of an atom's settings by their numeric ids through the current settings interface; each answers
// whether the setting could be read (never without an interface).
#pragma once

#include "atomsettings/cga_interface.h"
#include "zen_long_sys.h"
#include "ztl_enum_sys.h"

class CDB_ATOM_NODE;

inline bool rpt_read_int_setting(const CDB_ATOM_NODE* atom, int id, long32* value) {
    const CGA_INTERFACE* cga = cga_current_interface();
    return cga != nullptr && cga->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(id), value);
}
inline bool rpt_read_uint_setting(const CDB_ATOM_NODE* atom, int id, ulong32* value) {
    const CGA_INTERFACE* cga = cga_current_interface();
    return cga != nullptr && cga->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(id), value);
}
inline bool rpt_read_bool_setting(const CDB_ATOM_NODE* atom, int id, bool* value) {
    const CGA_INTERFACE* cga = cga_current_interface();
    return cga != nullptr && cga->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(id), value);
}
// The value's number; the holder starts unset (-1).
inline bool rpt_read_enum_setting(const CDB_ATOM_NODE* atom, int id, int* value) {
    enum ANY_ENUM : int {};
    ZTL_ENUM_TYPE<ANY_ENUM> holder(-1);
    const CGA_INTERFACE* cga = cga_current_interface();
    if (cga == nullptr || !cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(id), &holder))
        return false;
    *value = holder.get_int_value();
    return true;
}
