/*
 * Checks that a score cannot fall below zero and drops its fraction when multiplied.
 */
#include "reglesDuJeu/Score.hpp"

#include <gtest/gtest.h>

TEST(Score, NeverGoesBelowZeroAndCutsFractionsTowardZero) {
    // Both results start from depart: 125 times 0.5 is 62.5 and gives 62, while 250 times -2 would
    // be negative and gives 0.
    struct Cas {
        int depart;
        int plus;
        double fois;
        int attenduPlus;
        int attenduFois;
    } const cas[] = {
        {0, 100, 0.5, 100, 0}, {50, -100, 0.5, 0, 25}, {75, -75, 0.5, 0, 37},
        {1, 0, 0.5, 1, 0},     {125, 5, 0.5, 130, 62}, {250, -1, -2, 249, 0},
    };
    for (const Cas& c : cas) {
        const Score score = Score().plus(c.depart);
        EXPECT_EQ(score.plus(c.plus).valeur(), c.attenduPlus) << c.depart << " + " << c.plus;
        EXPECT_EQ(score.fois(c.fois).valeur(), c.attenduFois) << c.depart << " x " << c.fois;
    }
    EXPECT_EQ(Score().valeur(), 0);
}
