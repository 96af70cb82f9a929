#!/usr/bin/env bash
# Builds the release preset and runs the main job on the shipped sample project: the single-command
# fitter flow through tclsh, which writes the fitter report into examples/sample/output and saves the
# fitted project in examples/sample/db, then the assembler host, which writes the sample's bit image and
# its listing into examples/sample/output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release
./build/release/bin/zen_project_info examples/sample
tclsh scripts/fit_sample.tcl build/release/lib examples/sample
./build/release/bin/zen_assemble examples/sample
