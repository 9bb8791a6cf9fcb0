#pragma once

#include <gtest/gtest.h>

#include "evenement/BusDEvenement.hpp"
#include "outils/Jongleur.hpp"

// A fresh bus and a fresh level clock for each test, both gone after it.
class AvecHorlogeDeNiveau : public ::testing::Test {
protected:
    void SetUp() override {
        BusDEvenement::initialise();
        Jongleur::initialise();
    }
    void TearDown() override {
        Jongleur::stoppe();
        BusDEvenement::definisInstance(nullptr);
    }
    Jongleur& jongleur() { return *Jongleur::instance(); }
};
