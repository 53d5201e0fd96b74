// The CPU transitions of the list of transitions as parameters of the tests every one of them
// gets (a new transition gets them by being listed), each named after its library:
//
//     INSTANTIATE_TEST_SUITE_P(Listed, MySuite, ::testing::ValuesIn(listedCpuTransitions()),
//                              testNameOfLibrary);
#pragma once

#include "transition_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::vector<const TransitionEntry*> listedCpuTransitions() {
    std::vector<const TransitionEntry*> out;
    for (const TransitionEntry& e : transitionList)
        if (std::string(e.generation) == "cpu") out.push_back(&e);
    return out;
}

// "Ombrix_Burn_White.prm" gives "OmbrixxBurnxWhite" (a test name holds no underscore).
inline std::string testNameOfLibrary(const ::testing::TestParamInfo<const TransitionEntry*>& info) {
    std::string name = info.param->library;
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        if (c == '_') c = 'x';
    return name;
}
