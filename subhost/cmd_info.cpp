// `info`: loads each plug-in and prints its decoded property list; `dialog`: saves a picture
// of a plug-in's settings dialog as it opens for an instance with default settings.
#include "commands.h"
#include "dialog_driver.h"
#include "substitute_host.h"

#include <cstdio>

namespace subhost {

namespace {

// Two lowercase hex digits per byte, separated by spaces with no trailing space: {0x01, 0xab}
// gives "01 ab", and an empty list gives "".
std::string hex(const std::vector<uint8_t>& bytes) {
    std::string s;
    char b[4];
    for (uint8_t v : bytes) {
        std::snprintf(b, sizeof b, "%02x ", v);
        s += b;
    }
    if (!s.empty()) s.pop_back();
    return s;
}

// Each argument after the command name is a plug-in path; one that fails to load or whose property
// list does not decode is reported on stdout, counted, and skipped.
int info(int argc, char** argv) {
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        Plugin plugin(argv[i]);
        if (!plugin.loaded()) {
            std::printf("%s: %s\n", argv[i], plugin.error().c_str());
            ++failures;
            continue;
        }
        const PiplInfo p = decodePipl(plugin.piplBytes());
        if (!p.valid) {
            std::printf("%s: bad property list: %s\n", argv[i], p.error.c_str());
            ++failures;
            continue;
        }
        std::printf("%s\n  name        %s\n  match name  %s\n  category    %s\n"
                    "  version     %d.%d\n  description %s\n  options     %s\n",
                    argv[i], p.name.c_str(), p.matchName.c_str(), p.category.c_str(),
                    p.version[0], p.version[1], p.description.c_str(), hex(p.options).c_str());
    }
    // 1 if any plug-in failed, otherwise 0, including when no paths are given.
    return failures ? 1 : 0;
}

int dialog(int argc, char** argv) {
    // Exactly the plug-in and the picture path are required; 2 signals wrong usage.
    if (argc != 3) return 2;
    Plugin plugin(argv[1]);
    if (!plugin.loaded()) {
        std::fprintf(stderr, "%s\n", plugin.error().c_str());
        return 1;
    }
    const PiplInfo p = decodePipl(plugin.piplBytes());
    // The caption searched for is the plug-in name, with " - v1.0" appended only for that one
    // category.
    const std::string caption = p.category == "Brindlewox II" ? p.name + " - v1.0" : p.name;
    Host host;
    plugin.call(selectorSetup, host);  // the first setup makes the record with its defaults
    bool saved = false;
    // The second setup opens the dialog and blocks on this thread, while the driver thread
    // receives the window, or null if setup returned without one showing.
    runWithDialog(
        caption, [&] { return plugin.call(selectorSetup, host); },
        [&](HWND dialog) {
            // The picture is taken before Cancel is pressed, since pressing it closes the dialog
            // and lets setup return.
            if (!dialog) return;
            saved = saveWindowPng(dialog, argv[2]);
            clickItem(dialog, IDCANCEL);
        });
    std::printf("%s: %s\n", argv[2], saved ? "saved" : "no dialog showed");
    return saved ? 0 : 1;
}

}  // namespace

SUBHOST_COMMAND(info, "info", "<plugin>...  print each plug-in's property list", info);
SUBHOST_COMMAND(dialog, "dialog", "<plugin> <png>  save a picture of the settings dialog", dialog);

}  // namespace subhost
