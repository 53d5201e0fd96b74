// The substitute host program: loads plug-in libraries and drives them as the video editor
// would, for the demo and the benchmarks.
#include "commands.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace subhost {

static std::vector<Command>& commands() {
    static std::vector<Command> list;
    return list;
}

CommandRegistrar::CommandRegistrar(const Command& command) { commands().push_back(command); }

}  // namespace subhost

int main(int argc, char** argv) {
    using subhost::commands;
    if (argc >= 2)
        for (const auto& c : commands())
            if (std::strcmp(c.name, argv[1]) == 0) return c.run(argc - 1, argv + 1);
    std::fprintf(stderr, "usage: subhost <command> ...\n");
    for (const auto& c : commands()) std::fprintf(stderr, "  %s %s\n", c.name, c.usage);
    return 2;
}
