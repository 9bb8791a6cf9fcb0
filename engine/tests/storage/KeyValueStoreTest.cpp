/*
 * Pins down how a key-value store keeps JSON on disk: values set in memory are handed to a writer
 * by flush, sync waits for the outcome, and dirty stays true until they are on disk. Most tests
 * prepare the main file and its .bak by hand, open a store on them, then compare the value of "k",
 * the log and the files left in the folder. A damaged main file is renamed aside and the backup
 * takes over; the tests fix how this is reported and how many such files stay. The last tests
 * cover concurrent reads, skipped writes, reporting through runtime frames, a store with no folder
 * and text that is not UTF-8.
 */
#include "engine/storage/KeyValueStore.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "LogCapture.hpp"

using engine::KeyValueStore;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The store's name as the game uses it: UTF-8 in the file name.
const std::string kName = "Jeu\xC3\xA9";

class KeyValueStoreTest : public ::testing::Test {
protected:
    // Clearing before creating removes what an interrupted run may have left, which would upset
    // the tests that count files.
    void SetUp() override {
        folder = enginetest::scratchFolder();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The stream is a temporary, so it is flushed and closed at the end of the statement, before a
    // store opens the file. Binary mode keeps the bytes exactly as given.
    static void writeFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A file that cannot be opened gives an empty string, not an error; json::parse then throws on
    // it, so a missing file still fails the test.
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Matches any part of the name and sorts, as directory order is unspecified. ".json.damaged-"
    // leaves out ".json.bak.damaged-" files, while ".damaged-" finds both kinds.
    std::vector<std::string> filesNamed(const std::string& part) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find(part) != std::string::npos) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Opens a fresh store on the folder and gives what it holds under "k", with its stderr.
    json reopen(std::string& err) {
        // The capture must exist before the store so that messages from opening are caught. The
        // value is returned as a copy because get points into a store that ends with this
        // function; a null json stands for an absent key.
        enginetest::LogCapture logCapture;
        KeyValueStore store(folder, kName);
        const json* value = store.get("k");
        err = logCapture.take();
        return value ? *value : json();
    }

    fs::path folder;
};

std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(KeyValueStoreTest, ValuesComeBackWithTheirTypesFromAFreshStore) {
    // The accented text is split in two literals because a hex escape takes every hex digit that
    // follows: the "a" of "ais" would otherwise join \xA7.
    const json record = {{"flag", false},
                         {"count", 0},
                         {"real", 41.25},
                         {"text", ""},
                         {"accent",
                          "Fran\xC3\xA7"
                          "ais"},
                         {"list", {"bus", "zoo"}},
                         {"nested", {{"a", {{"b", 1}}}}}};
    {
        // This store ends with the block, so the one opened below can get its values from the disk
        // alone.
        KeyValueStore store(folder, kName);
        store.set("Configuration du jeu", record);
        store.set("other", json::object());
        EXPECT_TRUE(store.dirty());
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(store.sync());
        EXPECT_FALSE(store.dirty());
    }
    EXPECT_TRUE(fs::exists(folder / (kName + ".json")));
    EXPECT_TRUE(filesNamed(".tmp").empty()) << "no temporary file is left behind";

    KeyValueStore again(folder, kName);
    ASSERT_NE(again.get("Configuration du jeu"), nullptr);
    const json& back = *again.get("Configuration du jeu");
    EXPECT_EQ(back, record);
    // Equality is not enough for the types: json compares an integer and a float by value, so a
    // count that came back as 0.0 would still equal 0.
    EXPECT_TRUE(back["flag"].is_boolean());
    EXPECT_TRUE(back["count"].is_number_integer());
    EXPECT_TRUE(back["real"].is_number_float());
    EXPECT_EQ(again.get("missing"), nullptr);
}

TEST_F(KeyValueStoreTest, OpeningAndReadingNeverCreateAnything) {
    const fs::path notYet = folder / "not" / "yet";
    {
        KeyValueStore store(notYet, kName);
        EXPECT_EQ(store.get("k"), nullptr);
        store.set("k", 1);  // in memory only until flush
    }
    // Looked at once the store is gone, so destroying it with a value never flushed must not
    // create the folder either.
    EXPECT_FALSE(fs::exists(notYet));
}

TEST_F(KeyValueStoreTest, EachWriteKeepsThePreviousGoodFileAsBackup) {
    KeyValueStore store(folder, kName);
    store.set("k", 1);
    ASSERT_TRUE(store.flush() && store.sync());
    EXPECT_FALSE(fs::exists(store.backupPath())) << "the first write has nothing to keep";
    // Each sync waits for its write before the next value is set, which makes the steps exact:
    // writing 1, 2, 3 leaves 3 in the file and 2 in the backup.
    store.set("k", 2);
    ASSERT_TRUE(store.flush() && store.sync());
    store.set("k", 3);
    ASSERT_TRUE(store.flush() && store.sync());
    EXPECT_EQ(json::parse(readFile(store.filePath()))["k"], 3);
    EXPECT_EQ(json::parse(readFile(store.backupPath()))["k"], 2);
}

TEST_F(KeyValueStoreTest, ADamagedFileIsMovedAsideAndTheBackupServes) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string good = R"({"k": 2})";
    // The garbage has an explicit length because its first byte is zero and would otherwise make
    // it an empty string. The 65 levels are one object around 64 arrays, one more than the deepest
    // nesting that is accepted.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 1)},
        {"garbage", std::string("\x00\xFF\x13garbage", 10)},
        {"an array", "[1, 2]"},
        {"a number", "42"},
        {"bad UTF-8 inside a text", "{\"k\": \"\xC3\x28\"}"},
        // Valid JSON, but deep enough to overflow any recursive reader of it.
        {"nested 150,000 levels",
         "{\"Configuration du jeu\":" + std::string(150000, '[') + std::string(150000, ']') + "}"},
        {"nested 65 levels", "{\"k\":" + std::string(64, '[') + std::string(64, ']') + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The backup holds 1 while the truncated case would have given 2, so reading 1 shows that
        // the value came from the backup.
        writeFile(folder / (kName + ".json.bak"), R"({"k": 1})");
        writeFile(folder / (kName + ".json"), c.bytes);

        std::string err;
        EXPECT_EQ(reopen(err), 1);
        EXPECT_EQ(lines(err), 1u) << err;
        EXPECT_NE(err.find("damaged"), std::string::npos) << err;
        EXPECT_NE(err.find("backup"), std::string::npos) << err;
        const auto aside = filesNamed(".json.damaged-");
        // An assertion that stops the test, since aside[0] is read next.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(folder / aside[0]), c.bytes) << "the damaged file is kept for a look";
        // Opening moves the damaged file but does not write a replacement; that waits for the next
        // flush.
        EXPECT_FALSE(fs::exists(folder / (kName + ".json")));
    }
}

TEST_F(KeyValueStoreTest, WithoutAGoodBackupTheStoreStartsEmpty) {
    writeFile(folder / (kName + ".json"), "{\"k\":");
    std::string err;
    EXPECT_TRUE(reopen(err).is_null());
    EXPECT_NE(err.find("starting from empty values"), std::string::npos) << err;

    // Both damaged: both are moved aside, each reported.
    writeFile(folder / (kName + ".json"), "nonsense");
    writeFile(folder / (kName + ".json.bak"), "{");
    EXPECT_TRUE(reopen(err).is_null());
    EXPECT_EQ(lines(err), 2u) << err;
    // Nothing is cleared between the two halves, so the file moved aside by the first opening is
    // still there. With the backup that makes three, which is as many as the store keeps.
    EXPECT_EQ(filesNamed(".json.damaged-").size(), 2u) << "the first file of the test and this one";
    EXPECT_EQ(filesNamed(".json.bak.damaged-").size(), 1u);
}

TEST_F(KeyValueStoreTest, NestingUpToTheLimitIsKept) {
    // One object and 63 arrays make 64 levels, the deepest file still read; one more array makes
    // it damaged.
    writeFile(folder / (kName + ".json"), "{\"k\":" + std::string(63, '[') + std::string(63, ']') + "}");
    std::string err;
    EXPECT_TRUE(reopen(err).is_array());
    EXPECT_TRUE(err.empty()) << err;
}

// Something that blocks every write, or that no save could be: moved aside like a damaged file,
// so that the backup serves this run and the next write makes the file again.
TEST_F(KeyValueStoreTest, WhatStandsInTheFilesPlaceIsMovedAsideAndTheNextWriteMakesTheFile) {
    // Valid JSON of exactly this many bytes.
    const auto record = [](std::uintmax_t size) {
        // The head is 7 bytes and the tail 2, so the text gets size - 9 characters. The size must
        // be at least 9, or the unsigned subtraction wraps around.
        const std::string head = R"({"k": ")", tail = "\"}";
        return head + std::string(size - head.size() - tail.size(), 'x') + tail;
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* said;
    };
    // Each entry makes the obstacle and gives the words the log must hold. For the last one, 100
    // << 20 is 104857600, the byte count expected in the message; the small file is extended to
    // that size without writing it all.
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "it is a folder, not a file"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
        {"one byte past the largest save",
         [&](const fs::path& p) { writeFile(p, record(KeyValueStore::kLargestFile + 1)); }, "more than any save"},
        {"100 MB", [](const fs::path& p) { writeFile(p, "{}"), fs::resize_file(p, 100 << 20); }, "104857600 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(folder / (kName + ".json.bak"), R"({"k": 1})");
        const fs::path file = folder / (kName + ".json");
        // The obstacle is made in the main file's place after the backup is written, so the backup
        // is whole when the store opens.
        c.make(file);
        std::string err;
        EXPECT_EQ(reopen(err), 1);
        EXPECT_EQ(lines(err), 1u) << err;
        EXPECT_NE(err.find("'" + file.string() + "' is damaged ("), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_NE(err.find("using the backup"), std::string::npos) << err;
        EXPECT_EQ(filesNamed(".json.damaged-").size(), 1u);

        // The second half of the case: with the place now free, a write must produce a normal file
        // that the last reopen reads without any message.
        KeyValueStore store(folder, kName);
        store.set("k", 2);
        EXPECT_TRUE(store.flush() && store.sync());
        EXPECT_EQ(reopen(err), 2);
        EXPECT_TRUE(err.empty()) << err;
    }

    // The largest save there may be is read; a backup in the way is moved aside as well.
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeFile(folder / (kName + ".json"), record(KeyValueStore::kLargestFile));
    fs::create_directory(folder / (kName + ".json.bak"));
    std::string err;
    // The 9 bytes are the JSON around the text, as built by record.
    EXPECT_EQ(reopen(err).get<std::string>().size(), KeyValueStore::kLargestFile - 9);
    // The folder in the backup's place goes unreported as long as the main file is good; it comes
    // to light below, once the main file is removed.
    EXPECT_TRUE(err.empty()) << err;
    fs::remove(folder / (kName + ".json"));
    EXPECT_TRUE(reopen(err).is_null());
    EXPECT_NE(err.find("the backup '" + (folder / (kName + ".json.bak")).string() + "' is damaged (it is a folder"),
              std::string::npos)
        << err;
    EXPECT_EQ(filesNamed(".json.bak.damaged-").size(), 1u);
}

TEST_F(KeyValueStoreTest, OfTheFilesMovedAsideTheThreeLatestAreKept) {
    // Left by earlier runs: numbered within one second, the tenth after the second.
    for (const char* earlier : {".json.damaged-20200101-000000", ".json.damaged-20200101-000000-2",
                                ".json.damaged-20200101-000000-10", ".json.bak.damaged-20190101-000000"})
        writeFile(folder / (kName + earlier), "{");
    // This makes a fifth file to move aside. The limit of three covers both kinds together, so the
    // 2019 backup and the unnumbered 2020 file are dropped.
    writeFile(folder / (kName + ".json"), "not JSON");
    std::string err;
    EXPECT_TRUE(reopen(err).is_null());
    std::vector<std::string> aside = filesNamed(".damaged-");
    ASSERT_EQ(aside.size(), 3u) << err;
    // The sort is by text, so "-10" comes before "-2" although it is the later of the two; the new
    // file has a later date and comes last.
    EXPECT_EQ(aside[0], kName + ".json.damaged-20200101-000000-10");
    EXPECT_EQ(aside[1], kName + ".json.damaged-20200101-000000-2");
    EXPECT_EQ(readFile(folder / aside[2]), "not JSON") << "the one just moved aside is kept";
}

TEST_F(KeyValueStoreTest, AMissingFileFallsBackToItsBackup) {
    writeFile(folder / (kName + ".json.bak"), R"({"k": "old"})");
    std::string err;
    EXPECT_EQ(reopen(err), "old");
    EXPECT_NE(err.find("missing"), std::string::npos) << err;
}

TEST_F(KeyValueStoreTest, AfterARecoveryTheNextWriteKeepsTheGoodBackup) {
    writeFile(folder / (kName + ".json.bak"), R"({"k": 1})");
    writeFile(folder / (kName + ".json"), "{broken");
    enginetest::LogCapture logCapture;
    {
        KeyValueStore store(folder, kName);
        store.set("k", 5);
        // No sync here: the store's destruction waits for the write, so the files can be read
        // right after the block.
        EXPECT_TRUE(store.flush());
    }
    logCapture.take();
    EXPECT_EQ(json::parse(readFile(folder / (kName + ".json")))["k"], 5);
    // The damaged bytes must not take the place of the good backup, so it still holds 1 after the
    // write.
    EXPECT_EQ(json::parse(readFile(folder / (kName + ".json.bak")))["k"], 1);
}

TEST_F(KeyValueStoreTest, AFailedWriteIsReportedOnceAndRetriedByTheNextOne) {
    // A folder below a regular file cannot be made, even by root.
    const fs::path blocker = folder / "blocker";
    writeFile(blocker, "x");
    KeyValueStore store(blocker / "save", kName);
    store.set("k", "first");

    enginetest::LogCapture logCapture;
    // True means only that the write was handed over; the failure shows in the result of sync.
    EXPECT_TRUE(store.flush()) << "the write is under way";
    EXPECT_FALSE(store.sync());
    const std::string err = logCapture.take();
    EXPECT_EQ(lines(err), 1u) << err;
    EXPECT_NE(err.find("could not write"), std::string::npos) << err;
    EXPECT_TRUE(store.dirty());
    ASSERT_NE(store.get("k"), nullptr);
    EXPECT_EQ(*store.get("k"), "first") << "the value stays in memory";
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.sync()) << "the same values are tried again, since they are not on disk";
    // Once means once per attempt: the second try fails as well and logs its own line.
    EXPECT_EQ(lines(logCapture.take()), 1u);

    // With the file gone the folder can be made. Only "other" is set afterwards, so finding "k" on
    // disk shows that the failed change was not lost.
    fs::remove(blocker);
    store.set("other", true);
    EXPECT_TRUE(store.flush() && store.sync());
    const json onDisk = json::parse(readFile(store.filePath()));
    EXPECT_EQ(onDisk["k"], "first") << "the change whose write failed goes with the next write";
    EXPECT_EQ(onDisk["other"], true);
}

// The writer makes what it is given while the owner goes on; reads of the file and its backup made
// meanwhile always find whole values, and the store does not go before the newest is on disk.
TEST_F(KeyValueStoreTest, WritesInARowKeepBothFilesWholeAndEndWithTheNewest) {
    {
        // Puts a first file in place before the reader starts.
        KeyValueStore store(folder, kName);
        store.set("k", 0);
        ASSERT_TRUE(store.flush() && store.sync());
    }
    std::atomic<bool> over{false};
    std::atomic<int> reads{0};
    std::atomic<int> broken{0};
    // Until the join below, only EXPECT checks are used: an ASSERT would return with the thread
    // still joinable, and its destructor would end the whole program.
    std::thread reader([&] {
        while (!over.load()) {
            for (const fs::path& path : {folder / (kName + ".json"), folder / (kName + ".json.bak")}) {
                std::ifstream in(path, std::ios::binary);
                if (!in) continue;  // the backup before the first write
                const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                broken += json::accept(text) ? 0 : 1;
                ++reads;
            }
        }
    });
    constexpr int kWrites = 200;
    {
        // The flushes follow one another with no sync, so the writer can still be busy when the
        // block ends; destroying the store has to wait until value 200 is on disk.
        KeyValueStore store(folder, kName);
        for (int i = 1; i <= kWrites; ++i) {
            store.set("k", i);
            EXPECT_TRUE(store.flush());
        }
    }
    std::string err;
    EXPECT_EQ(reopen(err), kWrites) << "the newest values are on disk once the store is gone";
    over = true;
    reader.join();
    EXPECT_EQ(broken.load(), 0) << "of " << reads.load() << " reads";
    // Any older value will do, not exactly 199, so the test does not demand that every flush reach
    // the disk as a write of its own.
    EXPECT_LT(json::parse(readFile(folder / (kName + ".json.bak")))["k"].get<int>(), kWrites);
}

TEST_F(KeyValueStoreTest, ValuesTheFileAlreadyHoldsAreNotWrittenAgain) {
    {
        KeyValueStore store(folder, kName);
        store.set("k", 1);
        ASSERT_TRUE(store.flush() && store.sync());
    }
    // A write puts another file in place of the old one, so an unchanged inode number shows that
    // nothing was written. The struct is zeroed because the result of stat is not checked.
    const auto inode = [&] {
        struct stat status {};
        ::stat((folder / (kName + ".json")).c_str(), &status);
        return status.st_ino;
    };
    const auto before = inode();
    KeyValueStore store(folder, kName);
    store.set("k", 1);
    EXPECT_TRUE(store.flush() && store.sync());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(inode(), before);
    EXPECT_FALSE(fs::exists(store.backupPath())) << "nothing was written, so nothing became the backup";

    store.set("k", 2);
    EXPECT_TRUE(store.flush() && store.sync());
    EXPECT_NE(inode(), before);
    EXPECT_EQ(json::parse(readFile(store.backupPath()))["k"], 1);
}

// With a runtime, the owner's thread hears of a failed write at a frame, without calling the store.
TEST_F(KeyValueStoreTest, AFailedWriteIsReportedAtTheNextFramesOfTheRuntime) {
    // Declared before the store, so the runtime is still there when the store is destroyed.
    engine::Runtime runtime(enginetest::headless());
    const fs::path blocker = folder / "blocker";
    writeFile(blocker, "x");
    KeyValueStore store(blocker / "save", kName);
    store.set("k", 1);
    enginetest::LogCapture logCapture;
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(logCapture.lines().empty()) << "the frame that asked does not wait for the outcome";
    // The writer needs real time, not just frames, hence the 1 ms sleep. The bound gives it at
    // least two seconds before the test fails instead of hanging.
    for (int frame = 0; frame < 2000 && logCapture.lines().empty(); ++frame) {
        runtime.step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(logCapture.lines().size(), 1u);
    EXPECT_NE(logCapture.lines()[0].message.find("could not write"), std::string::npos);
    for (int frame = 0; frame < 5; ++frame) runtime.step(1.0 / 60);
    EXPECT_EQ(logCapture.lines().size(), 1u) << "reported once";
    EXPECT_TRUE(store.dirty());
}

TEST_F(KeyValueStoreTest, WithoutAFolderValuesLiveInMemoryOnly) {
    KeyValueStore store({}, kName);
    store.set("k", 3);
    enginetest::LogCapture logCapture;
    // With no folder flush itself fails at once, unlike a folder that cannot be made, where flush
    // succeeds and sync fails.
    EXPECT_FALSE(store.flush());
    EXPECT_NE(logCapture.take().find("no save folder"), std::string::npos);
    EXPECT_EQ(*store.get("k"), 3);
}

TEST_F(KeyValueStoreTest, TextsThatAreNotUtf8AreWrittenNotThrown) {
    KeyValueStore store(folder, kName);
    // The byte E9 alone is not valid UTF-8, and the json library's default dump throws on such
    // text.
    store.set("k", std::string("caf\xE9"));
    EXPECT_TRUE(store.flush() && store.sync());
    std::string err;
    // Only the type is checked, as the invalid byte need not come back unchanged.
    EXPECT_TRUE(reopen(err).is_string());
    EXPECT_TRUE(err.empty()) << err;
}

}  // namespace
