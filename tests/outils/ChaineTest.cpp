/*
 * Fixes the exact output of the text helpers: numbers as text, placeholder filling, search and
 * case, colour reading and line wrapping. Most tests run a table of inputs and expected texts,
 * printing the input on failure. Bad or missing input gives a plain result rather than an error:
 * unknown placeholders stay, a null text becomes empty and an unreadable colour becomes 0.
 */
#include "outils/Chaine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Cas {
    std::string entree;
    std::string attendu;
};

TEST(Chaine, NumbersPrintAsAPlayerReadsThem) {
    // The sum 0.1 + 0.2 is slightly over 0.3 in binary, so the digits must be rounded. Negative
    // zero loses its sign, and 1234567 must not turn into exponent form.
    const std::vector<std::pair<double, std::string>> cas = {
        {-100, "-100"}, {12.5, "12.5"}, {0, "0"},           {-0.0, "0"},          {0.1 + 0.2, "0.3"},
        {1.77, "1.77"}, {1.5, "1.5"},   {100000, "100000"}, {1234567, "1234567"}, {-0.25, "-0.25"},
    };
    for (const auto& [nombre, attendu] : cas) EXPECT_EQ(Chaine::depuisNombre(nombre), attendu) << nombre;
}

TEST(Chaine, FormateFillsNumberedPlaceholders) {
    EXPECT_EQ(Chaine::formate("{0}/{1}.json", "a", "b"), "a/b.json");
    EXPECT_EQ(Chaine::formate("{0}-{0}", "x"), "x-x");
    // A number with no matching argument leaves its placeholder as written.
    EXPECT_EQ(Chaine::formate("{0} {1}", "x"), "x {1}");
    EXPECT_EQ(Chaine::formate("{0}"), "{0}");
    EXPECT_EQ(Chaine::formate("assetsLocaux/multiratio/taille{0}x{1}", 720, 1280),
              "assetsLocaux/multiratio/taille720x1280");
    EXPECT_EQ(Chaine::formate("{1} puis {0}", 12.5, std::string("deux")), "deux puis 12.5");
    EXPECT_EQ(Chaine::formate(std::string("niveau.{0}.nom"), 3), "niveau.3.nom");
}

TEST(Chaine, FormateLeavesOtherBracesAndArgumentTextsAlone) {
    EXPECT_EQ(Chaine::formate("{} {a} { {0", "x"), "{} {a} { {0");
    // An argument that looks like a placeholder is not filled in turn.
    EXPECT_EQ(Chaine::formate("{0}{1}", "{1}", "b"), "{1}b");
    // The texts run from "0" to "110" by elevens. {10} must be read as one two-digit index, giving
    // "110", and {11} is one past the end.
    std::vector<std::string> onze;
    for (int i = 0; i <= 10; ++i) onze.push_back(std::to_string(i * 11));
    EXPECT_EQ(Chaine::formateListe("{10}/{1}", onze), "110/11");
    EXPECT_EQ(Chaine::formateListe("{11}", onze), "{11}");
}

TEST(Chaine, FormateWithoutModelGivesEmptyText) {
    // Building a std::string from a null pointer is undefined, so null has to be caught before any
    // conversion.
    const char* aucun = nullptr;
    EXPECT_EQ(Chaine::formate(aucun, "x"), "");
}

TEST(Chaine, FormateAvecVariablesFillsEveryOccurrence) {
    EXPECT_EQ(Chaine::formateAvecVariables("${a} ${a}", {{"a", "1"}}), "1 1");
    EXPECT_EQ(Chaine::formateAvecVariables("${a}-${b}-${c}", {{"a", "1"}, {"b", "2"}}), "1-2-${c}");
    EXPECT_EQ(Chaine::formateAvecVariables("${a", {{"a", "1"}}), "${a");
    // Only the second dollar opens a placeholder; the first one and the last brace are plain text.
    EXPECT_EQ(Chaine::formateAvecVariables("$${a}}", {{"a", "1"}}), "$1}");
    // The unclosed "${x" stays as text and does not swallow the placeholder that follows it.
    EXPECT_EQ(Chaine::formateAvecVariables("${x${a}", {{"a", "1"}}), "${x1");
    // A value that looks like a placeholder stays as given.
    EXPECT_EQ(Chaine::formateAvecVariables("${a}${b}", {{"a", "${b}"}, {"b", "2"}}), "${b}2");
    EXPECT_EQ(Chaine::formateAvecVariables("", {{"a", "1"}}), "");
}

TEST(Chaine, AvecSigneDepuisNombre) {
    // Only numbers above zero gain a plus; both zeros print bare.
    const std::vector<std::pair<double, std::string>> cas = {
        {100, "+100"}, {0, "0"}, {-50, "-50"}, {-100, "-100"}, {12.5, "+12.5"}, {-0.0, "0"},
    };
    for (const auto& [nombre, attendu] : cas) EXPECT_EQ(Chaine::avecSigneDepuisNombre(nombre), attendu) << nombre;
}

TEST(Chaine, ContientWithAndWithoutCase) {
    EXPECT_TRUE(Chaine::contient("niveau1.json", ".json"));
    EXPECT_FALSE(Chaine::contient("atlas.XML", ".xml"));
    EXPECT_TRUE(Chaine::contient("atlas.XML", ".xml", true));
    // Accented letters take two bytes in UTF-8, so folding ASCII bytes alone would miss this
    // match.
    EXPECT_TRUE(Chaine::contient("ÉTÉ", "été", true));
    EXPECT_TRUE(Chaine::contient("", ""));
    EXPECT_TRUE(Chaine::contient("abc", ""));
    EXPECT_FALSE(Chaine::contient("", "a"));
}

TEST(Chaine, EnMinusculeHandlesAccentedCapitals) {
    // Not every letter follows the same shift: Œ and œ are neighbours in Unicode, while É and é
    // are 32 apart. The sign × sits among the accented capitals, and that shift would turn it into
    // ÷.
    const std::vector<Cas> cas = {
        {"ACTIVÉ", "activé"}, {"Désactivé", "désactivé"}, {"ÑANDÚ", "ñandú"},
        {"ŒUVRE", "œuvre"},   {"3 × 4", "3 × 4"},         {"déjà", "déjà"},
    };
    for (const auto& [entree, attendu] : cas) EXPECT_EQ(Chaine::enMinuscule(entree), attendu) << entree;
}

TEST(Chaine, EnCouleurReadsLeadingHexDigits) {
    // Reading stops at the first character that is not a hex digit: "12zz" gives 0x12, and a
    // leading # gives 0, the same as black.
    const std::vector<std::pair<std::string, std::uint32_t>> cas = {
        {"FFFFFF", 16777215u},
        {"7E5835", 0x7E5835u},
        {"7e5835", 0x7E5835u},
        {"ff", 0xFFu},
        {"12zz", 0x12u},
        {"zz", 0u},
        {"", 0u},
        {"#FFFFFF", 0u},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(Chaine::enCouleur(texte), attendu) << texte;
}

TEST(Chaine, PlusieursLignesWrapsGreedily) {
    struct CasDeCoupe {
        std::string texte;
        double maximum;
        std::string attendu;
    };
    // A word joins the line if the total, space included, stays within the maximum: "abc defghi"
    // is exactly 10 and fits, "abc defghij" is 11 and breaks. With two spaces, "aaaa " reaches 5
    // with the empty word, so the line keeps its trailing space.
    const std::vector<CasDeCoupe> cas = {
        {"le petit chat noir", 10, "le petit\nchat noir"},
        {"abc defghij", 10, "abc\ndefghij"},
        {"abc defghi", 10, "abc defghi"},
        {"", 10, ""},
        {"un", 10, "un"},
        // A long word stands alone, uncut, including in first place.
        {"abcdefghijklm xy", 5, "abcdefghijklm\nxy"},
        {"ab abcdefghijklm xy", 5, "ab\nabcdefghijklm\nxy"},
        // Two spaces hold an empty word, which keeps its place.
        {"a  b", 10, "a  b"},
        {"aaaa  bbbb", 5, "aaaa \nbbbb"},
        // Characters, not bytes: "été été" is 7 characters.
        {"été été", 7, "été été"},
        {"été étés", 7, "été\nétés"},
        // A line break inside the text is an ordinary character.
        {"ab\ncd ef", 5, "ab\ncd\nef"},
        {"un deux trois quatre cinq", 35, "un deux trois quatre cinq"},
    };
    for (const auto& [texte, maximum, attendu] : cas)
        EXPECT_EQ(Chaine::plusieursLignes(texte, maximum), attendu) << texte << " / " << maximum;
}

TEST(Chaine, TexteDeUsesTheNumberHelperAndLabels) {
    EXPECT_EQ(Chaine::texteDe(-100.0), "-100");
    EXPECT_EQ(Chaine::texteDe(2.5f), "2.5");
    EXPECT_EQ(Chaine::texteDe(42u), "42");
    EXPECT_EQ(Chaine::texteDe(true), "true");
    EXPECT_EQ(Chaine::texteDe(Enumeration("facile")), "facile");
    const char* aucun = nullptr;
    EXPECT_EQ(Chaine::texteDe(aucun), "");
}

}  // namespace
