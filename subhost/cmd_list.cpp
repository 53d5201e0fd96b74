// `list`: the built libraries of the list of transitions (transitions.cmake), in its order,
// one a line; with "cpu" or "gpu" only those of that generation. The demo goes through it.
// Also the lookup of a library in that list that the benchmarks share.
#include "commands.h"
#include "substitute_host.h"
#include "transition_list.h"

#include <cstdio>
#include <cstring>

namespace subhost {

const TransitionEntry* listedTransition(const std::string& pathOrName, const char* generation) {
    const size_t slash = pathOrName.find_last_of("\\/");
    const std::string file = slash == std::string::npos ? pathOrName : pathOrName.substr(slash + 1);
    for (const TransitionEntry& e : transitionList)
        if (std::strcmp(e.generation, generation) == 0 && _stricmp(e.library, file.c_str()) == 0)
            return &e;
    return nullptr;
}

namespace {

int list(int argc, char** argv) {
    if (argc > 2) return 2;
    for (const TransitionEntry& e : transitionList)
        if ((argc < 2 || std::strcmp(argv[1], e.generation) == 0) && libraryBuilt(e.library))
            std::printf("%s\n", e.library);
    return 0;
}

}  // namespace

SUBHOST_COMMAND(list, "list", "[cpu|gpu]  the built libraries of the list of transitions", list);

}  // namespace subhost
