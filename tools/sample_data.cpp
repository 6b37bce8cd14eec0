// vesk-sample-data <dir> [slot...]
// Writes generated scenario slots (default 30 and 31) and the slot-000 files
// into <dir>, creating it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/numtext.h"
#include "data/sample_slot.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <dir> [slot...]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<int> slots;
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long slot = std::strtol(argv[i], &end, 10);
        if (*argv[i] == '\0' || *end != '\0' || slot < 0 || slot > 200) {
            std::fprintf(stderr, "%s: slot must be 0 to 200: %s\n", argv[0], argv[i]);
            return 2;
        }
        slots.push_back(int(slot));
    }
    if (slots.empty()) slots = {30, 31};
    // Slot 000 holds the fall-back files of aircraft, devices and ship classes.
    if (std::find(slots.begin(), slots.end(), 0) == slots.end()) slots.insert(slots.begin(), 0);

    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot create %s: %s\n", argv[0], dir.c_str(), ec.message().c_str());
        return 1;
    }
    for (int slot : slots) {
        const std::string title = slot == 0 ? "Base data" : vesk::format("Sample scenario %d", slot);
        // A seed per slot, so different slots hold different data.
        if (!vesk::writeSampleSlot(dir, slot, 1000u + std::uint32_t(slot), title)) {
            std::fprintf(stderr, "%s: cannot write slot %d into %s\n", argv[0], slot, dir.c_str());
            return 1;
        }
        std::printf("wrote slot %03d to %s\n", slot, dir.c_str());
    }
    return 0;
}
