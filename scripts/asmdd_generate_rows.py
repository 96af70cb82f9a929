#!/usr/bin/env python3
"""Writes the generated rows of the hard-IP and 10G PCS setting writers of libbitstab.

The block's setting database gives these tables only by their shape: which type ids a writer serves, the
range its setting ids come from, a few fixed rows and, for the enum writers, the order of the settings'
own enum types. This script deals the remaining setting ids and enum types out in that shape, the same
way on every run, and writes them as C++ row lists:

    comp/asmdd/asmdd_velmorv_hd_cvnpe3_hip_bitvec_rows.inc, ..._cvnpe3_hip_enum_rows.inc
    comp/asmdd/asmdd_velmorv_hd_pcs10g_rx_chnl_enum_rows.inc, ..._pcs10g_tx_chnl_enum_rows.inc

Run it from the repository root after changing a shape below; the output is committed.
"""
import os
import sys


def ids(text):
    out = []
    for part in text.replace(" ", "").split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def deal(pool, count, stride):
    """count values of pool, taken at a fixed stride around it: distinct, in no order of their own."""
    n = len(pool)
    assert count <= n
    from math import gcd
    assert gcd(stride, n) == 1, (stride, n)
    return [pool[(i * stride) % n] for i in range(count)]


def spread(rows, count):
    """count of the rows, spread evenly over them."""
    m = len(rows)
    assert count <= m, (count, m)
    return [rows[(2 * k + 1) * m // (2 * count)] for k in range(count)]


# ---- PCI Express hard IP ----------------------------------------------------------------------------

HIP_BITVEC_IDS = ids(
    "3932, 3954-3955, 3965-3970, 3976, 3992-3994, 3996, 4000-4002, 4006, 4008-4010, 4025-4029, 4032-4036,"
    "4039-4040, 4060, 4064, 4068, 4072, 4076, 4080-4081, 4084-4111, 4113, 4120-4122, 4135, 4137-4139,"
    "4147-4150, 4152-4157, 4159-4164, 4166-4171, 4173-4178, 4180-4185, 4187-4192, 4194-4199, 4201-4206,"
    "4208-4213, 4215-4220, 4222-4227, 4229-4234, 4236-4241, 4243-4248, 4250-4255, 4257-4262, 4264-4269,"
    "4271-4276, 4278-4283, 4285-4290, 4292-4297, 4299-4304, 4306-4311, 4313-4329, 4346, 4348, 4350, 4352,"
    "4354, 4356, 4358, 4360, 4362, 4364-4366, 4384-4416, 4419")
HIP_ENUM_IDS = [3196] + [t for t in range(3923, 4444) if t != 3925 and t not in set(HIP_BITVEC_IDS)]

HIP_BITVEC_FIXED = {4135: 3876, 4137: 3821, 4138: 3671, 4139: 3672, 4147: 3798, 4148: 3857, 4262: 3823,
                    4329: 3780, 4395: 3879, 4419: 3865}

HIP_OWN_TYPES = (
    ["BASE_COUNTER_SEL", "PCIE_SPEC_1P0_COMPLIANCE", "VC_ENABLE", "PCIE_MODE", "CDC_CLK_RELATION",
     "GEN123_LANE_RATE_MODE", "LANE_MASK", "AST_WIDTH_TX", "TX_SOP_CTRL", "DESKEW_COMMA", "CORE_CLK_OUT_SEL",
     "CORE_CLK_DIVIDER", "CORE_CLK_SOURCE", "CORE_CLK_SEL", "ENABLE_CH0_PCLK_OUT", "ENABLE_CH01_PCLK_OUT",
     "PCLK_OUT_SEL", "LOW_PRIORITY_VC", "VC_ARBITRATION", "MAX_PAYLOAD_SIZE", "MAX_LINK_WIDTH",
     "COMPLETION_TIMEOUT", "MSI_MULTI_MESSAGE_CAPABLE", "INTERRUPT_PIN", "PCIE_SPEC_VERSION",
     "IO_WINDOW_ADDR_WIDTH", "PREFETCHABLE_MEM_WINDOW_ADDR_WIDTH", "IEI_ENABLE_SETTINGS", "CVP_RATE_SEL",
     "CSEB_CPL_STATUS_DURING_CVP", "CSEB_ROUTE_TO_TLN_RX_ST", "CSEB_TEMP_BUSY_CRS"]
    + ["GEN3_COEFF_%d_SEL" % n for n in range(1, 25)]
    + ["RSTCTRL_PERST_ENABLE", "RSTCTRL_HARD_BLOCK_ENABLE", "RSTCTRL_PERSTN_SELECT", "RSTCTRL_HIP_EP"]
    + ["RSTCTRL_TIMER_%s_TYPE" % c for c in "ABCDEFGHIJ"]
    + ["RSTCTRL_TX_PCS_RST_N_SELECT", "RSTCTRL_RX_PCS_RST_N_SELECT", "RSTCTRL_RX_PMA_RSTB_CMU_SELECT",
       "RSTCTRL_RX_PMA_RSTB_SELECT", "RSTCTRL_TX_LC_PLL_RSTB_SELECT", "RSTCTRL_OFF_CAL_EN_SELECT",
       "RSTCTRL_FREF_CLK_SELECT", "RSTCTRL_OFF_CAL_DONE_SELECT", "RSTCTRL_TX_LC_PLL_LOCK_SELECT",
       "RSTCTRL_TX_CMU_PLL_LOCK_SELECT", "RSTCTRL_RX_PLL_FREQ_LOCK_SELECT", "RSTCTRL_RX_PLL_LOCK_SELECT",
       "RSTCTRL_MASK_TX_PLL_LOCK_SELECT", "RSTCTRL_TX_PMA_SYNCP_SELECT", "AST_WIDTH_RX", "RX_SOP_CTRL",
       "SLOTCLK_CFG", "TL_CFG_DIV", "ASPM_PATCH_DISABLE", "G3_DESKEW_CHAR", "SEL_ENABLE_PCS_RX_FIFO_ERR"])

# Fixed enum rows: type id -> (setting id, enum type: an own type by name, or a generic type).
HIP_ENUM_FIXED = {
    3196: (12090, "BASE_COUNTER_SEL"), 3923: (11571, "PCIE_SPEC_1P0_COMPLIANCE"), 3924: (11572, "VC_ENABLE"),
    3926: (11573, "CDB_TRUE_FALSE_ENUM"), 3927: (11574, "PCIE_MODE"), 3988: (11628, "MAX_PAYLOAD_SIZE"),
    3997: (11637, "MAX_LINK_WIDTH"), 4038: (11674, "PCIE_SPEC_VERSION"), 4151: (11776, "GEN3_COEFF_1_SEL"),
    4312: (11981, "GEN3_COEFF_24_SEL"), 4342: (11986, "RSTCTRL_HIP_EP"),
    4442: (12096, "SEL_ENABLE_PCS_RX_FIFO_ERR"), 4443: (12097, "CDB_TRUE_FALSE_ENUM")}
HIP_GENERIC_QUOTAS = [("CDB_TRUE_FALSE_ENUM", 93), ("CDB_FALSE_TRUE_ENUM", 36),
                      ("CDB_DISABLE_ENABLE_ENUM", 11), ("CDB_ENABLE_DISABLE_ENUM", 9)]


def hip_bitvec_rows():
    rows = sorted(HIP_BITVEC_IDS)
    assert len(rows) == 281
    out = dict(HIP_BITVEC_FIXED)
    assert rows[71] == 4122
    for i, t in enumerate(rows[:72]):
        out[t] = 3599 + i
    middle = [t for t in rows if 4149 <= t <= 4261]
    assert len(middle) == 97
    for i, t in enumerate(middle):
        out[t] = 3673 + i
    for i, t in enumerate(range(4318, 4328)):
        out[t] = 3770 + i
    rest = [t for t in rows if t not in out]
    pool = [c for c in range(3781, 3880) if c not in HIP_BITVEC_FIXED.values()]
    assert len(rest) == len(pool) == 92
    for t, c in zip(rest, deal(pool, len(rest), 37)):
        out[t] = c
    assert sorted(out.values()) == list(range(3599, 3880))
    return [(t, out[t]) for t in rows]


def hip_enum_rows():
    rows = sorted(HIP_ENUM_IDS)
    assert len(rows) == 240
    own = {}  # type id -> own-type name
    anchors = [(HIP_OWN_TYPES.index(name), t) for t, (_, name) in HIP_ENUM_FIXED.items()
               if not name.startswith("CDB_")]
    anchors.sort()
    pinned_generic = {t for t, (_, name) in HIP_ENUM_FIXED.items() if name.startswith("CDB_")}
    previous = (-1, rows[0] - 1)
    for position, t in anchors + [(len(HIP_OWN_TYPES), rows[-1] + 1)]:
        free = [r for r in rows if previous[1] < r < t and r not in pinned_generic and r not in HIP_ENUM_FIXED]
        names = HIP_OWN_TYPES[previous[0] + 1:position]
        for r, name in zip(spread(free, len(names)), names):
            own[r] = name
        if position < len(HIP_OWN_TYPES):
            own[t] = HIP_OWN_TYPES[position]
        previous = (position, t)
    assert len(own) == 91 and [own[t] for t in sorted(own)] == HIP_OWN_TYPES
    # Generic types: each row to the type furthest behind its share, the fixed rows counted first.
    generic_rows = [t for t in rows if t not in own]
    assert len(generic_rows) == 149
    left = dict(HIP_GENERIC_QUOTAS)
    total = dict(HIP_GENERIC_QUOTAS)
    types = {}
    for t in pinned_generic:
        types[t] = HIP_ENUM_FIXED[t][1]
        left[types[t]] -= 1
    for i, t in enumerate([r for r in generic_rows if r not in pinned_generic]):
        name = max(total, key=lambda n: (left[n] / total[n], total[n]))
        types[t] = name
        left[name] -= 1
    assert all(v == 0 for v in left.values()), left
    for t, name in own.items():
        types[t] = "CDB_HD_CVNPE3_HIP_%s_ENUM" % name
    settings = {t: c for t, (c, _) in HIP_ENUM_FIXED.items()}
    pool = [c for c in range(11571, 12098) if c not in settings.values()]
    rest = [t for t in rows if t not in settings]
    for t, c in zip(rest, deal(pool, len(rest), 3)):
        settings[t] = c
    assert len(set(settings.values())) == 240
    return [(t, settings[t], types[t]) for t in rows]


# ---- 10G PCS ----------------------------------------------------------------------------------------

PCS10G_SIDES = {
    "RX": dict(
        ids=ids("3738-3749, 3751-3753, 3755-3759, 3761-3768, 3770-3773, 3775-3793, 3798-3820"),
        settings=list(range(7538, 7615)) + list(range(11523, 11539)),
        fixed={3738: 7564, 3739: 7583, 3740: 7584, 3741: 11523, 3743: 7587, 3749: 7546, 3756: 7560,
               3762: 7578, 3763: 7577, 3779: 7608, 3820: 7566},
        zero_holders={3749, 3762, 3763},
        width="GB_RX_WIDTH",
        names="""DIS_SIGNAL_OK GB_RX_WIDTH GB_RX_WIDTH BIT_REVERSE GB_SEL_MODE LPBK_MODE TEST_MODE
            BLKSYNC_BYPASS BLKSYNC_PIPELN BLKSYNC_KNUM_SH_CNT_PRELOCK BLKSYNC_KNUM_SH_CNT_POSTLOCK
            BLKSYNC_ENUM_INVALID_SH_CNT BLKSYNC_BITSLIP BLKSYNC_BITSLIP_WAIT_TYPE DISPCHK_BYPASS
            DISPCHK_PIPELN DESCRM_BYPASS DESCRM_MODE FRMSYNC_BYPASS FRMSYNC_PIPELN FRMSYNC_KNUM_SYNC
            FRMSYNC_ENUM_SYNC FRMSYNC_ENUM_SCRM FRMSYNC_FLAG_TYPE DEC_64B66B_RXSM_BYPASS RX_SM_BYPASS
            RX_SM_PIPELN RX_SM_HIBER BER_BIT_ERR_TOTAL_CNT CRCCHK_BYPASS CRCCHK_PIPELN CRCFLAG_PIPELN
            CRCCHK_INV FORCE_ALIGN ALIGN_DEL CONTROL_DEL RXFIFO_MODE MASTER_CLK_SEL RD_CLK_SEL GBEXP_CLKEN
            PRBS_CLKEN BLKSYNC_CLKEN DISPCHK_CLKEN DESCRM_CLKEN FRMSYNC_CLKEN DEC64B66B_CLKEN BER_CLKEN
            RAND_CLKEN CRCCHK_CLKEN WRFIFO_CLKEN RDFIFO_CLKEN BITSLIP_MODE FAST_PATH STRETCH_NUM_STAGES
            STRETCH_EN IQTXRX_CLKOUT_SEL RX_SIGNAL_OK_SEL RX_SH_LOCATION RX_POLARITY_INV RX_DFX_LPBK
            RX_TESTBUS_SEL RX_PRBS_MASK RX_SCRM_WIDTH RX_TRUE_B2B RX_FIFO_WRITE_CTRL DATA_BIT_REVERSE
            CTRL_BIT_REVERSE STRETCH_TYPE PEMPTY_FLAG_TYPE PFULL_FLAG_TYPE FIFO_STOP_WR FIFO_STOP_RD
            FULL_FLAG_TYPE EMPTY_FLAG_TYPE""".split()),
    "TX": dict(
        ids=ids("3821-3835, 3840-3841, 3843-3847, 3849-3856, 3859, 3861-3903"),
        settings=list(range(7615, 7691)) + list(range(11539, 11564)),
        fixed={3821: 7660, 3822: 7689, 3833: 7655, 3834: 7656, 3835: 7686, 3851: 7637, 3861: 7671,
               3903: 7653},
        zero_holders=set(),
        width="GB_TX_WIDTH",
        names="""MASTER_CLK_SEL WR_CLK_SEL WRFIFO_CLKEN RDFIFO_CLKEN FRMGEN_CLKEN CRCGEN_CLKEN
            ENC64B66B_TXSM_CLKEN SCRM_CLKEN DISPGEN_CLKEN PRBS_CLKEN SQWGEN_CLKEN GBRED_CLKEN GB_TX_WIDTH
            GB_TX_WIDTH TXFIFO_MODE FRMGEN_BYPASS FRMGEN_PIPELN FRMGEN_PYLD_INS SH_ERR FRMGEN_BURST
            FRMGEN_WORDSLIP CRCGEN_BYPASS CRCGEN_INV CRCGEN_ERR ENC_64B66B_TXSM_BYPASS TX_SM_BYPASS
            TX_SM_PIPELN SCRM_BYPASS TEST_MODE PSEUDO_RANDOM BIT_REVERSE SCRM_MODE DISPGEN_BYPASS
            DISPGEN_ERR DISPGEN_PIPELN GB_SEL_MODE SQ_WAVE BITSLIP_EN FASTPATH DISTUP_BYPASS_PIPELN
            DISTUP_MASTER DISTDWN_BYPASS_PIPELN DISTDWN_MASTER COMPIN_SEL COMP_CNT INDV STRETCH_NUM_STAGES
            STRETCH_EN IQTXRX_CLKOUT_SEL TX_POLARITY_INV TX_SH_LOCATION TX_SCRM_ERR TX_SCRM_WIDTH
            TX_TESTBUS_SEL TX_TRUE_B2B PMAGATE_EN DISTUP_BYPASS_PIPELN_AGG DISTDWN_BYPASS_PIPELN_AGG
            COMP_DEL_SEL_AGG PHCOMP_RD_DEL DISTUP_MASTER_AGG EMPTY_FLAG_TYPE DISTDWN_MASTER_AGG STRETCH_TYPE
            COMPIN_SEL_AGG PEMPTY_FLAG_TYPE DEL_SEL_FRAME_GEN PFULL_FLAG_TYPE CTRL_BIT_REVERSE
            DATA_BIT_REVERSE DATA_AGG_COMP FIFO_STOP_WR FIFO_STOP_RD FULL_FLAG_TYPE""".split()),
}


def pcs10g_rows(side):
    s = PCS10G_SIDES[side]
    rows = sorted(s["ids"])
    assert len(rows) == 74 and len(s["names"]) == 74, (len(rows), len(s["names"]))
    settings = dict(s["fixed"])
    pool = [c for c in s["settings"] if c not in settings.values()]
    rest = [t for t in rows if t not in settings]
    for t, c in zip(rest, deal(pool, len(rest), 7)):
        settings[t] = c
    assert len(set(settings.values())) == 74
    out = []
    widths = 0  # the side's two gearbox widths: IDWIDTH (text map 0) first, then ODWIDTH (map 1)
    for t, name in zip(rows, s["names"]):
        enum_type = "CDB_HD_PCS10G_%s_CHNL_%s_ENUM" % (side, name)
        text_map = -1
        if name == s["width"]:
            text_map = widths
            widths += 1
        out.append((t, settings[t], enum_type, 0 if t in s["zero_holders"] else -1, text_map))
    assert widths == 2
    return out


HEADER = """// Generated by scripts/asmdd_generate_rows.py from the shape of the block's setting database; do not
// edit by hand. {what}
"""


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def write_rows(folder, name, what, rows):
    text = HEADER.format(what=what) + "".join("{%s},\n" % ", ".join(
        '"%s"' % v if isinstance(v, str) else str(v) for v in row) for row in rows)
    write(os.path.join(folder, name), text)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "comp", "asmdd")
    write_rows(out, "asmdd_velmorv_hd_cvnpe3_hip_bitvec_rows.inc",
               "Bit-vector rows of the PCI Express hard IP: type id, setting id.", hip_bitvec_rows())
    write_rows(out, "asmdd_velmorv_hd_cvnpe3_hip_enum_rows.inc",
               "Enum rows of the PCI Express hard IP: type id, setting id, enum type, holder start.",
               [r + (-1,) for r in hip_enum_rows()])
    for side in ("RX", "TX"):
        write_rows(out, "asmdd_velmorv_hd_pcs10g_%s_chnl_enum_rows.inc" % side.lower(),
                   "Enum rows of the 10G PCS %s channel: type id, setting id, enum type, holder start, width map."
                   % ("receive" if side == "RX" else "transmit"), pcs10g_rows(side))
    return 0


if __name__ == "__main__":
    sys.exit(main())
