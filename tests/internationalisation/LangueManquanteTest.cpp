// A language whose file the package lacks, or cannot read: the game says so once and shows the
// texts of the next language the player prefers that the package holds, then of the others;
// the player's own choice stays stored as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/CopieDuPaquet.hpp"
#include "harness/JeuSansEcran.hpp"
#include "harness/JournalSurveille.hpp"
#include "internationalisation/Localisation.hpp"
#include "internationalisation/Messages.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "langue/Langue.hpp"

namespace {

// The three ways en_US can fail to give texts: no file, a file holding only a comment, or a folder
// bearing the file's name.
enum class Degat { absent, vide, dossier };

struct Cas {
    const char* nom;
    Degat degat;
    // Comma-separated languages in order of preference; English comes first in each case, and it
    // is the one damaged.
    const char* langues;  // --lang
    const char* attendue;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const Cas& c, std::ostream* flux) { *flux << c.nom; }

class LangueManquante : public testing::TestWithParam<Cas> {};

TEST_P(LangueManquante, IsToldOnceAndTheNextLanguageThePlayerReadsServesItsTexts) {
    const Cas& c = GetParam();
    CopieDuPaquet copie;
    const std::string fichier = "message/en_US.properties";
    // Done for all three kinds of damage, since a folder cannot be created while a file of that
    // name exists.
    copie.retire(fichier);
    if (c.degat == Degat::vide) copie.remplace(fichier, "# nothing yet\n");
    if (c.degat == Degat::dossier) std::filesystem::create_directory(copie.racine() / "assetsLocaux" / fichier);

    // Opened before the game is built, so that a notice given during start-up is counted too.
    JournalSurveille journal;
    JeuSansEcran jeu({"--lang", c.langues}, copie.racine());
    jeu.demarre().fais("wait 0.1");

    // The expected texts come from the undamaged package, so rewording one does not break this
    // test.
    Localisation livree(std::filesystem::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux");
    for (const char* cle : {"boutonJouer.texte", "niveau.bus.objectif", "libelleObjectif.texte"})
        EXPECT_EQ(Messages::pour(cle), *livree.texte(Messages::BUNDLE, c.attendue, cle)) << cle;
    EXPECT_EQ(ConfigurationDuJeu::instance().langue, &Langue::anglais) << "the player's choice is kept";

    const std::string lignes = journal.lis();
    std::size_t dites = 0;
    // Each search resumes one character past the last hit, which counts the occurrences. Several
    // texts are asked for, yet the notice must appear once.
    for (std::size_t i = lignes.find("Localisation: aucun texte en « en_US »"); i != std::string::npos;
         i = lignes.find("Localisation: aucun texte en « en_US »", i + 1))
        ++dites;
    EXPECT_EQ(dites, 1u) << lignes;
    EXPECT_NE(lignes.find((copie.racine() / "assetsLocaux" / fichier).string()), std::string::npos) << lignes;
    EXPECT_NE(lignes.find(std::string("pris en « ") + c.attendue + " »"), std::string::npos) << lignes;
}

// With "en" alone no other preference is left and fr_FR serves. With "en-GB,es-MX,fr", es-MX is
// matched to es_ES and wins over French because it comes earlier in the list.
INSTANTIATE_TEST_SUITE_P(Cas, LangueManquante,
                         testing::Values(Cas{"absentThenTheNextInTableOrder", Degat::absent, "en", "fr_FR"},
                                         Cas{"absentThenThePlayersNextPreference", Degat::absent, "en-GB,es-MX,fr",
                                             "es_ES"},
                                         Cas{"emptyFile", Degat::vide, "en,es", "es_ES"},
                                         Cas{"aFolderInItsPlace", Degat::dossier, "en,es", "es_ES"}),
                         [](const testing::TestParamInfo<Cas>& cas) { return std::string(cas.param.nom); });

}  // namespace
