/*
 * Draws what lies over a running level: score, lives, time, buttons and short-lived effects.
 * doInitialize() connects the notifiers that the view has filled; each lasting element is made at
 * its first showing or first update, whichever comes first. Effects come from the pool _effets:
 * effetLibre() takes an idle one or has it made, disparaitSurLeJongleur() fades it on the level
 * clock, and termine() takes it off the screen and frees it for the next use.
 */
#include "presentation/gpu/screen/ScreenNiveau.hpp"

#include <algorithm>
#include <cmath>

#include "affichage/gpu/assets/Images.hpp"
#include "configuration/Configuration.hpp"
#include "engine/Log.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/display/Image.hpp"
#include "horloge/Jongleur.hpp"
#include "internationalisation/Messages.hpp"
#include "outils/AvecNotionDEspace.hpp"
#include "outils/Chaine.hpp"
#include "presentation/gpu/Format.hpp"
#include "presentation/gpu/screen/ContratNiveau.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {
int taille(double t) { return static_cast<int>(std::lround(t)); }
}  // namespace

ScreenNiveau::ScreenNiveau() {
    expose(ContratNiveau::notificateurStyleDefini, notificateurStyleDefini);
    expose(ContratNiveau::notificateurScore, notificateurScore);
    expose(ContratNiveau::notificateurPointsDeVie, notificateurPointsDeVie);
    expose(ContratNiveau::notificateurTempsRestant, notificateurTempsRestant);
    expose(ContratNiveau::notificateurAnnonceAAfficher, notificateurAnnonceAAfficher);
    expose(ContratNiveau::notificateurAfficheScore, notificateurAfficheScore);
    expose(ContratNiveau::notificateurAffichePointsDeVie, notificateurAffichePointsDeVie);
    expose(ContratNiveau::notificateurAfficheTempsRestant, notificateurAfficheTempsRestant);
    expose(ContratNiveau::notificateurAfficheBoutonPause, notificateurAfficheBoutonPause);
    expose(ContratNiveau::onBoutonSortirCacherLancePierrePret, onBoutonSortirCacherLancePierrePret);
    expose(ContratNiveau::onBoutonSortirCacherLancePierreAppuye, onBoutonSortirCacherLancePierreAppuye);
    expose(ContratNiveau::onBoutonPauseAppuye, onBoutonPauseAppuye);
}

ScreenNiveau::~ScreenNiveau() = default;

void ScreenNiveau::doInitialize() {
    if (Images* images = Images::instance()) {
        try {
            // If this throws, _commun stays empty and the screen is still built: later uses test
            // it or pass a null atlas.
            _commun = images->atlasDeNom("commun");
        } catch (const RessourceAbsente& erreur) {
            // Made again at each resume: a missing atlas is told once.
            if (engine::log::firstReport(erreur.what())) engine::log::error("ScreenNiveau", erreur.what());
        }
    }
    auto bouton = std::make_unique<BoutonTextureGpu>(_commun, "bouton_cacherLancePierre");
    garde(bouton->onRelease.connect([this] { onBoutonSortirCacherLancePierreAppuye.emit(); }));
    _boutonSortirCacherLancePierre = &adoptChild(std::move(bouton));
    BoutonTextureGpu* b = _boutonSortirCacherLancePierre;
    // Placed flush in the bottom right corner, from the size measured at the drawing.
    positionneAuDessin(*b, [this, b] {
        b->validate();
        b->setPosition(largeur() - b->actualWidth(), hauteur() - b->actualHeight());
    });
    // Sent once the screen owns the button, but before it is hidden below: a listener that shows
    // it during this call sees it hidden again.
    onBoutonSortirCacherLancePierrePret.emit(b);

    retour()->setVisible(false);
    b->setVisible(false);

    // A notifier left null is skipped, so the view only fills those it uses; they are tested only
    // here and have to be set before.
    if (notificateurStyleDefini)
        garde(notificateurStyleDefini->connect([this](const nlohmann::json& s) { definisStyle(s); }));
    if (notificateurScore)
        garde(notificateurScore->connect([this](const ModificationDeScore& m) { metsAJourScore(m); }));
    if (notificateurPointsDeVie)
        garde(
            notificateurPointsDeVie->connect([this](const ModificationDePointsDeVie& m) { metsAJourPointsDeVie(m); }));
    if (notificateurTempsRestant)
        garde(notificateurTempsRestant->connect([this](double t) { metsAJourTempsRestant(t); }));
    if (notificateurAnnonceAAfficher)
        garde(notificateurAnnonceAAfficher->connect([this](const std::string& t) { afficheAnnonce(t); }));
    if (notificateurAfficheScore) garde(notificateurAfficheScore->connect([this] { afficheScore(); }));
    if (notificateurAffichePointsDeVie)
        garde(notificateurAffichePointsDeVie->connect([this] { affichePointsDeVie(); }));
    if (notificateurAfficheTempsRestant)
        garde(notificateurAfficheTempsRestant->connect([this] { afficheTempsRestant(); }));
    if (notificateurAfficheBoutonPause)
        garde(notificateurAfficheBoutonPause->connect([this] { afficheBoutonPause(); }));
}

void ScreenNiveau::definisStyle(const nlohmann::json& style) {
    // Anything but an object counts as an empty style, which makes couleur() answer white.
    _style = style.is_object() ? style : nlohmann::json::object();
    // The effects of the first changes, made ahead in the level's colours.
    if (!_effets.empty()) return;
    // Three score changes and two announcements can show together without making an object; a
    // fourth score change makes the pool grow. Effects already made keep their colours when a
    // later style comes.
    for (int i = 0; i < 3; ++i) nouvelEffet(Genre::ModificationDeScore);
    for (int i = 0; i < 2; ++i) nouvelEffet(Genre::Annonce);
    // A picture the atlas lacks is told when it is to be shown.
    for (const char* image : {"scoreCoupe", "teteDeMort"})
        if (_commun && _commun->has(image)) nouvelEffet(Genre::ImageEclair, image);
}

// The key is looked up whole, dots included: "libelles.texte.couleur" is one key of the style, not
// a path. A missing or non-text value gives white.
unsigned ScreenNiveau::couleur(const char* cle) const {
    const auto it = _style.find(cle);
    if (it == _style.end() || !it->is_string()) return 0xFFFFFF;
    return Chaine::enCouleur(it->get<std::string>());
}

PlaqueDeLibelle& ScreenNiveau::ajoutePlaque(const std::string& texte, int taille, const char* cleCouleur) {
    PlaqueDeLibelle& plaque = emplaceChild<PlaqueDeLibelle>(
        FabriqueDeControle::creeLibelle(texte, taille, couleur(cleCouleur)), _commun.get());
    // Measured again once themed on the stage.
    plaque.ajuste();
    return plaque;
}

// The screen covers the game: its size before its first drawing.
double ScreenNiveau::largeurDeLEcran() const {
    // Needed by what is placed outside the drawing, when the size may still be zero.
    return largeur() > 0 ? largeur() : Configuration::instance().largeurDuJeu;
}

double ScreenNiveau::hauteurDeLEcran() const {
    return hauteur() > 0 ? hauteur() : Configuration::instance().hauteurDuJeu;
}

void ScreenNiveau::afficheScore() {
    // A second request keeps the plate already there; metsAJourScore() gives it its text and
    // place.
    if (_libelleScore) return;
    _plaqueScore = &ajoutePlaque("", 0, "libelles.texte.couleur");
    _libelleScore = &_plaqueScore->libelle();
}

void ScreenNiveau::metsAJourScore(const ModificationDeScore& modification) {
    // An update may come before the request to show, so it makes the plate itself.
    if (!_libelleScore) afficheScore();
    // _texte is a buffer shared with the time display, so its content only holds until the next
    // update of either.
    Messages::pourDans(_texte, "libelleScore.texte", static_cast<long long>(std::lround(modification.score)));
    _libelleScore->setText(_texte);
    // Without a source there is no place to float the number from, and only the total changes.
    if (modification.source) afficheModificationDeScore(modification);
    if (modification.lourdePerte) afficheImageEclair("scoreCoupe");
    PlaqueDeLibelle* p = _plaqueScore;
    positionneAuDessin(*p, [this, p] {
        // Measured again before placing, since the plate is held by its right edge and its width
        // follows the digits.
        p->ajuste();
        p->setPosition(largeur() - p->largeur() - MARGE, MARGE);
    });
}

void ScreenNiveau::afficheModificationDeScore(const ModificationDeScore& modification) {
    // A change computed as minus zero still reads "0".
    const double valeur = modification.valeur == 0 ? 0.0 : modification.valeur;
    // From here the effect counts as busy until the fade, or termine() directly, releases it.
    Effet& effet = effetLibre(Genre::ModificationDeScore);
    auto& p = static_cast<PlaqueDeLibelle&>(*effet.objet);
    p.libelle().setText(Chaine::avecSigneDepuisNombre(valeur));
    p.ajuste();
    // At the hit, kept within the margins all the way up.
    constexpr double montee = 20;
    // With a margin of 10, a screen of 800 and a plate of 60, a hit at x = 790 is brought back to
    // 730. The outer max makes the left margin win when the plate is too wide for both.
    const double x = std::max(MARGE, std::min(modification.source->x(), largeurDeLEcran() - MARGE - p.largeur()));
    // The top limit includes the climb: with a margin of 10, a hit at y = 5 starts at 30 and ends
    // at 10.
    const double y =
        std::max(MARGE + montee, std::min(modification.source->y(), hauteurDeLEcran() - MARGE - p.hauteur()));
    p.setPosition(x, y);
    disparaitSurLeJongleur(effet, Configuration::instance().dureeDisparitionModificationScore,
                           engine::Point{x, y - montee});
}

void ScreenNiveau::afficheImageEclair(const std::string& texture) {
    Effet& effet = effetLibre(Genre::ImageEclair, texture);
    engine::DisplayObject& image = *effet.objet;
    // Centred at each showing, as the same image is used again and the screen may have changed
    // size.
    image.setPosition((largeur() - image.width()) / 2, (hauteur() - image.height()) / 2);
    disparaitSurLeJongleur(effet, Configuration::instance().dureeAffichageImageEclair);
}

void ScreenNiveau::affichePointsDeVie() {
    if (_lignePointsDeVie) return;
    _lignePointsDeVie = &emplaceChild<engine::Container>();
    // The row takes no touch itself.
    _lignePointsDeVie->setTouchable(false);
    _lignePointsDeVie->setPosition(5, 5);
}

void ScreenNiveau::metsAJourPointsDeVie(const ModificationDePointsDeVie& modification) {
    if (!_lignePointsDeVie) affichePointsDeVie();
    double x = 0;
    const int vies = static_cast<int>(std::lround(modification.pointsDeVie()));
    // The two counts add up to the rounded initial points: with 2 left of 3, the row is two "vie"
    // then one "viePerdue". With 4 of 3, the lost count is -1 and the row still holds three
    // pictures.
    const int perdues = static_cast<int>(std::lround(modification.pointsDeVieInitiaux())) - vies;
    // Bounded at zero before the conversion, or a negative count would become a huge unsigned one.
    const auto pictures = static_cast<std::size_t>(std::max(0, vies + perdues));
    // The row's pictures are given their textures again; only a row that grows makes more.
    while (_lignePointsDeVie->numChildren() > pictures)
        _lignePointsDeVie->removeChildAt(_lignePointsDeVie->numChildren() - 1);
    for (std::size_t i = 0; i < pictures; ++i) {
        const engine::Texture texture =
            _commun ? _commun->texture(int(i) < vies ? "vie" : "viePerdue") : engine::Texture();
        // An existing picture is taken by its rank; past the end a new one is added, which keeps
        // rank and position in the row the same.
        auto* image = i < _lignePointsDeVie->numChildren()
                          ? dynamic_cast<engine::Image*>(&_lignePointsDeVie->childAt(i))
                          : &_lignePointsDeVie->emplaceChild<engine::Image>(texture);
        if (!image) continue;
        image->setTexture(texture);
        // The size must follow the new texture before width() is read for the next position:
        // pictures 30 wide stand at 0, 32 and 64.
        image->readjustSize();
        image->setX(x);
        x += image->width() + 2;
    }
    // Only a loss flashes the picture; a gain or an unchanged value just redraws the row.
    if (modification.valeur() < 0) afficheImageEclair("teteDeMort");
}

void ScreenNiveau::afficheTempsRestant() {
    if (_libelleTemps) return;
    _plaqueTemps = &ajoutePlaque("", 0, "libelles.texte.couleur");
    // Held by its left edge, it needs no new placing when the text gets wider, unlike the score.
    _plaqueTemps->setPosition(MARGE, MARGE);
    _libelleTemps = &_plaqueTemps->libelle();
}

void ScreenNiveau::metsAJourTempsRestant(double secondes) {
    if (!_libelleTemps) afficheTempsRestant();
    // Every frame brings the time; the text changes once a second, and only then is it made.
    const double affichees = std::ceil(secondes);
    // Going from 59.9 to 59.2 keeps 60 and returns; 59.0 gives 59 and the text is made. The
    // optional is empty at first, so the first time is written whatever its value.
    if (_secondesAffichees && *_secondesAffichees == affichees) return;
    _secondesAffichees = affichees;
    Messages::pourDans(_texte, "libelleTemps.texte", Format::temps(secondes));
    _libelleTemps->setText(_texte);
    _plaqueTemps->ajuste();
}

void ScreenNiveau::afficheBoutonPause() {
    // A repeated request adds no second button and no second connection.
    if (_boutonPause) return;
    auto bouton = std::make_unique<BoutonTextureGpu>(_commun, "bouton_pause");
    garde(bouton->onRelease.connect([this] { onBoutonPauseAppuye.emit(); }));
    _boutonPause = &adoptChild(std::move(bouton));
    BoutonTextureGpu* b = _boutonPause;
    positionneAuDessin(*b, [this, b] {
        b->validate();
        // Flush in the bottom left corner, opposite the other button.
        b->setPosition(0, hauteur() - b->actualHeight());
    });
}

void ScreenNiveau::afficheAnnonce(const std::string& texte) {
    Effet& effet = effetLibre(Genre::Annonce);
    auto& plaque = static_cast<PlaqueDeLibelle&>(*effet.objet);
    plaque.libelle().setText(texte);
    plaque.ajuste();
    // Points into the effect's plate and always at the latest announcement; termine() clears it
    // when that one ends.
    _annonce = &plaque.libelle();
    // Placed at once, not at the drawing: its fade starts from the alpha it has now, even when the
    // level clock runs before the new screen's first drawing (the level's first announcement).
    plaque.setPosition(std::max(MARGE, (largeurDeLEcran() - plaque.largeur()) / 2),
                       (hauteurDeLEcran() - plaque.hauteur()) / 3);
    // Comes last, because without a running clock it ends the effect at once and clears _annonce.
    disparaitSurLeJongleur(effet, Configuration::instance().dureeDisparitionAnnonce);
}

// The kind and the texture must both match, so a flash made for one picture never shows another.
// The caller has to pass the effect on to disparaitSurLeJongleur(), or it stays busy and is not
// used again.
ScreenNiveau::Effet& ScreenNiveau::effetLibre(Genre genre, std::string_view texture) {
    Effet* libre = nullptr;
    for (const auto& effet : _effets)
        if (!effet->enCours && effet->genre == genre && effet->texture == texture) libre = effet.get();
    if (!libre) libre = &nouvelEffet(genre, texture);
    libre->enCours = true;
    // The previous fade left it transparent.
    libre->objet->setAlpha(1);
    // Added again at each use, which puts it in front of the elements already on the screen.
    addChild(*libre->objet);
    return *libre;
}

// Makes an idle effect that is not yet on the screen: the object belongs to the effect, and
// effetLibre() lends it to the display.
ScreenNiveau::Effet& ScreenNiveau::nouvelEffet(Genre genre, std::string_view texture) {
    auto nouvel = std::make_unique<Effet>();
    nouvel->genre = genre;
    nouvel->texture = texture;
    switch (genre) {
        case Genre::ModificationDeScore:
            nouvel->objet = std::make_unique<PlaqueDeLibelle>(
                FabriqueDeControle::creeLibelle("", 0, couleur("modificationsScore.texte.couleur")), _commun.get());
            break;
        case Genre::Annonce:
            nouvel->objet = std::make_unique<PlaqueDeLibelle>(
                FabriqueDeControle::creeLibelle("", taille(Configuration::instance().taillePoliceGrande),
                                                couleur("annonces.texte.couleur")),
                _commun.get());
            break;
        case Genre::ImageEclair:
            // Without the atlas the effect still exists, with an empty texture, so callers need no
            // special case.
            nouvel->objet = std::make_unique<engine::Image>(_commun ? _commun->texture(texture) : engine::Texture());
            nouvel->objet->setTouchable(false);
            break;
    }
    // The address stays good after the move and when the vector grows, since the vector holds
    // pointers and the effect itself does not move.
    Effet* e = nouvel.get();
    (void)e->fondu.onComplete.connect([this, e] { termine(*e); });
    _effets.push_back(std::move(nouvel));
    return *e;
}

void ScreenNiveau::disparaitSurLeJongleur(Effet& effet, double duree, std::optional<engine::Point> arrivee) {
    Jongleur* jongleur = Jongleur::instance();
    // With no clock, or a stopped one, nothing would carry the fade to its end: the effect is
    // ended now rather than left on the screen.
    if (!jongleur || jongleur->arrete()) {
        termine(effet);
        return;
    }
    // The tween is used again, so it is reset before its new goals are set. Its completion is
    // connected once, in nouvelEffet(), and not here, where listeners would pile up.
    effet.fondu.reset(*effet.objet, duree);
    effet.fondu.fadeTo(0);
    // Only score changes give an arrival; the other effects fade where they stand.
    if (arrivee) effet.fondu.moveTo(arrivee->x, arrivee->y);
    // Handed to the clock last, when the duration and goals are all set.
    jongleur->add(effet.fondu);
}

// Reached from the end of the fade or directly when the clock does not run.
void ScreenNiveau::termine(Effet& effet) {
    effet.enCours = false;
    // The label's parent is its plate, so an older announcement that ends leaves the pointer to a
    // newer one alone.
    if (_annonce && _annonce->parent() == effet.objet.get()) _annonce = nullptr;
    // The screen lends it to the display: taken off, it stays the effect's.
    if (effet.objet->parent() == this) removeChild(*effet.objet);
}
