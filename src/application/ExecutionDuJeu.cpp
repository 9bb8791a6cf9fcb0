#include "application/ExecutionDuJeu.hpp"

#include "MoonPebble.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Runtime.hpp"
#include "engine/Stage.hpp"
#include "outils/GestionnaireDAleas.hpp"

ExecutionDuJeu::ExecutionDuJeu(const OptionsDeLancement& options, const std::filesystem::path& dossierDuPaquet,
                               bool sansEcran) {
    if (options.graine) GestionnaireDAleas::definisGraine(*options.graine);
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(dossierDuPaquet);

    engine::RuntimeOptions reglages;
    reglages.screenWidth = options.largeurEcran;
    reglages.screenHeight = options.hauteurEcran;
    reglages.applicationId = options.identifiantApplication;
    reglages.saveDir = options.dossierDeSauvegarde;
    reglages.preferredLanguages = options.langues;
    reglages.headless = sansEcran;
    runtime_ = std::make_unique<engine::Runtime>(std::move(reglages));

    moonPebble_ = std::make_unique<MoonPebble>(*runtime_);
    runtime_->nativeStage().addChild(*moonPebble_);
}

ExecutionDuJeu::~ExecutionDuJeu() {
    // The game's display and textures go before the runtime they draw with.
    moonPebble_.reset();
    Images::stoppe();
}

int ExecutionDuJeu::joue() {
    runtime_->run();
    return codeDeSortie();
}

int ExecutionDuJeu::codeDeSortie() const { return moonPebble_->codeDErreur().value_or(0); }
