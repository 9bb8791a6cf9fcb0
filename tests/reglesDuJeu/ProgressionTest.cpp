#include "reglesDuJeu/Progression.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "evenement/BusDEvenement.hpp"
#include "harness/AvecServices.hpp"
#include "jeu/sauvegarde/SauvegardeTemporaire.hpp"
#include "niveau/PaquetDeNiveaux.hpp"
#include "reglesDuJeu/SauvegardeDeLaProgression.hpp"

using nlohmann::json;

namespace {

const std::vector<std::string> CATALOGUE = {
    "bus",      "salleDeClasse",      "courDeRecreation", "cantine",  "ballons", "pistoletDOr", "pecheAuxCanards",
    "couveuse", "perroquetsMusicaux", "pingouins",        "montagne", "plage",   "mare",        "oies",
    "cochons",  "supermarche",        "cinema",           "piscine",  "memory"};

// A run with its own store and the level files it is given; the record is dropped around it.
class ProgressionTest : public AvecServices {
protected:
    void SetUp() override { paquet_.ecris("commun", "{}"); }

    void disponibles(const std::vector<std::string>& ids) {
        for (const auto& id : ids) paquet_.ecrisJouable(id);
        ASSERT_TRUE(paquet_.charge());
    }
    // The record as a new run reads it back from the store file.
    Progression& relis() {
        Progression::stoppe();
        sauvegarde_.nouvelleExecution();
        return Progression::instance();
    }
    void stocke(const json& objet) {
        EXPECT_TRUE(GestionnaireDeSauvegarde::instance().sauvegarde(GestionnaireDeSauvegarde::PROGRESSION, objet));
        sauvegarde_.nouvelleExecution();
    }

    SauvegardeTemporaire sauvegarde_;
    PaquetDeNiveaux paquet_;
};

TEST_F(ProgressionTest, AFirstRunUnlocksTheFirstLevelOnlyWithNothingPlayed) {
    disponibles(CATALOGUE);
    Progression& progression = Progression::instance();
    for (ProgressionDifficulte* difficulte : {&progression.facile, &progression.normal, &progression.difficile}) {
        EXPECT_EQ(difficulte->niveauxDebloques, std::vector<std::string>{"bus"});
        EXPECT_EQ(difficulte->compteursJoue.size(), CATALOGUE.size());
        EXPECT_EQ(difficulte->scoresMaxEnTimeAttack.size(), CATALOGUE.size());
        for (const auto& id : CATALOGUE) {
            EXPECT_EQ(difficulte->compteursJoue.at(id), 0);
            EXPECT_EQ(difficulte->scoresMaxEnTimeAttack.at(id), 0);
        }
        EXPECT_TRUE(difficulte->tempsMinEnTimeAttack.empty());
        EXPECT_TRUE(difficulte->scoresAAtteindreEnSurvie.empty());
    }
    EXPECT_EQ(progression.pour("normal"), &progression.normal);
    EXPECT_EQ(progression.pour("Normal"), nullptr);
}

TEST_F(ProgressionTest, NoLevelAvailableMeansNothingUnlocked) {
    ASSERT_TRUE(paquet_.charge());
    EXPECT_TRUE(Progression::instance().normal.niveauxDebloques.empty());
    EXPECT_TRUE(Progression::instance().normal.compteursJoue.empty());
}

TEST_F(ProgressionTest, LoadingKeepsWhatIsStoredAndDefaultsTheRest) {
    disponibles({"bus", "salleDeClasse"});
    stocke({{"facile",
             {{"niveauxDebloques", json::array()},
              {"compteursJoue", {{"bus", 3}, {"plage", 2}}},
              {"tempsMinEnTimeAttack", {{"bus", 41.5}}}}},
            {"difficile",
             {{"niveauxDebloques", {"bus", "salleDeClasse"}},
              {"scoresMaxEnTimeAttack", {{"salleDeClasse", 700}}},
              {"scoresAAtteindreEnSurvie", {{"bus", 1200}}}}}});
    Progression& progression = Progression::instance();

    // An empty list stays empty; a level no longer available keeps its counter.
    EXPECT_TRUE(progression.facile.niveauxDebloques.empty());
    EXPECT_EQ(progression.facile.compteursJoue,
              (ProgressionDifficulte::TableEntiers{{"bus", 3}, {"plage", 2}, {"salleDeClasse", 0}}));
    EXPECT_EQ(progression.facile.tempsMinEnTimeAttack.at("bus"), 41.5);
    EXPECT_EQ(progression.facile.scoresMaxEnTimeAttack,
              (ProgressionDifficulte::TableEntiers{{"bus", 0}, {"salleDeClasse", 0}}));

    // No "normal" at all: every default.
    EXPECT_EQ(progression.normal.niveauxDebloques, std::vector<std::string>{"bus"});
    EXPECT_EQ(progression.normal.compteursJoue.at("bus"), 0);
    EXPECT_TRUE(progression.normal.scoresAAtteindreEnSurvie.empty());

    EXPECT_EQ(progression.difficile.niveauxDebloques, (std::vector<std::string>{"bus", "salleDeClasse"}));
    EXPECT_EQ(progression.difficile.scoresMaxEnTimeAttack.at("salleDeClasse"), 700);
    EXPECT_EQ(progression.difficile.scoresAAtteindreEnSurvie.at("bus"), 1200);

    // The counter of the missing level is saved again.
    EXPECT_TRUE(progression.sauvegardeToi());
    EXPECT_EQ(relis().facile.compteursJoue.at("plage"), 2);
}

TEST_F(ProgressionTest, ProgressSurvivesARestart) {
    disponibles(CATALOGUE);
    Progression& progression = Progression::instance();
    progression.normal.niveauxDebloques.push_back("salleDeClasse");
    progression.normal.compteursJoue["bus"] = 1;
    progression.normal.scoresAAtteindreEnSurvie["bus"] = 900;
    progression.difficile.scoresMaxEnTimeAttack["bus"] = 350;
    progression.facile.tempsMinEnTimeAttack["memory"] = 12.25;
    const json avant = progression.sauvegarde();
    ASSERT_TRUE(progression.sauvegardeToi());

    const json apres = relis().sauvegarde();
    EXPECT_EQ(apres, avant);
    EXPECT_TRUE(SauvegardeTemporaire::lis(sauvegarde_.fichier()).find("salleDeClasse") != std::string::npos);
}

TEST_F(ProgressionTest, AStoreCutAnywhereKeepsTheLastGoodProgress) {
    disponibles({"bus", "salleDeClasse"});
    Progression& premiere = Progression::instance();
    premiere.normal.compteursJoue["bus"] = 1;
    ASSERT_TRUE(premiere.sauvegardeToi());
    const json ancienne = premiere.sauvegarde();
    premiere.normal.niveauxDebloques.push_back("salleDeClasse");
    premiere.normal.scoresAAtteindreEnSurvie["bus"] = 900;
    ASSERT_TRUE(premiere.sauvegardeToi());
    const json derniere = premiere.sauvegarde();

    const std::string octets = SauvegardeTemporaire::lis(sauvegarde_.fichier());
    const std::string secours = SauvegardeTemporaire::lis(sauvegarde_.secours());
    ASSERT_FALSE(secours.empty());
    for (std::size_t taille = 0; taille <= octets.size(); ++taille) {
        std::filesystem::remove_all(sauvegarde_.dossier());
        std::filesystem::create_directories(sauvegarde_.dossier());
        SauvegardeTemporaire::ecris(sauvegarde_.fichier(), octets.substr(0, taille));
        SauvegardeTemporaire::ecris(sauvegarde_.secours(), secours);
        const json lue = relis().sauvegarde();
        // The whole file gives the latest progress; a cut one the backup's, never the defaults.
        if (lue != derniere) {
            EXPECT_EQ(lue, ancienne) << "cut at byte " << taille << " of " << octets.size();
        }
        if (taille + 1 < octets.size()) {
            EXPECT_EQ(lue, ancienne) << "cut at byte " << taille;
            // Each cut file is moved aside with a word.
            EXPECT_NE(journalSurveille_.lis().find("is damaged"), std::string::npos) << "cut at byte " << taille;
        }
        journalSurveille_.lis();
    }
    EXPECT_EQ(relis().sauvegarde(), derniere) << "the last good file is whole again";
}

TEST_F(ProgressionTest, GoingToTheBackgroundOrQuittingSavesIt) {
    disponibles(CATALOGUE);
    BusDEvenement::initialise();
    SauvegardeDeLaProgression gardien(*BusDEvenement::instance());
    for (const Evenement* evenement : {&Evenement::JEU_DESACTIVE, &Evenement::JEU_QUITTE}) {
        Progression::instance().normal.compteursJoue["bus"] += 1;
        const int attendu = Progression::instance().normal.compteursJoue["bus"];
        BusDEvenement::instance()->evenementSurvenu(*evenement);
        EXPECT_EQ(relis().normal.compteursJoue.at("bus"), attendu) << evenement->nom();
    }
    // Nothing is made, and so nothing written, when no one has used the record.
    Progression::stoppe();
    std::filesystem::remove(sauvegarde_.fichier());
    sauvegarde_.nouvelleExecution();
    BusDEvenement::instance()->evenementSurvenu(Evenement::JEU_DESACTIVE);
    EXPECT_EQ(Progression::siCreee(), nullptr);
    BusDEvenement::definisInstance(nullptr);
}

}  // namespace
