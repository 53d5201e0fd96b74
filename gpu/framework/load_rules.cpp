/*
 * Fills a parameter record in place. Without a file, every value word takes its built-in default.
 * From a file, a word that fails its load rule takes its fallback. Every word after the value
 * words, except the last, becomes -1.
 */
#include "gpu_transition.h"

namespace gpufx {

bool passesLoadRule(const ValueWord& w, int32_t value) {
    if (!w.hasLoadRule) return true;
    // Unsigned arithmetic wraps, so one comparison tests both bounds.
    return uint32_t(value) - uint32_t(w.lowerBound) <= uint32_t(w.upperBound) - uint32_t(w.lowerBound);
}

void fillNewRecord(const GpuTransition& t, bool fromFile, int32_t* words) {
    for (int i = 0; i < t.valueWordCount; ++i) {
        const ValueWord& w = t.valueWords[i];
        if (!fromFile)
            words[i] = w.builtInDefault;
        else if (!passesLoadRule(w, words[i]))
            words[i] = w.fallback;
    }
    for (int i = t.valueWordCount; i < t.recordWords - 1; ++i) words[i] = -1;
}

}  // namespace gpufx
