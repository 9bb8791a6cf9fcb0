/*
 * Checks the log watch from both sides: an unread warning or error fails the test, while lines
 * that were read, or are mere information, do not.
 */
#include "harness/JournalSurveille.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/Log.hpp"

namespace {

TEST(JournalSurveille, AWarningOrErrorNobodyReadFailsTheTest) {
    // The inner block ends the watch inside the macro, where its failure can be caught.
    EXPECT_NONFATAL_FAILURE(
        {
            JournalSurveille journal;
            engine::log::warning("Images", "no atlas");
        },
        "moonpebble: Images: no atlas");
    EXPECT_NONFATAL_FAILURE(
        {
            JournalSurveille journal;
            engine::log::error("Store", "lost");
        },
        "moonpebble: Store: lost");
}

TEST(JournalSurveille, LinesReadAndInfoLinesPass) {
    JournalSurveille journal;
    engine::log::warning("Images", "no atlas");
    EXPECT_EQ(journal.lis(), "moonpebble: Images: no atlas\n");
    engine::log::info("Images", "loaded");
}

}  // namespace
