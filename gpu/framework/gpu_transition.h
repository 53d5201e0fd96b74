// What a GPU transition tells the framework about its parameter record: the value words
// with their built-in defaults and load rules, the record size, its defaults file and its
// dialog title. Each transition defines `gpuTransition` in its own folder; setup, the
// defaults file and the dialog's Reset all read it.
#pragma once

#include <cstdint>

// One value word (the words the settings dialog edits, from word 0 on).
struct ValueWord {
    const char* name;
    int32_t builtInDefault;  // a new record without a usable defaults file; also "Reset"
    bool hasLoadRule;        // whether a value read from the defaults file is checked
    uint32_t upperBound;     // compared unsigned, so negative words count as too large
    int32_t fallback;        // replaces a loaded word above upperBound
};

struct GpuTransition {
    const char* title;            // dialog caption
    const char* defaultsFileName; // "<library>.bin"
    int32_t recordWords;          // record size in int32 words; the last one is reserved
    int32_t valueWordCount;       // words 0..n-1; words n..recordWords-2 are reserved (-1)
    const ValueWord* valueWords;

    int32_t recordBytes() const { return recordWords * 4; }
    int32_t defaultsBytes() const { return (recordWords - 1) * 4; }  // without the last word
};

extern const GpuTransition gpuTransition;

// The most words any GPU record or dialog holds.
enum : int { maxRecordWords = 16 };

// Reading and writing the transition's defaults file (gpuTransition's name and size).
int32_t readDefaultsFile(int32_t major, int32_t minor, void* record);
int32_t writeDefaultsFile(int32_t major, int32_t minor, const void* block);

// Fills a new record: from the defaults file with the load rules applied when `fromFile`,
// else the built-in defaults; then -1 in every reserved word before the last.
void fillNewRecord(const GpuTransition& transition, bool fromFile, int32_t* words);
