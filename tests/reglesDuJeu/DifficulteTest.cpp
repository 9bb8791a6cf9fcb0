/*
 * Checks that difficulties and objectives are looked up by exact name, and that launching a level
 * writes its difficulty's tuning into the shared configuration. The lookups need no fixture; the
 * tuning test launches real rules through AvecRegles.
 */
#include "reglesDuJeu/difficulte/Difficulte.hpp"

#include <gtest/gtest.h>

#include "reglesDuJeu/AvecRegles.hpp"
#include "reglesDuJeu/objectif/Objectif.hpp"

TEST(Difficulte, LookupIsExactAndEachLookupIsNew) {
    EXPECT_EQ(Difficulte::pour("Facile"), nullptr);
    EXPECT_EQ(Difficulte::pour(""), nullptr);
    EXPECT_EQ(Difficulte::pour("facile")->nom(), "facile");
    EXPECT_EQ(Difficulte::pour("difficile")->nom(), "difficile");
    const auto une = Difficulte::pour("normal");
    const auto autre = Difficulte::pour("normal");
    // Two separate objects, yet equal: difficulties have to be compared with egalA, not by
    // address.
    EXPECT_NE(une.get(), autre.get());
    EXPECT_TRUE(une->egalA(*autre));

    EXPECT_EQ(Objectif::pour("chrono"), nullptr);
    EXPECT_TRUE(Objectif::pour("temps")->privilegieLeTemps());
    EXPECT_FALSE(Objectif::pour("temps")->privilegieLeScore());
    EXPECT_TRUE(Objectif::pour("score")->privilegieLeScore());
    EXPECT_FALSE(Objectif::pour("score")->privilegieLeTemps());
}

class DifficulteDuNiveau : public AvecRegles {};

TEST_F(DifficulteDuNiveau, SharesOneProgressRecordAndMergesItsTuningAtEachLaunch) {
    // Addresses are compared: each lookup builds a new difficulty, but its progress is a reference
    // to the one shared record.
    EXPECT_EQ(&Difficulte::pour("normal")->progression(), &Progression::instance().normal);
    EXPECT_EQ(&Difficulte::pour("facile")->progression(), &Progression::instance().facile);

    lance(niveau("standard"), "survie", "difficile");
    EXPECT_EQ(Configuration::instance().dureeCibleMemoryDevoileeEnInitialisation, 3);
    EXPECT_EQ(Configuration::instance().dureeCibleStandardTouchable, 1.2);
    ApplicateurDesReglesDuJeu::stoppe();
    EXPECT_EQ(Configuration::instance().dureeCibleMemoryDevoileeEnInitialisation, 3) << "kept until the next launch";

    lance(niveau("standard"), "survie", "facile");
    EXPECT_EQ(Configuration::instance().dureeCibleStandardTouchable,
              Configuration::facile().at("dureeCibleStandardTouchable"));
    // The 3 left by "difficile" is overwritten, so the earlier launch no longer shows in this
    // value.
    EXPECT_EQ(Configuration::instance().dureeCibleMemoryDevoileeEnInitialisation, 6);
    EXPECT_EQ(Configuration::instance().vitesseDeplacementCibleMouvante, 100);
}
