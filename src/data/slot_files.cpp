#include "data/slot_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "data/fixups.h"
#include "data/formation.h"
#include "data/numtext.h"

namespace vesk {

namespace {

// Indexed by Kind.
constexpr FileFacts Facts[KindCount] = {
    {"aircraft", true, "Cannot open aircraft data file!", "File Error [0]",
     "Cannot write to aircraft data file!", "File Error [1]"},
    {"device", true, "Cannot open device data file!", "File Error [2]", "Cannot write to device data file!",
     "File Error [3]"},
    {"location", false, "Cannot open location data file!", "File Error [4]",
     "Cannot write to location data file!", "File Error [5]"},
    {"air group", false, "Cannot open air group data file!", "File Error [6]",
     "Cannot write to air group data file!", "File Error [7]"},
    {"ship class", true, "Cannot open ship class data file!", "File Error [8]",
     "Cannot write to ship class data file!", "File Error [9]"},
    {"ship", false, "Cannot open ship data file!", "File Error [10]", "Cannot write to ship data file!",
     "File Error [11]"},
    {"leader", false, "Cannot open leader data file!", "File Error [14]", "Cannot write to leader data file!",
     "File Error [15]"},
    {"pilot", false, "Cannot open pilot data file!", "File Error [12]", "Cannot write to pilot data file!",
     "File Error [13]"},
};


// Closes a stdio stream when it goes out of scope.
struct FileCloser {
    std::FILE* f;
    ~FileCloser() {
        if (f) std::fclose(f);
    }
};

void syncDirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;  // the file itself is safe; only the rename's durability is at stake
    ::fsync(fd);
    ::close(fd);
}

// The file a save really replaces: `path` itself, or, when `path` is a
// symbolic link, the file at the end of its chain of links (a relative link
// names a file beside the link). The new file is written beside that one
// and renamed over it, so the links stay links and their target changes.
// Empty for a chain that never ends, which cannot be written.
std::string finalTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p = path;
    for (int hop = 0; hop < 40; ++hop) {  // the system's own limit for a chain of links
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) return p.string();
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return {};
}

Database& loadBuffer(SharedState& s) {
    if (!s.LoadBuffer) s.LoadBuffer = std::make_unique<Database>();
    return *s.LoadBuffer;
}

void report(FileMessages& messages, std::string_view text, std::string_view caption) {
    messages.error(std::string(text), std::string(caption));
}

}  // namespace

const FileFacts& fileFactsOf(Kind k) { return Facts[std::size_t(k)]; }

std::string slotText(int slot) { return format("%.3d", slot); }

std::string joinPath(const std::string& dir, const std::string& file) {
    if (!dir.empty() && dir.back() == PathSeparator) return dir + file;
    return dir + PathSeparator + file;
}

std::string dataFilePath(const std::string& dir, Kind k, int slot) {
    return joinPath(dir, std::string(layoutOf(k).stem) + slotText(slot) + ".dat");
}

std::string commentFilePath(const std::string& dir, int slot) {
    return joinPath(dir, "scn" + slotText(slot) + ".cmt");
}

bool writeBlockFile(const std::string& path, std::span<const std::uint8_t> bytes, const WriteOptions& options,
                    const std::function<void()>& afterOpen) {
    auto fails = [&](WriteStep step) { return options.failAt && options.failAt(step, path); };
    const std::string target = finalTarget(path);
    const std::string temp = target + ".tmp";

    // A file that may not be written keeps being protected: the rename would
    // otherwise replace it where writing it in place would have failed.
    struct stat old {};
    const bool exists = !target.empty() && ::stat(target.c_str(), &old) == 0;
    if (fails(WriteStep::Open) || target.empty() || (exists && ::access(target.c_str(), W_OK) != 0)) return false;
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    // The new file keeps the permissions of the one it replaces.
    if (exists) ::fchmod(fileno(f), old.st_mode & 07777);
    if (afterOpen) afterOpen();

    bool ok = !fails(WriteStep::Write) && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
              std::fflush(f) == 0;
    if (ok && options.sync) ok = !fails(WriteStep::Sync) && ::fsync(fileno(f)) == 0;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = !fails(WriteStep::Rename) && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    if (options.sync) syncDirectoryOf(target);
    return true;
}

std::FILE* openRegularFile(const std::string& path, const char* mode) {
    // Checked before opening too: opening a pipe for reading would wait for
    // a writer.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (f && (::fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode))) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

ReadResult readBlockFile(const std::string& path, std::span<std::uint8_t> dest) {
    std::FILE* f = openRegularFile(path, "rb");
    if (!f) return {ReadStatus::CannotOpen, 0};
    FileCloser closer{f};
    struct stat st {};
    if (::fstat(fileno(f), &st) != 0) return {ReadStatus::CannotOpen, 0};
    const auto size = std::uintmax_t(st.st_size);
    if (size != dest.size()) return {ReadStatus::WrongSize, size};
    if (std::fread(dest.data(), 1, dest.size(), f) != dest.size()) return {ReadStatus::ReadFailed, size};
    return {ReadStatus::Ok, size};
}

bool readTableInto(SharedState& s, Kind k, Table& dest, FileMessages& messages) {
    const FileFacts& facts = fileFactsOf(k);
    std::string& path = s.FilePath[std::size_t(k)];
    path = dataFilePath(s.DataDirectory, k, s.CurrentSlot);
    ReadResult r = readBlockFile(path, dest.bytes());
    if (r.status == ReadStatus::CannotOpen && facts.fallsBackToSlot0) {
        path = dataFilePath(s.DataDirectory, k, 0);
        r = readBlockFile(path, dest.bytes());
    }
    switch (r.status) {
    case ReadStatus::Ok: break;
    case ReadStatus::WrongSize:
        report(messages,
               format("Wrong size of %.*s data file %s: %ju bytes, expected %zu.", int(facts.noun.size()),
                      facts.noun.data(), path.c_str(), r.fileSize, dest.size()),
               facts.openCaption);
        return false;
    case ReadStatus::CannotOpen:
    case ReadStatus::ReadFailed: report(messages, facts.openError, facts.openCaption); return false;
    }
    if (k == Kind::Location) applyLoadFixups(dest);
    return true;
}

bool readTableFile(SharedState& s, Kind k, FileMessages& messages) {
    Table& fresh = loadBuffer(s).table(k);
    if (!readTableInto(s, k, fresh, messages)) return false;
    s.db.table(k).swapBytes(fresh);
    return true;
}

bool writeTableFile(SharedState& s, Kind k, FileMessages& messages, const WriteOptions& options) {
    Table& table = s.db.table(k);
    if (k == Kind::ShipClass) markShipClassBitmaps(table);
    std::string& path = s.FilePath[std::size_t(k)];
    path = dataFilePath(s.DataDirectory, k, s.CurrentSlot);
    const int slot = s.CurrentSlot;
    if (writeBlockFile(path, table.bytes(), options, [&] { setSaveStamps(table, k, slot); })) return true;
    const FileFacts& facts = fileFactsOf(k);
    report(messages, facts.writeError, facts.writeCaption);
    return false;
}

bool ReadAircraftFile(SharedState& s, FileMessages& m) { return readTableFile(s, Kind::Aircraft, m); }
bool ReadDevicesFile(SharedState& s, FileMessages& m) { return readTableFile(s, Kind::Device, m); }
bool ReadLocationsFile(SharedState& s, FileMessages& m) { return readTableFile(s, Kind::Location, m); }
bool ReadAirGroupsFile(SharedState& s, FileMessages& m) { return readTableFile(s, Kind::AirGroup, m); }
bool ReadShipClassesFile(SharedState& s, FileMessages& m) { return readTableFile(s, Kind::ShipClass, m); }
bool ReadShipsFile(SharedState& s, FileMessages& m) { return readTableFile(s, Kind::Ship, m); }
bool ReadPilotsFile(SharedState& s, FileMessages& m) { return readTableFile(s, Kind::Pilot, m); }
bool ReadLeadersFile(SharedState& s, FileMessages& m) { return readTableFile(s, Kind::Leader, m); }

bool WriteAircraftFile(SharedState& s, FileMessages& m, const WriteOptions& o) {
    return writeTableFile(s, Kind::Aircraft, m, o);
}
bool WriteDevicesFile(SharedState& s, FileMessages& m, const WriteOptions& o) {
    return writeTableFile(s, Kind::Device, m, o);
}
bool WriteLocationsFile(SharedState& s, FileMessages& m, const WriteOptions& o) {
    return writeTableFile(s, Kind::Location, m, o);
}
bool WriteAirGroupsFile(SharedState& s, FileMessages& m, const WriteOptions& o) {
    return writeTableFile(s, Kind::AirGroup, m, o);
}
bool WriteShipClassesFile(SharedState& s, FileMessages& m, const WriteOptions& o) {
    return writeTableFile(s, Kind::ShipClass, m, o);
}
bool WriteShipsFile(SharedState& s, FileMessages& m, const WriteOptions& o) {
    return writeTableFile(s, Kind::Ship, m, o);
}
bool WritePilotsFile(SharedState& s, FileMessages& m, const WriteOptions& o) {
    return writeTableFile(s, Kind::Pilot, m, o);
}
bool WriteLeadersFile(SharedState& s, FileMessages& m, const WriteOptions& o) {
    return writeTableFile(s, Kind::Leader, m, o);
}

bool LoadAllData(SharedState& s, FileMessages& messages, const std::function<void()>& onLoaded) {
    Database& next = loadBuffer(s);
    // The defaults go in before the air-group file, as they always have; a
    // file of the right length then replaces every value they set.
    ResetAirGroupDefaults(next.airGroup, s.db.aircraft);
    for (Kind k : FileOrder)
        if (!readTableInto(s, k, next.table(k), messages)) return false;
    for (Kind k : FileOrder) s.db.table(k).swapBytes(next.table(k));
    // The copy buffers still hold their columns, but the row they came from
    // now belongs to another slot.
    for (CopyState& c : s.Copy) c.sourceValid = false;
    if (onLoaded) onLoaded();
    return true;
}

bool SaveAllData(SharedState& s, FileMessages& messages, const WriteOptions& options) {
    applySaveFixups(s.db);
    bool all = true;
    for (Kind k : FileOrder) all = writeTableFile(s, k, messages, options) && all;
    return all;
}

}  // namespace vesk
