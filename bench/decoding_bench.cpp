// Decoding speed for a text of normal length and for a 1 MB text. The rules read at most the
// first 17 characters, so both sizes should take about the same time.

#include "decoding/model_number.hpp"
#include "decoding/vin.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// `head` followed by filler up to `size` bytes.
std::string typed_text(std::string_view head, std::size_t size) {
    std::string text(head);
    text.resize(size, 'X');
    return text;
}

constexpr std::size_t short_input = 17;
constexpr std::size_t megabyte = std::size_t{1} << 20;

void vin_decode(benchmark::State& state) {
    const std::string vin =
        typed_text("JN1RZ24S0LX000001", static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const auto pieces = platewise::cut_vin(vin);
        for (int field = 1; field <= 10; ++field) {
            auto line =
                platewise::decode_vin_cell(field, pieces[static_cast<std::size_t>(field - 1)], vin);
            benchmark::DoNotOptimize(line);
        }
    }
}
BENCHMARK(vin_decode)->Arg(short_input)->Arg(megabyte);

void model_number_decode(benchmark::State& state) {
    const std::string text = typed_text("KRLGZ32JASU", static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto findings = platewise::decode_model_number(text);
        benchmark::DoNotOptimize(findings);
    }
}
BENCHMARK(model_number_decode)->Arg(short_input)->Arg(megabyte);

} // namespace
