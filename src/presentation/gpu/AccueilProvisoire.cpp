/*
 * Assembles a still home page in the constructor: the background, the title, then the play label.
 * The pictures sit inside a guard and the label outside it, so a missing picture resource is
 * logged and the label is still built.
 */
#include "presentation/gpu/AccueilProvisoire.hpp"

#include <cmath>

#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "configuration/Configuration.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/TextField.hpp"
#include "engine/TextureAtlas.hpp"
#include "internationalisation/Messages.hpp"
#include "ressource/RessourceAbsente.hpp"

AccueilProvisoire::AccueilProvisoire() {
    setTouchable(false);
    const Configuration& configuration = Configuration::instance();
    Images& images = *Images::instance();
    // One guard covers both pictures: an absent background skips the title too, while an absent
    // menu atlas leaves the background already added in place.
    try {
        adoptChild(images.creeImage("fondAccueil"));
        engine::Texture titre = images.atlasDeNom("menu")->texture("titre");
        if (titre) {
            auto& image = emplaceChild<engine::Image>(titre);
            image.setPosition((configuration.largeurDuJeu - image.width()) / 2, configuration.hauteurDuJeu * 0.06);
        }
    } catch (const RessourceAbsente& erreur) {
        engine::log::warningLine("AccueilProvisoire") << "home pictures not shown: " << erreur.what();
    }
    // Rounded because the font is picked by whole size: 23.6 gives 24, and the field is then 48
    // high.
    const int taille = static_cast<int>(std::lround(configuration.taillePoliceGrande));
    engine::TextFormat format{Polices::pourTaille(taille), static_cast<double>(taille), 0xFFFFFF};
    auto& texte = emplaceChild<engine::TextField>(configuration.largeurDuJeu, taille * 2.0,
                                                  Messages::pour("boutonJouer.texte"), format);
    texte.setHAlign(engine::HAlign::Center);
    texte.setPosition(0, configuration.hauteurDuJeu * 0.7);
}
