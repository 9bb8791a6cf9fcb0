/*
 * Assembles the common frame of a menu screen and lets derived screens fill its column. The
 * constructor exposes the signals and channel fields, and initialize() then builds the frame,
 * calls doInitialize() and connects to the channels that have been set. Placements requested
 * before the size is known are queued and run by draw(), in two groups around dessine(). Controls
 * added to the column stay transparent until dessineElements() stacks them. With scrolling on,
 * touches on the column drive one Scrolling object per drag.
 */
#include "presentation/gpu/screen/BaseScreen.hpp"

#include <cmath>

#include "affichage/gpu/assets/Images.hpp"
#include "configuration/Configuration.hpp"
#include "engine/Log.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touch.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "outils/Exceptions.hpp"
#include "presentation/gpu/controle/Marge.hpp"
#include "presentation/gpu/screen/ContratDEcran.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {
// A control is measured by its laid-out size, other display objects by their own width.
double largeurDe(engine::DisplayObject& objet) {
    if (auto* c = dynamic_cast<engine::ui::Control*>(&objet)) return c->actualWidth();
    return objet.width();
}
double hauteurDe(engine::DisplayObject& objet) {
    if (auto* c = dynamic_cast<engine::ui::Control*>(&objet)) return c->actualHeight();
    return objet.height();
}
}  // namespace

BaseScreen::BaseScreen() {
    // The two channels are exposed as pointer fields, still null here, and must be set before
    // initialize() reads them; the events are exposed as signals.
    expose(ContratDEcran::notificateurDonneesDefinies, notificateurDonneesDefinies);
    expose(ContratDEcran::notificateurLibelleLiteAfficheDefini, notificateurLibelleLiteAfficheDefini);
    expose(ContratDEcran::onPret, onPret);
    expose(ContratDEcran::onRetour, _onRetour);
}

BaseScreen::~BaseScreen() = default;

std::unique_ptr<engine::Image> BaseScreen::imageDe(const char* nom) {
    if (Images* images = Images::instance()) {
        try {
            return images->creeImage(nom);
        } catch (const RessourceAbsente& erreur) {
            // Every screen asks for it: a missing one is told once.
            if (engine::log::firstReport(erreur.what())) engine::log::error("BaseScreen", erreur.what());
        }
    }
    // An empty image rather than null, so callers such as ajouteUnFond() can use the result
    // without a test.
    return std::make_unique<engine::Image>();
}

std::unique_ptr<engine::Image> BaseScreen::fond() const { return imageDe("fondMenu"); }

void BaseScreen::ajouteUnFond() {
    std::unique_ptr<engine::Image> image = fond();
    image->setTouchable(false);
    adoptChild(std::move(image));
    // adoptChild puts the image last, in front of everything; index 0 sends it behind the other
    // children.
    setChildIndex(childAt(numChildren() - 1), 0);
}

void BaseScreen::initialize() {
    if (avecFond()) {
        ajouteUnFond();
        engine::Texture texture;
        if (Images* images = Images::instance()) {
            try {
                texture = images->atlasDeNom("menu")->texture("titre");
            } catch (const RessourceAbsente& erreur) {
                if (engine::log::firstReport(erreur.what())) engine::log::error("BaseScreen", erreur.what());
            }
        }
        // Made even when the texture is missing, so a screen with a background has a non-null
        // title for the "Lite" label to refer to.
        _titre = &emplaceChild<engine::Image>(texture);
        _titre->setTouchable(false);
        engine::Image* titre = _titre;
        positionneAuDessin(*_titre, [this, titre] {
            titre->setPosition(std::trunc((largeur() - titre->width()) * 0.5), 0.1 * hauteur());
        });
    }

    _retour = &adoptChild(FabriqueDeControle::creeBoutonTexture("retour", &_onRetour));
    positionneAuDessin(*_retour, [this] { _retour->setPosition(petiteMarge(), petiteMarge()); });

    if (avecScrolling()) {
        auto& defilement = emplaceChild<engine::ui::ScrollContainer>();
        // Connected only in this branch, which is what lets surToucherDuConteneur() cast the
        // container to a ScrollContainer.
        garde(defilement.onTouch.connect([this](engine::TouchEvent& e) { surToucherDuConteneur(e); }));
        _conteneur = &defilement;
    } else {
        _conteneur = &emplaceChild<engine::ui::Control>();
    }

    if (engine::Stage* scene = stage()) garde(scene->onEnterFrame.connectOnce([this](double) { onPret.emit(); }));

    // Comes before the channels are connected, so that the derived screen's controls exist when
    // data arrives. It comes after the container is made, because ajouteControle() needs it.
    doInitialize();

    // Null when nobody supplied a channel; the screen then receives no data and donneesDefinies()
    // is not called from here.
    if (notificateurDonneesDefinies)
        garde(notificateurDonneesDefinies->connect([this](const nlohmann::json& d) { donneesDefinies(d); }));
    if (notificateurLibelleLiteAfficheDefini)
        garde(notificateurLibelleLiteAfficheDefini->connect([this](bool a) { libelleLiteAfficheDefini(a); }));
}

void BaseScreen::donneesDefinies(const nlohmann::json&) { throw Exceptions::aImplementer(); }

void BaseScreen::libelleLiteAfficheDefini(bool affiche) {
    // The label is only ever added: false does not remove it, a second true does nothing, and a
    // screen without a title has nowhere to put it.
    if (!affiche || _libelleLite || !_titre) return;
    auto libelle = FabriqueDeControle::creeLibelle(
        "Lite", static_cast<int>(std::lround(Configuration::instance().taillePoliceNormale)), 0xEAC911);
    _libelleLite = libelle.get();
    adoptChild(std::move(libelle));
    // Passing true puts this in the group run last, because it reads the position that the title
    // gets in the first group.
    positionneAuDessin(
        *_libelleLite,
        [this] {
            _libelleLite->validate();
            _libelleLite->setPosition(_titre->x() + _titre->width() * 0.95 - _libelleLite->actualWidth(),
                                      _titre->y() + _titre->height() * 0.9);
        },
        true);
}

engine::ui::Label& BaseScreen::ajouteLibelle(const std::string& texte, int taille, unsigned couleur) {
    auto libelle = FabriqueDeControle::creeLibelle(texte, taille, couleur);
    engine::ui::Label& l = *libelle;
    ajouteControle(std::move(libelle));
    return l;
}

void BaseScreen::ajouteMarge(double hauteur, double largeur) {
    ajouteControle(std::make_unique<Marge>(hauteur, largeur));
}

engine::DisplayObject& BaseScreen::ajouteControle(std::unique_ptr<engine::DisplayObject> controle) {
    controle->setAlpha(0);
    // Adopted by the container's content, not by the screen, so it moves with the scrolling.
    // _controles keeps plain pointers in stacking order.
    engine::DisplayObject& c = _conteneur->content().adoptChild(std::move(controle));
    _controles.push_back(&c);
    return c;
}

void BaseScreen::executeAuDessin(std::function<void()> operation, bool apresLeDessin) {
    // A width above 0 is the sign that the screen has been laid out; before that, a placement
    // computed from the size would be wrong.
    if (largeur() > 0) {
        operation();
        return;
    }
    (apresLeDessin ? _fonctionsApresLeDraw : _fonctionsAuDraw).push_back(std::move(operation));
}

void BaseScreen::positionneAuDessin(engine::DisplayObject& objet, std::function<void()> operation, bool apresLeDessin) {
    // Drawn already: placed at once, without keeping anything for later.
    if (largeur() > 0) {
        operation();
        objet.setAlpha(1);
        return;
    }
    objet.setAlpha(0);
    engine::DisplayObject* o = &objet;
    // The object is captured by pointer and the operation is moved in, so both must stay valid as
    // long as the screen can be drawn.
    executeAuDessin(
        [o, operation = std::move(operation)] {
            operation();
            o->setAlpha(1);
        },
        apresLeDessin);
}

void BaseScreen::draw() {
    // The base drawing comes first, since the operations below read the screen's size. The first
    // group sets widths, such as those of ajouteBouton(), which dessine() needs to centre the
    // column.
    engine::ui::Screen::draw();
    for (auto& f : _fonctionsAuDraw) f();
    dessine();
    for (auto& f : _fonctionsApresLeDraw) f();
}

void BaseScreen::dessine() {
    // The top quarter is left to the title and the back button: at a height of 800, the column
    // starts at 200 and gets 600.
    const double y = 0.25 * hauteur();
    _conteneur->setY(y);
    _conteneur->setSize(largeur(), hauteur() - y);
    _conteneur->validate();
    dessineElements(0);
}

void BaseScreen::dessineElements(int depart) {
    int p = depart;
    for (engine::DisplayObject* objet : _controles) {
        // Validated before measuring, or the centring and the next position would use an outdated
        // size.
        if (auto* c = dynamic_cast<engine::ui::Control*>(objet)) c->validate();
        objet->setX((largeur() - largeurDe(*objet)) / 2);
        objet->setY(p);
        // Positions are cut to whole numbers: from 0, a height of 40.5 gives 50.5, so the next
        // control sits at 50.
        p = static_cast<int>(p + hauteurDe(*objet) + 10);
        objet->setAlpha(1);
    }
    // The list's limits follow its new content.
    _conteneur->invalidate();
}

void BaseScreen::surToucherDuConteneur(engine::TouchEvent& evenement) {
    auto& defilement = static_cast<engine::ui::ScrollContainer&>(*_conteneur);
    const engine::Touch* toucher = evenement.touchWithin(defilement);
    // The event may hold no touch within the list.
    if (!toucher) return;
    switch (toucher->phase()) {
        // emplace replaces any drag still held, so each new touch measures from its own starting
        // point.
        case engine::TouchPhase::Began: _scrollingEnCours.emplace(defilement, *toucher); break;
        case engine::TouchPhase::Moved:
            // A move without a recorded start is ignored, as there is no initial position to
            // compare with.
            if (_scrollingEnCours) _scrollingEnCours->enCours(*toucher);
            break;
        case engine::TouchPhase::Ended:
            if (_scrollingEnCours) {
                // Must come before reset(), which destroys the list of items to make touchable
                // again.
                _scrollingEnCours->termine();
                _scrollingEnCours.reset();
            }
            break;
        default: break;
    }
}
