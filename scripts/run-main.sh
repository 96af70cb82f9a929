#!/usr/bin/env bash
# Builds the release preset and runs the main job on the shipped sample project.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release
./build/release/bin/zen_project_info examples/sample/zentor.ini
