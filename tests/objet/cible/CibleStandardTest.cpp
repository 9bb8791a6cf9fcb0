/*
 * Follows a standard target through its cycle: an idle wait, a turn, a bonus or malus window in
 * which it can be hit, and a turn back. Scripted draws fix the length of the wait and the kind of
 * window. When the target reports a hit, the test's listener answers with a verdict, as the game's
 * rules would, and the target shows it before moving on. Options in the description decide whether
 * it then turns back, idles at once or watches for a while.
 */
#include "objet/cible/CibleStandard.hpp"

#include <gtest/gtest.h>

#include "configuration/Configuration.hpp"
#include "niveau/DescriptionCible.hpp"
#include "objet/AleasScriptes.hpp"
#include "objet/cible/AvecUneCible.hpp"
#include "objet/etat/Etats.hpp"

namespace {

using Lignes = std::vector<std::string>;

class CibleStandardTest : public AvecUneCible<CibleStandard> {
protected:
    void SetUp() override {
        AvecObjets::SetUp();
        difficulte(Configuration::normal());
        auto aleas = std::make_unique<AleasScriptes>();
        // Ownership goes to the manager on the next line; the raw pointer stays so that tests can
        // load draws later.
        aleas_ = aleas.get();
        GestionnaireDAleas::definisInstance(std::move(aleas));
        ecoute({&Evenement::CIBLE_TOUCHEE, &Evenement::CIBLE_BONUS_TOUCHE, &Evenement::CIBLE_MALUS_TOUCHE});
        jongleur().demarre();
    }
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        evenements.push_back(evenement.nom());
        EXPECT_EQ(charge.objet<Cible>(), cible_.get()) << "every target event carries the target";
        // The verdict is given from within the hit event, before tuEsTouchee returns. The name is
        // recorded first, so "cible touchée" precedes the bonus or malus event that the verdict
        // posts.
        if (&evenement == &Evenement::CIBLE_TOUCHEE && verdict) verdict(*charge.objet<Cible>());
    }

    CibleStandard& nouvelle(bool aucuneTransition = false, bool peutSurveiller = false,
                            bool hitBoxAlternative = false) {
        DescriptionCible d;
        static_cast<DescriptionObjet&>(d) = description("cible1", 100, 200, 80, 120);
        d.aucuneTransitionToucheeVersDefaut = aucuneTransition;
        d.peutSurveillerSiTouchee = peutSurveiller;
        // The alternative box is given relative to the target's corner. Without the option the
        // description keeps its default, and the target has no alternative.
        if (hitBoxAlternative) {
            d.hitBoxAlternative.x = 10;
            d.hitBoxAlternative.y = 20;
            d.hitBoxAlternative.largeur = 30;
            d.hitBoxAlternative.hauteur = 40;
        }
        return fabrique(d, "a standard target");
    }

    AleasScriptes* aleas_ = nullptr;
    Lignes evenements;
    std::function<void(Cible&)> verdict;
};

TEST_F(CibleStandardTest, IdlesWholeSecondsThenOpensABonusOrMalusWindowAndTurnsBack) {
    for (int piece : {0, 1}) {
        SCOPED_TRACE(piece);
        // Loaded before activation: the real number is the idle wait, cut down to whole seconds,
        // and the integer picks the window, 0 for bonus and 1 for malus.
        aleas_->reels = {7.9};
        aleas_->entiers = {piece};
        CibleStandard& cible = nouvelle();
        cible.activeToi();
        EXPECT_EQ(etat(), "defaut pour cible");
        // 6.99 s and then 7.01 s bracket the 7 s that remain of the 7.9 drawn.
        leTempsPasse(6.99);
        EXPECT_EQ(etat(), "defaut pour cible") << "7.9 s drawn counts 7";
        leTempsPasse(0.02);
        EXPECT_EQ(etat(), piece == 0 ? "transition pour bonus" : "transition pour malus");
        EXPECT_FALSE(cible.etat().propiceAuTouche());
        leTempsPasse(0.3);
        EXPECT_EQ(etat(), piece == 0 ? "bonus" : "malus");
        EXPECT_TRUE(cible.etat().propiceAuTouche());
        // The window stays open for 2 s, between two turns of 0.3 s during which a hit does not
        // count.
        leTempsPasse(2);
        EXPECT_EQ(etat(),
                  piece == 0 ? "transition pour cible bonus vers defaut" : "transition pour cible malus vers defaut");
        leTempsPasse(0.3);
        EXPECT_EQ(etat(), "defaut pour cible");
        EXPECT_TRUE(evenements.empty());
    }
}

TEST_F(CibleStandardTest, OnlyTheMalusWindowUsesTheAlternativeHitBox) {
    CibleStandard& cible = nouvelle(false, false, true);
    cible.activeToi();
    // The address is kept to check that leaving the malus window brings back the very same box and
    // not an equal copy.
    const HitBox* ordinaire = &cible.hitBox();
    EXPECT_EQ(ordinaire->largeur(), 80);
    cible.definisEtat(Etats::cibleStandard.malus());
    // 110 is the target's corner, 100, plus the offset of 10.
    EXPECT_EQ(cible.hitBox().x(), 110);
    EXPECT_EQ(cible.hitBox().hauteur(), 40);
    cible.definisEtat(Etats::cibleStandard.bonus());
    EXPECT_EQ(&cible.hitBox(), ordinaire);

    // Making a second target destroys the first, so neither `cible` nor `ordinaire` may be used
    // from here on.
    CibleStandard& sans = nouvelle();
    sans.activeToi();
    sans.definisEtat(Etats::cibleStandard.malus());
    EXPECT_EQ(sans.hitBox().largeur(), 80) << "no alternative: the ordinary one";
}

// Without aucuneTransition the target turns back, whatever the other option and the draw say, as
// the last row shows. With it, the target watches if it may and the draw is 0; otherwise it idles
// at once.
TEST_F(CibleStandardTest, AfterAHitItShowsItThenWatchesIdlesOrTurnsBack) {
    struct Cas {
        bool bonus;
        bool aucuneTransition;
        bool peutSurveiller;
        int piece;
        const char* ensuite;
    } const cas[] = {
        {true, false, false, 0, "transition pour cible bonus vers defaut"},
        {false, false, false, 0, "transition pour cible malus vers defaut"},
        {true, true, false, 0, "defaut pour cible"},
        {false, true, true, 1, "defaut pour cible"},
        {true, true, true, 0, "cible standard en transition pour surveiller"},
        {false, false, true, 1, "transition pour cible malus vers defaut"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ensuite) + (c.bonus ? " after bonus" : " after malus"));
        evenements.clear();
        // The lambda refers to the current row, so it is replaced for each case before the target
        // is hit.
        verdict = [&](Cible& cible) { c.bonus ? cible.tuEsToucheeEnBonus() : cible.tuEsToucheeEnMalus(); };
        CibleStandard& cible = nouvelle(c.aucuneTransition, c.peutSurveiller);
        cible.activeToi();
        // The window is the bonus one even in the malus rows: the verdict, not the window, decides
        // which hit is shown and which turn follows.
        cible.definisEtat(Etats::cibleStandard.bonus());
        cible.tuEsTouchee();
        EXPECT_EQ(evenements, (Lignes{"cible touchée", c.bonus ? "cible bonus touchée" : "cible malus touchée"}));
        EXPECT_EQ(etat(), c.bonus ? "cible standard bonus touché" : "cible standard malus touché");
        EXPECT_FALSE(cible.etat().propiceAuTouche());
        // Loaded after the hit, so that no draw made at activation can use it up before the choice
        // is made.
        aleas_->entiers = {c.piece};
        leTempsPasse(0.81);
        EXPECT_EQ(etat(), c.ensuite);
    }
}

TEST_F(CibleStandardTest, ATargetTurnedToWatchGoesBackToIdling) {
    CibleStandard& cible = nouvelle();
    cible.activeToi();
    cible.definisEtat(Etats::cibleStandard.transitionPourSurveiller());
    // The turn towards watching takes 0.7 s, the watch 2 s and the turn back 0.7 s.
    leTempsPasse(0.71);
    EXPECT_EQ(etat(), "cible standard en train de surveiller");
    leTempsPasse(2);
    EXPECT_EQ(etat(), "cible standard en transition pour en train de surveiller vers defaut");
    leTempsPasse(0.7);
    EXPECT_EQ(etat(), "defaut pour cible");
    // Once it idles again, nothing must be left listening to the slingshot.
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::LANCE_PIERRE_ETAT_MODIFIE), 0u);
}

}  // namespace
