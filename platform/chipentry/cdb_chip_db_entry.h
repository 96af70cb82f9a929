// The chip entry: what the compiler database keeps of the chip under compilation. It holds the chip's
// netlists, its families and part, the flags the flows set, the device-wide options and operating
// conditions that device selection writes, the migration targets and the power-setting tiles.
//
// A plain record: every setter stores its value as given (also reserve modes outside the known ones) and
// appends its own name to the setter log, in call order. Setters through the family views are logged
// under their own names.
//
// Netlists: a setter never deletes the netlist it replaces (whoever replaces one disposes of the old);
// the netlists installed when the entry is destroyed belong to it and are deleted with it, the routing
// netlist first. The hierarchy chip, the forests and the hard-block configuration database are not
// owned; the Pinwatch information is.
#pragma once

#include "chipentry/cdb_pwr_tile_setting_info.h"
#include "devicebase/dev_enums.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_RE_NETLIST;
class HDB_CHIP;
class U2B_CONFIG_DB;
class DKRN_ROUTE_INFO;
namespace ZGL {
class FOREST;
}

// What a full compilation left for an incremental one.
class PLATFORM_EXPORT CDB_PINWATCH_INFO {
public:
    bool is_pinwatch_info_stored() const { return m_stored; }
    // The part of the full compilation.
    DEV_PART_ENUM get_part_enum() const { return m_part; }

    void set_pinwatch_info_stored(bool stored) { m_stored = stored; }
    void set_part_enum(DEV_PART_ENUM part) { m_part = part; }

private:
    bool m_stored = false;
    DEV_PART_ENUM m_part = DEV_PART_INVALID;
};

// The family views the compiler facade hands out. The chip entry is both views; a facade may also keep
// views of its own.
class PLATFORM_EXPORT CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW {
public:
    virtual ~CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW() = default;
    DEV_FAMILY_ENUM get_internal_family_enum() const { return m_internal_family; }
    void set_internal_family_enum(DEV_FAMILY_ENUM family);

protected:
    virtual void note_view_setter(const char*) {}
    DEV_FAMILY_ENUM m_internal_family = DEV_FAMILY_INVALID;
};

class PLATFORM_EXPORT CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW {
public:
    virtual ~CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW() = default;
    DEV_FAMILY_ENUM get_external_family_enum() const { return m_external_family; }
    void set_external_family_enum(DEV_FAMILY_ENUM family);

protected:
    virtual void note_view_setter(const char*) {}
    DEV_FAMILY_ENUM m_external_family = DEV_FAMILY_INVALID;
};

// The boolean device options, each with set_<name>(), clear_<name>() and is_<name>().
#define CDB_CHIP_DEVICE_OPTION_FLAGS(X)                                                                      \
    X(user_start_up_clock)                                                                                   \
    X(auto_restart)                                                                                          \
    X(release_clears_first)                                                                                  \
    X(dev_clr)                                                                                               \
    X(dev_oe)                                                                                                \
    X(init_done)                                                                                             \
    X(pr_pins)                                                                                               \
    X(tri_state_spi_pins)                                                                                    \
    X(cvp_confdone)                                                                                          \
    X(cvp_confdone_open_drain)                                                                               \
    X(init_done_open_drain)                                                                                  \
    X(pr_error_open_drain)                                                                                   \
    X(pr_ready_open_drain)                                                                                   \
    X(pr_done_open_drain)                                                                                    \
    X(pr_pins_open_drain)                                                                                    \
    X(nceo_open_drain)                                                                                       \
    X(crc_error)                                                                                             \
    X(crc_error_open_drain)                                                                                  \
    X(internal_scrubbing)                                                                                    \
    X(pll_lock)                                                                                              \
    X(enable_vref_a)                                                                                         \
    X(enable_vref_b)                                                                                         \
    X(jtag_bst_support)

// The reserve modes of the dual-purpose configuration pins, each with set_<name>_reserved_mode(mode) and
// get_<name>_reserved_mode().
#define CDB_CHIP_RESERVED_MODE_PINS(X)                                                                       \
    X(nws)                                                                                                   \
    X(rdynbusy)                                                                                              \
    X(unused_pins)                                                                                           \
    X(data0)                                                                                                 \
    X(data1)                                                                                                 \
    X(data7to2)                                                                                              \
    X(data15to8)                                                                                             \
    X(data31to16)                                                                                            \
    X(data7to5)                                                                                              \
    X(flash_nce)                                                                                             \
    X(other_apf)                                                                                             \
    X(dclk)                                                                                                  \
    X(sdo)                                                                                                   \
    X(nceo)                                                                                                  \
    X(data7to1)

// Programming (configuration) modes 0..12.
enum CDB_MGR_PROGRAMMING_MODE_ENUM : int {};

class PLATFORM_EXPORT CDB_CHIP_DB_ENTRY : public CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW,
                                          public CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW {
public:
    // A configuration pin's reserve mode, 0..7 (texts in the report).
    enum RESERVED_MODE : int {};

    explicit CDB_CHIP_DB_ENTRY(int index = 0);
    ~CDB_CHIP_DB_ENTRY() override;
    CDB_CHIP_DB_ENTRY(const CDB_CHIP_DB_ENTRY&) = delete;
    CDB_CHIP_DB_ENTRY& operator=(const CDB_CHIP_DB_ENTRY&) = delete;

    int get_index() const { return m_index; }

    // Setter log.
    const std::vector<std::string>& get_setter_log() const { return m_setter_log; }
    void clear_setter_log() { m_setter_log.clear(); }

    // Netlists (see the ownership rule above).
    CDB_ATOM_NETLIST* get_atom_netlist() const { return m_atom_netlist; }
    void set_atom_netlist(CDB_ATOM_NETLIST* netlist);
    CDB_RE_NETLIST* get_re_netlist() const { return m_re_netlist; }
    void set_re_netlist(CDB_RE_NETLIST* netlist);
    // True when there is no routing netlist or it has no nodes.
    bool is_re_netlist_empty() const;
    ZGL::FOREST* get_blc_re_network() const { return m_blc_network; }
    ZGL::FOREST* get_crf_re_network() const { return m_crf_network; }
    ZGL::FOREST* get_fcd_re_network() const { return m_fcd_network; }
    void set_blc_re_network(ZGL::FOREST* forest) { m_blc_network = forest; }
    void set_crf_re_network(ZGL::FOREST* forest) { m_crf_network = forest; }
    void set_fcd_re_network(ZGL::FOREST* forest) { m_fcd_network = forest; }
    // Builds the three routing-element networks from the routing netlist, held by the entry: every
    // routed connection between two top-level block-connection ports whose die edge belongs to the BLC,
    // CRF or FCD graph is a leaf under its driver's root in that graph's network (node ids of the whole
    // routing graph). Replaces networks it built before; a missing routing netlist gives empty networks.
    void build_re_networks(const DKRN_ROUTE_INFO& route_info);

    // Identity.
    DEV_PART_ENUM get_part_enum() const { return m_part; }
    void set_part_enum(DEV_PART_ENUM part);
    DEV_PART_ENUM get_part_enum_for_timing() const { return m_part_for_timing; }
    void set_part_enum_for_timing(DEV_PART_ENUM part);
    DEV_FAMILY_ENUM get_base_family_enum() const { return m_base_family; }
    void set_base_family_enum(DEV_FAMILY_ENUM family);
    // The user family is the internal family of the view.
    DEV_FAMILY_ENUM get_user_family_enum() const { return m_internal_family; }
    void set_user_family_enum(DEV_FAMILY_ENUM family);
    CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW* get_internal_family_view() { return this; }
    CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW* get_external_family_view() { return this; }
    // The part's user string when the part is a real part that the device data names; otherwise the
    // name last given with set_device_name ("" by default).
    std::string get_device_name() const;
    void set_device_name(const std::string& name);
    HDB_CHIP* get_chip() const { return m_chip; }
    void set_chip(HDB_CHIP* chip);

    // Pinwatch information (owned; null when none).
    CDB_PINWATCH_INFO* get_pinwatch_info() const { return m_pinwatch_info.get(); }
    void set_pinwatch_info(std::unique_ptr<CDB_PINWATCH_INFO> info);
    // Deletes the stored Pinwatch information of the compilation of that name (recorded; see
    // cdb_get_deleted_pinwatch_names).
    static void pdb_delete_pinwatch_info(const char* name);
    U2B_CONFIG_DB* get_u2b_config_db() const { return m_u2b_config_db; }
    void set_u2b_config_db(U2B_CONFIG_DB* db) { m_u2b_config_db = db; }
    // Takes over a database and makes it the entry's (deleted with the entry, or by a later adoption).
    void adopt_u2b_config_db(std::unique_ptr<U2B_CONFIG_DB> db);

    // Flags.
    bool netlist_initialized_by_mpp() const { return m_initialized_by_mpp; }
    void set_netlist_initialized_by_mpp(bool on);
    bool netlist_is_good() const { return m_netlist_good; }
    void set_netlist_good(bool on);
    bool get_fit_successful() const { return m_fit_successful; }
    void set_fit_successful(bool on);
    bool get_fit_finished() const { return m_fit_finished; }
    void set_fit_finished(bool on);
    bool get_fit_ran_early_timing_estimate() const { return m_fit_ran_early_timing_estimate; }
    void set_fit_ran_early_timing_estimate(bool on);
    bool get_fit_ran_check_ios() const { return m_fit_ran_check_ios; }
    void set_fit_ran_check_ios(bool on);

    // Boolean device options (all false at first).
#define CDB_CHIP_DECLARE_FLAG(name)                                                                          \
    void set_##name();                                                                                       \
    void clear_##name();                                                                                     \
    bool is_##name() const {                                                                                 \
        return m_flags[FLAG_##name];                                                                         \
    }
    CDB_CHIP_DEVICE_OPTION_FLAGS(CDB_CHIP_DECLARE_FLAG)
#undef CDB_CHIP_DECLARE_FLAG

    // Reserve modes (all 0 at first).
#define CDB_CHIP_DECLARE_RESERVED_MODE(name)                                                                 \
    void set_##name##_reserved_mode(RESERVED_MODE mode);                                                     \
    RESERVED_MODE get_##name##_reserved_mode() const {                                                       \
        return m_reserved_modes[PIN_##name];                                                                 \
    }
    CDB_CHIP_RESERVED_MODE_PINS(CDB_CHIP_DECLARE_RESERVED_MODE)
#undef CDB_CHIP_DECLARE_RESERVED_MODE

    // Further device options. The CRC divisor is -1 until set.
    int get_crc_clock_divisor() const {
        return m_crc_clock_divisor;
    }
    void set_crc_clock_divisor(int divisor);
    bool get_enforce_configuration_vccio() const {
        return m_enforce_configuration_vccio;
    }
    void set_enforce_configuration_vccio(bool on);
    DEV_VOLTAGE_ENUM get_configuration_vccio_level() const {
        return m_configuration_vccio_level;
    }
    void set_configuration_vccio_level(DEV_VOLTAGE_ENUM level);
    CDB_MGR_PROGRAMMING_MODE_ENUM get_programming_mode() const {
        return m_programming_mode;
    }
    void set_programming_mode(CDB_MGR_PROGRAMMING_MODE_ENUM mode);
    int get_active_serial_clock() const {
        return m_active_serial_clock;
    }
    void set_active_serial_clock(int clock);
    int get_initialization_clock() const {
        return m_initialization_clock;
    }
    void set_initialization_clock(int clock);
    ulong32 get_jtag_code() const {
        return m_jtag_code;
    }
    void set_jtag_code(ulong32 code);
    int get_cvp_mode() const {
        return m_cvp_mode;
    }
    void set_cvp_mode(int mode);
    int get_update_mode() const {
        return m_update_mode;
    }
    void set_update_mode(int mode);

    // I/O. The default standard is DEV_IO_STANDARD_NONE until set; voltages not set read 0.
    void set_default_io_standard(DEV_IO_STANDARD_ENUM standard, int num_io_banks, DEV_VOLTAGE_ENUM voltage);
    DEV_IO_STANDARD_ENUM get_default_io_standard() const {
        return m_default_io_standard;
    }
    void get_default_io_standard(DEV_IO_STANDARD_ENUM& standard, int& num_io_banks,
                                 DEV_VOLTAGE_ENUM& voltage) const;
    int get_default_io_standard_num_banks() const {
        return m_default_io_banks;
    }
    // The configuration of an unused pad (a DEV_UNUSED_PAD_CONFIG_ENUM number, 0 until set).
    int get_config_at_unused_pad(ulong32 pad_id) const {
        auto found = m_unused_pad_configs.find(pad_id);
        return found != m_unused_pad_configs.end() ? found->second : 0;
    }
    void set_config_at_unused_pad(ulong32 pad_id, int config) { m_unused_pad_configs[pad_id] = config; }
    DEV_VOLTAGE_ENUM get_default_io_standard_voltage() const {
        return m_default_io_voltage;
    }
    void set_voltage_at_pin(int pin, DEV_VOLTAGE_ENUM voltage);
    DEV_VOLTAGE_ENUM get_voltage_at_pin(int pin) const;
    void set_dev_voltage_at_iobank(int bank, DEV_VOLTAGE_ENUM voltage);
    DEV_VOLTAGE_ENUM get_dev_voltage_at_iobank(int bank) const;
    void set_voltage_at_vref_pad(int pad, DEV_VOLTAGE_ENUM voltage);
    DEV_VOLTAGE_ENUM get_voltage_at_vref_pad(int pad) const;

    // Operating conditions: millivolts and degrees Celsius (0 until set).
    int get_nominal_core_voltage() const {
        return m_nominal_core_voltage;
    }
    void set_nominal_core_voltage(int millivolts);
    int get_min_junction_temperature() const {
        return m_min_junction_temperature;
    }
    void set_min_junction_temperature(int celsius);
    int get_max_junction_temperature() const {
        return m_max_junction_temperature;
    }
    void set_max_junction_temperature(int celsius);

    // Migration: the targeted parts by name, in byte order (never null; empty at first).
    void set_dev_mig_targeted_device(const std::set<std::string>& devices);
    const std::set<std::string>* get_dev_mig_targeted_device() const {
        return &m_mig_targeted_devices;
    }
    bool get_dev_mig_base_pin_tandemfoot() const {
        return m_mig_base_pin_tandemfoot;
    }
    void set_dev_mig_base_pin_tandemfoot(bool on);

    // Power-setting tiles (never null).
    CDB_PWR_TILE_SETTING_INFO* get_pwr_tile_setting_info() {
        return &m_pwr_tiles;
    }
    const CDB_PWR_TILE_SETTING_INFO* get_pwr_tile_setting_info() const {
        return &m_pwr_tiles;
    }
    void delete_pwr_tile_setting_info_data();

protected:
    void note_view_setter(const char* name) override {
        log(name);
    }

private:
    enum FLAG_INDEX : int {
#define CDB_CHIP_FLAG_INDEX(name) FLAG_##name,
        CDB_CHIP_DEVICE_OPTION_FLAGS(CDB_CHIP_FLAG_INDEX)
#undef CDB_CHIP_FLAG_INDEX
            FLAG_COUNT
    };
    enum PIN_INDEX : int {
#define CDB_CHIP_PIN_INDEX(name) PIN_##name,
        CDB_CHIP_RESERVED_MODE_PINS(CDB_CHIP_PIN_INDEX)
#undef CDB_CHIP_PIN_INDEX
            PIN_COUNT
    };

    void log(const char* setter) {
        m_setter_log.emplace_back(setter);
    }

    int m_index;
    std::vector<std::string> m_setter_log;

    CDB_ATOM_NETLIST* m_atom_netlist = nullptr;
    CDB_RE_NETLIST* m_re_netlist = nullptr;
    ZGL::FOREST* m_blc_network = nullptr;
    ZGL::FOREST* m_crf_network = nullptr;
    ZGL::FOREST* m_fcd_network = nullptr;
    std::shared_ptr<ZGL::FOREST> m_owned_networks[3];

    DEV_PART_ENUM m_part = DEV_PART_INVALID;
    DEV_PART_ENUM m_part_for_timing = DEV_PART_INVALID;
    DEV_FAMILY_ENUM m_base_family = DEV_FAMILY_INVALID;
    std::string m_device_name;
    HDB_CHIP* m_chip = nullptr;
    std::unique_ptr<CDB_PINWATCH_INFO> m_pinwatch_info;
    U2B_CONFIG_DB* m_u2b_config_db = nullptr;
    std::unique_ptr<U2B_CONFIG_DB> m_owned_u2b_config_db;

    bool m_initialized_by_mpp = false;
    bool m_netlist_good = false;
    bool m_fit_successful = false;
    bool m_fit_finished = false;
    bool m_fit_ran_early_timing_estimate = false;
    bool m_fit_ran_check_ios = false;

    bool m_flags[FLAG_COUNT] = {};
    RESERVED_MODE m_reserved_modes[PIN_COUNT] = {};
    int m_crc_clock_divisor = -1;
    bool m_enforce_configuration_vccio = false;
    DEV_VOLTAGE_ENUM m_configuration_vccio_level = DEV_VOLTAGE_INVALID;
    CDB_MGR_PROGRAMMING_MODE_ENUM m_programming_mode = CDB_MGR_PROGRAMMING_MODE_ENUM(0);
    int m_active_serial_clock = 0;
    int m_initialization_clock = 0;
    ulong32 m_jtag_code = 0;
    int m_cvp_mode = 0;
    int m_update_mode = 0;

    DEV_IO_STANDARD_ENUM m_default_io_standard = DEV_IO_STANDARD_NONE;
    int m_default_io_banks = 0;
    std::map<ulong32, int> m_unused_pad_configs;
    DEV_VOLTAGE_ENUM m_default_io_voltage = DEV_VOLTAGE_INVALID;
    std::map<int, DEV_VOLTAGE_ENUM> m_pin_voltages;
    std::map<int, DEV_VOLTAGE_ENUM> m_bank_voltages;
    std::map<int, DEV_VOLTAGE_ENUM> m_vref_pad_voltages;

    int m_nominal_core_voltage = 0;
    int m_min_junction_temperature = 0;
    int m_max_junction_temperature = 0;

    std::set<std::string> m_mig_targeted_devices;
    bool m_mig_base_pin_tandemfoot = false;

    CDB_PWR_TILE_SETTING_INFO m_pwr_tiles;
};

// The names given to CDB_CHIP_DB_ENTRY::pdb_delete_pinwatch_info, in call order.
PLATFORM_EXPORT const std::vector<std::string>& cdb_get_deleted_pinwatch_names();
