/*
 * Checks that the factory hands out clock-driven timers carrying the duration, function and repeat
 * flag it was given, and that they count only once started.
 */
#include "horloge/gpu/FabriqueDeChronometreGpu.hpp"

#include <gtest/gtest.h>

#include "evenement/BusDEvenement.hpp"
#include "horloge/Jongleur.hpp"
#include "horloge/gpu/ChronometreGpu.hpp"

TEST(FabriqueDeChronometreGpu, MakesAClockTimerWithTheGivenValuesNotStarted) {
    BusDEvenement::initialise();
    Jongleur::initialise();
    Jongleur::instance()->demarre();
    int appels = 0;
    const FabriqueDeChronometreGpu fabrique;

    auto simple = fabrique.creeChronometre(0.5, [&] { ++appels; });
    auto repetable = fabrique.creeChronometre(
        0.25, [&] { appels += 10; }, true);

    EXPECT_NE(dynamic_cast<ChronometreGpu*>(simple.get()), nullptr);
    EXPECT_FALSE(simple->repetable());
    EXPECT_TRUE(repetable->repetable());
    EXPECT_DOUBLE_EQ(simple->tempsRestant(), 0.5);
    EXPECT_EQ(Jongleur::instance()->size(), 0u);

    simple->demarre();
    repetable->demarre();
    // Two frames of 0.25 s: the repeating timer fires on both and adds 20, the 0.5 s one fires on
    // the second and adds 1, hence 21.
    for (int i = 0; i < 2; ++i) BusDEvenement::instance()->evenementSurvenu(Evenement::LE_TEMPS_PASSE, 0.25);
    EXPECT_EQ(appels, 21);

    Jongleur::stoppe();
    BusDEvenement::definisInstance(nullptr);
}
