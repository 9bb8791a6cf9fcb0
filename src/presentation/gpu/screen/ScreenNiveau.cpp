#include "presentation/gpu/screen/ScreenNiveau.hpp"

#include <cmath>

#include "affichage/gpu/assets/Images.hpp"
#include "configuration/Configuration.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Tween.hpp"
#include "internationalisation/Messages.hpp"
#include "outils/AvecNotionDEspace.hpp"
#include "outils/Chaine.hpp"
#include "outils/Jongleur.hpp"
#include "presentation/gpu/Format.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {
int taille(double t) { return static_cast<int>(std::lround(t)); }
}  // namespace

ScreenNiveau::ScreenNiveau() {
    exposeField("notificateurStyleDefini", notificateurStyleDefini);
    exposeField("notificateurScore", notificateurScore);
    exposeField("notificateurPointsDeVie", notificateurPointsDeVie);
    exposeField("notificateurTempsRestant", notificateurTempsRestant);
    exposeField("notificateurAnnonceAAfficher", notificateurAnnonceAAfficher);
    exposeField("notificateurAfficheScore", notificateurAfficheScore);
    exposeField("notificateurAffichePointsDeVie", notificateurAffichePointsDeVie);
    exposeField("notificateurAfficheTempsRestant", notificateurAfficheTempsRestant);
    exposeField("notificateurAfficheBoutonPause", notificateurAfficheBoutonPause);
    exposeEvent("onBoutonSortirCacherLancePierrePret", onBoutonSortirCacherLancePierrePret);
    exposeEvent("onBoutonSortirCacherLancePierreAppuye", onBoutonSortirCacherLancePierreAppuye);
    exposeEvent("onBoutonPauseAppuye", onBoutonPauseAppuye);
}

ScreenNiveau::~ScreenNiveau() = default;

void ScreenNiveau::doInitialize() {
    if (Images* images = Images::instance()) {
        try {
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
    positionneAuDessin(*b, [this, b] {
        b->validate();
        b->setPosition(largeur() - b->actualWidth(), hauteur() - b->actualHeight());
    });
    onBoutonSortirCacherLancePierrePret.emit(b);

    retour()->setVisible(false);
    b->setVisible(false);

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
    _style = style.is_object() ? style : nlohmann::json::object();
}

unsigned ScreenNiveau::couleur(const char* cle) const {
    const auto it = _style.find(cle);
    if (it == _style.end() || !it->is_string()) return 0xFFFFFF;
    return Chaine::enCouleur(it->get<std::string>());
}

void ScreenNiveau::afficheScore() {
    if (_libelleScore) return;
    _libelleScore = &adoptChild(FabriqueDeControle::creeLibelle("", 0, couleur("libelles.texte.couleur")));
}

void ScreenNiveau::metsAJourScore(const ModificationDeScore& modification) {
    if (!_libelleScore) afficheScore();
    _libelleScore->setText(
        Messages::pour("libelleScore.texte", static_cast<long long>(std::lround(modification.score))));
    if (modification.source) afficheModificationDeScore(modification);
    if (modification.lourdePerte) afficheImageEclair("scoreCoupe");
    engine::ui::Label* l = _libelleScore;
    positionneAuDessin(*l, [this, l] {
        l->validate();
        l->setPosition(largeur() - l->actualWidth() - 5, 5);
    });
}

void ScreenNiveau::afficheModificationDeScore(const ModificationDeScore& modification) {
    // A change computed as minus zero still reads "0".
    const double valeur = modification.valeur == 0 ? 0.0 : modification.valeur;
    auto libelle = FabriqueDeControle::creeLibelle(Chaine::avecSigneDepuisNombre(valeur), 0,
                                                   couleur("modificationsScore.texte.couleur"));
    const double x = modification.source->x();
    const double y = modification.source->y();
    libelle->setPosition(x, y);
    engine::ui::Label& l = adoptChild(std::move(libelle));
    disparaitSurLeJongleur(l, Configuration::instance().dureeDisparitionModificationScore, engine::Point{x, y - 20});
}

void ScreenNiveau::afficheImageEclair(const std::string& texture) {
    engine::Image& image = emplaceChild<engine::Image>(_commun ? _commun->texture(texture) : engine::Texture());
    image.setTouchable(false);
    image.setPosition((largeur() - image.width()) / 2, (hauteur() - image.height()) / 2);
    disparaitSurLeJongleur(image, Configuration::instance().dureeAffichageImageEclair);
}

void ScreenNiveau::affichePointsDeVie() {
    if (_lignePointsDeVie) return;
    _lignePointsDeVie = &emplaceChild<engine::Container>();
    _lignePointsDeVie->setTouchable(false);
    _lignePointsDeVie->setPosition(5, 5);
}

void ScreenNiveau::metsAJourPointsDeVie(const ModificationDePointsDeVie& modification) {
    if (!_lignePointsDeVie) affichePointsDeVie();
    _lignePointsDeVie->removeChildren();
    double x = 0;
    const int vies = static_cast<int>(std::lround(modification.pointsDeVie()));
    const int perdues = static_cast<int>(std::lround(modification.pointsDeVieInitiaux())) - vies;
    for (int i = 0; i < vies + perdues; ++i) {
        engine::Image& image = _lignePointsDeVie->emplaceChild<engine::Image>(
            _commun ? _commun->texture(i < vies ? "vie" : "viePerdue") : engine::Texture());
        image.setX(x);
        x += image.width() + 2;
    }
    if (modification.valeur() < 0) afficheImageEclair("teteDeMort");
}

void ScreenNiveau::afficheTempsRestant() {
    if (_libelleTemps) return;
    _libelleTemps = &adoptChild(FabriqueDeControle::creeLibelle("", 0, couleur("libelles.texte.couleur")));
    _libelleTemps->setPosition(5, 5);
}

void ScreenNiveau::metsAJourTempsRestant(double secondes) {
    if (!_libelleTemps) afficheTempsRestant();
    // Every frame brings the time; the text changes once a second, and only then is it made.
    const double affichees = std::ceil(secondes);
    if (_secondesAffichees && *_secondesAffichees == affichees) return;
    _secondesAffichees = affichees;
    _libelleTemps->setText(Messages::pour("libelleTemps.texte", Format::temps(secondes)));
}

void ScreenNiveau::afficheBoutonPause() {
    if (_boutonPause) return;
    auto bouton = std::make_unique<BoutonTextureGpu>(_commun, "bouton_pause");
    garde(bouton->onRelease.connect([this] { onBoutonPauseAppuye.emit(); }));
    _boutonPause = &adoptChild(std::move(bouton));
    BoutonTextureGpu* b = _boutonPause;
    positionneAuDessin(*b, [this, b] {
        b->validate();
        b->setPosition(0, hauteur() - b->actualHeight());
    });
}

void ScreenNiveau::afficheAnnonce(const std::string& texte) {
    engine::ui::Label& l = adoptChild(FabriqueDeControle::creeLibelle(
        texte, taille(Configuration::instance().taillePoliceGrande), couleur("annonces.texte.couleur")));
    _annonce = &l;
    engine::ui::Label* p = &l;
    positionneAuDessin(l, [this, p] {
        p->validate();
        p->setPosition((largeur() - p->actualWidth()) / 2, (hauteur() - p->actualHeight()) / 3);
    });
    disparaitSurLeJongleur(l, Configuration::instance().dureeDisparitionAnnonce);
}

void ScreenNiveau::disparaitSurLeJongleur(engine::DisplayObject& objet, double duree,
                                          std::optional<engine::Point> arrivee) {
    Jongleur* jongleur = Jongleur::instance();
    if (!jongleur || jongleur->arrete()) {
        removeChild(objet);
        return;
    }
    engine::Tween& tween = jongleur->tween(objet, duree);
    tween.fadeTo(0);
    if (arrivee) tween.moveTo(arrivee->x, arrivee->y);
    std::weak_ptr<char> vivant = _vivant;
    engine::WeakRef<engine::DisplayObject> cible = objet.weak();
    // The tween owns its signal and dies with it; the listener checks the screen is still alive.
    (void)tween.onComplete.connect([this, vivant, cible] {
        if (vivant.expired()) return;
        engine::DisplayObject* o = cible.get();
        if (!o) return;
        if (o == _annonce) _annonce = nullptr;
        removeChild(*o);
    });
}
