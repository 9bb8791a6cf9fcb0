#pragma once

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.hpp"

// Watches the log for as long as it lives: a warning or an error nobody read with lis() fails the
// running test when the watch ends. Put one at the top of a test that must not complain, or derive
// a suite's fixture from AvecJournalSurveille.
class JournalSurveille {
public:
    JournalSurveille() = default;
    JournalSurveille(const JournalSurveille&) = delete;
    JournalSurveille& operator=(const JournalSurveille&) = delete;
    ~JournalSurveille() {
        const std::string inattendu = capture_.problems();
        EXPECT_TRUE(inattendu.empty()) << "unexpected log lines:\n" << inattendu;
    }

    // Every line logged since the last call, one printed line each; what is read is expected.
    std::string lis() { return capture_.take(); }

private:
    enginetest::LogCapture capture_;
};

class AvecJournalSurveille : public ::testing::Test {
protected:
    JournalSurveille journal_;
};
