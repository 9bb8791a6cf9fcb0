/*
 * Feeds argument lists to the launch option parser and checks the defaults, the values read and
 * the refusals. A refusal is an empty optional together with a message that is not empty.
 */
#include "execution/OptionsDeLancement.hpp"

#include <gtest/gtest.h>

namespace {

// Lets a test leave the message out: the parser writes to a local string, which is copied to the
// caller only on request.
std::optional<OptionsDeLancement> lis(std::vector<std::string> arguments, std::string* erreur = nullptr) {
    std::string message;
    auto options = OptionsDeLancement::lis(arguments, message);
    if (erreur) *erreur = message;
    return options;
}

TEST(OptionsDeLancement, DefaultsWithoutArguments) {
    auto options = lis({});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->identifiantApplication, "com.korvu.moonpebbleandroid");
    EXPECT_EQ(options->largeurEcran, 0);
    EXPECT_TRUE(options->scenario.empty());
    EXPECT_TRUE(options->langues.empty());
    EXPECT_FALSE(options->graine);
    EXPECT_FALSE(options->debug);
}

TEST(OptionsDeLancement, ReadsEveryOption) {
    auto options =
        lis({"--scenario", "s.txt", "--out", "sortie", "--screen", "768x1024", "--app-id", "com.korvu.moonpebbleipad",
             "--save-dir", "/tmp/sv", "--lang", "es-ES,fr_FR", "--seed", "42", "--debug", "--package", "paquets/lite"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->scenario, "s.txt");
    EXPECT_EQ(options->dossierDeSortie, "sortie");
    EXPECT_EQ(options->largeurEcran, 768);
    EXPECT_EQ(options->hauteurEcran, 1024);
    EXPECT_EQ(options->identifiantApplication, "com.korvu.moonpebbleipad");
    EXPECT_EQ(options->dossierDeSauvegarde, "/tmp/sv");
    // The comma separates the languages, and each tag keeps its own spelling, hyphen or
    // underscore.
    EXPECT_EQ(options->langues, (std::vector<std::string>{"es-ES", "fr_FR"}));
    EXPECT_EQ(options->graine, 42u);
    EXPECT_TRUE(options->debug);
    EXPECT_EQ(options->dossierDuPaquet, "paquets/lite");
}

TEST(OptionsDeLancement, RefusesWhatItCannotRead) {
    // Covers distinct faults: "0x10" is a width of zero and not a hexadecimal number, "10x10y" has
    // a trailing character, 99999999999 exceeds 32 bits, "," names no language. In the last line a
    // valid option first does not excuse the unknown one after it.
    const std::vector<std::vector<std::string>> lignes = {
        {"--fast"},
        {"--screen"},
        {"--screen", "768"},
        {"--screen", "0x10"},
        {"--screen", "ax1"},
        {"--screen", "10x10y"},
        {"--seed", "-1"},
        {"--seed", "99999999999"},
        {"--lang", ","},
        {"jouer"},
        {"--out", "d", "--bad", "1"},
    };
    for (const auto& ligne : lignes) {
        std::string erreur;
        EXPECT_FALSE(lis(ligne, &erreur)) << ligne[0];
        EXPECT_FALSE(erreur.empty()) << ligne[0];
    }
}

}  // namespace
