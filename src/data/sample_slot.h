// A generated scenario slot with plausible contents in every table, for the
// demo data, the tests and the benchmarks. The same seed always gives the
// same bytes on every platform and library version.
#pragma once

#include <cstdint>
#include <string>

#include "data/database.h"
#include "data/slot_files.h"

namespace vesk {

// SplitMix64: small, fast and fully specified, unlike the standard
// distributions whose output differs between library versions.
class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [lo, hi] (hi >= lo).
    int range(int lo, int hi);
    bool chance(int percent) { return range(0, 99) < percent; }

private:
    std::uint64_t state_;
};

// Fills every table of `db` (cleared first) with a generated slot: a few
// hundred to a few thousand rows each, references between them, block
// heads, blank rows, 20-character names and non-zero opaque bytes.
void generateSampleSlot(Database& db, std::uint32_t seed);

// Writes the eight data files of `slot` into `dir` from `db` as they are,
// with no fix-ups or stamps. True when all eight were written.
bool writeSlotFiles(const Database& db, const std::string& dir, int slot, const WriteOptions& options = {});

// Generates the slot for `seed` and writes its eight files and its comment
// file (the title alone, no line end) into `dir`.
bool writeSampleSlot(const std::string& dir, int slot, std::uint32_t seed, const std::string& title);

}  // namespace vesk
