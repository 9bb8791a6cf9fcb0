/*
 * Pins down the table of event constants: its order, its distinct labels and their exact wording,
 * accents included. Constants are compared by address and labels by text. A small local subclass
 * checks the comparison that Enumeration itself provides.
 */
#include "evenement/Evenement.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

TEST(Evenement, CatalogueHoldsThirtyThreeDistinctConstantsInOrder) {
    const auto& tous = Evenement::tous();
    std::set<std::string> noms;
    for (std::size_t i = 0; i < Evenement::NOMBRE; ++i) {
        EXPECT_EQ(tous[i]->indice(), i);
        noms.insert(tous[i]->nom());
    }
    // The set drops repeated labels, so two constants with the same text would leave it smaller
    // than NOMBRE.
    EXPECT_EQ(noms.size(), Evenement::NOMBRE);
    EXPECT_EQ(tous[0], &Evenement::TOUCHE_DETECTE);
    EXPECT_EQ(tous[Evenement::NOMBRE - 1], &Evenement::REGLE_CHANGEE);
}

TEST(Evenement, LabelsAreTheGamesOwn) {
    struct Cas {
        const Evenement& evenement;
        const char* nom;
    };
    const Cas cas[] = {
        {Evenement::TOUCHE_DEPLACE, "touche deplacé"},
        {Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE, "bouton sortir/cacher lance pierre appuyé"},
        {Evenement::BONNE_NOTE_JOUEE, "bonne note jouee"},
        {Evenement::JEU_DESACTIVE, "jeu en pause"},
        {Evenement::REGLE_CHANGEE, "regle changée"},
        {Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE, "le surveillant voit le lance pierre"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.evenement.nom(), c.nom);
        std::ostringstream texte;
        // Streaming an event must write the bare label, the same text that nom() returns.
        texte << c.evenement;
        EXPECT_EQ(texte.str(), c.nom);
    }
}

TEST(Enumeration, ComparesByLabel) {
    class Couleur : public Enumeration {
    public:
        using Enumeration::Enumeration;
    };
    // Two separate objects with the same text count as equal, so egalA goes by the label and not
    // by identity.
    Couleur rouge("rouge"), autreRouge("rouge"), bleu("bleu");
    EXPECT_TRUE(rouge.egalA(autreRouge));
    EXPECT_FALSE(rouge.egalA(bleu));
    EXPECT_EQ(rouge.toString(), "rouge");
}
