#include "application/ExecutionDuJeu.hpp"

#include "MoonPebble.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "application/Application.hpp"
#include "configuration/Configuration.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Audio.hpp"
#include "engine/Runtime.hpp"
#include "engine/Stage.hpp"
#include "evenement/BusDEvenement.hpp"
#include "evenement/PropagateurSaisieUtilisateurVersBus.hpp"
#include "internationalisation/Localisation.hpp"
#include "internationalisation/Messages.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "niveau/Niveaux.hpp"
#include "outils/FabriqueDeChronometre.hpp"
#include "outils/GestionnaireDAleas.hpp"
#include "outils/Jongleur.hpp"
#include "outils/Services.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/FabriqueDeSon.hpp"

namespace {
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
    runtime_ = std::make_unique<engine::Runtime>(std::move(reglages));
    GestionnaireDeSauvegarde::initialise(runtime_->saveDir());
    // Read now, so that a fault in the message files shows at start-up, not at the first text.
    Localisation::instance().bundle(Messages::BUNDLE);

    moonPebble_ = std::make_unique<MoonPebble>(*runtime_);
    runtime_->nativeStage().addChild(*moonPebble_);
}

ExecutionDuJeu::~ExecutionDuJeu() {
    // The game's display and textures go before the runtime they draw with.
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
