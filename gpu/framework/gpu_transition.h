// What a GPU transition tells the framework about its parameter record: the value words
// with their built-in defaults and load rules, the record size, its defaults file and its
// dialog title. Each transition defines `gpuTransition` in its own folder with
// describeTransition; setup, the defaults file and the dialog's Reset all read it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gpufx {

// One value word (the words the settings dialog edits, from word 0 on). A word read from
// the defaults file is kept when it lies in lowerBound..upperBound, tested as one unsigned
// comparison of word - lowerBound against upperBound - lowerBound (so "above 100" for
// 0..100, "word - 1 at most 191" for 1..192, "word + 50 at most 100" for -50..50, and a
// negative word counts as too large where the range starts at 0); otherwise it takes
// `fallback`, which may differ from the built-in default.
struct ValueWord {
    const char* name;
    int32_t builtInDefault;  // a new record without a usable defaults file; also "Reset"
    bool hasLoadRule;        // whether a value read from the defaults file is checked
    int32_t upperBound;
    int32_t fallback;        // replaces a loaded word outside the range
    int32_t lowerBound = 0;
};

// A word checked against lower..upper when loaded.
constexpr ValueWord rangedWord(const char* name, int32_t builtInDefault, int32_t lower,
                               int32_t upper, int32_t fallback) {
    return {name, builtInDefault, true, upper, fallback, lower};
}
// A word taken from the defaults file as stored, whatever it holds.
constexpr ValueWord uncheckedWord(const char* name, int32_t builtInDefault) {
    return {name, builtInDefault, false, 0, 0, 0};
}

// Whether a loaded word passes its load rule (always, for a word without one).
bool passesLoadRule(const ValueWord& w, int32_t value);

// The most words any GPU record or dialog holds.
enum : int { maxRecordWords = 16 };

struct GpuTransition {
    const char* title;            // dialog caption
    const char* defaultsFileName; // "<library>.bin"
    int32_t recordWords;          // record size in int32 words; the last one is reserved
    int32_t valueWordCount;       // words 0..n-1; words n..recordWords-2 are reserved (-1)
    const ValueWord* valueWords;

    int32_t recordBytes() const { return recordWords * 4; }
    int32_t defaultsBytes() const { return (recordWords - 1) * 4; }  // without the last word
};

// A transition's description from its record struct and its value words, the two held to
// each other at compile time: the record is whole int32 words that fit the job's words, its
// value words are its fields before `reserved`, one row each in record order, and `last`
// ends it.
template <class Record, size_t WordCount>
constexpr GpuTransition describeTransition(const char* title, const char* defaultsFileName,
                                           const ValueWord (&valueWords)[WordCount]) {
    static_assert(sizeof(Record) % 4 == 0 && sizeof(Record) / 4 <= maxRecordWords,
                  "a record of whole int32 words that fits the job's words");
    static_assert(offsetof(Record, reserved) == WordCount * 4,
                  "one value word per field before the reserved words");
    static_assert(offsetof(Record, last) == sizeof(Record) - 4, "the last word ends the record");
    return {title, defaultsFileName, int32_t(sizeof(Record) / 4), int32_t(WordCount), valueWords};
}

extern const GpuTransition gpuTransition;

// Reading and writing the transition's defaults file (gpuTransition's name and size).
int32_t readDefaultsFile(int32_t major, int32_t minor, void* record);
int32_t writeDefaultsFile(int32_t major, int32_t minor, const void* block);

// Fills a new record: from the defaults file with the load rules applied when `fromFile`,
// else the built-in defaults; then -1 in every reserved word before the last.
void fillNewRecord(const GpuTransition& transition, bool fromFile, int32_t* words);

}  // namespace gpufx
