#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "son/FabriqueDeSon.hpp"
#include "son/plateforme/FabriqueDeSonPlateforme.hpp"

class SonNatif;
namespace extension {
class Son;
}

// Sounds through the device's native extension for the short sounds that must start without
// delay (hits, bonuses, the game's own sounds, the notes), loaded once when the factory is made;
// every other name (music, songs) plays through the runtime.
class FabriqueDeSonNatif : public FabriqueDeSon {
public:
    static constexpr std::array<std::string_view, 23> NOMS_PRECHARGES = {"cibleTouchee1",
                                                                         "cibleBoisTouchee",
                                                                         "cibleBallonTouchee",
                                                                         "cibleGarconTouchee",
                                                                         "cibleFilleTouchee",
                                                                         "cibleHommeTouchee",
                                                                         "cibleFemmeTouchee",
                                                                         "cibleCanardTouchee",
                                                                         "cibleOieToucheeEnBonus",
                                                                         "petCochon1",
                                                                         "petCochon2",
                                                                         "echec",
                                                                         "perteDeVie",
                                                                         "tir",
                                                                         "scoreCoupe",
                                                                         "A",
                                                                         "B",
                                                                         "Cg",
                                                                         "D",
                                                                         "E",
                                                                         "F",
                                                                         "G",
                                                                         "Ca"};

    // Copies into the runtime's private storage (its save folder); without a runtime, the
    // extension loads the package files themselves.
    FabriqueDeSonNatif();
    explicit FabriqueDeSonNatif(const std::filesystem::path& dossierPrive);
    ~FabriqueDeSonNatif() override;

    // The same preloaded sound at every call for a preloaded name, else a new runtime sound.
    std::shared_ptr<Son> creeSonPour(std::string_view nom) override;

private:
    std::shared_ptr<extension::Son> extension_;
    std::vector<std::pair<std::string, std::shared_ptr<SonNatif>>> precharges_;
    FabriqueDeSonPlateforme plateforme_;
};
