// Numbered data of one device-database object: integers, flags, texts and two-dimensional integer
// tables, each keyed by the caller's number. An id that was never set is absent, which is not the same
// as false, 0 or an empty text: callers test is_valid_*_enum before reading.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <map>
#include <string>
#include <vector>

// Rows of integers (for example the (kind, count) rows of a PLL pool table).
using DEV_2D_INT_DATA = std::vector<std::vector<long32>>;

class PLATFORM_EXPORT DEV_DATA {
public:
    bool is_valid_int_enum(int id) const { return m_int.count(id) != 0; }
    bool is_valid_bool_enum(int id) const { return m_bool.count(id) != 0; }
    bool is_valid_string_enum(int id) const { return m_string.count(id) != 0; }
    bool is_valid_2d_int_enum(int id) const { return m_2d_int.count(id) != 0; }

    // Absent data reads as 0, false, an empty text or an empty table.
    long32 get_int_data(int id) const;
    bool get_bool_data(int id) const;
    const std::string& get_string_data(int id) const;
    const DEV_2D_INT_DATA& get_2d_int_data(int id) const;

    void set_int_data(int id, long32 value) { m_int[id] = value; }
    void set_bool_data(int id, bool value) { m_bool[id] = value; }
    void set_string_data(int id, const std::string& value) { m_string[id] = value; }
    void set_2d_int_data(int id, const DEV_2D_INT_DATA& value) { m_2d_int[id] = value; }
    void clear_int_data(int id) { m_int.erase(id); }
    void clear_bool_data(int id) { m_bool.erase(id); }

private:
    std::map<int, long32> m_int;
    std::map<int, bool> m_bool;
    std::map<int, std::string> m_string;
    std::map<int, DEV_2D_INT_DATA> m_2d_int;
};

// Read access to a DEV_DATA held elsewhere (the shared device data); an unset view reads as empty.
class PLATFORM_EXPORT DEV_DATA_VIEW {
public:
    bool is_valid_int_enum(int id) const { return view().is_valid_int_enum(id); }
    bool is_valid_bool_enum(int id) const { return view().is_valid_bool_enum(id); }
    bool is_valid_string_enum(int id) const { return view().is_valid_string_enum(id); }
    bool is_valid_2d_int_enum(int id) const { return view().is_valid_2d_int_enum(id); }
    long32 get_int_data(int id) const { return view().get_int_data(id); }
    bool get_bool_data(int id) const { return view().get_bool_data(id); }
    const std::string& get_string_data(int id) const { return view().get_string_data(id); }
    const DEV_2D_INT_DATA& get_2d_int_data(int id) const { return view().get_2d_int_data(id); }

protected:
    void set_view(const DEV_DATA* data) { m_view = data; }

private:
    const DEV_DATA& view() const;

    const DEV_DATA* m_view = nullptr;
};
