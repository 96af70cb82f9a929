// One slice of a logical memory as a RAM or LUT-RAM atom implements it: the logical memory's name and
// shape, the data bit this slice holds, its address range and the memory-initialisation file.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <string>

class HDB_INSTANCE_NAME;
class ZTL_BOOL_VECTOR;

class PLATFORM_EXPORT CDB_RAM_SLICE_INFO {
public:
    CDB_RAM_SLICE_INFO() = default;

    // The logical memory's name (owned by the name manager; null when the slice has none).
    const HDB_INSTANCE_NAME* get_logical_name() const { return m_logical_name; }
    void set_logical_name(const HDB_INSTANCE_NAME* name) { m_logical_name = name; }

    ulong32 get_logical_width() const { return m_logical_width; }
    ulong32 get_logical_depth() const { return m_logical_depth; }
    void set_logical_shape(ulong32 width, ulong32 depth) {
        m_logical_width = width;
        m_logical_depth = depth;
    }

    // The logical data bit this slice holds; all-ones while unset.
    ulong32 get_bit_number() const { return m_bit_number; }
    void set_bit_number(ulong32 bit) { m_bit_number = bit; }

    ulong32 get_first_address() const { return m_first_address; }
    ulong32 get_last_address() const { return m_last_address; }
    void set_address_range(ulong32 first, ulong32 last) {
        m_first_address = first;
        m_last_address = last;
    }

    // The memory-initialisation file named for the logical memory ("" when none).
    const std::string& get_mif_name() const { return m_mif_name; }
    void set_mif_name(const std::string& name) { m_mif_name = name; }
    const std::string& get_mif_filename() const { return m_mif_name; }
    // Which port's shape the file is laid out by (0 port A, 1 port B).
    int get_mif_view() const { return m_mif_view; }
    void set_mif_view(int view) { m_mif_view = view; }

    // The initial content of the slice, one bit per address from the first (not owned; null when none).
    const ZTL_BOOL_VECTOR* get_memory_init_view() const { return m_init_view; }
    void set_memory_init_view(const ZTL_BOOL_VECTOR* view) { m_init_view = view; }

private:
    const HDB_INSTANCE_NAME* m_logical_name = nullptr;
    ulong32 m_logical_width = 0;
    ulong32 m_logical_depth = 0;
    ulong32 m_bit_number = ZEN_ALL_ONES;
    ulong32 m_first_address = 0;
    ulong32 m_last_address = 0;
    std::string m_mif_name;
    int m_mif_view = 0;
    const ZTL_BOOL_VECTOR* m_init_view = nullptr;
};
