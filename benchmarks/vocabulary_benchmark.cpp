/*
 * Times a subtitle line being turned into tappable words, tokenizing as unclosed tags pile up, and
 * dictionary sorting as the list grows. The same line laid out as one label and the same words
 * sorted by plain selection give figures to hold against. The two layout benchmarks call
 * emptyScene before their loops, while the tokenizer and the sorts need no window. The sorts draw
 * their input from randomWords, so runs can be compared with each other.
 */
#include <algorithm>
#include <random>

#include <benchmark/benchmark.h>

#include "comparison.h"
#include "stage_setup.h"
#include "ui/elements.h"
#include "vocabulary/dictionary_word.h"
#include "vocabulary/interactive_words.h"

namespace bench {
using namespace engine;
using namespace velunar;

namespace {

constexpr int kFontSize = 40;
constexpr float kLineWidth = 1000;
// The two literals join with nothing between them, so the linked phrase follows its opening tag
// directly. Once the tags are cleared, fifteen words are left.
constexpr char kFifteenWords[] =
    R"(Well, I nearly <expr base="give up">gave up</expr> on him, but <explanation url="https://example.com/a">)"
    R"(the old lighthouse</explanation> was still shining there.)";

/// A frame lasts 16.7 ms; a line should take no more than an eighth of that.
void SubtitleLineAsWords(benchmark::State& state) {
    Node& scene = emptyScene();
    for ([[maybe_unused]] auto _ : state) {
        InteractiveWordsParser parser(kFifteenWords);
        benchmark::DoNotOptimize(
            parser.createInteractiveWords(kLineWidth, kRegularFont, kFontSize, kWhite, &scene));
        // No frame is run inside the loop, so each pass releases its own objects, and that work is
        // part of the measured time.
        releaseFrameObjects();
    }
}
BENCHMARK(SubtitleLineAsWords)->Unit(benchmark::kMicrosecond);

/// The reference: the same line with nothing to tap.
void SubtitleLineAsOneLabel(benchmark::State& state) {
    emptyScene();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(wrapped(regularLabel(clearTags(kFifteenWords), kFontSize), kLineWidth));
        releaseFrameObjects();
    }
}
BENCHMARK(SubtitleLineAsOneLabel)->Unit(benchmark::kMicrosecond);

/// The worst line: every tag opens a block that is never closed.
void TokenizeUnclosedTags(benchmark::State& state) {
    // Built ahead of the timed loop. Each block adds 11 characters, so the largest run tokenizes
    // 1.1 million.
    std::string line;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        line += "<expr>word ";
    }
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(tokenizeSubtitle(line));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TokenizeUnclosedTags)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN);

// The fixed seed gives the same list in every run. Taking the remainder by count makes some words
// repeat, so the sorts also meet equal keys.
std::vector<DictionaryWord> randomWords(std::size_t count) {
    std::mt19937 random(1);
    std::vector<DictionaryWord> words(count);
    for (DictionaryWord& entry : words) {
        entry.word = "word" + std::to_string(random() % count);
    }
    return words;
}

template <typename Sort>
void sortRandomWords(benchmark::State& state, Sort sort) {
    const std::vector<DictionaryWord> words = randomWords(static_cast<std::size_t>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        // Sorting works in place, so without a new copy every pass after the first would get
        // sorted input. The copying is timed too.
        std::vector<DictionaryWord> copy = words;
        sort(copy);
        benchmark::DoNotOptimize(copy);
    }
    state.SetComplexityN(state.range(0));
}

void DictionarySort(benchmark::State& state) {
    sortRandomWords(state, [](auto& words) { sortDictionary(words, kSortByAlphabet); });
}
BENCHMARK(DictionarySort)->RangeMultiplier(4)->Range(256, 16'384)->Complexity(benchmark::oNLogN);

/// Sixteen times the words, timed in turns with the 1,024 of the reference: n log n gives 22 times as long,
/// and n squared 256.
void SortingSixteenTimesTheWords(benchmark::State& state) {
    constexpr int kTimesTheWords = 16;
    const std::vector<DictionaryWord> many = randomWords(1'024 * kTimesTheWords);
    const std::vector<DictionaryWord> few = randomWords(1'024);
    // Takes its words by value, so many and few stay unsorted for the next call.
    const auto sortedCopy = [](std::vector<DictionaryWord> words) {
        sortDictionary(words, kSortByAlphabet);
        return words.size();
    };
    compare(
        state, "times_1024_words", [&] { return sortedCopy(many); }, [&] { return sortedCopy(few); },
        kTimesTheWords);
}
BENCHMARK(SortingSixteenTimesTheWords)->Apply(inMilliseconds);

/// The reference: the same order, found the plain way.
void DictionaryPlainSelectionSort(benchmark::State& state) {
    // Selection compares n(n - 1)/2 pairs, about 134 million for 16,384 words.
    sortRandomWords(state, [](auto& words) {
        for (auto place = words.begin(); place != words.end(); ++place) {
            std::iter_swap(place, std::ranges::min_element(place, words.end(), {}, &DictionaryWord::word));
        }
    });
}
BENCHMARK(DictionaryPlainSelectionSort)
    ->RangeMultiplier(4)
    ->Range(256, 16'384)
    ->Complexity(benchmark::oNSquared);

}  // namespace
}  // namespace bench
