/*
 * Checks how a language is found: by its exact code, from an ordered list of preferences, or from
 * the list that the Application instance gives. Languages are compared by address, so a lookup
 * must return the static object itself and not an equal copy. The last test installs its own
 * Application in the global instance and takes it out again at the end.
 */
#include "langue/Langue.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/Application.hpp"

namespace {

TEST(Langue, ThreeLanguagesInPickerOrderWithTheirOwnNames) {
    Langue::initialise();
    const auto& toutes = Langue::toutes();
    ASSERT_EQ(toutes.size(), 3u);
    EXPECT_EQ(toutes[0], &Langue::anglais);
    EXPECT_EQ(toutes[1], &Langue::francais);
    EXPECT_EQ(toutes[2], &Langue::espagnol);
    EXPECT_EQ(Langue::anglais.nom(), "en_US");
    EXPECT_EQ(Langue::francais.nom(), "fr_FR");
    EXPECT_EQ(Langue::espagnol.nom(), "es_ES");
    EXPECT_EQ(Langue::anglais.texte(), "English");
    EXPECT_EQ(Langue::francais.texte(), "Français");
    EXPECT_EQ(Langue::espagnol.texte(), "Español");
}

// A bare language, another case, a hyphen or a trailing space gives nullptr here, not the English
// that pourPreferences falls back on.
TEST(Langue, PourTakesTheExactCodeOnly) {
    EXPECT_EQ(Langue::pour("fr_FR"), &Langue::francais);
    EXPECT_EQ(Langue::pour("es_ES"), &Langue::espagnol);
    EXPECT_EQ(Langue::pour("en_US"), &Langue::anglais);
    for (const char* autre : {"fr", "FR_fr", "fr_fr", "fr-FR", "fr_FR ", "", "de_DE", "English"})
        EXPECT_EQ(Langue::pour(autre), nullptr) << '"' << autre << '"';
}

TEST(Langue, TheFirstPreferenceThatWeSpeakWins) {
    struct Cas {
        std::vector<std::string> preferences;
        const Langue* attendue;
    };
    // Order decides: in "de-DE", "es", "fr" the first is not spoken, and "es" wins over the "fr"
    // behind it. In "en-GB", "fr-FR" English is a real match, not the fallback, or French would
    // win.
    const Cas cas[] = {
        {{}, &Langue::anglais},
        {{"de-DE"}, &Langue::anglais},
        {{"de", "it", "pt-BR", "zh-Hant-TW", "C"}, &Langue::anglais},
        {{"fr-FR"}, &Langue::francais},
        {{"fr"}, &Langue::francais},
        {{"fr-CA"}, &Langue::francais},
        {{"FR"}, &Langue::francais},
        {{"fr_BE.UTF-8"}, &Langue::francais},
        {{"es-MX"}, &Langue::espagnol},
        {{"de-DE", "es", "fr"}, &Langue::espagnol},
        {{"", "es_ES"}, &Langue::espagnol},
        {{"en-GB", "fr-FR"}, &Langue::anglais},
        {{"frr", "fr"}, &Langue::francais},  // North Frisian is not French
    };
    for (const Cas& c : cas) {
        std::string liste;
        for (const auto& p : c.preferences) liste += p + " ";
        EXPECT_EQ(&Langue::pourPreferences(c.preferences), c.attendue) << liste;
    }
}

// Stands in for a platform whose preferred languages are chosen by the test.
class VarianteQuiPrefere : public Application {
public:
    explicit VarianteQuiPrefere(std::vector<std::string> codes) : codes_(std::move(codes)) {}
    std::vector<std::string> codesLanguesPreferees() const override { return codes_; }

private:
    std::vector<std::string> codes_;
};

TEST(Langue, TheUsersLanguageComesFromThePlatformVariant) {
    Application::definisInstance(std::make_unique<VarianteQuiPrefere>(std::vector<std::string>{"de-DE", "fr-FR"}));
    EXPECT_EQ(&Langue::utilisateur(), &Langue::francais);
    Application::definisInstance(std::make_unique<VarianteQuiPrefere>(std::vector<std::string>{"de-DE"}));
    EXPECT_EQ(&Langue::utilisateur(), &Langue::anglais);
    // Takes the test's variant out of the global instance, so that later tests do not read its
    // preferences.
    Application::definisInstance(nullptr);
}

}  // namespace
