/*
 * Checks which levels and chapters a player is offered, and in which order, for a given set of
 * level files. Most tests build a PaquetDeNiveaux, which resets the shared loader and catalogue,
 * write files into it, then call charge to cache them and build the available list read through
 * Niveaux::instance(). The package must stay in scope while the assertions run, because its
 * destructor resets those shared instances again. The last test needs no files and installs its
 * own Localisation to check names.
 */
#include "niveau/Niveaux.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "internationalisation/Localisation.hpp"
#include "internationalisation/RecueilDeMessages.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "langue/Langue.hpp"
#include "niveau/PaquetDeNiveaux.hpp"

namespace {

// Order matters: it is compared element by element with the flattened catalogue, so a level added
// or moved there must be added or moved at the same place here.
const std::vector<std::string> CATALOGUE = {
    "bus",      "salleDeClasse",      "courDeRecreation", "cantine",  "ballons", "pistoletDOr", "pecheAuxCanards",
    "couveuse", "perroquetsMusicaux", "pingouins",        "montagne", "plage",   "mare",        "oies",
    "cochons",  "supermarche",        "cinema",           "piscine",  "memory"};

std::vector<std::string> ids(const std::vector<std::shared_ptr<FicheNiveau>>& niveaux) {
    std::vector<std::string> resultat;
    for (const auto& niveau : niveaux) resultat.push_back(niveau->id);
    return resultat;
}

// A null result becomes "rien", so a last level, an unavailable level and an unknown id read alike
// in the assertions.
std::string suivant(std::string_view id) {
    const auto niveau = Niveaux::instance().niveauSuivant(id);
    return niveau ? niveau->id : "rien";
}

TEST(Niveaux, WithEveryFileTheOrderOfPlayCrossesChapters) {
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", "{}");
    for (const auto& id : CATALOGUE) paquet.ecrisJouable(id);
    ASSERT_TRUE(paquet.charge());

    const Niveaux& niveaux = Niveaux::instance();
    EXPECT_EQ(ids(niveaux.niveauxAPlat()), CATALOGUE);
    ASSERT_EQ(niveaux.listeNiveaux()->size(), 7u);
    EXPECT_EQ(niveaux.listeNiveaux()->at(1).id, "feteForaine");
    EXPECT_EQ(niveaux.listeNiveaux()->at(6).niveaux.size(), 1u);

    EXPECT_EQ(suivant("bus"), "salleDeClasse");
    // cantine ends chapter 0 and ballons opens chapter 1: the successor is found in the flat
    // order, not within one chapter.
    EXPECT_EQ(suivant("cantine"), "ballons");
    EXPECT_EQ(suivant("piscine"), "memory");
    EXPECT_EQ(suivant("memory"), "rien");
    // The file of commun was loaded too, but it is no level of the catalogue and so has no
    // successor.
    EXPECT_EQ(suivant("commun"), "rien");
    EXPECT_EQ(suivant(""), "rien");
}

TEST(Niveaux, ALitePackageShowsOnlyItsTwoLevels) {
    PaquetDeNiveaux paquet;
    paquet.ecris("commun", "{}");
    paquet.ecrisJouable("bus");
    paquet.ecrisJouable("cinema");
    ASSERT_TRUE(paquet.charge());

    const Niveaux& niveaux = Niveaux::instance();
    ASSERT_TRUE(niveaux.listeNiveaux());
    const auto& chapitres = *niveaux.listeNiveaux();
    // Chapters without a loaded level are left out: 2 of the 7 remain.
    ASSERT_EQ(chapitres.size(), 2u);
    EXPECT_EQ(chapitres[0].id, "ecole");
    EXPECT_EQ(ids(chapitres[0].niveaux), (std::vector<std::string>{"bus"}));
    EXPECT_EQ(chapitres[1].id, "centreCommercial");
    EXPECT_EQ(ids(chapitres[1].niveaux), (std::vector<std::string>{"cinema"}));
    EXPECT_EQ(niveaux.niveauxAPlat().size(), 2u);
    EXPECT_EQ(suivant("bus"), "cinema");
    EXPECT_EQ(suivant("cinema"), "rien");
    // salleDeClasse is in the catalogue but has no file here, so it has no place in the order of
    // play.
    EXPECT_EQ(suivant("salleDeClasse"), "rien");
    EXPECT_EQ(ids(niveaux.tousLesNiveauxAPlat()), CATALOGUE);
}

TEST(Niveaux, NothingIsAvailableBeforeTheCatalogueIsBuilt) {
    PaquetDeNiveaux paquet;
    // Without charge the optional itself is empty, which differs from a list of no chapters.
    EXPECT_FALSE(Niveaux::instance().listeNiveaux().has_value());
    EXPECT_TRUE(Niveaux::instance().niveauxAPlat().empty());
    EXPECT_EQ(suivant("bus"), "rien");
}

TEST(Niveaux, CallersFindTheirOwnFieldsOnTheRecordsHandedOutAgain) {
    PaquetDeNiveaux paquet;
    for (const char* id : {"cantine", "ballons", "pistoletDOr"}) paquet.ecrisJouable(id);
    ASSERT_TRUE(paquet.charge());
    const Niveaux& niveaux = Niveaux::instance();

    // The same list at every read.
    EXPECT_EQ(&*niveaux.listeNiveaux(), &*niveaux.listeNiveaux());
    // Stored as an int in a std::any, so it must be read back with any_cast<int>; another type
    // would throw.
    niveaux.listeNiveaux()->at(1).niveaux.at(0)->champs["informations"] = 1200;

    const auto ballons = niveaux.niveauSuivant("cantine");
    ASSERT_TRUE(ballons);
    ASSERT_EQ(ballons->champs.count("informations"), 1u);
    EXPECT_EQ(std::any_cast<int>(ballons->champs.at("informations")), 1200);
    // Compares pointers: this is the same record, not an equal copy.
    EXPECT_EQ(niveaux.niveauxAPlat()[1], ballons);

    // The whole catalogue is made anew at every read: nobody's fields land in it.
    auto tous = niveaux.tousLesNiveaux();
    tous[0].niveaux[0]->champs["x"] = 1;
    EXPECT_TRUE(niveaux.tousLesNiveaux()[0].niveaux[0]->champs.empty());
    EXPECT_NE(niveaux.tousLesNiveauxAPlat()[4], ballons);
}

// A catalogue of its own, through the overridable whole catalogue.
class PetitCatalogue : public Niveaux {
public:
    std::vector<FicheChapitre> tousLesNiveaux() const override {
        return {{"essai",
                 {std::make_shared<FicheNiveau>(FicheNiveau{"un", {}}),
                  std::make_shared<FicheNiveau>(FicheNiveau{"deux", {}})}}};
    }
};

TEST(Niveaux, AReplacedCatalogueDecidesWhatIsLoadedAndOffered) {
    PaquetDeNiveaux paquet;
    // Must come after the package is built, since its constructor resets the catalogue, and before
    // charge, which builds the available levels from it.
    Niveaux::definisInstance(std::make_unique<PetitCatalogue>());
    paquet.ecrisJouable("un");
    paquet.ecrisJouable("deux");
    paquet.ecrisJouable("bus");
    ASSERT_TRUE(paquet.charge());

    EXPECT_TRUE(ChargeurDeNiveau::instance().peutCharger("deux"));
    // The file of bus is present and playable, yet the replaced catalogue does not list it.
    EXPECT_FALSE(ChargeurDeNiveau::instance().peutCharger("bus"));
    EXPECT_EQ(ids(Niveaux::instance().niveauxAPlat()), (std::vector<std::string>{"un", "deux"}));
}

TEST(Niveaux, NamesComeFromTheTextsOfThePlayersLanguage) {
    auto localisation = std::make_unique<Localisation>(std::filesystem::temp_directory_path() / "moonpebble-aucun");
    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    // The texts are filed under the configured language, where the name lookups will search.
    const std::string locale = ConfigurationDuJeu::instance().langue->nom();
    recueil.ajoute(locale, "chapitre.ecole.nom = L'école\nniveau.bus.nom = Le bus\n", "essai", erreurs);
    localisation->definisBundle("message", std::move(recueil));
    Localisation::definisInstance(std::move(localisation));

    EXPECT_EQ(Niveaux::nomChapitre("ecole"), "L'école");
    EXPECT_EQ(Niveaux::nomNiveau("bus"), "Le bus");
    // A missing text yields its own key.
    EXPECT_EQ(Niveaux::nomNiveau("cinema"), "niveau.cinema.nom");
    EXPECT_EQ(Niveaux::nomChapitre("zoo"), "chapitre.zoo.nom");
    // The instance is shared, so these texts must not stay for later tests.
    Localisation::definisInstance(nullptr);
}

}  // namespace
