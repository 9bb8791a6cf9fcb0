/*
 * Checks the store that keeps JSON values under keys in one file of the save folder. sauvegarde
 * puts a value under its key and starts a write, and charge returns the value or an empty object
 * when there is nothing usable. The store is one replaceable instance, so the tests reopen it to
 * act out a new run, swap in a subclass, or drop it to see how it behaves with no folder.
 */
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "harness/JournalSurveille.hpp"
#include "jeu/sauvegarde/SauvegardeTemporaire.hpp"

using nlohmann::json;

namespace {

// Data already saved is looked up by these texts, so changing one would leave it unread.
// SauvegardeTemporaire also builds its file names from the first.
TEST(GestionnaireDeSauvegarde, KeysAndStoreNameAreTheGamesOwn) {
    EXPECT_EQ(GestionnaireDeSauvegarde::IDENTIFIANT_SAUVEGARDE, "JeuVidéo");
    EXPECT_EQ(GestionnaireDeSauvegarde::CONFIGURATION_DU_JEU, "Configuration du jeu");
    EXPECT_EQ(GestionnaireDeSauvegarde::PROGRESSION, "Niveaux débloqués");
}

TEST(GestionnaireDeSauvegarde, WhatIsSavedIsOnDiskAndReadBackByTheNextRun) {
    SauvegardeTemporaire sauvegarde;
    const json progression = {{"facile", {{"niveauxDebloques", {"bus"}}, {"tempsMinEnTimeAttack", {{"bus", 41.3}}}}}};
    EXPECT_TRUE(GestionnaireDeSauvegarde::instance().sauvegarde(GestionnaireDeSauvegarde::PROGRESSION, progression));
    // lis waits for the write to finish before it opens the file; reading directly could find it
    // missing or incomplete.
    EXPECT_EQ(json::parse(SauvegardeTemporaire::lis(sauvegarde.fichier()))["Niveaux débloqués"], progression)
        << "on the device once the write started by sauvegarde is over";

    sauvegarde.nouvelleExecution();
    EXPECT_EQ(GestionnaireDeSauvegarde::instance().charge(GestionnaireDeSauvegarde::PROGRESSION), progression);
}

TEST(GestionnaireDeSauvegarde, NothingOrSomethingElseThanAnObjectLoadsAsAnEmptyObject) {
    SauvegardeTemporaire sauvegarde;
    SauvegardeTemporaire::ecris(sauvegarde.fichier(), R"({"Niveaux débloqués": null, "Configuration du jeu": [1, 2]})");
    sauvegarde.nouvelleExecution();
    // Taken after nouvelleExecution, which sets the store up anew.
    GestionnaireDeSauvegarde& store = GestionnaireDeSauvegarde::instance();

    JournalSurveille captureDuJournal;
    EXPECT_EQ(store.charge("absent"), json::object());
    // A stored null is treated like an absent key, without a report.
    EXPECT_EQ(store.charge(GestionnaireDeSauvegarde::PROGRESSION), json::object());
    EXPECT_TRUE(captureDuJournal.lis().empty()) << "nothing stored is no error";

    // An array does hold something, so charge still gives an empty object but logs the key.
    EXPECT_EQ(store.charge(GestionnaireDeSauvegarde::CONFIGURATION_DU_JEU), json::object());
    EXPECT_NE(captureDuJournal.lis().find("Configuration du jeu"), std::string::npos);
}

TEST(GestionnaireDeSauvegarde, ErasingOneKeyLeavesTheOtherAlone) {
    SauvegardeTemporaire sauvegarde;
    GestionnaireDeSauvegarde& store = GestionnaireDeSauvegarde::instance();
    const json reglages = {{"bruitagesActives", false}, {"musiqueActivee", true}, {"langue", "es_ES"}};
    EXPECT_TRUE(store.sauvegarde(GestionnaireDeSauvegarde::CONFIGURATION_DU_JEU, reglages));
    EXPECT_TRUE(
        store.sauvegarde(GestionnaireDeSauvegarde::PROGRESSION, {{"facile", {{"niveauxDebloques", {"bus", "zoo"}}}}}));
    // Saving an empty object is how a key is erased.
    EXPECT_TRUE(store.sauvegarde(GestionnaireDeSauvegarde::PROGRESSION, json::object()));

    sauvegarde.nouvelleExecution();
    // Asks for the instance again, because the reference store dates from before the reopening.
    EXPECT_EQ(GestionnaireDeSauvegarde::instance().charge(GestionnaireDeSauvegarde::CONFIGURATION_DU_JEU), reglages);
    EXPECT_EQ(GestionnaireDeSauvegarde::instance().charge(GestionnaireDeSauvegarde::PROGRESSION), json::object());
}

// A store with its own raw read: charge goes through it.
class GestionnaireEnMemoire : public GestionnaireDeSauvegarde {
public:
    GestionnaireEnMemoire() : GestionnaireDeSauvegarde({}) {}

protected:
    // Gives the raw value without checking it; charge is what turns anything but an object into an
    // empty one.
    json faisChargement(std::string_view cle) override {
        if (cle == CONFIGURATION_DU_JEU) return {{"musiqueActivee", false}};
        return "not an object";
    }
};

TEST(GestionnaireDeSauvegarde, AnInstancePutInPlaceServesWithItsOwnRawRead) {
    SauvegardeTemporaire sauvegarde;
    // The store takes ownership of the instance. The destructor of sauvegarde calls stoppe, so it
    // does not outlast the test.
    GestionnaireDeSauvegarde::definisInstance(std::make_unique<GestionnaireEnMemoire>());
    EXPECT_EQ(GestionnaireDeSauvegarde::instance().charge(GestionnaireDeSauvegarde::CONFIGURATION_DU_JEU),
              (json{{"musiqueActivee", false}}));
    JournalSurveille captureDuJournal;
    // The raw read answers with a text here, which charge must replace.
    EXPECT_EQ(GestionnaireDeSauvegarde::instance().charge("other"), json::object());
    captureDuJournal.lis();
}

TEST(GestionnaireDeSauvegarde, WithoutStartUpAndWithoutRuntimeItKeepsEverythingInMemory) {
    // Drops any store left in place, so that instance has to make one by itself.
    GestionnaireDeSauvegarde::stoppe();
    GestionnaireDeSauvegarde& store = GestionnaireDeSauvegarde::instance();
    EXPECT_TRUE(store.dossier().empty()) << "never the user's own folder from a test";
    JournalSurveille captureDuJournal;
    // False because nothing reached a disk, though the value is kept, as the charge below shows.
    EXPECT_FALSE(store.sauvegarde("k", {{"a", 1}}));
    EXPECT_NE(captureDuJournal.lis().find("no save folder"), std::string::npos);
    EXPECT_EQ(store.charge("k"), (json{{"a", 1}}));
    // Keeps the value under "k" from reaching a later test.
    GestionnaireDeSauvegarde::stoppe();
}

}  // namespace
