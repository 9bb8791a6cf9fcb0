/*
 * Checks the list helpers on plain values, raw pointers and owning pointers. Numbers and texts are
 * compared by value, objects held by pointer by identity. Filters build a new list, while removing
 * and emptying change the one given. Where several elements qualify, the earliest in the list
 * wins.
 */
#include "outils/Collections.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Forme {
    explicit Forme(int v) : valeur(v) {}
    // The virtual destructor also makes the type polymorphic, which a run-time test of the type
    // behind a Forme pointer needs.
    virtual ~Forme() = default;
    int valeur;
    // Makes two shapes of equal value equal, so that a helper comparing objects instead of
    // addresses would be caught.
    bool operator==(const Forme& autre) const { return valeur == autre.valeur; }
};
struct Cercle : Forme {
    using Forme::Forme;
};
struct GrandCercle : Cercle {
    using Cercle::Cercle;
};

TEST(Collections, ContientComparesValuesForNumbersAndTexts) {
    const std::vector<int> nombres{1, 2, 3};
    EXPECT_TRUE(Collections::contient(nombres, 2));
    EXPECT_FALSE(Collections::contient(nombres, 4));
    EXPECT_TRUE(Collections::neContientPas(nombres, 4));
    const std::vector<std::string> textes{"a", "b"};
    EXPECT_TRUE(Collections::contient(textes, std::string("b")));
    EXPECT_TRUE(Collections::contient(textes, "a"));
    EXPECT_FALSE(Collections::contient(std::vector<int>{}, 0));
}

TEST(Collections, ObjectsAreComparedByIdentity) {
    // The two are equal by operator==, yet only the one whose address is in the list may be found.
    Forme a(1), jumeau(1);
    const std::vector<Forme*> formes{&a};
    EXPECT_TRUE(Collections::contient(formes, &a));
    EXPECT_FALSE(Collections::contient(formes, &jumeau));

    std::vector<std::unique_ptr<Forme>> possedees;
    possedees.push_back(std::make_unique<Cercle>(1));
    Forme* premiere = possedees.front().get();
    EXPECT_TRUE(Collections::contient(possedees, premiere));
    EXPECT_FALSE(Collections::contient(possedees, &jumeau));
    // A pointer to a derived type can be searched for in a list that owns the base type.
    Cercle* commeCercle = static_cast<Cercle*>(premiere);
    EXPECT_TRUE(Collections::contient(possedees, commeCercle));
    // Removing the owner destroys the shape, so premiere and commeCercle dangle from here on.
    Collections::supprime(possedees, premiere);
    EXPECT_TRUE(possedees.empty());
}

TEST(Collections, IndicePourAndPremier) {
    std::vector<int> nombres{5, 8, 9, 8};
    // Both 8s are even; the first, at index 1, is the answer. No match gives -1.
    EXPECT_EQ(Collections::indicePour(nombres, [](int n) { return n % 2 == 0; }), 1);
    EXPECT_EQ(Collections::indicePour(nombres, [](int n) { return n > 100; }), -1);
    // The result points into the list itself, not at a copy, so it lasts only until the list
    // reallocates.
    int* trouve = Collections::premier(nombres, [](int n) { return n > 7; });
    ASSERT_NE(trouve, nullptr);
    EXPECT_EQ(trouve, &nombres[1]);
    EXPECT_EQ(Collections::premier(nombres, [](int n) { return n < 0; }), nullptr);
}

TEST(Collections, FiltersReturnANewListAndLeaveTheirSource) {
    const std::vector<int> source{1, 2, 3, 2, 4};
    EXPECT_EQ(Collections::filtre(source, [](int n) { return n % 2 == 0; }), (std::vector<int>{2, 2, 4}));
    EXPECT_EQ(Collections::filtreDifferentDe(source, 2), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 2, 4}));
}

TEST(Collections, SupprimeAndVideChangeTheListInPlace) {
    std::vector<std::string> lettres{"a", "b", "a"};
    // Every "a" goes, not just the first, and the same list comes back by reference so that calls
    // can be chained.
    std::vector<std::string>& retour = Collections::supprime(lettres, "a");
    EXPECT_EQ(&retour, &lettres);
    EXPECT_EQ(lettres, (std::vector<std::string>{"b"}));
    Collections::supprime(lettres, "z");
    EXPECT_EQ(lettres, (std::vector<std::string>{"b"}));
    Collections::vide(lettres);
    EXPECT_TRUE(lettres.empty());
}

TEST(Collections, PremierDeTypeIncludesDerivedTypes) {
    Forme forme(0);
    GrandCercle grand(1);
    Cercle cercle(2);
    const std::vector<Forme*> formes{&forme, &grand, &cercle};
    // The GrandCercle comes before the plain Cercle and counts as one, so it is the one returned.
    EXPECT_EQ(Collections::premierDeType<Cercle>(formes), &grand);
    EXPECT_EQ(Collections::premierDeType<GrandCercle>(formes), &grand);
    EXPECT_EQ(Collections::premierDeType<GrandCercle>(std::vector<Forme*>{&forme, &cercle}), nullptr);

    std::vector<std::shared_ptr<Forme>> partagees{std::make_shared<Forme>(0), std::make_shared<Cercle>(3)};
    Cercle* trouve = Collections::premierDeType<Cercle>(partagees);
    ASSERT_NE(trouve, nullptr);
    EXPECT_EQ(trouve->valeur, 3);
}

TEST(Collections, VecteurAvecKeepsOrder) {
    EXPECT_EQ(Collections::vecteurAvec(3, 1, 2), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Collections::vecteurAvec(std::string("a"), std::string("b")), (std::vector<std::string>{"a", "b"}));
}

TEST(Collections, NombreLePlusProcheTakesTheEarliestOnATie) {
    struct Cas {
        std::vector<double> nombres;
        double cible;
        double attendu;
    };
    // 480 is 160 away from both 320 and 640, so the order of the list decides; at 481 the
    // distances are 161 and 159 and 640 wins. The list need not be sorted, and a target outside
    // its range gets the nearest end.
    const std::vector<Cas> cas = {
        {{320, 640}, 480, 320},
        {{320, 640}, 481, 640},
        {{640, 320}, 480, 640},
        {{1.77}, 0, 1.77},
        {{1.77}, 1000, 1.77},
        {{1.33, 1.5, 1.67, 1.77}, 1.3333, 1.33},
        {{1.33, 1.5, 1.67, 1.77}, 1.6667, 1.67},
        {{1.33, 1.5, 1.67, 1.77}, 1.7778, 1.77},
        {{5, 1, 5}, 3, 5},
        {{1, 5, 5}, 3, 1},
        {{-2, 2}, 0, -2},
    };
    for (const auto& [nombres, cible, attendu] : cas)
        EXPECT_DOUBLE_EQ(Collections::nombreLePlusProche(nombres, cible), attendu) << cible;
}

TEST(Collections, NombreLePlusProcheRefusesAnEmptyList) {
    // With no number to return, the helper throws instead of inventing one.
    EXPECT_THROW(Collections::nombreLePlusProche({}, 1), std::invalid_argument);
}

}  // namespace
