/*
 * Follows a moving target as it waits, sets off, travels to the next position ahead, stops, and
 * turns back when there is none. Random draws are scripted, so the starting position, the
 * direction and the waits are known, and time advances by steps chosen just before or just after a
 * timer's end. Other tests check the choice of the next position directly, the effect of hits
 * during a move, and the rules that count targets by direction. Speeds and durations come from the
 * difficulty loaded last.
 */
#include "objet/cible/CibleMouvante.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "affichage/Direction.hpp"
#include "configuration/Configuration.hpp"
#include "deplacement/FabriqueDeDeplacement.hpp"
#include "deplacement/gpu/FabriqueDeDeplacementGpu.hpp"
#include "niveau/DescriptionCible.hpp"
#include "objet/AleasScriptes.hpp"
#include "objet/cible/AvecUneCible.hpp"
#include "objet/etat/Etats.hpp"
#include "reglesDuJeu/typeDeNiveau/SpecificationRegle.hpp"

namespace {

using Points = std::vector<engine::Point>;

class CibleMouvanteTest : public AvecUneCible<CibleMouvante> {
protected:
    void SetUp() override {
        AvecObjets::SetUp();
        difficulte(Configuration::facile());
        FabriqueDeDeplacement::definisInstance(std::make_unique<FabriqueDeDeplacementGpu>());
        auto aleas = std::make_unique<AleasScriptes>();
        // The manager takes ownership of the script two lines below; this raw pointer is kept so
        // that tests can load draws, and holds good as long as that instance stays in place.
        aleas_ = aleas.get();
        GestionnaireDAleas::definisInstance(std::move(aleas));
        ecoute({&Evenement::CIBLE_TOUCHEE, &Evenement::CIBLE_BONUS_TOUCHE, &Evenement::CIBLE_MALUS_TOUCHE});
        jongleur().demarre();
    }
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        evenements.push_back(evenement.nom());
        EXPECT_EQ(charge.objet<Cible>(), cible_.get()) << "every target event carries the target";
    }

    // A target 110 × 110 described at (5, 7), made by the factory.
    CibleMouvante& nouvelle(Points positions) {
        // The corner (5, 7) belongs to no list of positions used here, so a target found there was
        // not moved by its activation.
        DescriptionCible d;
        static_cast<DescriptionObjet&>(d) = description("cible2", 5, 7, 110, 110);
        d.type = "mouvante";
        d.positions = std::move(positions);
        return fabrique(d, "\"mouvante\" makes a moving target");
    }
    // Activated on the position of that index, facing that way, after the given waits.
    CibleMouvante& activee(Points positions, int position, const Direction& direction,
                           std::deque<double> attentes = {}) {
        // Loaded before activation, which draws from the script: the index of the position first,
        // then the direction, 0 for right and 1 for left.
        aleas_->entiers = {position, direction.egalA(Direction::droite()) ? 0 : 1};
        aleas_->reels = std::move(attentes);
        CibleMouvante& cible = nouvelle(std::move(positions));
        cible.activeToi();
        return cible;
    }
    bool versLaDroite() const { return cible_->direction().egalA(Direction::droite()); }

    AleasScriptes* aleas_ = nullptr;
    Lignes evenements;
};

// 240 units apart at the same height: a crossing takes 2.4 s at easy, at 100 units a second.
const Points DEUX = {{0, 180}, {240, 180}};

TEST_F(CibleMouvanteTest, WaitsStartsMovesStopsThenTurnsBackWhenNothingIsAhead) {
    // Two long waits are scripted, 4 s before the first move and 6 s after the turn. The short
    // wait before turning comes from the configuration and uses up neither.
    CibleMouvante& cible = activee(DEUX, 0, Direction::droite(), {4.0, 6.0});
    EXPECT_EQ(cible.x(), 0) << "activation puts it on a position of its own";
    EXPECT_EQ(cible.y(), 180);
    EXPECT_EQ(etat(), "sur place");
    EXPECT_EQ(cible.etat().fps(), 1);
    leTempsPasse(3.99);
    EXPECT_EQ(etat(), "sur place");
    leTempsPasse(0.02);
    EXPECT_EQ(etat(), "transition pour deplacement");
    leTempsPasse(0.5);
    EXPECT_EQ(etat(), "deplacement");
    // Half the crossing: 1.2 s at 100 units a second. The tolerance of 2 units absorbs the
    // hundredths by which earlier steps overran their timers.
    leTempsPasse(1.2);
    EXPECT_NEAR(cible.x(), 120, 2) << "240 units at 100 a second at easy";
    // 1.2 + 1.21 = 2.41 s, just past the 2.4 s of the whole crossing, so the target has come to
    // rest exactly on the position.
    leTempsPasse(1.21);
    EXPECT_EQ(etat(), "transition pour sur place");
    EXPECT_EQ(cible.x(), 240);
    leTempsPasse(0.5);
    EXPECT_EQ(etat(), "sur place");
    leTempsPasse(0.49);
    EXPECT_EQ(etat(), "sur place") << "nothing ahead: a short wait";
    leTempsPasse(0.02);
    EXPECT_EQ(etat(), "changement de direction");
    EXPECT_TRUE(versLaDroite()) << "it faces the other way only once the turn is over";
    leTempsPasse(0.5);
    EXPECT_EQ(etat(), "sur place");
    EXPECT_FALSE(versLaDroite());
    // Just past the second scripted wait: with a position ahead again, the long wait applies and
    // not the short one.
    leTempsPasse(6.01);
    EXPECT_EQ(etat(), "transition pour deplacement");
    leTempsPasse(0.5);
    leTempsPasse(2.41);
    EXPECT_EQ(etat(), "transition pour sur place");
    EXPECT_EQ(cible.x(), 0);
    EXPECT_TRUE(evenements.empty());
}

TEST_F(CibleMouvanteTest, TheTurnTakesTheDifficultysDurations) {
    struct Cas {
        const char* nom;
        TableDeConfiguration (*table)();
        double tour;  // the wait before turning plus the turn
    } const cas[] = {{"easy", Configuration::facile, 1.0},
                     {"normal", Configuration::normal, 0.6},
                     {"hard", Configuration::difficile, 0.4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The durations are read from the configuration, so the table must be loaded before the
        // target is made and the wait is read back.
        difficulte(c.table());
        // Alone on its position: it never moves and turns back again and again.
        CibleMouvante& cible = activee({{30, 40}}, 0, Direction::gauche());
        // One step per timer: the wait before turning, then the turn itself.
        const double attente = Configuration::instance().dureeAvantChangementDeDirectionPourCibleMouvante;
        for (int tour = 1; tour <= 3; ++tour) {
            // One millisecond past the wait, so the turn has begun.
            leTempsPasse(attente + 0.001);
            EXPECT_EQ(etat(), "changement de direction");
            // Brings the total to one millisecond short of the full duration. At easy that is
            // 0.501 + 0.498 = 0.999 s of 1 s: the old direction must still hold. The next step
            // goes one millisecond beyond.
            leTempsPasse(c.tour - attente - 0.002);
            EXPECT_EQ(versLaDroite(), tour % 2 == 0) << "turn " << tour;
            leTempsPasse(0.002);
            // It starts facing left, so odd turns end facing right and even ones facing left.
            EXPECT_EQ(versLaDroite(), tour % 2 == 1) << "turn " << tour;
            EXPECT_EQ(etat(), "sur place");
            EXPECT_EQ(cible.x(), 30);
        }
    }
}

TEST_F(CibleMouvanteTest, StartingOnItsRightPositionFacingRightItTurnsBackFirst) {
    // Index 1 is x = 240, with nothing further right. The wait is therefore the short one, half a
    // second at easy, and needs no scripted value.
    activee(DEUX, 1, Direction::droite());
    EXPECT_EQ(cible_->x(), 240);
    leTempsPasse(0.51);
    EXPECT_EQ(etat(), "changement de direction");
}

TEST_F(CibleMouvanteTest, OnlyOnTheMoveCanItBeHitAndTheHitFreezesItWhereItStands) {
    difficulte(Configuration::normal());
    CibleMouvante& cible = activee(DEUX, 0, Direction::droite(), {3.0});
    const auto propice = [&] { return cible.etat().propiceAuTouche(); };
    EXPECT_FALSE(propice()) << "sur place";
    leTempsPasse(3.01);
    EXPECT_FALSE(propice()) << "transition pour deplacement";
    leTempsPasse(0.3);
    ASSERT_EQ(etat(), "deplacement");
    EXPECT_TRUE(propice());
    // 0.5 s at 130 units a second is 65 units. The exact place is then kept, to compare with where
    // the hit holds the target.
    leTempsPasse(0.5);
    const double ou = cible.x();
    EXPECT_NEAR(ou, 65, 3) << "130 units a second at normal";

    cible.tuEsTouchee();
    EXPECT_EQ(evenements, Lignes{"cible touchée"}) << "a hit only reports itself";
    EXPECT_EQ(etat(), "deplacement");
    // The verdict, unlike the plain hit, changes the state. It comes from outside the target: here
    // the test gives it, since nothing answers the hit event.
    cible.tuEsToucheeEnBonus();
    EXPECT_EQ(etat(), "cible mouvante bonus touche");
    EXPECT_EQ(evenements, (Lignes{"cible touchée", "cible bonus touchée"}));
    EXPECT_FALSE(propice());
    // 0.79 s and then 0.81 s bracket the 0.8 s during which the hit is shown and the target stands
    // still.
    leTempsPasse(0.79);
    EXPECT_EQ(cible.x(), ou) << "the move stopped with the hit";
    EXPECT_EQ(etat(), "cible mouvante bonus touche");
    leTempsPasse(0.02);
    EXPECT_EQ(etat(), "deplacement");
    EXPECT_TRUE(versLaDroite());
    // The time left for the rest of the way: from about 65, 175 / 130 is some 1.35 s, plus a small
    // margin. The speed is unchanged by the interruption.
    leTempsPasse((240 - ou) / 130 + 0.02);
    EXPECT_EQ(cible.x(), 240) << "on to the same position ahead";
    EXPECT_EQ(etat(), "transition pour sur place");

    // The target has reached the end of its move, so the state is set by hand to make it hittable
    // again for the malus case.
    cible.definisEtat(Etats::cibleMouvante.deplacement());
    cible.tuEsToucheeEnMalus();
    EXPECT_EQ(etat(), "cible mouvante malus touche");
    EXPECT_EQ(evenements.back(), "cible malus touchée");
}

// The distance is measured in the plane, not along x: facing left, (-80, 0) at 80 wins over (-20,
// 90) at about 92, though the latter is nearer in x. A position with the same x counts as ahead
// facing left but not facing right. In the tie, the three candidates are all 50 away.
TEST_F(CibleMouvanteTest, TheNextPositionIsTheNearestAheadTheFirstListedOfEqualOnes) {
    struct Cas {
        const char* quoi;
        Points positions;
        engine::Point ici;
        bool droite;
        engine::Point attendue;
    } const cas[] = {
        {"nearest ahead to the right", {{0, 0}, {300, 0}, {100, 50}, {-50, 0}}, {0, 0}, true, {100, 50}},
        {"nearest ahead to the left", {{0, 0}, {300, 0}, {-80, 0}, {-20, 90}}, {0, 0}, false, {-80, 0}},
        {"straight below is ahead facing left", {{0, 0}, {0, 60}, {-100, 0}}, {0, 0}, false, {0, 60}},
        {"straight below is not ahead facing right", {{0, 0}, {0, 60}}, {0, 0}, true, {0, 0}},
        {"equal distances: the first listed", {{0, 0}, {30, 40}, {50, 0}, {30, -40}}, {0, 0}, true, {30, 40}},
        {"nothing ahead: where it stands", {{0, 0}, {-10, 0}}, {0, 0}, true, {0, 0}},
        {"off its positions", {{0, 0}, {240, 0}}, {100, 0}, true, {240, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Not activated, so nothing is drawn: the place and the direction are set by hand, and the
        // next position follows from them and the list alone.
        CibleMouvante& cible = nouvelle(c.positions);
        cible.definisPosition(c.ici);
        cible.definisDirection(c.droite ? Direction::droite() : Direction::gauche());
        const engine::Point p = cible.prochainePosition();
        EXPECT_EQ(p.x, c.attendue.x);
        EXPECT_EQ(p.y, c.attendue.y);
    }
}

TEST_F(CibleMouvanteTest, WithoutPositionsItStaysWhereItsDescriptionPutsIt) {
    // An empty list gives activation no position to put the target on, so the described corner
    // stays in force.
    CibleMouvante& cible = activee({}, 0, Direction::droite());
    // Ten seconds in half-second steps, enough for several short waits and turns to run out one
    // after another.
    for (int i = 0; i < 20; ++i) leTempsPasse(0.5);
    EXPECT_EQ(cible.x(), 5);
    EXPECT_EQ(cible.y(), 7);
    EXPECT_NE(etat(), "deplacement");
}

TEST_F(CibleMouvanteTest, ADirectionRuleMeetsATargetFacingTheWayItNames) {
    CibleMouvante& cible = nouvelle(DEUX);
    const auto gauche = SpecificationRegle::pour(Regle("direction", "regle.gauche.texte", "gauche"));
    const auto droite = SpecificationRegle::pour(Regle("direction", "regle.droite.texte", "droite"));
    // A rule may yield no specification, so both pointers are checked before they are used.
    ASSERT_NE(gauche, nullptr);
    ASSERT_NE(droite, nullptr);
    cible.definisDirection(Direction::gauche());
    EXPECT_TRUE(gauche->estSatisfaitePar(cible)) << "a \"gauche\" rule counts a left-moving target";
    EXPECT_FALSE(droite->estSatisfaitePar(cible));
    cible.definisDirection(Direction::droite());
    EXPECT_FALSE(gauche->estSatisfaitePar(cible));
    EXPECT_TRUE(droite->estSatisfaitePar(cible));
    // Nor waiting bonus nor malus: a state rule never counts it bonus.
    cible.definisEtat(Etats::cibleMouvante.deplacement());
    // A state rule reads the target's state, not its direction: the plain move is not a bonus
    // state, even though the target can be hit during it.
    EXPECT_FALSE(SpecificationRegle::pour(Regle("etat", std::nullopt, "bonus"))->estSatisfaitePar(cible));
}

}  // namespace
