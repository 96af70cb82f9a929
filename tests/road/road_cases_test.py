#!/usr/bin/env python3
"""Designs the road once stopped on with an internal error, each made from a shipped example or a small
project of its own: each must now end in a bit image, or in a fit refused in one line naming the atom.

    road_cases_test.py <source folder> <build folder> <work folder>
"""

import copy
import json
import os
import shutil
import sys

source_dir, build, work = (os.path.abspath(a) for a in sys.argv[1:4])
sys.path.insert(0, os.path.join(source_dir, "scripts"))
import road_check  # noqa: E402

env = dict(os.environ)
env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
tclsh = shutil.which("tclsh") or shutil.which("tclsh8.6")
fitter = road_check.Runner([tclsh, road_check.FIT_RUNNER, os.path.join(build, "lib")], 300, env)
hosts = road_check.Runner([os.path.join(build, "bin", "zen_road_hosts"), "-"], 300, env)


def example(name):
    with open(os.path.join(source_dir, "examples", name, "project.json"), encoding="utf-8") as f:
        return json.load(f)


def small(family, device, atoms, connections):
    return {"format": 1, "revision": "t", "chip": {"name": "t", "family": family, "device": device},
            "options": [{"var": "FAMILY", "kind": "string", "value": family}],
            "sections": [{"type": "CHIP_DEFAULT_SECTION", "name": "t", "options": []},
                         {"type": "DEFAULT_SECTION", "name": "t", "options": []}],
            "atoms": atoms, "connections": connections}


def pin(id, name, direction=None, standard=None):
    atom = {"id": id, "type": "CDB_ATOM_PIN", "name": name, "hpath": "top|" + name}
    if direction:
        atom["pin"] = direction
    if standard:
        atom["settings"] = {"enum": {"CGA_ENUM_IO_STANDARD": standard}}
    return atom


def cell(id, name, kind="CDB_ATOM_LCELL_COMB"):
    return {"id": id, "type": kind, "name": name, "hpath": "top|" + name}


def link(a, out, b, inp):
    return {"from": [a, out, 0], "to": [b, inp, 0]}


def reversed_atoms(project):
    project = copy.deepcopy(project)
    project["atoms"].reverse()
    return project


def without_location(project, path):
    project = copy.deepcopy(project)
    project["instances"] = [i for i in project.get("instances", []) if i["path"] != path]
    return project


def without_locations(project):
    project = copy.deepcopy(project)
    project["instances"] = []
    return project


def part(project, name):
    project = copy.deepcopy(project)
    project["chip"]["device"] = name
    return project


def divider_clocked_by_a_cell(project):
    """dqs_generic with its first clock divider clocked by a logic cell instead of the strobe pin."""
    project = copy.deepcopy(project)
    project["atoms"].append(cell(9, "core_clk"))
    for c in project["connections"]:
        if c["to"][0] == 6:
            c["from"] = [9, "DB_COMB_OUT", 0]
            c.pop("inverted", None)
    project["instances"] = [i for i in project["instances"] if i["path"] != "top|clk_div0"]
    return project


def with_connection(project, to, **fields):
    project = copy.deepcopy(project)
    for c in project["connections"]:
        if c["to"] == to:
            c.update(fields)
    return project


def with_setting(project, name, kind, setting, value):
    project = copy.deepcopy(project)
    for atom in project["atoms"]:
        if atom["name"] == name:
            atom.setdefault("settings", {}).setdefault(kind, {})[setting] = value
    return project


def without_pin_keys(project):
    project = copy.deepcopy(project)
    for atom in project["atoms"]:
        atom.pop("pin", None)
    return project



def copied(project, ids, links, name_suffix="_2"):
    """The project with a second instance of the atoms `ids` (new ids after the last, no locations), their
    inputs tied to a level tied alike, and the connections `links` into them, each (from atom, from port,
    to atom, to port) where an atom of `ids` stands for its copy."""
    project = copy.deepcopy(project)
    base = max(a["id"] for a in project["atoms"]) + 1
    twin = {old: base + k for k, old in enumerate(ids)}
    for atom in [a for a in project["atoms"] if a["id"] in twin]:
        atom = copy.deepcopy(atom)
        atom["id"] = twin[atom["id"]]
        atom["name"] += name_suffix
        atom["hpath"] += name_suffix
        atom.pop("location", None)
        atom.pop("element", None)
        project["atoms"].append(atom)
    for c in [c for c in project["connections"] if "const" in c and c["to"][0] in twin]:
        c = copy.deepcopy(c)
        c["to"][0] = twin[c["to"][0]]
        project["connections"].append(c)
    for a, out, b, inp in links:
        project["connections"].append(link(twin.get(a, a), out, twin.get(b, b), inp))
    return project


# dqs_sundrav's strobe pad, buffer, delay chain and DLL (ids 1, 5, 10, 9) and one data bit's pad, buffer
# and capture register (4, 8, 16).
second_strobe_chain = copied(example("dqs_sundrav"), [10],
                             [(5, "DB_BUFFER_OUT", 10, "DB_DATA_IN"), (9, 251, 10, 74)])
second_strobe_chain_with_a_data_bit = copied(
    example("dqs_sundrav"), [4, 8, 10, 16],
    [(4, 116, 8, 10), (5, "DB_BUFFER_OUT", 10, "DB_DATA_IN"), (8, "DB_BUFFER_OUT", 16, "DB_DATA_IN"),
     (10, 260, 16, 7), (9, 251, 10, 74)])
# xcvr_rlxiv with its receiver PCS's data (input 19) taken from a logic cell of the core instead of the
# channel's receiver PMA.
def core_signal_into_receiver_pcs(project):
    project = copy.deepcopy(project)
    project["atoms"] += [pin(400, "din", "input"), cell(401, "inv")]
    project["connections"].append(link(400, "DB_DATA_OUT", 401, "DB_DATAA"))
    for c in project["connections"]:
        if c["to"] == [4, 19, 0]:
            c["from"] = [401, "DB_COMB_OUT", 0]
    return project


# ram_medium's ROM (id 1) again, one data output of the copy driving an output pin (10) of its own.
rom_copy_with_one_output_used = copied(example("ram_medium"), [1, 10], [(1, "DB_PORT_A_DATA_OUT", 10, "DB_DATA_IN")])

inverter = [link(1, "DB_DATA_OUT", 3, "DB_DATAA"), link(3, "DB_COMB_OUT", 2, "DB_DATA_IN")]

# (name, project, expected): "image", or ("refused", text the refusal's line holds).
CASES = [
    ("pins_without_their_pin_key", without_pin_keys(example("sample")), "image"),
    ("pins_without_their_pin_key_on_pin_atoms",
     small("Korrin", "KR20F256C6", [pin(1, "din"), pin(2, "led"), cell(3, "inv")], inverter), "image"),
    ("calvex_design_without_structured_asic_cells",
     small("Calvex", "CX10F256C6", [pin(1, "din", "input"), pin(2, "led", "output"), cell(3, "inv")], inverter),
     "image"),
    ("calvex_design_without_structured_asic_cells_on_auto",
     small("Calvex", "AUTO", [pin(1, "din", "input"), pin(2, "led", "output"), cell(3, "inv")], inverter),
     ("refused", "top|inv")),
    ("ddio_output_register",
     small("Sundra V", "SU10F256C7",
           [pin(1, "din", "input"), pin(2, "led", "output"), cell(3, "ddio", "CDB_ATOM_DDIO_OUT")],
           inverter[:1]), ("refused", "top|ddio")),
    ("pll_sundrav_atoms_in_reverse_order", reversed_atoms(example("pll_sundrav")), "image"),
    ("pll_velmorv_atoms_in_reverse_order", reversed_atoms(example("pll_velmorv")), "image"),
    ("pll_sundrav_without_the_fractional_pll_location", without_location(example("pll_sundrav"), "top|fpll"),
     "image"),
    ("pll_velmorv_without_the_fractional_pll_location",
     without_location(example("pll_velmorv"), "top|fpll"), "image"),
    ("outputs_of_two_vccio_levels_without_assignments",
     small("Sundra V", "SU10F256C6",
           [pin(1, "din", "input", "1.8 V"), pin(2, "a", "output", "1.8 V"), pin(3, "b", "output", "2.5 V"),
            cell(4, "inv")],
           [link(1, "DB_DATA_OUT", 4, "DB_DATAA"), link(4, "DB_COMB_OUT", 2, "DB_DATA_IN"),
            link(4, "DB_COMB_OUT", 3, "DB_DATA_IN")]), "image"),
    # Strobe logic placed freely: each clock that the I/O module follows along the die's path (an I/O
    # clock divider's, an LVDS channel's from a clock phase select) gets a pad or site with that path.
    ("dqs_generic_without_its_locations", without_locations(example("dqs_generic")), "image"),
    ("dqs_sundrav_without_its_locations", without_locations(example("dqs_sundrav")), "image"),
    ("io_clock_divider_clocked_from_the_core", divider_clocked_by_a_cell(example("dqs_generic")),
     ("refused", "top|clk_div0")),
    # An input buffer placed beside a pad's old cell follows its pad to the pad's new one.
    ("block_import_pad_without_its_location", without_location(example("block_import"), "top|d0"), "image"),
    # A part of the family whose die has no DSP output sites still assembles (its DSP atoms are named
    # as unwritten).
    ("dsp_calvex_on_a_part_without_dsp_sites", part(example("dsp_calvex"), "CX20F256C6"), "image"),
    # A level a RAM block cannot make (an input it cannot invert tied to the level opposite its default)
    # is refused naming the atom; one it can invert is written.
    ("rom_address_line_tied_to_vcc", with_connection(example("ram_small"), [1, 107, 2], const="vcc"),
     ("assemble refused", "rom0")),
    ("large_rom_address_line_tied_to_vcc", with_connection(example("ram_large"), [1, 107, 8], const="vcc"),
     ("assemble refused", "rom0")),
    # An inverted link between two transceiver blocks, where the input has no inverter.
    ("inverted_receiver_pma_to_pcs_link", with_connection(example("xcvr_mzx"), [3, 19, 0], inverted=True),
     ("assemble refused", "has no inverter")),
    ("inverted_vl5_channel_link", with_connection(example("xcvr_vl5"), [3, 3167, 1], inverted=True),
     ("assemble refused", "has no inverter")),
    # An inverted row clock of a DSP block, which selects its clock buffer without an inverter.
    ("inverted_dsp_row_clock", with_connection(example("dsp_vl5"), [4, "DB_CLOCK", 0], inverted=True),
     ("assemble refused", "row clock")),
    # Differential input termination on a pin that is not the positive pin of a true differential pair.
    ("differential_termination_off_a_positive_pair_pin",
     with_setting(example("dqs_sundrav"), "dq[0]~ibuf", "enum", "CGA_ENUM_OCT_TYPE", 4),
     ("refused", "dq[0]~ibuf")),
    # A Sundra V input buffer's termination the LVDS termination-enable bits cannot take is refused by its
    # domain, naming the buffer.
    ("sundrav_input_termination_outside_the_lvds_enable_kinds",
     with_setting(example("dqs_sundrav"), "dq[1]~ibuf", "enum", "CGA_ENUM_OCT_TYPE", 33),
     ("refused", "dq[1]~ibuf")),
    # A second delay chain fed by the same strobe pad stands on a DQS site whose strobe pin holds no pad,
    # or another pad, which lacks the strobe's delays: refused naming the chain.
    ("second_dqs_delay_chain_on_one_strobe", second_strobe_chain, ("assemble refused", "dqs~delay_2")),
    ("second_dqs_delay_chain_beside_a_copied_data_bit", second_strobe_chain_with_a_data_bit,
     ("assemble refused", "dqs~delay_2")),
    # A core signal into an RV40GX receiver PCS's data input, which only the channel's PMA can drive.
    ("core_signal_into_an_rv40gx_receiver_pcs", core_signal_into_receiver_pcs(example("xcvr_rlxiv")),
     ("assemble refused", "rx_pcs0")),
    # A PLL output counter whose source settings select an input that is unconnected: the fit is refused
    # naming the counter before its report follows the input.
    # lvds_pll's PLL and LVDS channels copied, the copied transmitter's output driving nothing: the fit is
    # refused naming the transmitter before the report's LVDS table looks for its pin.
    ("copied_lvds_transmitter_driving_nothing",
     copied(example("lvds_pll"), [4, 5, 6], [(1, "DB_DATA_OUT", 4, "DB_CLOCK"),
                                            (4, "DB_OPORT_CLOCK_OUT", 5, "DB_CLK0"),
                                            (4, "DB_OPORT_CLOCK_OUT", 6, "DB_CLK0"),
                                            (2, "DB_DATA_OUT", 5, "DB_DATA_IN")]),
     ("refused", "top|tx0_2")),
    # The same on Sundra V: dqs_sundrav's transmitter (23) copied, its copy's output driving nothing.
    ("copied_sundrav_lvds_transmitter_driving_nothing", copied(example("dqs_sundrav"), [23], []),
     ("refused", "top|tx_2")),
    # dqs_sundrav's capture register of dq[1] (15) copied, fed by the same buffer (7) and strobe (10): the
    # die's strobe bus reaches no further register, so the fit is refused naming the copy before the I/O
    # module walks the strobe's path to it.
    ("copied_capture_register_on_one_strobe",
     copied(example("dqs_sundrav"), [15], [(7, "DB_BUFFER_OUT", 15, "DB_DATA_IN"), (10, 260, 15, 7)]),
     ("refused", "dq[1]~capture_2")),
    # block_import's output buffer (14) copied and fed by the same cell (20): the copy drives no pad, so
    # the fit is refused naming it before the pin model looks for its pad.
    ("copied_output_buffer_driving_no_pad", copied(example("block_import"), [14], [(20, "DB_COMB_OUT", 14, 9)]),
     ("refused", "tx~obuf_2")),
    # A second postamble path (enable control, its two T11 chains and its strobe pin) on VL40, whose four
    # delay-chain sites the example's chains already fill.
    ("copied_strobe_postamble_path_beyond_the_delay_chain_sites",
     copied(example("dqs_vl5_datapath"), [3, 6, 7, 10],
            [(10, "DB_DATA_OUT", 3, "DB_CLOCK"), (3, 525, 6, "DB_DATA_IN"), (3, 525, 7, "DB_DATA_IN"),
             (1, 4612, 6, 269), (1, 542, 7, 269)]),
     ("refused", "6 delay chain instance(s)")),
    ("output_counter_on_its_unconnected_second_vco_input",
     with_setting(example("pll_velmorv"), "counter0", "enum", "CGA_ENUM_PLL_C_CNT_FPLL_SRC", 1),
     ("refused", "top|counter0")),
    ("cascaded_output_counter_set_to_a_vco_input",
     with_setting(example("pll_sundrav"), "counter1", "enum", "CGA_ENUM_C_CNT_IN_SRC", 0),
     ("refused", "top|counter1")),
    # A ROM with content whose outputs are mostly unused: the unused bits have no data line and no content
    # bits, the used one has both.
    ("rom_copy_with_one_output_used", rom_copy_with_one_output_used, "image"),
]

# Cases whose project reads files of an example (its memory-initialisation files) beside it.
FILES_OF = {"rom_copy_with_one_output_used": "ram_medium"}

failures = []
shutil.rmtree(work, ignore_errors=True)
for name, project, expected in CASES:
    folder = os.path.join(work, name)
    if name in FILES_OF:
        shutil.copytree(os.path.join(source_dir, "examples", FILES_OF[name]), folder,
                        ignore=shutil.ignore_patterns("db", "output", "project.json"))
    else:
        os.makedirs(folder)
    with open(os.path.join(folder, "project.json"), "w", encoding="utf-8") as f:
        json.dump(project, f, indent=1)
    _, outcome, text, output = fitter.run("fit\t%s\t" % folder, ["fit"])[0]
    got = outcome
    if outcome == "ok":
        _, outcome, text, output = hosts.run(folder, ["assemble", "blocknet"])[0]
        got = "image" if outcome == "ok" else "assemble " + outcome
    if expected == "image":
        good = got == "image"
    else:
        errors = [line for line in output.splitlines() if line.startswith("Error (")]
        good = got == expected[0] and any(expected[1] in line for line in errors + [text])
    print("%s: %s: %s %s" % ("ok" if good else "FAILED", name, got, text))
    if not good:
        print(output[-4000:])
        failures.append(name)
fitter.stop()
hosts.stop()
if not failures:
    shutil.rmtree(work, ignore_errors=True)
print("road cases: %d of %d as expected" % (len(CASES) - len(failures), len(CASES)))
sys.exit(1 if failures else 0)
