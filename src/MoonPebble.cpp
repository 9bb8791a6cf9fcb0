#include "MoonPebble.hpp"

#include <cmath>

#include "Jeu.hpp"
#include "affichage/gpu/assets/FournisseurDUrlDImage.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "application/Application.hpp"
#include "application/AvecStartStop.hpp"
#include "configuration/Configuration.hpp"
#include "configuration/PaquetIncomplet.hpp"
#include "configuration/Ratio.hpp"
#include "engine/Log.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextureLoader.hpp"
#include "engine/platform/Runtime.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {
// Behind the screens, where nothing is drawn yet; the theme gives the stage and the letterbox
// bands their colour.
constexpr long kCouleurDeFond = 0x16213E;
}  // namespace

MoonPebble::MoonPebble(engine::Runtime& runtime) : runtime_(runtime) {
    // The runtime's window is the device's full screen, unscaled, origin top left: nothing to set.
    ajout_ = onAddedToStage.connectOnce([this] { surAjoutALaScene(); });
}

MoonPebble::~MoonPebble() = default;

engine::Rect MoonPebble::calculeViewport(unsigned largeurEcran, unsigned hauteurEcran, double largeurDuJeu,
                                         double hauteurDuJeu) {
    const double w = largeurEcran;
    const double h = hauteurEcran;
    const double r = hauteurDuJeu / largeurDuJeu;
    if (h / w <= r) {
        const double largeur = static_cast<unsigned>(h / r);
        return {static_cast<double>(static_cast<unsigned>((w - largeur) / 2)), 0, largeur, h};
    }
    const double hauteur = static_cast<unsigned>(w * r);
    return {0, static_cast<double>(static_cast<unsigned>((h - hauteur) / 2)), w, hauteur};
}

void MoonPebble::surAjoutALaScene() {
    const auto largeurEcran = static_cast<unsigned>(runtime_.screenWidth());
    const auto hauteurEcran = static_cast<unsigned>(runtime_.screenHeight());
    try {
        auto ratio = Ratio::pour(largeurEcran, hauteurEcran);
        ratio->initialise();
        ChargeurDeNiveau::initialise(ratio->dossierDesNiveaux());
        Images::initialise(FournisseurDUrlDImage(ratio->dossierDesImages()));
    } catch (const PaquetIncomplet& erreur) {
        engine::log::error("MoonPebble", erreur.what());
        arreteLeDemarrage();
        return;
    }
    const Configuration& configuration = Configuration::instance();
    viewport_ = calculeViewport(largeurEcran, hauteurEcran, configuration.largeurDuJeu, configuration.hauteurDuJeu);
    // Every picture is made at the size the viewport draws it at.
    Images::definisEchelleDeLEcran(viewport_.width / configuration.largeurDuJeu);

    Images::instance()->assureImagesEnCache([this] { surImageDeDemarrageChargee(); }, {"fondChargement"});
    // While the start image and the level files come, the home screen's pictures and fonts
    // decode beside them; the steps below take them as they are.
    Images::instance()->prevois({"menu", "fondAccueil"});
    Polices::prevois({static_cast<int>(std::lround(configuration.taillePoliceNormale)),
                      static_cast<int>(std::lround(configuration.taillePolicePetite)),
                      static_cast<int>(std::lround(configuration.taillePoliceGrande))});
}

void MoonPebble::surImageDeDemarrageChargee() {
    try {
        montreLImageDeDemarrage();
    } catch (const RessourceAbsente& erreur) {
        // A missing picture costs the picture, not the game.
        engine::log::warningLine("MoonPebble") << "start image not shown: " << erreur.what();
    }
    ChargeurDeNiveau::instance().assureNiveauxEnCache([this] { surNiveauxCharges(); });
}

void MoonPebble::montreLImageDeDemarrage() {
    std::shared_ptr<engine::Bitmap> bitmap = Images::instance()->creeBitmap("fondChargement");
    // Its pixels go to the texture, made at the viewport's size; they are not kept beside it.
    auto image = std::make_unique<engine::Image>(
        engine::Texture(engine::TextureLoader::fromBitmap(runtime_.renderer(), *bitmap)));
    image->setPosition(viewport_.x, viewport_.y);
    image->setWidth(viewport_.width);
    image->setHeight(viewport_.height);
    auto conteneur = std::make_unique<engine::Container>();
    conteneur->adoptChild(std::move(image));
    imageDeDemarrage_ = &adoptChild(std::move(conteneur));
}

void MoonPebble::surNiveauxCharges() {
    Niveaux::instance().initialiseLesNiveauxDisponibles();
    // The home screen's pictures are made as they arrive; the other menus' backgrounds are
    // decoded only when a screen first shows them, and take no memory until then.
    auto restants = std::make_shared<int>(2);
    const auto unDeMoins = [this, restants] {
        if (--*restants == 0) surImagesDesMenusChargees();
    };
    Images& images = *Images::instance();
    images.assureImagesEnCache(unDeMoins, {"menu", "fondAccueil"}, Images::Chargement::Envoyees);
    images.assureImagesEnCache(unDeMoins, {"fondMenu", "fondChoixNiveau"}, Images::Chargement::APremiereDemande);
}

void MoonPebble::surImagesDesMenusChargees() {
    // After the levels: the variant decides lite from the available ones.
    try {
        Application::initialise(runtime_.applicationId(), Niveaux::instance().niveauxAPlat().size());
    } catch (const std::invalid_argument& erreur) {
        engine::log::error("MoonPebble", erreur.what());
        arreteLeDemarrage();
        return;
    }
    Application& application = *Application::instance();
    affichageGpu_ = std::make_unique<engine::Display>(
        runtime_, [] { return std::make_unique<Jeu>(); }, viewport_);
    affichageGpu_->setHandleLostContext(application.susceptibleDePerdreLeContexte());
    application.definisAvecStartStop(AvecStartStop::de(*affichageGpu_));
    const Configuration& configuration = Configuration::instance();
    affichageGpu_->setStageSize(configuration.largeurDuJeu, configuration.hauteurDuJeu);
    affichageGpu_->stage().setColor(kCouleurDeFond);
    affichageGpu_->setAntiAliasing(2);
    contexte_ = affichageGpu_->onContextCreated.connect([this] { surContexteCree(); });
}

void MoonPebble::surContexteCree() {
    // A later creation, after a loss, is the display's own business.
    if (contexteDejaCree_) return;
    contexteDejaCree_ = true;
    if (imageDeDemarrage_) {
        removeChild(*imageDeDemarrage_);
        imageDeDemarrage_ = nullptr;
    }
    affichageGpu_->start();
}

void MoonPebble::arreteLeDemarrage() {
    codeDErreur_ = 1;
    runtime_.quit();
}
