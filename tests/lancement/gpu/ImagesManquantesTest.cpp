/*
 * Checks that the real launcher refuses a level whose pictures cannot be found, using a game
 * without a screen. It spoils a valid level in two places, lets the loading end, then expects
 * lance to return false with one error line naming the absent files. Nothing may stay on the root
 * or be counted as played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Jeu.hpp"
#include "engine/Log.hpp"
#include "harness/JeuSansEcran.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "lancement/gpu/LanceurDeNiveauGpu.hpp"
#include "monde/Monde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {

TEST(ImagesManquantes, ALevelWhoseObjectsLackTheirPicturesIsRefusedWithOneLineNamingTheFiles) {
    JeuSansEcran jeu({"--screen", "720x1280"});
    jeu.demarre();
    DescriptionNiveau niveau = ChargeurDeNiveau::instance().charge("bus");
    // Spoils one target alone; at throws if the level has fewer than four.
    niveau.cibles->at(3).groupe = "fantome";
    niveau.decor = "decorFantome";

    std::vector<std::string> erreurs;
    const auto ancien = engine::log::setHandler([&](const engine::log::Entry& e) {
        if (e.level == engine::log::Level::Error) erreurs.emplace_back(e.message);
    });
    LanceurDeNiveauGpu lanceur(*jeu.jeu());
    bool pret = false;
    lanceur.prepareLancement(niveau, [&] { pret = true; });
    // Loading advances with the game's frames, so they are run until the callback comes, for at
    // most 120 x 0.016 = 1.92 s.
    for (int i = 0; i < 120 && !pret; ++i) jeu.fais("wait 0.016");
    ASSERT_TRUE(pret);
    ConfigurationDuJeu::instance().mode = "survie";
    ConfigurationDuJeu::instance().difficulte = "normal";
    const bool lance = lanceur.lance(niveau, ConfigurationDuJeu::instance());
    // Restored before the checks, since an ASSERT that fails leaves the function at once.
    engine::log::setHandler(ancien);

    EXPECT_FALSE(lance);
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_NE(erreurs[0].find("decorFantome"), std::string::npos) << erreurs[0];
    EXPECT_NE(erreurs[0].find("fantome.xml"), std::string::npos) << erreurs[0];
    EXPECT_EQ(erreurs[0].find("bus.xml"), std::string::npos) << "the pictures that loaded are not named";
    EXPECT_EQ(ApplicateurDesReglesDuJeu::instance(), nullptr);
    EXPECT_EQ(Progression::instance().normal.compteursJoue.at("bus"), 0) << "a refused level is not a play";
    EXPECT_EQ(jeu.jeu()->numChildren(), 0u);
}

}  // namespace
