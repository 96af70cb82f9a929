#!/usr/bin/env bash
# Installs the Debian packages the project builds with. Quick when everything is there already.
set -euo pipefail

PACKAGES=(g++ cmake ninja-build tcl-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev rapidjson-dev libsimdjson-dev ccache
          # The decision-diagram package behind the decisiondiagram stand-in.
          libbdd-dev
          # The Verilog readers that the block netlist's Verilog is tested with.
          iverilog yosys)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
