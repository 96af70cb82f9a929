#include "devicebase/dev_data.h"

long32 DEV_DATA::get_int_data(int id) const {
    auto it = m_int.find(id);
    return it == m_int.end() ? 0 : it->second;
}

bool DEV_DATA::get_bool_data(int id) const {
    auto it = m_bool.find(id);
    return it != m_bool.end() && it->second;
}

const std::string& DEV_DATA::get_string_data(int id) const {
    static const std::string s_empty;
    auto it = m_string.find(id);
    return it == m_string.end() ? s_empty : it->second;
}

const DEV_2D_INT_DATA& DEV_DATA::get_2d_int_data(int id) const {
    static const DEV_2D_INT_DATA s_empty;
    auto it = m_2d_int.find(id);
    return it == m_2d_int.end() ? s_empty : it->second;
}

const DEV_DATA& DEV_DATA_VIEW::view() const {
    static const DEV_DATA s_empty;
    return m_view == nullptr ? s_empty : *m_view;
}
