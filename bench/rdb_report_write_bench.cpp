// Writing the text and the JSON report of a generated design of 1e4, 1e5 and 1e6 atoms. Prints the bytes
// written per second and the peak memory the write takes beyond what the report itself holds, which stays
// small and flat when the writers stream.
//
// The report: per atom one row of the node table (name, location, fan-out, a coloured number) under a
// nested folder, a pin table of one row per hundred atoms and a fan-out chart.
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "reportbase/rdb_table.h"
#include "reportbase/rdb_writer.h"

#include "bench_counting_buffer.h"

#include "bench_cli.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>

namespace {

// Bytes held by the heap now, and the most held since the last reset.
std::atomic<long long> s_live_bytes{0};
std::atomic<long long> s_peak_bytes{0};

void note_allocation(void* pointer) {
    long long live = s_live_bytes += static_cast<long long>(malloc_usable_size(pointer));
    long long peak = s_peak_bytes.load();
    while (live > peak && !s_peak_bytes.compare_exchange_weak(peak, live)) {
    }
}

} // namespace

void* operator new(std::size_t size) {
    void* pointer = std::malloc(size == 0 ? 1 : size);
    if (pointer == nullptr)
        throw std::bad_alloc();
    note_allocation(pointer);
    return pointer;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* pointer = std::malloc(size == 0 ? 1 : size);
    if (pointer != nullptr)
        note_allocation(pointer);
    return pointer;
}

void operator delete(void* pointer) noexcept {
    if (pointer == nullptr)
        return;
    s_live_bytes -= static_cast<long long>(malloc_usable_size(pointer));
    std::free(pointer);
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}

namespace {

using COUNTING_BUFFER = ZEN_BENCH_COUNTING_BUFFER;

std::unique_ptr<RDB_REPORT> make_report(long atoms) {
    auto report = std::make_unique<RDB_REPORT>();
    auto* main = new RDB_FOLDER_OBJECT("Fitter");
    report->add_main_folder(main);
    RDB_FOLDER_OBJECT* section = rdb_get_folder_by_name(main, "Resource Section", true);

    auto* nodes = new RDB_TABLE_OBJECT("Nodes");
    nodes->add_string_row("Node", "Location", "Fan-Out", "Slack", RDB_ROW_END);
    for (long i = 0; i < atoms; ++i) {
        auto* row = new RDB_TABLE_ROW{
            new RDB_TABLE_STRING_ELEMENT("top|core|cell_" + std::to_string(i)),
            new RDB_TABLE_STRING_ELEMENT("LAB_X" + std::to_string(i % 97) + "_Y" + std::to_string(i % 89)),
            new RDB_TABLE_INT_ELEMENT(static_cast<int>(i % 13)),
            new RDB_TABLE_INT_ELEMENT(static_cast<int>(i % 1000) - 500)};
        if (i % 7 == 0)
            (*row)[3]->set_foreground(2);
        nodes->add_row(row);
    }
    section->add_object_to_list(nodes);

    auto* pins = new RDB_TABLE_OBJECT("Pins");
    pins->add_string_row("Name", "Pin", "Direction", "I/O Standard", RDB_ROW_END);
    for (long i = 0; i < atoms / 100; ++i)
        pins->add_row(rdb_create_row({"io_" + std::to_string(i), "PIN_" + std::to_string(i + 1),
                                      i % 2 ? "output" : "input", "3.3-V LVTTL"}));
    main->add_object_to_list(pins);

    auto* chart = new RDB_CHART_TABLE_OBJECT("Fan-Out", 13);
    chart->add_string_row("Fan-out", "Nodes", RDB_ROW_END);
    for (int bin = 0; bin < 13; ++bin)
        chart->add_row(std::to_string(bin), static_cast<int>(atoms / 13));
    section->add_object_to_list(chart);
    return report;
}

void bench_write(benchmark::State& state, void (*writer)(const RDB_REPORT*, std::ostream&)) {
    const long atoms = static_cast<long>(state.range(0));
    std::unique_ptr<RDB_REPORT> report = make_report(atoms);
    long long bytes = 0, peak_extra = 0;
    for (auto _ : state) {
        COUNTING_BUFFER buffer;
        std::ostream out(&buffer);
        long long before = s_live_bytes.load();
        s_peak_bytes = before;
        writer(report.get(), out);
        peak_extra = std::max(peak_extra, s_peak_bytes.load() - before);
        bytes += buffer.bytes();
    }
    state.SetBytesProcessed(bytes);
    state.counters["atoms"] = static_cast<double>(atoms);
    state.counters["peak_extra_bytes"] = static_cast<double>(peak_extra);
}

void bench_text_report(benchmark::State& state) {
    void (*writer)(const RDB_REPORT*, std::ostream&) = rdb_write_text;
    bench_write(state, writer);
}

void bench_json_report(benchmark::State& state) {
    void (*writer)(const RDB_REPORT*, std::ostream&) = rdb_write_json;
    bench_write(state, writer);
}

} // namespace

BENCHMARK(bench_text_report)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_json_report)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

ZEN_BENCH_MAIN("bench_rdb_report_write",
               "Writing the text and the JSON report of a generated design of 1e4, 1e5 and 1e6 atoms.")
