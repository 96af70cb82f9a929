// Family-independent views of outside data for the block modules: the device proxy (device geometry
// from the device database) and the routing-element proxy (mux index, row and column of a routing
// element).
#pragma once

#include "bitsbase/asmdb_types.h"
#include "bitscore_export.h"
#include "devicebase/dev_enums.h"
#include "zen_long_sys.h"

#include <string>

class CDB_RE_NODE;
class CDB_RE_OBJECT;
class DEV_BASIC_INFO;
class DEV_DIE_INFO;
class DEV_LOCATION;
class DEV_PAD_INFO;
class DEV_PKG_INFO;

// 1: a macrocell device, 2: the default, 3: another array family.
enum ASM_DEVICE_TYPE : int {
    ASM_DEVICE_TYPE_MACROCELL = 1,
    ASM_DEVICE_TYPE_DEFAULT = 2,
    ASM_DEVICE_TYPE_3 = 3
};

// The base device of a device, or the device itself when it has none.
BITSCORE_EXPORT DEV_DEVICE_ENUM asmcc_get_base_device(DEV_DEVICE_ENUM device);

// Whether the device proxy can be built for a device of the family at all.
BITSCORE_EXPORT bool asmcc_ddb_proxy_covers_family(int family);

// What the device proxy reads of a device (of a family it covers) that the device's data do not give, in
// words ("element 597", "integer 13 of element 259"); empty when the proxy can be built. The host asks
// before it builds the proxy, so that a device short of a datum is refused in one line naming it.
BITSCORE_EXPORT std::string asmcc_ddb_proxy_missing_datum(const DEV_BASIC_INFO* basic_info,
                                                          const DEV_DIE_INFO* die_info);

class BITSCORE_EXPORT ASM_DDB_PROXY {
public:
    // Reads the counts of the device's family; an unknown family is an internal error.
    ASM_DDB_PROXY(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info,
                  const DEV_PAD_INFO* pad_info, const DEV_PKG_INFO* pkg_info, DEV_SPEED_ENUM speed_grade);
    ASM_DDB_PROXY(const ASM_DDB_PROXY&) = default;
    ASM_DDB_PROXY& operator=(const ASM_DDB_PROXY&) = default;
    virtual ~ASM_DDB_PROXY() {}

    const DEV_BASIC_INFO* get_basic_info() const { return m_basic_info; }
    const DEV_DIE_INFO* get_die_info() const { return m_die_info; }
    const DEV_PAD_INFO* get_pad_info() const { return m_pad_info; }
    const DEV_PKG_INFO* get_pkg_info() const { return m_pkg_info; }
    DEV_SPEED_ENUM get_speed_grade() const { return m_speed_grade; }
    ASM_DEVICE_TYPE get_device_type() const { return m_device_type; }
    bool is_hps_devce() const { return m_is_hps_device; }
    bool is_device_with_hp_40_hmcphy() const { return m_has_hp_40_hmcphy; }
    bool is_hssi_device() const { return m_is_hssi_device; }
    ulong32 get_num_labs() const { return m_num_labs; }
    ulong32 get_num_lcells_per_lab() const { return m_num_lcells_per_lab; }
    ulong32 get_num_pia_lines_per_lab() const { return m_num_pia_lines_per_lab; }
    ulong32 get_num_macrocells_per_lab() const { return m_num_macrocells_per_lab; }
    ulong32 get_num_total_macrocells() const { return m_num_total_macrocells; }
    bool die_has_lab_2x2_pia_mux() const { return m_lab_2x2_pia_mux; }
    ulong32 get_num_io_pads() const { return m_num_io_pads; }
    ulong32 get_num_pia_lines_per_io() const { return m_num_pia_lines_per_io; }
    bool internal_fast_line_can_be_fed_from_ram_pia() const { return m_ram[0].fast_line_from_ram_pia; }
    bool ram_atom_is_per_slice() const { return m_ram[1].atom_per_slice; }
    ulong32 get_num_plls() const { return m_num_plls; }
    ulong32 get_num_hssi_rx_plls() const { return m_num_hssi_rx_plls; }
    ulong32 get_num_rx_channels() const { return m_num_rx_channels; }
    ulong32 get_num_tx_channels() const { return m_num_tx_channels; }
    ulong32 get_num_cdr_channels() const { return m_num_cdr_channels; }
    ulong32 get_num_cdr_quads() const { return m_num_cdr_quads; }

    // The RAM record of block type 0, 38, 39 or 40; any other is "Unsupported Block Type".
    ulong32 get_num_pia_lines_per_eab(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    ulong32 get_num_ram_cascade_address_lines(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    ulong32 get_num_ram_read_address_lines(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    ulong32 get_num_ram_write_address_lines(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    // Block type 0 only.
    ulong32 get_num_blocks_per_eab(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    // RAM blocks of the block type (17, 38, 39, 40).
    ulong32 get_num_eab(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    // Instances of an element kind on the die, and the kind's local count (descriptor integer 1).
    ulong32 get_num_elem(DEV_ELEMENT_ENUM element) const;
    ulong32 get_elem_local_count(DEV_ELEMENT_ENUM element) const;

private:
    struct RAM_RECORD {
        ulong32 pia_lines = 0;
        ulong32 cascade_address_lines = 0;
        ulong32 read_address_lines = 0;
        ulong32 write_address_lines = 0;
        ulong32 blocks_per_eab = 0;          // block type 0 only
        bool fast_line_from_ram_pia = false; // block type 0 only
        bool atom_per_slice = false;         // block type 38 only
    };

    const RAM_RECORD& ram_record(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
    void set_ram(int slot, ulong32 pia, ulong32 cascade, ulong32 read, ulong32 write);
    ulong32 pia_count(DEV_ELEMENT_ENUM element, bool checked) const;
    ulong32 validated_lcells_per_lab() const;

    const DEV_BASIC_INFO* m_basic_info;
    const DEV_DIE_INFO* m_die_info;
    const DEV_PAD_INFO* m_pad_info;
    const DEV_PKG_INFO* m_pkg_info;
    ulong32 m_num_labs = 0;
    ulong32 m_num_lcells_per_lab = 0;
    ulong32 m_num_pia_lines_per_lab = 0;
    ulong32 m_num_macrocells_per_lab = 0;
    ulong32 m_num_total_macrocells = 0;
    bool m_lab_2x2_pia_mux = false;
    ulong32 m_num_io_pads = 0;
    ulong32 m_num_pia_lines_per_io = 0;
    RAM_RECORD m_ram[4]; // block types 0, 38, 39, 40
    ulong32 m_num_plls = 0;
    ulong32 m_num_hssi_rx_plls = 0;
    ulong32 m_num_rx_channels = 0;
    ulong32 m_num_tx_channels = 0;
    ulong32 m_num_cdr_channels = 0;
    ulong32 m_num_cdr_quads = 0;
    ASM_DEVICE_TYPE m_device_type = ASM_DEVICE_TYPE_DEFAULT;
    DEV_SPEED_ENUM m_speed_grade;
    bool m_is_hps_device = false;
    bool m_has_hp_40_hmcphy = false;
    bool m_is_hssi_device = false;
};

class BITSCORE_EXPORT ASM_RE_PROXY {
public:
    // An unknown family is "Unsupported family".
    ASM_RE_PROXY(DEV_FAMILY_ENUM family, DEV_DIE_INFO* die_info);
    // Copies share the location objects; only the original deletes them.
    ASM_RE_PROXY(const ASM_RE_PROXY& other);
    ASM_RE_PROXY& operator=(const ASM_RE_PROXY&) = delete;
    virtual ~ASM_RE_PROXY();

    unsigned long get_index(const CDB_RE_NODE* re) const;
    long32 get_row(const CDB_RE_NODE* re) const;
    long32 get_col(const CDB_RE_NODE* re) const;
    unsigned long get_internal_index(unsigned int value) const;
    // Upstream from the input past every pass-through element; the first other element.
    CDB_RE_NODE* get_first_useful_re_source(CDB_RE_OBJECT* re_iterm) const;

    DEV_FAMILY_ENUM get_family() const { return m_family; }

private:
    [[noreturn]] static void unsupported_family(int line);

    DEV_FAMILY_ENUM m_family;
    DEV_DIE_INFO* m_die_info;
    DEV_LOCATION* m_first_location = nullptr;
    DEV_LOCATION* m_second_location = nullptr;
    bool m_owns_locations = true;
};
