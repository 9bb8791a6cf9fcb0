/*
 * Fills a scrolling list from the chapters that the view's notifier brings. niveauxDefinis() adds
 * a title per chapter, then a separator and a panel per level; panneau() builds the panel with its
 * icon, name and record line, and a tap emits the level's whole entry. Widths are set at the
 * drawing as nine tenths of the screen, while the panel's height is fixed.
 */
#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"

#include <cmath>

#include "affichage/gpu/assets/Images.hpp"
#include "configuration/Configuration.hpp"
#include "engine/Log.hpp"
#include "engine/display/Quad.hpp"
#include "internationalisation/Messages.hpp"
#include "niveau/Niveaux.hpp"
#include "outils/Chaine.hpp"
#include "presentation/gpu/Format.hpp"
#include "presentation/gpu/screen/ContratChoixNiveau.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {
// Used for the panel itself and for placing the record line from its bottom edge.
constexpr double kHauteurPanneau = 100;
constexpr unsigned kCouleurTexte = 0x333333;
}  // namespace

ScreenChoixNiveau::ScreenChoixNiveau() {
    expose(ContratChoixNiveau::notificateurNiveauxDefinis, notificateurNiveauxDefinis);
    expose(ContratChoixNiveau::onNiveauChoisi, onNiveauChoisi);
    expose(ContratChoixNiveau::onProgressionPartagee, onProgressionPartagee);
}

std::unique_ptr<engine::Image> ScreenChoixNiveau::fond() const { return imageDe("fondChoixNiveau"); }

void ScreenChoixNiveau::doInitialize() {
    if (notificateurNiveauxDefinis)
        garde(notificateurNiveauxDefinis->connect([this](const nlohmann::json& n) { niveauxDefinis(n); }));
}

// The first numeric field wins, in the order best score, best time, score to reach; a field of
// another type is passed over, and with none the line is empty.
std::string ScreenChoixNiveau::ligneDeRecord(const nlohmann::json& informations) {
    if (const auto s = informations.find("scoreMax"); s != informations.end() && s->is_number())
        return Messages::pour("libelleScoreMax.texte", s->get<long long>());
    if (const auto t = informations.find("tempsMin"); t != informations.end() && t->is_number())
        return Messages::pour("libelleTempsMin.texte", Format::temps(t->get<double>()));
    if (const auto a = informations.find("scoreAAtteindre"); a != informations.end() && a->is_number())
        return Messages::pour("libelleScoreAAtteindre.texte", a->get<long long>());
    return {};
}

void ScreenChoixNiveau::niveauxDefinis(const nlohmann::json& chapitres) {
    // Anything but an array adds nothing. Each chapter and entry must be an object, since value()
    // throws on other types.
    if (!chapitres.is_array()) return;
    for (const auto& chapitre : chapitres) {
        ajouteLibelle(Niveaux::nomChapitre(chapitre.value("id", "")));
        // The loop runs over a temporary copy of the array, so panneau() keeps its own copy of the
        // entry for the tap.
        for (const auto& entree : chapitre.value("niveaux", nlohmann::json::array())) {
            auto separateur = std::make_unique<engine::Quad>(1, 1, 0x999999);
            separateur->setTouchable(false);
            // Taken before the move empties the unique_ptr; the drawing callback needs the
            // address.
            engine::Quad* s = separateur.get();
            ajouteControle(std::move(separateur));
            executeAuDessin([this, s] { s->setSize(0.9 * largeur(), 1); });
            ajouteControle(panneau(entree));
        }
        ajouteMarge(40, 0);
    }
}

std::unique_ptr<engine::DisplayObject> ScreenChoixNiveau::panneau(const nlohmann::json& entree) {
    const std::string id = entree.value("id", "");
    auto panneau = std::make_unique<engine::ui::Button>();
    panneau->setDefaultSkin(std::make_unique<engine::Quad>(1, 1, 0xDDDDDD));
    panneau->setDownSkin(std::make_unique<engine::Quad>(1, 1, 0xCCCCCC));
    panneau->setHeight(kHauteurPanneau);
    engine::ui::Button* p = panneau.get();
    executeAuDessin([this, p] { p->setWidth(0.9 * largeur()); });
    // The panel goes with this screen.
    (void)panneau->onRelease.connect([this, entree] { onNiveauChoisi.emit(entree); });

    engine::Texture icone;
    // A missing icon is no error: the texture stays empty and the panel is made without a picture.
    if (Images* images = Images::instance()) {
        try {
            icone = images->atlasDeNom("menu")->texture("icone_" + id);
        } catch (const RessourceAbsente&) {
        }
    }
    if (icone) {
        auto& image = panneau->emplaceChild<engine::Image>(icone);
        // The 80 by 80 icon leaves 10 above and below in the panel of 100, and the texts start at
        // 100, 10 past its right edge.
        image.setPosition(10, 10);
        image.setWidth(80);
        image.setHeight(80);
    }

    const Configuration& configuration = Configuration::instance();
    auto& nom = panneau->adoptChild(FabriqueDeControle::creeLibelle(
        Chaine::plusieursLignes(Niveaux::nomNiveau(id), configuration.caracteresNomNiveauMax), 0, kCouleurTexte));
    nom.setPosition(100, 10);
    // A long name in a wide face could run past the panel: it is then drawn smaller to fit.
    engine::ui::Label* n = &nom;
    executeAuDessin([this, n] {
        n->validate();
        // The room is the panel's width less 100 on the left and 10 on the right: on a screen 1000
        // wide it is 790, so a name of 1000 is scaled by 0.79.
        const double place = 0.9 * largeur() - 110;
        n->setScale(n->actualWidth() > place && n->actualWidth() > 0 ? place / n->actualWidth() : 1);
    });

    auto& record = panneau->adoptChild(FabriqueDeControle::creeLibelle(
        ligneDeRecord(entree.value("informations", nlohmann::json::object())),
        static_cast<int>(std::lround(configuration.taillePolicePetite)), kCouleurTexte));
    engine::ui::Label* r = &record;
    executeAuDessin(
        [r] {
            r->validate();
            r->setPosition(100, kHauteurPanneau - r->actualHeight() - 10);
        },
        true);
    return panneau;
}
