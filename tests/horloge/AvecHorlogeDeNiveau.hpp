#pragma once

#include "evenement/BusDEvenement.hpp"
#include "harness/AvecServices.hpp"
#include "horloge/Jongleur.hpp"

// A fresh bus and a fresh level clock for each test, both gone after it.
class AvecHorlogeDeNiveau : public AvecServices {
protected:
    void SetUp() override {
        AvecServices::SetUp();
        BusDEvenement::initialise();
        Jongleur::initialise();
    }
    Jongleur& jongleur() { return *Jongleur::instance(); }
};
