#!/usr/bin/env bash
# Builds with the dev preset (Debug, AddressSanitizer, UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
