/*
 * Measures hashing throughput over 1 MB of text, with std::hash as the yardstick. The text is
 * built once and shared; one benchmark hashes it whole, another byte by byte through a callback,
 * and a third as a sequence of words that are each hashed first. All report bytes per second
 * against the size of the full text, so their figures can be compared.
 */
#include "toolkit/core/Utils/Hashing.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// 1 MB of mixed text: mostly ASCII with some two- and three-byte characters.
const std::string& Text() {
    static const std::string text = [] {
        const std::string pieces[] = {"Stitch the toy ", "caf\xC3\xA9 ", "\xE2\x82\xAC 12 ", "needle_42 "};
        std::string t;
        std::size_t k = 0;
        while (t.size() < (1u << 20)) {
            t += pieces[k++ % 4];
        }
        // The four pieces take 38 bytes, so 27594 rounds fill 1048572 and the cut leaves "Stit" at
        // the end. Other pieces could make the cut fall inside a multi-byte character.
        t.resize(1u << 20);
        return t;
    }();
    return text;
}

// Words of the same text, hashed as a sequence the way schema records are.
const std::vector<std::string>& Words() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> w;
        const std::string& t = Text();
        std::size_t start = 0;
        // Runs one step past the last byte so that the final word, which has no space after it, is
        // pushed too.
        for (std::size_t i = 0; i <= t.size(); ++i) {
            if (i == t.size() || t[i] == ' ') {
                w.push_back(t.substr(start, i - start));
                start = i + 1;
            }
        }
        return w;
    }();
    return words;
}

void BM_StringHash(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(KestruneTools::StringHash(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_ToHashOfWords(benchmark::State& state) {
    const auto& words = Words();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            KestruneTools::Utils::ToHash(words, [](const std::string& w) { return KestruneTools::Utils::ToHash(w); }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(Text().size()));
}

void BM_ToHashOfBytes(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        // The detour through unsigned char keeps bytes above 127 positive: where char is signed,
        // 0xC3 would otherwise arrive as -61 and not 195.
        benchmark::DoNotOptimize(KestruneTools::Utils::ToHash(
            text, [](char c) { return static_cast<std::int64_t>(static_cast<unsigned char>(c)); }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_StdHash(benchmark::State& state) {
    const std::string& text = Text();
    const std::hash<std::string> hash;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hash(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

BENCHMARK(BM_StringHash);
BENCHMARK(BM_ToHashOfWords);
BENCHMARK(BM_ToHashOfBytes);
BENCHMARK(BM_StdHash);

}  // namespace
