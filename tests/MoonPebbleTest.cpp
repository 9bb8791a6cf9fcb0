#include "MoonPebble.hpp"

#include <gtest/gtest.h>

namespace {

// The letterbox in whole pixels: sizes and offsets are cut, never rounded up.
TEST(MoonPebble, ViewportIsTheLargestCentredRectangleOfTheGamesProportions) {
    struct Cas {
        unsigned largeurEcran, hauteurEcran;
        double largeurDuJeu, hauteurDuJeu;
        engine::Rect viewport;
    };
    const Cas cas[] = {
        {720, 1280, 720, 1280, {0, 0, 720, 1280}},
        {540, 960, 720, 1280, {0, 0, 540, 960}},  // exactly the game's proportions
        {640, 960, 720, 1280, {50, 0, 540, 960}},
        {700, 1000, 720, 1280, {69, 0, 562, 1000}},  // 562.5 cut to 562
        {601, 1024, 720, 1280, {12, 0, 576, 1024}},  // offset 12.5 cut to 12
        {450, 999, 720, 1280, {0, 99, 450, 800}},    // taller than the game: centred vertically
        {500, 1000, 720, 1280, {0, 56, 500, 888}},   // 888.9 cut to 888
        {768, 1024, 768, 1024, {0, 0, 768, 1024}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(MoonPebble::calculeViewport(c.largeurEcran, c.hauteurEcran, c.largeurDuJeu, c.hauteurDuJeu),
                  c.viewport)
            << c.largeurEcran << "x" << c.hauteurEcran;
    }
}

}  // namespace
