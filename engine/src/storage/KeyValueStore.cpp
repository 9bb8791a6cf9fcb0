/*
 * Keeps named JSON values in memory and saves them as one file, written on a separate thread so
 * that flush() need not wait for the disk. The first get, set or flush reads the file, or its
 * backup if the file is missing or unusable, and damaged files are renamed out of the way. flush()
 * hands the text to the Writer under a rising serial number. poll() compares that number with what
 * the Writer reports done and written, logs failures, and notes whether the same text must be
 * tried again.
 */
#include "engine/storage/KeyValueStore.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/storage/JsonDepth.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Settings and progress nest a few levels; the game's readers and dump() recurse, so a file
// nested without end (it parses: the parser keeps its own stack) would overflow the stack.
constexpr std::size_t kDeepestNesting = 64;

// moveAside builds names with this and keepLatestDamaged finds them by it; after a change, files
// with the old mark would no longer be counted or removed.
constexpr std::string_view kDamaged = ".damaged-";

// strerror's buffer may be shared between threads; this one is the caller's.
std::string systemError(int error = errno) {
    // This is the GNU strerror_r, which may return a text of its own and leave the buffer unused,
    // so the returned pointer is what counts.
    char buffer[128];
    return ::strerror_r(error, buffer, sizeof buffer);
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Writes every byte, through short writes and interrupted calls.
bool writeAll(int fd, const std::string& text) {
    // If write takes 4 of 10 bytes, data moves on by 4 and left is 6 for the next turn. On failure
    // errno is still that of the write, and the caller reads it for its message.
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Local time to the second, in digits of fixed width from year to second, so that comparing two
// stamps as text compares their times.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Where a name moved aside by moveAside stands among the others: its time, then its number
// within that second (none is the first).
struct AsideOrder {
    std::string stamp;
    unsigned long number = 1;
    // The number is compared as a number: as text, "10" would come before "2".
    bool operator<(const AsideOrder& other) const {
        return stamp != other.stamp ? stamp < other.stamp : number < other.number;
    }
};

// The stamp holds one dash itself, so the number follows the second one. With D for the day and T
// for the time, "D-T" keeps number 1 and "D-T-2" gets 2, which matches moveAside, whose first
// extra name is -2.
AsideOrder asideOrder(std::string_view suffix) {
    AsideOrder order;
    const std::size_t dash = suffix.find('-', suffix.find('-') + 1);
    order.stamp = std::string(suffix.substr(0, dash));
    if (dash != std::string_view::npos)
        order.number = std::strtoul(std::string(suffix.substr(dash + 1)).c_str(), nullptr, 10);
    return order;
}

}  // namespace

// The store's writer thread, and all it shares with the owner's thread. The owner hands it texts
// to write and takes outcomes, under mutex_; the paths are fixed at birth, and fileIsGood_ is the
// writer's alone from then on.
class KeyValueStore::Writer {
public:
    // A snapshot for poll(): done is the serial last tried, written the last that succeeded, and
    // failures the reasons gathered since the previous take().
    struct Outcome {
        std::uint64_t done = 0;
        std::uint64_t written = 0;
        std::vector<std::string> failures;
    };

    Writer(fs::path folder, std::string name, bool fileIsGood)
        : folder_(std::move(folder)), name_(std::move(name)), fileIsGood_(fileIsGood) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // No thread to be had: the writes are made by the caller, at once.
        }
    }

    // Setting the flag under the lock keeps the writer from missing it between its test and its
    // sleep. The join then waits for a text still pending, which run() writes before it returns.
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    // Replaces a text still waiting: the newer one holds all it held.
    void ask(std::string text, std::uint64_t serial) {
        if (!thread_.joinable()) {
            std::string reason;
            const bool ok = write(text, reason);
            finish(serial, ok, std::move(reason));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            pending_ = std::move(text);
            pendingSerial_ = serial;
            hasPending_ = true;
        }
        wake_.notify_one();
    }

    // Tests for "at least", because a replaced text is not written under its own number: if 4
    // gives way to 5 while 3 is being written, done goes from 3 straight to 5. Returns after a
    // failed write too.
    void waitFor(std::uint64_t serial) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return doneSerial_ >= serial; });
    }

    Outcome take() {
        std::lock_guard lock(mutex_);
        Outcome outcome;
        outcome.done = doneSerial_;
        outcome.written = writtenSerial_;
        // Handed over once, so a failure is not logged again at the next poll.
        outcome.failures = std::exchange(failures_, {});
        return outcome;
    }

    std::uint64_t written() const {
        std::lock_guard lock(mutex_);
        return writtenSerial_;
    }

    std::uint64_t done() const {
        std::lock_guard lock(mutex_);
        return doneSerial_;
    }

    fs::path filePath() const { return folder_ / (name_ + ".json"); }
    fs::path backupPath() const { return folder_ / (name_ + ".json.bak"); }

private:
    // Holds mutex_ except during the write itself, so the owner can leave a newer text meanwhile
    // without waiting for the disk. That text sets hasPending_ again, and the next turn finds it
    // without sleeping.
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return hasPending_ || stopping_; });
            // What was asked for before the stop is written all the same.
            if (!hasPending_) return;
            std::string text = std::move(pending_);
            const std::uint64_t serial = pendingSerial_;
            // Cleared before unlocking; cleared after the write, it would wipe out a text that
            // came in meanwhile.
            hasPending_ = false;
            lock.unlock();
            std::string reason;
            const bool ok = write(text, reason);
            lock.lock();
            record(serial, ok, std::move(reason));
        }
    }

    void finish(std::uint64_t serial, bool ok, std::string reason) {
        std::lock_guard lock(mutex_);
        record(serial, ok, std::move(reason));
    }

    // Under mutex_.
    void record(std::uint64_t serial, bool ok, std::string reason) {
        // Moves on after a failure as well, or waitFor would hang. writtenSerial_ stays behind
        // then: done 5 with written 4 says that the last write failed.
        doneSerial_ = serial;
        if (ok)
            writtenSerial_ = serial;
        else
            failures_.push_back(std::move(reason));
        done_.notify_all();
    }

    // The writer's thread only (or the caller's when there is no thread).
    bool write(const std::string& text, std::string& reason) {
        std::error_code error;
        fs::create_directories(folder_, error);
        if (error || !fs::is_directory(folder_, error)) {
            reason = "the folder cannot be made (" + (error ? error.message() : std::string("not a folder")) + ")";
            return false;
        }

        const fs::path temporary = folder_ / (name_ + ".json.tmp");
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            reason = "cannot create " + quoted(temporary) + " (" + systemError() + ")";
            return false;
        }
        bool ok = writeAll(fd, text);
        // The reason is put together before close and unlink, which may change errno.
        if (!ok) reason = "cannot write " + quoted(temporary) + " (" + systemError() + ")";
        if (ok && ::fsync(fd) != 0) {
            ok = false;
            reason = "cannot sync " + quoted(temporary) + " (" + systemError() + ")";
        }
        // Some file systems report a failed write as late as close, so its result counts too.
        if (::close(fd) != 0 && ok) {
            ok = false;
            reason = "cannot close " + quoted(temporary) + " (" + systemError() + ")";
        }
        if (!ok) {
            ::unlink(temporary.c_str());
            return false;
        }

        // The file about to be replaced becomes the backup, but only when it is known good: a
        // damaged file that could not be moved aside must not push out a good backup. A hard link
        // keeps a current file on disk at every instant; where links are refused, a rename does.
        const fs::path file = filePath();
        // On a first save there is no file yet, and nothing to back up. Failures in this block do
        // not stop the save: the new text matters more than the backup.
        if (fileIsGood_ && fs::exists(file, error)) {
            const fs::path linkTemp = folder_ / (name_ + ".json.bak.tmp");
            ::unlink(linkTemp.c_str());
            // link refuses a name that exists, so the link is made under a temporary name, cleared
            // beforehand, and then renamed over the old backup in one step.
            if (::link(file.c_str(), linkTemp.c_str()) == 0) {
                if (::rename(linkTemp.c_str(), backupPath().c_str()) != 0) ::unlink(linkTemp.c_str());
            } else {
                ::rename(file.c_str(), backupPath().c_str());
            }
        }

        if (::rename(temporary.c_str(), file.c_str()) != 0) {
            reason = "cannot rename " + quoted(temporary) + " (" + systemError() + ")";
            ::unlink(temporary.c_str());
            return false;
        }
        // Set before the folder is synced: the new file is in place whatever that sync says, and
        // the next write may take it as the backup.
        fileIsGood_ = true;

        // The rename is a change to the folder, and syncing the file does not cover it. If this
        // fails the write counts as failed, so the same text is written again at the next flush.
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

    const fs::path folder_;
    const std::string name_;
    // Starts as what the store found on opening; while false, write() leaves the existing backup
    // alone.
    bool fileIsGood_;

    // Guards the fields from pending_ to failures_; mutable so that the const getters can lock it.
    mutable std::mutex mutex_;
    // Tells the writer of a new text or a stop; done_ tells waitFor that a write has ended.
    std::condition_variable wake_;
    std::condition_variable done_;
    std::string pending_;
    std::uint64_t pendingSerial_ = 0;
    bool hasPending_ = false;
    bool stopping_ = false;
    std::uint64_t doneSerial_ = 0;
    std::uint64_t writtenSerial_ = 0;
    std::vector<std::string> failures_;
    // Last: it starts once everything above is in place.
    std::thread thread_;
};

// Touches no disk: the file is read at first use. The values start as an object and stay one,
// since readInto accepts nothing else, so get and set can look up keys without testing the type.
KeyValueStore::KeyValueStore(fs::path folder, std::string name)
    : folder_(std::move(folder)),
      name_(std::move(name)),
      values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

// Waits for the last text handed over and logs its failure, if there was one. Values set since the
// last flush() are not written here.
KeyValueStore::~KeyValueStore() {
    if (!writer_) return;
    writer_->waitFor(lastAsked_);
    poll();
}

// The Writer builds the same two paths for itself; the names must agree, or the store would read a
// file that the writer does not replace.
fs::path KeyValueStore::filePath() const { return folder_ / (name_ + ".json"); }

fs::path KeyValueStore::backupPath() const { return folder_ / (name_ + ".json.bak"); }

// Missing means nothing is there, Unreadable that the system refused, so the contents may still be
// sound, and Damaged that the contents or the kind of file are wrong; open() moves just the last
// aside. values changes on Good alone, but text may hold what was read even on failure.
KeyValueStore::Read KeyValueStore::readInto(const fs::path& path, nlohmann::json& values, std::string& text,
                                            std::string& reason) const {
    // Without blocking: a FIFO in place of the file must not hold start-up waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A folder that is not there yet (or a file in its way, which the first write reports).
        if (errno == ENOENT || errno == ENOTDIR) return Read::Missing;
        reason = "cannot be read (" + systemError() + ")";
        return Read::Unreadable;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        reason = "cannot be read (" + systemError() + ")";
        ::close(fd);
        return Read::Unreadable;
    }
    // Whatever stands in the file's place, it blocks every write until it is out of the way.
    if (!S_ISREG(status.st_mode)) {
        reason = S_ISDIR(status.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        ::close(fd);
        return Read::Damaged;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestFile) {
        reason = "it holds " + std::to_string(status.st_size) + " bytes, more than any save (at most " +
                 std::to_string(kLargestFile) + ")";
        ::close(fd);
        return Read::Damaged;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    text.clear();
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
        // Grown while being read: no more of it is taken.
        if (text.size() > kLargestFile) {
            reason = "it holds more than " + std::to_string(kLargestFile) + " bytes, more than any save";
            ::close(fd);
            return Read::Damaged;
        }
    }
    ::close(fd);
    if (text.empty()) {
        reason = "it is empty";
        return Read::Damaged;
    }
    // The false turns exceptions off: bad input comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        reason = "it is not valid JSON";
        return Read::Damaged;
    }
    if (!parsed.is_object()) {
        reason = std::string("it holds ") + parsed.type_name() + " instead of an object";
        return Read::Damaged;
    }
    // Checked before the values are passed on, as later readers and dump() recurse into them.
    if (nestsDeeperThan(parsed, kDeepestNesting)) {
        reason = "it nests more than " + std::to_string(kDeepestNesting) + " levels deep";
        return Read::Damaged;
    }
    values = std::move(parsed);
    return Read::Good;
}

// Returns an empty path if the rename fails. The new name is in the same folder, so the rename
// need not copy anything, even for a folder.
fs::path KeyValueStore::moveAside(const fs::path& path) const {
    const std::string base = path.string() + std::string(kDamaged) + timestamp();
    fs::path aside = base;
    std::error_code error;
    // Several damaged files within one second each keep their own name.
    for (int n = 2; fs::exists(fs::symlink_status(aside, error)); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) return {};
    return aside;
}

// Files set aside from the main file and from the backup count together towards kDamagedKept.
void KeyValueStore::keepLatestDamaged() const {
    std::vector<std::pair<AsideOrder, fs::path>> aside;
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        const std::string file = entry->path().filename().string();
        // The prefixes cannot both match one name: after ".json" comes either ".damaged-" or
        // ".bak".
        for (const std::string& of : {name_ + ".json", name_ + ".json.bak"}) {
            const std::string prefix = of + std::string(kDamaged);
            if (file.size() > prefix.size() && file.compare(0, prefix.size(), prefix) == 0)
                aside.emplace_back(asideOrder(std::string_view(file).substr(prefix.size())), entry->path());
        }
    }
    if (aside.size() <= kDamagedKept) return;
    std::sort(aside.begin(), aside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Sorted oldest first, so the front goes: with 5 found and 3 to keep, i takes 0 and 1.
    for (std::size_t i = 0; i + kDamagedKept < aside.size(); ++i) {
        // remove_all, because what was moved aside may have been a folder with contents.
        fs::remove_all(aside[i].second, error);
        engine::log::infoLine("KeyValueStore") << "removed the old damaged file " << quoted(aside[i].second) << "; the "
                                               << kDamagedKept << " latest are kept";
    }
}

// Runs once; later calls return at the flag, which is set before reading, so a failed read is not
// repeated. Without a folder the store lives in memory alone.
void KeyValueStore::open() {
    if (open_) return;
    open_ = true;
    if (folder_.empty()) return;

    nlohmann::json read;
    std::string text;
    std::string reason;
    const Read file = readInto(filePath(), read, text, reason);
    if (file == Read::Good) {
        *values_ = std::move(read);
        fileIsGood_ = true;
        // Remembered so that a flush() with nothing new can skip the write.
        lastText_ = std::move(text);
        return;
    }

    bool movedAside = false;
    std::string problem;
    // A damaged file is moved to free its name for the next save; an unreadable one is left where
    // it is.
    if (file == Read::Damaged) {
        const fs::path aside = moveAside(filePath());
        movedAside = !aside.empty();
        problem =
            quoted(filePath()) + " is damaged (" + reason + "); " +
            (aside.empty() ? "it could not be moved aside (" + systemError() + ")" : "moved aside to " + quoted(aside));
    } else if (file == Read::Unreadable) {
        problem = quoted(filePath()) + " " + reason;
    }

    std::string backupReason;
    const Read backup = readInto(backupPath(), read, text, backupReason);
    // fileIsGood_ stays false here, so the first save does not push out the backup these values
    // came from. lastText_ is not set either, so the next flush() writes the main file again even
    // if no value has changed.
    if (backup == Read::Good) {
        *values_ = std::move(read);
        if (problem.empty()) problem = quoted(filePath()) + " is missing";
        engine::log::warningLine("KeyValueStore") << problem << "; using the backup " << quoted(backupPath());
    } else {
        // With both files missing, as on a first start, problem is empty and nothing is logged.
        if (!problem.empty()) engine::log::warningLine("KeyValueStore") << problem << "; starting from empty values";
        if (backup == Read::Damaged) {
            const fs::path aside = moveAside(backupPath());
            movedAside |= !aside.empty();
            engine::log::warningLine("KeyValueStore")
                << "the backup " << quoted(backupPath()) << " is damaged (" << backupReason << "); "
                << (aside.empty() ? "it could not be moved aside" : "moved aside to " + quoted(aside));
        } else if (backup == Read::Unreadable) {
            engine::log::warningLine("KeyValueStore") << "the backup " << quoted(backupPath()) << " " << backupReason;
        }
    }
    if (movedAside) keepLatestDamaged();
}

// Null when the key is absent. The pointer leads into the store's own values, so a later set() of
// the same key changes what it shows.
const nlohmann::json* KeyValueStore::get(std::string_view key) {
    open();
    const auto found = values_->find(key);
    return found == values_->end() ? nullptr : &*found;
}

void KeyValueStore::set(std::string_view key, nlohmann::json value) {
    open();
    (*values_)[std::string(key)] = std::move(value);
    // Set even if the value equals the old one; flush() compares the texts and skips a needless
    // write.
    changed_ = true;
}

// True means that the text was handed over or was already up to date, not that it is on disk;
// sync() tells that.
bool KeyValueStore::flush() {
    open();
    if (folder_.empty()) {
        engine::log::errorLine("KeyValueStore")
            << "could not write " << quoted(filePath()) << ": no save folder; the values stay in memory";
        return false;
    }
    // Comes first so that a failure of the previous write is known before the comparison below,
    // which would otherwise skip the retry.
    poll();
    changed_ = false;
    // Texts that are not valid UTF-8 are written with replacement characters rather than lost.
    std::string text = values_->dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (text == lastText_ && !lastFailed_) return true;
    // Noted before the outcome is known; if the write fails, lastFailed_ makes the next flush()
    // send the same text again.
    lastText_ = text;
    lastFailed_ = false;
    // Made at the first save that has something to write, so a run that just reads starts no
    // thread. The Writer gets its own copy of fileIsGood_.
    if (!writer_) writer_ = std::make_unique<Writer>(folder_, name_, fileIsGood_);
    writer_->ask(std::move(text), ++lastAsked_);
    // Polls once a frame until the writer has caught up, so a failure is logged even if nobody
    // calls sync(). Without a Runtime, that waits for the next flush(), sync() or the destructor.
    if (!frames_.connected())
        if (Runtime* runtime = Runtime::instance())
            frames_ = runtime->nativeStage().onEnterFrame.connect([this](double) {
                poll();
                if (!writing()) frames_.disconnect();
            });
    return true;
}

// Does not flush by itself: values set after the last flush() still leave it returning false.
bool KeyValueStore::sync() {
    if (writer_) writer_->waitFor(lastAsked_);
    poll();
    return !dirty();
}

void KeyValueStore::poll() {
    if (!writer_) return;
    Writer::Outcome outcome = writer_->take();
    for (const std::string& reason : outcome.failures)
        engine::log::errorLine("KeyValueStore") << "could not write " << quoted(filePath()) << ": " << reason
                                                << "; the values stay in memory and go with the next write";
    // With 5 as the last serial, written 5 clears the flag, and done 5 with written 4 sets it.
    // While done is still 4 the flag keeps its value, as the outcome is open.
    if (outcome.written == lastAsked_)
        lastFailed_ = false;
    else if (outcome.done == lastAsked_)
        lastFailed_ = true;
}

bool KeyValueStore::writing() const { return writer_ && writer_->done() != lastAsked_; }

// True for values not yet flushed, for a last write that failed and for one still under way.
bool KeyValueStore::dirty() const {
    if (changed_ || lastFailed_) return true;
    return writer_ && writer_->written() != lastAsked_;
}

}  // namespace engine
