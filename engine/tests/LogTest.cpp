/*
 * Checks that log entries reach the installed handler, that a handler may itself log or throw, and
 * how the default line is put together. The fixture swaps in a handler that collects entries in
 * lines_ and puts the earlier one back afterwards.
 */
#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Captured {
    engine::log::Level level;
    std::string source;
    std::string message;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::log::setHandler([this](const engine::log::Entry& e) {
            // Copied into strings of its own, as the entry is only lent for the call.
            lines_.push_back({e.level, std::string(e.source), std::string(e.message)});
        });
    }
    // The handler holds this, so it must be gone before the fixture is.
    void TearDown() override { engine::log::setHandler(std::move(previous_)); }

    std::vector<Captured> lines_;
    engine::log::Handler previous_;
};

TEST_F(LogTest, LinesReachTheHandlerWithLevelSourceAndMessage) {
    engine::log::error("Images", "no atlas");
    engine::log::warningLine("Store") << "value " << 42 << " ignored";
    // The streamed pieces count as one entry, complete once their statement ends.
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[0].level, engine::log::Level::Error);
    EXPECT_EQ(lines_[0].source, "Images");
    EXPECT_EQ(lines_[0].message, "no atlas");
    EXPECT_EQ(lines_[1].level, engine::log::Level::Warning);
    EXPECT_EQ(lines_[1].message, "value 42 ignored");
}

TEST_F(LogTest, AHandlerThatLogsDoesNotRecurseAndAThrowingOneLeavesTheLogWorking) {
    engine::log::setHandler([this](const engine::log::Entry& e) {
        lines_.push_back({e.level, std::string(e.source), std::string(e.message)});
        // Without a guard in the log this call would enter the handler again without end.
        engine::log::error("inner", "again");
        if (e.message == "throw") throw 1;
    });
    engine::log::info("outer", "once");
    EXPECT_THROW(engine::log::info("outer", "throw"), int);
    engine::log::info("outer", "after");
    // "once", "throw" and "after": the inner entries never get here, and the throw does not leave
    // the guard set.
    ASSERT_EQ(lines_.size(), 3u);
    EXPECT_EQ(lines_[2].message, "after");
}

TEST(Log, TheDefaultLineNamesTheGameTheSourceAndTheMessage) {
    // The level does not appear in the text.
    EXPECT_EQ(engine::log::format({engine::log::Level::Warning, "Images", "no atlas"}), "moonpebble: Images: no atlas");
}

}  // namespace
