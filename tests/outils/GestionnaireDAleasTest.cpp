/*
 * Checks how random draws are derived from one uniform value, first with a fixed source, then with
 * the seeded one. A replacement installed through definisInstance serves the draws until null puts
 * the seeded source back. The seed alone then decides the sequence, so setting it again restarts
 * the same draws.
 */
#include "harness/AvecServices.hpp"
#include "outils/GestionnaireDAleas.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Overrides just the uniform value, leaving the arithmetic of the base class under test.
class AleaFixe : public GestionnaireDAleas {
public:
    explicit AleaFixe(double r) : r_(r) {}

protected:
    double aleaUniforme() override { return r_; }

private:
    double r_;
};

using GestionnaireDAleasTest = AvecServices;

TEST_F(GestionnaireDAleasTest, DrawsFollowTheUniformValue) {
    GestionnaireDAleas::definisInstance(std::make_unique<AleaFixe>(0.999));
    auto& alea = GestionnaireDAleas::instance();
    // 0.999 × 2 = 1.998 is cut down to 1, so the bound itself is never drawn. A bound of 0 also
    // gives 0.
    EXPECT_EQ(alea.entierAleatoire(2), 1);
    EXPECT_EQ(alea.entierAleatoire(1), 0);
    EXPECT_EQ(alea.entierAleatoire(0), 0);
    // 1 + 0.999 × (20 - 1) = 19.981.
    EXPECT_NEAR(alea.nombreAleatoire(1, 20), 19.981, 1e-12);

    GestionnaireDAleas::definisInstance(std::make_unique<AleaFixe>(0));
    // The instance is asked for again because alea still refers to the replacement just swapped
    // out.
    EXPECT_EQ(GestionnaireDAleas::instance().entierAleatoire(5), 0);
    EXPECT_DOUBLE_EQ(GestionnaireDAleas::instance().nombreAleatoire(3, 8), 3);
}

TEST_F(GestionnaireDAleasTest, DrawsStayWithinTheirBounds) {
    GestionnaireDAleas::definisGraine(7);
    auto& alea = GestionnaireDAleas::instance();
    std::set<int> vus;
    for (int i = 0; i < 2000; ++i) {
        const int n = alea.entierAleatoire(6);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 5);
        vus.insert(n);
        const double r = alea.nombreAleatoire(1, 10);
        ASSERT_GE(r, 1);
        ASSERT_LT(r, 10);
        ASSERT_EQ(alea.entierAleatoire(1), 0);
    }
    // In 2000 draws all six values turn up, and the fixed seed makes the outcome the same on each
    // run.
    EXPECT_EQ(vus.size(), 6u);
}

TEST_F(GestionnaireDAleasTest, ASeedGivesTheSameDraws) {
    // Real and integer draws alternate, so the two kinds must repeat together, in their mixed
    // order.
    auto tirages = [] {
        std::vector<double> t;
        for (int i = 0; i < 20; ++i) {
            t.push_back(GestionnaireDAleas::instance().nombreAleatoire(0, 1));
            t.push_back(GestionnaireDAleas::instance().entierAleatoire(1000));
        }
        return t;
    };
    GestionnaireDAleas::definisGraine(42);
    EXPECT_EQ(GestionnaireDAleas::graine(), 42u);
    const auto premiers = tirages();
    GestionnaireDAleas::definisGraine(42);
    EXPECT_EQ(tirages(), premiers);
    GestionnaireDAleas::definisGraine(43);
    EXPECT_NE(tirages(), premiers);
}

TEST_F(GestionnaireDAleasTest, RemovingTheReplacementPutsBackTheSeededSource) {
    GestionnaireDAleas::definisInstance(std::make_unique<AleaFixe>(0.5));
    GestionnaireDAleas::definisInstance(nullptr);
    GestionnaireDAleas::definisGraine(1);
    std::set<int> vus;
    for (int i = 0; i < 50; ++i) vus.insert(GestionnaireDAleas::instance().entierAleatoire(100));
    // The fixed 0.5 would give 50 each time, a set of one; a second value shows that it is no
    // longer in use.
    EXPECT_GT(vus.size(), 1u);
}

}  // namespace
