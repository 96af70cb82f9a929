#include "chipentry/cdb_pwr_tile_setting_info.h"

#include "msgcore/msg_internal_error.h"

CDB_PWR_TILE_SETTING_ENUM CDB_PWR_TILE_SETTING_INFO::get_pwr_setting_of_tile(ulong32 tile) const {
    ZEN_CHECK(tile < m_tiles.size(), "CDB");
    return m_tiles[tile].setting;
}

void CDB_PWR_TILE_SETTING_INFO::init_data_if_needed() {
    ++m_init_count;
    m_initialized = true;
}

CDB_PWR_TILE_SETTING_INFO::STATS CDB_PWR_TILE_SETTING_INFO::compute_stats() const {
    STATS stats;
    for (const TILE& tile : m_tiles) {
        bool high_speed = tile.setting == 0;
        ++stats.all_tiles;
        ++(high_speed ? stats.high_speed_tiles : stats.low_power_tiles);
        if (tile.used) {
            ++stats.used_tiles;
            ++(high_speed ? stats.used_high_speed_tiles : stats.used_low_power_tiles);
        }
        if (tile.is_lab) {
            ++stats.all_lab_tiles;
            ++(high_speed ? stats.high_speed_lab_tiles : stats.low_power_lab_tiles);
            if (tile.used)
                ++(high_speed ? stats.used_high_speed_lab_tiles : stats.used_low_power_lab_tiles);
        }
    }
    return stats;
}

void CDB_PWR_TILE_SETTING_INFO::delete_data() {
    m_tiles.clear();
    m_initialized = false;
}

void CDB_PWR_TILE_SETTING_INFO::take_device_tile_map(const std::vector<int>& settings) {
    if (!m_tiles.empty())
        return;
    m_tiles.resize(settings.size());
    for (std::size_t k = 0; k < settings.size(); ++k)
        m_tiles[k].setting = CDB_PWR_TILE_SETTING_ENUM(settings[k]);
}
