// The RAM checkers: how the RAM atoms of a design pack into the RAM blocks of a device.
//
// The atom packager turns a RAM atom into a slice (its block type, its packing key and the basic slices
// it occupies); slices that are compatible (same block type and packing key) and whose atoms share every
// non-data input may share a group. A block of RAM element e (259, 260 or 261) holds as many basic slices
// as e's descriptor gives as integer datum 7; a device without that datum has no such blocks. The
// resource checker gives each group, most constrained first, the first of the three elements whose count
// is positive and still fits in the device's capacity (integer datum 2 plus datum 3).
//
// Per-atom facts come from tables that tests or the loader fill: basic slices (1 by default) and the
// packing key (0 by default).
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <array>
#include <string>
#include <vector>

class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;
class DEV_BASIC_INFO;

// One RAM atom as the packer sees it.
class PLATFORM_EXPORT CUT_RAM_PACKING_CHECKER_SLICE_INFO {
public:
    int get_block_type() const { return m_block_type; }
    int get_packing_key() const { return m_packing_key; }
    int get_num_basic_slices() const { return m_basic_slices; }
    unsigned get_node_id() const { return m_node_id; }

private:
    friend class CUT_RAM_CHECKER_ATOM_PACKAGER;

    int m_block_type = 0;
    int m_packing_key = 0;
    int m_basic_slices = 0;
    unsigned m_node_id = 0;
};

class PLATFORM_EXPORT CUT_RAM_CHECKER_ATOM_PACKAGER {
public:
    // Fills the slice from the RAM atom; false (slice untouched) for a null atom or slice.
    bool package_atom_data(const CDB_ATOM_NODE* atom, CUT_RAM_PACKING_CHECKER_SLICE_INFO* slice) const;
    // True when both atoms have the same input terms (port and index) apart from data inputs (port 19),
    // each driven by the same source.
    static bool all_non_datain_iterms_match(const CDB_ATOM_NODE* sample, const CDB_ATOM_NODE* atom);

    // Builders.
    static void set_basic_slices(const CDB_ATOM_NODE* atom, int basic_slices);
    static void set_packing_key(const CDB_ATOM_NODE* atom, int key);
};

// A group of slices that share RAM blocks.
class PLATFORM_EXPORT CUT_RAM_PACKING_GROUP_INFO {
public:
    CUT_RAM_PACKING_GROUP_INFO(const CUT_RAM_PACKING_CHECKER_SLICE_INFO& slice, int slice_basic_slices,
                               int id, std::vector<unsigned> node_ids);

    void add_node_id(unsigned node_id) { m_node_ids.push_back(node_id); }
    // Records the byte-enable inputs of the two ports of one more slice and the basic slices it occupies.
    void add_byte_enable_and_slice_count_info(const std::vector<const CDB_ATOM_ITERM*>& port_a,
                                              const std::vector<const CDB_ATOM_ITERM*>& port_b,
                                              int basic_slices);

    int get_id() const { return m_id; }
    const CUT_RAM_PACKING_CHECKER_SLICE_INFO& get_slice() const { return m_slice; }
    int get_slice_basic_slices() const { return m_slice_basic_slices; }
    // Basic slices of every slice recorded with add_byte_enable_and_slice_count_info.
    long32 get_total_basic_slices() const { return m_total_basic_slices; }
    int get_byte_enable_count() const { return m_byte_enable_count; }
    const std::vector<unsigned>& get_node_ids() const { return m_node_ids; }

private:
    CUT_RAM_PACKING_CHECKER_SLICE_INFO m_slice;
    int m_slice_basic_slices;
    int m_id;
    std::vector<unsigned> m_node_ids;
    long32 m_total_basic_slices = 0;
    int m_byte_enable_count = 0;
};

class PLATFORM_EXPORT RUTIL_SAC_RAM_PACKING_CHECKER {
public:
    RUTIL_SAC_RAM_PACKING_CHECKER(const DEV_BASIC_INFO* basic_info, bool flag)
        : m_basic_info(basic_info), m_flag(flag) {}

    bool are_ram_slices_compatible(const CUT_RAM_PACKING_CHECKER_SLICE_INFO& a,
                                   const CUT_RAM_PACKING_CHECKER_SLICE_INFO& b) const;
    // Basic slices one block of the element holds; 0 when the device has no such blocks.
    long32 get_basic_slices_per_block(int element) const;
    // The group's basic slices when the device has blocks of the element, else 0; with count_blocks the
    // blocks they take are written to *blocks (when given).
    long32 get_num_basic_slices_in_ram(int element, const CUT_RAM_PACKING_GROUP_INFO& group,
                                       bool count_blocks, const void* unused, int unused_count,
                                       long32* blocks = nullptr) const;
    // The same for one slice (its basic slices).
    long32 get_num_basic_slices_in_ram(int element, const CUT_RAM_PACKING_CHECKER_SLICE_INFO& slice,
                                       bool count_blocks, const void* unused, int unused_count,
                                       long32* blocks = nullptr) const;
    // Basic slices the slice occupies, whatever block it goes to (0 for a null slice).
    long32 get_num_basic_slices_occupied_by_ram_slice(const CUT_RAM_PACKING_CHECKER_SLICE_INFO* slice) const;

private:
    const DEV_BASIC_INFO* m_basic_info;
    bool m_flag;
};

// Blocks a group needs in elements 259, 260 and 261 (-1: not allowed), the group id, then unused fields.
using RUTIL_RAM_GROUP_BLOCK_COUNT = std::array<long32, 10>;

// Orders groups most constrained first: fewer allowed elements, then more blocks, then group id.
class PLATFORM_EXPORT RUTIL_RAM_GROUP_COMPARE2 {
public:
    explicit RUTIL_RAM_GROUP_COMPARE2(const std::vector<RUTIL_RAM_GROUP_BLOCK_COUNT>& records)
        : m_records(&records) {}
    bool operator()(const CUT_RAM_PACKING_GROUP_INFO* a, const CUT_RAM_PACKING_GROUP_INFO* b) const;

private:
    const std::vector<RUTIL_RAM_GROUP_BLOCK_COUNT>* m_records;
};

class PLATFORM_EXPORT RUTIL_SAC_DEVICE_RAM_RESOURCE_CHECKER {
public:
    static constexpr int RAM_ELEMENTS[3] = {259, 260, 261};

    // Reads the capacity of the three RAM elements; false for a null basic information.
    bool read_dev_eab_info(const DEV_BASIC_INFO* basic_info);
    // Blocks of the element the group takes (rounded up); 0 when the device has no such blocks.
    long32 calc_eab_blocks(const RUTIL_SAC_RAM_PACKING_CHECKER& checker,
                           const CUT_RAM_PACKING_GROUP_INFO& group, int element) const;
    // Places the groups in the given order; true when every group found room. assigned (null ok) gets the
    // element given to each group (0: none), remaining (null ok) the blocks left of the three elements.
    bool ram_resource_satisfied(const std::string& compile_name,
                                const std::vector<CUT_RAM_PACKING_GROUP_INFO*>& groups,
                                const std::vector<RUTIL_RAM_GROUP_BLOCK_COUNT>& records,
                                std::vector<int>* assigned, std::vector<long32>* remaining) const;

    long32 get_capacity(int index) const { return index >= 0 && index < 3 ? m_capacity[index] : 0; }

private:
    long32 m_capacity[3] = {0, 0, 0};
};
