// A level whose launch is refused, met as a player meets it: chosen in the list, its reason goes
// to the log and the player is back on the level list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/CopieDuPaquet.hpp"
#include "presentation/Menus.hpp"

namespace {

using namespace menus;

TEST(LancementRefuse, AGarbageCommonFileSendsTheChosenLevelBackToTheListWithTheReason) {
    CopieDuPaquet copie;
    copie.remplace("multiratio/niveau1_77/commun.json", "garbage{");
    std::unique_ptr<JeuSansEcran> jeu;
    {
        Journal chargeur("ChargeurDeNiveau");
        jeu = std::make_unique<JeuSansEcran>(std::vector<std::string>{}, copie.racine());
        jeu->demarre();
        ASSERT_EQ(chargeur.lignes.size(), 1u);
        EXPECT_NE(chargeur.lignes[0].find("commun.json"), std::string::npos) << chargeur.lignes[0];
    }

    Journal presentateur("PresentateurNiveau");
    versLePremierNiveau(*jeu);
    jeu->fais("wait 0.5");
    EXPECT_EQ(ecran(), "ChoixNiveau");
    ASSERT_EQ(presentateur.lignes.size(), 1u);
    EXPECT_NE(presentateur.lignes[0].find("\"bus\""), std::string::npos) << presentateur.lignes[0];
    EXPECT_NE(presentateur.lignes[0].find("commun.json"), std::string::npos) << presentateur.lignes[0];
    EXPECT_NE(presentateur.lignes[0].find("back to the level list"), std::string::npos) << presentateur.lignes[0];
}

}  // namespace
