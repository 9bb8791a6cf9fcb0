// A level whose launch is refused, met as a player meets it: chosen in the list, its reason goes
// to the log and the player is back on the level list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// Its projectiles are made at each shot: the first one came out when the level started, and the
// picture it lacked then took the whole game down.
TEST(LancementRefuse, AProjectileWithoutItsPictureIsRefusedAtTheLaunchNotAtTheStart) {
    CopieDuPaquet copie;
    const std::string fichier = "multiratio/niveau1_77/bus.json";
    nlohmann::json bus = nlohmann::json::parse(CopieDuPaquet::original(fichier));
    bus["projectile"]["nom"] = "projectileFantome";
    copie.remplace(fichier, bus.dump());
    JeuSansEcran jeu({}, copie.racine());
    jeu.demarre();

    Journal lanceur("LanceurDeNiveau");
    versLePremierNiveau(jeu);
    jeu.fais("wait 0.5");
    EXPECT_EQ(ecran(), "ChoixNiveau");
    ASSERT_EQ(lanceur.lignes.size(), 1u);
    EXPECT_NE(lanceur.lignes[0].find("projectileFantome"), std::string::npos) << lanceur.lignes[0];
}

}  // namespace
