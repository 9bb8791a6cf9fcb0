#pragma once

#include "evenement/EcouteurDEvenement.hpp"

class BusDEvenement;

// Saves the progress record, when one was made, as the application goes to the background or is
// quit, and waits until the store's writes are on the device: a system may kill a background game
// without a word, and what the player earned since the last save would go with it.
class SauvegardeDeLaProgression : public EcouteurDEvenement {
public:
    // Listens to that bus until it is destroyed (the bus holds it weakly).
    explicit SauvegardeDeLaProgression(BusDEvenement& bus);

    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
};
