/*
 * Checks how a key becomes the text on screen: the language in the game settings picks the locale,
 * the bundle gives the text, and any arguments fill its numbered placeholders. Before each test
 * the fixture installs a small handwritten bundle as the global Localisation, so nothing depends
 * on the wording of the real package. A key with no text comes back as it is.
 */
#include "internationalisation/Messages.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/AvecServices.hpp"
#include "internationalisation/Localisation.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "jeu/sauvegarde/SauvegardeTemporaire.hpp"
#include "langue/Langue.hpp"

namespace {

class MessagesTest : public AvecServices {
protected:
    void SetUp() override {
        RecueilDeMessages recueil;
        std::vector<std::string> erreurs;
        // "deux" has {1} before {0}, which tells filling by number apart from filling in order of
        // appearance.
        recueil.ajoute("en_US",
                       "boutonJouer.texte = Play\n"
                       "libelleScore.texte = Score: {0}\n"
                       "deux = {1} then {0}\n"
                       "seulementEnAnglais = only here\n",
                       "en", erreurs);
        // "seulementEnAnglais" is left out here, so the language test can ask for a key that only
        // the other locale holds.
        recueil.ajoute("fr_FR",
                       "boutonJouer.texte = Jouer\n"
                       "libelleScore.texte = Score : {0}\n"
                       "deux = {1} puis {0}\n",
                       "fr", erreurs);
        ASSERT_TRUE(erreurs.empty());
        auto localisation = std::make_unique<Localisation>("/nowhere");
        localisation->definisBundle("message", std::move(recueil));
        // The global instance takes ownership, and Messages reads from it.
        Localisation::definisInstance(std::move(localisation));
    }

    SauvegardeTemporaire sauvegarde;
};

TEST_F(MessagesTest, TextsComeInTheLanguageOfTheSettingsReadAtEachCall) {
    EXPECT_EQ(Messages::pour("boutonJouer.texte"), "Play");
    // Changing the setting is enough; nothing is reloaded between the two calls.
    ConfigurationDuJeu::instance().langue = &Langue::francais;
    EXPECT_EQ(Messages::pour("boutonJouer.texte"), "Jouer");
    EXPECT_EQ(Messages::pour("seulementEnAnglais"), "seulementEnAnglais") << "no falling back to another language";
}

TEST_F(MessagesTest, PlaceholdersAreFilledOnlyWhenArgumentsAreGiven) {
    EXPECT_EQ(Messages::pour("libelleScore.texte", 850), "Score: 850");
    EXPECT_EQ(Messages::pour("libelleScore.texte"), "Score: {0}");
    // 1 goes to {0} and "x" to {1}, so "{1} then {0}" reads "x then 1".
    EXPECT_EQ(Messages::pour("deux", 1, "x"), "x then 1");
    EXPECT_EQ(Messages::pour("deux", 12.5), "{1} then 12.5") << "a placeholder without its argument stays";
    EXPECT_EQ(Messages::pourListe("libelleScore.texte", {"120"}), "Score: 120");
    // An empty list counts as no arguments at all.
    EXPECT_EQ(Messages::pourListe("libelleScore.texte", {}), "Score: {0}");
}

TEST_F(MessagesTest, AKeyTheBundleLacksComesBackUnchanged) {
    EXPECT_EQ(Messages::pour("niveau.{0}.nom"), "niveau.{0}.nom");
    // Filling the key itself would give "niveau.bus.nom", which is not the key that was asked for.
    EXPECT_EQ(Messages::pour("niveau.{0}.nom", "bus"), "niveau.{0}.nom") << "arguments are not applied to a key";
    EXPECT_EQ(Messages::pour(""), "");
}

}  // namespace
