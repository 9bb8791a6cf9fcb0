/*
 * Checks how each kind of JSON value turns into a field of a level, through tables of small texts
 * and through direct calls to FabriqueDeDescription. A table row reads a common text, lays a level
 * text over it, then renders the field of interest as a string to compare with the expected one.
 * The texte overloads do that rendering and keep apart cases that are easily confused, such as an
 * unset text, an empty text and a null pointer. The last test covers the songs of a difficulty,
 * where a value of the wrong kind makes the reading fail instead of giving a default.
 */
#include "niveau/FabriqueDeDescription.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "niveau/DescriptionNiveau.hpp"
#include "niveau/ErreurDeFormatDeNiveau.hpp"
#include "outils/Chaine.hpp"

namespace {

// NaN compares unequal even to itself, so comparing coordinates directly could not confirm one;
// giving it a fixed name lets a row expect "(NaN, 4)".
std::string texte(double nombre) { return std::isnan(nombre) ? "NaN" : Chaine::depuisNombre(nombre); }
// The quotes separate a text that is set but empty, shown as "", from one that is not set, shown
// as rien.
std::string texte(const std::optional<std::string>& chaine) { return chaine ? "\"" + *chaine + "\"" : "rien"; }
// Fields of type int go through std::to_string instead, because an int converts equally well to
// bool and to double and the call would be ambiguous. A bare string literal would pick this
// overload and print "true".
std::string texte(bool booleen) { return booleen ? "true" : "false"; }
std::string texte(engine::Point p) { return "(" + texte(p.x) + ", " + texte(p.y) + ")"; }
// Points follow one another with no separator, so two of them read "[(0, 1)(0, 2)]" and an empty
// list reads "[]".
std::string texte(const std::vector<engine::Point>& points) {
    std::string resultat = "[";
    for (const auto& p : points) resultat += texte(p);
    return resultat + "]";
}
// Takes a pointer so that a missing hit box can be shown as "aucun", distinct from a hit box that
// exists with unset names and zero sizes.
std::string texte(const DescriptionObjet* objet) {
    if (!objet) return "aucun";
    return texte(objet->nom) + " " + texte(objet->groupe) + " " + texte(objet->x) + "," + texte(objet->y) + " " +
           texte(objet->largeur) + "x" + texte(objet->hauteur);
}

// These accessors use value() and at(), which throw when the field or element is missing. The
// table loops catch that and fail the one row, where an unchecked access would be undefined
// behaviour.
const DescriptionCible& premiereCible(const DescriptionNiveau& d) { return d.cibles.value().at(0); }
const DescriptionReglesDuJeu& regles(const DescriptionNiveau& d) { return d.reglesDuJeu.value(); }
const DescriptionElastique& premierElastique(const DescriptionNiveau& d) {
    return d.lancePierre.value().elastiques.at(0);
}

struct Cas {
    const char* quoi;
    const char* commun;  // read first, then the level over it
    const char* niveau;
    // The rows pass lambdas taking auto&, which bind to a const description here: a row can look
    // at the level but not change it.
    std::function<std::string(const DescriptionNiveau&)> lis;
    std::string attendu;
};

TEST(FabriqueDeDescription, ReadingRulesTable) {
    // Similar inputs follow different rules. A number field ignores a quoted "60" and gives 0,
    // while a coordinate accepts "12" and even " -3.5 " with its spaces. Conversion to int drops
    // the fraction, so -2.7 gives -2 and not -3, and 1e300 stops at 2147483647. An empty object
    // gets empty texts and a hit box of zeros; a null one keeps its texts unset and has no hit
    // box. A missing coordinate is NaN, but a null one is 0.
    const std::vector<Cas> cas = {
        // Number rule.
        {"quoted score", "{}", R"({"reglesDuJeu": {"scoreAAtteindre": "1200"}})",
         [](auto& d) { return std::to_string(regles(d).scoreAAtteindre); }, "0"},
        {"score", "{}", R"({"reglesDuJeu": {"scoreAAtteindre": 1200}})",
         [](auto& d) { return std::to_string(regles(d).scoreAAtteindre); }, "1200"},
        {"time cut toward zero", "{}", R"({"reglesDuJeu": {"temps": 90.9}})",
         [](auto& d) { return std::to_string(regles(d).temps); }, "90"},
        {"negative lives cut toward zero", "{}", R"({"reglesDuJeu": {"nombreDeVies": -2.7}})",
         [](auto& d) { return std::to_string(regles(d).nombreDeVies); }, "-2"},
        {"huge time stops at the end of int", "{}", R"({"reglesDuJeu": {"temps": 1e300}})",
         [](auto& d) { return std::to_string(regles(d).temps); }, "2147483647"},
        {"Boolean lives", "{}", R"({"reglesDuJeu": {"nombreDeVies": true}})",
         [](auto& d) { return std::to_string(regles(d).nombreDeVies); }, "0"},
        {"quoted width", "{}", R"({"projectile": {"largeur": "60", "hauteur": 60.5}})",
         [](auto& d) { return texte(d.projectile->largeur) + " " + texte(d.projectile->hauteur); }, "0 60.5"},
        // Boolean rule.
        {"text true", "{}", R"({"cibles": [{"aucuneTransitionToucheeVersDefaut": "true"}]})",
         [](auto& d) { return texte(premiereCible(d).aucuneTransitionToucheeVersDefaut); }, "false"},
        {"number 1", "{}", R"({"cibles": [{"peutSurveillerSiTouchee": 1}]})",
         [](auto& d) { return texte(premiereCible(d).peutSurveillerSiTouchee); }, "false"},
        {"JSON true", "{}", R"({"cibles": [{"peutSurveillerSiTouchee": true}]})",
         [](auto& d) { return texte(premiereCible(d).peutSurveillerSiTouchee); }, "true"},
        // Text rule.
        {"number as text", "{}", R"({"musique": 12, "decor": 12.5, "objectif": true})",
         [](auto& d) { return *d.musique + " " + *d.decor + " " + *d.objectif; }, "12 12.5 true"},
        {"null text", "{}", R"({"musique": null})", [](auto& d) { return texte(d.musique); }, "\"\""},
        {"other key kept as text", "{}", R"({"auteur": {"a": 1}, "version": 3})",
         [](auto& d) { return d.autresChamps.at("auteur") + " " + d.autresChamps.at("version"); }, "{\"a\":1} 3"},
        // Absent keys and objects.
        {"given object without names", "{}", R"({"projectile": {}})", [](auto& d) { return texte(&*d.projectile); },
         "\"\" \"\" 0,0 0x0"},
        {"null object", "{}", R"({"projectile": null})", [](auto& d) { return texte(&*d.projectile); },
         "rien rien 0,0 0x0"},
        {"absent hit box is a record of zeros", "{}", R"({"projectile": {"largeur": 40}})",
         [](auto& d) { return texte(d.projectile->hitBox.get()); }, "rien rien 0,0 0x0"},
        {"null object has no hit box", "{}", R"({"projectile": null})",
         [](auto& d) { return texte(d.projectile->hitBox.get()); }, "aucun"},
        {"hit box", "{}", R"({"projectile": {"hitBox": {"x": 5, "y": 6, "largeur": 7, "hauteur": 8}}})",
         [](auto& d) { return texte(d.projectile->hitBox.get()); }, "\"\" \"\" 5,6 7x8"},
        {"absent alternative hit box", "{}", R"({"cibles": [{}]})",
         [](auto& d) { return texte(&premiereCible(d).hitBoxAlternative); }, "rien rien 0,0 0x0"},
        {"null target keeps every default", "{}", R"({"cibles": [null]})",
         [](auto& d) {
             // The null element still takes its place in the list, so the target exists and at(0)
             // succeeds. Its type is a plain text, shown in brackets so that an empty one stays
             // visible.
             const auto& c = premiereCible(d);
             return texte(&c) + " " + texte(c.hitBox.get()) + " [" + c.type + "]";
         },
         "rien rien 0,0 0x0 aucun []"},
        {"absent rules", "{}", R"({"id": "bus"})", [](auto& d) { return texte(d.reglesDuJeu.has_value()); }, "false"},
        {"null rules take their defaults", "{}", R"({"reglesDuJeu": null})",
         [](auto& d) { return texte(regles(d).type) + " " + std::to_string(regles(d).temps); }, "rien 0"},
        {"empty rules", "{}", R"({"reglesDuJeu": {}})",
         [](auto& d) { return texte(regles(d).type) + " " + texte(regles(d).objectifTimeAttack); }, "\"\" \"\""},
        {"no extras, no watcher", "{}", R"({"id": "plage"})",
         [](auto& d) { return texte(d.figurants.has_value()) + " " + texte(d.surveillant.has_value()); },
         "false false"},
        // Point rule.
        {"quoted coordinate", "{}", R"({"cibles": [{"positions": [{"x": "12", "y": " -3.5 "}]}]})",
         [](auto& d) { return texte(premiereCible(d).positions); }, "[(12, -3.5)]"},
        {"absent coordinate", "{}", R"({"cibles": [{"positions": [{"y": 4}]}]})",
         [](auto& d) { return texte(premiereCible(d).positions); }, "[(NaN, 4)]"},
        {"non-numeric coordinates", "{}", R"({"cibles": [{"positions": [{"x": "abc", "y": ""}]}]})",
         [](auto& d) { return texte(premiereCible(d).positions); }, "[(NaN, NaN)]"},
        {"null, true and false coordinates", "{}",
         R"({"cibles": [{"positions": [{"x": null, "y": true}, {"x": false, "y": 2}]}]})",
         [](auto& d) { return texte(premiereCible(d).positions); }, "[(0, 1)(0, 2)]"},
        {"null point", "{}", R"({"lancePierre": {"positionProjectile": null}})",
         [](auto& d) { return texte(d.lancePierre->positionProjectile); }, "(0, 0)"},
        {"absent positions", "{}", R"({"cibles": [{"positions": null}, {}]})",
         [](auto& d) { return texte(d.cibles->at(0).positions) + texte(d.cibles->at(1).positions); }, "[][]"},
        {"elastic points", "{}",
         R"({"lancePierre": {"elastiques": [{"couleur": "7E5835", "decalageCentreProjectile": {"x": -33, "y": 0},
             "positionDetendu": {"x": 345, "y": 118}}]}})",
         [](auto& d) {
             const auto& e = premierElastique(d);
             return e.couleur + " " + texte(e.decalageCentreProjectile) + " " + texte(e.positionDetendu);
         },
         "7E5835 (-33, 0) (345, 118)"},
        // Merge with the common file: whole top-level keys.
        {"partial style replaces the whole key",
         R"({"style": {"libelles.texte.couleur": "FFFFFF", "annonces.texte.couleur": "FFFFFF"}})",
         R"({"style": {"annonces.texte.couleur": "FF0000"}})",
         [](auto& d) {
             // The level's style holds just the announcement colour, so the common label colour
             // disappears: the merge does not look inside a top-level key.
             return texte(d.texteDuStyle("libelles.texte.couleur")) + " " +
                    texte(d.texteDuStyle("annonces.texte.couleur"));
         },
         "rien \"FF0000\""},
        {"common keys the level lacks stay", R"({"lancePierre": {"nom": "lancePierre"}, "id": "commun"})",
         R"({"id": "bus"})", [](auto& d) { return *d.id + " " + *d.lancePierre->nom; }, "bus lancePierre"},
        {"a level's slingshot replaces the whole common one",
         R"({"lancePierre": {"nom": "lancePierre", "viseur": {"nom": "viseur"}}})", R"({"lancePierre": {"x": 1}})",
         [](auto& d) { return texte(d.lancePierre->nom) + " " + texte(d.lancePierre->viseur.nom); }, "\"\" rien"},
    };
    for (const Cas& c : cas) {
        // Names the row in any failure, which would otherwise show the same source line for the
        // whole table.
        SCOPED_TRACE(c.quoi);
        try {
            // Built inside the try so that an exception from one row is reported and the next rows
            // still run.
            DescriptionNiveau description(c.commun);
            // Runs even when the common text is "{}", so what the rows expect is what comes out
            // after a merge, not after a single read.
            description.avec(c.niveau);
            EXPECT_EQ(c.lis(description), c.attendu);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(FabriqueDeDescription, RulesReadAnnouncementsAndSongsInFileOrder) {
    const auto json = nlohmann::json::parse(R"({
        "type": "musical",
        "changementsDeRegles": [{"type": "etat", "nom": "bonus", "cleMessage": "regle.vert.texte"},
                                {"type": 5}, null],
        "morceaux": {"facile": [{"nom": "frereJacques", "notes": ["C", "D", 3, null]}, {"notes": []}],
                     "normal": [],
                     "difficile": [{"nom": "auClair"}]}
    })");
    // Passes an address because the reader also accepts nullptr, which means that the value is
    // absent.
    const DescriptionReglesDuJeu regles = FabriqueDeDescription::creeDescriptionReglesDuJeu(&json);

    // The element with a numeric type and the null one both count, so positions match those in the
    // file.
    ASSERT_EQ(regles.changementsDeRegles.size(), 3u);
    EXPECT_EQ(regles.changementsDeRegles[0].type(), "etat");
    EXPECT_EQ(regles.changementsDeRegles[0].nom(), "bonus");
    EXPECT_EQ(regles.changementsDeRegles[0].cleMessage(), "regle.vert.texte");
    // Taken as texts without the text rule: a number its decimal text, absent nothing.
    EXPECT_EQ(regles.changementsDeRegles[1].type(), "5");
    // An absent name stays unset here, whereas the text rule would turn it into an empty text, as
    // it does for the type of empty rules.
    EXPECT_EQ(regles.changementsDeRegles[1].nom(), std::nullopt);
    EXPECT_EQ(regles.changementsDeRegles[2].cleMessage(), std::nullopt);

    // A label whose list is empty gets no entry.
    EXPECT_EQ(regles.morceauxParDifficulte.count("normal"), 0u);
    const auto& facile = regles.morceauxParDifficulte.at("facile");
    ASSERT_EQ(facile.size(), 2u);
    EXPECT_EQ(facile[0].nom(), "frereJacques");
    // The number becomes "3" and the null an empty text. Neither is dropped, so the notes keep
    // their number and their positions.
    EXPECT_EQ(facile[0].notes(), (std::vector<std::string>{"C", "D", "3", ""}));
    EXPECT_EQ(facile[1].nom(), std::nullopt);
    // A song without a "notes" key is kept with an empty list; it is an empty list of songs that
    // removes a label.
    EXPECT_TRUE(regles.morceauxParDifficulte.at("difficile")[0].notes().empty());
}

TEST(FabriqueDeDescription, AbsentValuesGiveDefaultsWithoutFailing) {
    // A null pointer stands for an absent key throughout these readers, so callers need no check
    // before calling them.
    EXPECT_EQ(FabriqueDeDescription::lisChaine(nullptr), "");
    EXPECT_EQ(FabriqueDeDescription::lisNombre(nullptr), 0);
    EXPECT_FALSE(FabriqueDeDescription::lisBooleen(nullptr));
    // An absent point is the origin, unlike a point that is present but lacks a coordinate, which
    // reads as NaN for that coordinate.
    EXPECT_EQ(FabriqueDeDescription::lisPoint(nullptr), (engine::Point{0, 0}));
    EXPECT_TRUE(FabriqueDeDescription::creeDescriptionCibles(nullptr).empty());
    EXPECT_TRUE(FabriqueDeDescription::creeDescriptionObjets(nullptr).empty());
    // The name is unset, not empty: an empty text would mean that a slingshot object was given
    // without a name.
    EXPECT_FALSE(FabriqueDeDescription::creeDescriptionLancePierre(nullptr).nom.has_value());
    EXPECT_TRUE(FabriqueDeDescription::creeObjet(nullptr).is_null());
    const DescriptionReglesDuJeu regles = FabriqueDeDescription::creeDescriptionReglesDuJeu(nullptr);
    EXPECT_EQ(regles.type, std::nullopt);
    EXPECT_TRUE(regles.morceauxParDifficulte.empty());

    const auto objet = nlohmann::json::parse(R"({"a": 1})");
    // A missing key and a parent that is not an object both give nullptr, which the readers above
    // accept, so a lookup can feed a reader directly.
    EXPECT_EQ(FabriqueDeDescription::lisValeur(objet, "b"), nullptr);
    EXPECT_EQ(FabriqueDeDescription::lisValeur(nlohmann::json(3), "a"), nullptr);
    ASSERT_NE(FabriqueDeDescription::lisValeur(objet, "a"), nullptr);
}

// Each reading rule given a value of a kind it does not expect: the value reads by the rule, and
// the level stays available.
TEST(FabriqueDeDescription, WrongKindsReadByTheRuleOfTheirKey) {
    // The main contrast is with null. A number, text, list or true where an object is expected
    // counts as a given object without keys, so its names are empty texts and it gets a hit box of
    // zeros; null would leave the names unset and give no hit box. Announced rules differ: the
    // element 1 gives a rule whose three texts are unset. Where a list is expected, a value of
    // another kind is not wrapped into a list of one but gives zero elements.
    const std::vector<Cas> cas = {
        // List of objects: no list, no elements.
        {"targets as a number", "{}", R"({"cibles": 5})", [](auto& d) { return std::to_string(d.cibles->size()); },
         "0"},
        {"extras as an object", "{}", R"({"figurants": {"nom": "nuage"}})",
         [](auto& d) { return std::to_string(d.figurants->size()); }, "0"},
        {"strips as an object", "{}", R"({"lancePierre": {"nom": "l", "elastiques": {"a": 1}}})",
         [](auto& d) { return *d.lancePierre->nom + " " + std::to_string(d.lancePierre->elastiques.size()); }, "l 0"},
        // Object reader: a present value of another kind is an object without keys.
        {"target as a text", "{}", R"({"cibles": [{"nom": "a"}, "cible"]})",
         [](auto& d) {
             // Index 1 is the text "cible". The target itself shows empty names, while its hit box
             // shows rien twice, because the hit box key is absent and not merely of the wrong
             // kind.
             const auto& c = d.cibles->at(1);
             return texte(&c) + " " + texte(c.hitBox.get()) + " [" + c.type + "]";
         },
         "\"\" \"\" 0,0 0x0 rien rien 0,0 0x0 []"},
        {"note as a list", "{}", R"({"cibles": [{"note": [1, 2]}]})",
         [](auto& d) { return texte(&premiereCible(d).note) + " [" + premiereCible(d).note.libelle + "]"; },
         "\"\" \"\" 0,0 0x0 []"},
        {"hit box as a text", "{}", R"({"figurants": [{"largeur": 10, "hitBox": "grand"}]})",
         [](auto& d) { return texte(d.figurants->at(0).hitBox.get()); }, "\"\" \"\" 0,0 0x0"},
        {"projectile as a number", "{}", R"({"projectile": 3})", [](auto& d) { return texte(&*d.projectile); },
         "\"\" \"\" 0,0 0x0"},
        {"watcher as true", "{}", R"({"surveillant": true})",
         [](auto& d) { return texte(&*d.surveillant) + " " + texte(d.surveillant->positions); },
         "\"\" \"\" 0,0 0x0 []"},
        {"slingshot as a list", "{}", R"({"lancePierre": [{"nom": "l"}]})",
         [](auto& d) { return texte(d.lancePierre->nom) + " " + texte(d.lancePierre->positionProjectile); },
         "\"\" (0, 0)"},
        {"rules as a text", "{}", R"({"reglesDuJeu": "standard"})",
         [](auto& d) {
             // Covers one field of each sort: the type as an empty text, the score as 0 and the
             // announced rules as an empty list.
             return texte(regles(d).type) + " " + std::to_string(regles(d).scoreAAtteindre) + " " +
                    std::to_string(regles(d).changementsDeRegles.size());
         },
         "\"\" 0 0"},
        // Point rule: a value that is not an object has no coordinates.
        {"point as a list", "{}", R"({"lancePierre": {"positionProjectile": [345, 158]}})",
         [](auto& d) { return texte(d.lancePierre->positionProjectile); }, "(NaN, NaN)"},
        {"point as a number in a list", "{}", R"({"cibles": [{"positions": [3, {"x": 1, "y": 2}]}]})",
         [](auto& d) { return texte(premiereCible(d).positions); }, "[(NaN, NaN)(1, 2)]"},
        // List of points: no list, no points.
        {"positions as an object", "{}", R"({"surveillant": {"positions": {"x": 1, "y": 2}}})",
         [](auto& d) { return texte(d.surveillant->positions); }, "[]"},
        {"positions as a number", "{}", R"({"cibles": [{"positions": 12}]})",
         [](auto& d) { return texte(premiereCible(d).positions); }, "[]"},
        // Announced rules: no list, none; an element of another kind, a rule of nothings.
        {"announced rules as an object", "{}", R"({"reglesDuJeu": {"changementsDeRegles": {"type": "etat"}}})",
         [](auto& d) { return std::to_string(regles(d).changementsDeRegles.size()); }, "0"},
        {"announced rule as a number", "{}", R"({"reglesDuJeu": {"changementsDeRegles": [1]}})",
         [](auto& d) {
             const Regle& r = regles(d).changementsDeRegles.at(0);
             return texte(r.type()) + " " + texte(r.nom()) + " " + texte(r.cleMessage());
         },
         "rien rien rien"},
        // Number, Boolean and text rules take any kind already.
        {"score as an object, flag as a list", "{}",
         R"({"reglesDuJeu": {"scoreAAtteindre": {"a": 1}}, "cibles": [{"peutSurveillerSiTouchee": [true]}]})",
         [](auto& d) {
             // The list [true] is not unwrapped: a flag is true for the JSON value true itself,
             // not for a list that holds it.
             return std::to_string(regles(d).scoreAAtteindre) + " " + texte(premiereCible(d).peutSurveillerSiTouchee);
         },
         "0 false"},
        {"identifier as a list", "{}", R"({"id": ["bus"]})", [](auto& d) { return *d.id; }, "[\"bus\"]"},
        // Style: kept unchanged whatever its kind; it gives no colour.
        {"style as a text replaces the common one", R"({"style": {"annonces.texte.couleur": "FFFFFF"}})",
         R"({"style": "FF0000"})",
         [](auto& d) { return d.style->dump() + " " + texte(d.texteDuStyle("annonces.texte.couleur")); },
         "\"FF0000\" rien"},
        {"a colour that is not a text", "{}", R"({"style": {"annonces.texte.couleur": 16711680}})",
         [](auto& d) { return texte(d.texteDuStyle("annonces.texte.couleur")); }, "rien"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        try {
            // Nothing may be thrown here for a wrong kind; an exception is caught below and fails
            // the row with its message.
            DescriptionNiveau description(c.commun);
            description.avec(c.niveau);
            EXPECT_EQ(c.lis(description), c.attendu);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Only a difficulty whose songs are not a list is a format error: the level is not made.
// Anything else of the wrong kind under "morceaux" reads by the rules.
TEST(FabriqueDeDescription, OnlyADifficultysSongsNotAListFailNamingTheirKey) {
    // In the second text "normal" is a valid empty list, so the error has to name "facile", the
    // label whose value is wrong. The loop variable hides the texte helpers inside this loop.
    for (const char* texte : {R"({"reglesDuJeu": {"morceaux": {"facile": {"nom": "a"}}}})",
                              R"({"reglesDuJeu": {"morceaux": {"normal": [], "facile": "G A B"}}})"}) {
        try {
            DescriptionNiveau description(texte);
            ADD_FAILURE() << texte << " was read";
        } catch (const ErreurDeFormatDeNiveau& e) {
            // The key is the full dotted path from the top of the document, unlike errors in the
            // JSON text itself, for which it is empty.
            EXPECT_EQ(e.cle(), "reglesDuJeu.morceaux.facile") << texte;
            EXPECT_NE(std::string(e.what()).find("reglesDuJeu.morceaux.facile"), std::string::npos) << e.what();
        }
        // partielle reads the rules too, so it has to refuse the same texts as a full read.
        EXPECT_THROW(DescriptionNiveau::partielle(texte), ErreurDeFormatDeNiveau) << texte;
    }

    struct Lu {
        const char* morceaux;
        std::size_t chansons;  // of "facile"
        // Compared only when songs are expected, so it is 0 in the rows without songs.
        std::size_t notesDeLaDerniere;
    };
    // A list or a text in place of the labels gives no songs at all. The text "b" inside a list
    // still counts as a song, the second one, with no notes. Notes given as "CDE" are not split
    // into letters, so that song has 0 notes, while ["G", 4, null] gives 3 because the null is
    // kept.
    const Lu lus[] = {
        {R"(["facile"])", 0, 0},
        {R"("facile")", 0, 0},
        {R"({"facile": [{"nom": "a", "notes": ["G"]}, "b"]})", 2, 0},
        {R"({"facile": [{"nom": "a", "notes": "CDE"}]})", 1, 0},
        {R"({"facile": [{"notes": ["G", 4, null]}]})", 1, 3},
    };
    for (const Lu& l : lus) {
        // The opening part leaves two objects open, and the final "}}" closes them around the
        // value under test.
        const std::string texte = std::string(R"({"reglesDuJeu": {"morceaux": )") + l.morceaux + "}}";
        const DescriptionNiveau description(texte);
        const auto& parDifficulte = description.reglesDuJeu->morceauxParDifficulte;
        const auto facile = parDifficulte.find("facile");
        // A label that is missing from the map counts as zero songs; end() must not be
        // dereferenced, hence the test before reading the size.
        EXPECT_EQ(facile == parDifficulte.end() ? 0 : facile->second.size(), l.chansons) << texte;
        // Without this guard, a row with no songs would reach end(), or call back() on an empty
        // list, both undefined behaviour.
        if (l.chansons > 0) {
            EXPECT_EQ(facile->second.back().notes().size(), l.notesDeLaDerniere) << texte;
        }
        // Compares the number of labels kept by a partial read with that of the full read, so the
        // two ways of reading cannot drift apart on which labels get an entry count.
        EXPECT_EQ(DescriptionNiveau::partielle(texte).reglesDuJeu->morceauxParDifficulte.size(), parDifficulte.size());
    }
}

}  // namespace
