// Helpers shared by the data-layer tests: a scratch directory, a message
// recorder and whole-file reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/slot_files.h"
#include "data/state.h"

namespace vesk::test {

// A fresh directory under the system's temp directory, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct RecordedMessages : FileMessages {
    std::vector<std::pair<std::string, std::string>> shown;  // text, caption
    void error(const std::string& text, const std::string& caption) override { shown.emplace_back(text, caption); }
};

std::vector<std::uint8_t> readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A shared state on the heap (the tables are 7 MB) pointed at dir and slot.
std::unique_ptr<SharedState> makeState(const std::string& dir, int slot);

// The bytes of every table, to compare a whole database before and after.
std::vector<std::vector<std::uint8_t>> snapshot(const Database& db);

}  // namespace vesk::test
