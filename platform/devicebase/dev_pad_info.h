// Pads of a device and the package pins of one of its packages.
#pragma once

#include "devicebase/dev_device_data.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One pad: integer 1 is the pin id in the package of the device's part, integer 2 the I/O bank,
// integer 6 the partner pad; bools are pad traits.
class PLATFORM_EXPORT DEV_PAD : public DEV_DATA {
public:
    DEV_PAD(const DEV_PAD_RECORD& record, const DEV_DEVICE_DATA& data);

    ulong32 get_id() const { return m_id; }
    ulong32 get_global_id() const { return m_gid; }
    // The standard as this pad supports it; null when it does not.
    const DEV_IO_STANDARD_DESC* get_io_standard_desc_by_enum(int standard) const;

private:
    ulong32 m_id;
    ulong32 m_gid;
    const DEV_PAD_RECORD& m_record;
    const DEV_DEVICE_DATA& m_data;
};

// Pad information: integer 1 VCCIO groups, 2 GND groups, 3 the default I/O standard, 4 the I/O bank count.
class PLATFORM_EXPORT DEV_PAD_INFO : public DEV_DATA_VIEW {
public:
    // package (may be null): the package of the device's part, which gives each bonded pad its pin id.
    DEV_PAD_INFO(std::shared_ptr<const DEV_DEVICE_DATA> data, const DEV_PACKAGE_RECORD* package);
    DEV_PAD_INFO(const DEV_PAD_INFO&) = delete;
    DEV_PAD_INFO& operator=(const DEV_PAD_INFO&) = delete;

    ulong32 get_number_of_pads() const { return static_cast<ulong32>(m_pads.size()); }
    // Null for an id out of range.
    const DEV_PAD* get_pad(ulong32 id) const;
    // Null when no pad sits at the gid (also for DEV_ILLEGAL_GLOBAL_ID).
    const DEV_PAD* get_pad_by_global_id(ulong32 gid) const;
    // DEV_ILLEGAL_PAD_ID when no pad sits at the gid (also for DEV_ILLEGAL_GLOBAL_ID).
    ulong32 get_pad_id_by_global_id(ulong32 gid) const;

    // The device's own descriptor of a standard; null when the device lacks it.
    const DEV_IO_STANDARD_DESC* get_default_desc_for_io_standard(int standard) const;
    // Integer 3; DEV_IO_STANDARD_NONE when absent.
    DEV_IO_STANDARD_ENUM get_default_io_standard_enum() const;
    // The standards in device order.
    std::vector<DEV_IO_STANDARD_ENUM> get_io_standard_enums() const;
    std::vector<const DEV_IO_STANDARD_DESC*> get_io_standard_descs() const;
    // The device's I/O rules in device order (a copy of the list; empty when it has none).
    std::vector<const DEV_IO_RULE*> get_io_rules() const;

private:
    std::shared_ptr<const DEV_DEVICE_DATA> m_data;
    std::deque<DEV_PAD> m_pads;
    std::map<ulong32, ulong32> m_pad_by_gid;
};

// One package of a device: integer 13 is the DQ-per-DQS limit; per pin, string 0 is the user pin name.
class PLATFORM_EXPORT DEV_PKG_INFO : public DEV_DATA_VIEW {
public:
    DEV_PKG_INFO(std::shared_ptr<const DEV_DEVICE_DATA> data, const DEV_PACKAGE_RECORD& package);
    // A package of its own (the merged package of a migration device).
    DEV_PKG_INFO(std::shared_ptr<const DEV_DEVICE_DATA> data,
                 std::shared_ptr<const DEV_PACKAGE_RECORD> package);
    DEV_PKG_INFO(const DEV_PKG_INFO&) = delete;
    DEV_PKG_INFO& operator=(const DEV_PKG_INFO&) = delete;

    DEV_PACKAGE_ENUM get_package_enum() const { return m_package.package; }
    ulong32 get_number_of_pins() const { return static_cast<ulong32>(m_package.pins.size()); }
    // The pads bonded to a pin; empty for an unknown pin.
    const std::vector<ulong32>& get_list_of_pad_ids(ulong32 pin) const;
    // DEV_ILLEGAL_PIN_ID for a name the package does not know.
    ulong32 get_pin_id_by_string(const std::string& name) const;
    const std::string& get_pin_name(ulong32 pin) const;

    bool is_valid_pin_int_enum(ulong32 pin, int id) const;
    bool is_valid_pin_bool_enum(ulong32 pin, int id) const;
    bool is_valid_pin_string_enum(ulong32 pin, int id) const;
    long32 get_pin_int_data(ulong32 pin, int id) const;
    bool get_pin_bool_data(ulong32 pin, int id) const;
    const std::string& get_pin_string_data(ulong32 pin, int id) const;

private:
    const DEV_DATA* pin_data(ulong32 pin) const;
    void index_pin_names();

    std::shared_ptr<const DEV_DEVICE_DATA> m_data;
    std::shared_ptr<const DEV_PACKAGE_RECORD> m_owned;
    const DEV_PACKAGE_RECORD& m_package;
    // The first pin of each name; look-ups only, never iterated.
    std::unordered_map<std::string, ulong32> m_pin_by_name;
};
