/*
 * Checks, on real files in a scratch folder rebuilt for each test, that isFile tells a regular
 * file from a folder or nothing, and that readText returns exact bytes or fails with a message
 * holding the path.
 */
#include "engine/storage/FileSystem.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"

namespace {

using engine::FileSystem;

struct FileSystemTest : testing::Test {
    std::filesystem::path folder = enginetest::scratchFolder();
    FileSystemTest() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "sub");
        // The length 7 is passed because the literal holds a zero byte: without it the string
        // would end after "one", and a reader that stops at a zero byte would go unnoticed.
        enginetest::writeText(folder / "a.txt", std::string("one\0two", 7));
    }
    ~FileSystemTest() override { std::filesystem::remove_all(folder); }
};

TEST_F(FileSystemTest, OnlyFilesAreFiles) {
    EXPECT_TRUE(FileSystem::isFile(folder / "a.txt"));
    EXPECT_FALSE(FileSystem::isFile(folder / "sub"));
    EXPECT_FALSE(FileSystem::isFile(folder / "missing.txt"));
    EXPECT_FALSE(FileSystem::isFile(""));
}

TEST_F(FileSystemTest, ReadsEveryByteAndNamesTheFileItCannotRead) {
    EXPECT_EQ(FileSystem::readText(folder / "a.txt"), std::string("one\0two", 7));
    // A FIFO with no writer must be refused at once, not waited on.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const auto& bad : {folder / "missing.txt", folder / "sub", folder / "fifo"}) {
        std::string error;
        EXPECT_FALSE(FileSystem::readText(bad, &error));
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    }
}

}  // namespace
