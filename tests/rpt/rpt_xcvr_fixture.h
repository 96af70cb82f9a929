// 28 nm transceiver and fractional-PLL atoms for the setting-text and property-list tests, built in memory
// and wired by the ports the report's navigation follows.
#pragma once

#include "rpt_collector_util.h"
#include "rpt_panel_fixture.h"
#include "rpt_property_list.h"
#include "rpt_velmorv_gxb_tables.h"
#include "rpt_xcvr_settings.h"

#include "atomsettings/cga_atom_defaults.h"
#include "hierbase/hdb_instance_name.h"

#include <string>

namespace rpt_test {

// Atom types of the type table.
constexpr int RX_DESER = 698, TX_SER = 707, TX_CGB = 705, RX_BUF = 700, TX_BUF = 701, RX_8G_PCS = 3105,
              TX_8G_PCS = 3106, RX_10G_PCS = 3107, TX_10G_PCS = 3108, RX_PCS_PMA = 3109, TX_PCS_PMA = 3110,
              COMMON_PCS_PMA = 3111, CDR_REFCLK_SELECT = 695, HSSI_FPLL = 3113, ATT_RX_DESER = 699,
              ATT_TX_SER = 702, ATT_RX_BUF = 3116, ATT_TX_BUF = 3117, CDR_PLL = 673, ATT_CDR = 691,
              LC_PLL = 709, FPLL = 262, COUNTER = 803, PLL_REFCLK_SELECT = 806;

class XCVR_TEST : public PANEL_TEST {
protected:
    void SetUp() override {
        PANEL_TEST::SetUp();
        build_chip();
    }

    static CGA_SETTING_STORE& store() { return CGA_SETTING_STORE::get(); }
    // A time setting is the string setting of its id.
    static void set_time(const CDB_ATOM_NODE* a, int id, const std::string& text) {
        store().set_string(a->get_id(), id, text);
    }
    static void set_string(const CDB_ATOM_NODE* a, int id, const std::string& text) {
        store().set_string(a->get_id(), id, text);
    }
    static void set_option(const CDB_ATOM_NODE* a, int variable, int value) {
        const_cast<HDB_INSTANCE_NAME*>(a->get_instance_name())
            ->set_enum_option(static_cast<ACF_VARIABLE_TYPE_ENUM>(variable),
                              static_cast<ACF_ENUM_VALUE_ENUM>(value));
    }

    // A receiver channel: pin -> buffer -> CDR PLL -> deserializer -> PCS-PMA interface -> PCS, with the
    // PLL's PPM detector and reference-clock select. Null kinds leave the piece out.
    struct RX_CHANNEL {
        CDB_ATOM_NODE *pin = nullptr, *buffer = nullptr, *pll = nullptr, *deser = nullptr, *pcs = nullptr,
                      *ppm = nullptr, *select = nullptr;
    };
    RX_CHANNEL rx_channel(const std::string& n, int pcs_type, bool ppm = true, bool select = true) {
        RX_CHANNEL c;
        c.pin = atom(PIN, n + "_pin");
        c.buffer = atom(RX_BUF, n + "_buf");
        c.pll = atom(CDR_PLL, n + "_cdr");
        c.deser = atom(RX_DESER, n + "_deser");
        wire(c.pin, 3, c.buffer, 6310);
        wire(c.buffer, 7348, c.pll, 2895);
        wire(c.pll, 6852, c.deser, 6741);
        set_time(c.pll, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, "3125 MHz");
        if (pcs_type != 0) {
            CDB_ATOM_NODE* interface = atom(RX_PCS_PMA, n + "_if");
            c.pcs = atom(pcs_type, n + "_pcs");
            wire(c.deser, 7727, interface, 6790);
            if (pcs_type == RX_8G_PCS)
                wire(interface, 7753, c.pcs, 6480);
            else
                wire(interface, 9881, c.pcs, 8820);
        }
        if (ppm) {
            c.ppm = atom(COMMON_PCS_PMA, n + "_ppm");
            wire(c.pll, 4256, c.ppm, 3223);
        }
        if (select) {
            c.select = atom(CDR_REFCLK_SELECT, n + "_sel");
            wire(c.select, 4510, c.pll, 3154);
        }
        return c;
    }

    // Defaults of the kinds, as the project opening gives them.
    void fill_defaults() { cga_fill_atom_defaults(*m_netlist, store()); }
};

} // namespace rpt_test
