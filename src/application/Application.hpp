#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "application/AvecStartStop.hpp"
#include "evenement/EcouteurDEvenement.hpp"
#include "langue/FournisseurDeCodeLangue.hpp"
#include "outils/Service.hpp"

class FabriqueDeSon;

// The platform variant of this run: answers every question that depends on the edition or the
// device (lite, debugging runtime, may the game close itself, may the GPU context be lost, the
// store link, the user's languages, the sound back-end) and, from demarre(), installs the
// platform hooks. The base answers for no real device; the variants below ApplicationBureau do.
//
// A service: null until initialise(identifiant); definisInstance puts another variant in place
// (the current one stopped first), not initialised nor started; stoppe unregisters the instance
// from the bus and releases it (end of a run, tests).
class Application : public EcouteurDEvenement, public FournisseurDeCodeLangue, public Service<Application> {
public:
    static constexpr std::string_view ID_ANDROID = "com.korvu.moonpebbleandroid";
    static constexpr std::string_view ID_ANDROID_LITE = "com.korvu.moonpebbleandroidlite";
    static constexpr std::string_view ID_ANDROID_HD = "com.korvu.moonpebbleandroidhd";
    static constexpr std::string_view ID_ANDROID_HD_LITE = "com.korvu.moonpebbleandroidhdlite";
    static constexpr std::string_view ID_IPHONE = "com.korvu.moonpebbleiphone";
    static constexpr std::string_view ID_IPHONE_LITE = "com.korvu.moonpebbleiphonelite";
    static constexpr std::string_view ID_IPAD = "com.korvu.moonpebbleipad";
    static constexpr std::string_view ID_IPAD_LITE = "com.korvu.moonpebbleipadlite";

    // The variant of another identifier takes over, the current one stopped first.
    static constexpr bool REMPLACABLE = true;

    Application() = default;
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The variant of the identifier becomes the instance, then decides lite from the number of
    // available levels, all chapters together (the catalogue's count once it is built). An
    // identifier outside the table throws std::invalid_argument "Application non reconnue : " +
    // identifier; the instance is left as it was.
    static void initialise(std::string_view identifiant, std::size_t niveauxDisponibles);
    // A debugging runtime even in a release build (the command line's --debug).
    static void definisRuntimeDeDebogage(bool actif);
    // A build of the debug preset, or --debug: what debug() answers, before any variant exists.
    static bool runtimeDeDebogageActif();

    // Registers for "jeu quitté"; the real variants also install the platform hooks.
    virtual void demarre();
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
    // A new factory at each call.
    virtual std::unique_ptr<FabriqueDeSon> nouvelleFabriqueDeSon();
    virtual void jeuQuitte();
    std::vector<std::string> codesLanguesPreferees() const override;
    virtual bool fermable() const { return true; }
    virtual bool susceptibleDePerdreLeContexte() const { return false; }
    // The edition's store page.
    virtual std::string url() const;
    bool debug() const;
    bool lite() const { return lite_; }

    // Null until the main class hands over the GPU display.
    AvecStartStop* avecStartStop() const { return avecStartStop_.get(); }
    void definisAvecStartStop(std::unique_ptr<AvecStartStop> avecStartStop) {
        avecStartStop_ = std::move(avecStartStop);
    }

    // Decides lite: two available levels or fewer.
    virtual void initialise(std::size_t niveauxDisponibles);
    void quandStoppe();

private:
    bool lite_ = false;
    std::unique_ptr<AvecStartStop> avecStartStop_;
};
