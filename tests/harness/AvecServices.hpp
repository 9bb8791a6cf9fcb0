#pragma once

#include <gtest/gtest.h>

#include "harness/JournalSurveille.hpp"
#include "outils/Services.hpp"

// The fixture of a test that sets services up: it starts with none in place and, whatever the
// test set up or replaced, drops them all at its end, the last set up first. It also watches the
// log: a warning or an error that the test did not read (journalSurveille_.lis(), or a capture of
// its own) fails it.
//
// The first drop is in the constructor, not in SetUp: a derived fixture's members (a temporary
// save folder, a package) are built after this base and may set services up themselves, which a
// drop in SetUp would take away again. The last is in the destructor too, for what those members
// set up as they go.
class AvecServices : public ::testing::Test {
protected:
    AvecServices() { Services::stoppeTout(); }
    ~AvecServices() override { Services::stoppeTout(); }
    void TearDown() override { Services::stoppeTout(); }

    JournalSurveille journalSurveille_;
};
