/*
 * Checks how message texts are loaded from a package, where a bundle is a folder and each locale a
 * .properties file inside it. The tests write files into a temporary package, then ask for texts
 * by bundle, locale and key; whatever is not there comes back as a null pointer. Faulty entries
 * are reported while the good ones go on serving. The temporary package is made before the
 * Localisation, which is given no path and finds its files there.
 */
#include "internationalisation/Localisation.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/JournalSurveille.hpp"
#include "configuration/PaquetTemporaire.hpp"

namespace {

// Creates the folders first, as an ofstream does not, and writes in binary so that the bytes on
// disk are exactly those given.
void ecris(const std::filesystem::path& chemin, const std::string& contenu) {
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << contenu;
}

TEST(Localisation, ABundleIsEveryFileOfItsFolderByLocale) {
    PaquetTemporaire paquet;
    const auto dossier = paquet.racine() / "assetsLocaux" / "message";
    ecris(dossier / "en_US.properties", "boutonJouer.texte = Play\n");
    ecris(dossier / "fr_FR.properties", "boutonJouer.texte = Jouer\n");
    ecris(dossier / "notes.txt", "not a bundle file");

    Localisation localisation;
    EXPECT_EQ(*localisation.texte("message", "fr_FR", "boutonJouer.texte"), "Jouer");
    EXPECT_EQ(*localisation.texte("message", "en_US", "boutonJouer.texte"), "Play");
    // A locale without a file gives null, not the text of another locale.
    EXPECT_EQ(localisation.texte("message", "es_ES", "boutonJouer.texte"), nullptr);
    EXPECT_EQ(localisation.texte("message", "fr_FR", "absent"), nullptr);
}

TEST(Localisation, MissingOrFaultyFilesAreReportedAndNeverStopTheGame) {
    PaquetTemporaire paquet;
    ecris(paquet.racine() / "assetsLocaux" / "message" / "fr_FR.properties", "bon = oui\nmauvaise ligne\n");
    Localisation localisation;

    JournalSurveille captureDuJournal;
    EXPECT_EQ(*localisation.texte("message", "fr_FR", "bon"), "oui");
    std::string erreurs = captureDuJournal.lis();
    EXPECT_NE(erreurs.find("fr_FR.properties:2"), std::string::npos) << erreurs;

    EXPECT_EQ(localisation.texte("absent", "fr_FR", "bon"), nullptr);
    // The same question again must add no second report.
    EXPECT_EQ(localisation.texte("absent", "fr_FR", "bon"), nullptr);
    erreurs = captureDuJournal.lis();
    // The fr_FR report was read by the earlier lis(), so the single line counted here is the one
    // about the absent bundle.
    EXPECT_EQ(std::count(erreurs.begin(), erreurs.end(), '\n'), 1) << "reported once: " << erreurs;
}

TEST(Localisation, AFolderOrAFifoNamedLikeAMessageFileIsReportedWithItsPathAndSkipped) {
    PaquetTemporaire paquet;
    const auto dossier = paquet.racine() / "assetsLocaux" / "message";
    ecris(dossier / "fr_FR.properties", "bon = oui\n");
    std::filesystem::create_directories(dossier / "en_US.properties");
    // Opening a FIFO for reading normally blocks until a writer comes, so a loader that simply
    // opened it would hang here.
    ASSERT_EQ(::mkfifo((dossier / "es_ES.properties").c_str(), 0600), 0);
    Localisation localisation;

    testing::internal::CaptureStderr();
    // This first request reads the whole folder: es_ES is never asked for, yet its path must be in
    // the output captured.
    EXPECT_EQ(*localisation.texte("message", "fr_FR", "bon"), "oui");
    EXPECT_EQ(localisation.texte("message", "en_US", "bon"), nullptr);
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_NE(erreurs.find((dossier / "en_US.properties").string()), std::string::npos) << erreurs;
    EXPECT_NE(erreurs.find((dossier / "es_ES.properties").string()), std::string::npos) << erreurs;
}

TEST(Localisation, TextsCanBePutInPlaceOfTheFiles) {
    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    recueil.ajoute("es_ES", "oui = Sí", "test", erreurs);
    // No file is read from this path; the bundle put in place below answers instead.
    Localisation localisation("/nowhere");
    localisation.definisBundle("message", std::move(recueil));
    EXPECT_EQ(*localisation.texte("message", "es_ES", "oui"), "Sí");
}

}  // namespace
