#!/usr/bin/env python3
"""The road check: seeded, well-formed variants of every example project and of generated designs, each
run through the single-command fit, the assembler host and the block netlist (and, for a share of them,
the staged fitter flow). A run may end in a one-line refusal; an internal error, a crash, a sanitizer
report, a hang or a failure without a message is a fault. Faulting variants are kept; the run prints
counts by outcome and by fault text and exits 1 when it found a fault.

scripts/road-check.sh is the entry point (it finds the build and its sanitizer runtime); run this file
directly only with --build. Standard library only.
"""

import argparse
import copy
import json
import os
import queue
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# The variant kinds, in the order each source cycles through them. "asis" is the project unchanged;
# "setting" reads the setting-domain listing and is left out when there is none.
KINDS = ["asis", "reorder", "drop_locations", "drop_location", "drop_connection", "tie", "invert",
         "part", "copy", "setting"]

# Generated designs: zen_gen_project's options, each with a small design.
GENERATED = [
    ("gen_plain", 40, []),
    ("gen_lab_share", 60, ["-lab-share", "50"]),
    ("gen_dsp", 40, ["-dsp", "2"]),
    ("gen_pll", 40, ["-pll", "1"]),
    ("gen_xcvr", 30, ["-xcvr", "1"]),
    ("gen_bank", 30, ["-bank", "2"]),
]

INTERNAL_RE = re.compile(r"Internal Error: (.*?) \(([A-Za-z0-9_]+)(?:, [^)]*)?\)")
SANITIZER_RE = re.compile(r"(ERROR: (?:AddressSanitizer|LeakSanitizer)[^\n]*|runtime error: [^\n]*)")


# ---- variants -------------------------------------------------------------------------------------


def load_parts():
    """Parts of the device data, by family file: {part name: [parts of its family]}, and by family."""
    by_part = {}
    by_family = {}
    data = os.path.join(ROOT, "platform", "data")
    for name in sorted(os.listdir(data)):
        if not (name.startswith("devices_") and name.endswith(".json")):
            continue
        with open(os.path.join(data, name), encoding="utf-8") as f:
            parts = [p["name"] for p in json.load(f).get("parts", [])]
        family = name[len("devices_"):-len(".json")]
        by_family[family] = parts
        for part in parts:
            by_part[part] = parts
    return by_part, by_family


# The core's atoms, whose inputs a design may leave open, tie or (a logic cell's, which its LUT absorbs)
# invert: logic cells, registers, RAM and DSP blocks. The inputs of the I/O, clock, PLL and transceiver
# atoms join fixed structures (a pad and its buffers, a PLL's feedback) and are left as they are.
OPTIONAL_INPUT_ROLES = {"lcell", "lcell_comb", "lcell_ff", "ff", "ram", "mac_mult", "mac_out"}
LUT_ROLES = {"lcell", "lcell_comb"}


def load_atom_types():
    """{type name or number: (roles, inverting inputs)} of the atom type table."""
    with open(os.path.join(ROOT, "platform", "data", "atom_types.json"), encoding="utf-8") as f:
        rows = json.load(f)["types"]
    types = {}
    for row in rows:
        facts = (set(row.get("roles", [])), set(row.get("inverting_inputs", [])))
        types[row["type"]] = facts
        types[row["name"]] = facts
    return types


def optional_connections(project, types, invert):
    """The indexes of the connections into inputs a design may leave open or tie; with invert, those
    the format lets it invert (an input of a logic cell, or one the atom type lists as inverting)."""
    kind_of = {a.get("id"): types.get(a.get("type"), (set(), set()))
               for a in project.get("atoms", []) if isinstance(a, dict)}
    chosen = []
    for k, entry in enumerate(project.get("connections", [])):
        c = connection_dict(entry)
        to = c.get("to")
        if not isinstance(to, list) or len(to) != 3:
            continue
        roles, inverting = kind_of.get(to[0], (set(), set()))
        if not roles & OPTIONAL_INPUT_ROLES:
            continue
        if invert and not (roles & LUT_ROLES or to[1] in inverting):
            continue
        chosen.append(k)
    return chosen


def family_key(name):
    return re.sub(r"[^a-z0-9]+", "_", str(name).lower()).strip("_")


def load_domains(path):
    """The setting-domain listing: [(kind, setting, [values])]; empty when absent or unreadable.

    Read tolerantly: a list of entries, or an object with a "settings" list, each entry naming the
    setting ("setting", "name" or "id"), its kind ("kind", default "enum") and its legal values
    ("values" or "domain")."""
    if not path or not os.path.isfile(path):
        return []
    try:
        with open(path, encoding="utf-8") as f:
            listing = json.load(f)
    except (OSError, ValueError):
        return []
    if isinstance(listing, dict):
        listing = listing.get("settings", [])
    domains = []
    for entry in listing if isinstance(listing, list) else []:
        if not isinstance(entry, dict):
            continue
        setting = entry.get("setting", entry.get("name", entry.get("id")))
        values = entry.get("values", entry.get("domain"))
        kind = entry.get("kind", "enum")
        if setting is None or not isinstance(values, list) or not values:
            continue
        domains.append((str(kind), str(setting), values))
    return domains


def read_open_faults(path):
    """The (step, outcome, text) of each line of the open-fault list; empty without one."""
    known = set()
    if not path:
        return known
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) == 3:
                known.add(tuple(fields))
    return known


def domains_of_listing(build, env):
    """The setting domains as `zen_project_info --domains` lists them (one tab-separated line each:
    owner, atoms, families, kind, id, name, value|length, ranges a~b joined by ",", conditions, text):
    [(kind, setting, [values])] under the setting's number and its name, with a few values of each range
    (its ends and its middle). Domains of a length are left out; empty when the listing cannot be had."""
    tool = os.path.join(build, "bin", "zen_project_info")
    if not os.access(tool, os.X_OK):
        return []
    try:
        done = subprocess.run([tool, "--domains"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              env=env, text=True, timeout=120)
    except (OSError, subprocess.SubprocessError):
        return []
    if done.returncode != 0:
        return []
    domains = []
    for line in done.stdout.splitlines():
        fields = line.split("\t")
        if len(fields) < 8 or fields[6] != "value":
            continue
        values = []
        for part in fields[7].split(","):
            ends = part.split("~")
            try:
                low, high = int(ends[0]), int(ends[-1])
            except ValueError:
                continue
            values.extend(sorted({low, (low + high) // 2, high}))
        if not values:
            continue
        values = values[:12]
        domains.append((fields[3], fields[4], values))
        if fields[5] != "-":
            domains.append((fields[3], fields[5], values))
    return domains


def connection_dict(entry):
    """A connection in its object form (a row becomes {"from", "to"})."""
    if isinstance(entry, list) and len(entry) == 6:
        return {"from": entry[0:3], "to": entry[3:6]}
    return copy.deepcopy(entry)


def located_places(project):
    """The location assignments of a project: ("atom", index) and ("instance", index, option index)."""
    places = []
    for i, atom in enumerate(project.get("atoms", [])):
        if isinstance(atom, dict) and "location" in atom and atom["location"] != "unplaced":
            places.append(("atom", i))
    for i, instance in enumerate(project.get("instances", [])):
        for j, option in enumerate(instance.get("options", [])):
            if option.get("var") in ("LOCATION", 12) or option.get("kind") == "location":
                places.append(("instance", i, j))
    return places


def drop_places(project, places):
    drop_options = {}
    for place in places:
        if place[0] == "atom":
            atom = project["atoms"][place[1]]
            atom.pop("location", None)
            atom.pop("element", None)
        else:
            drop_options.setdefault(place[1], set()).add(place[2])
    if drop_options:
        kept = []
        for i, instance in enumerate(project.get("instances", [])):
            if i in drop_options:
                instance["options"] = [o for j, o in enumerate(instance["options"]) if j not in drop_options[i]]
                if not instance["options"]:
                    continue
            kept.append(instance)
        project["instances"] = kept


def copy_group(project, rng):
    """Copies a connected group of atoms as a second instance: new ids, names and hierarchy paths, no
    locations; connections among the group are copied, and inputs of the group driven from outside it
    keep their drivers. A hard block with an atom in the group is copied whole."""
    atoms = [a for a in project.get("atoms", []) if isinstance(a, dict)]
    ids = {a["id"] for a in atoms if isinstance(a.get("id"), int)}
    if not ids:
        return None
    connections = [connection_dict(c) for c in project.get("connections", [])]
    neighbours = {}
    for c in connections:
        if "from" in c and "to" in c:
            a, b = c["from"][0], c["to"][0]
            neighbours.setdefault(a, set()).add(b)
            neighbours.setdefault(b, set()).add(a)
    start = rng.choice(sorted(ids))
    limit = rng.choice([1, 2, 4, 8, 1000000])
    group = [start]
    seen = {start}
    at = 0
    while at < len(group) and len(group) < limit:
        for n in sorted(neighbours.get(group[at], ())):
            if n not in seen and n in ids and len(group) < limit:
                seen.add(n)
                group.append(n)
        at += 1
    # Whole hard blocks go with any of their atoms.
    blocks = [b for b in project.get("hard_blocks", []) if isinstance(b, dict)]
    for block in blocks:
        if seen & set(block.get("atoms", [])):
            for n in block.get("atoms", []):
                if n not in seen:
                    seen.add(n)
                    group.append(n)
    base = max(ids) + 1
    new_id = {old: base + k for k, old in enumerate(sorted(seen))}
    names = {a.get("name") for a in atoms}
    for atom in atoms:
        if atom.get("id") not in seen:
            continue
        twin = copy.deepcopy(atom)
        twin["id"] = new_id[atom["id"]]
        name = atom.get("name", "atom") + "_road2"
        while name in names:
            name += "x"
        names.add(name)
        twin["name"] = name
        if "hpath" in twin:
            twin["hpath"] = twin["hpath"] + "_road2"
        twin.pop("location", None)
        twin.pop("element", None)
        for kind in ("oterm_vec",):
            values = twin.get("settings", {}).get(kind)
            if isinstance(values, dict):
                for key, terms in values.items():
                    values[key] = [[new_id.get(t[0], t[0])] + list(t[1:]) if isinstance(t, list) and t else t
                                   for t in terms]
        ram = twin.get("ram")
        if isinstance(ram, dict):
            for s in ram.get("slices", []) if isinstance(ram.get("slices"), list) else []:
                if isinstance(s, dict) and "name" in s:
                    s["name"] = str(s["name"]) + "_road2"
        project["atoms"].append(twin)
    extra = []
    for c in connections:
        if c.get("to", [None])[0] not in seen:
            continue
        twin = copy.deepcopy(c)
        twin["to"][0] = new_id[c["to"][0]]
        if "from" in twin and twin["from"][0] in seen:
            twin["from"][0] = new_id[twin["from"][0]]
        extra.append(twin)
    project["connections"] = project.get("connections", []) + extra
    for block in blocks:
        if seen & set(block.get("atoms", [])):
            twin = copy.deepcopy(block)
            twin["atoms"] = [new_id[n] for n in block["atoms"]]
            project["hard_blocks"].append(twin)
    return "%d atoms from %s copied" % (len(seen), start)


def apply_kind(kind, project, rng, parts, domains):
    """Applies one variant kind to the project (in place); a description, or None when the kind does not
    apply to it."""
    atoms = project.get("atoms", [])
    connections = project.get("connections", [])
    if kind == "asis":
        return "as shipped"
    if kind == "reorder":
        if len(atoms) < 2 and len(connections) < 2:
            return None
        rng.shuffle(atoms)
        rng.shuffle(connections)
        return "atoms and connections reordered"
    if kind == "drop_locations":
        places = located_places(project)
        if not places:
            return None
        drop_places(project, places)
        return "all %d location assignments dropped" % len(places)
    if kind == "drop_location":
        places = located_places(project)
        if not places:
            return None
        place = rng.choice(places)
        what = (atoms[place[1]].get("name") if place[0] == "atom"
                else project["instances"][place[1]].get("path"))
        drop_places(project, [place])
        return "location of %s dropped" % what
    if kind in ("drop_connection", "tie", "invert"):
        candidates = optional_connections(project, parts[2], kind == "invert")
        if not candidates:
            return None
        k = rng.choice(candidates)
        c = connection_dict(connections[k])
        if kind == "drop_connection":
            del connections[k]
            return "connection to %s dropped" % (c.get("to"),)
        if kind == "tie":
            level = rng.choice(["gnd", "vcc"])
            c.pop("from", None)
            c.pop("global", None)
            c.pop("usage", None)
            c["const"] = level
            connections[k] = c
            return "input %s tied to %s" % (c.get("to"), level)
        c["inverted"] = not c.get("inverted", False)
        connections[k] = c
        return "input %s inverted" % (c.get("to"),)
    if kind == "part":
        chip = project.get("chip", {})
        device = chip.get("device", "AUTO")
        by_part, by_family = parts[0], parts[1]
        family = by_part.get(device) or by_family.get(family_key(chip.get("family", device)), [])
        others = [p for p in family if p != device]
        if str(device).upper() != "AUTO":
            others.append("AUTO")
        if not others:
            return None
        chip["device"] = rng.choice(others)
        return "part %s instead of %s" % (chip["device"], device)
    if kind == "copy":
        return copy_group(project, rng)
    if kind == "setting":
        if not domains:
            return None
        changes = []
        for atom in atoms:
            for dkind, setting, values in domains:
                held = atom.get("settings", {}).get(dkind, {})
                if isinstance(held, dict) and setting in held:
                    changes.append((atom, dkind, setting, values))
        if not changes:
            return None
        atom, dkind, setting, values = rng.choice(changes)
        value = rng.choice(values)
        atom["settings"][dkind][setting] = value
        return "setting %s of %s set to %s" % (setting, atom.get("name"), value)
    raise ValueError(kind)


def make_variant(source, index, seed, kinds, parts, domains, folder):
    """Writes variant `index` of a source project into `folder`; (kind, description)."""
    rng = random.Random("%d.%d" % (seed, index))
    with open(os.path.join(source["folder"], "project.json"), encoding="utf-8") as f:
        base = json.load(f)
    # Round 0 is the project as shipped; later rounds cycle through the other kinds.
    others = [k for k in kinds if k != "asis"]
    order = ["asis"] if source["round"] == 0 else \
        [others[(source["round"] - 1 + step) % len(others)] for step in range(len(others))]
    for kind in order:
        project = copy.deepcopy(base)
        what = apply_kind(kind, project, rng, parts, domains)
        if what is not None:
            break
    shutil.copytree(source["folder"], folder, ignore=shutil.ignore_patterns("db", "output"))
    with open(os.path.join(folder, "project.json"), "w", encoding="utf-8") as f:
        json.dump(project, f, indent=1)
        f.write("\n")
    return kind, what


# ---- runs -----------------------------------------------------------------------------------------

FIT_RUNNER = os.path.join(ROOT, "scripts", "road_fit.tcl")


class Runner:
    """A process that takes one job per line of its standard input and answers each step of it with
    "@@road-end\t<status>\t<error code>\t<one line>" after the step's own lines ("@@road-begin\t<step>"
    before it, where it names its steps). A crash or a hang ends the process; the next job starts a new
    one. Two kinds: one tclsh that fits many variants after loading the fitter packages once
    (scripts/road_fit.tcl), and zen_road_hosts, which assembles and imports the block netlist of many."""

    def __init__(self, command, timeout, env):
        self.command, self.timeout, self.env = command, timeout, env
        self.process = None
        self.lines = None

    def start(self):
        self.process = subprocess.Popen(self.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, env=self.env, text=True, errors="replace",
                                        bufsize=1)
        self.lines = queue.Queue()
        process, lines = self.process, self.lines

        def pump():
            for line in process.stdout:
                lines.put(line)
            lines.put(None)

        threading.Thread(target=pump, daemon=True).start()

    def stop(self):
        if self.process is not None:
            try:
                self.process.stdin.close()
            except OSError:
                pass
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.process = None

    def run(self, job, steps):
        """[(step, outcome, text, output)] for the job's steps, in order; a step after a crash or a hang
        is not run."""
        if self.process is None:
            self.start()
        try:
            self.process.stdin.write(job + "\n")
            self.process.stdin.flush()
        except OSError:
            pass
        results = []
        output = []
        step = steps[0]
        deadline = time.monotonic() + self.timeout
        while len(results) < len(steps):
            try:
                line = self.lines.get(timeout=max(0.1, deadline - time.monotonic()))
            except queue.Empty:
                self.process.kill()
                self.process.wait()
                self.process = None
                results.append((step, "hang", "no answer in %d s" % self.timeout, "".join(output)))
                break
            if line is None:
                code = self.process.wait()
                self.process = None
                text = "".join(output)
                results.append((step,) + classify_exit(code, text, crashed=True))
                break
            if line.startswith("@@road-begin\t"):
                step = line.rstrip("\n").split("\t")[1]
                continue
            if line.startswith("@@road-end\t"):
                _, status, errorcode, message = (line.rstrip("\n").split("\t", 3) + ["", "", ""])[:4]
                results.append((step,) + classify_end(status, errorcode, message, "".join(output)))
                output = []
                deadline = time.monotonic() + self.timeout
                if len(results) < len(steps):
                    step = steps[len(results)]
                continue
            output.append(line)
        return results


def classify_end(status, errorcode, message, text):
    """(outcome, text, output) of a step that answered."""
    internal = INTERNAL_RE.search(text + "\n" + message)
    if internal:
        return "internal", internal_text(internal), text
    if status == "0":
        return "ok", "", text
    if errorcode != "ZENTOR" and message.strip():
        return "refused", message.strip(), text
    if not re.search(r"(?i)error", text):
        return "silent", "the run failed without a message", text
    return "refused", first_error(text), text


def internal_text(match):
    return "Internal Error: %s (%s)" % (match.group(1), match.group(2))


def first_error(text):
    for line in text.splitlines():
        if "rror" in line:
            return line.strip()
    return text.strip().splitlines()[-1] if text.strip() else ""


def classify_exit(code, text, crashed=False):
    sanitizer = SANITIZER_RE.search(text)
    if sanitizer:
        return "sanitizer", re.sub(r"0x[0-9a-f]+", "0x?", sanitizer.group(1).strip()), text
    internal = INTERNAL_RE.search(text)
    if internal:
        return "internal", internal_text(internal), text
    if code < 0:
        return "crash", "signal %d" % -code, text
    if crashed:
        return "crash", "the process ended (status %d)" % code, text
    if code == 0:
        return "ok", "", text
    if not text.strip():
        return "silent", "exit %d without a message" % code, text
    return "refused", text.strip().splitlines()[0], text


FAULTS = ("internal", "crash", "sanitizer", "hang", "silent")


def fitted_part(folder):
    try:
        with open(os.path.join(folder, "db", "project.json"), encoding="utf-8") as f:
            return json.load(f).get("chip", {}).get("device", "")
    except (OSError, ValueError):
        return ""


def run_variant(variant, runners, options, env):
    """Runs one variant through the road; a list of (step, outcome, text, output)."""
    folder = variant["folder"]
    results = runners["fit"].run("fit\t%s\t" % folder, ["fit"])
    if results[0][1] == "ok":
        results += runners["hosts"].run(folder, ["assemble", "blocknet"])
    if variant["staged"]:
        # The staged flow places the periphery once per process: it runs in a process of its own, on
        # a fresh copy, with the part the single-command fit chose (or the project's own).
        staged = folder + ".staged"
        shutil.copytree(folder, staged, ignore=shutil.ignore_patterns("db", "output"))
        part = fitted_part(folder) or variant["part"]
        one = Runner(runners["fit"].command, options.timeout, env)
        results += one.run("staged\t%s\t%s" % (staged, part), ["staged"])
        one.stop()
        if results[-1][1] in FAULTS:
            variant["staged_folder"] = staged
        else:
            shutil.rmtree(staged, ignore_errors=True)
    return results


def main():
    parser = argparse.ArgumentParser(description="the road check")
    parser.add_argument("--build", required=True, help="the build folder (its bin and lib folders)")
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=None)
    parser.add_argument("--keep", default=None)
    parser.add_argument("--projects", default=os.path.join(ROOT, "examples"),
                        help="the folder whose project folders are varied (default: examples)")
    parser.add_argument("--no-generated", action="store_true", help="vary no generated designs")
    parser.add_argument("--only", type=int, default=None, help="run variant N of the seed only")
    parser.add_argument("--jobs", type=int, default=max(1, min(8, (os.cpu_count() or 2) // 2)))
    parser.add_argument("--timeout", type=int, default=120)
    parser.add_argument("--staged-share", type=int, default=10,
                        help="one variant in N also runs the staged flow (0: none)")
    parser.add_argument("--domains", default=None, help="the setting-domain listing (JSON)")
    parser.add_argument("--open-faults", default=None,
                        help="a list of fault texts already known and still open (one per line: step, "
                             "outcome and text, tab-separated; # starts a comment): they are counted "
                             "apart and do not fail the run")
    options = parser.parse_args()

    build = os.path.abspath(options.build)
    libdir = os.path.join(build, "lib")
    tools = {name: os.path.join(build, "bin", "zen_" + name) for name in ("road_hosts", "gen_project")}
    for tool in tools.values():
        if not os.access(tool, os.X_OK):
            print("road-check: %s is not built" % tool, file=sys.stderr)
            return 2
    tclsh = shutil.which("tclsh") or shutil.which("tclsh8.6")
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")

    keep = os.path.abspath(options.keep or os.path.join(os.getcwd(), "road-check-faults"))
    work = tempfile.mkdtemp(prefix="road-check-")
    started = time.monotonic()
    cpu_start = os.times()
    try:
        # The sources: every project folder, then the generated designs.
        sources = []
        projects = os.path.abspath(options.projects)
        for name in sorted(os.listdir(projects)):
            folder = os.path.join(projects, name)
            if os.path.isfile(os.path.join(folder, "project.json")):
                sources.append({"name": name, "folder": folder})
        if not options.no_generated:
            for name, atoms, extra in GENERATED:
                folder = os.path.join(work, "generated", name)
                done = subprocess.run([tools["gen_project"], folder, str(atoms), str(options.seed)] + extra,
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, text=True)
                if done.returncode != 0:
                    print("road-check: %s: zen_gen_project failed: %s" % (name, done.stdout.strip()))
                    continue
                sources.append({"name": name, "folder": folder})
        if not sources:
            print("road-check: no projects under %s" % projects, file=sys.stderr)
            return 2

        domains_path = options.domains or os.path.join(build, "setting-domains.json")
        domains = load_domains(domains_path) or (domains_of_listing(build, env) if not options.domains else [])
        kinds = [k for k in KINDS if k != "setting" or domains]
        parts = load_parts() + (load_atom_types(),)
        count = options.count
        if count is None:
            count = len(sources) * (1 if options.quick else 2 * len(kinds) - 1)

        # Variant i varies source i mod S; its round (i div S) picks its kind, so that each source
        # meets every kind, the first round being the project as shipped.
        indexes = [options.only] if options.only is not None else list(range(count))
        jobs = queue.Queue()
        for i in indexes:
            source = dict(sources[i % len(sources)])
            source["round"] = i // len(sources)
            jobs.put((i, source))

        lock = threading.Lock()
        tally = {}
        faults = {}
        variants_done = [0]

        def worker():
            runners = {"fit": Runner([tclsh, FIT_RUNNER, libdir], options.timeout, env),
                       "hosts": Runner([tools["road_hosts"], "-"], options.timeout, env)}
            while True:
                try:
                    i, source = jobs.get_nowait()
                except queue.Empty:
                    break
                folder = os.path.join(work, "v%d" % i)
                kind, what = make_variant(source, i, options.seed, kinds, parts, domains, folder)
                with open(os.path.join(folder, "project.json"), encoding="utf-8") as f:
                    part = json.load(f).get("chip", {}).get("device", "")
                variant = {"folder": folder, "part": part,
                           "staged": options.staged_share > 0 and i % options.staged_share == options.staged_share - 1}
                results = run_variant(variant, runners, options, env)
                faulted = [r for r in results if r[1] in FAULTS]
                with lock:
                    variants_done[0] += 1
                    for step, outcome, text, _ in results:
                        tally[(step, outcome)] = tally.get((step, outcome), 0) + 1
                    for step, outcome, text, output in faulted:
                        label = "seed %d variant %d (%s, %s: %s)" % (options.seed, i, source["name"], kind, what)
                        print("FAULT %s: %s: %s: %s" % (label, step, outcome, text), flush=True)
                        name = "%d.%d-%s-%s" % (options.seed, i, source["name"], kind)
                        kept = os.path.join(keep, name)
                        if not os.path.exists(kept):
                            os.makedirs(keep, exist_ok=True)
                            shutil.copytree(variant.get("staged_folder", folder) if step == "staged" else folder,
                                            kept, ignore=shutil.ignore_patterns(".*.stage-*"))
                            with open(os.path.join(kept, "road-variant.txt"), "w", encoding="utf-8") as f:
                                f.write("%s\nstep %s: %s: %s\nrerun: scripts/road-check.sh --seed %d --only %d\n\n%s"
                                        % (label, step, outcome, text, options.seed, i, output[-20000:]))
                        entry = faults.setdefault((step, outcome, text), [0, label, kept])
                        entry[0] += 1
                shutil.rmtree(folder, ignore_errors=True)
                if "staged_folder" in variant:
                    shutil.rmtree(variant["staged_folder"], ignore_errors=True)
            for runner in runners.values():
                runner.stop()

        threads = [threading.Thread(target=worker) for _ in range(max(1, options.jobs))]
        for t in threads:
            t.start()
        for t in threads:
            t.join()

        elapsed = time.monotonic() - started
        cpu = os.times()
        cpu_seconds = (cpu.user - cpu_start.user) + (cpu.system - cpu_start.system) + \
            (cpu.children_user - cpu_start.children_user) + (cpu.children_system - cpu_start.children_system)
        print("road-check: outcomes by step:")
        for step in ("fit", "assemble", "blocknet", "staged"):
            counts = ["%d %s" % (n, outcome) for (s, outcome), n in sorted(tally.items()) if s == step]
            if counts:
                print("  %-8s %s" % (step, ", ".join(counts)))
        if faults:
            print("road-check: faults by text:")
            for (step, outcome, text), (n, first, kept) in sorted(faults.items(), key=lambda x: -x[1][0]):
                print("  %d x %s %s: %s\n      first: %s\n      kept: %s" % (n, step, outcome, text, first, kept))
        # Faults of the open list are still faults; they are counted apart so that a new one fails.
        known = read_open_faults(options.open_faults)
        open_count = sum(n for key, (n, _, _) in faults.items() if key in known)
        total_faults = sum(n for n, _, _ in faults.values()) - open_count
        if known:
            print("road-check: %d faults of the open list (%s)" % (open_count, options.open_faults))
        print("road-check: seed %d, %d variants of %d projects, %d faults; %.1f s, %.1f CPU s"
              % (options.seed, variants_done[0], len(sources), total_faults, elapsed, cpu_seconds))
        return 1 if total_faults else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
