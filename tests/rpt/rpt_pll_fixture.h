// PLL atoms for the PLL table and formatter tests: their parameters are atom settings.
#pragma once

#include "rpt_lvds_pll.h"
#include "rpt_panel_fixture.h"

#include "atomnet/cdb_atom_pll_parameters.h"
#include "netutil/cut_pll_util.h"

#include <vector>

namespace rpt_test {

constexpr int PLL = 8;

class PLL_TEST : public PANEL_TEST {
protected:
    // The chip of a family (base and internal), with the capability record set from it.
    void build_family(int family) {
        build_chip(static_cast<DEV_FAMILY_ENUM>(family), static_cast<DEV_FAMILY_ENUM>(family));
        m_info.set_families(static_cast<DEV_FAMILY_ENUM>(family), static_cast<DEV_FAMILY_ENUM>(family));
    }

    static CGA_SETTING_STORE& store() { return CGA_SETTING_STORE::get(); }
    static void set_int(const CDB_ATOM_NODE* a, int id, int value) {
        store().set_int(a->get_id(), id, value);
    }
    static void set_bool(const CDB_ATOM_NODE* a, int id, bool value = true) {
        store().set_bool(a->get_id(), id, value);
    }
    static void set_string(const CDB_ATOM_NODE* a, int id, const std::string& value) {
        store().set_string(a->get_id(), id, value);
    }
    // Signed entries are kept as their 32-bit pattern.
    static void set_vector(const CDB_ATOM_NODE* a, int id, const std::vector<int>& values) {
        std::vector<ulong32> words(values.begin(), values.end());
        store().set_uint_vector(a->get_id(), id, words);
    }

    // A PLL with M = 1 and input clock period 1000 ps whose data output (port 3, index 0) drives a
    // register, so that it is connected.
    CDB_ATOM_NODE* pll(const std::string& name) {
        CDB_ATOM_NODE* p = atom(PLL, name);
        set_int(p, CDB_PLL_INT_M, 1);
        set_int(p, CUT_PLL_INT_INCLK0_PERIOD, 1000);
        return p;
    }
    CDB_ATOM_NODE* drive_register(CDB_ATOM_NODE* p, int port, unsigned short index, const std::string& reg) {
        CDB_ATOM_NODE* r = atom(LCELL_FF, reg);
        m_builder->connect(p, out(port), index, r, in(7), 0);
        return r;
    }
};

} // namespace rpt_test
