/*
 * Checks that directions are two shared objects, compared by address, and that unrecognised text
 * such as "Droite" or a trailing space falls back to gauche.
 */
#include "affichage/Direction.hpp"

#include <gtest/gtest.h>

TEST(DirectionTest, FromTextAndFromNumber) {
    EXPECT_EQ(&Direction::pour("droite"), &Direction::droite());
    for (const char* texte : {"gauche", "", "Droite", "droite "})
        EXPECT_EQ(&Direction::pour(texte), &Direction::gauche()) << texte;
    EXPECT_EQ(&Direction::depuisNombre(0), &Direction::droite());
    EXPECT_EQ(&Direction::depuisNombre(-0.001), &Direction::gauche());
    EXPECT_EQ(Direction::droite().sens(), 1);
    EXPECT_EQ(Direction::gauche().sens(), -1);
}
