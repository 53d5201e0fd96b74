// Commands of the substitute host program. Each command lives in its own file and registers
// itself with SUBHOST_COMMAND.
#pragma once

#include <string>

struct TransitionEntry;

namespace subhost {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(int argc, char** argv);  // argv[0] is the command name
};

struct CommandRegistrar {
    explicit CommandRegistrar(const Command& command);
};

// The entry of the list of transitions of `generation` ("cpu" or "gpu") whose library is
// named by `pathOrName` (a path or a file name, in any case); NULL when there is none.
const TransitionEntry* listedTransition(const std::string& pathOrName, const char* generation);

}  // namespace subhost

#define SUBHOST_COMMAND(id, name, usage, fn) \
    static ::subhost::CommandRegistrar id##Registrar(::subhost::Command{name, usage, fn})
