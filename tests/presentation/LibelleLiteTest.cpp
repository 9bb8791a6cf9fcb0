// The "Lite" label of the lite edition, placed against the title picture, stands clear of every
// button of the screens that show it, in the real game on the lite package.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Menus.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"

namespace {

using namespace menus;

std::string texte(const engine::Rect& r) {
    std::ostringstream o;
    o << r.x << "," << r.y << " " << r.width << "x" << r.height;
    return o.str();
}

// Every button of the screen: those placed on it directly and those of its column.
std::vector<const engine::DisplayObject*> boutons(const BaseScreen& ecran) {
    std::vector<const engine::DisplayObject*> trouves;
    for (std::size_t i = 0; i < ecran.numChildren(); ++i)
        if (const auto* b = dynamic_cast<const engine::ui::Button*>(&ecran.childAt(i)); b && b->visible())
            trouves.push_back(b);
    for (const engine::DisplayObject* c : ecran.controles())
        if (dynamic_cast<const engine::ui::Button*>(c)) trouves.push_back(c);
    return trouves;
}

TEST(LibelleLite, StandsClearOfTheButtonsOfHomeDifficultyAndMode) {
    for (const char* langue : {"fr", "en", "es"}) {
        JeuSansEcran jeu({"--app-id", "com.korvu.moonpebbleandroidlite", "--lang", langue},
                         std::string(MOONPEBBLE_PACKAGE_DIR) + "/lite");
        jeu.demarre().fais("wait 0.05");
        // Home, then play, then a difficulty: each screen reached by the tap before it.
        const std::pair<std::string, const char*> etapes[] = {
            {"wait 0", "Accueil"}, {kJouer, "ChoixDifficulte"}, {colonne(1), "ChoixModeDeJeu"}};
        for (const auto& [tap, id] : etapes) {
            jeu.fais(tap).fais("wait 0.1");
            SCOPED_TRACE(std::string(id) + " in " + langue);
            ASSERT_EQ(ecran(), id);
            const auto& ecranAffiche = menus::ecranAffiche<BaseScreen>();
            ASSERT_NE(ecranAffiche.libelleLite(), nullptr);
            const engine::Rect libelle = ecranAffiche.libelleLite()->boundsIn(nullptr);
            const std::vector<const engine::DisplayObject*> lesBoutons = boutons(ecranAffiche);
            EXPECT_FALSE(lesBoutons.empty());
            for (const engine::DisplayObject* b : lesBoutons) {
                const engine::Rect bouton = b->boundsIn(nullptr);
                EXPECT_FALSE(libelle.intersects(bouton)) << "label " << texte(libelle) << ", button " << texte(bouton);
            }
        }
    }
}

}  // namespace
