#pragma once

#include <gtest/gtest.h>

#include "outils/Services.hpp"

// The fixture of a test that sets services up: it starts with none in place and, whatever the
// test set up or replaced, drops them all at its end, the last set up first.
class AvecServices : public ::testing::Test {
protected:
    void SetUp() override { Services::stoppeTout(); }
    void TearDown() override { Services::stoppeTout(); }
};
