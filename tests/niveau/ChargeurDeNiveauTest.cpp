/*
 * Writes level files into a PaquetDeNiveaux, has the ChargeurDeNiveau singleton load them, and
 * checks what becomes available, what is refused and what the log says. Loading fills a cache;
 * charge then builds a full description from the common file and the level's own, while
 * chargePartiellement gives a lighter one without the common file. The loader and Niveaux are
 * shared by all the tests, so each test sets up its own package before it asks them anything. Log
 * captures are opened just before the step whose messages matter.
 */
#include "niveau/ChargeurDeNiveau.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "harness/JournalSurveille.hpp"
#include "niveau/ErreurDeFormatDeNiveau.hpp"
#include "niveau/PaquetDeNiveaux.hpp"

namespace {

// Holds the slingshot and the text colours, which BUS does not repeat: finding them in the
// description of "bus" shows that the two files were joined.
constexpr const char* COMMUN = R"({
    "style": {"libelles.texte.couleur": "FFFFFF", "modificationsScore.texte.couleur": "FFFFFF",
              "annonces.texte.couleur": "FFFFFF"},
    "lancePierre": {"nom": "lancePierre", "groupe": "commun", "x": 60, "y": 880,
                    "positionProjectile": {"x": 345, "y": 158}}
})";

// A complete level apart from what COMMUN brings. Its score of 1200 and its single target are the
// values read back by the tests.
constexpr const char* BUS = R"({
    "id": "bus", "objectif": "niveau.bus.objectif", "decor": "bus", "musique": "bus",
    "reglesDuJeu": {"type": "standard", "scoreAAtteindre": 1200, "nombreDeVies": 3, "temps": 120,
                    "objectifTimeAttack": "score"},
    "surveillant": {"nom": "surveillant", "groupe": "bus", "x": 300, "y": 100},
    "cibles": [{"nom": "passager1", "groupe": "bus", "x": 40, "y": 500, "largeur": 120, "hauteur": 160}],
    "projectile": {"nom": "projectilePapier", "groupe": "commun", "largeur": 148, "hauteur": 148}
})";

// A file that cannot be opened gives an empty string, which fichierReelOuModele takes as the sign
// to use its model. Binary mode keeps the bytes as they are on disk.
std::string lisLeFichier(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
}

TEST(ChargeurDeNiveau, CachesTheFilesAndBuildsDescriptionsFromThem) {
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", COMMUN);
    paquet.ecris("bus", BUS);

    bool termine = false;
    ChargeurDeNiveau& chargeur = ChargeurDeNiveau::instance();
    EXPECT_EQ(chargeur.fournisseurDUrlDeNiveau().urlNiveauPourId("bus"), "assetsLocaux/multiratio/niveau1_77/bus.json");
    chargeur.assureNiveauxEnCache([&] { termine = true; });
    EXPECT_FALSE(termine);  // the files arrive on a later frame
    EXPECT_FALSE(chargeur.peutCharger("bus"));
    // Each drain lets waiting work arrive. The limit of three turns makes a callback that does not
    // come fail the assertion below, where an open loop would hang.
    for (int image = 0; image < 3 && !termine; ++image) paquet.file().drain();
    ASSERT_TRUE(termine);

    EXPECT_TRUE(chargeur.peutCharger("bus"));
    EXPECT_FALSE(chargeur.peutCharger("cinema"));

    // The colour and the slingshot come from the common file, the id and the target from the
    // level's own.
    const DescriptionNiveau complete = chargeur.charge("bus");
    EXPECT_EQ(complete.id, "bus");
    EXPECT_EQ(complete.texteDuStyle("annonces.texte.couleur"), "FFFFFF");
    ASSERT_TRUE(complete.lancePierre);
    EXPECT_EQ(complete.lancePierre->positionProjectile, (engine::Point{345, 158}));
    ASSERT_TRUE(complete.cibles);
    EXPECT_EQ(complete.cibles->size(), 1u);

    // The targets are left out although bus.json has them, and the slingshot because it belongs to
    // the common file. The rules are kept: the score is still 1200.
    const DescriptionNiveau partielle = chargeur.chargePartiellement("bus");
    EXPECT_EQ(partielle.id, "bus");
    EXPECT_EQ(partielle.reglesDuJeu->scoreAAtteindre, 1200);
    EXPECT_FALSE(partielle.possedeLeChamp("lancePierre"));
    EXPECT_FALSE(partielle.possedeLeChamp("cibles"));

    // A new description at every call: changing one leaves the next untouched.
    DescriptionNiveau modifiee = chargeur.charge("bus");
    modifiee.cibles->clear();
    EXPECT_EQ(chargeur.charge("bus").cibles->size(), 1u);
}

TEST(ChargeurDeNiveau, InitialiseStartsAnEmptyCacheForTheFolder) {
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", COMMUN);
    paquet.ecris("bus", BUS);
    ASSERT_TRUE(paquet.charge());
    ASSERT_TRUE(ChargeurDeNiveau::instance().peutCharger("bus"));

    // Initialising again replaces the folder and drops the cache, so "bus", loadable just before,
    // no longer is.
    ChargeurDeNiveau::initialise("ailleurs");
    EXPECT_FALSE(ChargeurDeNiveau::instance().peutCharger("bus"));
    EXPECT_EQ(ChargeurDeNiveau::instance().fournisseurDUrlDeNiveau().racine(), "ailleurs");
    EXPECT_EQ(ChargeurDeNiveau::instance().chargeurDeRessource().nombreDEntrees(), 0u);
}

TEST(ChargeurDeNiveau, AnEmptyPackageCompletesAtOnceWithNothingAvailable) {
    PaquetDeNiveaux paquet;
    bool termine = false;
    JournalSurveille captureDuJournal;
    // With no file to wait for, the callback runs before this call returns. In the first test,
    // which has files, it comes on a later frame; callers must cope with both.
    ChargeurDeNiveau::instance().assureNiveauxEnCache([&] { termine = true; });
    EXPECT_TRUE(termine);
    EXPECT_NE(captureDuJournal.lis().find("commun.json » manque"), std::string::npos);
    Niveaux::instance().initialiseLesNiveauxDisponibles();
    EXPECT_TRUE(Niveaux::instance().listeNiveaux()->empty());
}

TEST(ChargeurDeNiveau, BrokenLevelFilesAreToldAndLeftOutWhileTheOthersLoad) {
    struct Cas {
        const char* id;
        const char* texte;
        const char* dansLeMessage;  // besides the file's path
    };
    // Each row breaks at a different stage: bad syntax, a text cut short, songs that are not a
    // list, a root that is not an object, an empty file, and an objective that is not known. The
    // expected fragment tells which check spoke.
    const Cas cas[] = {
        {"salleDeClasse", "{\"id\": \"salleDeClasse\",\n  \"cibles\": [,]}", "line 2"},
        {"cantine", "{\"id\": \"cantine\", \"cibles\": [{\"nom\": \"a\"", "JSON"},
        {"pingouins", R"({"reglesDuJeu": {"morceaux": {"facile": "G A B"}}})", "reglesDuJeu.morceaux.facile"},
        {"plage", R"(["plage"])", "objet"},
        {"mare", "", "JSON"},
        // Time attack would have no objective: refused here, not looked up to nothing in play.
        {"oies", R"({"id": "oies", "reglesDuJeu": {"objectifTimeAttack": "points"}})",
         "reglesDuJeu.objectifTimeAttack"},
    };
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", COMMUN);
    paquet.ecris("bus", BUS);
    for (const Cas& c : cas) paquet.ecris(c.id, c.texte);

    JournalSurveille captureDuJournal;
    const bool termine = paquet.charge();
    const std::string journal = captureDuJournal.lis();
    ASSERT_TRUE(termine);

    EXPECT_TRUE(ChargeurDeNiveau::instance().peutCharger("bus"));
    // Path and reason must stand on the same line of the log. Searching the whole text would let
    // one file's message pass for another's: "JSON" is expected for both "cantine" and "mare".
    std::istringstream lignes(journal);
    std::vector<std::string> parLigne;
    for (std::string ligne; std::getline(lignes, ligne);) parLigne.push_back(ligne);
    for (const Cas& c : cas) {
        EXPECT_FALSE(ChargeurDeNiveau::instance().peutCharger(c.id)) << c.id;
        const std::string chemin = std::string(PaquetDeNiveaux::DOSSIER) + "/" + c.id + ".json";
        bool dit = false;
        for (const auto& ligne : parLigne)
            dit = dit || (ligne.find(chemin) != std::string::npos && ligne.find(c.dansLeMessage) != std::string::npos);
        EXPECT_TRUE(dit) << c.id << " not told in:\n" << journal;
    }
    // Of the seven levels written only "bus" is left, and the common file does not count as a
    // level.
    ASSERT_EQ(Niveaux::instance().niveauxAPlat().size(), 1u);
    EXPECT_EQ(Niveaux::instance().niveauxAPlat()[0]->id, "bus");
}

TEST(ChargeurDeNiveau, CoordinatesThatAreNotNumbersAreToldWithTheLevelAndTheKey) {
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", COMMUN);
    nlohmann::json peche = nlohmann::json::parse(PaquetDeNiveaux::jouable("pecheAuxCanards"));
    // The second point of the first target has no x, and the x of the second target is a word. Its
    // y is the text "20", which reads as a number and so must not be reported.
    peche["cibles"] = nlohmann::json::parse(R"([
        {"type": "mouvante", "largeur": 90, "hauteur": 90, "positions": [{"x": 1, "y": 2}, {"y": 5}]},
        {"type": "mouvante", "largeur": 90, "hauteur": 90, "positions": [{"x": "dix", "y": "20"}]}])");
    paquet.ecris("pecheAuxCanards", peche.dump());

    JournalSurveille captureDuJournal;
    ASSERT_TRUE(paquet.charge());
    const std::string journal = captureDuJournal.lis();

    for (const char* cle : {"cibles[0].positions[1].x", "cibles[1].positions[0].x"}) {
        EXPECT_NE(journal.find(std::string("« pecheAuxCanards », « ") + cle + " »"), std::string::npos)
            << cle << " in:\n"
            << journal;
    }
    EXPECT_EQ(journal.find("cibles[1].positions[0].y"), std::string::npos) << journal;
    // Told, not refused: the level still plays, with its faulty point.
    ASSERT_TRUE(ChargeurDeNiveau::instance().peutCharger("pecheAuxCanards"));
    // The missing x becomes NaN, so code that uses these points can meet one.
    EXPECT_TRUE(std::isnan(ChargeurDeNiveau::instance().charge("pecheAuxCanards").cibles->at(0).positions[1].x));
}

TEST(ChargeurDeNiveau, ValuesOfTheWrongKindLeaveTheLevelAvailable) {
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", COMMUN);
    nlohmann::json ballons = nlohmann::json::parse(PaquetDeNiveaux::jouable("ballons"));
    // update replaces whole top-level keys: the style becomes a string, a target's positions a
    // number, a hit box a string, and the slingshot's point an array. Keys not named here keep
    // their playable values.
    ballons.update(nlohmann::json::parse(R"({"style": "FFFFFF",
        "cibles": [{"positions": 12, "largeur": 90, "hauteur": 90}, {"largeur": 90, "hauteur": 90, "hitBox": "x"}],
        "lancePierre": {"positionProjectile": [345, 158]}})"));
    // The rules are changed key by key, since passing them to update would replace the whole
    // object and lose the other rules. The braces make a JSON array holding the number 1, which is
    // still read as one rule change.
    ballons["reglesDuJeu"]["changementsDeRegles"] = {1};
    // Songs that are no songs read as songs without notes; only a difficulty's value that is not
    // a list is a format error.
    ballons["reglesDuJeu"]["morceaux"] = nlohmann::json::parse(R"({"facile": [4, {"nom": "a", "notes": "G A"}]})");
    paquet.ecris("ballons", ballons.dump());

    JournalSurveille captureDuJournal;
    ASSERT_TRUE(paquet.charge());
    const std::string journal = captureDuJournal.lis();

    ASSERT_TRUE(ChargeurDeNiveau::instance().peutCharger("ballons")) << journal;
    const DescriptionNiveau lu = ChargeurDeNiveau::instance().charge("ballons");
    EXPECT_EQ(lu.cibles->size(), 2u);
    EXPECT_EQ(lu.reglesDuJeu->changementsDeRegles.size(), 1u);
    // Both entries count as songs: the number 4 gives one, and the object keeps its name "a" but
    // has no notes, because its notes are a string and not a list.
    ASSERT_EQ(lu.reglesDuJeu->morceauxParDifficulte.at("facile").size(), 2u);
    EXPECT_EQ(lu.reglesDuJeu->morceauxParDifficulte.at("facile")[1].nom(), "a");
    EXPECT_TRUE(lu.reglesDuJeu->morceauxParDifficulte.at("facile")[1].notes().empty());
    // The point that is no point is still told, as any coordinate that is not a number.
    EXPECT_NE(journal.find("« lancePierre.positionProjectile.x »"), std::string::npos) << journal;
}

// Every level takes its slingshot from "commun": without it the levels are still listed, but
// none is launched, and the reason comes with the refusal.
TEST(ChargeurDeNiveau, ACommonFileMissingOrBrokenIsToldOnceAndRefusesEveryLaunch) {
    struct Cas {
        const char* nom;
        std::optional<std::string> texte;  // none: the package lacks the file
        const char* raison;
    };
    const Cas cas[] = {
        {"not JSON", "garbage{", "n'a pas pu être lu"},
        {"not an object", "[1, 2]", "n'est pas un objet"},
        {"a difficulty's songs not a list", R"({"reglesDuJeu": {"morceaux": {"facile": 4}}})",
         "reglesDuJeu.morceaux.facile"},
        {"missing", std::nullopt, "manque"},
    };
    for (const Cas& c : cas) {
        PaquetDeNiveaux paquet;
        // A row without text writes no file at all, which is a different case from a file that is
        // there but cannot be read.
        if (c.texte) paquet.ecris("commun", *c.texte);
        paquet.ecris("bus", BUS);

        JournalSurveille captureDuJournal;
        ASSERT_TRUE(paquet.charge()) << c.nom;
        const std::string journal = captureDuJournal.lis();

        // Counts the loader's messages by its name in the log. Each search starts one character
        // past the last match, or it would find the same one for ever. The count must be 1 even
        // though a level depends on the common file too.
        std::size_t lignes = 0;
        for (std::size_t i = journal.find("ChargeurDeNiveau"); i != std::string::npos;
             i = journal.find("ChargeurDeNiveau", i + 1))
            ++lignes;
        EXPECT_EQ(lignes, 1u) << c.nom << ":\n" << journal;
        EXPECT_NE(journal.find("niveau1_77/commun.json"), std::string::npos) << c.nom << ":\n" << journal;
        EXPECT_NE(journal.find(c.raison), std::string::npos) << c.nom << ":\n" << journal;
        EXPECT_TRUE(ChargeurDeNiveau::instance().peutCharger("bus")) << c.nom;
        // The partial description does not need the common file, so the level can still be listed
        // with its rules.
        EXPECT_EQ(ChargeurDeNiveau::instance().chargePartiellement("bus").reglesDuJeu->scoreAAtteindre, 1200);
        // charge must throw: the line after it is reached only when it does not, and records the
        // failure. An exception of another type is not caught here and fails the test as well.
        try {
            ChargeurDeNiveau::instance().charge("bus");
            ADD_FAILURE() << c.nom << ": the level was made without its common file";
        } catch (const ErreurDeFormatDeNiveau& erreur) {
            EXPECT_NE(std::string(erreur.what()).find("commun.json"), std::string::npos) << erreur.what();
        }
    }
}

TEST(ChargeurDeNiveau, ALevelOutsideTheCacheGivesTheCommonFileAloneWithAMessage) {
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", COMMUN);
    ASSERT_TRUE(paquet.charge());

    JournalSurveille captureDuJournal;
    // An id that is not in the cache does not throw. The full description then holds what the
    // common file gives, the slingshot but no id, and the partial one has an empty id.
    const DescriptionNiveau complete = ChargeurDeNiveau::instance().charge("bus");
    const DescriptionNiveau partielle = ChargeurDeNiveau::instance().chargePartiellement("bus");
    const std::string journal = captureDuJournal.lis();

    EXPECT_NE(journal.find("« bus »"), std::string::npos) << journal;
    EXPECT_TRUE(complete.lancePierre);
    EXPECT_FALSE(complete.possedeLeChamp("id"));
    EXPECT_EQ(partielle.id, "");
}

// Mutated copies of real level files: truncated, with bytes changed, with values of the wrong
// kind. Whatever the file holds, the loader completes, refuses it or reads it, and never throws.
class Mutations {
public:
    explicit Mutations(std::string original) : original_(std::move(original)), document_(parse(original_)) {}

    // One draw in four cuts the text short, one in four changes bytes, and the other two change
    // values in the parsed document. The original must not be empty, as its size is used as a
    // divisor.
    std::string suivante(std::mt19937& aleas) {
        switch (aleas() % 4) {
            // The length goes from 0 to one less than the full size, so at least the last byte is
            // lost.
            case 0: return original_.substr(0, aleas() % original_.size());
            case 1: {
                std::string texte = original_;
                const char remplacants[] = {'{', '}', '[', ']', '"', ',', ':', '0', 'x', '\xff', '\0', ' '};
                // These are JSON's own signs, which upset the structure, with a byte that is not
                // valid UTF-8 and a null byte. One to four places are overwritten, and the same
                // place may be drawn twice.
                for (int n = 1 + aleas() % 4; n > 0; --n)
                    texte[aleas() % texte.size()] = remplacants[aleas() % sizeof remplacants];
                return texte;
            }
            default: {
                // Works on a copy, so that changes do not pile up from one call to the next.
                nlohmann::json document = document_;
                for (int n = 1 + aleas() % 3; n > 0; --n) remplaceUneValeur(document, aleas);
                return document.dump();
            }
        }
    }

private:
    // Parses without exceptions: a text that is not JSON gives an empty object, which can still be
    // mutated.
    static nlohmann::json parse(const std::string& texte) {
        auto document = nlohmann::json::parse(texte, nullptr, false);
        return document.is_discarded() ? nlohmann::json::object() : document;
    }

    // Picks one value at any depth and puts another in its place. The root is in the list too, so
    // the whole document may become a plain 42 or null, and the list is not empty even for an
    // empty object.
    static void remplaceUneValeur(nlohmann::json& document, std::mt19937& aleas) {
        // The pointers hold only while the document is unchanged. They are gathered afresh at each
        // call, because replacing a value destroys those inside it.
        std::vector<nlohmann::json*> valeurs;
        std::function<void(nlohmann::json&)> parcours = [&](nlohmann::json& v) {
            valeurs.push_back(&v);
            if (v.is_structured())
                for (auto& enfant : v) parcours(enfant);
        };
        parcours(document);
        const nlohmann::json autres[] = {nullptr,
                                         42,
                                         -7.5,
                                         "1200",
                                         "",
                                         "abc",
                                         true,
                                         nlohmann::json::array(),
                                         nlohmann::json::object(),
                                         nlohmann::json::array({1, "x", nullptr}),
                                         nlohmann::json::parse(R"({"x": "a", "positions": 3, "hitBox": []})")};
        nlohmann::json* cible = valeurs[aleas() % valeurs.size()];
        *cible = autres[aleas() % std::size(autres)];
    }

    // Must stay declared before document_: members are initialised in this order, and the
    // constructor parses original_ after the text has been moved into it.
    std::string original_;
    nlohmann::json document_;
};

// Takes the level from the package folder, or the given model when the file is absent or empty, so
// that the mutations have a text to work on.
std::string fichierReelOuModele(const std::string& id, const char* modele) {
    const std::string chemin =
        std::string(MOONPEBBLE_PACKAGE_DIR) + "/assetsLocaux/multiratio/niveau1_77/" + id + ".json";
    std::string texte = lisLeFichier(chemin);
    return texte.empty() ? modele : texte;
}

TEST(ChargeurDeNiveau, MutatedLevelFilesNeverCrashTheLoader) {
    const std::string commun = fichierReelOuModele("commun", COMMUN);
    std::vector<Mutations> sources;
    for (const char* id : {"perroquetsMusicaux", "pingouins", "salleDeClasse", "ballons"})
        sources.emplace_back(fichierReelOuModele(id, BUS));
    Mutations mutationsDuCommun(commun);

    PaquetDeNiveaux paquet;
    // A fixed seed gives the same draws at each run, so a failing text comes back as long as the
    // source files are the same.
    std::mt19937 aleas(20240611);
    int refuses = 0;
    int lus = 0;
    for (int essai = 0; essai < 400; ++essai) {
        const std::string texte = sources[essai % sources.size()].suivante(aleas);
        // Tries 9, 19, 29 and so on also damage the common file, 40 of the 400. The others use it
        // whole, so that most results depend on the level alone.
        paquet.ecris("commun", essai % 10 == 9 ? mutationsDuCommun.suivante(aleas) : commun);
        paquet.ecris("bus", texte);
        // Empties the cache before each try, so that peutCharger answers for the text just written
        // and not for an earlier one.
        ChargeurDeNiveau::initialise(PaquetDeNiveaux::DOSSIER);

        JournalSurveille captureDuJournal;
        const bool termine = paquet.charge();
        const std::string journal = captureDuJournal.lis();
        ASSERT_TRUE(termine) << texte;

        ChargeurDeNiveau& chargeur = ChargeurDeNiveau::instance();
        if (chargeur.peutCharger("bus")) {
            ++lus;
            // Keeps the messages of the reading apart from those of the loading, which are already
            // in journal.
            JournalSurveille captureDeLaLecture;
            try {
                chargeur.charge("bus");
            } catch (const ErreurDeFormatDeNiveau&) {
                // Only a common file the loader has told about refuses the full description.
                EXPECT_NE(journal.find("commun.json"), std::string::npos) << journal;
            }
            // Stands outside the try block: the partial description does not use the common file,
            // so an exception here would fail the test.
            const DescriptionNiveau partielle = chargeur.chargePartiellement("bus");
            captureDeLaLecture.lis();
            EXPECT_TRUE(partielle.reglesDuJeu.has_value());
        } else {
            ++refuses;
            EXPECT_NE(journal.find("bus.json"), std::string::npos) << "refused silently:\n" << texte;
        }
        // The text reader refuses with its own error only.
        try {
            // Reads the same text without the loader, over the common file as it was before
            // mutation. When this line throws, the partial reading below is skipped for that text.
            DescriptionNiveau(commun).avec(texte);
            DescriptionNiveau::partielle(texte);
        } catch (const ErreurDeFormatDeNiveau&) {
        }
    }
    // Both roads were taken.
    EXPECT_GT(refuses, 50);
    // With too few of either kind, the loop would pass while leaving one of its two branches
    // almost untried.
    EXPECT_GT(lus, 50);
}

}  // namespace
