// The power-setting tiles of a chip: one setting per back-bias tile (0 is high speed, any other value
// low power), whether the tile is a LAB tile and whether the design uses it.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <vector>

enum CDB_PWR_TILE_SETTING_ENUM : int {};

class PLATFORM_EXPORT CDB_PWR_TILE_SETTING_INFO {
public:
    struct STATS {
        ulong32 high_speed_tiles = 0;
        ulong32 low_power_tiles = 0;
        ulong32 all_tiles = 0;
        ulong32 used_low_power_tiles = 0;
        ulong32 high_speed_lab_tiles = 0;
        ulong32 low_power_lab_tiles = 0;
        ulong32 all_lab_tiles = 0;
        ulong32 used_low_power_lab_tiles = 0;
        ulong32 used_high_speed_tiles = 0;
        ulong32 used_high_speed_lab_tiles = 0;
        ulong32 used_tiles = 0;
    };

    struct TILE {
        CDB_PWR_TILE_SETTING_ENUM setting = CDB_PWR_TILE_SETTING_ENUM(0);
        bool is_lab = false;
        bool used = false;
    };

    ulong32 get_num_pwr_setting_tiles() const { return static_cast<ulong32>(m_tiles.size()); }
    // The setting of tile i; an index outside the tiles is an internal error (tag "CDB").
    CDB_PWR_TILE_SETTING_ENUM get_pwr_setting_of_tile(ulong32 tile) const;
    // Readies the data once per device: counts the calls and marks the data initialised; the tiles
    // themselves come from the builder.
    void init_data_if_needed();
    bool is_data_initialized() const { return m_initialized; }
    int get_init_count() const { return m_init_count; }
    STATS compute_stats() const;

    // Drops the tiles and the initialised mark.
    void delete_data();

    // Builder.
    void set_tiles(const std::vector<TILE>& tiles) { m_tiles = tiles; }
    // The tiles of a device's tile map (tile k: setting k, no LAB tile, unused), when no tiles are set
    // yet; a tile map already taken or set stays.
    void take_device_tile_map(const std::vector<int>& settings);
    const std::vector<TILE>& get_tiles() const { return m_tiles; }

private:
    std::vector<TILE> m_tiles;
    bool m_initialized = false;
    int m_init_count = 0;
};
