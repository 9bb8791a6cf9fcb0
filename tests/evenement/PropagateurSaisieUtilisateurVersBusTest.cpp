/*
 * Exercises the translation of raw touches and keys into game events, entirely through the bus. A
 * test posts TOUCHE_DETECTE or SAISIE_CLAVIER, and a journal subscribed to the four resulting
 * events records what comes out. The assertions read the journal straight after posting, so they
 * rely on delivery being finished when evenementSurvenu returns. Touches aim at a projectile
 * inside the game container, which sits on the stage at scale 2.
 */
#include "evenement/PropagateurSaisieUtilisateurVersBus.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/display/Container.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Keyboard.hpp"
#include "engine/input/Touch.hpp"
#include "evenement/BusDEvenement.hpp"
#include "harness/AvecServices.hpp"

namespace {

using engine::Point;
using engine::Touch;
using engine::TouchPhase;

struct Recu {
    const Evenement* evenement;
    Point point;
};

class Journal : public EcouteurDEvenement {
public:
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override {
        // Keeps the address of the event so that tests can compare it with the constants. A
        // payload without a point is recorded as (-1, -1), which none of the expected positions
        // uses.
        recus.push_back({&evenement, charge.point() ? *charge.point() : Point{-1, -1}});
    }
    std::vector<Recu> recus;
};

class PropagateurTest : public AvecServices {
protected:
    void SetUp() override {
        AvecServices::SetUp();
        // The bus has to exist before the loop below subscribes the journal through instance().
        BusDEvenement::initialise();
        for (const Evenement* e : {&Evenement::TOUCHE_COMMENCE, &Evenement::TOUCHE_DEPLACE, &Evenement::TOUCHE_TERMINE,
                                   &Evenement::RETOUR_DEMANDE})
            BusDEvenement::instance()->ajouteEcouteur(journal, *e);
        stage.addChild(jeu);
        jeu.setScale(2);  // the container's space is what the points are given in
        jeu.addChild(projectile);
        PropagateurSaisieUtilisateurVersBus::initialise(jeu);
    }

    void detecte(std::vector<Touch>& touches) {
        engine::TouchEvent evenement(touches);
        BusDEvenement::instance()->evenementSurvenu(Evenement::TOUCHE_DETECTE, Charge::objet(evenement));
    }
    bool clavier(engine::KeyboardEvent::Type type, engine::Key touche) {
        engine::KeyboardEvent evenement(type, touche);
        BusDEvenement::instance()->evenementSurvenu(Evenement::SAISIE_CLAVIER, Charge::objet(evenement));
        // The flag is read from the local event after the post, so the listener must have marked
        // this very object, through the payload, before the call returned.
        return evenement.isDefaultPrevented();
    }

    Journal journal;
    engine::Stage stage{720, 1280};
    // ecran stays off the stage until a test adds it next to jeu, as a target outside the game
    // container.
    engine::Container jeu, projectile, ecran;
};

TEST_F(PropagateurTest, FollowsATouchThroughItsPhasesInTheContainersUnits) {
    std::vector<Touch> touches{Touch(1, TouchPhase::Began, {100, 200}, projectile.weak())};
    detecte(touches);
    for (Point p : {Point{120, 220}, Point{140, 260}}) {
        touches[0].moveTo(p);
        touches[0].setPhase(TouchPhase::Moved);
        detecte(touches);
    }
    touches[0].setPhase(TouchPhase::Ended);
    detecte(touches);

    // An assertion that stops the test here keeps the loop below from indexing past the recorded
    // events.
    ASSERT_EQ(journal.recus.size(), 4u);
    // Positions are the stage coordinates divided by the container's scale: {120, 220} becomes
    // {60, 110}. The touch does not move before it ends, so the last entry repeats {70, 130}.
    const Recu attendus[] = {{&Evenement::TOUCHE_COMMENCE, {50, 100}},
                             {&Evenement::TOUCHE_DEPLACE, {60, 110}},
                             {&Evenement::TOUCHE_DEPLACE, {70, 130}},
                             {&Evenement::TOUCHE_TERMINE, {70, 130}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(journal.recus[i].evenement, attendus[i].evenement) << i;
        EXPECT_EQ(journal.recus[i].point, attendus[i].point) << i;
    }
}

TEST_F(PropagateurTest, HoverStationaryAndOutsideTouchesPostNothing) {
    std::vector<Touch> touches{Touch(1, TouchPhase::Hover, {10, 10}, projectile.weak())};
    detecte(touches);
    touches[0].setPhase(TouchPhase::Stationary);
    detecte(touches);
    stage.addChild(ecran);
    // A Began phase would be posted for a target inside jeu; here the target hangs directly from
    // the stage, so nothing comes out.
    std::vector<Touch> ailleurs{Touch(2, TouchPhase::Began, {10, 10}, ecran.weak())};
    detecte(ailleurs);
    EXPECT_TRUE(journal.recus.empty());
}

TEST_F(PropagateurTest, OnlyTheFirstTouchOfAnEventCounts) {
    // The second touch is a move on the projectile, which would be posted if it came first. Behind
    // a stationary touch it is not looked at.
    std::vector<Touch> touches{Touch(1, TouchPhase::Stationary, {10, 10}, projectile.weak()),
                               Touch(2, TouchPhase::Moved, {30, 30}, projectile.weak())};
    detecte(touches);
    EXPECT_TRUE(journal.recus.empty());
}

TEST_F(PropagateurTest, WrongPayloadsAreIgnored) {
    // Three mismatches in turn: a number in place of a touch event, no payload at all, and an
    // object of another type.
    BusDEvenement::instance()->evenementSurvenu(Evenement::TOUCHE_DETECTE, 3.0);
    BusDEvenement::instance()->evenementSurvenu(Evenement::SAISIE_CLAVIER);
    BusDEvenement::instance()->evenementSurvenu(Evenement::TOUCHE_DETECTE, Charge::objet(jeu));
    EXPECT_TRUE(journal.recus.empty());
}

TEST_F(PropagateurTest, BackAndBackspaceDownAskForBackAndKeepTheApplication) {
    using Type = engine::KeyboardEvent::Type;
    using engine::Key;
    struct Cas {
        Type type;
        Key touche;
        bool retour;
    };
    const Cas cas[] = {
        {Type::Down, Key::Back, true}, {Type::Down, Key::Escape, true}, {Type::Down, Key::Backspace, true},
        {Type::Up, Key::Back, false},  {Type::Down, Key::F, false},     {Type::Down, Key::Return, false},
    };
    // Posting RETOUR_DEMANDE and preventing the default go together: a key that does not ask for
    // back, or a key going up, does neither.
    for (const Cas& c : cas) {
        journal.recus.clear();
        const bool empeche = clavier(c.type, c.touche);
        EXPECT_EQ(empeche, c.retour) << engine::keyName(c.touche);
        ASSERT_EQ(journal.recus.size(), c.retour ? 1u : 0u) << engine::keyName(c.touche);
        if (c.retour) {
            EXPECT_EQ(journal.recus[0].evenement, &Evenement::RETOUR_DEMANDE);
        }
    }
}

}  // namespace
