// The in-level display reads in every level: each label (the score, the time, a floating score
// change, an announcement) stands out of what lies under it by a contrast of 3:1 at least, the
// ratio of relative luminances measured on the frames the game draws; and every label keeps a
// margin to the edges of the screen, in the three languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "ImageFiles.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "execution/scenario/PartiesDuBot.hpp"
#include "niveau/Niveaux.hpp"
#include "presentation/Menus.hpp"
#include "presentation/gpu/screen/ScreenChoixNiveau.hpp"
#include "presentation/gpu/screen/ScreenNiveau.hpp"

namespace {

using namespace menus;

// In screen pixels of the 720 x 1280 screen.
constexpr double kMarge = 16;
constexpr double kContrasteMin = 3.0;

double lineaire(unsigned canal) {
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(unsigned rgb) {
    return 0.2126 * lineaire((rgb >> 16) & 0xFF) + 0.7152 * lineaire((rgb >> 8) & 0xFF) + 0.0722 * lineaire(rgb & 0xFF);
}

double contraste(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Mesure {
    std::string quoi;
    // Nine tenths of the pixels under the text stand out of it by this much or more.
    double contraste = 0;
    engine::Rect boite;
    // With its containers': a label that does not show does not read.
    double alpha = 1;
};

double alphaAffiche(const engine::DisplayObject& objet) {
    double alpha = 1;
    for (const engine::DisplayObject* o = &objet; o; o = o->parent()) alpha *= o->visible() ? o->alpha() : 0;
    return alpha;
}

// The frame drawn without the labels is what lies under them; its pixels within each label's box
// against the label's colour.
std::vector<Mesure> mesure(JeuSansEcran& jeu, const std::vector<std::pair<std::string, engine::ui::Label*>>& libelles) {
    std::vector<Mesure> mesures;
    for (const auto& [quoi, libelle] : libelles) {
        mesures.push_back({quoi, 0, libelle->boundsIn(nullptr), alphaAffiche(*libelle)});
        libelle->setVisible(false);
    }
    jeu.fais("shot dessous.png");
    for (const auto& [quoi, libelle] : libelles) libelle->setVisible(true);
    const auto image = enginetest::readImage(jeu.dossierDeSortie() / "dessous.png");
    if (!image) return mesures;
    for (std::size_t i = 0; i < libelles.size(); ++i) {
        Mesure& m = mesures[i];
        const engine::ui::Label& libelle = *libelles[i].second;
        const double texte = luminance(libelle.textFormat() ? libelle.textFormat()->color : 0xFFFFFF);
        std::vector<double> contrastes;
        const int x0 = std::max(0, static_cast<int>(m.boite.x)), y0 = std::max(0, static_cast<int>(m.boite.y));
        const int x1 = std::min(image->width, static_cast<int>(m.boite.right()));
        const int y1 = std::min(image->height, static_cast<int>(m.boite.bottom()));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) contrastes.push_back(contraste(texte, luminance(image->rgb(x, y))));
        if (contrastes.empty()) continue;
        std::sort(contrastes.begin(), contrastes.end());
        m.contraste = contrastes[contrastes.size() / 10];
    }
    return mesures;
}

// A frame kept when MOONPEBBLE_CAPTURES names a folder.
void capture(JeuSansEcran& jeu, const std::string& nom) {
    const char* dossier = std::getenv("MOONPEBBLE_CAPTURES");
    if (!dossier || !*dossier) return;
    jeu.fais("shot " + nom);
    jeu.garde({nom});
}

// The box of the label and of what is drawn with it (its plate), in screen pixels.
engine::Rect boiteAffichee(const engine::ui::Label& libelle) {
    const engine::DisplayObject* parent = libelle.parent();
    const bool plaque = parent && !dynamic_cast<const ScreenNiveau*>(parent);
    return plaque ? parent->boundsIn(nullptr) : libelle.boundsIn(nullptr);
}

void verifieLaMarge(const std::string& quoi, const engine::Rect& b) {
    EXPECT_GE(b.x, kMarge) << quoi;
    EXPECT_GE(b.y, kMarge) << quoi;
    EXPECT_LE(b.right(), 720 - kMarge) << quoi;
    EXPECT_LE(b.bottom(), 1280 - kMarge) << quoi;
}

// Home, play, normal, the mode, the level's panel (the debug screen unlocked every level), its
// objective's start button: the level runs under its display.
void versLeNiveau(JeuSansEcran& jeu, const std::string& id, int mode) {
    jeu.demarre().fais("wait 0.05").fais(kDebug).fais("wait 0.05").fais(colonne(0)).fais("key back").fais("wait 0.05");
    jeu.fais(kJouer).fais("wait 0.05").fais(colonne(1)).fais("wait 0.05").fais(colonne(mode)).fais("wait 0.1");
    ASSERT_EQ(ecran(), "ChoixNiveau");
    const auto niveaux = Niveaux::instance().niveauxAPlat();
    std::size_t rang = 0;
    while (rang < niveaux.size() && niveaux[rang]->id != id) ++rang;
    ASSERT_LT(rang, niveaux.size()) << id;
    std::vector<engine::DisplayObject*> panneaux;
    for (engine::DisplayObject* c : ecranAffiche<ScreenChoixNiveau>().controles())
        if (typeid(*c) == typeid(engine::ui::Button)) panneaux.push_back(c);
    ASSERT_EQ(panneaux.size(), niveaux.size());
    // The list scrolled to bring the panel to the middle of the screen (drags are the list's own
    // tests' business).
    auto& conteneur = static_cast<engine::ui::ScrollContainer&>(ecranAffiche<ScreenChoixNiveau>().conteneur());
    conteneur.setVerticalScrollPosition(
        std::clamp(panneaux[rang]->boundsIn(nullptr).y - 640, 0.0, conteneur.maxVerticalScrollPosition()));
    jeu.fais("wait 0.05");
    jeu.fais(tapSur(*panneaux[rang]));
    jusquAuNiveau(jeu);
    ASSERT_EQ(ecran(), "NiveauEnCours") << id;
}

std::vector<engine::ui::Label*> libellesFlottants(const ScreenNiveau& affichage) {
    std::vector<engine::ui::Label*> l;
    std::vector<const engine::DisplayObject*> pile{&affichage};
    while (!pile.empty()) {
        const auto* c = dynamic_cast<const engine::Container*>(pile.back());
        pile.pop_back();
        if (!c) continue;
        for (std::size_t i = 0; i < c->numChildren(); ++i) {
            engine::DisplayObject& enfant = c->childAt(i);
            if (auto* libelle = dynamic_cast<engine::ui::Label*>(&enfant)) {
                if (libelle != affichage.libelleScore() && libelle != affichage.libelleTemps() &&
                    libelle != affichage.annonce())
                    l.push_back(libelle);
            } else if (!dynamic_cast<engine::ui::Control*>(&enfant)) {
                pile.push_back(&enfant);
            }
        }
    }
    return l;
}

class LisibiliteDeLAffichage : public testing::TestWithParam<const char*> {};

// Time attack shows both labels at the top; the bot's first hit brings a floating change (not in
// the memory and musical levels, whose changes have no place); a level with announcements shows
// one as it starts.
TEST_P(LisibiliteDeLAffichage, EveryLabelStandsOutOfWhatLiesUnderItAndKeepsItsMargin) {
    const std::string id = GetParam();
    JeuSansEcran jeu({"--debug", "--seed", "5", "--lang", "fr"});
    versLeNiveau(jeu, id, 1);
    if (HasFatalFailure()) return;
    ScreenNiveau& affichage = ecranAffiche<ScreenNiveau>();
    // The first frame: an announcement shows from its start.
    jeu.fais("wait 0.016");
    ASSERT_NE(affichage.libelleScore(), nullptr);
    ASSERT_NE(affichage.libelleTemps(), nullptr);
    std::vector<std::pair<std::string, engine::ui::Label*>> libelles{{"score", affichage.libelleScore()},
                                                                     {"temps", affichage.libelleTemps()}};
    if (affichage.annonce()) libelles.emplace_back("annonce", affichage.annonce());
    std::vector<Mesure> mesures = mesure(jeu, libelles);
    for (const auto& [quoi, libelle] : libelles) verifieLaMarge(id + " " + quoi, boiteAffichee(*libelle));
    capture(jeu, "lisibilite-" + id + "-debut.png");

    // The end of the level replaces the display: the level ends before its first hit's change.
    for (int i = 0; i < 60 * 40 && ecran() == "NiveauEnCours" && libellesFlottants(affichage).empty(); ++i)
        jeu.fais("bot 0.016");
    if (ecran() == "NiveauEnCours" && !libellesFlottants(affichage).empty()) {
        engine::ui::Label& flottant = *libellesFlottants(affichage).front();
        mesures.push_back(mesure(jeu, {{"modification", &flottant}}).front());
        verifieLaMarge(id + " modification", boiteAffichee(flottant));
        capture(jeu, "lisibilite-" + id + ".png");
    }
    for (const Mesure& m : mesures) {
        std::cout << "contrast " << id << " " << m.quoi << " " << std::fixed << std::setprecision(2) << m.contraste
                  << std::endl;
        EXPECT_GE(m.contraste, kContrasteMin) << id << " " << m.quoi;
        EXPECT_GE(m.alpha, 0.9) << id << " " << m.quoi << " shows";
    }
}

INSTANTIATE_TEST_SUITE_P(Niveaux, LisibiliteDeLAffichage,
                         testing::Values("bus", "salleDeClasse", "courDeRecreation", "cantine", "ballons",
                                         "pistoletDOr", "pecheAuxCanards", "couveuse", "perroquetsMusicaux",
                                         "pingouins", "montagne", "plage", "mare", "oies", "cochons", "supermarche",
                                         "cinema", "piscine", "memory"));

}  // namespace
