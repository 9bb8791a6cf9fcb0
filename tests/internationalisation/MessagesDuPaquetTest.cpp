// The bundle "message" as the build put it in the package: every text the screens ask for, in
// each of the three languages, with the placeholders their callers fill.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "internationalisation/Localisation.hpp"
#include "internationalisation/Messages.hpp"
#include "langue/Langue.hpp"

namespace {

// The package is read once for the whole suite; the tests share the result and only read from it.
class MessagesDuPaquet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        localisation_ = new Localisation(std::filesystem::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux");
    }
    static void TearDownTestSuite() {
        delete localisation_;
        localisation_ = nullptr;
    }
    // The reference belongs to localisation_, so it is valid only between SetUpTestSuite and
    // TearDownTestSuite.
    static const RecueilDeMessages& bundle() { return localisation_->bundle(Messages::BUNDLE); }

private:
    static Localisation* localisation_;
};
// A static data member that is not inline needs this definition outside its class. It stays null
// until the suite is set up.
Localisation* MessagesDuPaquet::localisation_ = nullptr;

// Keys shown without arguments.
const std::vector<std::string> SANS_ARGUMENT = {"boutonJouer.texte",
                                                "boutonAcheter.texte",
                                                "boutonFacile.texte",
                                                "boutonNormal.texte",
                                                "boutonDifficile.texte",
                                                "boutonSurvie.texte",
                                                "boutonTimeAttack.texte",
                                                "libelleChargement.texte",
                                                "libelleBruitages.texte",
                                                "libelleMusique.texte",
                                                "libelleLangue.texte",
                                                "libelle.graphiste.texte",
                                                "libelle.programmeurs.texte",
                                                "libelle.concepteur.texte",
                                                "oui",
                                                "non",
                                                "libelleObjectif.texte",
                                                "boutonCommencer.texte",
                                                "libellePause.texte",
                                                "boutonReprendre.texte",
                                                "boutonQuitterLeNiveau.texte",
                                                "libelleConfirmationQuitterLeNiveau.texte",
                                                "boutonNiveauSuivant.texte",
                                                "boutonRejouer.texte",
                                                "boutonChoixDuNiveau.texte",
                                                "finDeNiveau.tempsEcoule",
                                                "finDeNiveau.plusDeVie",
                                                "finDeNiveau.objectifAtteint",
                                                "finDeNiveau.niveauTermine",
                                                "partage.titre.texte",
                                                "mode.survie.nom",
                                                "mode.timeAttack.nom",
                                                "difficulte.facile.nom",
                                                "difficulte.normal.nom",
                                                "difficulte.difficile.nom",
                                                "regle.vert.texte",
                                                "regle.rouge.texte",
                                                "regle.droite.texte",
                                                "regle.gauche.texte",
                                                "note.A.texte",
                                                "note.B.texte",
                                                "note.C.texte",
                                                "note.D.texte",
                                                "note.E.texte",
                                                "note.F.texte",
                                                "note.G.texte"};

// Keys given one argument, "{0}".
const std::vector<std::string> UN_ARGUMENT = {"libelleScore.texte",           "libelleTemps.texte",
                                              "finDeNiveau.prochainObjectif", "libelleScoreMax.texte",
                                              "libelleTempsMin.texte",        "libelleScoreAAtteindre.texte"};

// Taken from the game's own table of languages, so a language added there is checked by these
// tests with no change here.
std::vector<std::string> locales() {
    std::vector<std::string> codes;
    for (const Langue* langue : Langue::toutes()) codes.push_back(langue->nom());
    return codes;
}

TEST_F(MessagesDuPaquet, EveryLocaleHoldsTheSameKeys) {
    std::vector<std::string> erreurs;
    EXPECT_TRUE(bundle().verifieLesLocales(locales(), erreurs));
    // One failure per message, so a single run lists every gap instead of stopping at the first.
    for (const auto& e : erreurs) ADD_FAILURE() << e;
}

TEST_F(MessagesDuPaquet, EveryTextTheScreensAskForIsThereWithItsPlaceholders) {
    // Matches numbered placeholders such as {0} or {12}, but not named ones such as ${mode}, whose
    // braces hold no digits.
    const std::regex numerote(R"(\{\d+\})");
    for (const std::string& locale : locales()) {
        for (const std::string& cle : SANS_ARGUMENT) {
            const std::string* texte = bundle().texte(locale, cle);
            // An assertion rather than an expectation, because the pointer is dereferenced just
            // below. A missing key therefore ends the whole test.
            ASSERT_NE(texte, nullptr) << locale << " lacks " << cle;
            EXPECT_FALSE(texte->empty()) << locale << " " << cle;
            // These texts are shown without arguments, so a placeholder left in one would appear
            // on screen as written.
            EXPECT_FALSE(std::regex_search(*texte, numerote)) << locale << " " << cle << " is given no argument";
        }
        for (const std::string& cle : UN_ARGUMENT) {
            const std::string* texte = bundle().texte(locale, cle);
            ASSERT_NE(texte, nullptr) << locale << " lacks " << cle;
            // Without {0} the value given by the caller would be lost; {1} would stay visible,
            // since no second argument is passed.
            EXPECT_NE(texte->find("{0}"), std::string::npos) << locale << " " << cle;
            EXPECT_EQ(texte->find("{1}"), std::string::npos) << locale << " " << cle;
        }
    }
}

TEST_F(MessagesDuPaquet, ShareTextsNameOnlyTheirFiveVariables) {
    const std::set<std::string> connues = {"scoreMax", "tempsMin", "nomNiveau", "mode", "difficulte"};
    // Group 1 takes everything between "${" and "}", so "${mode}" gives "mode". Blanks are kept:
    // "${ mode }" gives " mode ", which is not a known name and fails.
    const std::regex variable(R"(\$\{([^}]*)\})");
    for (const std::string& locale : locales()) {
        // Each key goes with the variable its text must name: the best score for one, the shortest
        // time for the other.
        for (const auto& [cle, obligatoire] :
             {std::pair{"partage.scoreMax.texte", "scoreMax"}, std::pair{"partage.tempsMin.texte", "tempsMin"}}) {
            const std::string* texte = bundle().texte(locale, cle);
            ASSERT_NE(texte, nullptr) << locale << " lacks " << cle;
            std::set<std::string> nommees;
            // The default-constructed iterator marks the end. The iterator refers to the text and
            // the regex without copying them, and both outlive the loop.
            for (std::sregex_iterator it(texte->begin(), texte->end(), variable), fin; it != fin; ++it)
                nommees.insert((*it)[1]);
            // The value shared and the level name are compulsory in every language; mode and
            // difficulty may be left out.
            EXPECT_TRUE(nommees.count(obligatoire)) << locale << " " << cle;
            EXPECT_TRUE(nommees.count("nomNiveau")) << locale << " " << cle;
            // Catches a misspelt or translated variable name.
            for (const auto& nom : nommees)
                EXPECT_TRUE(connues.count(nom)) << locale << " " << cle << ": ${" << nom << "}";
        }
    }
}

// The bitmap font draws Latin-1 only: a typographic apostrophe or an ellipsis would show as a gap.
TEST_F(MessagesDuPaquet, EveryTextIsDrawableWithTheBitmapFont) {
    for (const std::string& locale : locales()) {
        for (const std::string& cle : bundle().cles(locale)) {
            // The key comes from the list of this same locale, so the pointer is not null.
            const std::string& texte = *bundle().texte(locale, cle);
            // No increment here: the body moves forward by the length of the character it has just
            // decoded.
            for (std::size_t i = 0; i < texte.size();) {
                const auto octet = static_cast<unsigned char>(texte[i]);
                // The first byte gives the length of a UTF-8 sequence: 0x41 gives 1, 0xC3 gives 2,
                // 0xE2 gives 3, 0xF0 gives 4. Sequences are not validated here; the decoding
                // relies on the bundle's reader refusing text that is not UTF-8.
                const std::size_t longueur = octet >= 0xF0 ? 4 : octet >= 0xE0 ? 3 : octet >= 0xC0 ? 2 : 1;
                // The shift leaves only the payload bits of the first byte: mask 0x1F for length
                // 2, 0x0F for 3, 0x07 for 4. For "é", bytes C3 A9, this gives 3, then the loop
                // below gives (3 << 6) | 0x29 = 0xE9, which is drawable.
                char32_t point = longueur == 1 ? octet : octet & (0x7F >> longueur);
                // Each following byte adds six bits: E2 80 99 gives 2, then 0x80, then 0x2019, the
                // typographic apostrophe, which is refused. The size test keeps a sequence cut
                // short from reading past the end.
                for (std::size_t k = 1; k < longueur && i + k < texte.size(); ++k)
                    point = (point << 6) | (static_cast<unsigned char>(texte[i + k]) & 0x3F);
                i += longueur;
                // Line breaks, printable ASCII and the upper half of Latin-1 pass. Tabs, other
                // control characters, 0x7F and the range 0x80 to 0x9F do not.
                const bool dessinable =
                    point == '\n' || (point >= 0x20 && point <= 0x7E) || (point >= 0xA0 && point <= 0xFF);
                EXPECT_TRUE(dessinable) << locale << " " << cle << ": U+" << std::hex << static_cast<unsigned>(point);
            }
        }
    }
}

}  // namespace
