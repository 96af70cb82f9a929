#include "devicebase/dev_lab_grid.h"

ulong32 DEV_LAB_GRID::count_of(int element) const {
    if (!present)
        return 0;
    if (element == lab_element)
        return lab_count();
    if (element == cell_element)
        return cell_count();
    return 0;
}

bool DEV_LAB_GRID::contains(ulong32 gid) const {
    if (!present || gid < first_gid)
        return false;
    const unsigned long long offset = static_cast<unsigned long long>(gid) - first_gid;
    return offset < static_cast<unsigned long long>(lab_count()) + cell_count();
}

bool DEV_LAB_GRID::locate(ulong32 gid, DEV_ELEMENT_ENUM* element, ulong32* index, DEV_LOCATION* loc) const {
    if (!contains(gid))
        return false;
    const ulong32 offset = gid - first_gid;
    const bool is_lab = offset < lab_count();
    const ulong32 i = is_lab ? offset : offset - lab_count();
    const ulong32 lab = is_lab ? i : i / static_cast<ulong32>(cells);
    if (element != nullptr)
        *element = is_lab ? lab_element : cell_element;
    if (index != nullptr)
        *index = i;
    if (loc != nullptr) {
        loc->clear();
        loc->set_location(DEV_LOCATION_X, x0 + static_cast<long32>(lab % static_cast<ulong32>(columns)));
        loc->set_location(DEV_LOCATION_Y, y0 + static_cast<long32>(lab / static_cast<ulong32>(columns)));
        loc->set_location(LAB_INDEX_LOCATION, static_cast<long32>(lab));
        if (!is_lab)
            loc->set_location(cell_coord, static_cast<long32>(i % static_cast<ulong32>(cells)));
    }
    return true;
}

ulong32 DEV_LAB_GRID::gid_of(int element, ulong32 i) const {
    if (i >= count_of(element))
        return DEV_ILLEGAL_GLOBAL_ID;
    return element == lab_element ? first_gid + i : first_gid + lab_count() + i;
}

ulong32 DEV_LAB_GRID::gid_at(const DEV_LOCATION& loc, int element) const {
    if (count_of(element) == 0 || !loc.location_exists(DEV_LOCATION_X) ||
        !loc.location_exists(DEV_LOCATION_Y))
        return DEV_ILLEGAL_GLOBAL_ID;
    const long32 col = loc[DEV_LOCATION_X] - x0;
    const long32 row = loc[DEV_LOCATION_Y] - y0;
    if (col < 0 || col >= columns || row < 0 || row >= rows)
        return DEV_ILLEGAL_GLOBAL_ID;
    const ulong32 lab = static_cast<ulong32>(row) * static_cast<ulong32>(columns) + static_cast<ulong32>(col);
    if (loc.location_exists(LAB_INDEX_LOCATION) && loc[LAB_INDEX_LOCATION] != static_cast<long32>(lab))
        return DEV_ILLEGAL_GLOBAL_ID;
    if (element == lab_element)
        return first_gid + lab;
    long32 pos = 0;
    if (loc.location_exists(cell_coord)) {
        pos = loc[cell_coord];
        if (pos < 0 || pos >= cells)
            return DEV_ILLEGAL_GLOBAL_ID;
    }
    return first_gid + lab_count() + lab * static_cast<ulong32>(cells) + static_cast<ulong32>(pos);
}
