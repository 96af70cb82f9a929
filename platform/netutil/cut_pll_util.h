// The compiler utilities' PLL and clock-data-recovery helpers, and the PLL calculators.
//
// CUT_PLL_UTIL and CUT_CDR_UTIL are stateless: a caller makes one with new and asks it; their answers
// are static. The stand-in answers from per-atom tables that tests or the loader fill, with plain
// defaults; atom settings are read through the settings interface (absent while it is not readied).
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <string>
#include <vector>

class CDB_ATOM_KRN_PLL;
class CDB_ATOM_NODE;
class DEV_DEVICE;
class LOGDB_DATABASE_INTERFACE_HELPER;
class MEM_SEGMENT;

class PLATFORM_EXPORT CUT_PLL_UTIL {
public:
    // The PLL type of the atom (0 enhanced, 1 fast, 2 automatic, 6 CDR, 15 GPLL, 16 MPLL, ...); 0 by
    // default.
    static int get_pll_type(const CDB_ATOM_NODE* atom);
    static void set_pll_type(const CDB_ATOM_NODE* atom, int type);

    // The atom's integer setting; -1 when the atom has none (or no settings interface exists).
    static long32 get_int_data(const CDB_ATOM_NODE* atom, int setting);

    // Separate general-purpose / enhanced general-purpose use of a PLL; false by default.
    static bool is_gpp_egpp_separation_supported(const CDB_ATOM_NODE* atom);
    static bool is_used_as_gpp_pll(const CDB_ATOM_NODE* atom);
    static bool is_used_as_egpp_pll(const CDB_ATOM_NODE* atom);
    // Builder of the three answers above.
    static void set_gpp_egpp_use(const CDB_ATOM_NODE* atom, bool supported, bool as_gpp, bool as_egpp);
};

class PLATFORM_EXPORT CUT_CDR_UTIL {};

// The PLL calculator of the families it supports (none by default).
class PLATFORM_EXPORT CUT_PLL_COMPUTATION_UTIL {
public:
    explicit CUT_PLL_COMPUTATION_UTIL(DEV_FAMILY_ENUM family) : m_family(family) {}

    static bool is_family_supported(DEV_FAMILY_ENUM family);
    static void set_family_supported(DEV_FAMILY_ENUM family, bool supported);

    // Whether the PLL atom could be configured as the PLL type (see set_configurable_types); false by
    // default. The device is not consulted.
    bool can_be_configured_as(const CDB_ATOM_NODE* atom, const DEV_DEVICE* device, int type) const;
    // Builder: the types the atom can be configured as (shared with CUT_ATOM_KRN_PLL).
    static void set_configurable_types(const CDB_ATOM_NODE* atom, const std::vector<int>& types);

    // Reads the PLL atom's user assignments, then computes its real parameters (logged in
    // cut_pll_calculation_get_call_log; the stand-in computes nothing). True when done.
    bool process_user_asg(CDB_ATOM_NODE* atom, LOGDB_DATABASE_INTERFACE_HELPER* db_interface);
    bool calculate_real_parameters(CDB_ATOM_NODE* atom, LOGDB_DATABASE_INTERFACE_HELPER* db_interface,
                                   bool flag);

    DEV_FAMILY_ENUM get_family() const { return m_family; }

private:
    DEV_FAMILY_ENUM m_family;
};

// The PLL calculator of one family's own PLL atoms (their PLL views); answers from the same table.
class PLATFORM_EXPORT CUT_ATOM_KRN_PLL {
public:
    CUT_ATOM_KRN_PLL(MEM_SEGMENT* segment, DEV_FAMILY_ENUM family) : m_segment(segment), m_family(family) {}

    bool can_be_configured_as(const CDB_ATOM_KRN_PLL* pll, const DEV_DEVICE* device, int type) const;

    // The same two steps for the family's own PLL atoms (logged like the above). The calculation
    // resolves an automatic PLL (type 2) to a fast one (type 1) unless the atom is listed by
    // set_keeps_automatic_type.
    bool process_user_asg(CDB_ATOM_KRN_PLL* pll, LOGDB_DATABASE_INTERFACE_HELPER* db_interface);
    bool calculate_real_parameters(CDB_ATOM_KRN_PLL* pll, const DEV_DEVICE* device, int pll_type, int flags);
    static void set_keeps_automatic_type(const CDB_ATOM_NODE* atom, bool keeps);

    MEM_SEGMENT* get_segment() const { return m_segment; }
    DEV_FAMILY_ENUM get_family() const { return m_family; }

private:
    MEM_SEGMENT* m_segment;
    DEV_FAMILY_ENUM m_family;
};

// The calls of the two PLL calculators' parameter steps, in call order ("process_user_asg <atom id>",
// "calculate_real_parameters <atom id>").
PLATFORM_EXPORT const std::vector<std::string>& cut_pll_calculation_get_call_log();
