/*
 * Checks the stored progress record: what a new player starts with, what is read back from the
 * save file, what is done with unusable values, and when the file is written. The tests change the
 * store, drop the record held in memory and read it again, so that what they compare has gone
 * through the file. Two things outlive a single call and must be reset in step: the Progression
 * instance and the state of the save manager. The log is watched too, because a repaired value has
 * to be reported while an ordinary one has to stay silent.
 */
#include "reglesDuJeu/Progression.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "evenement/BusDEvenement.hpp"
#include "harness/AvecServices.hpp"
#include "jeu/sauvegarde/SauvegardeTemporaire.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "niveau/PaquetDeNiveaux.hpp"
#include "reglesDuJeu/SauvegardeDeLaProgression.hpp"
#include "reglesDuJeu/modeDeJeu/ModeSurvie.hpp"

using nlohmann::json;

namespace {

// The order matters: the first id is the level the tests expect to be unlocked for a new player.
// Several tests write the whole list as playable levels, so the default tables then hold one entry
// for each id here.
const std::vector<std::string> CATALOGUE = {
    "bus",      "salleDeClasse",      "courDeRecreation", "cantine",  "ballons", "pistoletDOr", "pecheAuxCanards",
    "couveuse", "perroquetsMusicaux", "pingouins",        "montagne", "plage",   "mare",        "oies",
    "cochons",  "supermarche",        "cinema",           "piscine",  "memory"};

// A run with its own store and the level files it is given; the record is dropped around it.
class ProgressionTest : public AvecServices {
protected:
    // Written before each test, so that a test which adds no level still has a package that
    // charge() accepts.
    void SetUp() override { paquet_.ecris("commun", "{}"); }

    // Makes the given levels playable, the first of them being the one unlocked by default. It has
    // to run before the first Progression::instance() of a test, because the defaults are built
    // from the levels loaded by then. The ASSERT leaves only this helper when it fails; the
    // calling test goes on.
    void disponibles(const std::vector<std::string>& ids) {
        for (const auto& id : ids) paquet_.ecrisJouable(id);
        ASSERT_TRUE(paquet_.charge());
    }
    // The record as a new run reads it back from the store file.
    Progression& relis() {
        // The order is needed: while the old record is still in memory, instance() would hand it
        // back and nothing would be read from the file. References taken from the earlier instance
        // must not be used after this call.
        Progression::stoppe();
        sauvegarde_.nouvelleExecution();
        return Progression::instance();
    }
    // Nothing logged when ligne is null; otherwise one line that names the save file and says it.
    bool verifieLaLigne(const char* ligne) {
        // Reading also empties the log, so a second reading sees only what was logged in between.
        // A caller that expects a silent step can therefore read again right after this one.
        const std::string lignes = journalSurveille_.lis();
        if (!ligne) {
            EXPECT_TRUE(lignes.empty()) << lignes;
            return false;
        }
        // One newline stands for one line. Counting them catches a value that is reported twice,
        // which the searches below would let through.
        EXPECT_EQ(std::count(lignes.begin(), lignes.end(), '\n'), 1) << lignes;
        EXPECT_NE(lignes.find(ligne), std::string::npos) << lignes;
        EXPECT_NE(lignes.find("'" + sauvegarde_.fichier().string() + "'"), std::string::npos) << lignes;
        // The result says whether a line was expected, not whether the checks passed; those report
        // their own failures.
        return true;
    }
    // Writes the object directly through the save manager, which allows contents that Progression
    // itself would not produce. It does not drop a record already in memory, so a test that has
    // used one must read it again through relis().
    void stocke(const json& objet) {
        EXPECT_TRUE(GestionnaireDeSauvegarde::instance().sauvegarde(GestionnaireDeSauvegarde::PROGRESSION, objet));
        sauvegarde_.nouvelleExecution();
    }

    SauvegardeTemporaire sauvegarde_;
    PaquetDeNiveaux paquet_;
};

// The three difficulties are checked alike, since each keeps its own lists and tables and must get
// its own defaults.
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
        // Times and survival targets have no zero default. A best time of 0 could not be beaten by
        // a play, and a missing target lets the level's own one apply.
        EXPECT_TRUE(difficulte->tempsMinEnTimeAttack.empty());
        EXPECT_TRUE(difficulte->scoresAAtteindreEnSurvie.empty());
    }
    EXPECT_EQ(progression.pour("normal"), &progression.normal);
    // The name must match exactly, capitals included; an unknown one gives null and not a default
    // difficulty.
    EXPECT_EQ(progression.pour("Normal"), nullptr);
}

// Only the common file is in the package here. With no first level to fall back on, the unlock
// list stays empty, and so do the counters.
TEST_F(ProgressionTest, NoLevelAvailableMeansNothingUnlocked) {
    ASSERT_TRUE(paquet_.charge());
    EXPECT_TRUE(Progression::instance().normal.niveauxDebloques.empty());
    EXPECT_TRUE(Progression::instance().normal.compteursJoue.empty());
}

TEST_F(ProgressionTest, LoadingKeepsWhatIsStoredAndDefaultsTheRest) {
    disponibles({"bus", "salleDeClasse"});
    // Each difficulty leaves out different tables, and "normal" is left out altogether, so that
    // defaults are seen to be filled in at each depth: the whole difficulty, one table, and one
    // entry of a table.
    stocke({{"facile",
             {{"niveauxDebloques", {"salleDeClasse"}},
              {"compteursJoue", {{"bus", 3}, {"plage", 2}}},
              {"tempsMinEnTimeAttack", {{"bus", 41.5}}}}},
            {"difficile",
             {{"niveauxDebloques", {"bus", "salleDeClasse"}},
              {"scoresMaxEnTimeAttack", {{"salleDeClasse", 700}}},
              {"scoresAAtteindreEnSurvie", {{"bus", 1200}}}}}});
    // This is the first use of the record in this test, so it is loaded from what was just stored
    // and relis() is not needed.
    Progression& progression = Progression::instance();

    // A stored list is taken whole, never merged with the default; a level no longer available
    // keeps its counter.
    EXPECT_EQ(progression.facile.niveauxDebloques, std::vector<std::string>{"salleDeClasse"});
    // The tables, unlike the unlock list, are completed entry by entry: "bus" keeps its 3, and
    // "salleDeClasse", which is available but not stored, gets 0.
    EXPECT_EQ(progression.facile.compteursJoue,
              (ProgressionDifficulte::TableEntiers{{"bus", 3}, {"plage", 2}, {"salleDeClasse", 0}}));
    EXPECT_EQ(progression.facile.tempsMinEnTimeAttack.at("bus"), 41.5);
    // This table was not stored, so it holds a 0 for the available levels only. "plage" is known
    // from the counters alone and is not added here.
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

// A stored unlock list that unlocks no level would lock the player out of the difficulty: the
// first level is unlocked, with one line naming the file, the difficulty and what was stored.
TEST_F(ProgressionTest, AnUnlockListThatUnlocksNothingGivesTheFirstLevelWithALine) {
    disponibles({"bus", "salleDeClasse"});
    // The value is put under "normal" as it stands, so a case can replace the whole difficulty as
    // well as its list.
    struct Cas {
        json normal;
        std::vector<std::string> debloques;
        const char* ligne;  // null: nothing to say
    };
    // An unknown id such as "zoo" is kept, but it opens no level of this game, so "bus" is added
    // in front of it. Beside an available level it is kept without a line. In a mixed list only
    // the entry that is not a string is dropped: "salleDeClasse" and 3 give "salleDeClasse" alone.
    // A null counts as absent, which is an ordinary default and so logs nothing.
    const Cas cas[] = {
        {{{"niveauxDebloques", json::array()}},
         {"bus"},
         "« niveauxDebloques » de « normal » ne débloque aucun niveau ([])"},
        {{{"niveauxDebloques", {1, 2}}}, {"bus"}, "ne débloque aucun niveau ([1,2]) ; « bus » est débloqué"},
        {{{"niveauxDebloques", "bus"}}, {"bus"}, "« niveauxDebloques » de « normal » n'est pas une liste (\"bus\")"},
        {json::array(), {"bus"}, "« normal » de « Niveaux débloqués » est array et non un objet"},
        {7, {"bus"}, "« normal » de « Niveaux débloqués » est number et non un objet"},
        {{{"niveauxDebloques", {"zoo"}}},
         {"bus", "zoo"},
         "ne débloque aucun niveau de ce jeu ([\"zoo\"]) ; « bus » est débloqué en plus"},
        {{{"niveauxDebloques", {"salleDeClasse", 3}}},
         {"salleDeClasse"},
         "a des entrées qui ne sont pas des identifiants"},
        {{{"niveauxDebloques", {"salleDeClasse", "zoo"}}}, {"salleDeClasse", "zoo"}, nullptr},
        {{{"niveauxDebloques", nullptr}}, {"bus"}, nullptr},
        {nullptr, {"bus"}, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.normal.dump());
        // "facile" is stored intact beside the case, to show that a bad "normal" neither changes
        // nor resets its neighbour.
        stocke({{"facile", {{"niveauxDebloques", {"bus", "salleDeClasse"}}}}, {"normal", c.normal}});
        // relis() is needed in each turn, since the record of the turn before is still in memory
        // after stocke().
        Progression& progression = relis();
        EXPECT_EQ(progression.normal.niveauxDebloques, c.debloques);
        EXPECT_EQ(progression.facile.niveauxDebloques, (std::vector<std::string>{"bus", "salleDeClasse"}));
        // Cases that log nothing end here; what follows concerns a list that had to be repaired.
        if (!verifieLaLigne(c.ligne)) continue;
        // What the player gets is what is saved next.
        ASSERT_TRUE(progression.sauvegardeToi());
        // The second reading must be silent: the saved list now unlocks a level, so the player's
        // file is not reported again at each start.
        EXPECT_EQ(relis().normal.niveauxDebloques, c.debloques);
        EXPECT_TRUE(journalSurveille_.lis().empty());
    }
}

// Counts, scores and times no play makes (negative, or past what the integers hold and the play's
// own arithmetic needs) read as absent, with a line; whatever a play may make is kept.
TEST_F(ProgressionTest, ValuesNoPlayMakesReadAsAbsentWithALine) {
    disponibles({"bus", "salleDeClasse"});
    struct Cas {
        const char* table;
        json valeur;
        json lue;  // null: absent
        const char* ligne;
    };
    // The upper bound itself, 1073741823, is kept, and fractions are cut, so 12.7 reads as 12.
    // What absent means depends on the table: a bad counter or best score falls back to its
    // default 0, while a bad target or time leaves no entry. Times are limited only from below, so
    // both 0.0 and 1e300 are kept.
    const Cas cas[] = {
        {"scoresAAtteindreEnSurvie", 1e300, nullptr,
         "pour « bus » vaut 1e+300, hors de 0 à 1073741823 ; lu comme absent"},
        {"scoresAAtteindreEnSurvie", -100, nullptr, "vaut -100, hors de 0 à 1073741823"},
        {"scoresAAtteindreEnSurvie", 2147483647, nullptr, "vaut 2147483647, hors de"},
        {"scoresAAtteindreEnSurvie", 1073741823, 1073741823, nullptr},
        {"scoresAAtteindreEnSurvie", 1200.0, 1200, nullptr},
        {"compteursJoue", -3, 0, "« compteursJoue » de « normal » pour « bus » vaut -3"},
        {"compteursJoue", 18446744073709551615u, 0, "vaut 18446744073709551615, hors de"},
        {"compteursJoue", 12.7, 12, nullptr},
        {"compteursJoue", "3", 0, "pour « bus » n'est pas un nombre (\"3\") ; ignoré"},
        {"compteursJoue", true, 0, "n'est pas un nombre (true)"},
        {"scoresMaxEnTimeAttack", -1e300, 0, "vaut -1e+300"},
        {"tempsMinEnTimeAttack", -1.5, nullptr,
         "« tempsMinEnTimeAttack » de « normal » pour « bus » vaut -1.5, moins que 0"},
        {"tempsMinEnTimeAttack", 0.0, 0.0, nullptr},
        {"tempsMinEnTimeAttack", 1e300, 1e300, nullptr},
    };
    DescriptionNiveau bus(R"({"id": "bus", "reglesDuJeu": {"scoreAAtteindre": 800}})");
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.table) + " " + c.valeur.dump());
        // The second entry is valid in all the tables tested. It shows that a refused value takes
        // only its own entry with it.
        stocke({{"normal", {{c.table, {{"bus", c.valeur}, {"salleDeClasse", 5}}}}}});
        const json lue = relis().sauvegarde()["normal"][c.table];
        // A missing key is read as a null json, so the expected null of the table above stands for
        // an entry that is not there.
        EXPECT_EQ(lue.value("bus", json()), c.lue);
        EXPECT_EQ(lue["salleDeClasse"], 5) << "the other entries are kept";
        verifieLaLigne(c.ligne);
    }
    // The play then needs the level's own target, not one reached at the first hit.
    stocke({{"normal", {{"scoresAAtteindreEnSurvie", {{"bus", 1e300}}}}}});
    // The stored 1e300 has been dropped on reading, so the 800 of the level description is what
    // counts.
    EXPECT_EQ(ModeSurvie::scoreAAtteindre(relis().normal.scoresAAtteindreEnSurvie, bus), 800);
    journalSurveille_.lis();
}

TEST_F(ProgressionTest, ProgressSurvivesARestart) {
    disponibles(CATALOGUE);
    Progression& progression = Progression::instance();
    progression.normal.niveauxDebloques.push_back("salleDeClasse");
    progression.normal.compteursJoue["bus"] = 1;
    progression.normal.scoresAAtteindreEnSurvie["bus"] = 900;
    progression.difficile.scoresMaxEnTimeAttack["bus"] = 350;
    progression.facile.tempsMinEnTimeAttack["memory"] = 12.25;
    // Taken before relis(), which drops the record that progression refers to.
    const json avant = progression.sauvegarde();
    ASSERT_TRUE(progression.sauvegardeToi());

    const json apres = relis().sauvegarde();
    // The whole record is compared, so a table lost for one difficulty would show even if it is
    // not among those changed above.
    EXPECT_EQ(apres, avant);
    EXPECT_TRUE(SauvegardeTemporaire::lis(sauvegarde_.fichier()).find("salleDeClasse") != std::string::npos);
}

TEST_F(ProgressionTest, AStoreCutAnywhereKeepsTheLastGoodProgress) {
    disponibles({"bus", "salleDeClasse"});
    Progression& premiere = Progression::instance();
    premiere.normal.compteursJoue["bus"] = 1;
    ASSERT_TRUE(premiere.sauvegardeToi());
    ASSERT_TRUE(GestionnaireDeSauvegarde::instance().attendsLesEcritures()) << "so that it becomes the backup";
    // The two states must differ for the loop to tell which file was read: the older one has only
    // the counter, the newer one also has a second level and a target of 900.
    const json ancienne = premiere.sauvegarde();
    premiere.normal.niveauxDebloques.push_back("salleDeClasse");
    premiere.normal.scoresAAtteindreEnSurvie["bus"] = 900;
    ASSERT_TRUE(premiere.sauvegardeToi());
    const json derniere = premiere.sauvegarde();

    const std::string octets = SauvegardeTemporaire::lis(sauvegarde_.fichier());
    const std::string secours = SauvegardeTemporaire::lis(sauvegarde_.secours());
    ASSERT_FALSE(secours.empty());
    // Goes from an empty file up to and including the whole one, which is why the comparison is
    // "at most".
    for (std::size_t taille = 0; taille <= octets.size(); ++taille) {
        // The folder is rebuilt for each size, because reading a cut file moves it aside and may
        // leave other files that the next turn would find.
        std::filesystem::remove_all(sauvegarde_.dossier());
        std::filesystem::create_directories(sauvegarde_.dossier());
        SauvegardeTemporaire::ecris(sauvegarde_.fichier(), octets.substr(0, taille));
        SauvegardeTemporaire::ecris(sauvegarde_.secours(), secours);
        const json lue = relis().sauvegarde();
        // The whole file gives the latest progress; a cut one the backup's, never the defaults.
        if (lue != derniere) {
            EXPECT_EQ(lue, ancienne) << "cut at byte " << taille << " of " << octets.size();
        }
        // Losing only the last byte may still leave a complete document, so that size may give
        // either state. For a file of 100 bytes, sizes 0 to 98 must give the backup and a report.
        if (taille + 1 < octets.size()) {
            EXPECT_EQ(lue, ancienne) << "cut at byte " << taille;
            // Each cut file is moved aside with a word.
            EXPECT_NE(journalSurveille_.lis().find("is damaged"), std::string::npos) << "cut at byte " << taille;
        }
        // Empties the log, so that the report looked for in the next turn comes from that turn's
        // own file.
        journalSurveille_.lis();
    }
    // The last turn left the uncut file in place, so this reads the newest progress and not the
    // backup.
    EXPECT_EQ(relis().sauvegarde(), derniere) << "the last good file is whole again";
}

TEST_F(ProgressionTest, GoingToTheBackgroundOrQuittingSavesIt) {
    disponibles(CATALOGUE);
    BusDEvenement::initialise();
    SauvegardeDeLaProgression gardien(*BusDEvenement::instance());
    for (const Evenement* evenement : {&Evenement::JEU_DESACTIVE, &Evenement::JEU_QUITTE}) {
        // The record is fetched anew in each turn, because relis() dropped the one before. The
        // counter goes to 1 and then to 2, so the second event cannot pass on what the first one
        // wrote.
        Progression::instance().normal.compteursJoue["bus"] += 1;
        const int attendu = Progression::instance().normal.compteursJoue["bus"];
        BusDEvenement::instance()->evenementSurvenu(*evenement);
        // On the device when the event is over: the file as it stands, no write waited for here.
        std::ifstream fichier(sauvegarde_.fichier(), std::ios::binary);
        EXPECT_EQ(json::parse(fichier)["Niveaux débloqués"]["normal"]["compteursJoue"]["bus"], attendu)
            << evenement->nom();
        EXPECT_EQ(relis().normal.compteursJoue.at("bus"), attendu) << evenement->nom();
    }
    // Nothing is made, and so nothing written, when no one has used the record.
    Progression::stoppe();
    std::filesystem::remove(sauvegarde_.fichier());
    sauvegarde_.nouvelleExecution();
    BusDEvenement::instance()->evenementSurvenu(Evenement::JEU_DESACTIVE);
    // siCreee() only looks; instance() would create the very record whose absence is checked here.
    EXPECT_EQ(Progression::siCreee(), nullptr);
    BusDEvenement::definisInstance(nullptr);
}

}  // namespace
