// The screen navigator: its items, the order in which it shows a screen, and the screens' clock.
#include "engine/ui/ScreenNavigator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/UiScene.hpp"

namespace {

using namespace engine;
using namespace engine::ui;
using enginetest::UiScene;

// Writes its set-up and its end into a journal that the test owns, so the navigator's order of
// steps can be checked as a list of strings.
class EcranDeTest : public Screen {
public:
    EcranDeTest(std::vector<std::string>& journal) : journal_(journal) {
        exposeEvent("onPret", onPret);
        exposeField("compteur", compteur);
    }
    ~EcranDeTest() override { journal_.push_back("detruit"); }
    Signal<int> onPret;
    Signal<>* compteur = nullptr;

protected:
    // The first entry tells whether compteur was filled before set-up. The 7 shows up as "pret 7"
    // only if the item's handler was connected by then.
    void initialize() override {
        journal_.push_back(compteur ? "initialise avec valeur" : "initialise sans valeur");
        onPret.emit(7);  // during set-up, already connected
    }

private:
    std::vector<std::string>& journal_;
};

TEST(UiScreenNavigator, ShowsInItsOrderAndDestroysTheOldScreenAtTheNextFrame) {
    std::vector<std::string> journal;  // outlives the screens, which log their end
    UiScene s;
    auto& nav = s.stage.emplaceChild<ScreenNavigator>();
    Signal<> canal;
    // Builds a fresh item per call. The lambdas capture journal and canal by reference, not the
    // local i, so they stay valid after the return.
    auto item = [&] {
        ScreenItem i;
        i.make = [&] { return std::make_unique<EcranDeTest>(journal); };
        i.event<int>("onPret", [&](int v) { journal.push_back("pret " + std::to_string(v)); });
        i.field<Signal<>*>("compteur", &canal);
        return i;
    };
    nav.addScreen("A", item());
    nav.addScreen("B", item());
    EXPECT_THROW(nav.addScreen("A", item()), std::invalid_argument);
    EXPECT_THROW(nav.removeScreen("C"), std::invalid_argument);
    EXPECT_THROW(nav.showScreen("C"), std::invalid_argument);

    Screen* a = nav.showScreen("A");
    EXPECT_EQ(journal, (std::vector<std::string>{"initialise avec valeur", "pret 7"}));
    EXPECT_EQ(nav.showScreen("A"), a);  // already on display: nothing
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(a->actualWidth(), 0);  // not drawn before the frame
    nav.advance(0.016);
    EXPECT_EQ(a->actualWidth(), 720);

    nav.showScreen("B");
    EXPECT_EQ(nav.activeScreenId(), "B");
    EXPECT_EQ(a->parent(), nullptr);  // hidden at once
    // The last journal entry is now B's own "pret 7", so it is this count that shows A still
    // exists.
    EXPECT_EQ(nav.retiredScreenCount(), 1u);
    EXPECT_EQ(journal.back(), "pret 7");
    // This frame destroys the screen behind a, so the pointer must not be used from here on.
    nav.advance(0.016);
    EXPECT_EQ(journal.back(), "detruit");
    EXPECT_EQ(nav.retiredScreenCount(), 0u);
    nav.removeScreen("A");
    EXPECT_FALSE(nav.hasScreen("A"));
}

TEST(UiScreenNavigator, TheScreensJugglerRunsOnTheUiClockOnlyWhileOnDisplay) {
    std::vector<std::string> journal;  // outlives the screens, which log their end
    UiScene s;
    auto& nav = s.stage.emplaceChild<ScreenNavigator>();
    ScreenItem i;
    i.make = [&] { return std::make_unique<EcranDeTest>(journal); };
    // One item serves both ids, since make builds a new screen at each call. It sets no field, so
    // compteur stays null.
    nav.addScreen("A", i);
    nav.addScreen("B", i);
    int appels = 0;
    nav.showScreen("A")->juggler().repeatCall([&] { ++appels; }, 0.1);
    // 0.25 s holds two periods of 0.1 s. The second advance brings the total to 0.5 s, so a
    // juggler still running would have raised the count.
    nav.advance(0.25);
    EXPECT_EQ(appels, 2);
    nav.showScreen("B");
    nav.advance(0.25);
    EXPECT_EQ(appels, 2);
}

}  // namespace
