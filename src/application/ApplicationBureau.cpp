#include "application/ApplicationBureau.hpp"

#include "engine/Log.hpp"
#include "engine/input/Keyboard.hpp"
#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "extension/Son.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/natif/FabriqueDeSonNatif.hpp"
#include "son/plateforme/FabriqueDeSonPlateforme.hpp"

namespace {
void poste(const Evenement& evenement, const Charge& charge = {}) {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->evenementSurvenu(evenement, charge);
}
}  // namespace

void ApplicationBureau::demarre() {
    Application::demarre();
    engine::Runtime* runtime = engine::Runtime::instance();
    if (!runtime) {
        engine::log::warning("ApplicationBureau", "no runtime to hook the platform variant on");
        return;
    }
    runtime->keepAwake(true);
    // A listener may prevent the key's default action while the runtime is still dispatching,
    // since the bus delivers at once.
    toucheEnfoncee_ = runtime->onKeyDown.connect([this](engine::KeyboardEvent& e) { surToucheEnfoncee(e); });
    activation_ = runtime->onActivate.connect([this] { surActivation(); });
    desactivation_ = runtime->onDeactivate.connect([this] { surDesactivation(); });
}

void ApplicationBureau::surToucheEnfoncee(engine::KeyboardEvent& evenement) {
    poste(Evenement::SAISIE_CLAVIER, Charge::objet(evenement));
}

void ApplicationBureau::surActivation() {
    if (AvecStartStop* affichage = avecStartStop()) affichage->start();
    poste(Evenement::JEU_REPRIS);
}

void ApplicationBureau::surDesactivation() {
    // The level pauses while the display still runs, so its pause screen is in place when the
    // display comes back.
    poste(Evenement::JEU_DESACTIVE);
    if (AvecStartStop* affichage = avecStartStop()) affichage->stop();
}

std::unique_ptr<FabriqueDeSon> ApplicationBureau::nouvelleFabriqueDeSon() {
    // The desktop registers no native sound extension, so there the runtime plays every sound.
    if (extension::Son::supporte()) return std::make_unique<FabriqueDeSonNatif>();
    return std::make_unique<FabriqueDeSonPlateforme>();
}

void ApplicationBureau::jeuQuitte() {
    if (engine::Runtime* runtime = engine::Runtime::instance()) runtime->quit();
}

std::vector<std::string> ApplicationBureau::codesLanguesPreferees() const {
    if (engine::Runtime* runtime = engine::Runtime::instance()) return runtime->preferredLanguages();
    return {};
}
