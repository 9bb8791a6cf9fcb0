/*
 * Gives the level launcher its GPU display. The picture names computed before the launch are kept
 * in images_, loaded through the Images cache and released from it after the quit; a launch is
 * refused when a file its objects are drawn from is absent. Between the two, element events add
 * display objects to racine_ or take them off. In debug mode two keys also toggle the statistics
 * and the hit boxes. racine_ is only referenced, so it must outlive the launcher.
 */
#include "lancement/gpu/LanceurDeNiveauGpu.hpp"

#include "affichage/gpu/apparence/ApparenceGpu.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "application/Application.hpp"
#include "engine/Log.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/StatsDisplay.hpp"
#include "engine/input/Keyboard.hpp"
#include "evenement/BusDEvenement.hpp"
#include "monde/Monde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "objet/HitBox.hpp"
#include "objet/Touchable.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "outils/AvecApparence.hpp"
#include "ressource/ChargeurDeRessource.hpp"

namespace {
// Null when the element's appearance is of another kind; both callers test for it.
ApparenceGpu* apparenceGpu(AvecApparence& element) { return dynamic_cast<ApparenceGpu*>(&element.apparence()); }

// Readable at arm's length on a phone.
constexpr int TAILLE_STATISTIQUES = 30;
}  // namespace

LanceurDeNiveauGpu::LanceurDeNiveauGpu(engine::Container& racine) : racine_(racine) {}

// The root can live on after the launcher, so the rectangles added to it are taken off here.
LanceurDeNiveauGpu::~LanceurDeNiveauGpu() { retireLesHitBoxes(); }

std::vector<std::string> LanceurDeNiveauGpu::nomsDesImages(const DescriptionNiveau& niveau) {
    const std::string id = niveau.id.value_or("");
    std::vector<std::string> noms;
    // An id "foret" gives "foret", "foret2", "foret3" and then the common name; without an id only
    // the common name is left.
    if (!id.empty()) noms = {id, id + "2", id + "3"};
    noms.emplace_back(ChargeurDeNiveau::COMMUN);
    return noms;
}

void LanceurDeNiveauGpu::chargeLesImages(const DescriptionNiveau& niveau, std::function<void()> pret) {
    // Kept as a member so that apresQuitte releases the very names requested here.
    images_ = nomsDesImages(niveau);
    Images* images = Images::instance();
    if (!images) {
        engine::log::error("LanceurDeNiveau", "aucun cache d'images : le niveau est lancé sans ses images");
        // pret still has to run, or the caller would wait for a level that never comes.
        if (pret) pret();
        return;
    }
    // The menus' backgrounds are not drawn in a level: what still shows one (the loading screen)
    // keeps it until it goes, and the menus make them again on the way back.
    images->relacheLesTextures({"fondAccueil", "fondMenu", "fondChoixNiveau"});
    // Each picture is uploaded as it arrives: the level's first frame has nothing left to upload.
    images->assureImagesEnCache(std::move(pret), images_, Images::Chargement::Envoyees);
}

std::vector<std::string> LanceurDeNiveauGpu::imagesManquantes(const DescriptionNiveau& niveau) const {
    std::vector<std::string> manquantes;
    Images* images = Images::instance();
    // Without a cache chargeLesImages went on without pictures, so nothing counts as missing here
    // either and the launch is not refused.
    if (!images) return manquantes;
    const FournisseurDUrlDImage& urls = images->fournisseurDUrlDImage();
    const ChargeurDeRessource& fichiers = images->chargeur();
    const auto verifie = [&](const std::string& chemin) {
        if (!fichiers.ressourcePour(chemin)) manquantes.push_back(chemin);
    };
    if (niveau.decor && !niveau.decor->empty()) verifie(urls.urlBitmapPour(*niveau.decor));
    // Each group needs two files, the atlas and its bitmap, and they are checked separately, so
    // the error line can name both.
    for (const std::string& groupe : groupesNecessaires(niveau)) {
        verifie(urls.urlAtlasPour(groupe));
        verifie(urls.urlBitmapAtlasPour(groupe));
    }
    return manquantes;
}

void LanceurDeNiveauGpu::elementActive(AvecApparence& element) {
    if (ApparenceGpu* apparence = apparenceGpu(element)) {
        racine_.addChild(apparence->displayObject());
        return;
    }
    engine::log::error("LanceurDeNiveau", "un élément sans apparence GPU ne peut pas être montré");
}

void LanceurDeNiveauGpu::elementDesactive(AvecApparence& element) {
    ApparenceGpu* apparence = apparenceGpu(element);
    if (!apparence) return;
    engine::DisplayObject& objet = apparence->displayObject();
    // An element that is not, or no longer, a direct child of the root is left where it is.
    if (objet.parent() == &racine_) racine_.removeChild(objet);
}

void LanceurDeNiveauGpu::apresLancement() {
    const Application* application = Application::instance();
    // Reached only after a successful launch. The key listening needs no removal of its own:
    // demonte takes the launcher off the bus.
    if (application && application->debug())
        if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::SAISIE_CLAVIER);
}

void LanceurDeNiveauGpu::apresQuitte() {
    // These pointers lead to children of the root, so they are dropped before the root is emptied
    // and can no longer be followed afterwards.
    hitBoxes_.clear();
    racine_.removeChildren();
    // The statistics hang on the stage, not on the root, so emptying the root does not remove
    // them.
    if (statistiques_) statistiques_->removeFromParent();
    if (Images* images = Images::instance()) images->videLeCache(images_);
}

void LanceurDeNiveauGpu::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    // Anything but a key goes to the base, which handles the element events; without this call no
    // element would be shown.
    if (&evenement != &Evenement::SAISIE_CLAVIER) {
        LanceurDeNiveauBase::evenementSurvenu(evenement, charge);
        return;
    }
    const engine::KeyboardEvent* touche = charge.objet<engine::KeyboardEvent>();
    // Only the press counts; reacting to the release as well would undo the toggle at once.
    if (!touche || !touche->isDown()) return;
    if (touche->isLetter('f'))
        basculeLesStatistiques();
    else if (touche->isLetter('h'))
        basculeLesHitBoxes();
}

// The object is kept when hidden, so having a parent, not existing, is what means shown.
bool LanceurDeNiveauGpu::statistiquesAffichees() const { return statistiques_ && statistiques_->parent(); }

void LanceurDeNiveauGpu::basculeLesStatistiques() {
    if (statistiquesAffichees()) {
        statistiques_->removeFromParent();
        return;
    }
    engine::Stage* scene = racine_.stage();
    // The root has no stage while it is not attached to one, and there is then nowhere to show
    // them.
    if (!scene) return;
    if (!statistiques_) {
        try {
            statistiques_ =
                std::make_unique<engine::StatsDisplay>(Polices::pourTaille(TAILLE_STATISTIQUES), TAILLE_STATISTIQUES);
        } catch (const std::exception& erreur) {
            // A failure here, such as a font that cannot be made, leaves statistiques_ null: the
            // level plays on and the next press tries again.
            engine::log::errorLine("LanceurDeNiveau") << "pas de statistiques : " << erreur.what();
            return;
        }
    }
    // Over the screens too.
    scene->addChild(*statistiques_);
}

void LanceurDeNiveauGpu::basculeLesHitBoxes() {
    if (!hitBoxes_.empty()) {
        retireLesHitBoxes();
        return;
    }
    Monde* monde = Monde::courant();
    if (!monde) return;
    // Each rectangle takes the position and size of its box at this moment and is not updated
    // afterwards; toggling twice draws them afresh.
    auto montre = [this](const AvecNotionDEspace& boite) {
        auto& quad = racine_.emplaceChild<engine::Quad>(boite.largeur(), boite.hauteur(), 0xFF0000);
        quad.setPosition(boite.x(), boite.y());
        quad.setAlpha(0.5);
        hitBoxes_.push_back(&quad);
    };
    for (Touchable* touchable : monde->touchables())
        if (touchable) montre(touchable->hitBox());
    if (LancePierre* lancePierre = monde->lancePierre())
        if (Projectile* projectile = lancePierre->projectile()) montre(projectile->hitBox());
}

void LanceurDeNiveauGpu::retireLesHitBoxes() {
    for (engine::Quad* quad : hitBoxes_)
        if (quad->parent() == &racine_) racine_.removeChild(*quad);
    // An empty list is how basculeLesHitBoxes knows that nothing is shown, so it must be emptied
    // together with the removal.
    hitBoxes_.clear();
}
