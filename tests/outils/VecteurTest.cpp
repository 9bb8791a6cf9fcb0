/*
 * Checks the vector arithmetic on small values worked out by hand: angles, length, unit vector,
 * translation, scalar product and comparisons. Angles are compared within a tolerance, while the
 * comparison methods are held to exact results.
 */
#include "outils/Vecteur.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

TEST(Vecteur, AngleFromOneVectorToAnother) {
    struct Cas {
        Vecteur depuis;
        Vecteur vers;
        double attendu;
    };
    // The angle turns from depuis to vers. From (0, 1) to (1, 0) is a quarter turn backwards,
    // given as 2π - π/2 = 3π/2. A null vector on either side gives 0.
    const std::vector<Cas> cas = {
        {Vecteur::ordonnees(), {1, 0}, 3 * pi / 2},
        {Vecteur::ordonnees(), {-1, 0}, pi / 2},
        {Vecteur::ordonnees(), {0, 1}, 0},
        {Vecteur::ordonnees(), {0, 0}, 0},
        {{0, 0}, {1, 0}, 0},
        {Vecteur::abscisses(), {0, 1}, pi / 2},
        {{0, 1}, {1, 0}, 3 * pi / 2},
        {Vecteur::abscisses(), {-1, 0}, pi},
        {Vecteur::abscisses(), {1, -1}, 7 * pi / 4},
    };
    for (const auto& [depuis, vers, attendu] : cas) {
        const double angle = depuis.angle(vers);
        EXPECT_NEAR(angle, attendu, 1e-12) << vers.x() << ", " << vers.y();
        // The tolerance alone would accept a tiny negative angle; these bounds hold the result in
        // [0, 2π).
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 2 * pi);
    }
}

TEST(Vecteur, NormeAndNormalise) {
    const Vecteur v(3, 4);
    EXPECT_DOUBLE_EQ(v.norme(), 5);
    const Vecteur n = v.normalise();
    EXPECT_DOUBLE_EQ(n.x(), 0.6);
    EXPECT_DOUBLE_EQ(n.y(), 0.8);
    // A null vector has no direction: the result is NaN in both coordinates, so callers have to
    // test for it beforehand.
    const Vecteur zero = Vecteur(0, 0).normalise();
    EXPECT_TRUE(std::isnan(zero.x()));
    EXPECT_TRUE(std::isnan(zero.y()));
}

TEST(Vecteur, OrigineFoisAndTranslation) {
    // From (10, 10) to (13, 14) is (3, 4), which times -1 gives (-3, -4).
    const Vecteur v = Vecteur::origine({10, 10}, {13, 14}).fois(-1);
    EXPECT_TRUE(v.egalA({-3, -4}));
    EXPECT_EQ(Vecteur(2, -1).appliqueTranslation({10, 10}), (engine::Point{12, 9}));
    EXPECT_DOUBLE_EQ(Vecteur(1, 2).produitScalaire({3, -4}), -5);
    const Vecteur depuisPoint(engine::Point{7, 8});
    EXPECT_TRUE(depuisPoint.egalA({7, 8}));
}

TEST(Vecteur, ComparisonsAreExact) {
    EXPECT_TRUE(Vecteur(0, 0).nul());
    EXPECT_FALSE(Vecteur(1e-100, 0).nul());
    EXPECT_TRUE(Vecteur(1, 2).memeDirection({2, 4}));
    EXPECT_TRUE(Vecteur(3, 4).memeDirection({0.3, 0.4}));
    EXPECT_FALSE(Vecteur(1, 1).memeDirection({-1, -1}));
    // A null vector shares its direction with nothing, not even with another null vector.
    EXPECT_FALSE(Vecteur(0, 0).memeDirection({0, 0}));
    EXPECT_TRUE(Vecteur(1, 2).egalA({1, 2}));
    EXPECT_FALSE(Vecteur(1, 2).egalA({1, 2.0000001}));
}

}  // namespace
