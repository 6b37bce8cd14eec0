// Loading and saving a whole generated slot, measured against reading and
// writing the same eight files with plain stdio in the same run.
//
// Counters: load_ms / save_ms are this layer, plain_ms the baseline, ratio
// their quotient. The safe save flushes, fsyncs and renames; it is measured
// with fsync (baseline: fwrite + fflush + fsync) and without (baseline:
// fwrite + fflush), so the durability cost shows separately from the rest.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/sample_slot.h"
#include "data/slot_files.h"

namespace vesk {
namespace {

// Both the sample files and SharedState use this slot, so the plain stdio baseline and
// LoadAllData/SaveAllData touch the same files.
constexpr int Slot = 30;

struct Quiet : FileMessages {
    // Prints and carries on. A failure then shows through the false return, which the benchmark
    // turns into SkipWithError.
    void error(const std::string& text, const std::string&) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

class SlotDir {
public:
    SlotDir() {
        // mkdtemp replaces the XXXXXX in place with a unique suffix and creates the directory; if
        // it fails, the process aborts.
        std::string pattern = (std::filesystem::temp_directory_path() / "vesk-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
        writeSampleSlot(path, Slot, 7, "bench");
    }
    ~SlotDir() {
        // The error_code overload, so removal never throws from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void plainRead(const std::string& dir, Database& db) {
    // Reads each file straight into its table's buffer. A missing file or a short read aborts, so
    // the baseline only ever times complete reads.
    for (Kind k : FileOrder) {
        std::FILE* f = std::fopen(dataFilePath(dir, k, Slot).c_str(), "rb");
        if (!f) std::abort();
        Table& t = db.table(k);
        if (std::fread(t.data(), 1, t.size(), f) != t.size()) std::abort();
        std::fclose(f);
    }
}

void plainWrite(const std::string& dir, const Database& db, bool sync) {
    for (Kind k : FileOrder) {
        std::FILE* f = std::fopen(dataFilePath(dir, k, Slot).c_str(), "wb");
        if (!f) std::abort();
        const Table& t = db.table(k);
        if (std::fwrite(t.data(), 1, t.size(), f) != t.size()) std::abort();
        std::fflush(f);
        // With sync, fsync pushes the flushed data to disk before fclose; without it, the data may
        // stay in the OS cache.
        if (sync) ::fsync(fileno(f));
        std::fclose(f);
    }
}

void report(benchmark::State& st, double mine, double plain, const char* name) {
    // mine and plain are totals over every iteration, and dividing by the count gives milliseconds
    // per iteration. The ratio is mine over plain: 12 ms against 8 ms gives 1.5, and it is 0 when
    // plain took no time.
    const double n = double(st.iterations());
    st.counters[name] = mine / n;
    st.counters["plain_ms"] = plain / n;
    st.counters["ratio"] = plain > 0 ? mine / plain : 0;
}

void BM_LoadAllData(benchmark::State& st) {
    SlotDir dir;
    auto s = std::make_unique<SharedState>();
    s->DataDirectory = dir.path;
    s->CurrentSlot = Slot;
    // A separate Database, so the baseline never writes into the state that LoadAllData fills.
    auto plainDb = std::make_unique<Database>();
    Quiet quiet;
    double mine = 0, plain = 0;
    for (auto _ : st) {
        auto t0 = Clock::now();
        plainRead(dir.path, *plainDb);
        plain += msSince(t0);
        t0 = Clock::now();
        if (!LoadAllData(*s, quiet)) st.SkipWithError("load failed");
        mine += msSince(t0);
    }
    report(st, mine, plain, "load_ms");
}

void BM_SaveAllData(benchmark::State& st) {
    const bool sync = st.range(0) != 0;
    SlotDir dir;
    auto s = std::make_unique<SharedState>();
    s->DataDirectory = dir.path;
    s->CurrentSlot = Slot;
    Quiet quiet;
    // Loaded once, outside the loop. Every iteration writes these same tables twice, first plainly
    // and then through SaveAllData.
    if (!LoadAllData(*s, quiet)) std::abort();
    WriteOptions options;
    options.sync = sync;
    double mine = 0, plain = 0;
    for (auto _ : st) {
        auto t0 = Clock::now();
        plainWrite(dir.path, s->db, sync);
        plain += msSince(t0);
        t0 = Clock::now();
        if (!SaveAllData(*s, quiet, options)) st.SkipWithError("save failed");
        mine += msSince(t0);
    }
    report(st, mine, plain, "save_ms");
    st.SetLabel(sync ? "with fsync" : "without fsync");
}

BENCHMARK(BM_LoadAllData)->Unit(benchmark::kMillisecond);
// Arg 0 measures without fsync, 1 with.
BENCHMARK(BM_SaveAllData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
