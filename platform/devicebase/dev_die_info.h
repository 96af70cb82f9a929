// Die information of a device, by global id (gid): the instances of each element kind in die order,
// their locations, names and numbered data, and the die graph behind them.
#pragma once

#include "devicebase/dev_device_data.h"

#include <memory>
#include <string>
#include <vector>

class DKRN_DIE_INFO;

class PLATFORM_EXPORT DEV_DIE_INFO {
public:
    explicit DEV_DIE_INFO(std::shared_ptr<const DEV_DEVICE_DATA> data);
    ~DEV_DIE_INFO();
    DEV_DIE_INFO(const DEV_DIE_INFO&) = delete;
    DEV_DIE_INFO& operator=(const DEV_DIE_INFO&) = delete;

    // Instances of an element kind (0 for a null descriptor or an absent kind).
    ulong32 get_number_of_elements(const DEV_ELEMENT_DESC* desc) const;
    ulong32 get_number_of_elements(int element) const;
    // The gid of instance i; DEV_ILLEGAL_GLOBAL_ID when i is out of range.
    ulong32 get_global_id(const DEV_ELEMENT_DESC* desc, ulong32 i) const;
    ulong32 get_global_id(int element, ulong32 i) const;
    // The instance of an element kind whose location has every component that loc has, with the same
    // values; DEV_ILLEGAL_GLOBAL_ID when there is none.
    ulong32 get_global_id(const DEV_LOCATION& loc, const DEV_ELEMENT_DESC* desc) const;
    ulong32 get_global_id(const DEV_LOCATION& loc, int element) const;
    // The position of a gid among the instances of its kind; all-ones for an unknown gid.
    ulong32 get_index_of_global_id(ulong32 gid) const;

    // Fills loc with the gid's location; false (and loc cleared) for an unknown gid.
    bool get_location(ulong32 gid, DEV_LOCATION& loc) const;
    DEV_ELEMENT_ENUM get_element_enum(ulong32 gid) const;
    // The placement block that contains the gid, DEV_ILLEGAL_GLOBAL_ID for none; a memory block's
    // orientation, -1 when the data give none.
    ulong32 get_container(ulong32 gid) const;
    int get_block_orientation(ulong32 gid) const;
    const DEV_ELEMENT_DESC* get_element_desc(ulong32 gid) const;
    // The gids an element drives on the die, in die order (empty for an unknown gid), and the rows it
    // spans above its Y (0 for one row or an unknown gid).
    std::vector<ulong32> get_fanout_gids(ulong32 gid) const;
    long32 get_element_height(ulong32 gid) const;

    // Numbered data of a gid (integer 0 is the physical implementation, 14 the channel). A false read
    // leaves the out-value untouched.
    bool get_int_data(ulong32 gid, int id, long32* value) const;
    bool get_bool_data(ulong32 gid, int id, bool* value) const;
    bool is_valid_string_enum(ulong32 gid, int id) const;
    // Empty when absent.
    std::string get_string_data(ulong32 gid, int id) const;
    // Integer 0 of the gid; DEV_PHYS_IMPL_DEFAULT when absent.
    DEV_PHYS_IMPL_ENUM get_phys_impl_enum(ulong32 gid, int which = 0) const;
    bool is_global_id_enabled(ulong32 gid) const;

    // The location name of a gid ("" for an unknown gid) and its inverse. The decode flag is accepted
    // for the callers' sake; both forms fill every component of the named instance.
    std::string get_location_name(ulong32 gid) const;
    bool decode_location_name(const std::string& name, DEV_LOCATION& loc, bool decode) const;

    // The connections the die makes between hard blocks, in the order the device lists them.
    const std::vector<DEV_PREWIRED_CONNECTION_RECORD>& get_prewired_connections() const {
        return m_data->m_prewired_connections;
    }
    // Whether the die's periphery is prewired (false unless the device data say so).
    bool has_prewired_periphery() const { return m_data->m_prewired_periphery; }
    // The device's power-setting tile map: the setting of tile k (die column X = k); empty for none.
    const std::vector<int>& get_power_tile_settings() const { return m_data->m_power_tiles; }

    // The routing elements a connection from the source place's output (port type, bus index) to the
    // sink place's input takes, in order from the source; null when the die names no such path.
    const std::vector<ulong32>* get_routing_path(ulong32 source, int output_port, unsigned short output_index,
                                                 ulong32 sink, int input_port, unsigned short input_index) const;
    bool has_routing_paths() const { return !m_data->m_routing_paths.empty(); }
    // The routing type of a routing element on those paths: the one the device gives it, else its element
    // kind.
    int get_routing_type(ulong32 gid) const { return m_data->routing_type_of(gid); }

    // Loading by data kind (DEV_DIE_INFO_TYPE_*); the data are readable whether loaded or not, the
    // flags are what callers test. Nothing is loaded when the device is created.
    bool load_data(int type);
    bool unload(int type);
    bool is_data_loaded(int type) const;

    // The die graph; built on first use.
    DKRN_DIE_INFO* get_krn_die_info();
    const DKRN_DIE_INFO* get_krn_die_info() const;

private:
    // Positions and location names of the gids, made on first use (the data do not change).
    struct NAME_INDEX;
    const NAME_INDEX& name_index() const;
    // The gids of each element kind by (X, Y), in the element's order, made on first use: a look-up by a
    // location that gives X and Y examines the gids there only.
    struct PLACE_INDEX;
    const PLACE_INDEX& place_index() const;
    std::string make_location_name(DEV_ELEMENT_ENUM element, const DEV_LOCATION& loc, ulong32 index) const;
    bool decode_grid_location_name(const std::string& name, DEV_LOCATION& loc) const;

    std::shared_ptr<const DEV_DEVICE_DATA> m_data;
    mutable std::unique_ptr<DKRN_DIE_INFO> m_krn;
    mutable std::unique_ptr<NAME_INDEX> m_name_index;
    mutable std::unique_ptr<PLACE_INDEX> m_place_index;
    int m_loaded = 0;
};
