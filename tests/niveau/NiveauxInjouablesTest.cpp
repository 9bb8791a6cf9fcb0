// Damaged copies of shipped level files, each of which could never end or never be won in some
// mode at some difficulty: the loader refuses it with one line naming the file and the key, as it
// does a format error, and the other levels stay available.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "harness/JournalSurveille.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/ControleDeDescription.hpp"
#include "niveau/PaquetDeNiveaux.hpp"

namespace {

using nlohmann::json;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string rather
// than an error, and json::parse then throws on it in the tests that parse the text.
std::string livre(const std::string& id) {
    std::ifstream fichier(std::string(MOONPEBBLE_PACKAGE_DIR) + "/assetsLocaux/multiratio/niveau1_77/" + id + ".json",
                          std::ios::binary);
    std::ostringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
}

// One row of the table: which shipped level to copy, how to damage the copy, and the key the
// refusal must name.
struct Degat {
    const char* nom;
    const char* niveau;
    // Edits the parsed document in place, so the lambda returns nothing.
    std::function<void(json&)> abime;
    // Full path of the key as the log must spell it, with list indexes in brackets counted from 0.
    const char* cle;
};

// GoogleTest finds this by argument type and prints the case by its name in failure messages.
void PrintTo(const Degat& degat, std::ostream* flux) { *flux << degat.nom; }

// Returns a reference into the document, so an assignment through it changes the copy. On a
// non-const json, operator[] adds a missing key instead of throwing: a misspelt name would add a
// new member and leave the real one untouched.
json& regles(json& d) { return d["reglesDuJeu"]; }
json& morceaux(json& d) { return d["reglesDuJeu"]["morceaux"]; }

// Built on the first call, so it does not depend on the order in which global objects are
// initialised.
const std::vector<Degat>& degats() {
    static const std::vector<Degat> tous{
        {"no target", "bus", [](json& d) { d["cibles"] = json::array(); }, "cibles"},
        {"targets that are no list", "bus", [](json& d) { d["cibles"] = "x"; }, "cibles"},
        {"a score target of 0", "bus", [](json& d) { regles(d)["scoreAAtteindre"] = 0; },
         "reglesDuJeu.scoreAAtteindre"},
        {"a quoted score target", "bus", [](json& d) { regles(d)["scoreAAtteindre"] = "1200"; },
         "reglesDuJeu.scoreAAtteindre"},
        {"a negative score target", "bus", [](json& d) { regles(d)["scoreAAtteindre"] = -5; },
         "reglesDuJeu.scoreAAtteindre"},
        {"a score target out of reach", "bus", [](json& d) { regles(d)["scoreAAtteindre"] = 1e12; },
         "reglesDuJeu.scoreAAtteindre"},
        {"no lives", "bus", [](json& d) { regles(d)["nombreDeVies"] = 0; }, "reglesDuJeu.nombreDeVies"},
        {"negative lives", "bus", [](json& d) { regles(d)["nombreDeVies"] = -5; }, "reglesDuJeu.nombreDeVies"},
        {"a negative time", "bus", [](json& d) { regles(d)["temps"] = -10; }, "reglesDuJeu.temps"},
        {"no time", "bus", [](json& d) { regles(d)["temps"] = 0; }, "reglesDuJeu.temps"},
        {"an unknown level type", "bus", [](json& d) { regles(d)["type"] = "Standard"; }, "reglesDuJeu.type"},
        {"a target of no size", "bus",
         [](json& d) {
             // The hit box goes too, so that the target itself is at fault: the expected key is
             // "cibles[2]", whereas a bad hit box is expected under "cibles[5].hitBox".
             d["cibles"][2]["largeur"] = 0;
             d["cibles"][2].erase("hitBox");
         },
         "cibles[2]"},
        {"a target hit box of negative width", "bus", [](json& d) { d["cibles"][5]["hitBox"]["largeur"] = -100; },
         "cibles[5].hitBox"},
        {"no projectile", "bus", [](json& d) { d.erase("projectile"); }, "projectile"},
        {"a projectile hit box of no height", "bus", [](json& d) { d["projectile"]["hitBox"]["hauteur"] = -1; },
         "projectile.hitBox"},
        {"an odd number of cards", "memory", [](json& d) { d["cibles"].erase(d["cibles"].size() - 1); }, "cibles"},
        {"a face without its pair", "memory", [](json& d) { d["cibles"][0]["nom"] = "chat"; }, "cibles[0].nom"},
        {"a note no target carries", "perroquetsMusicaux",
         [](json& d) { morceaux(d)["difficile"][0]["notes"][12] = "EG"; },
         "reglesDuJeu.morceaux.difficile[0].notes[12]"},
        {"no song for a difficulty", "perroquetsMusicaux", [](json& d) { morceaux(d).erase("normal"); },
         "reglesDuJeu.morceaux.normal"},
        {"a song that is no song", "perroquetsMusicaux", [](json& d) { morceaux(d)["facile"][1] = 4; },
         "reglesDuJeu.morceaux.facile[1].notes"},
    };
    return tous;
}

class NiveauInjouable : public testing::TestWithParam<Degat> {};

// Writes a small package of three files, loads it, then checks both what can still be loaded and
// what was logged.
TEST_P(NiveauInjouable, IsRefusedWithOneLineNamingTheFileAndTheKeyAndTheOthersPlay) {
    const Degat& degat = GetParam();
    json document = json::parse(livre(degat.niveau));
    degat.abime(document);

    // "cinema" is the intact witness: no row of the table damages it, so it must stay available in
    // every case.
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", livre("commun"));
    paquet.ecris(degat.niveau, document.dump());
    paquet.ecris("cinema", livre("cinema"));
    // Has to exist before charge(), since the complaint is expected during the load.
    JournalSurveille captureDuJournal;
    ASSERT_TRUE(paquet.charge());
    const std::string journal = captureDuJournal.lis();

    EXPECT_FALSE(ChargeurDeNiveau::instance().peutCharger(degat.niveau));
    EXPECT_TRUE(ChargeurDeNiveau::instance().peutCharger("cinema"));
    // Exactly one line: a second complaint, about the same file or another one, fails the test as
    // surely as silence does.
    ASSERT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1) << journal;
    const std::string chemin = std::string(PaquetDeNiveaux::DOSSIER) + "/" + degat.niveau + ".json";
    // The closing guillemet after the key makes the match exact: a message about "cibles[2]" does
    // not satisfy a row that expects "cibles".
    EXPECT_NE(journal.find("« " + chemin + " » : « " + degat.cle + " » : "), std::string::npos) << journal;
    EXPECT_NE(journal.find("le niveau « " + std::string(degat.niveau) + " » est indisponible"), std::string::npos)
        << journal;
}

// GoogleTest accepts only letters, digits and underscores in a case name, and each name must be
// unique. "a score target of 0" becomes "ascoretargetof0", so two rows must not differ by spaces
// or punctuation alone.
INSTANTIATE_TEST_SUITE_P(Degats, NiveauInjouable, testing::ValuesIn(degats()),
                         [](const testing::TestParamInfo<Degat>& degat) {
                             std::string nom;
                             for (char c : std::string(degat.param.nom))
                                 if (std::isalnum(static_cast<unsigned char>(c))) nom += c;
                             return nom;
                         });

// What keeps a level from playing may hold in one mode or at one difficulty only: the check names
// the case, and the loader (above) refuses the level in all of them.
TEST(ControleDeDescription, AFaultHoldsInTheModeAndAtTheDifficultyWhereTheLevelCannotPlay) {
    // Like Degat, with the mode and the difficulty under which the damaged level is judged.
    struct Cas {
        const char* niveau;
        std::function<void(json&)> abime;
        const char* mode;
        const char* difficulte;
        const char* cle;  // "" when the level plays in that case
    };
    // The same damage can appear twice with opposite results: a time of -10 leaves "bus" playable
    // in "survie" but is a fault in "timeAttack".
    const Cas cas[] = {
        {"bus", [](json& d) { regles(d)["temps"] = -10; }, "survie", "normal", ""},
        {"bus", [](json& d) { regles(d)["temps"] = -10; }, "timeAttack", "normal", "reglesDuJeu.temps"},
        {"bus", [](json& d) { regles(d)["nombreDeVies"] = 0; }, "timeAttack", "facile", ""},
        {"bus", [](json& d) { regles(d)["scoreAAtteindre"] = 0; }, "timeAttack", "facile", ""},
        // A memory or musical level ends with its board or its tune: it needs no score target.
        {"memory", [](json& d) { regles(d)["scoreAAtteindre"] = 0; }, "survie", "facile", ""},
        {"memory", [](json& d) { regles(d)["scoreAAtteindre"] = -1; }, "survie", "facile",
         "reglesDuJeu.scoreAAtteindre"},
        {"perroquetsMusicaux", [](json& d) { morceaux(d).erase("normal"); }, "survie", "facile", ""},
        {"perroquetsMusicaux", [](json& d) { morceaux(d).erase("normal"); }, "timeAttack", "normal",
         "reglesDuJeu.morceaux.normal"},
    };
    const DescriptionNiveau commun(livre("commun"));
    for (const Cas& c : cas) {
        // Parsed afresh for each case, so the damage of one row never reaches the next.
        json document = json::parse(livre(c.niveau));
        c.abime(document);
        // Works on a copy of the common description, over which the level's own text is then laid.
        DescriptionNiveau description = commun;
        description.avec(document.dump());
        const auto fautes = ControleDeDescription::fautesDeJeu(description, c.mode, c.difficulte);
        const std::string quoi = std::string(c.niveau) + " " + c.mode + " " + c.difficulte;
        if (*c.cle == '\0') {
            // The message is built only when the expectation fails, that is when there is at least
            // one fault, so front() has something to return.
            EXPECT_TRUE(fautes.empty()) << quoi << ": " << fautes.front().cle;
        } else {
            // Guards front() below. Being an ASSERT, it also ends the whole test, and the
            // remaining rows are not run.
            ASSERT_EQ(fautes.size(), 1u) << quoi;
            EXPECT_EQ(fautes.front().cle, c.cle) << quoi;
        }
    }
}

}  // namespace
