/*
 * Checks how the sound, music and language settings survive from one run to the next, with a real
 * store in a temporary folder. A test builds a SauvegardeTemporaire first, puts bytes on disk by
 * hand or through sauvegardeToi, calls nouvelleExecution, then reads the settings through lus.
 * That order matters because the settings and the store are global instances: bytes written after
 * they have loaded would go unseen. The later tests damage the stored bytes or block the write,
 * and compare the outcome with the last save, the one before it and the defaults.
 */
#include "jeu/ConfigurationDuJeu.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "harness/JournalSurveille.hpp"
#include "jeu/sauvegarde/SauvegardeTemporaire.hpp"
#include "langue/Langue.hpp"

using nlohmann::json;

namespace {

// The three stored settings, to compare runs.
struct Reglages {
    bool bruitages;
    bool musique;
    // Points at one of the static languages of Langue.
    const Langue* langue;
    // Compares langue by address, so two values are equal when they share the same Langue object,
    // not just the same name. It also provides the != used by the truncation test.
    bool operator==(const Reglages&) const = default;
};

// Lets a failed EXPECT_EQ print the settings in words. It dereferences langue, which must
// therefore not be null.
std::ostream& operator<<(std::ostream& os, const Reglages& r) {
    return os << "{bruitages " << r.bruitages << ", musique " << r.musique << ", " << r.langue->nom() << "}";
}

// Copies the settings out of the current instance, so the result stays valid after a later stoppe
// drops that instance.
Reglages lus() {
    const ConfigurationDuJeu& c = ConfigurationDuJeu::instance();
    return {c.bruitagesActives, c.musiqueActivee, c.langue};
}

// No platform variant and no runtime in these tests: the user's language is English.
const Reglages PAR_DEFAUT{true, true, &Langue::anglais};

// SauvegardeTemporaire::lis waits for pending writes, so this sees the last save. A missing record
// comes back as null and fails the comparison, while a file that is not JSON makes parse throw.
json stocke(const SauvegardeTemporaire& sauvegarde) {
    return json::parse(SauvegardeTemporaire::lis(sauvegarde.fichier()))["Configuration du jeu"];
}

TEST(ConfigurationDuJeu, FirstRunTakesTheDefaultsAndStoresNothing) {
    SauvegardeTemporaire sauvegarde;
    EXPECT_EQ(lus(), PAR_DEFAUT);
    EXPECT_FALSE(ConfigurationDuJeu::instance().mode);
    EXPECT_FALSE(ConfigurationDuJeu::instance().difficulte);
    // Reading the settings above must not have created a file, not even an empty one.
    EXPECT_TRUE(std::filesystem::is_empty(sauvegarde.dossier())) << "the defaults reach the store with a change only";
}

TEST(ConfigurationDuJeu, StoredRecordsLoadFieldByFieldWithDefaults) {
    struct Cas {
        const char* stocke;
        Reglages attendu;
    };
    // A row changes just the fields it names: the second turns the music off and picks Spanish,
    // yet keeps bruitages at true. Null counts as absent. A language code has to match whole and
    // in case, so "fr" and "FR_fr" fall back to English as the unknown "de_DE" does.
    const Cas cas[] = {
        {R"({"bruitagesActives": false})", {false, true, &Langue::anglais}},
        {R"({"musiqueActivee": false, "langue": "es_ES"})", {true, false, &Langue::espagnol}},
        {R"({"bruitagesActives": null, "musiqueActivee": null, "langue": null})", PAR_DEFAUT},
        {R"({"langue": "de_DE"})", PAR_DEFAUT},
        {R"({"langue": "fr"})", PAR_DEFAUT},
        {R"({"langue": "FR_fr"})", PAR_DEFAUT},
        // Of the wrong type: as absent (and reported).
        {R"({"bruitagesActives": "non", "musiqueActivee": 0, "langue": 3})", PAR_DEFAUT},
    };
    for (const Cas& c : cas) {
        SauvegardeTemporaire sauvegarde;
        SauvegardeTemporaire::ecris(sauvegarde.fichier(), std::string(R"({"Configuration du jeu": )") + c.stocke + "}");
        // The constructor opened the store on an empty folder; it has to be opened again to see
        // the bytes just written.
        sauvegarde.nouvelleExecution();
        JournalSurveille captureDuJournal;
        EXPECT_EQ(lus(), c.attendu) << c.stocke;
        // The text is read and dropped, since this table checks the values and not the reports.
        captureDuJournal.lis();
    }
}

TEST(ConfigurationDuJeu, AnUnknownStoredLanguageIsReplacedByTheUsersAtTheNextSave) {
    SauvegardeTemporaire sauvegarde;
    SauvegardeTemporaire::ecris(sauvegarde.fichier(), R"({"Configuration du jeu": {"langue": "de_DE"}})");
    sauvegarde.nouvelleExecution();
    // Changes another field on purpose: the language is left as loaded, and the save must still
    // write it out.
    ConfigurationDuJeu::instance().bruitagesActives = false;
    EXPECT_TRUE(ConfigurationDuJeu::instance().sauvegardeToi());
    // "de_DE" was loaded as English, so the record now holds "en_US" and the unknown code is gone.
    EXPECT_EQ(stocke(sauvegarde), (json{{"bruitagesActives", false}, {"musiqueActivee", true}, {"langue", "en_US"}}));
}

TEST(ConfigurationDuJeu, EachChangeSavesTheWholeRecordAndNeverTheRunsChoices) {
    SauvegardeTemporaire sauvegarde;
    ConfigurationDuJeu& c = ConfigurationDuJeu::instance();
    // The mode and the difficulty are set before the save so that they could leak into the record;
    // the comparisons below are with whole objects and would fail on an extra field.
    c.mode = "timeAttack";
    c.difficulte = "difficile";
    c.langue = &Langue::francais;
    c.musiqueActivee = false;
    EXPECT_TRUE(c.sauvegardeToi());
    // Each write over before the next, so that neither makes way for the other.
    EXPECT_TRUE(GestionnaireDeSauvegarde::instance().attendsLesEcritures());
    c.musiqueActivee = true;
    EXPECT_TRUE(c.sauvegardeToi());

    // Music is true here and false in the backup, which tells the two saves apart.
    EXPECT_EQ(stocke(sauvegarde), (json{{"bruitagesActives", true}, {"musiqueActivee", true}, {"langue", "fr_FR"}}));
    // The write before the last one is the backup: two saves, each of all three fields.
    EXPECT_EQ(json::parse(SauvegardeTemporaire::lis(sauvegarde.secours()))["Configuration du jeu"],
              (json{{"bruitagesActives", true}, {"musiqueActivee", false}, {"langue", "fr_FR"}}));

    sauvegarde.nouvelleExecution();
    EXPECT_EQ(lus(), (Reglages{true, true, &Langue::francais}));
    EXPECT_FALSE(ConfigurationDuJeu::instance().mode) << "the mode lasts for one run";
    EXPECT_FALSE(ConfigurationDuJeu::instance().difficulte);
}

// The settings of two saves in a row: the first ends up as the backup, the second as the file.
struct DeuxSauvegardes {
    // The two differ from each other and from PAR_DEFAUT, so a reading shows where it came from:
    // French for the backup, Spanish for the file, English for the defaults.
    Reglages avant{false, true, &Langue::francais};
    Reglages apres{false, false, &Langue::espagnol};
    // Raw bytes rather than parsed JSON, so that the tests can cut them anywhere and write them
    // back.
    std::string fichier;
    std::string secours;

    explicit DeuxSauvegardes(SauvegardeTemporaire& sauvegarde) {
        // The order decides the roles: avant is saved first and is pushed into the backup by
        // apres.
        for (const Reglages& r : {avant, apres}) {
            ConfigurationDuJeu& c = ConfigurationDuJeu::instance();
            c.bruitagesActives = r.bruitages;
            c.musiqueActivee = r.musique;
            c.langue = r.langue;
            EXPECT_TRUE(c.sauvegardeToi());
            // Waits within the loop, so that avant is on disk before apres is saved; otherwise the
            // backup might not hold avant.
            EXPECT_TRUE(GestionnaireDeSauvegarde::instance().attendsLesEcritures());
        }
        fichier = SauvegardeTemporaire::lis(sauvegarde.fichier());
        secours = SauvegardeTemporaire::lis(sauvegarde.secours());
    }
};

// Starts the settings again on a folder holding these bytes as the file and, when given, the backup.
Reglages redemarreSur(SauvegardeTemporaire& sauvegarde, const std::string& fichier, const std::string* secours,
                      std::string& erreurs) {
    // Clears what an earlier call left, above all its backup, which would otherwise answer when
    // secours is null.
    std::filesystem::remove_all(sauvegarde.dossier());
    std::filesystem::create_directories(sauvegarde.dossier());
    SauvegardeTemporaire::ecris(sauvegarde.fichier(), fichier);
    if (secours) SauvegardeTemporaire::ecris(sauvegarde.secours(), *secours);
    sauvegarde.nouvelleExecution();
    // Capturing starts once the store is open again, so erreurs receives what is logged while lus
    // loads the settings.
    JournalSurveille captureDuJournal;
    const Reglages r = lus();
    erreurs = captureDuJournal.lis();
    return r;
}

TEST(ConfigurationDuJeu, ATruncatedStoreGivesTheLastGoodValuesOrTheDefaults) {
    SauvegardeTemporaire sauvegarde;
    const DeuxSauvegardes ecrites(sauvegarde);
    // With an empty or tiny file the loop below would check next to nothing and still pass.
    ASSERT_GT(ecrites.fichier.size(), 20u);

    // Runs from the empty file up to one byte short of the whole, so the intact file is not among
    // the cases.
    for (std::size_t taille = 0; taille < ecrites.fichier.size(); ++taille) {
        const std::string tronque = ecrites.fichier.substr(0, taille);
        std::string erreurs;
        // With the backup of the save before: that one, unless the cut left the whole record.
        const Reglages avecSecours = redemarreSur(sauvegarde, tronque, &ecrites.secours, erreurs);
        // A cut may still leave the full record, for instance when it removes nothing but white
        // space after the closing brace. The shortened text must then be valid JSON by itself.
        if (avecSecours == ecrites.apres) {
            EXPECT_TRUE(json::accept(tronque)) << "cut at " << taille;
        } else {
            EXPECT_EQ(avecSecours, ecrites.avant) << "cut at " << taille;
            // Falling back to the backup must not be silent.
            EXPECT_NE(erreurs.find("damaged"), std::string::npos) << "cut at " << taille << ": " << erreurs;
        }
        // Without a backup: the defaults.
        const Reglages sansSecours = redemarreSur(sauvegarde, tronque, nullptr, erreurs);
        if (sansSecours != ecrites.apres) {
            EXPECT_EQ(sansSecours, PAR_DEFAUT) << "cut at " << taille;
            EXPECT_FALSE(erreurs.empty()) << "cut at " << taille;
        }
    }
}

TEST(ConfigurationDuJeu, GarbageInTheStoreGivesTheBackupOrTheDefaults) {
    SauvegardeTemporaire sauvegarde;
    const DeuxSauvegardes ecrites(sauvegarde);
    // A fixed seed makes a failing try come back with the same bytes on the same standard library.
    std::mt19937 aleas(20240611);
    // Draws int because the standard distribution does not accept char types; the value is cast
    // when stored.
    std::uniform_int_distribution<int> octet(0, 255);
    std::uniform_int_distribution<std::size_t> longueur(1, 300);
    // An odd try puts the first dechets.size() % fichier.size() bytes of the real file in front of
    // the noise. The remainder is less than the file's size, so the record is never whole there:
    // with a file of 120 bytes and 290 of noise, 50 bytes are taken.
    for (int essai = 0; essai < 200; ++essai) {
        std::string dechets(longueur(aleas), '\0');
        for (char& c : dechets) c = static_cast<char>(octet(aleas));
        // Half of them start like a record, so the reader gets past the first byte.
        if (essai % 2) dechets = ecrites.fichier.substr(0, dechets.size() % ecrites.fichier.size()) + dechets;
        std::string erreurs;
        EXPECT_EQ(redemarreSur(sauvegarde, dechets, &ecrites.secours, erreurs), ecrites.avant) << "try " << essai;
        EXPECT_FALSE(erreurs.empty());
        // The same noise as file and as backup leaves nothing to recover, hence the defaults.
        EXPECT_EQ(redemarreSur(sauvegarde, dechets, &dechets, erreurs), PAR_DEFAUT) << "try " << essai;
    }
    // Valid JSON of the wrong shape is damage too.
    std::string erreurs;
    EXPECT_EQ(redemarreSur(sauvegarde, R"(["Configuration du jeu"])", &ecrites.secours, erreurs), ecrites.avant);
}

TEST(ConfigurationDuJeu, AFailedWriteIsReportedAndTheSettingsStayAsSet) {
    SauvegardeTemporaire sauvegarde;
    // A read-only folder stops anyone but root; a folder below a regular file stops root too.
    std::filesystem::path dossier = sauvegarde.dossier() / "lectureSeule";
    std::filesystem::create_directories(dossier);
    ::chmod(dossier.c_str(), 0500);
    if (::geteuid() == 0) {
        // The parent of this path will be a regular file, so the folder cannot be created,
        // whatever the user's rights.
        dossier = sauvegarde.dossier() / "unFichier" / "sauvegarde";
        SauvegardeTemporaire::ecris(sauvegarde.dossier() / "unFichier", "x");
    }
    // Calls initialise directly, since nouvelleExecution would open the store on the writable
    // folder again.
    GestionnaireDeSauvegarde::initialise(dossier);
    // Drops the loaded settings so that the next instance starts from the store just installed.
    ConfigurationDuJeu::stoppe();

    ConfigurationDuJeu& c = ConfigurationDuJeu::instance();
    c.musiqueActivee = false;
    JournalSurveille captureDuJournal;
    EXPECT_TRUE(c.sauvegardeToi()) << "the write is under way";
    // The write runs after sauvegardeToi has returned true, so its failure shows up here, when
    // waiting for it.
    EXPECT_FALSE(GestionnaireDeSauvegarde::instance().attendsLesEcritures());
    const std::string erreurs = captureDuJournal.lis();
    // One newline means one line in the log: the failure is reported once.
    EXPECT_EQ(std::count(erreurs.begin(), erreurs.end(), '\n'), 1) << erreurs;
    EXPECT_NE(erreurs.find("JeuVidéo.json"), std::string::npos) << erreurs;
    EXPECT_FALSE(ConfigurationDuJeu::instance().musiqueActivee);
    EXPECT_FALSE(std::filesystem::exists(dossier / "JeuVidéo.json"));
    ::chmod((sauvegarde.dossier() / "lectureSeule").c_str(), 0700);
}

}  // namespace
