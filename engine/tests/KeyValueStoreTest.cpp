/*
 * Checks how a KeyValueStore saves JSON values and what it recovers when its file is missing,
 * damaged or not a regular file. Tests put bytes straight into the scratch folder as the store's
 * .json or .json.bak file, then call reopen, which gives the value under "k" and the captured log.
 * In the other direction, set changes memory, flush brings it to disk, and a fresh store or a
 * plain JSON parse shows what was written. A file found damaged is renamed and the backup read in
 * its place.
 */
#include "engine/KeyValueStore.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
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
    void SetUp() override {
        folder = enginetest::scratchFolder();
        // Several tests count the files in the folder, so leftovers of an interrupted run would
        // make them fail.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Binary mode keeps the bytes exact, which the damaged-file cases compare afterwards. The
    // parent folder must exist.
    static void writeFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A file that cannot be opened reads as an empty string, which json::parse then rejects by
    // throwing.
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Sorted, because a directory is listed in no fixed order. The part is matched anywhere in the
    // name, yet ".json.damaged-" does not match a damaged backup, whose name has
    // ".json.bak.damaged-".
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
        // Must exist before the store is opened, so that messages from opening are caught as well
        // as those from reading.
        enginetest::LogCapture logCapture;
        KeyValueStore store(folder, kName);
        const json* value = store.get("k");
        err = logCapture.take();
        // The value is copied out because the store it belongs to ends with this function. A
        // missing key gives a JSON null, so a stored null would look the same.
        return value ? *value : json();
    }

    fs::path folder;
};

// Counts newlines, so an unfinished last line is not counted.
std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(KeyValueStoreTest, ValuesComeBackWithTheirTypesFromAFreshStore) {
    // false, 0 and the empty text are there because careless code could take them for absent
    // values. The accented text is split in two literals because the a after \xA7 would be read as
    // one more hex digit.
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
        KeyValueStore store(folder, kName);
        store.set("Configuration du jeu", record);
        store.set("other", json::object());
        EXPECT_TRUE(store.dirty());
        EXPECT_TRUE(store.flush());
        EXPECT_FALSE(store.dirty());
    }
    EXPECT_TRUE(fs::exists(folder / (kName + ".json")));
    EXPECT_TRUE(filesNamed(".tmp").empty()) << "no temporary file is left behind";

    // Opened after the first store is gone, so the values can only come from the file.
    KeyValueStore again(folder, kName);
    ASSERT_NE(again.get("Configuration du jeu"), nullptr);
    const json& back = *again.get("Configuration du jeu");
    EXPECT_EQ(back, record);
    EXPECT_TRUE(back["flag"].is_boolean());
    // nlohmann treats 0 and 0.0 as equal, so the comparison of the whole record would miss an
    // integer that came back as a float.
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
    // Checked after the store's destructor has run: dropping unsaved changes must not write them
    // either.
    EXPECT_FALSE(fs::exists(notYet));
}

TEST_F(KeyValueStoreTest, EachWriteKeepsThePreviousGoodFileAsBackup) {
    KeyValueStore store(folder, kName);
    store.set("k", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(store.backupPath())) << "the first write has nothing to keep";
    store.set("k", 2);
    ASSERT_TRUE(store.flush());
    store.set("k", 3);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(json::parse(readFile(store.filePath()))["k"], 3);
    // The third flush kept the file holding 2, which replaced the earlier backup holding 1.
    EXPECT_EQ(json::parse(readFile(store.backupPath()))["k"], 2);
}

TEST_F(KeyValueStoreTest, ADamagedFileIsMovedAsideAndTheBackupServes) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Holds 2 where the backup holds 1, so the value read tells which file served.
    const std::string good = R"({"k": 2})";
    // The garbage starts with a zero byte, hence the explicit length of 10; without it the string
    // would be empty. The array and the number are valid JSON, but the top level must be an
    // object. In the last case the object and 64 arrays make 65 levels, one more than is accepted.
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
        // Without a fresh folder, files moved aside by earlier cases would add to the count of one
        // below.
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(folder / (kName + ".json.bak"), R"({"k": 1})");
        writeFile(folder / (kName + ".json"), c.bytes);

        std::string err;
        EXPECT_EQ(reopen(err), 1);
        EXPECT_EQ(lines(err), 1u) << err;
        EXPECT_NE(err.find("damaged"), std::string::npos) << err;
        EXPECT_NE(err.find("backup"), std::string::npos) << err;
        const auto aside = filesNamed(".json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(folder / aside[0]), c.bytes) << "the damaged file is kept for a look";
        // Recovery serves the backup's values from memory; the main file does not come back until
        // a flush.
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
    // The folder is not cleared between the two halves, so the second damaged file must get a name
    // of its own instead of replacing the first.
    EXPECT_EQ(filesNamed(".json.damaged-").size(), 2u) << "the first file of the test and this one";
    EXPECT_EQ(filesNamed(".json.bak.damaged-").size(), 1u);
}

TEST_F(KeyValueStoreTest, NestingUpToTheLimitIsKept) {
    // One object and 63 arrays make 64 levels, the deepest nesting accepted.
    writeFile(folder / (kName + ".json"), "{\"k\":" + std::string(63, '[') + std::string(63, ']') + "}");
    std::string err;
    EXPECT_TRUE(reopen(err).is_array());
    EXPECT_TRUE(err.empty()) << err;
}

TEST_F(KeyValueStoreTest, AFifoOrAFolderInPlaceOfTheFileIsReportedNotWaitedOn) {
    // Opening a fifo for reading normally blocks until someone writes to it, so a store that
    // simply opened its file would hang this test.
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "folder");
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(folder / (kName + ".json.bak"), R"({"k": 1})");
        const fs::path file = folder / (kName + ".json");
        if (fifo)
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            fs::create_directory(file);
        std::string err;
        EXPECT_EQ(reopen(err), 1);
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    }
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
        EXPECT_TRUE(store.flush());
    }
    // Drops the expected damage report, which is not what this test is about.
    logCapture.take();
    EXPECT_EQ(json::parse(readFile(folder / (kName + ".json")))["k"], 5);
    // The broken file was moved aside on opening, so the flush found no main file to keep and left
    // the backup at 1.
    EXPECT_EQ(json::parse(readFile(folder / (kName + ".json.bak")))["k"], 1);
}

TEST_F(KeyValueStoreTest, AFailedWriteIsReportedOnceAndRetriedByTheNextOne) {
    // A folder below a regular file cannot be made, even by root.
    const fs::path blocker = folder / "blocker";
    writeFile(blocker, "x");
    // The save folder would have to lie below a regular file, so creating it fails whatever the
    // user's rights.
    KeyValueStore store(blocker / "save", kName);
    store.set("k", "first");

    enginetest::LogCapture logCapture;
    EXPECT_FALSE(store.flush());
    const std::string err = logCapture.take();
    EXPECT_EQ(lines(err), 1u) << err;
    EXPECT_NE(err.find("could not write"), std::string::npos) << err;
    // Staying dirty is what lets a later flush try again.
    EXPECT_TRUE(store.dirty());
    ASSERT_NE(store.get("k"), nullptr);
    EXPECT_EQ(*store.get("k"), "first") << "the value stays in memory";

    // With the blocker gone the same store can create its folder: flush has to try that anew and
    // not remember the failure.
    fs::remove(blocker);
    store.set("other", true);
    EXPECT_TRUE(store.flush());
    const json onDisk = json::parse(readFile(store.filePath()));
    EXPECT_EQ(onDisk["k"], "first") << "the change whose write failed goes with the next write";
    EXPECT_EQ(onDisk["other"], true);
}

TEST_F(KeyValueStoreTest, WithoutAFolderValuesLiveInMemoryOnly) {
    // An empty path means there is no folder to save in.
    KeyValueStore store({}, kName);
    store.set("k", 3);
    enginetest::LogCapture logCapture;
    EXPECT_FALSE(store.flush());
    EXPECT_NE(logCapture.take().find("no save folder"), std::string::npos);
    EXPECT_EQ(*store.get("k"), 3);
}

TEST_F(KeyValueStoreTest, TextsThatAreNotUtf8AreWrittenNotThrown) {
    KeyValueStore store(folder, kName);
    // A lone \xE9 is not valid UTF-8, and nlohmann's dump throws on such text unless told to
    // replace or ignore it. Only the type is checked afterwards, since the text may come back
    // changed.
    store.set("k", std::string("caf\xE9"));
    EXPECT_TRUE(store.flush());
    std::string err;
    EXPECT_TRUE(reopen(err).is_string());
    EXPECT_TRUE(err.empty()) << err;
}

}  // namespace
