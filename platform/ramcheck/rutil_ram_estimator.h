// The RAM estimator: estimates the RAM blocks of a design's unplaced RAM atoms. The stand-in keeps what
// it was made on and estimates a logical memory's blocks from its bit count, at least one, in the block
// kind its RAM atoms were mapped to (CUT_RAM_UTIL's block type; for an automatic one the target block
// type, and the second kind while that is not chosen). A block holds the bits the device gives its kind,
// RUTIL_RAM_ESTIMATOR_BLOCK_BITS when the device does not say.
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"

#include <string>
#include <unordered_map>

class CDB_ATOM_NETLIST;
class CDB_RAM_SLICE_INFO;
class DEV_BASIC_INFO;
class HDB_INSTANCE_NAME;

constexpr unsigned RUTIL_RAM_ESTIMATOR_BLOCK_BITS = 4096;

class PLATFORM_EXPORT RUTIL_RAM_ESTIMATOR {
public:
    RUTIL_RAM_ESTIMATOR(const DEV_BASIC_INFO* basic_info, const CDB_ATOM_NETLIST* netlist,
                        const std::string& name, bool flag);
    virtual ~RUTIL_RAM_ESTIMATOR();
    RUTIL_RAM_ESTIMATOR(const RUTIL_RAM_ESTIMATOR&) = delete;
    RUTIL_RAM_ESTIMATOR& operator=(const RUTIL_RAM_ESTIMATOR&) = delete;

    const DEV_BASIC_INFO* get_basic_info() const { return m_basic_info; }
    const CDB_ATOM_NETLIST* get_netlist() const { return m_netlist; }
    const std::string& get_name() const { return m_name; }
    bool get_flag() const { return m_flag; }

    // Every valid family unless a test says otherwise.
    static bool works_on_this_family(DEV_FAMILY_ENUM family);
    static void set_works_on_family(DEV_FAMILY_ENUM family, bool works);
    // Readies the estimate (learns the block kind of each logical memory of the netlist); false (and not
    // initialised) when a test asked the next set-up to fail.
    bool set_up_rutil_estimator();
    bool is_initialized() const { return m_initialized; }
    static void fail_next_set_up();
    // The blocks of each of the three block kinds that the slice's logical memory needs.
    void get_eab_count(const CDB_RAM_SLICE_INFO& slice, unsigned& count1, unsigned& count2,
                       unsigned& count3) const;
    // The blocks of each kind that the netlist's logical memories need together, each memory counted
    // once (rutil_ram_estimator_counts.cpp).
    void get_memory_block_counts(int& count1, int& count2, int& count3) const;

private:
    const DEV_BASIC_INFO* m_basic_info;
    const CDB_ATOM_NETLIST* m_netlist;
    std::string m_name;
    bool m_flag;
    bool m_initialized = false;
    // Block kind (0 to 2) of each logical memory, by its name.
    std::unordered_map<const HDB_INSTANCE_NAME*, int> m_kinds;
};
