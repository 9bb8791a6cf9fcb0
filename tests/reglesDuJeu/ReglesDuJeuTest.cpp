/*
 * Plays levels through the rules without a screen: a level is launched in a mode, then events,
 * hits and passing time are fed to it, and the score, lives, posted events and stored progress are
 * checked. The launched mode and level type react through the event bus, so the order in which
 * listeners were registered decides what a later one sees. Progress and the clock are shared
 * between the launches of one test, which is why the tables of cases reset them between turns. A
 * running game is stopped before the next one is launched.
 */
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"

#include <gtest/gtest.h>

#include "reglesDuJeu/AvecRegles.hpp"
#include "reglesDuJeu/typeDeNiveau/NiveauAvecAnnonce.hpp"

namespace {

using Lignes = std::vector<std::string>;

class ReglesDuJeu : public AvecRegles {};

// One argument is wrong in each launch: the mode, the difficulty by its capital letter, and the
// level type. A launch refused halfway has to take back the listeners it had already added, or
// they would go on reacting to the events of the next level.
TEST_F(ReglesDuJeu, AnUnknownModeDifficultyOrTypeIsRefusedWithNothingLeftListening) {
    // Compared with the count before the launches and not with zero, since other listeners may
    // already be there.
    const std::size_t avant = BusDEvenement::instance()->nombreDEcouteurs(Evenement::NIVEAU_PRET);
    EXPECT_THROW(lance(niveau("standard"), "chrono"), std::invalid_argument);
    EXPECT_THROW(lance(niveau("standard"), "survie", "Normal"), std::invalid_argument);
    EXPECT_THROW(lance(niveau("bizarre"), "survie"), std::invalid_argument);
    EXPECT_EQ(ApplicateurDesReglesDuJeu::instance(), nullptr);
    EXPECT_EQ(BusDEvenement::instance()->nombreDEcouteurs(Evenement::NIVEAU_PRET), avant);
}

TEST_F(ReglesDuJeu, TheWatcherCostsALifeInSurvivalAndHalfTheScoreInTimeAttackOncePerReport) {
    lance(niveau("standard"), "survie");
    scoreA(300);
    // Two separate reports cost two lives, 3 to 2 to 1, and each is answered at once, as the order
    // of the lines shows.
    poste(Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE);
    poste(Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE);
    EXPECT_EQ(journal_->lignes, (Lignes{"le surveillant voit le lance pierre", "points de vie modifiés 2",
                                        "le surveillant voit le lance pierre", "points de vie modifiés 1"}));
    EXPECT_EQ(mode().score().valeur(), 300);
    ApplicateurDesReglesDuJeu::stoppe();

    lance(niveau("standard"), "timeAttack");
    scoreA(75);
    poste(Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE);
    // An odd score keeps the larger half: 75 becomes 38 and not 37. The next report halves what is
    // left, 38 to 19, and not the first score.
    EXPECT_EQ(mode().score().valeur(), 38);
    ASSERT_TRUE(journal_->dernierScore);
    EXPECT_TRUE(journal_->dernierScore->lourdePerte);
    // No target caused this loss, so there is none to name, unlike the score changes that come
    // from a hit.
    EXPECT_EQ(journal_->dernierScore->source, nullptr);
    poste(Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE);
    EXPECT_EQ(mode().score().valeur(), 19);
    EXPECT_EQ(journal_->combien(Evenement::SCORE_MODIFIE), 2);
    EXPECT_EQ(journal_->combien(Evenement::POINTS_DE_VIE_MODIFIES), 0);
}

TEST_F(ReglesDuJeu, HitsCountByTheTargetsStateAndTheMalusDependsOnTheLevelType) {
    // A bonus adds 100. In a "standard" level any other state, even an unknown one, takes 100 and
    // stops at zero, so 50 gives 0, and no life is lost. In a "sansSurveillant" level a malus
    // costs more: in survival a life on top of the 100 points, 3 to 2, and in time attack half the
    // score, 250 to 125 and 125 to 63.
    struct Cas {
        const char* type;
        const char* mode;
        const char* etat;
        int depart;
        int score;
        int vies;  // -1: not counted
    } const cas[] = {
        {"standard", "survie", "bonus", 0, 100, 3},
        {"standard", "survie", "malus", 50, 0, 3},
        {"standard", "survie", "autre", 300, 200, 3},
        {"standard", "timeAttack", "malus", 250, 150, -1},
        {"sansSurveillant", "survie", "malus", 300, 200, 2},
        {"sansSurveillant", "timeAttack", "malus", 250, 125, -1},
        {"sansSurveillant", "timeAttack", "malus", 125, 63, -1},
        {"sansSurveillant", "timeAttack", "bonus", 125, 225, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.type) + " " + c.mode + " " + c.etat + " from " + std::to_string(c.depart));
        lance(niveau(c.type), c.mode);
        scoreA(c.depart);
        CibleDEssai& touchee = cible(c.etat);
        touchee.tuEsTouchee();
        EXPECT_EQ(mode().score().valeur(), c.score);
        ASSERT_TRUE(journal_->dernierScore);
        // Compared by address, so the event has to name the hit box of this very target and not an
        // equal one.
        EXPECT_EQ(journal_->dernierScore->source, &touchee.hitBox());
        if (c.vies >= 0) {
            EXPECT_EQ(mode().pointsDeVie(), c.vies);
        }
        ApplicateurDesReglesDuJeu::stoppe();
    }
}

TEST_F(ReglesDuJeu, AnAnnouncementLevelJudgesByTheRuleInForce) {
    DescriptionNiveau description = niveau("avecAnnonce");
    // With a single rule in the list, the one announced is known in advance, however it is chosen.
    description.reglesDuJeu->changementsDeRegles = {Regle("etat", "regle.rouge.texte", "malus")};
    lance(description, "survie");
    // The cast to a reference throws if the launch built another type, so the test fails here and
    // not on a later check.
    auto& type = dynamic_cast<NiveauAvecAnnonce&>(ApplicateurDesReglesDuJeu::instance()->typeDeNiveau());

    // Before the first announcement a hit counts as in a standard level.
    cible("bonus").tuEsTouchee();
    EXPECT_EQ(mode().score().valeur(), 100);

    // The first rule comes with this event and not with the launch, which is why the hit above was
    // still judged by the state alone.
    poste(Evenement::NIVEAU_PRET);
    ASSERT_TRUE(type.regleCourante());
    EXPECT_EQ(journal_->combien(Evenement::REGLE_CHANGEE), 1);
    // The rule now turns the judgement round: the malus target brings 100 points, 100 to 200, and
    // the bonus target takes them back and costs one life, 3 to 2.
    cible("malus").tuEsTouchee();
    EXPECT_EQ(mode().score().valeur(), 200) << "a target in malus meets the rule \"malus\"";
    cible("bonus").tuEsTouchee();
    EXPECT_EQ(mode().score().valeur(), 100);
    EXPECT_EQ(mode().pointsDeVie(), 2) << "a malus costs a life, as without a watcher";

    // The one rule is announced again and again, on the level clock only.
    jongleur().demarre();
    // Just over eight seconds bring exactly one more announcement. The twenty seconds after the
    // pause bring none, although they would be enough for more.
    leTempsPasse(8.01);
    EXPECT_EQ(journal_->combien(Evenement::REGLE_CHANGEE), 2);
    jongleur().pause();
    leTempsPasse(20);
    EXPECT_EQ(journal_->combien(Evenement::REGLE_CHANGEE), 2);
}

TEST_F(ReglesDuJeu, ReachingTheSurvivalTargetUnlocksRaisesAndEndsBeforeLaterListeners) {
    lance(niveau("standard", 800), "survie");
    // Registered after the launch, as the level presenter is.
    struct Presentateur : EcouteurDEvenement {
        // Keeps a copy of what the record holds while the event is being delivered. Reading the
        // record after the event would not show whether it was updated before or after this
        // listener was told.
        Lignes vu;
        void evenementSurvenu(const Evenement&, const Charge&) override {
            const ProgressionDifficulte& normal = Progression::instance().normal;
            vu = normal.niveauxDebloques;
            // at() throws if the target has not been raised yet, so an update that comes too late
            // cannot pass unseen.
            vu.push_back(std::to_string(normal.scoresAAtteindreEnSurvie.at("bus")));
        }
    } presentateur;
    BusDEvenement::instance()->ajouteEcouteur(presentateur, Evenement::NIVEAU_TERMINE);

    scoreA(700);
    // 700 and 100 make exactly 800: reaching the target is enough, it need not be passed.
    cible("bonus").tuEsTouchee();
    EXPECT_EQ(journal_->lignes,
              (Lignes{"cible touchée", "cible bonus touchée", "score modifié 800", "niveau terminé"}));
    EXPECT_EQ(presentateur.vu, (Lignes{"bus", "salleDeClasse", "1200"}));

    // Stored at once, before any quit.
    Progression::stoppe();
    // The record is dropped while the game is still running, so the values read next come from the
    // write made at the end of the level and not from one made on stopping.
    sauvegarde_.nouvelleExecution();
    EXPECT_EQ(Progression::instance().normal.scoresAAtteindreEnSurvie.at("bus"), 1200);
    EXPECT_EQ(Progression::instance().normal.niveauxDebloques, (Lignes{"bus", "salleDeClasse"}));
}

// A level without a target that ends by its own rule (the type's "niveau terminé") unlocks the
// next level in survival, before the presenter hears of the end, and stores it at once; not
// when the player died first, and never in time attack.
TEST_F(ReglesDuJeu, AnEndByTheLevelsOwnRuleUnlocksTheNextLevelInSurvivalOnly) {
    // mortAvant makes the player lose the only life before the level's own end is posted.
    struct Cas {
        const char* mode;
        bool mortAvant;
        Lignes debloques;
    };
    const Cas cas[] = {
        {"survie", false, {"bus", "salleDeClasse"}},
        {"survie", true, {"bus"}},
        {"timeAttack", false, {"bus"}},
    };
    for (const Cas& c : cas) {
        // The list is put back in memory and in the file, since the turn before may have unlocked
        // and stored the second level.
        Progression::instance().normal.niveauxDebloques = {"bus"};
        (void)Progression::instance().sauvegardeToi();
        // The 0 stands for no target and the 1 for a single life, so one mismatch is enough to
        // die.
        lance(niveau("memory", 0, 1), c.mode);
        struct Presentateur : EcouteurDEvenement {
            Lignes vu;
            void evenementSurvenu(const Evenement&, const Charge&) override {
                vu = Progression::instance().normal.niveauxDebloques;
            }
        } presentateur;
        BusDEvenement::instance()->ajouteEcouteur(presentateur, Evenement::NIVEAU_TERMINE);
        if (c.mortAvant) poste(Evenement::CIBLES_MEMORY_DIFFERENTES_DEVOILEES);
        poste(Evenement::NIVEAU_TERMINE);
        EXPECT_EQ(presentateur.vu, c.debloques) << c.mode << " " << c.mortAvant;
        // A second end must change nothing; the list read back below would otherwise hold the next
        // level twice.
        poste(Evenement::NIVEAU_TERMINE);
        ApplicateurDesReglesDuJeu::stoppe();
        BusDEvenement::instance()->supprimeEcouteur(presentateur);

        Progression::stoppe();
        sauvegarde_.nouvelleExecution();
        EXPECT_EQ(Progression::instance().normal.niveauxDebloques, c.debloques) << c.mode << " " << c.mortAvant;
        EXPECT_TRUE(Progression::instance().normal.scoresAAtteindreEnSurvie.empty()) << "no target to raise";
    }
}

TEST_F(ReglesDuJeu, ARaisedTargetIsTheNextPlaysAndRoundsUpToTheHundred) {
    // The target grows by half and is then taken up to a full hundred: 800 gives 1200 as it is,
    // 100 gives 150 and so 200, 300 gives 450 and so 500.
    const struct {
        int cible;
        int releve;
    } cas[] = {{800, 1200}, {100, 200}, {300, 500}};
    for (const auto& c : cas) {
        // Without this the target raised in the turn before would replace the level's own: the
        // level of 100 would then ask for 1200.
        Progression::instance().normal.scoresAAtteindreEnSurvie.clear();
        lance(niveau("standard", c.cible), "survie");
        scoreA(c.cible);
        EXPECT_EQ(Progression::instance().normal.scoresAAtteindreEnSurvie.at("bus"), c.releve);
        ApplicateurDesReglesDuJeu::stoppe();
        // Replayed: the raised target holds, the unlock is not made twice.
        lance(niveau("standard", c.cible), "survie");
        // For the first case this is 1100, well past the level's own 800 and still short of the
        // raised 1200. The hundred added next lands on the target and ends the level.
        scoreA(c.releve - 100);
        EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), 0);
        mode().ajouteAuScore(100);
        EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), 1);
        EXPECT_EQ(Progression::instance().normal.niveauxDebloques, (Lignes{"bus", "salleDeClasse"}));
        ApplicateurDesReglesDuJeu::stoppe();
    }
}

TEST_F(ReglesDuJeu, TheEndOfALevelIsPostedOnce) {
    // Two reports in one dispatch at one life left.
    lance(niveau("standard", 800, 1), "survie");
    // Posts a second report from inside the first one, so that two of them are handled before the
    // first dispatch is over.
    struct DeuxiemeSurveillant : EcouteurDEvenement {
        void evenementSurvenu(const Evenement&, const Charge&) override {
            if (!fait) {
                // Set before posting: the nested event reaches this same listener again, and it
                // would otherwise post without end.
                fait = true;
                BusDEvenement::instance()->evenementSurvenu(Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE);
            }
        }
        bool fait = false;
    } deuxieme;
    BusDEvenement::instance()->ajouteEcouteur(deuxieme, Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE);
    poste(Evenement::SURVEILLANT_VOIT_LE_LANCE_PIERRE);
    // Lives are not held at zero. Both reports are counted, 1 to 0 to -1, but only one of them may
    // announce the death.
    EXPECT_EQ(mode().pointsDeVie(), -1);
    EXPECT_EQ(journal_->combien(Evenement::POINTS_DE_VIE_MODIFIES), 2);
    EXPECT_EQ(journal_->combien(Evenement::JOUEUR_MORT), 1);
    // Then the score reaches the target: no second end.
    mode().ajouteAuScore(900);
    EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), 0);
    ApplicateurDesReglesDuJeu::stoppe();

    // Two landings past the target, then more score after the end.
    journal_->lignes.clear();
    Progression::instance().normal.scoresAAtteindreEnSurvie.clear();
    lance(niveau("standard", 200), "survie");
    scoreA(100);
    // The first hit reaches the target with 200; the second and the 500 points come after the end.
    // A second raise would start from 300 and give 500, so the 300 checked below proves there was
    // only one.
    cible("bonus").tuEsTouchee();
    cible("bonus").tuEsTouchee();
    mode().ajouteAuScore(500);
    EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), 1);
    EXPECT_EQ(Progression::instance().normal.scoresAAtteindreEnSurvie.at("bus"), 300) << "raised once";
}

TEST_F(ReglesDuJeu, TimeAttackKeepsTheBestScoreWhenTimeRunsOutAndStoresItAtOnce) {
    // The higher of the stored and the played score is kept; an equal or lower one leaves the
    // stored value as it is.
    const struct {
        int stocke;
        int score;
        int attendu;
    } cas[] = {{0, 0, 0}, {0, 300, 300}, {300, 300, 300}, {400, 300, 400}};
    for (const auto& c : cas) {
        Progression::instance().normal.scoresMaxEnTimeAttack["bus"] = c.stocke;
        EXPECT_TRUE(Progression::instance().sauvegardeToi());
        lance(niveau("standard", 800, 3, 10), "timeAttack");
        EXPECT_EQ(mode().tempsRestant(), 10);
        // The game clock runs from here, but the countdown starts only with the event posted
        // below, so these five seconds are not taken from the ten.
        jongleur().demarre();
        leTempsPasse(5);
        EXPECT_EQ(mode().tempsRestant(), 10) << "the clock waits for the level to begin";
        poste(Evenement::LE_NIVEAU_COMMENCE);
        scoreA(c.score);
        leTempsPasse(4);
        EXPECT_NEAR(mode().tempsEcoule(), 4, 1e-9);
        // 4 and 6.5 seconds make 10.5, just past the limit of 10.
        leTempsPasse(6.5);
        ASSERT_FALSE(journal_->lignes.empty());
        EXPECT_EQ(journal_->lignes.back(), "temps écoulé");
        EXPECT_EQ(journal_->combien(Evenement::TEMPS_ECOULE), 1);
        // Read back before the game is stopped, so it is the end of the time that must have stored
        // the score.
        Progression::stoppe();
        sauvegarde_.nouvelleExecution();
        EXPECT_EQ(Progression::instance().normal.scoresMaxEnTimeAttack.at("bus"), c.attendu);
        ApplicateurDesReglesDuJeu::stoppe();
        // The clock is made anew, so the next case starts neither with the time of this one nor
        // with a running clock.
        Jongleur::stoppe();
        Jongleur::initialise();
        journal_->lignes.clear();
    }
}

TEST_F(ReglesDuJeu, TimeAttackKeepsTheShortestTimeOnCompletion) {
    // The empty option means that no time has been kept yet; any time is then the best. Otherwise
    // the shorter one stays: 3 against 4 gives 3, 6.5 against 4 gives 4.
    const struct {
        std::optional<double> stocke;
        double attendu;
    } cas[] = {{std::nullopt, 4}, {3, 3}, {4, 4}, {6.5, 4}};
    for (const auto& c : cas) {
        auto& temps = Progression::instance().normal.tempsMinEnTimeAttack;
        temps.clear();
        if (c.stocke) temps["bus"] = *c.stocke;
        lance(niveau("standard", 0, 3, 30), "timeAttack");
        // Registered after the launch, as the level presenter is: the best time is already kept.
        struct Presentateur : EcouteurDEvenement {
            // No play gives a negative time, so a presenter that was not told of the end fails the
            // check below.
            double lu = -1;
            void evenementSurvenu(const Evenement&, const Charge&) override {
                lu = Progression::instance().normal.tempsMinEnTimeAttack.at("bus");
            }
        } presentateur;
        BusDEvenement::instance()->ajouteEcouteur(presentateur, Evenement::NIVEAU_TERMINE);
        jongleur().demarre();
        poste(Evenement::LE_NIVEAU_COMMENCE);
        leTempsPasse(4);
        // True means that this call is the one that ended the level.
        EXPECT_TRUE(mode().annonceLaFin(Evenement::NIVEAU_TERMINE));
        EXPECT_NEAR(Progression::instance().normal.tempsMinEnTimeAttack.at("bus"), c.attendu, 1e-9);
        EXPECT_NEAR(presentateur.lu, c.attendu, 1e-9);
        // The clock running out after the completion is no second end, and records no score.
        leTempsPasse(30);
        EXPECT_EQ(journal_->combien(Evenement::TEMPS_ECOULE), 0);
        ApplicateurDesReglesDuJeu::stoppe();
        Jongleur::stoppe();
        Jongleur::initialise();
    }
}

TEST_F(ReglesDuJeu, TheLevelTypesOwnEndIsTheLevelsOneEnd) {
    // Survival, the last pair found: a mismatch after it at one life is no death.
    lance(niveau("memory", 0, 1), "survie");
    poste(Evenement::NIVEAU_TERMINE);
    // The mode must take note of an end it did not announce itself; this is what keeps the
    // mismatch below from killing the player, although only one life is left.
    EXPECT_TRUE(mode().termine());
    poste(Evenement::CIBLES_MEMORY_DIFFERENTES_DEVOILEES);
    EXPECT_EQ(journal_->combien(Evenement::JOUEUR_MORT), 0);
    ApplicateurDesReglesDuJeu::stoppe();

    // Time attack completed: the best time is kept, and the clock running out later records no score.
    auto& progression = Progression::instance().normal;
    lance(niveau("memory", 0, 3, 30), "timeAttack");
    jongleur().demarre();
    poste(Evenement::LE_NIVEAU_COMMENCE);
    // Gives the play a score that would be seen in the best scores if the time running out were
    // still counted.
    scoreA(300);
    leTempsPasse(4);
    poste(Evenement::NIVEAU_TERMINE);
    EXPECT_TRUE(mode().termine());
    EXPECT_NEAR(progression.tempsMinEnTimeAttack.at("bus"), 4, 1e-9);
    leTempsPasse(30);
    EXPECT_EQ(journal_->combien(Evenement::TEMPS_ECOULE), 0);
    EXPECT_EQ(progression.scoresMaxEnTimeAttack["bus"], 0);
    ApplicateurDesReglesDuJeu::stoppe();
    Jongleur::stoppe();
    Jongleur::initialise();

    // Time attack whose time ran out first: a completion behind the end screen keeps no time.
    progression.tempsMinEnTimeAttack.clear();
    lance(niveau("memory", 0, 3, 30), "timeAttack");
    jongleur().demarre();
    poste(Evenement::LE_NIVEAU_COMMENCE);
    leTempsPasse(31);
    // The limit of 30 was passed at 31 seconds, so the level is already over and this completion
    // must not count as a time.
    poste(Evenement::NIVEAU_TERMINE);
    EXPECT_EQ(journal_->combien(Evenement::TEMPS_ECOULE), 1);
    EXPECT_EQ(progression.tempsMinEnTimeAttack.count("bus"), 0u);
}

}  // namespace
