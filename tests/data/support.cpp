/*
 * Implements the shared test helpers. TempDir makes a unique directory from a template under the
 * system temp directory and removes the whole tree on destruction. readWholeFile gives an empty
 * vector when the file cannot be opened, so a missing file and an empty one compare alike, and
 * snapshot copies every table in FileOrder.
 */
#include "data/support.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace vesk::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vesk-data-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the path is read from pattern after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing.
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::uint8_t> readWholeFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    std::uint8_t buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    return bytes;
}

void writeWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::unique_ptr<SharedState> makeState(const std::string& dir, int slot) {
    auto s = std::make_unique<SharedState>();
    s->DataDirectory = dir;
    s->CurrentSlot = slot;
    return s;
}

std::vector<std::vector<std::uint8_t>> snapshot(const Database& db) {
    std::vector<std::vector<std::uint8_t>> out;
    for (Kind k : FileOrder) {
        const auto b = db.table(k).bytes();
        out.emplace_back(b.begin(), b.end());
    }
    return out;
}

}  // namespace vesk::test
