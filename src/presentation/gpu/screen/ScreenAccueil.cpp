/*
 * Builds the home screen's buttons and wires them to the signals that the view relays.
 * doInitialize() makes the permanent buttons, then listens to the two notifiers, if the view has
 * filled them, to show or hide the quit button and to add the buy button. Positions are functions
 * of the screen and control sizes, run at the drawing, so they follow a change of either. The buy
 * button is fitted between the quit and credits buttons, which therefore have to exist before it.
 */
#include "presentation/gpu/screen/ScreenAccueil.hpp"

#include <algorithm>
#include <cmath>

#include "affichage/gpu/assets/Images.hpp"
#include "application/Application.hpp"
#include "configuration/Configuration.hpp"
#include "engine/Log.hpp"
#include "engine/display/Quad.hpp"
#include "internationalisation/Messages.hpp"
#include "presentation/gpu/screen/ContratAccueil.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {
// Font sizes are configured as decimals and rounded to the nearest whole: 23.5 gives 24.
int taille(double t) { return static_cast<int>(std::lround(t)); }

// At alpha 0 the skin gives the button a surface without showing it: only the label and its
// underline are seen.
std::unique_ptr<engine::Quad> surfaceInvisible() {
    auto q = std::make_unique<engine::Quad>(1, 1, 0xFFFFFF);
    q->setAlpha(0);
    return q;
}
}  // namespace

// Each member is exposed under the contract's constant, so a wrong name or signal type does not
// compile.
ScreenAccueil::ScreenAccueil() {
    expose(ContratAccueil::notificateurBoutonQuitterAfficheDefini, notificateurBoutonQuitterAfficheDefini);
    expose(ContratAccueil::notificateurBoutonAcheterAfficheDefini, notificateurBoutonAcheterAfficheDefini);
    expose(ContratAccueil::onJeu, onJeu);
    expose(ContratAccueil::onOptions, onOptions);
    expose(ContratAccueil::onQuitter, onQuitter);
    expose(ContratAccueil::onDebug, onDebug);
    expose(ContratAccueil::onInfo, onInfo);
    expose(ContratAccueil::onAcheter, onAcheter);
}

std::unique_ptr<engine::Image> ScreenAccueil::fond() const { return imageDe("fondAccueil"); }

void ScreenAccueil::place(engine::ui::Control& controle, std::function<engine::Point(double, double)> position) {
    // The closure outlives this call, so it holds the control's address; the control must stay
    // alive as long as the placing is run.
    engine::ui::Control* c = &controle;
    positionneAuDessin(controle, [c, position = std::move(position)] {
        // Validated first, or the sizes handed to the position function could date from before the
        // last change of text or skin.
        c->validate();
        const engine::Point p = position(c->actualWidth(), c->actualHeight());
        c->setPosition(p.x, p.y);
    });
}

void ScreenAccueil::doInitialize() {
    retour()->setVisible(false);
    const Configuration& configuration = Configuration::instance();

    auto& jouer = adoptChild(FabriqueDeControle::creeBoutonTexture("bouton", &onJeu));
    jouer.definisTexte(Messages::pour("boutonJouer.texte"), taille(configuration.taillePoliceGrande));
    // The factor shares out the room left beside the button: on a screen 1000 wide, a button of
    // 200 goes to x = 640, leaving 160 on its right.
    place(jouer, [this](double w, double) { return engine::Point{(largeur() - w) * 0.8, 0.25 * hauteur()}; });

    auto& options = adoptChild(FabriqueDeControle::creeBoutonTexture("options", &onOptions));
    place(options, [this](double w, double) { return engine::Point{(largeur() - w) * 0.98, 0.6 * hauteur()}; });

    _boutonQuitter = &adoptChild(FabriqueDeControle::creeBoutonTexture("quitter", &onQuitter));
    place(*_boutonQuitter, [this](double, double h) {
        return engine::Point{petiteMarge(), hauteur() - h - petiteMarge()};
    });

    auto& credits = adoptChild(FabriqueDeControle::creeBoutonTexture("credits", &onInfo));
    // Kept because the buy button measures it to know its own room.
    _boutonCredits = &credits;
    place(credits, [this](double w, double h) {
        return engine::Point{largeur() - w - petiteMarge(), hauteur() - h - petiteMarge()};
    });

    // Without a debugging application no button is made and boutonDebug() returns null.
    if (Application::instance() && Application::instance()->debug()) {
        _boutonDebug = &adoptChild(FabriqueDeControle::creeBouton("{ Debug }", &onDebug));
        place(*_boutonDebug, [this](double w, double h) {
            // Two button heights stay free below it: with a height of 600, a button of 40 and a
            // margin of 10, y is 470 and the bottom edge 510.
            return engine::Point{(largeur() - w) * 0.5, hauteur() - 3 * h - petiteMarge()};
        });
    }

    // The notifiers are looked at only here, so the view has to fill them before the
    // initialisation.
    if (notificateurBoutonQuitterAfficheDefini)
        garde(notificateurBoutonQuitterAfficheDefini->connect([this](bool a) { _boutonQuitter->setVisible(a); }));
    if (notificateurBoutonAcheterAfficheDefini)
        garde(notificateurBoutonAcheterAfficheDefini->connect([this](bool a) { boutonAcheterAfficheDefini(a); }));
}

void ScreenAccueil::boutonAcheterAfficheDefini(bool affiche) {
    // The first true makes the button; a repeated true adds no second one, and false leaves things
    // as they are.
    if (!affiche || _boutonAcheter) return;
    const Configuration& configuration = Configuration::instance();
    auto bouton = std::make_unique<engine::ui::Button>();
    bouton->setDefaultSkin(surfaceInvisible());
    bouton->setDownSkin(surfaceInvisible());
    // The button goes with this screen.
    (void)bouton->onRelease.connect([this] { onAcheter.emit(); });

    auto libelle = FabriqueDeControle::creeLibelle(Messages::pour("boutonAcheter.texte"),
                                                   taille(configuration.taillePoliceGrande), 0xFFFFFF);
    // The label is measured before it is given away, because the underline and the button take
    // their sizes from it.
    libelle->validate();
    const double largeurLibelle = libelle->actualWidth();
    const double hauteurLibelle = libelle->actualHeight();
    bouton->adoptChild(std::move(libelle));
    auto& souligne =
        bouton->emplaceChild<engine::Quad>(largeurLibelle, configuration.taillePoliceNormale / 10, 0xFFFFFF);
    souligne.setTouchable(false);
    souligne.setY(hauteurLibelle);
    // The whole surface, underline included, takes the press.
    bouton->setSize(largeurLibelle, hauteurLibelle + souligne.localHeight());

    // The address is taken before the move, which leaves the unique_ptr empty.
    _boutonAcheter = bouton.get();
    adoptChild(std::move(bouton));
    engine::ui::Button* b = _boutonAcheter;
    positionneAuDessin(*b, [this, b] {
        b->validate();
        // It stands between the quit and credits buttons: a text too long for the room there
        // is drawn smaller rather than under them.
        _boutonQuitter->validate();
        // Both neighbours are measured at this drawing too, as their widths set the room.
        _boutonCredits->validate();
        // The wider corner button counts on both sides, which keeps the text centred on the
        // screen. With a width of 800, a margin of 10 and corners of 100, the room is 560; a text
        // of 700 is scaled by 0.8 and starts at x = 120.
        const double coin = std::max(_boutonQuitter->actualWidth(), _boutonCredits->actualWidth());
        const double place = largeur() - 2 * (petiteMarge() + coin + 10);
        // When no room is left at all the scale stays 1, which avoids a null or negative one.
        const double echelle = b->actualWidth() > place && place > 0 ? place / b->actualWidth() : 1;
        b->setScale(echelle);
        b->setPosition((largeur() - b->actualWidth() * echelle) * 0.5,
                       hauteur() - b->actualHeight() * echelle - petiteMarge());
    });
}
