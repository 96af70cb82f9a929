// Writing a generated block netlist of 1e4, 1e5 and 1e6 nodes as Verilog and as JSON text. Prints the
// bytes written per second (the goal for Verilog: at least 250 MB/s from 1e5 nodes up, docs/performance.md).
//
// The netlist is the host's generated one (zen_blocknet --generate): LUTs and 8-bit registers, tie-offs,
// inverted and unconnected bits, a bus with a gap, clashing names. It is built once per size, outside the
// timing; each Verilog write makes and removes its dummy wires and tie-off nets, as every write does. Both
// writers stream to a stream that counts the bytes and keeps none of them.
#include "zen_blocknet_gen.h"

#include "bsg_json_file_export.h"
#include "bsg_netlist_export.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace {

// Counts what is written and keeps none of it.
class COUNTING_BUFFER : public std::streambuf {
public:
    long long bytes() const { return m_bytes; }

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        m_bytes += count;
        return count;
    }
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            ++m_bytes;
        return traits_type::not_eof(c);
    }

private:
    long long m_bytes = 0;
};

// The netlist of the size last asked for, made on first use (one size is held at a time).
BSG_NETLIST& netlist_of(long nodes) {
    static long s_nodes = -1;
    static std::unique_ptr<BSG_NETLIST> s_netlist;
    if (s_nodes != nodes) {
        s_netlist.reset();
        s_netlist = std::make_unique<BSG_NETLIST>();
        zen_generate_blocknet(*s_netlist, nodes);
        s_nodes = nodes;
    }
    return *s_netlist;
}

void BM_write_verilog(benchmark::State& state) {
    const long nodes = static_cast<long>(state.range(0));
    BSG_NETLIST& netlist = netlist_of(nodes);
    long long bytes = 0;
    for (auto _ : state) {
        COUNTING_BUFFER buffer;
        std::ostream out(&buffer);
        netlist.write_verilog(out);
        bytes += buffer.bytes();
    }
    state.SetBytesProcessed(bytes);
    state.counters["nodes"] = static_cast<double>(nodes);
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

BENCHMARK(BM_write_verilog)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_write_json)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
