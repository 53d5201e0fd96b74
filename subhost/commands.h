// Commands of the substitute host program. Each command lives in its own file and registers
// itself with SUBHOST_COMMAND.
#pragma once

namespace subhost {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(int argc, char** argv);  // argv[0] is the command name
};

struct CommandRegistrar {
    explicit CommandRegistrar(const Command& command);
};

}  // namespace subhost

#define SUBHOST_COMMAND(id, name, usage, fn) \
    static ::subhost::CommandRegistrar id##Registrar(::subhost::Command{name, usage, fn})
