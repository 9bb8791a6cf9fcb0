/*
 * Keeps a JSON object in memory and stores it in a file with one backup. The first get(), set() or
 * flush() loads it through open(), which tries the file and then the backup; set() changes memory
 * only, until flush() calls write(). That fills and syncs a temporary file, keeps the old file as
 * the backup and renames the new one into place. The flag fileIsGood_ ties loading to writing: a
 * good load or a finished rename sets it, and only then may the file replace the backup.
 */
#include "engine/KeyValueStore.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/JsonDepth.hpp"
#include "engine/Log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Settings and progress nest a few levels; the game's readers and dump() recurse, so a file
// nested without end (it parses: the parser keeps its own stack) would overflow the stack.
constexpr std::size_t kDeepestNesting = 64;

// Reads errno as it stands, so readInto() and write() build their reason before they close or
// unlink anything.
std::string systemError() { return std::strerror(errno); }

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Writes every byte, through short writes and interrupted calls.
bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write moves on by what was taken: of 10000 bytes with 4096 written, 5904 are
        // left for the next round.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Local time to the second: eight digits, a dash and six digits, 15 characters in a buffer of 32.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

// Starts from an empty object and leaves the disk alone; loading waits for open().
KeyValueStore::KeyValueStore(fs::path folder, std::string name)
    : folder_(std::move(folder)),
      name_(std::move(name)),
      values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

// Writes nothing, so changes made since the last flush() are lost.
KeyValueStore::~KeyValueStore() = default;

fs::path KeyValueStore::filePath() const { return folder_ / (name_ + ".json"); }

fs::path KeyValueStore::backupPath() const { return folder_ / (name_ + ".json.bak"); }

// Changes values only when the result is Good. The reason is filled for Damaged and Unreadable but
// not for Missing. The difference matters to open(): damaged content is moved aside, while a file
// that could not be read stays where it is.
KeyValueStore::Read KeyValueStore::readInto(const fs::path& path, nlohmann::json& values, std::string& reason) const {
    // Without blocking: a FIFO in place of the file must not hold start-up waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A folder that is not there yet (or a file in its way, which the first write reports).
        if (errno == ENOENT || errno == ENOTDIR) return Read::Missing;
        reason = "cannot be read (" + systemError() + ")";
        return Read::Unreadable;
    }
    struct stat status {};
    // Asks about the descriptor, not the path, so the answer is about the very file that was
    // opened.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = "is not a regular file";
        ::close(fd);
        return Read::Unreadable;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = "cannot be read (" + systemError() + ")";
            ::close(fd);
            return Read::Unreadable;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (text.empty()) {
        reason = "it is empty";
        return Read::Damaged;
    }
    // The false turns exceptions off: bad text gives a discarded value, tested next.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        reason = "it is not valid JSON";
        return Read::Damaged;
    }
    if (!parsed.is_object()) {
        reason = std::string("it holds ") + parsed.type_name() + " instead of an object";
        return Read::Damaged;
    }
    if (nestsDeeperThan(parsed, kDeepestNesting)) {
        reason = "it nests more than " + std::to_string(kDeepestNesting) + " levels deep";
        return Read::Damaged;
    }
    values = std::move(parsed);
    return Read::Good;
}

// Returns the new path, or an empty one when the rename fails. A name already taken gets "-2",
// then "-3" and so on.
fs::path KeyValueStore::moveAside(const fs::path& path) const {
    const std::string base = path.string() + ".damaged-" + timestamp();
    fs::path aside = base;
    std::error_code error;
    // Several damaged files within one second each keep their own name.
    for (int n = 2; fs::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) return {};
    return aside;
}

void KeyValueStore::open() {
    if (open_) return;
    // Set before loading, so a failed load is not tried again and later calls cannot overwrite
    // values set since.
    open_ = true;
    // Without a folder the values live in memory only, and write() refuses.
    if (folder_.empty()) return;

    nlohmann::json read;
    std::string reason;
    const Read file = readInto(filePath(), read, reason);
    if (file == Read::Good) {
        *values_ = std::move(read);
        fileIsGood_ = true;
        return;
    }

    std::string problem;
    // A missing file sets no problem, so a first start with neither file nor backup logs nothing.
    if (file == Read::Damaged) {
        const fs::path aside = moveAside(filePath());
        problem =
            quoted(filePath()) + " is damaged (" + reason + "); " +
            (aside.empty() ? "it could not be moved aside (" + systemError() + ")" : "moved aside to " + quoted(aside));
    } else if (file == Read::Unreadable) {
        problem = quoted(filePath()) + " " + reason;
    }

    std::string backupReason;
    const Read backup = readInto(backupPath(), read, backupReason);
    // fileIsGood_ stays false here: the next write() then leaves this backup in place instead of
    // replacing it with a file that was missing, damaged or unreadable.
    if (backup == Read::Good) {
        *values_ = std::move(read);
        if (problem.empty()) problem = quoted(filePath()) + " is missing";
        engine::log::warningLine("KeyValueStore") << problem << "; using the backup " << quoted(backupPath());
        return;
    }
    if (!problem.empty()) engine::log::warningLine("KeyValueStore") << problem << "; starting from empty values";
    if (backup == Read::Damaged) {
        const fs::path aside = moveAside(backupPath());
        engine::log::warningLine("KeyValueStore")
            << "the backup " << quoted(backupPath()) << " is damaged (" << backupReason << "); "
            << (aside.empty() ? "it could not be moved aside" : "moved aside to " + quoted(aside));
    } else if (backup == Read::Unreadable) {
        engine::log::warningLine("KeyValueStore") << "the backup " << quoted(backupPath()) << " " << backupReason;
    }
}

// Null when the key is absent. The pointer leads into values_, so a later set() of the same key
// changes what it shows.
const nlohmann::json* KeyValueStore::get(std::string_view key) {
    open();
    const auto found = values_->find(key);
    return found == values_->end() ? nullptr : &*found;
}

void KeyValueStore::set(std::string_view key, nlohmann::json value) {
    open();
    (*values_)[std::string(key)] = std::move(value);
    dirty_ = true;
}

// Writes whether or not anything changed: dirty_ is cleared here, not tested. It also stays set
// when only the folder's sync failed, although the new file is then already in place.
bool KeyValueStore::flush() {
    open();
    std::string reason;
    if (write(reason)) {
        dirty_ = false;
        return true;
    }
    engine::log::errorLine("KeyValueStore") << "could not write " << quoted(filePath()) << ": " << reason
                                            << "; the values stay in memory and go with the next write";
    return false;
}

bool KeyValueStore::write(std::string& reason) {
    if (folder_.empty()) {
        reason = "no save folder";
        return false;
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error || !fs::is_directory(folder_, error)) {
        reason = "the folder cannot be made (" + (error ? error.message() : std::string("not a folder")) + ")";
        return false;
    }

    // Texts that are not valid UTF-8 are written with replacement characters rather than lost.
    const std::string text = values_->dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // In the same folder as the target, since a rename cannot cross file systems. O_TRUNC below
    // clears what an interrupted write left behind.
    const fs::path temporary = folder_ / (name_ + ".json.tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = "cannot create " + quoted(temporary) + " (" + systemError() + ")";
        return false;
    }
    bool ok = writeAll(fd, text);
    if (!ok) reason = "cannot write " + quoted(temporary) + " (" + systemError() + ")";
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        reason = "cannot sync " + quoted(temporary) + " (" + systemError() + ")";
    }
    // The descriptor is closed in every case, but an earlier failure keeps its own reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = "cannot close " + quoted(temporary) + " (" + systemError() + ")";
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }

    // The file about to be replaced becomes the backup, but only when it is known good: a damaged
    // file that could not be moved aside must not push out a good backup. A hard link keeps a
    // current file on disk at every instant; where links are refused, a rename does.
    const fs::path file = filePath();
    if (fileIsGood_ && fs::exists(file, error)) {
        const fs::path linkTemp = folder_ / (name_ + ".json.bak.tmp");
        ::unlink(linkTemp.c_str());
        // link() refuses a name that exists, so the link is made under a spare name and then
        // renamed over the old backup in one step.
        if (::link(file.c_str(), linkTemp.c_str()) == 0) {
            if (::rename(linkTemp.c_str(), backupPath().c_str()) != 0) ::unlink(linkTemp.c_str());
        } else {
            ::rename(file.c_str(), backupPath().c_str());
        }
    }

    // Replaces the file in one step: a reader sees either the old text or the new, not a mixture.
    // On failure the old file is not replaced by the new one.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        reason = "cannot rename " + quoted(temporary) + " (" + systemError() + ")";
        ::unlink(temporary.c_str());
        return false;
    }
    // Set before the folder is synced, because the file holds the whole new text whatever the sync
    // returns.
    fileIsGood_ = true;

    // The rename is an entry in the folder, which needs its own sync to last through a power cut.
    const int folderFd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        reason = "cannot open the folder to sync it (" + systemError() + ")";
        return false;
    }
    ok = ::fsync(folderFd) == 0;
    if (!ok) reason = "cannot sync the folder (" + systemError() + ")";
    ::close(folderFd);
    return ok;
}

}  // namespace engine
