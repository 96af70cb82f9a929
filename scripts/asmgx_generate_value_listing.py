#!/usr/bin/env python3
"""Lists the older families' transceiver value groups on VF30GX, with what their settings need.

Two kinds of setting classes of comp/asmgx read one setting of an atom per arch-group type: the generic
hard-IP classes (comp/asmgx/asmgx_hip_setting_ids.inc: a bool, an unsigned value, an enum or one bit of a
bit vector) and the value tables of the PCS, PMA, PLL, central and clock-divider classes (the plain rows,
ASMGX_B/U/I/E, of the ASMGX_VALUE_CLASS tables in TABLE_SOURCES, and the rows whose rule is one of
RULE_BITS; a row with another rule of its own is not listed here). For each type that no other assembler
database file lists on VF30GX (on its hard IPs, for the hard-IP groups), this script writes, the same way on
every run:

  - platform/data/asmdb/asmgx_values_vf30gx.json: one arch group per type, on the first block type of
    VF30GX its table's sides serve, a binary field per block: a bool one bit, an enum as wide as the
    largest value of its enum type (ENUM_BITS without one), an unsigned or integer value as wide as its
    writer's codes (UINT_BITS where the writer copies the value), a hard-IP bit vector one group per bit
    (indexes 0 to BITVEC_BITS - 1), one bit each. The hard IPs' and other image blocks' fields follow one
    another from the end of the family's CRAM (the file gives VF30GX's CRAM its size); a quad block's
    fields, one per channel, follow one another from PAGE_START in its page of the quad's subspace
    (QUAD_PAGES);
  - platform/atomsettings/cga_atom_defaults_gx.inc: the default each setting takes on an atom of the
    block's role that does not give it (a bool off, a number 0, an enum the first value of its type, a bit
    vector BITVEC_BITS bits, all clear), and their table in docs/project-format.md (between its
    "transceiver value defaults" marks);
  - platform/data/atom_texts.json: a catalogue name for each setting that has none
    (`CGA_<KIND>_<STEM>_SETTING_<id>`, an enum with its enum type where the groups name one), appended
    to its kind's list.

The field widths, names and defaults are the stand-in platform's device data: no datum of the groups
gives them. Run it from the repository root after changing the tables or the constants below; the output
is committed. `--check [root]` writes nothing and fails when the committed files are not what it gives.
"""
import json
import generated_outputs
import os
import re

FAMILY = 50
DEVICE = "VF30GX"
START = 4096  # the family's CRAM ends here
HIP_BLOCK_TYPE = 228
HIP_ROLE = "CDB_ATOM_ROLE_HSSI_PCIE_HIP"
UINT_BITS = 8
ENUM_BITS = 4
BITVEC_BITS = 8
# The unsigned settings whose hard-IP writer writes a code rather than the value: its widest code's bits.
UINT_CODE_BITS = {200: 32, 167: 2, 255: 3}
# The enum type of each enum setting the hard-IP groups read.
ENUM_TYPES = {93: "CDB_PCIE_HIP_MODE_ENUM", 94: "CDB_PCIE_HIP_COMP_TIMEOUT_ENUM",
              95: "CDB_PCIE_HIP_BAR_IO_SIZE_ENUM", 100: "CDB_PCIE_HIP_CORE_CLK_SOURCE_ENUM",
              106: "CDB_PCIE_HIP_IEI_LOGIC_ENUM"}
# The value tables, their classes, and the setting-name stem of their new names (a setting id is one
# setting whichever block reads it).
TABLE_SOURCES = ["asmgx_pcs.cpp", "asmgx_pma_values.cpp", "asmgx_pll.cpp", "asmgx_pma.cpp"]
TABLE_CLASSES = ["PCS", "PMA", "PLL", "CENTRAL", "CLKDIV"]
TABLE_STEM = "HSSI"
# VF30GX's quad blocks: the page of the quad's subspace each block type's groups are in, and the role of
# its atoms; a quad block's index is its channel.
QUAD_PAGES = {218: 1, 220: 3, 219: 5, 221: 7, 230: 9, 234: 13, 69: 24, 239: 11}
QUAD_CHANNELS = 4
FIRST_CFF_ADDRESS = 2684354560
PAGE_BITS = 4096
PAGE_START = 2048  # past the registers the quad's listing shows
ROLES = {218: "CDB_ATOM_ROLE_HSSI_RX_PCS", 219: "CDB_ATOM_ROLE_HSSI_TX_PCS", 220: "CDB_ATOM_ROLE_HSSI_RX_PMA",
         221: "CDB_ATOM_ROLE_HSSI_TX_PMA", 230: "CDB_ATOM_ROLE_HSSI_PLL", 234: "CDB_ATOM_ROLE_HSSI_PLL",
         69: "CDB_ATOM_ROLE_HSSI_CMU", 239: "CDB_ATOM_ROLE_HSSI_CLOCK_DIVIDER", 72: "CDB_ATOM_ROLE_HSSI_CALIBRATION"}
# The other blocks of VF30GX whose fields are in the image, after the hard IPs'.
IMAGE_BLOCK_TYPES = [72]
# The rules of rows that read no setting whose value is the row's whole meaning on every block of the side:
# a constant 1 (the block is used) and whether an input is connected; their bits.
RULE_BITS = {"asmgx_rule_one": 1, "input_connected": 1}
KEYS = {"BOOL": "cga_bool", "UINT": "cga_uint", "INT": "cga_int", "ENUM": "cga_enum", "BITVEC": "cga_bitvec"}
READS = {"B": "BOOL", "U": "UINT", "I": "INT", "E": "ENUM"}
OWN_FILE = "asmgx_values_vf30gx.json"
BEGIN, END = "<!-- transceiver value defaults: begin -->\n", "<!-- transceiver value defaults: end -->"


def devices_of(group):
    devices = group.get("device")
    return devices if isinstance(devices, list) else [devices]


def closing(text, at):
    """The index of the brace that closes the one at `at`."""
    depth = 0
    for i in range(at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    raise ValueError("unbalanced braces")


def top_level(body):
    """The comma-separated items of a brace list's inside, split at depth 0."""
    items, depth, start = [], 0, 0
    for i, c in enumerate(body):
        if c in "{(":
            depth += 1
        elif c in "})":
            depth -= 1
        elif c == "," and depth == 0:
            items.append(body[start:i].strip())
            start = i + 1
    if body[start:].strip():
        items.append(body[start:].strip())
    return items


def strip_comments(text):
    return re.sub(r"//[^\n]*", "", text)


def table_rows(asmgx):
    """(class, side's block types, type, kind, setting) of each plain row of the value tables."""
    rows = []
    for source in TABLE_SOURCES:
        with open(os.path.join(asmgx, source)) as f:
            text = strip_comments(f.read())
        vectors, functions = {}, {}
        for m in re.finditer(r"const std::vector<(int|ASMGX_VALUE_ROW)> (\w+) = \{", text):
            vectors[m.group(2)] = text[m.end() - 1:closing(text, m.end() - 1) + 1]
        # The row lists a function gives by a bool argument: its ternaries on the argument resolved.
        for m in re.finditer(r"std::vector<ASMGX_VALUE_ROW> (\w+)\(bool (\w+)\) \{", text):
            body = text[m.end() - 1:closing(text, m.end() - 1) + 1]
            row = r"(?:ASMGX_VALUE_ROW )?(ASMGX_\w\((?:[^()]|\([^()]*\))*\)|\d+)"
            ternary = re.compile(r"%s \? %s\s*:\s*%s" % (m.group(2), row, row))
            for arg, pick in (("true", 1), ("false", 2)):
                vectors["%s(%s)" % (m.group(1), arg)] = ternary.sub(lambda t: t.group(pick), body)
        tables = []
        for m in re.finditer(r"const ASMGX_VALUE_CLASS \w+ = \{", text):
            items = top_level(text[m.end():closing(text, m.end() - 1)])
            if not items[0].startswith("#"):  # not the USE_CLASS macro's own text
                tables.append((items[0].strip('"'), top_level(items[-1].strip()[1:-1])))
        # The block-use tables of the USE_CLASS macro: its name argument and its sides.
        for m in re.finditer(r"\nUSE_CLASS\(", text):
            items = top_level(text[m.end():text.index(");", m.end())])
            tables.append((items[1], items[2:]))
        for name, sides in tables:
            plain = re.match(r"ASMGX_(%s)_CGA_(BOOL|UINT|INT|ENUM)$" % "|".join(TABLE_CLASSES), name)
            for side in sides:
                block_types, side_rows = top_level(side.strip()[1:-1])
                block_types = vectors.get(block_types, block_types)
                side_rows = vectors.get(side_rows, side_rows)
                types = [int(t) for t in re.findall(r"\d+", block_types)]
                for read, arch_type, setting in re.findall(r"ASMGX_([BUIE])\((\d+), (\d+)\)", side_rows):
                    if plain:
                        rows.append((name, types, int(arch_type), READS[read], int(setting)))
                for arch_type, rule in re.findall(r"ASMGX_R\((\d+), NONE, 0, (\w+)[,)]", side_rows):
                    if rule in RULE_BITS:
                        rows.append((name, types, int(arch_type), "RULE", rule))
    return rows


def factory_classes(asmgx):
    classes = {}
    with open(os.path.join(asmgx, "asmgx_factory_rows.inc")) as f:
        for first, last, name in re.findall(r'\{(\d+), (\d+), "(\w+)"', f.read()):
            for t in range(int(first), int(last) + 1):
                classes[t] = name
    return classes


def main():
    check, root = generated_outputs.arguments()
    asmgx = os.path.join(root, "comp", "asmgx")
    asmdb = os.path.join(root, "platform", "data", "asmdb")
    texts_path = os.path.join(root, "platform", "data", "atom_texts.json")
    defaults_cpp = os.path.join(root, "platform", "atomsettings", "cga_atom_defaults.cpp")
    defaults_inc = os.path.join(root, "platform", "atomsettings", "cga_atom_defaults_gx.inc")
    format_page = os.path.join(root, "docs", "project-format.md")

    with open(os.path.join(asmgx, "asmgx_hip_setting_ids.inc")) as f:
        hip_rows = [(int(t), int(s), k) for t, s, k in
                    re.findall(r'\{(\d+), \{(\d+), "ASMGX_HIP_CGA_(\w+)"\}\}', f.read())]
    assert hip_rows, "no rows in asmgx_hip_setting_ids.inc"
    classes = factory_classes(asmgx)

    # The types other files list on VF30GX (on its hard IPs for the hard-IP groups), and its gid lists.
    listed_hip, listed_on_device, blocks = set(), set(), {}
    for name in sorted(os.listdir(asmdb)):
        if name == OWN_FILE or not name.endswith(".json"):
            continue
        with open(os.path.join(asmdb, name)) as f:
            db = json.load(f)
        for g in db.get("arch_groups", []):
            if g.get("family") == FAMILY and DEVICE in devices_of(g):
                listed_on_device.add(g["type"])
            if g.get("family") == FAMILY and DEVICE in devices_of(g) and g.get("block_type") == HIP_BLOCK_TYPE:
                listed_hip.add(g["type"])
        for d in db.get("dirt", []):
            if d.get("family") == FAMILY and DEVICE in devices_of(d) and d["node"].get("type") == 23:
                for child in d["node"].get("children", []):
                    blocks[child.get("index")] = len(child.get("integers", []))
    assert blocks.get(HIP_BLOCK_TYPE), "no gid list of block type %d on %s" % (HIP_BLOCK_TYPE, DEVICE)

    with open(texts_path) as f:
        text = f.read()
    catalogue = json.loads(text)
    named = {key: {e["id"]: e for e in catalogue[key]} for key in KEYS.values()}
    enums = catalogue["enums"]

    # The defaults the hand-written table and the other generated files give already.
    given = set()
    for path in [defaults_cpp] + [os.path.join(os.path.dirname(defaults_cpp), n)
                                  for n in sorted(os.listdir(os.path.dirname(defaults_cpp)))
                                  if n.endswith(".inc") and n != os.path.basename(defaults_inc)]:
        with open(path) as f:
            for role, kind, setting in re.findall(r"\{(CDB_ATOM_ROLE_\w+), CGA_KIND_(\w+), (\d+),", f.read()):
                given.add((role, kind, int(setting)))

    # What each listed type reads: (type, block type, role, kind, setting, stem, enum type, hard IP).
    reads = []
    for arch_type, setting, kind in hip_rows:
        reads.append((arch_type, HIP_BLOCK_TYPE, HIP_ROLE, kind, setting, "PCIE_HIP", ENUM_TYPES.get(setting),
                      arch_type not in listed_hip))
    seen = set()
    for name, types, arch_type, kind, setting in table_rows(asmgx):
        block_type = next((t for t in types if t in QUAD_PAGES or t in IMAGE_BLOCK_TYPES), None)
        # One block type per type: the first side a block of VF30GX serves.
        if (block_type is None or classes.get(arch_type) != name or arch_type in listed_on_device
                or arch_type in seen):
            continue
        seen.add(arch_type)
        entry = named[KEYS[kind]].get(setting) if kind in KEYS else None
        reads.append((arch_type, block_type, ROLES[block_type], kind, setting, TABLE_STEM,
                      entry.get("type") if entry else None, True))

    groups, defaults, doc_rows = [], [], []
    new_names = {key: [] for key in KEYS.values()}
    cram = START
    pages = {t: FIRST_CFF_ADDRESS + PAGE_BITS * page + PAGE_START for t, page in QUAD_PAGES.items()}

    def place(arch_type, block_type, index, bits):
        """The next group of the block type: in its quad page, one field per channel, or in the image."""
        nonlocal cram
        if block_type in pages:
            base = pages[block_type]
            pages[block_type] += bits * QUAD_CHANNELS
            page_end = FIRST_CFF_ADDRESS + PAGE_BITS * (QUAD_PAGES[block_type] + 1)
            assert pages[block_type] <= page_end, (block_type, "page full")
        else:
            base = cram
            cram += bits * blocks[block_type]
        return {"family": FAMILY, "device": DEVICE, "type": arch_type, "block_type": block_type,
                "index": index, "base": base, "bits_per_index": bits, "encoding": "binary"}
    for arch_type, block_type, role, kind, setting, stem, enum_type, list_it in reads:
        if kind == "RULE":
            groups.append(place(arch_type, block_type, -1, RULE_BITS[setting]))
            continue
        key = KEYS[kind]
        entry = named[key].get(setting)
        if entry is None:
            entry = {"id": setting, "name": "CGA_%s_%s_SETTING_%d" % (kind, stem, setting)}
            if enum_type is not None:
                entry["type"] = enum_type
            new_names[key].append(entry)
            named[key][setting] = entry
        value, shown = 0, "off" if kind == "BOOL" else "0"
        if enum_type is not None:
            first = min(enums[enum_type], key=lambda v: v[0])
            value, shown = first[0], "`%s`" % first[1]
        elif kind == "BITVEC":
            value, shown = BITVEC_BITS, "%d bits, all clear" % BITVEC_BITS
        if (role, kind, setting) not in given:
            given.add((role, kind, setting))
            defaults.append("    {%s, CGA_KIND_%s, %d, %d}, // %s" % (role, kind, setting, value, entry["name"]))
            default = ("true" if value else "false") if kind == "BOOL" else str(value)
            doc_rows.append("| %d | %s | %s | `%s` | %d | %s | %s |" % (
                arch_type, role[len("CDB_ATOM_ROLE_"):].lower(), kind.lower(), entry["name"], setting,
                default, shown))
        if not list_it:
            continue
        if kind == "BITVEC":
            indexes, bits = range(BITVEC_BITS), 1
        elif kind == "BOOL":
            indexes, bits = [-1], 1
        elif kind == "ENUM":
            top = max(v[0] for v in enums[enum_type]) if enum_type is not None else None
            indexes, bits = [-1], top.bit_length() if top else ENUM_BITS
        elif block_type == HIP_BLOCK_TYPE:
            indexes, bits = [-1], UINT_CODE_BITS.get(setting, UINT_BITS)
        else:
            indexes, bits = [-1], UINT_BITS
        for index in indexes:
            groups.append(place(arch_type, block_type, index, bits))

    outputs = {}
    outputs[os.path.join(asmdb, OWN_FILE)] = (
        '{\n  "spaces": [\n    {"family": %d, "device": "%s", "name": "cram", "bits": %d}\n  ],\n'
        % (FAMILY, DEVICE, -(-cram // 1024) * 1024)
        + '  "arch_groups": [\n' + ",\n".join("    " + json.dumps(g) for g in groups) + "\n  ]\n}\n")
    outputs[defaults_inc] = (
        "// Generated by scripts/asmgx_generate_value_listing.py from the transceiver value groups' ids and\n"
        "// tables; do not edit by hand. The default of each setting a listed group reads, on an atom of its role.\n"
        + "\n".join(defaults) + "\n")
    for key, entries in new_names.items():
        text = generated_outputs.insert_lines(text, '"%s": [' % key, "\n  ]",
                                              ["    " + json.dumps(e) for e in entries])
    json.loads(text)
    outputs[texts_path] = text
    with open(format_page) as f:
        page = f.read()
    head, rest = page.split(BEGIN)
    outputs[format_page] = (head + BEGIN + "| arch group | atom role | kind | setting | id | default | value |\n|---|---|---|---|---|---|---|\n"
                            + "\n".join(doc_rows) + "\n" + rest[rest.index(END):])

    if not generated_outputs.write_or_check(outputs, root, check, "the value groups' ids and tables",
                                             "scripts/asmgx_generate_value_listing.py"):
        return
    print("%d arch groups (CRAM to bit %d), %d defaults, %d names"
          % (len(groups), cram, len(defaults), sum(len(v) for v in new_names.values())))


if __name__ == "__main__":
    main()
