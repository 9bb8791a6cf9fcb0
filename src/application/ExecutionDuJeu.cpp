#include "application/ExecutionDuJeu.hpp"

#include <stdexcept>
#include <string>

#include "MoonPebble.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "application/Application.hpp"
#include "commandeUtilisateur/EcouteurDImpactDeTir.hpp"
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Audio.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Stage.hpp"
#include "internationalisation/Localisation.hpp"
#include "internationalisation/Messages.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "monde/Monde.hpp"
#include "outils/GestionnaireDAleas.hpp"
#include "outils/Services.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "son/ConsoleDeMixage.hpp"

namespace {
// A level left running (the run ended in it) goes with its listeners and its world.
void arreteLeNiveau() {
    ApplicateurDesReglesDuJeu::stoppe();
    EcouteurDeCommandeUtilisateur::stoppe();
    EcouteurDImpactDeTir::stoppe();
    Monde::stoppe();
}

// Nothing of a run keeps sounding into the next one, nor outlives the audio device.
void arreteLesSons() {
    ConsoleDeMixage& console = ConsoleDeMixage::instance();
    for (const auto& son : console.sonsEnJeu()) console.stoppe(son);
}
}  // namespace

ExecutionDuJeu::ExecutionDuJeu(const OptionsDeLancement& options, const std::filesystem::path& dossierDuPaquet,
                               bool sansEcran) {
    if (options.graine) GestionnaireDAleas::definisGraine(*options.graine);
    // A run tells each missing file or name once, as a fresh process would.
    engine::log::forgetReports();
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(dossierDuPaquet);
    Application::definisRuntimeDeDebogage(options.debug);
    // A debugging runtime shows the info and debug lines too (the sound extension's traces).
    engine::log::setVerbose(Application::runtimeDeDebogageActif());

    engine::RuntimeOptions reglages;
    reglages.screenWidth = options.largeurEcran;
    reglages.screenHeight = options.hauteurEcran;
    reglages.applicationId = options.identifiantApplication;
    reglages.saveDir = options.dossierDeSauvegarde;
    reglages.preferenceOrganisation = ORGANISATION;
    reglages.preferenceApplication = NOM_DE_DOSSIER;
    reglages.title = TITRE;
    reglages.preferredLanguages = options.langues;
    reglages.headless = sansEcran;
    // Scenarios and the headless game run faster than real time: sounds keep to their frames.
    reglages.soundOnFrameClock = sansEcran || !options.scenario.empty();
    runtime_ = std::make_unique<engine::Runtime>(std::move(reglages));
    // Unseen, the game would play on with nothing to end it; a scenario ends by itself.
    if (!sansEcran && options.scenario.empty() && runtime_->headless())
        throw std::runtime_error("no screen to show the game on (SDL's video driver is \"" + runtime_->videoDriver() +
                                 "\"): set DISPLAY, or play a scenario with --scenario FILE --out DIR");
    GestionnaireDeSauvegarde::initialise(runtime_->saveDir());
    // Read now, so that a fault in the message files shows at start-up, not at the first text.
    Localisation::instance().bundle(Messages::BUNDLE);

    moonPebble_ = std::make_unique<MoonPebble>(*runtime_);
    runtime_->nativeStage().addChild(*moonPebble_);
}

ExecutionDuJeu::~ExecutionDuJeu() {
    // The level's elements, then the game's display and textures, go before the runtime they draw with.
    arreteLeNiveau();
    moonPebble_.reset();
    Polices::stoppe();
    Images::stoppe();
    arreteLesSons();
    engine::Audio::close();
}

int ExecutionDuJeu::joue() {
    runtime_->run();
    return codeDeSortie();
}

void ExecutionDuJeu::oublieLesServices() { Services::stoppeTout(); }

int ExecutionDuJeu::codeDeSortie() const { return moonPebble_->codeDErreur().value_or(0); }
