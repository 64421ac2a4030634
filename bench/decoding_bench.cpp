// Decoding speed for a text of normal length and for a 1 MB text. The rules read at most the
// first 17 characters, so both sizes should take about the same time.
//
// Each benchmark reports "allocations": heap allocations per decoding, counted by the
// replaced operator new below. The view-returning functions must show 0.

#include "decoding/model_number.hpp"
#include "decoding/vin.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

namespace {
std::atomic<long long> allocations{0};
} // namespace

// GCC 12 takes the free() below for a mismatch once it inlines this operator delete next to
// a new-expression; the pair is matched: this operator new allocates with malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

// `head` followed by filler up to `size` bytes.
std::string typed_text(std::string_view head, std::size_t size) {
    std::string text(head);
    text.resize(size, 'X');
    return text;
}

constexpr std::size_t short_input = 17;
constexpr std::size_t megabyte = std::size_t{1} << 20;

// Runs the loop and reports the heap allocations of one iteration.
template <typename Body>
void run_counting_allocations(benchmark::State& state, Body body) {
    const long long before = allocations.load();
    for (auto _ : state) {
        body();
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

void vin_decode(benchmark::State& state) {
    const std::string vin =
        typed_text("JN1RZ24S0LX000001", static_cast<std::size_t>(state.range(0)));
    run_counting_allocations(state, [&] {
        const auto pieces = platewise::cut_vin(vin);
        for (int field = 1; field <= 10; ++field) {
            auto line =
                platewise::decode_vin_cell(field, pieces[static_cast<std::size_t>(field - 1)], vin);
            benchmark::DoNotOptimize(line);
        }
    });
}
BENCHMARK(vin_decode)->Arg(short_input)->Arg(megabyte);

// The same work through the views: cut plus ten results.
void vin_decode_views(benchmark::State& state) {
    const std::string vin =
        typed_text("JN1RZ24S0LX000001", static_cast<std::size_t>(state.range(0)));
    run_counting_allocations(state, [&] {
        const auto pieces = platewise::cut_vin_views(vin);
        for (int field = 1; field <= 10; ++field) {
            auto line =
                platewise::find_vin_line(field, pieces[static_cast<std::size_t>(field - 1)], vin);
            benchmark::DoNotOptimize(line);
        }
    });
}
BENCHMARK(vin_decode_views)->Arg(short_input)->Arg(megabyte);

// The whole VIN in one call, as the command-line program decodes it.
void vin_decode_whole(benchmark::State& state) {
    const std::string vin =
        typed_text("JN1RZ24S0LX000001", static_cast<std::size_t>(state.range(0)));
    run_counting_allocations(state, [&] {
        auto decoded = platewise::decode_vin(vin);
        benchmark::DoNotOptimize(decoded);
    });
}
BENCHMARK(vin_decode_whole)->Arg(short_input)->Arg(megabyte);

void model_number_decode(benchmark::State& state) {
    const std::string text = typed_text("KRLGZ32JASU", static_cast<std::size_t>(state.range(0)));
    run_counting_allocations(state, [&] {
        auto findings = platewise::decode_model_number(text);
        benchmark::DoNotOptimize(findings);
    });
}
BENCHMARK(model_number_decode)->Arg(short_input)->Arg(megabyte);

void model_number_decode_views(benchmark::State& state) {
    const std::string text = typed_text("KRLGZ32JASU", static_cast<std::size_t>(state.range(0)));
    run_counting_allocations(state, [&] {
        auto findings = platewise::find_model_findings(text);
        benchmark::DoNotOptimize(findings);
    });
}
BENCHMARK(model_number_decode_views)->Arg(short_input)->Arg(megabyte);

} // namespace
