// Writing a generated block netlist of 1e4, 1e5 and 1e6 nodes as Verilog and as JSON text. Prints the
// bytes written per second (the goal for Verilog: at least 250 MB/s from 1e5 nodes up, docs/performance.md).
//
// The netlist is the host's generated one (zen_blocknet --generate): LUTs and 8-bit registers, tie-offs,
// inverted and unconnected bits, a bus with a gap, clashing names. It is built once per size, outside the
// timing; each Verilog write makes and removes its dummy wires and tie-off nets, as every write does. Both
// writers stream to a stream that counts the bytes and keeps none of them.
//
// The Verilog writer spreads a large write over up to four threads: its bytes per second are counted in
// wall-clock time. BM_write_verilog_one_thread is the same write on one thread.
//
// The first Verilog write of a netlist just built orders its indexes and maps the writer's memory afresh,
// once; the timed writes are the later ones, each size's first write being made untimed before them and
// its time shown apart (first_write_ms), so that the one-off cost does not stand for the writer's speed at
// 1e6 nodes, where the timing runs few writes.
#include "zen_blocknet_gen.h"

#include "bsg_json_file_export.h"
#include "bsg_netlist_export.h"
#include "bsg_netlist_verilog_gen_export.h"

#include "bench_counting_buffer.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace {

using COUNTING_BUFFER = ZEN_BENCH_COUNTING_BUFFER;

// The netlist of the size last asked for, made on first use (one size is held at a time); *fresh tells
// whether it was made by this call.
BSG_NETLIST& netlist_of(long nodes, bool* fresh = nullptr) {
    static long s_nodes = -1;
    static std::unique_ptr<BSG_NETLIST> s_netlist;
    const bool made = s_nodes != nodes;
    if (made) {
        s_netlist.reset();
        s_netlist = std::make_unique<BSG_NETLIST>();
        zen_generate_blocknet(*s_netlist, nodes);
        s_nodes = nodes;
    }
    if (fresh != nullptr)
        *fresh = made;
    return *s_netlist;
}

// The milliseconds of the first Verilog write of each size, made untimed before the timed ones.
std::map<long, double> s_first_write_ms;

void write_verilog(benchmark::State& state, unsigned threads) {
    BSG_NETLIST_VERILOG_GEN::set_threads(threads);
    const long nodes = static_cast<long>(state.range(0));
    bool fresh = false;
    BSG_NETLIST& netlist = netlist_of(nodes, &fresh);
    if (fresh || s_first_write_ms.count(nodes) == 0) {
        COUNTING_BUFFER buffer;
        std::ostream out(&buffer);
        const auto start = std::chrono::steady_clock::now();
        netlist.write_verilog(out);
        s_first_write_ms[nodes] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    long long bytes = 0;
    for (auto _ : state) {
        COUNTING_BUFFER buffer;
        std::ostream out(&buffer);
        netlist.write_verilog(out);
        bytes += buffer.bytes();
    }
    state.SetBytesProcessed(bytes);
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["first_write_ms"] = s_first_write_ms[nodes];
    state.counters["threads"] = static_cast<double>(BSG_NETLIST_VERILOG_GEN::threads_for(nodes));
    BSG_NETLIST_VERILOG_GEN::set_threads(0);
}

void BM_write_verilog(benchmark::State& state) {
    write_verilog(state, 0);
}

void BM_write_verilog_one_thread(benchmark::State& state) {
    write_verilog(state, 1);
}

void BM_write_json(benchmark::State& state) {
    const long nodes = static_cast<long>(state.range(0));
    BSG_NETLIST& netlist = netlist_of(nodes);
    long long bytes = 0;
    for (auto _ : state) {
        COUNTING_BUFFER buffer;
        std::ostream out(&buffer);
        bsg_write_netlist_json(out, netlist);
        bytes += buffer.bytes();
    }
    state.SetBytesProcessed(bytes);
    state.counters["nodes"] = static_cast<double>(nodes);
}

} // namespace

BENCHMARK(BM_write_verilog)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_write_verilog_one_thread)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_write_json)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

ZEN_BENCH_MAIN("bench_blocknet_write",
               "Writing a generated block netlist of 1e4, 1e5 and 1e6 nodes as Verilog and as JSON text.")
