#!/usr/bin/env python3
"""Lists the generated setting writers of libbitstab on a device, with what their settings need.

A writer class serves one arch-group type per row of its table (comp/asmdd/*_rows.inc, the tables of
the *_auto_generated_asm.cpp sources and those of asmdd_velmorv_pl_writers.cpp). For each writer family
below this script reads those rows and writes, the same way on every run:

  - platform/data/asmdb/asmdd_writers_<device>.json: one arch group per row not yet listed for the device,
    laid out one after the other from the device's start (DEVICES): a bit vector one bit per vector bit;
    an enum, or an unsigned value written as its map's text, one setting per text, selected by that
    text; a PLL bool or mapped value a binary field as wide as the largest value the row writes. A
    device without an end grows its CRAM to hold them; then the arch groups of the hand-written groups
    that HAND_GROUPS and HAND_FIELDS list; and the block type of each family's sites that no other
    file gives one (its "element");
  - platform/atomsettings/cga_atom_defaults_writers.inc: the default each setting takes on an atom of the
    family's role that does not give it (an enum its first value, a bit vector as wide as its group, all
    bits 0, a bool off, a mapped value the first its map holds), so that every atom the groups read has
    the setting (a vector a HAND_FIELDS field reads six bits, all 0), and their table in
    docs/project-format.md (between its "writer defaults" marks);
  - platform/data/atom_texts.json: the catalogue name of each setting (with its enum type) and the texts
    of each enum type the rows name that the catalogue does not hold yet, inserted beside the others.

Run it from the repository root after changing a table or a family below; the output is committed.
`--check [root]` writes nothing and fails when the committed files are not what the tables give.
"""
import json
import generated_outputs
import os
import re
import sys

FAMILY = 48
FAMILY_CRAM_BITS = 4096
# Where each device's rows start (past the family's 4096-bit CRAM: on VL50GX after the bank value groups,
# which end at bit 8192, on VL40 after the strobe and clock-network groups), and the bit they must end
# before (None: the device's CRAM grows past the family's to hold them, and this file gives its size).
DEVICES = {"VL50GX": (8192, None), "VL40": (FAMILY_CRAM_BITS, None)}

# name, setting-name stem, block type and block count of the arch groups, atom role, table sources.
FAMILIES = [
    {
        "name": "PCI Express hard IP",
        "stem": "HD_CVNPE3_HIP",
        "block_type": 380,
        "blocks": 1,
        "role": "CDB_ATOM_ROLE_HSSI_PCIE_HIP",
        "atom": "CDB_ATOM_VELMORV_HSSI_PCIE_HIP",
        "sources": ["asmdd_velmorv_hd_cvnpe3_hip_bitvec_rows.inc",
                    "asmdd_velmorv_hd_cvnpe3_hip_enum_rows.inc"],
    },
    {
        "name": "10G PCS receiver",
        "stem": "HD_PCS10G_RX_CHNL",
        "block_type": 399,
        "blocks": 8,
        "role": "CDB_ATOM_ROLE_HSSI_10G_RX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_10G_RX_PCS",
        "sources": ["asmdd_velmorv_hd_pcs10g_rx_chnl_enum_rows.inc",
                    "asmdd_velmorv_hd_pcs10g_rx_chnl_bitvec_auto_generated_asm.cpp"],
    },
    {
        "name": "10G PCS transmitter",
        "stem": "HD_PCS10G_TX_CHNL",
        "block_type": 400,
        "blocks": 8,
        "role": "CDB_ATOM_ROLE_HSSI_10G_TX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_10G_TX_PCS",
        "sources": ["asmdd_velmorv_hd_pcs10g_tx_chnl_enum_rows.inc",
                    "asmdd_velmorv_hd_pcs10g_tx_chnl_bitvec_auto_generated_asm.cpp"],
    },
    {
        "name": "standard PCS receiver",
        "stem": "HD_PCS8G_DIGI_RX",
        "block_type": 395,
        "blocks": 8,
        "role": "CDB_ATOM_ROLE_HSSI_8G_RX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_8G_RX_PCS",
        "sources": ["asmdd_velmorv_hd_pcs8g_digi_rx_enum_auto_generated_asm.cpp"],
    },
    {
        "name": "standard PCS transmitter",
        "stem": "HD_PCS8G_DIGI_TX",
        "block_type": 396,
        "blocks": 8,
        "role": "CDB_ATOM_ROLE_HSSI_8G_TX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_8G_TX_PCS",
        "sources": ["asmdd_velmorv_hd_pcs8g_digi_tx_enum_auto_generated_asm.cpp"],
    },
    {
        "name": "10G PCS receiver FIFO flag",
        "stem": "HD_PCS10G_RX_CHNL",
        "block_type": 399,
        "blocks": 8,
        "role": "CDB_ATOM_ROLE_HSSI_10G_RX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_10G_RX_PCS",
        "uint_table": "asmdd_velmorv_hd_pcs10g_rx_chnl_uint_auto_generated_asm.cpp",
    },
    {
        "name": "10G PCS transmitter FIFO flag",
        "stem": "HD_PCS10G_TX_CHNL",
        "block_type": 400,
        "blocks": 8,
        "role": "CDB_ATOM_ROLE_HSSI_10G_TX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_10G_TX_PCS",
        "uint_table": "asmdd_velmorv_hd_pcs10g_tx_chnl_uint_auto_generated_asm.cpp",
    },
    {
        "name": "fractional PLL",
        "device": "VL40",
        "stem": "FPLL",
        "block_type": 371,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_FRACTIONAL_PLL",
        "atom": "CDB_ATOM_VELMORV_FRACTIONAL_PLL",
        "bool_table": ("asmdd_velmorv_pl_writers.cpp", "FPLL_BOOL"),
    },
    {
        "name": "PLL external clock output",
        "device": "VL40",
        "stem": "EXTCLK",
        "block_type": 372,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_PLL_EXTCLK_OUTPUT",
        "atom": "CDB_ATOM_PLL_EXTCLK_OUTPUT",
        "bool_table": ("asmdd_velmorv_pl_writers.cpp", "EXTCLK_BOOL"),
    },
    {
        "name": "PLL LVDS output",
        "device": "VL40",
        "stem": "LVDS",
        "block_type": 374,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_PLL_LVDS_OUTPUT",
        "atom": "CDB_ATOM_VELMORV_PLL_LVDS_OUTPUT",
        "bool_table": ("asmdd_velmorv_pl_writers.cpp", "LVDS_BOOL"),
    },
    {
        "name": "fractional PLL",
        "device": "VL40",
        "stem": "FPLL",
        "block_type": 371,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_FRACTIONAL_PLL",
        "atom": "CDB_ATOM_VELMORV_FRACTIONAL_PLL",
        "map_tables": [("ENUM", "FPLL_ENUM"), ("INT", "FPLL_INT")],
    },
    {
        "name": "fractional PLL delay",
        "device": "VL40",
        "stem": "FPLL",
        "block_type": 371,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_FRACTIONAL_PLL",
        "atom": "CDB_ATOM_VELMORV_FRACTIONAL_PLL",
        "map_tables": [("TIME", "FPLL_TIME")],
    },
    {
        "name": "PLL LVDS output delay",
        "device": "VL40",
        "stem": "LVDS",
        "block_type": 374,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_PLL_LVDS_OUTPUT",
        "atom": "CDB_ATOM_VELMORV_PLL_LVDS_OUTPUT",
        "map_tables": [("TIME", "LVDS_TIME")],
    },
    # The PCS-PMA interfaces: the receiver's and transmitter's sites (elements 1736, 1737, one per channel
    # of column r) take their block types here; the common interface's (1738) has its own already.
    {
        "name": "receiver PCS-PMA interface",
        "stem": "HD_SMRT_RX_PCS_PMA_IF",
        "block_type": 385,
        "element": 1736,
        "blocks": 6,
        "role": "CDB_ATOM_ROLE_HSSI_RX_PCS_PMA_INTERFACE",
        "atom": "CDB_ATOM_VELMORV_HSSI_RX_PCS_PMA_INTERFACE",
        "sources": ["asmdd_velmorv_hd_smrt_rx_pcs_pma_if_enum_auto_generated_asm.cpp"],
    },
    {
        "name": "transmitter PCS-PMA interface",
        "stem": "HD_SMRT_TX_PCS_PMA_IF",
        "block_type": 388,
        "element": 1737,
        "blocks": 6,
        "role": "CDB_ATOM_ROLE_HSSI_TX_PCS_PMA_INTERFACE",
        "atom": "CDB_ATOM_VELMORV_HSSI_TX_PCS_PMA_INTERFACE",
        "sources": ["asmdd_velmorv_hd_smrt_tx_pcs_pma_if_enum_auto_generated_asm.cpp"],
    },
    {
        "name": "common PCS-PMA interface",
        "stem": "HD_SMRT_COM_PCS_PMA_IF",
        "block_type": 387,
        "blocks": 8,
        "role": "CDB_ATOM_ROLE_HSSI_COMMON_PCS_PMA_INTERFACE",
        "atom": "CDB_ATOM_VELMORV_HSSI_COMMON_PCS_PMA_INTERFACE",
        "sources": ["asmdd_velmorv_hd_smrt_com_pcs_pma_if_enum_auto_generated_asm.cpp"],
    },
    # The 10G PCS's interface block (block type 398), which the hand-written ASMDD_VELMORV_HD_DPIP_PCS10G_MANU
    # writes at the index of the 10G PCS receiver or transmitter atom it reads (eight channels of each):
    # its rows as that group's process_atom reads them.
    {
        "name": "10G PCS interface (receiver)",
        "stem": "HD_PCS10G",
        "block_type": 398,
        "blocks": 8,
        "role": "CDB_ATOM_ROLE_HSSI_10G_RX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_10G_RX_PCS",
        "manual_rows": "PCS10G_MANU_ROWS",
    },
    {
        "name": "10G PCS interface (transmitter)",
        "stem": "HD_PCS10G",
        "block_type": 398,
        "blocks": 8,
        "role": "CDB_ATOM_ROLE_HSSI_10G_TX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_10G_TX_PCS",
        "manual_rows": "PCS10G_MANU_ROWS",
    },
    # The PLL's clock inputs and switchover (read of its reference-clock select), DLL output and DPA
    # output on VL40: their sites (1788, 1787, 1023, one in each PLL block) take their block types here.
    {
        "name": "PLL clock-input switch",
        "device": "VL40",
        "stem": "CLKIN_SW",
        "block_type": 370,
        "element": 1788,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_REFCLK_SELECT",
        "atom": "CDB_ATOM_VELMORV_PLL_REFCLK_SELECT",
        "bool_table": ("asmdd_velmorv_pl_writers.cpp", "CLKIN_SW_BOOL"),
    },
    {
        "name": "PLL clock-input switch",
        "device": "VL40",
        "stem": "CLKIN_SW",
        "block_type": 370,
        "element": 1788,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_REFCLK_SELECT",
        "atom": "CDB_ATOM_VELMORV_PLL_REFCLK_SELECT",
        "map_tables": [("ENUM", "CLKIN_SW_ENUM")],
    },
    {
        "name": "PLL DLL output",
        "device": "VL40",
        "stem": "DLLOUT",
        "block_type": 373,
        "element": 1787,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_PLL_DLL_OUTPUT",
        "atom": "CDB_ATOM_PLL_DLL_OUTPUT",
        "map_tables": [("ENUM", "DLLOUT_ENUM")],
    },
    {
        "name": "PLL DPA output",
        "device": "VL40",
        "stem": "DPADIV",
        "block_type": 377,
        "element": 1023,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_PLL_DPA_OUTPUT",
        "atom": "CDB_ATOM_VELMORV_PLL_DPA_OUTPUT",
        "map_tables": [("INT", "DPADIV_INT")],
    },
    # The Gen3 PCS (receiver, transmitter, PIPE interface), the PCS-to-core interfaces of each direction
    # and the common one, the standard PCS's PIPE interface and its aggregate: one site each per channel
    # of column l's first two channels (the aggregate's one per quad), their block types given here.
    {
        "name": "Gen3 PCS receiver",
        "stem": "HD_G3PCS_RX_CHNL",
        "block_type": 401,
        "element": 1741,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_HSSI_GEN3_RX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_GEN3_RX_PCS",
        "sources": ["asmdd_velmorv_hd_g3pcs_rx_chnl_enum_auto_generated_asm.cpp",
                    "asmdd_velmorv_hd_g3pcs_rx_chnl_bitvec_auto_generated_asm.cpp"],
    },
    {
        "name": "Gen3 PCS transmitter",
        "stem": "HD_G3PCS_TX_CHNL",
        "block_type": 402,
        "element": 1742,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_HSSI_GEN3_TX_PCS",
        "atom": "CDB_ATOM_VELMORV_HSSI_GEN3_TX_PCS",
        "sources": ["asmdd_velmorv_hd_g3pcs_tx_chnl_enum_auto_generated_asm.cpp",
                    "asmdd_velmorv_hd_g3pcs_tx_chnl_bitvec_auto_generated_asm.cpp"],
    },
    {
        "name": "Gen3 PCS PIPE interface",
        "stem": "HD_G3PCS_PIPE_INTF",
        "block_type": 403,
        "element": 1743,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_HSSI_PIPE_GEN3",
        "atom": "CDB_ATOM_VELMORV_HSSI_PIPE_GEN3",
        "sources": ["asmdd_velmorv_hd_g3pcs_pipe_intf_enum_auto_generated_asm.cpp",
                    "asmdd_velmorv_hd_g3pcs_pipe_intf_bitvec_auto_generated_asm.cpp"],
    },
    {
        "name": "receiver PCS-core interface",
        "stem": "HD_SMRT_RX_PCS_PLD_IF",
        "block_type": 404,
        "element": 1744,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_HSSI_RX_PLD_PCS_INTERFACE",
        "atom": "CDB_ATOM_VELMORV_HSSI_RX_PLD_PCS_INTERFACE",
        "sources": ["asmdd_velmorv_hd_smrt_rx_pcs_pld_if_enum_auto_generated_asm.cpp"],
    },
    {
        "name": "transmitter PCS-core interface",
        "stem": "HD_SMRT_TX_PCS_PLD_IF",
        "block_type": 405,
        "element": 1745,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_HSSI_TX_PLD_PCS_INTERFACE",
        "atom": "CDB_ATOM_VELMORV_HSSI_TX_PLD_PCS_INTERFACE",
        "sources": ["asmdd_velmorv_hd_smrt_tx_pcs_pld_if_enum_auto_generated_asm.cpp"],
    },
    {
        "name": "common PCS-core interface",
        "stem": "HD_SMRT_COM_PCS_PLD_IF",
        "block_type": 391,
        "element": 1746,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_HSSI_COMMON_PLD_PCS_INTERFACE",
        "atom": "CDB_ATOM_VELMORV_HSSI_COMMON_PLD_PCS_INTERFACE",
        "sources": ["asmdd_velmorv_hd_smrt_com_pcs_pld_if_enum_auto_generated_asm.cpp"],
    },
    {
        "name": "standard PCS PIPE interface",
        "stem": "HD_PCS8G_PIPE_INTERFACE_TOP",
        "block_type": 393,
        "element": 1747,
        "blocks": 2,
        "role": "CDB_ATOM_ROLE_HSSI_PIPE_GEN1_2",
        "atom": "CDB_ATOM_VELMORV_HSSI_PIPE_GEN1_2",
        "sources": ["asmdd_velmorv_hd_pcs8g_pipe_interface_top_enum_auto_generated_asm.cpp",
                    "asmdd_velmorv_hd_pcs8g_pipe_interface_top_bitvec_auto_generated_asm.cpp"],
    },
    {
        "name": "standard PCS aggregate",
        "stem": "HD_PCS8G_AGGREGATE",
        "block_type": 382,
        "element": 1749,
        "blocks": 1,
        "role": "CDB_ATOM_ROLE_HSSI_8G_PCS_AGGREGATE",
        "atom": "CDB_ATOM_VELMORV_HSSI_8G_PCS_AGGREGATE",
        "sources": ["asmdd_velmorv_hd_pcs8g_aggregate_enum_auto_generated_asm.cpp"],
    },
]

# The rows of ASMDD_VELMORV_HD_DPIP_PCS10G_MANU (type, setting, enum type or None for a bit vector): types
# 3732 to 3735 read the bit vectors 3584 to 3587, 3736 and 3737 the enums 11522 and 11521.
PCS10G_MANU_ROWS = [(3732, 3584, None), (3733, 3585, None), (3734, 3586, None), (3735, 3587, None),
                    (3736, 11522, "CDB_HD_PCS10G_SKIP_CTRL_ENUM"), (3737, 11521, "CDB_HD_PCS10G_TEST_BUS_MODE_ENUM")]

# Arch groups of the hand-written groups (comp/asmdd/asmdd_velmorv_hd_dpip_manu_to_bitvec.cpp) that read
# settings an atom already has, laid out after the writers' rows: device, type, block type, block count,
# bits per block. The CvP enable's second type writes the hard IP's CvP mode (0 or 1) on its
# shared-context block, as its first does.
HAND_GROUPS = [
    ("VL50GX", 3922, 406, 1, 1),
]

# Fields of the hand-written bit-vector group (ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC) without a mode, laid
# out after HAND_GROUPS, whose vectors the atom does not have yet: device, type, block type, block count,
# field width, the role and atom kind read, the setting-name stem, the block's name, and the vectors read
# (six bits each, the bits the field takes of each). The standard PCS's PIPE fields 3539 and 3540 read
# five vectors each of its PIPE interface.
HAND_FIELDS = [
    ("VL50GX", 3539, 393, 2, 30, "CDB_ATOM_ROLE_HSSI_PIPE_GEN1_2", "CDB_ATOM_VELMORV_HSSI_PIPE_GEN1_2",
     "HD_PCS8G_PIPE_INTERFACE_TOP", "standard PCS PIPE interface field", [2132, 2122, 2124, 2127, 2130]),
    ("VL50GX", 3540, 393, 2, 30, "CDB_ATOM_ROLE_HSSI_PIPE_GEN1_2", "CDB_ATOM_VELMORV_HSSI_PIPE_GEN1_2",
     "HD_PCS8G_PIPE_INTERFACE_TOP", "standard PCS PIPE interface field", [2126, 2129, 2123, 2121, 2131]),
]
HAND_FIELD_READ_BITS = 6

# Texts of the two-valued enum types the tables name beside their own.
GENERIC_TYPES = {
    "CDB_TRUE_FALSE_ENUM": ["true", "false"],
    "CDB_FALSE_TRUE_ENUM": ["false", "true"],
    "CDB_DISABLE_ENABLE_ENUM": ["disable", "enable"],
    "CDB_ENABLE_DISABLE_ENUM": ["enable", "disable"],
}

# Texts of the hard IP's own enum types where the setting names its choices; every other own type has the
# two texts <setting>_0 and <setting>_1.
OWN_TEXTS = {
    "PCIE_MODE": ["shared_mode", "rp", "ep_native", "ep_legacy", "ep_lite"],
    "GEN123_LANE_RATE_MODE": ["gen1", "gen1_gen2", "gen1_gen2_gen3"],
    "LANE_MASK": ["x1", "x2", "x4", "x8"],
    "MAX_LINK_WIDTH": ["x1", "x2", "x4", "x8"],
    "AST_WIDTH_TX": ["tx_64", "tx_128", "tx_256"],
    "AST_WIDTH_RX": ["rx_64", "rx_128", "rx_256"],
    "MAX_PAYLOAD_SIZE": ["payload_128", "payload_256", "payload_512", "payload_1024", "payload_2048"],
    "PCIE_SPEC_VERSION": ["v1", "v2", "v3"],
    "INTERRUPT_PIN": ["inta", "intb", "intc", "intd"],
    "VC_ENABLE": ["single_vc", "two_vc"],
}

# The mode settings of the module's hand-written fields (the standard and 10G PCS fields), which those
# fields read with values of their own: a writer row reading one stays unlisted, so that neither its enum
# type's texts nor its group narrow what the field takes.
SHARED_SETTINGS = {4765, 4768, 4771, 4775, 4784, 4788, 4790, 4799, 4812, 4824, 4839, 4856, 11525, 11526,
                   11528, 11529, 11541, 11546}

ROW_ENUM = re.compile(r'\{\s*(\d+),\s*(\d+),\s*"(\w+)"(?:,\s*(-?\d+))?(?:,\s*(-?\d+))?\s*\}')
ROW_BITVEC = re.compile(r'\{\s*(\d+),\s*(\d+)\s*\}')


def read_rows(path):
    """(type, setting, enum type or None, map) of each row of a table source, in its order."""
    rows = []
    with open(path) as f:
        text = f.read()
    # A source with a table per base family: the rows of this family's table (and of the rows its tables
    # share), not those of base family 8's.
    other = text.find("FAMILY_8 = {")
    if other >= 0:
        text = text[:other] + text[text.index("FAMILY_%d = {" % FAMILY, other):]
    for line in text.splitlines():
        if line.lstrip().startswith("//"):
            continue
        m = ROW_ENUM.search(line)
        if m:
            rows.append((int(m.group(1)), int(m.group(2)), m.group(3), int(m.group(5) or -1)))
            continue
        m = ROW_BITVEC.search(line)
        if m:
            rows.append((int(m.group(1)), int(m.group(2)), None, -1))
    return rows


def own_file(device):
    return "asmdd_writers_" + device.lower() + ".json"


def listed_groups(asmdb):
    """device -> type -> (block type, bits per index) of the arch groups the other database files list."""
    listed = {device: {} for device in DEVICES}
    own = {own_file(device) for device in DEVICES}
    for name in sorted(os.listdir(asmdb)):
        if not name.endswith(".json") or name in own:
            continue
        with open(os.path.join(asmdb, name)) as f:
            data = json.load(f)
        for g in data.get("arch_groups", []):
            names = g.get("device") if isinstance(g.get("device"), list) else [g.get("device")]
            for device in names:
                if device in listed:
                    listed[device][g["type"]] = (g["block_type"], g.get("bits_per_index", 1))
    return listed


ROW_BOOL = re.compile(r"\{\s*(\d+),\s*(\d+)(?:,\s*(\d+),\s*(\d+))?\s*\}")


ROW_UINT = re.compile(r'\{\s*(\d+),\s*(\d+),\s*"(\w+)",\s*asmdd::(PCS10G_\w+)\s*\}')


def read_fifo_flag_maps(path):
    """name -> [(value, text)] of the 10G PCS FIFO flag maps, in the header's order of declaration."""
    with open(path) as f:
        text = f.read()
    names = re.search(r"enum : int \{([^}]*)\}", text).group(1)
    order = [n.split("=")[0].strip() for n in names.split(",")]
    body = text[text.index("pcs10g_fifo_flag_maps()"):]
    body = body[body.index("return {") + len("return {"):body.index("};")]
    groups = re.findall(r"\{(\{.*?\})\}", body, re.S)
    maps = [[(int(v), t) for v, t in re.findall(r'\{(\d+),\s*"(\w+)"\}', g)] for g in groups]
    assert len(maps) == len(order)
    return dict(zip(order, maps))


def read_uint_rows(path, maps):
    """(type, setting, name, value map) of each row of an unsigned writer table of the source."""
    with open(path) as f:
        return [(int(m.group(1)), int(m.group(2)), m.group(3), maps[m.group(4)])
                for m in ROW_UINT.finditer(f.read())]


def read_map_table(path, kind, table):
    """(type, setting, (key, value) pairs of its map) of each row of a PLL map writer table of the source
    (kind ENUM, INT or TIME): a map is identity(<n>) / identity_int(<n>) (0 to n to themselves), a named
    constant of the source, or its pairs; a key is an integer or a time text."""
    with open(path) as f:
        text = f.read()
    start = text.index("ASMDD_PL_MAP_TABLE<ASMDD_PL_%s> %s = {" % (kind, table))
    body = text[start:text.index("}}};", start) + 4]
    rows_text = body[body.index("{{"):]
    rows_end = rows_text.index("}},")
    rows = [(int(a), int(b), int(c)) for a, b, c in
            re.findall(r"\{\s*(\d+),\s*(\d+),\s*(\d+)\s*\}", rows_text[:rows_end + 2])]
    maps_text = rows_text[rows_end + 3:]
    maps = []
    # Each map starts with its member name in quotes (INT_MAP(member, ...) or {member, check, pairs}).
    for chunk in re.split(r'(?:INT_MAP\(|\{)"m_\w+"', maps_text)[1:]:
        ident = re.search(r"identity(?:_int)?\((\d+)\)", chunk)
        named = re.search(r"^[^{]*,\s*([A-Z_]+)\s*\}", chunk)
        built = re.search(r"^[^{]*,\s*(\w+)\(\)\s*\}", chunk)
        if built:
            # A map a function of the source builds: identity(<n>) and the pairs it adds after.
            start_fn = text.index(" %s() {" % built.group(1))
            fn = text[start_fn:text.index("\n}\n", start_fn)]
            first = re.search(r"identity\((\d+)\)", fn)
            pairs = [(k, k) for k in range(int(first.group(1)) + 1)] if first else []
            pairs += [(int(k), int(v)) for k, v in re.findall(r"\{(\d+),\s*(\d+)\}", fn)]
        elif ident:
            pairs = [(k, k) for k in range(int(ident.group(1)) + 1)]
        elif named:
            const = text.index(named.group(1) + " = {")
            body_const = text[const:text.index("};", const)]
            pairs = [(k, int(v)) for k, v in re.findall(r'\{"([^"]+)",\s*(\d+)\}', body_const)]
            pairs = pairs or [(int(k), int(v)) for k, v in re.findall(r"\{(\d+),\s*(\d+)\}", body_const)]
        else:
            pairs = [(k.strip('"') if kind == "TIME" else int(k), int(v))
                     for k, v in re.findall(r'\{\s*("?[-\w ]+"?),\s*(-?\d+)\}', chunk)]
        maps.append(pairs)
    return [(t, c, maps[m]) for t, c, m in rows]


def read_bool_rows(path, table):
    """(type, setting, value if false, value if true) of each row of a bool writer table of the source."""
    with open(path) as f:
        text = f.read()
    start = text.index("ASMDD_PL_BOOL_TABLE " + table + " = {")
    body = text[start:text.index("}};", start)]
    body = body[body.index("{{"):]
    return [(int(m.group(1)), int(m.group(2)), int(m.group(3) or 0), int(m.group(4) or 1))
            for m in ROW_BOOL.finditer(body)]


def time_setting_free(setting, strings):
    """Whether a time setting may take its number: no string setting has it, or a time setting does."""
    return setting not in strings or strings[setting]["name"].startswith("CGA_TIME_")


def own_setting(enum_type, stem):
    prefix = "CDB_" + stem + "_"
    if enum_type.startswith(prefix) and enum_type.endswith("_ENUM"):
        return enum_type[len(prefix):-len("_ENUM")]
    return None


def enum_texts(enum_type, stem, texts):
    """The user texts of an enum type: the catalogue's, else the generic or own texts above."""
    if enum_type in texts:
        return [t[1] for t in sorted(texts[enum_type])]
    if enum_type in GENERIC_TYPES:
        return GENERIC_TYPES[enum_type]
    setting = own_setting(enum_type, stem)
    assert setting is not None, enum_type
    return OWN_TEXTS.get(setting, [setting.lower() + "_0", setting.lower() + "_1"])


def debug_name(enum_type, text):
    """The value's debug name: the type's name without _ENUM and the text in capitals; a text that starts
    with the setting's own name (a "<setting>_<n>" text) adds only the number."""
    stem = enum_type[:-len("_ENUM")]
    word = re.sub(r"[^A-Z0-9]", "_", text.upper())
    head, _, number = word.rpartition("_")
    if head and stem.endswith("_" + head) and number.isdigit():
        return stem + "_" + number
    return stem + "_" + word


def main():
    check, root = generated_outputs.arguments()
    asmdd = os.path.join(root, "comp", "asmdd")
    asmdb = os.path.join(root, "platform", "data", "asmdb")
    texts_path = os.path.join(root, "platform", "data", "atom_texts.json")
    format_page = os.path.join(root, "docs", "project-format.md")
    defaults_cpp = os.path.join(root, "platform", "atomsettings", "cga_atom_defaults.cpp")
    defaults_inc = os.path.join(root, "platform", "atomsettings", "cga_atom_defaults_writers.inc")
    if not os.path.isdir(asmdd) or not os.path.isfile(texts_path):
        sys.exit("run from the repository root")

    with open(texts_path) as f:
        catalogue = json.load(f)
    texts = {k: v for k, v in catalogue["enums"].items()}
    kinds = ("cga_enum", "cga_bitvec", "cga_bool", "cga_uint", "cga_int", "cga_string")
    named = {kind: {e["id"]: e for e in catalogue[kind]} for kind in kinds}
    all_listed = listed_groups(asmdb)
    # The defaults the hand-written table gives (the generated ones are written anew).
    with open(defaults_cpp) as f:
        hand = f.read().split('#include "cga_atom_defaults_writers.inc"')[0]
    given = set()
    for m in re.finditer(r"\{(CDB_ATOM_ROLE_\w+),\s*(CGA_KIND_\w+),\s*(\d+),", hand):
        given.add((m.group(1), m.group(2), int(m.group(3))))

    doc_rows, refused, created = [], [], {}
    used_names = {e["name"] for kind in named.values() for e in kind.values()}
    defaults, new_enums, new_names = [], {}, {kind: [] for kind in kinds}
    groups = {device: [] for device in DEVICES}
    element_blocks = {device: [] for device in DEVICES}
    bases = {device: start for device, (start, _) in DEVICES.items()}
    for family in FAMILIES:
        stem, role = family["stem"], family["role"]
        block_type, blocks = family["block_type"], family["blocks"]
        device = family.get("device", "VL50GX")
        listed = all_listed[device]
        base = bases[device]
        if "element" in family:
            entry = {"family": FAMILY, "device": device, "element": family["element"], "block_type": block_type}
            if entry not in element_blocks[device]:
                element_blocks[device].append(entry)
        rows = []
        if "manual_rows" in family:
            rows += [(t, c, e, -1, 0, 1) for t, c, e in globals()[family["manual_rows"]]]
        for source in family.get("sources", []):
            rows += [r + (0, 1) for r in read_rows(os.path.join(asmdd, source))]
        for kind_name, table in family.get("map_tables", []):
            rows += [(t, c, "map_" + kind_name.lower(), -1, None, pairs) for t, c, pairs in
                     read_map_table(os.path.join(asmdd, "asmdd_velmorv_pl_writers.cpp"), kind_name, table)]
        if "bool_table" in family:
            source, table = family["bool_table"]
            rows += [(t, c, "bool", -1, f, v)
                     for t, c, f, v in read_bool_rows(os.path.join(asmdd, source), table)]
        if "uint_table" in family:
            maps = read_fifo_flag_maps(os.path.join(asmdd, "asmdd_velmorv_hd_pcs10g_maps.h"))
            rows += [(t, c, "uint", -1, n, m)
                     for t, c, n, m in read_uint_rows(os.path.join(asmdd, family["uint_table"]), maps)]
        seen_settings = set()
        for type_id, setting, enum_type, text_map, if_false, if_true in sorted(rows, key=lambda r: r[:2]):
            if text_map != -1 or setting in SHARED_SETTINGS:
                continue  # a mapped row writes its map's texts, not its enum's
            if enum_type == "map_time" and not time_setting_free(setting, named["cga_string"]):
                # The settings interface keeps a time setting as the string setting of its number; a
                # number that names a string of another meaning cannot also be this time.
                refused.append("type %d: time setting %d is the string setting %s"
                               % (type_id, setting, named["cga_string"][setting]["name"]))
                continue
            if enum_type == "map_time":
                pairs = if_true
                width = max(1, max(v for _, v in pairs).bit_length())
                if type_id not in listed:
                    groups[device].append({"family": FAMILY, "device": device, "type": type_id,
                                           "block_type": block_type, "index": -1, "base": base,
                                           "bits_per_index": width, "encoding": "binary"})
                    base += width * blocks
                kind, key = "CGA_KIND_STRING", "cga_string"
                name = "CGA_TIME_%s_REG_%d" % (stem, setting)
                value = pairs[0][0]
                comment = value
                enum_type = None
            elif enum_type in ("map_enum", "map_int"):
                pairs = if_true
                width = max(1, max(v for _, v in pairs).bit_length())
                if type_id not in listed:
                    groups[device].append({"family": FAMILY, "device": device, "type": type_id,
                                           "block_type": block_type, "index": -1, "base": base,
                                           "bits_per_index": width, "encoding": "binary"})
                    base += width * blocks
                kind, key = (("CGA_KIND_ENUM", "cga_enum") if enum_type == "map_enum"
                             else ("CGA_KIND_INT", "cga_int"))
                name = "CGA_%s_%s_REG_%d" % (key[4:].upper(), stem, setting)
                value = pairs[0][0]
                comment = str(value)
                enum_type = None
            elif enum_type == "uint":
                uint_name, value_map = if_false, if_true
                if type_id not in listed:
                    groups[device].append({"family": FAMILY, "device": device, "type": type_id,
                                           "block_type": block_type, "index": -1, "base": base,
                                           "bits_per_index": len(value_map),
                                           "names": {t: i for i, (_, t) in enumerate(value_map)}})
                    base += len(value_map) * blocks
                kind, key = "CGA_KIND_UINT", "cga_uint"
                name = uint_name
                value = value_map[0][0]
                comment = value_map[0][1]
                enum_type = None
            elif enum_type == "bool":
                width = max(1, max(if_false, if_true).bit_length())
                if type_id not in listed:
                    groups[device].append({"family": FAMILY, "device": device, "type": type_id,
                                           "block_type": block_type, "index": -1, "base": base,
                                           "bits_per_index": width, "encoding": "binary"})
                    base += width * blocks
                kind, key = "CGA_KIND_BOOL", "cga_bool"
                name = "CGA_BOOL_%s_REG_%d" % (stem, setting)
                value = 0
                comment = "false"
                enum_type = None
            elif enum_type is None:
                width = listed[type_id][1] if type_id in listed else 1
                if type_id not in listed:
                    groups[device].append({"family": FAMILY, "device": device, "type": type_id,
                                           "block_type": block_type,
                                   "index": -1, "base": base, "bits_per_index": width})
                    base += width * blocks
                kind, key = "CGA_KIND_BITVEC", "cga_bitvec"
                name = "CGA_BITVEC_%s_SETTING_%d" % (stem, setting)
                value = width
                comment = "%d bit%s, all 0" % (width, "" if width == 1 else "s")
            else:
                # A setting the catalogue already types with another enum keeps that type's values: the
                # writer's own type takes the same texts, so that the value an atom gives means one thing.
                given_type = named["cga_enum"].get(setting, {}).get("type")
                alias = (given_type if enum_type not in texts and given_type not in (None, enum_type)
                         and given_type in texts else None)
                values = enum_texts(alias or enum_type, stem, texts)
                if enum_type not in texts and enum_type not in new_enums:
                    new_enums[enum_type] = values
                if type_id not in listed:
                    groups[device].append({"family": FAMILY, "device": device, "type": type_id,
                                           "block_type": block_type,
                                   "index": -1, "base": base, "bits_per_index": len(values),
                                   "names": {t: i for i, t in enumerate(values)}})
                    base += len(values) * blocks
                kind, key = "CGA_KIND_ENUM", "cga_enum"
                own = own_setting(enum_type, stem)
                name = "CGA_ENUM_%s_%s" % (stem, own) if own else "CGA_ENUM_%s_SETTING_%d" % (stem, setting)
                value = min(t[0] for t in texts[alias or enum_type]) if (alias or enum_type) in texts else 0
                comment = values[0]
            if groups[device] and groups[device][-1]["type"] == type_id:
                # Laid out once: a later family of the same block (another role) only adds its defaults.
                listed[type_id] = (block_type, groups[device][-1]["bits_per_index"])
            if setting in seen_settings:
                continue
            seen_settings.add(setting)
            if setting in named[key]:
                name = named[key][setting]["name"]
            elif (key, setting) in created:  # named by an earlier family (another role of the block)
                name = created[(key, setting)]
            else:
                if name in used_names:  # a second setting of the same own enum type
                    name = "CGA_%s_%s_SETTING_%d" % (key[4:].upper(), stem, setting)
                used_names.add(name)
                created[(key, setting)] = name
                entry = {"id": setting, "name": name}
                if enum_type is not None:
                    entry["type"] = enum_type
                new_names[key].append(entry)
            if (role, kind, setting) not in given:
                if kind == "CGA_KIND_STRING":
                    defaults.append('    {%s, %s, %d, 0, "%s"}, // %s' % (role, kind, setting, value, name))
                else:
                    defaults.append("    {%s, %s, %d, %d}, // %s: %s"
                                    % (role, kind, setting, value, name, comment))
                shown = ("false" if kind == "CGA_KIND_BOOL" else '"%s"' % value if kind == "CGA_KIND_STRING"
                         else str(value))
                what = ("all bits clear" if kind == "CGA_KIND_BITVEC" else "off" if kind == "CGA_KIND_BOOL"
                        else "the first delay its writer maps (a time setting)" if kind == "CGA_KIND_STRING"
                        else "the first value its writer maps" if kind == "CGA_KIND_INT" or key == "cga_enum"
                        and comment.lstrip("-").isdigit() else "`" + comment + "`")
                doc_rows.append("| `%s` | %s | `%s` | %d | %s | %s; %s |" % (
                    family["atom"], kind[len("CGA_KIND_"):].lower(), name, setting, shown, family["name"], what))
        bases[device] = base

    for device, type_id, block_type, blocks, width in HAND_GROUPS:
        if type_id not in all_listed[device]:
            groups[device].append({"family": FAMILY, "device": device, "type": type_id, "block_type": block_type,
                                   "index": -1, "base": bases[device], "bits_per_index": width,
                                   "encoding": "binary"})
            bases[device] += width * blocks

    for device, type_id, block_type, blocks, width, role, atom, stem, what, reads in HAND_FIELDS:
        if type_id not in all_listed[device]:
            groups[device].append({"family": FAMILY, "device": device, "type": type_id, "block_type": block_type,
                                   "index": -1, "base": bases[device], "bits_per_index": width})
            bases[device] += width * blocks
        for setting in reads:
            if setting in named["cga_bitvec"]:
                name = named["cga_bitvec"][setting]["name"]
            else:
                name = "CGA_BITVEC_%s_SETTING_%d" % (stem, setting)
                new_names["cga_bitvec"].append({"id": setting, "name": name})
                named["cga_bitvec"][setting] = {"id": setting, "name": name}
            if (role, "CGA_KIND_BITVEC", setting) in given:
                continue
            given.add((role, "CGA_KIND_BITVEC", setting))
            defaults.append("    {%s, CGA_KIND_BITVEC, %d, %d}, // %s: %d bits, all 0"
                            % (role, setting, HAND_FIELD_READ_BITS, name, HAND_FIELD_READ_BITS))
            doc_rows.append("| `%s` | bitvec | `%s` | %d | %d | %s %d; all bits clear |" % (
                atom, name, setting, HAND_FIELD_READ_BITS, what, type_id))

    outputs = {}
    for device, (start, end) in DEVICES.items():
        spaces = ""
        if end is None:
            spaces = ('  "spaces": [\n    {"family": %d, "device": "%s", "name": "cram", "bits": %d}\n  ],\n'
                      % (FAMILY, device, -(-bases[device] // 1024) * 1024))
        else:
            assert bases[device] <= end, (device, bases[device])
        sites = ""
        if element_blocks[device]:
            sites = (',\n  "element_blocks": [\n'
                     + ",\n".join("    " + json.dumps(e) for e in element_blocks[device]) + "\n  ]")
        outputs[os.path.join(asmdb, own_file(device))] = (
            "{\n" + spaces + '  "arch_groups": [\n' + ",\n".join("    " + json.dumps(g) for g in groups[device])
            + "\n  ]" + sites + "\n}\n")
    outputs[defaults_inc] = (
        "// Generated by scripts/asmdd_generate_listing.py from the tables of the generated setting writers; do\n"
        "// not edit by hand. The default of each setting a listed writer reads, on an atom of its role.\n"
        + "\n".join(defaults) + "\n")

    with open(texts_path) as f:
        text = f.read()
    enum_lines = []
    for enum_type, values in new_enums.items():
        items = ",\n".join('      [%d, "%s", "%s"]' % (i, t, debug_name(enum_type, t)) for i, t in enumerate(values))
        enum_lines.append('    "%s": [\n%s\n    ]' % (enum_type, items))
    text = generated_outputs.insert_lines(text, '"enums": {', "\n  },", enum_lines)
    for key in kinds:
        lines = ["    " + json.dumps(e) for e in new_names[key]]
        text = generated_outputs.insert_lines(text, '"%s": [' % key, "\n  ],", lines)
    json.loads(text)
    outputs[texts_path] = text

    with open(format_page) as f:
        page = f.read()
    begin, end = "<!-- writer defaults: begin -->\n", "<!-- writer defaults: end -->"
    head, rest = page.split(begin)
    outputs[format_page] = (head + begin + "| atom | kind | setting | id | default | block and value |\n"
                            "|---|---|---|---|---|---|\n" + "\n".join(doc_rows) + "\n" + rest[rest.index(end):])
    for line in refused:
        print("not listed: " + line)
    if not generated_outputs.write_or_check(outputs, root, check, "the writers' tables",
                                             "scripts/asmdd_generate_listing.py"):
        return
    print("%d arch groups, %d defaults, %d enum types, %d names"
          % (sum(len(g) for g in groups.values()), len(defaults), len(new_enums),
             sum(len(v) for v in new_names.values())))


if __name__ == "__main__":
    main()
