/*
 * Checks the base class of objects that save themselves, through Fiche, a record of two fields
 * that supplies the key and both conversions to and from JSON. sauvegardeToi sends the fields to
 * the store and chargeToi brings them back. On the way in, lisValeur reads field by field and
 * falls back to a default when a value is missing or of the wrong type. Fiche::lis exposes that
 * protected step so that it can be tested without a store.
 */
#include "jeu/sauvegarde/AvecSauvegarde.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "harness/JournalSurveille.hpp"
#include "jeu/sauvegarde/SauvegardeTemporaire.hpp"
#include "outils/Exceptions.hpp"

using nlohmann::json;

namespace {

// A small record, with lisValeur opened up for the table below.
class Fiche : public AvecSauvegarde {
public:
    std::string cle() const override { return "Fiche"; }
    json sauvegarde() const override { return {{"nom", nom}, {"essais", essais}}; }
    void sauvegarde(const json& objet) override {
        // The type is spelled out because the literal would otherwise make T a const char*.
        nom = lisValeur<std::string>(objet, "nom", "inconnu");
        essais = lisValeur(objet, "essais", 7);
    }
    template <class T>
    T lis(const json& objet, T defaut) const {
        // The key is always "v", which the error messages below are expected to name.
        return lisValeur(objet, "v", defaut);
    }
    std::string nom = "inconnu";
    // Same value as the fallback given to lisValeur, so a new record and one loaded from nothing
    // are alike.
    int essais = 7;
};

TEST(AvecSauvegarde, TheBaseHasNothingToSaveAndSaysSo) {
    AvecSauvegarde base;
    EXPECT_THROW(base.cle(), ErreurAImplementer);
    EXPECT_THROW(base.sauvegarde(), ErreurAImplementer);
    EXPECT_THROW(base.sauvegarde(json::object()), ErreurAImplementer);
    EXPECT_THROW((void)base.sauvegardeToi(), ErreurAImplementer);
}

TEST(AvecSauvegarde, ARecordSavedComesBackInTheNextRun) {
    SauvegardeTemporaire sauvegarde;
    Fiche fiche;
    fiche.nom = "Zoé";
    // Zero differs from the default 7, so a stored zero taken for a missing value would be
    // noticed.
    fiche.essais = 0;
    EXPECT_TRUE(fiche.sauvegardeToi());

    sauvegarde.nouvelleExecution();
    Fiche relue;
    // Loading is a separate call: relue holds its defaults until then.
    relue.chargeToi();
    EXPECT_EQ(relue.nom, "Zoé");
    EXPECT_EQ(relue.essais, 0);
}

TEST(AvecSauvegarde, LisValeurTakesValuesOfTheRightTypeOnly) {
    const Fiche fiche;
    // Present values, false, 0 and "" included.
    EXPECT_EQ(fiche.lis(json{{"v", false}}, true), false);
    EXPECT_EQ(fiche.lis(json{{"v", 0}}, 5), 0);
    EXPECT_EQ(fiche.lis(json{{"v", 3.0}}, 5), 3) << "a whole number written as a real";
    EXPECT_EQ(fiche.lis(json{{"v", 2}}, 0.5), 2.0);
    EXPECT_EQ(fiche.lis<std::string>(json{{"v", ""}}, "x"), "");
    // With json itself as T the value is handed over as it is, whatever its type.
    EXPECT_EQ(fiche.lis(json{{"v", {1, 2}}}, json()), (json{1, 2}));

    // Missing: silently the default.
    JournalSurveille captureDuJournal;
    EXPECT_EQ(fiche.lis(json::object(), true), true);
    // A stored null counts as missing, not as a wrong type, so nothing is logged.
    EXPECT_EQ(fiche.lis(json{{"v", nullptr}}, 4), 4);
    EXPECT_EQ(fiche.lis(json("not an object"), 4), 4);
    EXPECT_TRUE(captureDuJournal.lis().empty());

    // Of another type: the default, reported with the field and the record.
    struct Cas {
        const char* quoi;
        std::function<bool()> defautPris;
    };
    // Each default differs from what a loose conversion would give: true would become 1 and 3.5
    // would become 3, not 9. The largest number is 2^64 - 1, which would turn into -1 if squeezed
    // into a signed 64-bit integer.
    const Cas cas[] = {
        {"a text for a Boolean",
         [&] {
             return fiche.lis(json{{"v", "false"}}, true) == true;
         }},
        {"a number for a Boolean",
         [&] {
             return fiche.lis(json{{"v", 0}}, true) == true;
         }},
        {"a Boolean for a number",
         [&] {
             return fiche.lis(json{{"v", true}}, 9) == 9;
         }},
        {"a fraction for a whole number",
         [&] {
             return fiche.lis(json{{"v", 3.5}}, 9) == 9;
         }},
        {"too large a whole number",
         [&] {
             // A whole number, but beyond the 2147483647 that a 32-bit int can hold.
             return fiche.lis(json{{"v", 1e12}}, 9) == 9;
         }},
        {"a whole number past the signed 64 bits",
         [&] { return fiche.lis(json::parse(R"({"v": 18446744073709551615})"), 9) == 9; }},
        {"a number for a text",
         [&] {
             return fiche.lis<std::string>(json{{"v", 12}}, "x") == "x";
         }},
    };
    for (const Cas& c : cas) {
        // A new capture for each row ties the message to the case that caused it.
        JournalSurveille captureDuCas;
        EXPECT_TRUE(c.defautPris()) << c.quoi;
        const std::string erreur = captureDuCas.lis();
        // The record's name in the message is the one cle returns.
        EXPECT_NE(erreur.find("« v » de « Fiche »"), std::string::npos) << c.quoi << ": " << erreur;
    }
}

}  // namespace
