#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A named table of plain values (JSON) kept in one file of a folder: "<name>.json", beside its
// previous good version "<name>.json.bak". Reading never fails the caller: a damaged file is moved
// aside under a timestamped name and the backup, or else an empty table, is used. Writing is
// atomic (temporary file, fsync, rename, fsync of the folder); a failed write is reported and
// leaves the values in memory, and the next write carries them all again.
class KeyValueStore {
public:
    // Nothing is read until open(). An empty folder keeps the values in memory only.
    KeyValueStore(std::filesystem::path folder, std::string name);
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

    // Writes every value to the file. False, after one line on the log, when it cannot: the values
    // in memory stay and the store stays dirty.
    [[nodiscard]] bool flush();
    // Values changed since the last successful write.
    bool dirty() const { return dirty_; }

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path filePath() const;
    std::filesystem::path backupPath() const;

private:
    enum class Read { Missing, Good, Damaged, Unreadable };
    Read readInto(const std::filesystem::path& path, nlohmann::json& values, std::string& reason) const;
    std::filesystem::path moveAside(const std::filesystem::path& path) const;
    bool write(std::string& reason);

    std::filesystem::path folder_;
    std::string name_;
    std::unique_ptr<nlohmann::json> values_;
    bool open_ = false;
    bool dirty_ = false;
    // The file on disk holds values we read or wrote ourselves, so it may become the backup.
    bool fileIsGood_ = false;
};

}  // namespace engine
