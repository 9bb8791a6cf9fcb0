#pragma once

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.hpp"

// Watches the log for as long as it lives: a warning or an error nobody read with lis() fails the
// running test when the watch ends. Every fixture built on AvecServices has one; put one at the top
// of another test that must not complain.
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
