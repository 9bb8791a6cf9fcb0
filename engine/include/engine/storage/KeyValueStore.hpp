#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Signal.hpp"

namespace engine {

// A named table of plain values (JSON) kept in one file of a folder: "<name>.json", beside its
// previous good version "<name>.json.bak". Reading never fails the caller: a damaged file (empty,
// not JSON, not an object, nested too deep, larger than any save, or a folder or another thing in
// the file's place) is moved aside under a timestamped name, and the backup, or else an empty
// table, is used; of the files moved aside, the three latest are kept.
//
// Writing is atomic (temporary file, fsync, rename, fsync of the folder) and made off the caller's
// thread: flush() hands the values, as text, to the store's own writer thread, which starts on
// them at once. A write asked for while one is under way follows it; of several waiting, only the
// newest is made, and it holds every value. The file and its backup are whole at every instant,
// a kill included.
//
// One thread owns the store: it alone calls its members. Once the store is open the writer alone
// touches the files, and the two threads share nothing but the text to write and the outcome,
// both under one lock. A failed write is reported on the owner's thread (at the next frame of the
// runtime, or the next call to the store); the values stay in memory and the next write carries
// them all again.
class KeyValueStore {
public:
    // No save comes near it: a file past it is damaged, not read.
    static constexpr std::uintmax_t kLargestFile = 1024 * 1024;
    // Files moved aside that are kept, the latest ones.
    static constexpr std::size_t kDamagedKept = 3;

    // Nothing is read until open(). An empty folder keeps the values in memory only.
    KeyValueStore(std::filesystem::path folder, std::string name);
    // Waits for the writes asked for: the values last flushed are on disk when the store goes.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads the file once; later calls do nothing. Problems go to the log, one line each.
    void open();
    bool isOpen() const { return open_; }

    // Null when nothing is stored under the key (opens the store first).
    const nlohmann::json* get(std::string_view key);
    // In memory only, until flush().
    void set(std::string_view key, nlohmann::json value);

    // Starts writing every value to the file and returns without waiting for the disk. Values the
    // file already holds, or is being given, are not written again. False, after one line on the
    // log, when nothing can be written (no folder).
    bool flush();
    // Waits until the writes asked for are over and reports them. True when the values in memory
    // are on disk.
    bool sync();
    // Reports the writes over since the last call: one line on the log for each that failed.
    void poll();
    // Values not yet known to be on disk.
    bool dirty() const;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path filePath() const;
    std::filesystem::path backupPath() const;

private:
    class Writer;
    enum class Read { Missing, Good, Damaged, Unreadable };
    Read readInto(const std::filesystem::path& path, nlohmann::json& values, std::string& text,
                  std::string& reason) const;
    std::filesystem::path moveAside(const std::filesystem::path& path) const;
    void keepLatestDamaged() const;
    bool writing() const;

    std::filesystem::path folder_;
    std::string name_;
    std::unique_ptr<nlohmann::json> values_;
    bool open_ = false;
    // The file on disk holds values we read, so it may become the backup at the first write.
    bool fileIsGood_ = false;
    // Set since the last flush.
    bool changed_ = false;
    // The newest text handed to the writer (or read whole from the file), and its number.
    std::string lastText_;
    std::uint64_t lastAsked_ = 0;
    // That newest write is known to have failed.
    bool lastFailed_ = false;
    // Made at the first write.
    std::unique_ptr<Writer> writer_;
    // Reports the writer's outcomes on the runtime's frames while a write is under way.
    ScopedConnection frames_;
};

}  // namespace engine
