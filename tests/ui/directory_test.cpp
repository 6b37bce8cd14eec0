// The drive drop-down and the directory list on a temporary directory tree.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ui/ui.h"

namespace fs = std::filesystem;

namespace vesk::ui {
namespace {

// Fixture that builds a temporary tree under the system temp directory, points HOME at a fake home
// inside it, and wires a drive drop-down to a directory list on one form; every change event of
// either control is appended to changes_ in the order raised.
class DirectoryLists : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes apart, and remove_all clears whatever an
        // earlier interrupted run left behind.
        root_ = fs::temp_directory_path() / ("vesk_dirs_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // The subdirectories are created out of alphabetical order (zulu before alpha), so a
        // sorted list shows that the control sorts rather than echoing creation order.
        for (const char* d : {"data/zulu", "data/alpha", "data/alpha/deep", "data/mike", "home/user"})
            fs::create_directories(root_ / d);
        // A plain file inside data, which must never appear among the listed subdirectories.
        std::ofstream(root_ / "data" / "file.dat") << "not a directory";
        const char* home = std::getenv("HOME");
        // HOME may be unset; the empty string is what TearDown then restores.
        savedHome_ = home ? home : "";
        ::setenv("HOME", (root_ / "home" / "user").c_str(), 1);
        // HOME already names the fake home when the controls are created; the drive test expects
        // it as the drop-down's second entry.
        form_ = &app_.createForm<Form>("Load");
        drive_ = &form_->add<DriveComboBox>(nullptr, "DriveBox", 0, 0, 100, 20);
        dirs_ = &form_->add<DirectoryListBox>(nullptr, "DirectoryBox", 0, 30, 100, 200);
        // Linking the two controls lets a drive pick move the directory list.
        drive_->setDirList(dirs_);
        // Directory changes log the bare path and drive changes log a "drive:" prefix, so one
        // vector records how the two interleave.
        dirs_->onChange = [this](Component*) { changes_.push_back(dirs_->directory()); };
        drive_->onChange = [this](Component*) { changes_.push_back("drive:" + drive_->drive()); };
    }
    void TearDown() override {
        ::setenv("HOME", savedHome_.c_str(), 1);
        std::error_code ec;
        // One test makes data/locked unreadable, so its permissions are restored before remove_all
        // has to descend into it; the error_code overloads keep cleanup from throwing when the
        // directory was never made.
        fs::permissions(root_ / "data" / "locked", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    std::vector<std::string> lines() const { return dirs_->lines().items(); }
    // Returns the index of the first line whose text equals text, or -1 when there is none.
    int lineOf(const std::string& text) const {
        for (int i = 0; i < dirs_->count(); ++i)
            if (dirs_->line(i) == text) return i;
        return -1;
    }

    fs::path root_;
    std::string savedHome_;
    Application app_;
    Form* form_ = nullptr;
    DriveComboBox* drive_ = nullptr;
    DirectoryListBox* dirs_ = nullptr;
    std::vector<std::string> changes_;
};

// Lines are "/", then each component of the path, then the sorted subdirectories; under /tmp that
// gives "/", "tmp", "vesk_dirs_<pid>", "data", "alpha", "mike", "zulu", with current 3 and
// file.dat absent.
TEST_F(DirectoryLists, ShowAncestorsThenSortedSubdirectories) {
    const fs::path data = root_ / "data";
    dirs_->setDirectory(data.string());
    EXPECT_EQ(dirs_->directory(), data.string());
    EXPECT_EQ(changes_, std::vector<std::string>{data.string()});

    std::vector<std::string> expected{"/"};
    for (const auto& part : data.relative_path()) expected.push_back(part.string());
    const int current = static_cast<int>(expected.size()) - 1;
    for (const char* sub : {"alpha", "mike", "zulu"}) expected.push_back(sub);
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(dirs_->itemIndex(), current) << "the current directory is the selected line";
    EXPECT_EQ(dirs_->pathOf(0), "/");
    // In that trace alpha is at index 4 and its level is also 4, one deeper than data.
    EXPECT_EQ(dirs_->levelOf(current + 1), current + 1);

    // Setting the same directory again (even spelled differently) is no change.
    dirs_->setDirectory((data / "alpha" / "..").string() + "/");
    // The path is compared after resolving alpha/.. and the trailing slash, so no second event is
    // logged.
    EXPECT_EQ(changes_.size(), 1u);
}

// Entering alpha leaves its only subdirectory, deep, as the last line; double-clicking the
// ancestor line "data" goes back up, and each move raises exactly one change.
TEST_F(DirectoryLists, DoubleClickEntersALineAndAnAncestor) {
    dirs_->setDirectory((root_ / "data").string());
    changes_.clear();
    dirs_->doubleClick(lineOf("alpha"));
    EXPECT_EQ(dirs_->directory(), (root_ / "data" / "alpha").string());
    EXPECT_EQ(dirs_->line(dirs_->count() - 1), "deep");
    dirs_->doubleClick(lineOf("data"));
    EXPECT_EQ(dirs_->directory(), (root_ / "data").string());
    EXPECT_EQ(changes_, (std::vector<std::string>{(root_ / "data" / "alpha").string(), (root_ / "data").string()}));
    // A single click only selects.
    dirs_->click(lineOf("zulu"));
    EXPECT_EQ(dirs_->directory(), (root_ / "data").string());
}

// A missing directory is still accepted as current and shown as the last, selected line, with
// nothing listed below it.
TEST_F(DirectoryLists, UnreadableDirectoryListsNoSubdirectories) {
    const fs::path gone = root_ / "data" / "missing";
    dirs_->setDirectory(gone.string());
    EXPECT_EQ(dirs_->directory(), gone.string());
    EXPECT_EQ(dirs_->line(dirs_->count() - 1), "missing");
    EXPECT_EQ(dirs_->itemIndex(), dirs_->count() - 1);

    // Root ignores permission bits and would list inner, so the locked half is skipped for root.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root from reading";
    const fs::path locked = root_ / "data" / "locked";
    fs::create_directories(locked / "inner");
    // perms::none clears every bit, so even the owner cannot read locked; inner exists but must
    // not be listed.
    fs::permissions(locked, fs::perms::none);
    dirs_->setDirectory(locked.string());
    EXPECT_EQ(dirs_->line(dirs_->count() - 1), "locked");
}

TEST_F(DirectoryLists, DriveListOffersRootAndHomeAndMovesTheDirectoryList) {
    const std::string home = (root_ / "home" / "user").string();
    // Exactly two drives: root and the fake HOME.
    ASSERT_EQ(drive_->count(), 2);
    EXPECT_EQ(drive_->item(0), "/");
    EXPECT_EQ(drive_->item(1), home);

    dirs_->setDirectory((root_ / "data").string());
    // A directory outside the home tree maps to the "/" drive.
    EXPECT_EQ(drive_->drive(), "/");
    changes_.clear();
    drive_->pick(1);
    EXPECT_EQ(dirs_->directory(), home);
    EXPECT_EQ(changes_, (std::vector<std::string>{home, "drive:" + home}))
        << "the list moves before the drive list's change event";

    // Picking the drive that already holds the directory keeps the list there.
    dirs_->setDirectory((root_ / "home" / "user").string());
    changes_.clear();
    drive_->pick(1);
    // The list is already inside home, so only the drive event appears and the directory list
    // raises nothing.
    EXPECT_EQ(changes_, (std::vector<std::string>{"drive:" + home}));
    drive_->pick(0);
    // Picking "/" moves the list to the root itself rather than keeping the old path under it.
    EXPECT_EQ(dirs_->directory(), "/");
}

// setDirectory leaves the process working directory alone by default; after
// setChangesProcessDirectory(true) it follows the list.
TEST_F(DirectoryLists, ProcessDirectoryFollowsOnlyWhenAsked) {
    const fs::path before = fs::current_path();
    dirs_->setDirectory((root_ / "data").string());
    EXPECT_EQ(fs::current_path(), before);
    dirs_->setChangesProcessDirectory(true);
    dirs_->setDirectory((root_ / "data" / "mike").string());
    EXPECT_EQ(fs::current_path(), root_ / "data" / "mike");
    // The working directory is process-wide and the tree is deleted in TearDown, so the old one is
    // restored here.
    fs::current_path(before);
}

}  // namespace
}  // namespace vesk::ui
