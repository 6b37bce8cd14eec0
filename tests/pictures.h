// Where a test writes a picture for a person to look at: vesk-<name>.png in
// $VESK_PNG_DIR, else in the pictures folder of the build directory the
// test was built in, so that two builds on one machine keep their own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vesk::test {

inline std::string pngPath(const std::string& name) {
    const char* chosen = std::getenv("VESK_PNG_DIR");
    const std::filesystem::path dir = chosen && *chosen ? chosen : VESK_PICTURE_DIR;
    // A folder that cannot be made shows as the picture's own write failing.
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return (dir / ("vesk-" + name + ".png")).string();
}

}  // namespace vesk::test
