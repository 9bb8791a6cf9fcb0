/*
 * Checks the reader of "key = text" files: what each line yields, how faults are reported, and how
 * several locales are held together. Contents go in through ajoute() with a locale and a source
 * name, which later serves to give the place of an error. A faulty line makes ajoute() return
 * false and adds a message, but the other lines are kept. The rest covers comparing the keys of
 * the locales, writing a locale back as text, and taking the locale from a file name.
 */
#include "internationalisation/RecueilDeMessages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the content as one file and returns the text of key "a", which each row must define.
// "<absent>" keeps a missing key apart from an empty text, the right result for "a =".
std::string seul(const std::string& contenu) {
    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    EXPECT_TRUE(recueil.ajoute("fr_FR", contenu, "t", erreurs)) << contenu;
    for (const auto& e : erreurs) ADD_FAILURE() << e;
    const std::string* texte = recueil.texte("fr_FR", "a");
    return texte ? *texte : "<absent>";
}

TEST(RecueilDeMessages, ReadsTextsAsWritten) {
    struct Cas {
        const char* contenu;
        const char* texte;
    };
    // The first "=" splits the line, and blanks around key and text are cut unless escaped. A
    // final backslash joins the next line without its leading blanks, so "un", "deux" and "trois"
    // end up one space apart; a doubled one is a plain backslash and joins nothing.
    const Cas cas[] = {
        {"a = b", "b"},
        {"a=b", "b"},
        {"  a  =  b  c  ", "b  c"},
        {"a = x = y", "x = y"},
        {"a =", ""},
        {"a = {0} et ${nomNiveau}", "{0} et ${nomNiveau}"},
        {"a = ¿Salir de este nivel? « oui »", "¿Salir de este nivel? « oui »"},
        {"a = #pas un commentaire", "#pas un commentaire"},
        {"a = b\r\n", "b"},
        {"\xEF\xBB\xBF"
         "a = b",
         "b"},
        {"a = \\ entre espaces\\ ", " entre espaces "},
        {"a = ligne\\nsuivante\\tet tab", "ligne\nsuivante\tet tab"},
        {"a = C:\\\\dossier", "C:\\dossier"},
        {"a = un \\\n     deux \\\n trois", "un deux trois"},
        {"a = fin\\\\", "fin\\"},
        {"# a = commentaire\n! a = aussi\n\n   \na = vrai", "vrai"},
    };
    for (const Cas& c : cas) EXPECT_EQ(seul(c.contenu), c.texte) << c.contenu;
}

TEST(RecueilDeMessages, EachBadLineIsReportedWithItsPlaceAndTheOthersStay) {
    struct Cas {
        const char* ligne;
        const char* raison;
    };
    const Cas cas[] = {
        {"sans separateur", "expected \"key = text\""},
        {"= sans cle", "without a key"},
        {"cle avec blanc = x", "holds a blank"},
        {"a = \\q", "unknown escape"},
        // enTexte would write it first in a text, where a leading mark is dropped.
        {"\xEF\xBB\xBF"
         "cle = x",
         "byte-order mark"},
    };
    for (const Cas& c : cas) {
        RecueilDeMessages recueil;
        std::vector<std::string> erreurs;
        // The faulty line comes third, after a text and a comment, so comments must count in the
        // line number. "ok2" after it shows that reading goes on.
        EXPECT_FALSE(recueil.ajoute("en_US", std::string("ok = 1\n# note\n") + c.ligne + "\nok2 = 2",
                                    "x.en_US.properties", erreurs));
        ASSERT_EQ(erreurs.size(), 1u) << c.ligne;
        // rfind with position 0 can match only at the start, so this checks a prefix.
        EXPECT_EQ(erreurs[0].rfind("x.en_US.properties:3: ", 0), 0u) << erreurs[0];
        EXPECT_NE(erreurs[0].find(c.raison), std::string::npos) << erreurs[0];
        EXPECT_NE(recueil.texte("en_US", "ok"), nullptr);
        EXPECT_NE(recueil.texte("en_US", "ok2"), nullptr);
    }
    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    // 0xE9 is "é" in Latin-1, but in UTF-8 it opens a three-byte sequence that never comes.
    EXPECT_FALSE(recueil.ajoute("en_US", "a = caf\xE9", "latin1", erreurs));
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_NE(erreurs[0].find("UTF-8"), std::string::npos);
}

TEST(RecueilDeMessages, AKeyDefinedTwiceForALocaleIsAnErrorThatNamesBothPlaces) {
    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    EXPECT_TRUE(recueil.ajoute("fr_FR", "a = premier\nb = 1", "interface.fr_FR.properties", erreurs));
    EXPECT_TRUE(recueil.ajoute("en_US", "a = other locale", "interface.en_US.properties", erreurs));
    EXPECT_FALSE(recueil.ajoute("fr_FR", "\na = second", "niveaux.fr_FR.properties", erreurs));
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0],
              "niveaux.fr_FR.properties:2: \"a\" is already defined for fr_FR at interface.fr_FR.properties:1");
    EXPECT_EQ(*recueil.texte("fr_FR", "a"), "premier");
    EXPECT_EQ(*recueil.texte("en_US", "a"), "other locale");
}

TEST(RecueilDeMessages, EveryLocaleMustHoldEveryKey) {
    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    recueil.ajoute("en_US", "a = A\nb = B", "en", erreurs);
    recueil.ajoute("fr_FR", "a = A\nc = C", "fr", erreurs);
    recueil.ajoute("es_ES", "a = A\nb = B\nc = C", "es", erreurs);
    // es_ES passes because it holds every key known from any locale, even though the other two
    // have gaps.
    EXPECT_TRUE(recueil.verifieLesLocales({"es_ES"}, erreurs));
    EXPECT_FALSE(recueil.verifieLesLocales({"en_US", "fr_FR", "es_ES", "de_DE"}, erreurs));
    // The place given is where the key was first added: es_ES holds "b" and "c" too, but came
    // last. A locale with no text gets one message, not one per key.
    EXPECT_EQ(erreurs,
              (std::vector<std::string>{"en_US: \"c\" is missing (defined at fr:2)",
                                        "fr_FR: \"b\" is missing (defined at en:2)", "de_DE: no message at all"}));
}

TEST(RecueilDeMessages, ItsTextFormReadsBackTheSame) {
    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    // Covers what is hard to write back: keys out of order, an empty text, escaped blanks at both
    // ends, a backslash, a line break, and continuations that leave only blanks behind.
    recueil.ajoute("es_ES", "z = último\nb = \\ a\\\\b\\nc\\ \na = \nc = 2\r\\\n\nd = 3\t\\\n \t\n", "es", erreurs);
    RecueilDeMessages relu;
    EXPECT_TRUE(relu.ajoute("es_ES", recueil.enTexte("es_ES"), "relu", erreurs));
    // Keys come back sorted, not in the order they were written.
    EXPECT_EQ(relu.cles("es_ES"), (std::vector<std::string>{"a", "b", "c", "d", "z"}));
    for (const auto& cle : recueil.cles("es_ES")) EXPECT_EQ(*relu.texte("es_ES", cle), *recueil.texte("es_ES", cle));
    EXPECT_EQ(*relu.texte("es_ES", "b"), " a\\b\nc ");
    // Blanks left at the end by a continuation are cut, as at the end of any text.
    EXPECT_EQ(*relu.texte("es_ES", "c"), "2");
    EXPECT_EQ(*relu.texte("es_ES", "d"), "3");
}

// The extension goes first, then whatever follows the last remaining dot is the locale:
// "a.b.en_US.properties" gives "en_US". Another extension, or nothing before it, gives an empty
// string.
TEST(RecueilDeMessages, TheLocaleOfAFileIsTheLastPartOfItsName) {
    EXPECT_EQ(RecueilDeMessages::localeDuFichier("niveaux.fr_FR.properties"), "fr_FR");
    EXPECT_EQ(RecueilDeMessages::localeDuFichier("es_ES.properties"), "es_ES");
    EXPECT_EQ(RecueilDeMessages::localeDuFichier("a.b.en_US.properties"), "en_US");
    EXPECT_EQ(RecueilDeMessages::localeDuFichier("fr_FR.txt"), "");
    EXPECT_EQ(RecueilDeMessages::localeDuFichier(".properties"), "");
}

}  // namespace
