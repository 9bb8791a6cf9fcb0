/*
 * Checks that copying a target duplicates the hit boxes it owns through unique_ptr, including the
 * one nested in its alternative hit box, so that neither copy can alter the other.
 */
#include "niveau/DescriptionObjet.hpp"

#include <gtest/gtest.h>

#include "niveau/DescriptionCible.hpp"

namespace {

TEST(DescriptionObjet, CopiesOwnTheirHitBox) {
    DescriptionCible original;
    original.nom = "canard";
    original.hitBox = std::make_unique<DescriptionObjet>();
    original.hitBox->largeur = 40;
    original.hitBoxAlternative.hitBox = std::make_unique<DescriptionObjet>();

    DescriptionCible copie = original;
    copie.hitBox->largeur = 10;
    EXPECT_EQ(original.hitBox->largeur, 40);
    EXPECT_EQ(copie.nom, "canard");
    ASSERT_TRUE(copie.hitBoxAlternative.hitBox);
    EXPECT_NE(copie.hitBoxAlternative.hitBox.get(), original.hitBoxAlternative.hitBox.get());

    DescriptionObjet sansHitBox;
    copie.hitBoxAlternative = sansHitBox;
    // Assigning from an object without a hit box must drop the old one, not leave it behind.
    EXPECT_FALSE(copie.hitBoxAlternative.hitBox);
    // Self-assignment keeps the hit box (through a second name, as code meets it).
    const DescriptionCible& memeCopie = copie;
    copie = memeCopie;
    ASSERT_TRUE(copie.hitBox);
    EXPECT_EQ(copie.hitBox->largeur, 10);
}

}  // namespace
