// The logic array of a die: a rectangle of LABs, each with the same number of logic cells. The array is
// described by a few numbers instead of one record per instance, so a die of a million logic cells costs
// nothing to load; DEV_DIE_INFO answers its gids as it answers the listed ones.
//
// Gids: LAB k is first_gid + k; cell j of LAB k is first_gid + lab_count() + k * cells + j. LAB k stands at
// column x0 + k % columns, row y0 + k / columns. Every instance has X, Y and the LAB index (location kind
// 16); a cell also has its position in the LAB as location kind cell_coord (17 or 15).
#pragma once

#include "devicebase/dev_enums.h"
#include "devicebase/dev_location.h"
#include "platform_export.h"

struct PLATFORM_EXPORT DEV_LAB_GRID {
    static constexpr int LAB_INDEX_LOCATION = 16;

    bool present = false;
    ulong32 first_gid = 0;
    long32 x0 = 1, y0 = 1;
    long32 columns = 0, rows = 0;
    long32 cells = 0;
    DEV_ELEMENT_ENUM lab_element = static_cast<DEV_ELEMENT_ENUM>(227);
    DEV_ELEMENT_ENUM cell_element = DEV_ELEMENT_LE;
    int cell_coord = DEV_LOCATION_SUB_LOC;

    ulong32 lab_count() const {
        return present ? static_cast<ulong32>(columns) * static_cast<ulong32>(rows) : 0;
    }
    ulong32 cell_count() const { return lab_count() * static_cast<ulong32>(cells); }
    // Instances of an element kind in the array (0 for a kind it does not hold).
    ulong32 count_of(int element) const;
    bool contains(ulong32 gid) const;
    // Element kind, position among the array's instances of that kind, and location of a gid of the
    // array; false for any other gid.
    bool locate(ulong32 gid, DEV_ELEMENT_ENUM* element, ulong32* index, DEV_LOCATION* loc) const;
    // The gid of instance i of the kind; DEV_ILLEGAL_GLOBAL_ID when the array has no such instance.
    ulong32 gid_of(int element, ulong32 i) const;
    // The instance of the kind at the location's X, Y (and, for a cell, its position); a component the
    // location lacks matches any value. DEV_ILLEGAL_GLOBAL_ID when there is none.
    ulong32 gid_at(const DEV_LOCATION& loc, int element) const;
};
