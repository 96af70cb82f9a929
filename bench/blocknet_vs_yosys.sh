#!/usr/bin/env bash
# The block netlist's Verilog writer against yosys' write_verilog on the same generated design.
#
#   bash bench/blocknet_vs_yosys.sh [nodes] [bin folder]      (defaults: 10000, build/release/bin)
#
# The host generates the design and writes its Verilog; yosys reads that Verilog (against stub modules of
# the two node types) and writes it again with write_verilog. Each side's write is timed alone: ours by
# the writer's benchmark on the same generated design (BM_write_verilog/<nodes>, real time), yosys' by its
# own per-pass timing (yosys -d). Yosys reads the text without its defparam statements: its defparam
# handling grows with the square of the instance count. Prints both times and their ratio.
set -euo pipefail

nodes=${1:-10000}
case "$nodes" in
    10000 | 100000 | 1000000) ;;
    *) echo "blocknet_vs_yosys: nodes must be 10000, 100000 or 1000000 (the benchmark's sizes)" >&2; exit 2 ;;
esac
bin=${2:-build/release/bin}
for tool in yosys "$bin/zen_blocknet" "$bin/bench_blocknet_write"; do
    if ! command -v "$tool" > /dev/null; then
        echo "blocknet_vs_yosys: $tool is missing (scripts/setup.sh installs yosys; build the release preset)" >&2
        exit 2
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/zen_blocknet" --generate "$nodes" "$work/design.json" --verilog "$work/design.v" > /dev/null
grep -v '^  defparam ' "$work/design.v" > "$work/design_for_yosys.v"
cat > "$work/stubs.v" <<'STUBS'
module zlut(input A, input B, output Y, output C, output Y2);
endmodule
module zreg(input [7:0] D, input CLK, input EN, inout IO, output [7:0] Q, input [2:0] S, input [1:0] T);
endmodule
STUBS

# Ours: milliseconds per write of the same design.
ours_ms=$("$bin/bench_blocknet_write" --benchmark_filter="BM_write_verilog/$nodes/real_time\$" --benchmark_format=csv \
          2> /dev/null | awk -F, '/BM_write_verilog/ {
              scale = $5 == "\"s\"" || $5 == "s" ? 1000 : $5 ~ /us/ ? 0.001 : $5 ~ /ns/ ? 0.000001 : 1
              print $3 * scale }')
# Yosys: the seconds its write_verilog pass took.
yosys_s=$(yosys -d -p "read_verilog -lib $work/stubs.v; read_verilog $work/design_for_yosys.v; \
                       hierarchy -auto-top; write_verilog $work/yosys.v" 2>&1 |
          awk '/ sec write_verilog$/ { print $(NF - 2) }')

if [ -z "$ours_ms" ] || [ -z "$yosys_s" ]; then
    echo "blocknet_vs_yosys: a time could not be read (ours: '$ours_ms' ms, yosys: '$yosys_s' s)" >&2
    exit 1
fi
awk -v n="$nodes" -v ours="$ours_ms" -v theirs="$yosys_s" -v bytes="$(stat -c %s "$work/design.v")" 'BEGIN {
    printf "nodes %d, Verilog %.1f MB: zen_blocknet %.2f ms, yosys write_verilog %.0f ms, ratio %.0f\n",
           n, bytes / 1e6, ours, theirs * 1000, theirs * 1000 / ours }'
