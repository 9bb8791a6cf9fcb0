// The level files the package ships, read through the real loader: what each level must hold, and
// the rules every layout must keep so that a level stays playable on a 720 x 1280 portrait game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/display/Geometry.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "harness/JournalSurveille.hpp"
#include "internationalisation/Localisation.hpp"
#include "internationalisation/Messages.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/ControleDeDescription.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "ressource/ChargementDeRessource.hpp"

namespace {

constexpr std::string_view DOSSIER_DES_NIVEAUX = "assetsLocaux/multiratio/niveau1_77";
// Bounds used by the layout checks, in the same units as the level files; y grows downwards from
// the top edge.
constexpr double LARGEUR_DU_JEU = 720;
constexpr double HAUTEUR_DU_JEU = 1280;
// The score, the lives and the time sit at y 5 in a 40-unit font, the lives as small pictures:
// 100 units keep every object clear of them.
constexpr double BAS_DU_BANDEAU = 100;

// The kind of rule changes a level announces: none, a bonus and malus pair, or a right and left
// pair. MatchesTheCatalogue spells out the exact rules behind each value.
enum class Annonces { aucune, etat, direction };

// One row per level, holding what its description must give once loaded. The rows also serve as
// the parameters of every NiveauLivre test.
struct Attendu {
    const char* id;
    const char* type;
    int scoreAAtteindre;  // 0: the file gives none
    int temps;
    const char* objectifTimeAttack;
    // Not always the level's id: "pistoletDOr" plays the music of "ballons", and two levels name
    // "silence".
    const char* musique;
    const char* genreDeCible;  // "" for standard targets
    std::size_t nombreDeCibles;
    // Whether the level has a separate watcher. "cinema" and "supermarche" are "standard" levels
    // without one: there the targets themselves may watch.
    bool surveillant;
    std::size_t nombreDeFigurants;
    const char* projectile;
    Annonces annonces;
};

// Failures name the level rather than dumping the row's bytes.
void PrintTo(const Attendu& attendu, std::ostream* flux) { *flux << attendu.id; }

// The catalogue, in the order of play.
const std::vector<Attendu>& catalogue() {
    using enum Annonces;
    // The order counts: the first test compares the ids, in sequence, with the game's own list. A
    // level added to the game needs its row at the same place here.
    static const std::vector<Attendu> niveaux{
        {"bus", "standard", 1200, 120, "score", "bus", "", 8, true, 0, "projectilePapier", aucune},
        {"salleDeClasse", "standard", 1200, 120, "score", "salleDeClasse", "", 9, true, 0, "projectilePapier", aucune},
        {"courDeRecreation", "standard", 1200, 120, "score", "courDeRecreation", "", 6, true, 3,
         "projectileBillePlastique", aucune},
        {"cantine", "standard", 1200, 120, "score", "cantine", "", 7, true, 0, "projectileBille", aucune},
        {"ballons", "avecAnnonce", 1200, 120, "score", "ballons", "", 9, false, 1, "projectileBille", etat},
        {"pistoletDOr", "sansSurveillant", 1200, 120, "score", "ballons", "", 6, false, 0, "projectileBille", aucune},
        {"pecheAuxCanards", "avecAnnonce", 1200, 120, "score", "pecheAuxCanards", "mouvante", 8, false, 0,
         "projectileBille", direction},
        {"couveuse", "standard", 1200, 120, "score", "couveuse", "", 8, true, 0, "projectileBillePlastique", aucune},
        {"perroquetsMusicaux", "musical", 0, 120, "temps", "silence", "musicale", 8, false, 0,
         "projectileBillePlastique", aucune},
        {"pingouins", "avecAnnonce", 1200, 120, "score", "pingouins", "mouvante", 6, false, 0,
         "projectileBillePlastique", direction},
        {"montagne", "sansSurveillant", 1200, 120, "score", "montagne", "", 7, false, 0, "projectileBillePlastique",
         aucune},
        {"plage", "standard", 800, 120, "score", "plage", "", 5, true, 0, "projectileBillePlastique", aucune},
        {"mare", "sansSurveillant", 1200, 120, "score", "mare", "", 6, false, 0, "projectileBillePlastique", aucune},
        {"oies", "sansSurveillant", 1200, 120, "score", "oies", "", 6, false, 0, "projectileGraine", aucune},
        {"cochons", "sansSurveillant", 1200, 120, "score", "cochons", "", 6, false, 0, "projectileBillePlastique",
         aucune},
        {"supermarche", "standard", 1200, 120, "score", "supermarche", "", 6, false, 4, "projectileBillePlastique",
         aucune},
        {"cinema", "standard", 1200, 120, "score", "cinema", "", 6, false, 0, "projectileBillePlastique", aucune},
        {"piscine", "standard", 1200, 120, "score", "piscine", "", 6, true, 0, "projectileBillePlastique", aucune},
        {"memory", "memory", 0, 60, "temps", "silence", "memory", 12, false, 0, "projectileBille", aucune},
    };
    return niveaux;
}

// Every shipped file, loaded once through the loader's own batch, with what it said on stderr.
struct Livraison {
    // Every test reads its levels through this one loader, after the constructor has filled its
    // cache.
    ChargeurDeNiveau chargeur{std::string(DOSSIER_DES_NIVEAUX)};
    // Set by the batch's callback. If it is still false after the constructor, the batch never
    // completed, and the first test reports it.
    bool termine = false;
    std::string plaintes;

    // Points the process-wide package folder and frame queue at what this load needs, runs the
    // batch to its end, then puts the folder back and clears the queue so that other tests in the
    // same program are not affected.
    Livraison() {
        // Plain auto makes a copy, so the old folder is still known after the next line replaces
        // it.
        const auto paquetPrecedent = VerificateurDeResourcesSupportees::dossierDuPaquet();
        VerificateurDeResourcesSupportees::definisDossierDuPaquet(MOONPEBBLE_PACKAGE_DIR);
        engine::FrameQueue file;
        // Installed before the batch starts, because the batch advances by draining this queue.
        ChargementDeRessource::definisFileDAttente(&file);
        JournalSurveille captureDuJournal;
        // The callback keeps a pointer to this object, so the object must stay where it was built;
        // the static in livraison() sees to that.
        chargeur.assureNiveauxEnCache([this] { termine = true; });
        // Stops as soon as the callback has run. The limit of 10 turns a batch that never
        // completes into a failed test instead of an endless loop.
        for (int image = 0; image < 10 && !termine; ++image) file.drain();
        plaintes = captureDuJournal.lis();
        // The queue is a local of this constructor: the shared pointer must be cleared before it
        // returns, or it would point to a destroyed object.
        ChargementDeRessource::definisFileDAttente(nullptr);
        VerificateurDeResourcesSupportees::definisDossierDuPaquet(paquetPrecedent);
    }

    // The level's own file as the cache holds it, without "commun".
    const nlohmann::json* fichier(std::string_view id) const {
        return chargeur.chargeurDeRessource().json(chargeur.fournisseurDUrlDeNiveau().urlNiveauPourId(id));
    }
};

// Loads on first use and then shares the same result with all the tests, whichever runs first. It
// is handed out const, so a test can read the delivery but not change its fields.
const Livraison& livraison() {
    static const Livraison unique;
    return unique;
}

// The rectangle stays in the object's own frame: game coordinates for a target or the slingshot,
// but coordinates relative to its owner for a hit box.
engine::Rect boite(const DescriptionObjet& objet) { return {objet.x, objet.y, objet.largeur, objet.hauteur}; }

// Takes a pointer so that one test serves both the optional hit box, which may be null, and the
// alternative one, which is always there but may have no size.
bool videOuNulle(const DescriptionObjet* boite) { return !boite || boite->largeur == 0 || boite->hauteur == 0; }

// The edges count as inside. The slingshot needs this: at y 880 with a height of 400 it ends at
// exactly 1280.
bool dansLeJeu(const engine::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= LARGEUR_DU_JEU && r.y + r.height <= HAUTEUR_DU_JEU;
}

// The list must not be empty, since front() is read at once. Starting from the first box, and not
// from an empty rectangle, keeps the origin from stretching the result.
engine::Rect reunion(const std::vector<engine::Rect>& boites) {
    engine::Rect tout = boites.front();
    for (const auto& b : boites) tout = tout.united(b);
    return tout;
}

// Besides filling messages, this lets a test compare two rectangles as text, so that a failure
// shows both in readable form.
std::string texte(const engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// Names become file and texture names: letters, digits and underscores only.
bool nomSimple(std::string_view nom) {
    // The empty name is refused first, because all_of is true for an empty range. The lambda takes
    // an unsigned char since isalnum is undefined for negative values.
    return !nom.empty() &&
           std::all_of(nom.begin(), nom.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Where a target can stand: its positions when it moves, else where its file puts it.
std::vector<engine::Point> emplacements(const DescriptionCible& cible) {
    // When positions are given, x and y are not added to them. That loses nothing as long as the
    // starting point is one of the positions, which
    // KeepsEveryObjectInsideTheGameAndClearOfTheTopBar checks.
    if (!cible.positions.empty()) return cible.positions;
    return {{cible.x, cible.y}};
}

// Its hit boxes relative to itself: the ordinary one and, when given, the one of malus.
std::vector<engine::Rect> boitesDeTouche(const DescriptionCible& cible) {
    // Without a usable hit box, the whole picture counts, starting at (0, 0) because the boxes are
    // relative to the target. The result therefore holds one or two boxes and is never empty, as
    // reunion requires.
    std::vector<engine::Rect> boites{videOuNulle(cible.hitBox.get()) ? engine::Rect{0, 0, cible.largeur, cible.hauteur}
                                                                     : boite(*cible.hitBox)};
    if (!videOuNulle(&cible.hitBoxAlternative)) boites.push_back(boite(cible.hitBoxAlternative));
    return boites;
}

// GoogleTest builds a new fixture for each test, so every test works on its own description of the
// level, loaded from the shared delivery.
class NiveauLivre : public testing::TestWithParam<Attendu> {
protected:
    // A level short of one of these keys fails here rather than crash the checks below.
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests
        // dereference these six without checking. The figurants and the watcher are not in the
        // list: a level may lack them, so each use is guarded.
        ASSERT_TRUE(description.reglesDuJeu && description.cibles && description.projectile &&
                    description.lancePierre && description.musique && description.decor)
            << GetParam().id << " lacks a key every level has";
    }

    // Loaded when the fixture is constructed, before SetUp examines it.
    DescriptionNiveau description = livraison().chargeur.charge(GetParam().id);
    // Valid only once SetUp has passed, since it dereferences the optional list.
    const std::vector<DescriptionCible>& cibles() const { return *description.cibles; }
};

TEST(NiveauxLivres, EveryCatalogueLevelShipsAndReadsWithoutAComplaint) {
    const Livraison& livres = livraison();
    // Checked first and fatally: if the batch did not finish, the expectations below would fail
    // for that reason alone.
    ASSERT_TRUE(livres.termine) << "the batch of level files never completed";
    // Any line logged during the load fails here, even if every level could still be loaded.
    EXPECT_EQ(livres.plaintes, "") << "the loader found fault with a shipped file";
    EXPECT_TRUE(livres.fichier("commun"));
    std::vector<std::string> duJeu, duTableau;
    // Both lists are filled in order of play, so the comparison below catches a missing, extra or
    // misplaced level.
    for (const auto& niveau : Niveaux().tousLesNiveauxAPlat()) duJeu.push_back(niveau->id);
    for (const Attendu& niveau : catalogue()) {
        duTableau.emplace_back(niveau.id);
        EXPECT_TRUE(livres.chargeur.peutCharger(niveau.id)) << niveau.id;
    }
    EXPECT_EQ(duTableau, duJeu) << "this table follows the game's catalogue";
}

// Gathers every key first, then looks each one up in the three languages, so that one run reports
// all the missing texts.
TEST(NiveauxLivres, EveryTextTheLevelsShowIsInEveryLanguage) {
    // A set, because levels share keys: "regle.droite.texte", for example, serves both
    // "pecheAuxCanards" and "pingouins" but is looked up once per language.
    std::set<std::string> cles;
    for (const FicheChapitre& chapitre : Niveaux().tousLesNiveaux()) {
        cles.insert("chapitre." + chapitre.id + ".nom");
        for (const auto& niveau : chapitre.niveaux) {
            cles.insert("niveau." + niveau->id + ".nom");
            const DescriptionNiveau description = livraison().chargeur.charge(niveau->id);
            if (description.objectif) cles.insert(*description.objectif);
            if (description.reglesDuJeu)
                for (const Regle& regle : description.reglesDuJeu->changementsDeRegles)
                    cles.insert(regle.cleMessage().value_or(""));
            // Only a musical target's label is collected here: the note's label is the key of the
            // text to show.
            if (description.cibles)
                for (const DescriptionCible& cible : *description.cibles)
                    if (cible.type == "musicale") cles.insert(cible.note.libelle);
        }
    }
    Localisation localisation(std::filesystem::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux");
    for (const char* locale : {"en_US", "fr_FR", "es_ES"})
        for (const std::string& cle : cles) {
            const std::string* texte = localisation.texte(Messages::BUNDLE, locale, cle);
            // A key that is absent and a key whose text is empty both count as lacking.
            EXPECT_TRUE(texte && !texte->empty()) << locale << " lacks \"" << cle << "\"";
        }
}

// "bus" stands in for any level that takes these values from "commun": MatchesTheCatalogue checks
// that its own file has neither a slingshot nor a style.
TEST(NiveauxLivres, TheCommonFileGivesTheSlingshotAndTheWhiteStyle) {
    const DescriptionNiveau bus = livraison().chargeur.charge("bus");
    ASSERT_TRUE(bus.lancePierre);
    const DescriptionLancePierre& lp = *bus.lancePierre;
    EXPECT_EQ(lp.nom, "lancePierre");
    EXPECT_EQ(lp.groupe, "commun");
    EXPECT_EQ(texte(boite(lp)), texte({60, 880, 600, 400}));
    // Relative to the slingshot's corner: in the game the projectile waits at (60 + 345, 880 +
    // 158), that is (405, 1038), the starting point used by the reach test.
    EXPECT_EQ(lp.positionProjectile, (engine::Point{345, 158}));
    EXPECT_EQ(lp.viseur.nom, "viseur");
    EXPECT_EQ(lp.viseur.groupe, "commun");
    EXPECT_EQ(lp.viseur.largeur, 60);
    EXPECT_EQ(lp.viseur.hauteur, 60);

    struct Elastique {
        engine::Point attache;
        double decalage;
    };
    // In the order of the file, since they are compared by index. The first two, attached on the
    // left, are shifted by -33 from the projectile's centre and the two on the right by 33, so
    // they hold it on either side.
    const std::vector<Elastique> elastiques{{{102, 166}, -33}, {{158, 111}, -33}, {{564, 118}, 33}, {{504, 78}, 33}};
    // Fatal, because the loop indexes both lists with the same counter.
    ASSERT_EQ(lp.elastiques.size(), elastiques.size());
    for (std::size_t i = 0; i < elastiques.size(); ++i) {
        const DescriptionElastique& e = lp.elastiques[i];
        EXPECT_EQ((engine::Point{e.x, e.y}), elastiques[i].attache) << "elastic " << i;
        EXPECT_EQ(e.largeur, 6) << "elastic " << i;
        EXPECT_EQ(e.hauteur, 1) << "elastic " << i;
        EXPECT_EQ(e.couleur, "7E5835") << "elastic " << i;
        EXPECT_EQ(e.decalageCentreProjectile, (engine::Point{elastiques[i].decalage, 0})) << "elastic " << i;
        // All four share this resting point, at the same x of 345 as the waiting projectile.
        EXPECT_EQ(e.positionDetendu, (engine::Point{345, 118})) << "elastic " << i;
    }
    // A dotted name walks down the style one key at a time.
    for (const char* cle : {"libelles.texte.couleur", "modificationsScore.texte.couleur", "annonces.texte.couleur"})
        EXPECT_EQ(bus.texteDuStyle(cle), "FFFFFF") << cle;
}

// Looks at the level in two ways: the raw file tells what the level itself declares, and the
// loaded description tells what the game gets once the common file is included.
TEST_P(NiveauLivre, MatchesTheCatalogue) {
    const Attendu& attendu = GetParam();
    const nlohmann::json* fichier = livraison().fichier(attendu.id);
    ASSERT_TRUE(fichier);
    // Only the raw file can show this: the loaded description always has a slingshot, whichever
    // file gave it.
    EXPECT_FALSE(fichier->contains("lancePierre")) << "every level uses the slingshot of the common file";
    // Works in both directions: "pingouins" must have its own style and no other level may.
    EXPECT_EQ(fichier->contains("style"), std::string_view(attendu.id) == "pingouins");

    EXPECT_EQ(description.id, attendu.id);
    // The optional is compared directly with the text, so a missing objective fails like a wrong
    // one.
    EXPECT_EQ(description.objectif, "niveau." + std::string(attendu.id) + ".objectif");
    EXPECT_EQ(description.decor, attendu.id);
    EXPECT_EQ(description.musique, attendu.musique);

    ASSERT_TRUE(description.reglesDuJeu);
    const DescriptionReglesDuJeu& regles = *description.reglesDuJeu;
    EXPECT_EQ(regles.type, attendu.type);
    EXPECT_EQ(regles.scoreAAtteindre, attendu.scoreAAtteindre);
    // The same for every level, including the musical and memory ones, so it has no column in the
    // table.
    EXPECT_EQ(regles.nombreDeVies, 3);
    EXPECT_EQ(regles.temps, attendu.temps);
    EXPECT_EQ(regles.objectifTimeAttack, attendu.objectifTimeAttack);
    // Fails both for a musical level without songs and for another type that has some.
    EXPECT_EQ(regles.morceauxParDifficulte.empty(), std::string_view(attendu.type) != "musical");

    // The rules are turned into plain tuples so that the whole list is compared at once, order
    // included. A part the rule does not give shows as "?".
    std::vector<std::tuple<std::string, std::string, std::string>> annonces;
    for (const Regle& regle : regles.changementsDeRegles)
        annonces.emplace_back(regle.type().value_or("?"), regle.nom().value_or("?"), regle.cleMessage().value_or("?"));
    using Annonce = std::tuple<std::string, std::string, std::string>;
    // A level marked "aucune" must have no rule at all. For the others the order is fixed as well:
    // bonus before malus, right before left.
    switch (attendu.annonces) {
        case Annonces::aucune: EXPECT_TRUE(annonces.empty()); break;
        case Annonces::etat:
            EXPECT_EQ(annonces, (std::vector<Annonce>{{"etat", "bonus", "regle.vert.texte"},
                                                      {"etat", "malus", "regle.rouge.texte"}}));
            break;
        case Annonces::direction:
            EXPECT_EQ(annonces, (std::vector<Annonce>{{"direction", "droite", "regle.droite.texte"},
                                                      {"direction", "gauche", "regle.gauche.texte"}}));
            break;
    }

    ASSERT_TRUE(description.cibles);
    EXPECT_EQ(cibles().size(), attendu.nombreDeCibles);
    for (const DescriptionCible& cible : cibles()) {
        // All the targets of a level are of the same kind, so one column of the table covers them.
        EXPECT_EQ(cible.type, attendu.genreDeCible) << cible.nom.value_or("?");
        EXPECT_EQ(cible.groupe, attendu.id) << cible.nom.value_or("?");
        if (cible.type == "mouvante") {
            // A moving target goes between exactly two places.
            EXPECT_EQ(cible.positions.size(), 2u) << cible.nom.value_or("?");
        }
    }
    // Compares presence with the table, so an unexpected watcher fails as much as a missing one.
    EXPECT_EQ(description.surveillant.has_value(), attendu.surveillant);
    if (description.surveillant) {
        EXPECT_EQ(description.surveillant->groupe, attendu.id);
    }
    // An absent list and an empty list both count as 0.
    EXPECT_EQ(description.figurants ? description.figurants->size() : 0u, attendu.nombreDeFigurants);
    if (description.figurants) {
        for (const DescriptionObjet& figurant : *description.figurants) EXPECT_EQ(figurant.groupe, attendu.id);
    }

    ASSERT_TRUE(description.projectile);
    EXPECT_EQ(description.projectile->nom, attendu.projectile);
    // The projectile's pictures come from the shared group, while targets, watcher and figurants
    // must use the group named after the level.
    EXPECT_EQ(description.projectile->groupe, "commun");
    ASSERT_TRUE(description.lancePierre);
}

// Every level is offered in both modes at the three difficulties: it must end and be winnable in
// each of them.
TEST_P(NiveauLivre, CanEndAndBeWonInEveryModeAtEveryDifficulty) {
    // Six combinations per level. Each fault is added as a separate non-fatal failure, so one run
    // lists them all with the mode, the difficulty and the key.
    for (const char* mode : {"survie", "timeAttack"})
        for (const char* difficulte : {"facile", "normal", "difficile"})
            for (const FauteDeJeu& faute : ControleDeDescription::fautesDeJeu(description, mode, difficulte))
                ADD_FAILURE() << GetParam().id << " in " << mode << " at " << difficulte << ": " << faute.cle << ": "
                              << faute.probleme;
}

// Targets, figurants and the watcher are first gathered with their rectangles, one entry for each
// place they can take; the common rules are then applied to the whole list.
TEST_P(NiveauLivre, KeepsEveryObjectInsideTheGameAndClearOfTheTopBar) {
    // 880 with the common slingshot. Only targets must stay above it: a parrot 206 high, for
    // instance, may stand no lower than y 674.
    const double hautDuLancePierre = description.lancePierre->y;
    EXPECT_TRUE(dansLeJeu(boite(*description.lancePierre)));

    std::vector<std::pair<std::string, engine::Rect>> aPlacer;
    for (const DescriptionCible& cible : cibles()) {
        for (const engine::Point& p : emplacements(cible)) {
            const engine::Rect r{p.x, p.y, cible.largeur, cible.hauteur};
            aPlacer.emplace_back(*cible.nom, r);
            EXPECT_LE(r.y + r.height, hautDuLancePierre) << *cible.nom << " is hidden behind the slingshot";
        }
        if (!cible.positions.empty()) {
            // A moving target is first drawn at x and y, so that point must be one of its
            // positions or it would jump when it starts. This is also what lets emplacements()
            // leave x and y out.
            EXPECT_NE(std::find(cible.positions.begin(), cible.positions.end(), engine::Point{cible.x, cible.y}),
                      cible.positions.end())
                << *cible.nom << " is drawn, before it moves, away from its positions";
        }
    }
    if (description.figurants)
        for (const DescriptionObjet& figurant : *description.figurants)
            aPlacer.emplace_back(*figurant.nom, boite(figurant));
    if (description.surveillant) {
        const DescriptionSurveillant& s = *description.surveillant;
        aPlacer.emplace_back(*s.nom, boite(s));
        // Added to the starting place, not used instead of it. The classroom watcher is thus
        // checked twice at (71, 165), which changes nothing.
        for (const engine::Point& p : s.positions)
            aPlacer.emplace_back(*s.nom, engine::Rect{p.x, p.y, s.largeur, s.hauteur});
    }
    for (const auto& [nom, r] : aPlacer) {
        // Needed beside dansLeJeu, which looks only at the edges and would accept an object of no
        // size.
        EXPECT_GT(r.width, 0) << nom;
        EXPECT_GT(r.height, 0) << nom;
        EXPECT_TRUE(dansLeJeu(r)) << nom << " " << texte(r) << " leaves the game";
        // A top edge at exactly 100 is accepted; the classroom watcher, at 165, has room to spare.
        EXPECT_GE(r.y, BAS_DU_BANDEAU) << nom << " lies under the score, lives and time";
    }
}

// Hit boxes are relative to their object, so they are checked against its width and height and not
// against the game's.
TEST_P(NiveauLivre, GivesHitBoxesInsideTheirObjects) {
    for (const DescriptionCible& cible : cibles()) {
        ASSERT_TRUE(cible.hitBox);
        // A target must give its own box here, even though boitesDeTouche would fall back on the
        // whole picture.
        EXPECT_FALSE(videOuNulle(cible.hitBox.get())) << *cible.nom << ": the hit box is drawn with the picture";
        for (const engine::Rect& r : boitesDeTouche(cible))
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= cible.largeur && r.y + r.height <= cible.hauteur)
                << *cible.nom << " hit box " << texte(r) << " leaves its " << cible.largeur << " x " << cible.hauteur;
    }
    // Checked apart from the targets: a projectile has one hit box and no alternative for malus.
    const DescriptionObjet& projectile = *description.projectile;
    ASSERT_TRUE(projectile.hitBox);
    const engine::Rect r = boite(*projectile.hitBox);
    EXPECT_TRUE(r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= projectile.largeur &&
                r.y + r.height <= projectile.hauteur)
        << "projectile hit box " << texte(r);
}

// A finger can go no further than the game's edges: every hit box, wherever its target stands,
// must be hit by a shot whose drag ends inside the game.
TEST_P(NiveauLivre, PutsEveryTargetWithinReachOfTheSlingshot) {
    const DescriptionLancePierre& lp = *description.lancePierre;
    // The projectile's place is relative to the slingshot, so both are added: (405, 1038) with the
    // common file.
    const engine::Point depart{lp.x + lp.positionProjectile.x, lp.y + lp.positionProjectile.y};
    // The shot flies the drag times H / (H - y0), the other way: the centre lands at
    // depart + (1 - echelle) * drag.
    const double echelle = HAUTEUR_DU_JEU / (HAUTEUR_DU_JEU - depart.y);
    // With the common slingshot the factor is 1280 / (1280 - 1038), about 5.29, so the shot lands
    // about 4.29 times the drag away on the opposite side. A factor above 1 also keeps the divisor
    // below from being zero.
    for (const DescriptionCible& cible : cibles())
        for (const engine::Point& p : emplacements(cible))
            for (const engine::Rect& h : boitesDeTouche(cible)) {
                const engine::Point vise{p.x + h.x + h.width / 2, p.y + h.y + h.height / 2};
                // The landing formula solved for the finger. To hit y 200, the drag is (200 -
                // 1038) / -4.29, about 195, so the finger ends near y 1233. To hit y 0 it ends at
                // 1280, exactly on the bottom edge.
                const engine::Point doigt{depart.x + (vise.x - depart.x) / (1 - echelle),
                                          depart.y + (vise.y - depart.y) / (1 - echelle)};
                EXPECT_TRUE(doigt.x >= 0 && doigt.x <= LARGEUR_DU_JEU && doigt.y >= 0 && doigt.y <= HAUTEUR_DU_JEU)
                    << *cible.nom << " at (" << p.x << ", " << p.y << ") needs the finger at (" << doigt.x << ", "
                    << doigt.y << ")";
            }
}

// Overlapping hit areas would let one target shield another; a moving target's area is all the
// ground it covers between its positions.
TEST_P(NiveauLivre, KeepsTheHitAreasOfTargetsApart) {
    // One zone per target, in the order of cibles(), so that the same index gives back the name
    // for the message.
    std::vector<engine::Rect> zones;
    for (const DescriptionCible& cible : cibles()) {
        std::vector<engine::Rect> boites;
        for (const engine::Point& p : emplacements(cible))
            for (const engine::Rect& h : boitesDeTouche(cible))
                boites.push_back({p.x + h.x, p.y + h.y, h.width, h.height});
        // The smallest rectangle around all the boxes at all the places. A box 80 wide that goes
        // from x 100 to x 400 gives a zone from 100 to 480, so another target may not stand in
        // between either.
        zones.push_back(reunion(boites));
    }
    for (std::size_t i = 0; i < zones.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(zones[i].intersects(zones[j]))
                << *cibles()[j].nom << " " << texte(zones[j]) << " and " << *cibles()[i].nom << " " << texte(zones[i]);
}

// An atlas finds an object's pictures by the prefix of its name: within a group no name may
// begin another one.
TEST_P(NiveauLivre, NamesNoObjectByThePrefixOfAnother) {
    // A set, so objects with the same name count once: the twin cards of "memory" share a name on
    // purpose.
    std::map<std::string, std::set<std::string>> nomsParGroupe;
    // Checks an object's name and group, then files the name under its group. The ASSERT leaves
    // only this lambda: an object without a name is reported and left out, and the test goes on
    // with the next one.
    auto range = [&](const DescriptionObjet& objet) {
        ASSERT_TRUE(objet.nom && objet.groupe);
        EXPECT_TRUE(nomSimple(*objet.nom)) << "\"" << *objet.nom << "\"";
        EXPECT_TRUE(nomSimple(*objet.groupe)) << "\"" << *objet.groupe << "\"";
        nomsParGroupe[*objet.groupe].insert(*objet.nom);
    };
    for (const DescriptionCible& cible : cibles()) range(cible);
    if (description.figurants)
        for (const DescriptionObjet& figurant : *description.figurants) range(figurant);
    if (description.surveillant) range(*description.surveillant);
    range(*description.projectile);
    range(*description.lancePierre);
    // The sight is an object of its own inside the slingshot, with its own name and group.
    range(description.lancePierre->viseur);

    // Each pair is tried both ways round, because starts_with looks in one direction: "chat"
    // begins "chatNoir", but not the reverse. Names in different groups are never compared.
    for (const auto& [groupe, noms] : nomsParGroupe)
        for (const std::string& a : noms)
            for (const std::string& b : noms)
                EXPECT_FALSE(a != b && b.starts_with(a)) << "\"" << a << "\" begins \"" << b << "\" in " << groupe;
}

TEST_P(NiveauLivre, NamesItsSoundsPlainly) {
    // Collects the names that must be plain. The optional sounds join only when given, since
    // nomSimple refuses an empty name.
    std::vector<std::string> sons{*description.musique};
    for (const DescriptionCible& cible : cibles()) {
        // Checked directly, without a test for emptiness: this sound is required, so an empty one
        // must fail.
        EXPECT_TRUE(nomSimple(cible.sonTouchee)) << *cible.nom << ": every target sounds when it is hit";
        for (const std::string* son : {&cible.sonToucheeAlternatif, &cible.sonBonus})
            if (!son->empty()) sons.push_back(*son);
    }
    // A song's name is also the name of its sound. A song without a name adds an empty string,
    // which then fails the check below.
    for (const auto& [difficulte, morceaux] : description.reglesDuJeu->morceauxParDifficulte)
        for (const Morceau& morceau : morceaux) sons.push_back(morceau.nom().value_or(""));
    for (const std::string& son : sons) EXPECT_TRUE(nomSimple(son)) << "\"" << son << "\"";
    // Not a sound, but the backdrop's name follows the same rule.
    EXPECT_TRUE(nomSimple(*description.decor));
}

// Checks each particularity from both sides: first that every target of the levels listed has it,
// then that no target of any other level does.
TEST(NiveauxLivres, GiveTheTargetsTheirFlagsHitBoxesAndSounds) {
    struct Cas {
        const char* id;
        // Completes the failure message after "does not", hence the bare verb phrases.
        const char* quoi;
        // A plain function pointer is enough because the lambdas capture nothing.
        bool (*tient)(const DescriptionCible&);
    };
    const std::vector<Cas> cas{
        {"ballons", "go straight back to idling",
         [](const DescriptionCible& c) { return c.aucuneTransitionToucheeVersDefaut; }},
        {"cinema", "may watch once hit", [](const DescriptionCible& c) { return c.peutSurveillerSiTouchee; }},
        {"supermarche", "may watch once hit", [](const DescriptionCible& c) { return c.peutSurveillerSiTouchee; }},
        {"mare", "have a malus hit box", [](const DescriptionCible& c) { return !videOuNulle(&c.hitBoxAlternative); }},
        {"montagne", "have a malus hit box",
         [](const DescriptionCible& c) { return !videOuNulle(&c.hitBoxAlternative); }},
        {"plage", "have a malus hit box", [](const DescriptionCible& c) { return !videOuNulle(&c.hitBoxAlternative); }},
        {"cochons", "break wind on turning bonus",
         [](const DescriptionCible& c) { return c.sonBonus == "petCochon1" || c.sonBonus == "petCochon2"; }},
        {"oies", "honk in bonus only",
         [](const DescriptionCible& c) {
             return c.sonTouchee == "cibleOieToucheeEnBonus" && c.sonToucheeAlternatif == "cibleTouchee1";
         }},
    };
    for (const Cas& un : cas) {
        const DescriptionNiveau niveau = livraison().chargeur.charge(un.id);
        // Fatal, since the loop below dereferences the list.
        ASSERT_TRUE(niveau.cibles) << un.id;
        for (const DescriptionCible& cible : *niveau.cibles)
            EXPECT_TRUE(un.tient(cible)) << un.id << ": " << *cible.nom << " does not " << un.quoi;
    }
    // Nowhere else: a flag or sound set by mistake would change how a level plays.
    for (const Attendu& attendu : catalogue()) {
        const DescriptionNiveau niveau = livraison().chargeur.charge(attendu.id);
        ASSERT_TRUE(niveau.cibles) << attendu.id;
        const std::string id = attendu.id;
        for (const DescriptionCible& cible : *niveau.cibles) {
            // Each of these is true when the level is not among those allowed the particularity.
            // For "bus" all four are true, so every flag must be off; for "mare" only the malus
            // hit box is permitted. The ids must follow the table above.
            const bool pasDeBallon = id != "ballons";
            const bool pasDeGuetteur = id != "cinema" && id != "supermarche";
            const bool pasDeBoiteDeMalus = id != "mare" && id != "montagne" && id != "plage";
            const bool pasDePet = id != "cochons";
            // Reads as "if the level is not allowed it, the target must not have it"; for an
            // allowed level the line passes at once.
            EXPECT_TRUE(!pasDeBallon || !cible.aucuneTransitionToucheeVersDefaut) << id;
            EXPECT_TRUE(!pasDeGuetteur || !cible.peutSurveillerSiTouchee) << id;
            EXPECT_TRUE(!pasDeBoiteDeMalus || videOuNulle(&cible.hitBoxAlternative)) << id;
            EXPECT_TRUE(!pasDePet || cible.sonBonus.empty()) << id;
        }
    }
}

TEST(NiveauxLivres, OnlyTheClassroomWatcherMoves) {
    for (const Attendu& attendu : catalogue()) {
        const DescriptionNiveau niveau = livraison().chargeur.charge(attendu.id);
        // Levels without a watcher have nothing to check, and the classroom is examined on its own
        // after the loop.
        if (!niveau.surveillant || std::string_view(attendu.id) == "salleDeClasse") continue;
        EXPECT_TRUE(niveau.surveillant->positions.empty()) << attendu.id;
    }
    const DescriptionNiveau classe = livraison().chargeur.charge("salleDeClasse");
    ASSERT_TRUE(classe.surveillant);
    EXPECT_EQ((engine::Point{classe.surveillant->x, classe.surveillant->y}), (engine::Point{71, 165}));
    // The first position is also the starting point checked just above, and the order of the three
    // is part of the comparison.
    EXPECT_EQ(classe.surveillant->positions, (std::vector<engine::Point>{{71, 165}, {279, 165}, {488, 165}}));
}

TEST(NiveauxLivres, ThePenguinsHaveTheirOwnWholeStyle) {
    // This level's file carries its own style, so all three colours are checked: none may be the
    // white of the common file.
    const DescriptionNiveau pingouins = livraison().chargeur.charge("pingouins");
    EXPECT_EQ(pingouins.texteDuStyle("libelles.texte.couleur"), "000000");
    EXPECT_EQ(pingouins.texteDuStyle("modificationsScore.texte.couleur"), "000000");
    EXPECT_EQ(pingouins.texteDuStyle("annonces.texte.couleur"), "FF0000");
}

// Builds the table of notes from the parrots first, then holds every song against it.
TEST(NiveauxLivres, TheParrotsCarryEveryNoteOfEverySong) {
    const DescriptionNiveau perroquets = livraison().chargeur.charge("perroquetsMusicaux");
    ASSERT_TRUE(perroquets.cibles && perroquets.reglesDuJeu);
    // Maps each note to the key of its label; the songs below are checked against its keys.
    std::map<std::string, std::string> libelleParNote;
    for (const DescriptionCible& cible : *perroquets.cibles) {
        const std::string note = cible.note.nom.value_or("");
        // emplace does not replace an existing entry and reports false, so a second parrot with
        // the same note is caught here.
        EXPECT_TRUE(libelleParNote.emplace(note, cible.note.libelle).second) << "two parrots sing " << note;
        EXPECT_EQ(cible.sonTouchee, note) << "a parrot sounds its own note";
        // The label sits just under the parrot.
        EXPECT_EQ((engine::Point{cible.note.x, cible.note.y}), (engine::Point{70, 206})) << note;
        // The same 206 as the label's y, so the label starts exactly at the parrot's lower edge.
        EXPECT_EQ(cible.hauteur, 206) << note;
        // The label lies outside the parrot's own rectangle, so the layout test does not cover it.
        // It is given a square of 40 units, moved from the parrot's frame to the game's.
        EXPECT_TRUE(dansLeJeu({cible.x + cible.note.x, cible.y + cible.note.y, 40, 40})) << note << " label";
    }
    // Eight notes but seven labels: "Ca" and "Cg" are distinct notes that show the same text.
    // Comparing the whole map also fixes the number of parrots.
    EXPECT_EQ(libelleParNote, (std::map<std::string, std::string>{{"A", "note.A.texte"},
                                                                  {"B", "note.B.texte"},
                                                                  {"Ca", "note.C.texte"},
                                                                  {"Cg", "note.C.texte"},
                                                                  {"D", "note.D.texte"},
                                                                  {"E", "note.E.texte"},
                                                                  {"F", "note.F.texte"},
                                                                  {"G", "note.G.texte"}}));

    // Every tune can be finished: "aLaClaireFontaine" too holds only notes that a parrot sings.
    const auto& morceaux = perroquets.reglesDuJeu->morceauxParDifficulte;
    std::map<std::string, std::size_t> nombreParDifficulte;
    // Shared by all the difficulties, so a song may not appear in two of them either.
    std::set<std::string> noms;
    for (const auto& [difficulte, liste] : morceaux) {
        nombreParDifficulte[difficulte] = liste.size();
        for (const Morceau& morceau : liste) {
            EXPECT_TRUE(noms.insert(morceau.nom().value_or("")).second) << "a song's name is its sound: one tune each";
            // A song without notes would pass the loop below unnoticed, so it is refused here.
            EXPECT_FALSE(morceau.notes().empty()) << morceau.nom().value_or("?");
            for (const std::string& note : morceau.notes())
                EXPECT_TRUE(libelleParNote.contains(note)) << morceau.nom().value_or("?") << " holds \"" << note
                                                           << "\", which no parrot sings: it could never be finished";
        }
    }
    // Compares the whole map, so a missing or an extra difficulty fails as well as a wrong number
    // of songs.
    EXPECT_EQ(nombreParDifficulte,
              (std::map<std::string, std::size_t>{{"facile", 2}, {"normal", 2}, {"difficile", 3}}));
    // Fatal, because the next line dereferences the result of find, which would be the end
    // iterator if the key were absent.
    ASSERT_TRUE(morceaux.contains("difficile"));
    const auto& difficiles = morceaux.find("difficile")->second;
    EXPECT_TRUE(std::any_of(difficiles.begin(), difficiles.end(),
                            [](const Morceau& m) { return m.nom() == "aLaClaireFontaine"; }));
}

TEST(NiveauxLivres, TheMemoryBoardHoldsSixPairsOfTwinCards) {
    const DescriptionNiveau memory = livraison().chargeur.charge("memory");
    // The list must also be non-empty, since the loop takes its first card as the model.
    ASSERT_TRUE(memory.cibles && !memory.cibles->empty());
    std::map<std::string, int> cartesParNom;
    for (const DescriptionCible& carte : *memory.cibles) {
        ++cartesParNom[*carte.nom];
        // The shuffle swaps positions only: cards of one size and hit box keep the board tidy.
        const DescriptionCible& premiere = memory.cibles->front();
        // Both rectangles are placed at (0, 0), so only the sizes are compared; the cards' places
        // naturally differ.
        EXPECT_EQ(texte({0, 0, carte.largeur, carte.hauteur}), texte({0, 0, premiere.largeur, premiere.hauteur}));
        EXPECT_EQ(texte(boite(*carte.hitBox)), texte(boite(*premiere.hitBox)));
    }
    // Six names with two cards each account for the 12 targets of the catalogue. A name held by
    // one card or by three fails on the next line.
    EXPECT_EQ(cartesParNom.size(), 6u);
    for (const auto& [nom, nombre] : cartesParNom) EXPECT_EQ(nombre, 2) << nom;
}

// Runs each NiveauLivre test once per row, and the level's id ends the test's name. An id must
// therefore be unique and hold only characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Catalogue, NiveauLivre, testing::ValuesIn(catalogue()),
                         [](const testing::TestParamInfo<Attendu>& cas) { return std::string(cas.param.id); });

}  // namespace
