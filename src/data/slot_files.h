// Moving a scenario slot between the eight tables and the eight data files
// of a directory. Every file is exactly its table's block, with no header.
//
// A save writes each file to a temporary file beside it, flushes it to disk
// and renames it over the old one, so a failed save never damages the file
// that was there. A load reads all eight files into scratch blocks and swaps
// them in only when every one was read, so a failed load changes no table.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "data/database.h"
#include "data/state.h"

namespace vesk {

// Receives the error messages of the file layer; the user interface shows
// them in a message box (stop icon, owned by the load dialog).
struct FileMessages {
    virtual ~FileMessages() = default;
    virtual void error(const std::string& text, const std::string& caption) = 0;
};

// What the file layer knows about one kind's data file besides its stem
// (which is in the kind's layout).
struct FileFacts {
    std::string_view noun;       // "aircraft", used in the wrong-size message
    bool fallsBackToSlot0;       // read slot 000's file when the slot has none
    std::string_view openError;  // text and caption when the file cannot be read
    std::string_view openCaption;
    std::string_view writeError;  // text and caption when it cannot be written
    std::string_view writeCaption;
};
const FileFacts& fileFactsOf(Kind k);

// Between a directory and a file name.
inline constexpr char PathSeparator = '/';
// dir + separator + file, with no second separator when dir already ends in
// one (a root directory).
std::string joinPath(const std::string& dir, const std::string& file);

// "%.3d": at least three digits, zero-padded.
std::string slotText(int slot);
// dir + '/' + stem + slot text + ".dat" (no second separator when dir ends in one).
std::string dataFilePath(const std::string& dir, Kind k, int slot);
// dir + '/' + "scn" + slot text + ".cmt"
std::string commentFilePath(const std::string& dir, int slot);

// The steps of replacing one file; a test can make any of them fail.
enum class WriteStep { Open, Write, Sync, Rename };

struct WriteOptions {
    // Flush each new file to the disk (fsync) before it replaces the old one,
    // and the directory after the rename.
    bool sync = true;
    // Test seam: called before each step with the final path; returning true
    // makes that step fail as if the system call had.
    std::function<bool(WriteStep, const std::string& path)> failAt;
};

// Replaces `path` with `bytes`: writes `path`.tmp, flushes it and renames it
// over `path`. A `path` that is a symbolic link is followed to its final
// target, which is replaced the same way (its .tmp file beside it), so the
// link stays a link. `afterOpen` runs once the temporary file is open and before
// anything is written (the save stamps go into the block then). An existing
// `path` that this process may not write is refused, as writing it in place
// would be. On failure the temporary file is removed and `path` is untouched.
bool writeBlockFile(const std::string& path, std::span<const std::uint8_t> bytes, const WriteOptions& options = {},
                    const std::function<void()>& afterOpen = {});

// Opens `path` with `mode` (fopen's) only when it names a regular file: a
// directory, pipe or device under a data or comment file's name is not one
// and gives nullptr, as a missing file does.
std::FILE* openRegularFile(const std::string& path, const char* mode);

enum class ReadStatus { Ok, CannotOpen, WrongSize, ReadFailed };
struct ReadResult {
    ReadStatus status = ReadStatus::CannotOpen;
    std::uintmax_t fileSize = 0;  // valid for Ok and WrongSize
};
// Reads the whole of `path` into `dest` when the file is a regular file of
// exactly dest.size() bytes; `dest` may be partly written on ReadFailed.
ReadResult readBlockFile(const std::string& path, std::span<std::uint8_t> dest);

// Reads one kind's file of s.CurrentSlot in s.DataDirectory into `dest`
// (falling back to slot 000 where the kind allows it) and applies that
// kind's load fix-ups. Records the name last tried in s.FilePath. On failure
// reports the kind's message and returns false; `dest` is then undefined.
bool readTableInto(SharedState& s, Kind k, Table& dest, FileMessages& messages);

// Reads one kind's file into its table; the table changes only on success.
bool readTableFile(SharedState& s, Kind k, FileMessages& messages);
// Writes one kind's table to its file of s.CurrentSlot (with the class
// bitmaps first for ship classes, and the stamps once the file is open).
bool writeTableFile(SharedState& s, Kind k, FileMessages& messages, const WriteOptions& options = {});

bool ReadAircraftFile(SharedState& s, FileMessages& messages);
bool ReadDevicesFile(SharedState& s, FileMessages& messages);
bool ReadLocationsFile(SharedState& s, FileMessages& messages);
bool ReadAirGroupsFile(SharedState& s, FileMessages& messages);
bool ReadShipClassesFile(SharedState& s, FileMessages& messages);
bool ReadShipsFile(SharedState& s, FileMessages& messages);
bool ReadPilotsFile(SharedState& s, FileMessages& messages);
bool ReadLeadersFile(SharedState& s, FileMessages& messages);

bool WriteAircraftFile(SharedState& s, FileMessages& messages, const WriteOptions& options = {});
bool WriteDevicesFile(SharedState& s, FileMessages& messages, const WriteOptions& options = {});
bool WriteLocationsFile(SharedState& s, FileMessages& messages, const WriteOptions& options = {});
bool WriteAirGroupsFile(SharedState& s, FileMessages& messages, const WriteOptions& options = {});
bool WriteShipClassesFile(SharedState& s, FileMessages& messages, const WriteOptions& options = {});
bool WriteShipsFile(SharedState& s, FileMessages& messages, const WriteOptions& options = {});
bool WritePilotsFile(SharedState& s, FileMessages& messages, const WriteOptions& options = {});
bool WriteLeadersFile(SharedState& s, FileMessages& messages, const WriteOptions& options = {});

// Loads the eight files of s.CurrentSlot from s.DataDirectory. Stops at the
// first file that cannot be read, reports it and returns false with every
// table as it was. On success replaces all eight tables, marks every copy
// source stale, then calls `onLoaded` (the main window shows its buttons and
// refills the current screen there) and returns true.
bool LoadAllData(SharedState& s, FileMessages& messages, const std::function<void()>& onLoaded = {});

// Applies the save fix-ups, then writes all eight tables to the files of
// s.CurrentSlot in s.DataDirectory, going on after a failed file. True when
// all eight were written.
bool SaveAllData(SharedState& s, FileMessages& messages, const WriteOptions& options = {});

}  // namespace vesk
