#include "application/ExecutionDuJeu.hpp"

#include "MoonPebble.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "application/Application.hpp"
#include "commandeUtilisateur/EcouteurDImpactDeTir.hpp"
#include "commandeUtilisateur/EcouteurDeCommandeUtilisateur.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Audio.hpp"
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
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(dossierDuPaquet);
    Application::definisRuntimeDeDebogage(options.debug);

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
    // Scenarios and the headless game run faster than real time: sounds and loads keep to their
    // frames.
    reglages.soundOnFrameClock = sansEcran || !options.scenario.empty();
    reglages.loadsOnFrameClock = reglages.soundOnFrameClock;
    runtime_ = std::make_unique<engine::Runtime>(std::move(reglages));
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
