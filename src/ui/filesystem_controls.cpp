// The drive drop-down and the directory list of the load and save dialogs.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ui/controls.h"

namespace fs = std::filesystem;

namespace vesk::ui {

namespace {

// A normalised absolute path without a trailing separator (except the root).
std::string normalised(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), ec).lexically_normal();
    if (p.has_relative_path() && !p.has_filename()) p = p.parent_path();
    return p.string();
}

// Whether dir is base or lies below it, comparing whole path components.
bool isWithin(const fs::path& dir, const fs::path& base) {
    auto d = dir.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++d) {
        if (b->empty()) continue;  // trailing separator of base
        if (d == dir.end() || *d != *b) return false;
    }
    return true;
}

// The entry of a drive list that holds path: the longest one, since the
// home entry lies below the root.
int driveIndexOf(const ComboBox& drives, const std::string& path) {
    int best = -1;
    size_t bestLength = 0;
    for (int i = 0; i < drives.count(); ++i) {
        const std::string& entry = drives.item(i);
        if (isWithin(fs::path(path), fs::path(entry)) && entry.size() >= bestLength) {
            best = i;
            bestLength = entry.size();
        }
    }
    return best;
}

}  // namespace

// ----------------------------------------------------------- DriveComboBox

DriveComboBox::DriveComboBox(Form& form, Panel* parent, std::string name)
    : ComboBox(form, parent, std::move(name)) {
    std::error_code ec;
    const std::string root = fs::current_path(ec).root_path().string();
    add(root.empty() ? "/" : root);
    // A second starting point where the user's own files live.
    if (const char* home = std::getenv("HOME"); home && *home) {
        const std::string h = normalised(home);
        if (h != item(0) && fs::is_directory(h, ec)) add(h);
    }
    showDriveOf(fs::current_path(ec).string());
}

void DriveComboBox::setDirList(DirectoryListBox* list) {
    if (dirList_) dirList_->setDriveCombo(nullptr);
    dirList_ = list;
    if (!list) return;
    list->setDriveCombo(this);
    showDriveOf(list->directory());
}

void DriveComboBox::showDriveOf(const std::string& path) { setItemIndex(driveIndexOf(*this, path)); }

void DriveComboBox::picked(int index) {
    if (!dirList_) return;
    // Staying on the same drive keeps the list where it is.
    if (driveIndexOf(*this, dirList_->directory()) != index) dirList_->setDirectory(item(index));
}

// -------------------------------------------------------- DirectoryListBox

DirectoryListBox::DirectoryListBox(Form& form, Panel* parent, std::string name)
    : ListBox(form, parent, std::move(name)) {
    std::error_code ec;
    directory_ = normalised(fs::current_path(ec).string());
    refill();
}

void DirectoryListBox::setDirectory(const std::string& path) {
    std::string next = normalised(path);
    if (next == directory_) return;
    directory_ = std::move(next);
    refill();
    if (chdir_) {
        std::error_code ec;
        fs::current_path(directory_, ec);
    }
    if (drive_) drive_->showDriveOf(directory_);
    if (onChange) onChange(this);
}

void DirectoryListBox::refill() {
    paths_.clear();
    levels_.clear();
    std::vector<std::string> lines;

    // The chain from the root down to the directory itself.
    const fs::path dir(directory_);
    fs::path walked;
    for (const fs::path& part : dir) {
        if (part.empty()) continue;
        walked /= part;
        paths_.push_back(walked.string());
        levels_.push_back(static_cast<int>(lines.size()));
        lines.push_back(walked == dir.root_path() ? walked.string() : part.string());
    }
    const int current = static_cast<int>(lines.size()) - 1;

    // Its sub-directories; an unreadable directory simply has none.
    std::vector<std::string> subdirs;
    std::error_code ec;
    for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_directory(typeEc)) subdirs.push_back(it->path().filename().string());
    }
    std::sort(subdirs.begin(), subdirs.end());
    for (const std::string& name : subdirs) {
        paths_.push_back((dir / name).string());
        levels_.push_back(current + 1);
        lines.push_back(name);
    }

    setItemIndex(-1);
    this->lines().assign(std::move(lines));
    setItemIndex(current);
}

void DirectoryListBox::doubleClicked(int i) { setDirectory(pathOf(i)); }

}  // namespace vesk::ui
