/*
 * Fills the output folder and clears it of leftovers. Copy and Write first claim their target's
 * path, leave the file alone if it is already current, and otherwise write a draft beside it and
 * rename that over the target. RemoveStale deletes what was not claimed, so it belongs after the
 * last Copy and Write.
 */
#include "asset_build/output.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace asset_build {
namespace {

/// A copy is given its source's modification time, so time and size tell whether it is current.
bool IsCopyOf(const fs::path& source, const fs::path& target) {
    struct stat a {};
    struct stat b {};
    return stat(source.c_str(), &a) == 0 && stat(target.c_str(), &b) == 0 && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

fs::path DraftFor(const fs::path& target) {
    fs::create_directories(target.parent_path());
    // The draft lies in the target's own folder, so the rename stays within one file system and
    // replaces the target in one step.
    return target.string() + ".draft";
}

}  // namespace

Output::Output(fs::path folder) : m_Folder(std::move(folder)) {
    fs::create_directories(m_Folder);
    m_LockFile = open((m_Folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Waits here for as long as another build holds the lock.
    if (m_LockFile < 0 || flock(m_LockFile, LOCK_EX) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot lock " + m_Folder.string());
    }
}

Output::~Output() {
    close(m_LockFile);
}

fs::path Output::Claim(const std::string& name) {
    fs::path target = m_Folder / name;
    const std::scoped_lock lock(m_Mutex);
    m_Claimed.insert(target.string());
    return target;
}

void Output::Copy(const fs::path& source, const std::string& name) {
    const fs::path target = Claim(name);
    if (IsCopyOf(source, target)) {
        return;
    }
    // Read before the copy, so a source edited meanwhile leaves an older time on the target and is
    // copied again by the next build.
    const auto modified = fs::last_write_time(source);
    const fs::path draft = DraftFor(target);
    WriteFile(draft, ReadFile(source));
    fs::last_write_time(draft, modified);
    fs::rename(draft, target);
}

void Output::Write(const std::string& name, std::string_view bytes) {
    const fs::path target = Claim(name);
    if (fs::exists(target) && ReadFile(target) == bytes) {
        return;
    }
    const fs::path draft = DraftFor(target);
    WriteFile(draft, bytes);
    fs::rename(draft, target);
}

void Output::RemoveStale(const std::string& subfolder) {
    const fs::path folder = m_Folder / subfolder;
    if (!fs::is_directory(folder)) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A link to a folder is not entered; unless claimed, the link itself is removed.
        if (entry.is_directory() && !entry.is_symlink()) {
            RemoveStale(subfolder + "/" + entry.path().filename().string());
        } else if (!m_Claimed.contains(entry.path().string())) {
            fs::remove(entry.path());
        }
    }
    // Sub-folders are handled first, so a tree left without files disappears from the bottom up.
    if (fs::is_empty(folder)) {
        fs::remove(folder);
    }
}

}  // namespace asset_build
