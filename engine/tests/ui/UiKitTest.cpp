// The UI kit: validation, buttons, switches, pickers, scrolling, the navigator and the theme,
// on a bare stage with touches fed by hand (no runtime needed).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Quad.hpp"
#include "engine/Stage.hpp"
#include "engine/TouchProcessor.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PickerList.hpp"
#include "engine/ui/ScreenNavigator.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/ToggleSwitch.hpp"

namespace {

using namespace engine;
using namespace engine::ui;

// The stage must stay declared before the touches: members are built in declaration order, and the
// processor is constructed from the stage.
struct Scene {
    Stage stage{720, 1280};
    TouchProcessor touches{stage};
    void tap(Point p) {
        touches.begin(0, p);
        touches.end(0, p);
    }
    // Goes through the midpoint, so the scroller sees two moves: from (100, 600) to (100, 400) the
    // finger passes (100, 500). The lift adds no distance of its own.
    void drag(Point from, Point to) {
        touches.begin(0, from);
        touches.move(0, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        touches.move(0, to);
        touches.end(0, to);
    }
};

// Counts its draws and gives itself a fixed size of 40 by 30, so a test can tell a drawn size from
// one set from outside.
class CountingControl : public Control {
public:
    int draws = 0;

protected:
    void draw() override {
        ++draws;
        setActualSize(40, 30);
    }
};

TEST(UiControl, DrawsOnlyWhenInvalidAndTheExplicitSizeWins) {
    CountingControl c;
    c.validate();
    c.validate();
    EXPECT_EQ(c.draws, 1);
    EXPECT_EQ(c.actualWidth(), 40);
    // A new size makes the control invalid again, hence the second draw. That draw still asks for
    // 40 by 30, yet 100 by 50 must come out.
    c.setSize(100, 50);
    c.validate();
    EXPECT_EQ(c.draws, 2);
    EXPECT_EQ(c.actualWidth(), 100);
    EXPECT_EQ(c.actualHeight(), 50);
    EXPECT_EQ(c.width(), 100);  // the bounds follow the control's size
}

// A press counts as a release only when the finger lifts inside the button while it still
// takes touches; an invisible skin does not stop the button from taking them.
TEST(UiButton, ReleasesOnlyWhenTheFingerLiftsOnAButtonThatTakesTouches) {
    // One press and lift: where the finger ends, what changes between the two, and how many
    // releases are expected. The button covers x 100 to 300 and y 100 to 200, so (150, 120) is
    // inside and (400, 120) is past its right edge.
    struct Cas {
        const char* nom;
        Point fin;
        bool intouchableAvantLaFin;
        bool skinInvisible;
        int liberations;
    };
    const Cas cas[] = {
        {"lifted inside", {150, 120}, false, false, 1},
        {"lifted outside", {400, 120}, false, false, 0},
        {"untouchable when lifted", {150, 120}, true, false, 0},
        {"alpha-0 skin", {150, 120}, false, true, 1},
    };
    for (const Cas& c : cas) {
        // A new scene per row keeps the touch and button state of one case out of the next.
        Scene s;
        auto& b = s.stage.emplaceChild<Button>();
        auto skin = std::make_unique<Quad>(1, 1, 0xFFFFFF);
        if (c.skinInvisible) skin->setAlpha(0);
        b.setDefaultSkin(std::move(skin));
        b.setSize(200, 100);
        b.setPosition(100, 100);
        b.validate();
        int n = 0;
        (void)b.onRelease.connect([&] { ++n; });
        // The hit must be the button itself, not the skin quad lying under the same point, and
        // this holds for the alpha-0 skin too.
        EXPECT_EQ(s.stage.hitTest({150, 120}), &b) << c.nom;
        s.touches.begin(0, {150, 120});
        EXPECT_EQ(b.state(), Button::State::Down) << c.nom;
        // Done after the press has put the button Down: the lift must then give no release, but
        // still bring the state back to Up.
        if (c.intouchableAvantLaFin) b.setTouchable(false);
        s.touches.move(0, c.fin);
        s.touches.end(0, c.fin);
        EXPECT_EQ(n, c.liberations) << c.nom;
        EXPECT_EQ(b.state(), Button::State::Up) << c.nom;
    }
}

TEST(UiButton, ShowsItsDownSkinWhilePressedAndTheDefaultOneWithoutIt) {
    for (bool avecSkinAppuye : {true, false}) {
        Scene s;
        auto& b = s.stage.emplaceChild<Button>();
        b.setDefaultSkin(std::make_unique<Quad>(10, 10, 0x111111));
        if (avecSkinAppuye) b.setDownSkin(std::make_unique<Quad>(10, 10, 0x222222));
        b.validate();
        // Kept as a pointer so the last check proves that the very same skin object is back, not
        // merely one that looks alike.
        DisplayObject* repos = &b.childAt(0);
        s.touches.begin(0, {5, 5});
        // Without a down skin, the default one has to remain the first child during the press.
        EXPECT_EQ(&b.childAt(0), avecSkinAppuye ? b.downSkin() : b.defaultSkin());
        s.touches.end(0, {5, 5});
        EXPECT_EQ(&b.childAt(0), repos);
    }
}

TEST(UiToggleSwitch, ATapFlipsItAndEveryChangeIsAnnounced) {
    Scene s;
    auto& t = s.stage.emplaceChild<ToggleSwitch>();
    t.validate();
    std::vector<bool> vus;
    (void)t.onChange.connect([&] { vus.push_back(t.isSelected()); });
    // The switch starts off, so this tap records true. The handler reads isSelected() itself,
    // which shows the state is already updated when onChange fires.
    s.tap({10, 10});
    t.setSelected(true);  // no change: nothing said
    t.setSelected(false);
    s.tap({500, 500});  // off the switch
    EXPECT_EQ(vus, (std::vector<bool>{true, false}));
}

TEST(UiPickerList, ItemsSelectTheFirstAndThePopUpChoosesOrCloses) {
    Scene s;
    auto& p = s.stage.emplaceChild<PickerList>();
    std::vector<int> vus;
    (void)p.onChange.connect([&] { vus.push_back(p.selectedIndex()); });
    p.button().minWidth = 200;
    p.button().minHeight = 60;
    // Setting the items selects index 0 and announces it, which gives the leading 0 in vus before
    // the explicit choice of 1.
    p.setItems({{"English", "en_US"}, {"Français", "fr_FR"}, {"Español", "es_ES"}});
    p.setSelectedIndex(1);
    EXPECT_EQ(vus, (std::vector<int>{0, 1}));
    p.validate();

    s.tap({p.actualWidth() / 2, p.actualHeight() / 2});
    ASSERT_TRUE(p.isOpen());
    ASSERT_EQ(p.popUpItemCount(), 3u);
    // Taps are given in stage coordinates, so the item's bounds are taken relative to the stage.
    // The 5 units added move the point off the corner into the item. The count is asserted first
    // because index 2 needs three items.
    const Rect troisieme = p.popUpItem(2)->boundsIn(&s.stage);
    s.tap({troisieme.x + 5, troisieme.y + 5});
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(p.selectedItem()->value, "es_ES");

    // Reopened with index 2 chosen, to show that closing from outside leaves the choice alone.
    p.open();
    s.tap({1, 1270});  // beside the list
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(p.selectedIndex(), 2);
    p.setItems({});
    EXPECT_EQ(p.selectedItem(), nullptr);
}

// The content is clipped to the window for hits too, and a drag scrolls within the limits.
TEST(UiScrollContainer, ClipsHitsToItsWindowAndScrollsByDrag) {
    Scene s;
    auto& sc = s.stage.emplaceChild<ScrollContainer>();
    sc.setPosition(0, 300);
    sc.setSize(720, 400);
    std::vector<Quad*> lignes;
    // Rows are 100 high and start every 110, leaving gaps of 10. The last one runs from 990 to
    // 1090, so with a window of 400 the scroll limit is 690.
    for (int i = 0; i < 10; ++i) {
        auto& q = sc.content().emplaceChild<Quad>(600, 100, 0x999999);
        q.setY(i * 110);
        lignes.push_back(&q);
    }
    sc.validate();
    EXPECT_EQ(sc.maxVerticalScrollPosition(), 1090 - 400);

    struct Cas {
        Point point;
        DisplayObject* touche;
    };
    // The window spans y 300 to 700. Unscrolled, y 650 is 350 in the content, inside row 3 (330 to
    // 430). At y 760 row 4 would be hit if it were not clipped, so the stage answers. At x 650 the
    // point is right of the 600-wide rows but still in the window, so the container answers.
    const Cas cas[] = {{{10, 310}, lignes[0]}, {{10, 650}, lignes[3]}, {{10, 760}, &s.stage}, {{650, 310}, &sc}};
    for (const Cas& c : cas) EXPECT_EQ(s.stage.hitTest(c.point), c.touche) << c.point.y;

    // Dragging up by 200 scrolls down by 200. Stage y 320 then falls on content y 220, exactly the
    // top edge of row 2.
    s.drag({100, 600}, {100, 400});
    EXPECT_EQ(sc.verticalScrollPosition(), 200);
    EXPECT_EQ(s.stage.hitTest({10, 320}), lignes[2]);
    // Moving down by 800 from position 200 would give -600; the position stops at 0. The finger
    // also leaves the window on the way.
    s.drag({100, 400}, {100, 1200});
    EXPECT_EQ(sc.verticalScrollPosition(), 0);
    s.drag({100, 600}, {100, 596});  // a jitter scrolls nothing
    EXPECT_EQ(sc.verticalScrollPosition(), 0);
}

// Exposes one event and one field under the names that the items below use; the strings must match
// on both sides.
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
    void initialize() override {
        journal_.push_back(compteur ? "initialise avec valeur" : "initialise sans valeur");
        onPret.emit(7);  // during set-up, already connected
    }

private:
    std::vector<std::string>& journal_;
};

TEST(UiScreenNavigator, ShowsInItsOrderAndDestroysTheOldScreenAtTheNextFrame) {
    std::vector<std::string> journal;  // outlives the screens, which log their end
    Scene s;
    auto& nav = s.stage.emplaceChild<ScreenNavigator>();
    Signal<> canal;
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

    // The expected journal fixes the order: the field is filled and the event connected before
    // initialize() runs.
    Screen* a = nav.showScreen("A");
    EXPECT_EQ(journal, (std::vector<std::string>{"initialise avec valeur", "pret 7"}));
    EXPECT_EQ(nav.showScreen("A"), a);  // already on display: nothing
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(a->actualWidth(), 0);  // not drawn before the frame
    nav.advance(0.016);
    EXPECT_EQ(a->actualWidth(), 720);

    // The old screen leaves the tree during this call but is only retired. The next advance
    // destroys it, after which a dangles.
    nav.showScreen("B");
    EXPECT_EQ(nav.activeScreenId(), "B");
    EXPECT_EQ(a->parent(), nullptr);  // hidden at once
    EXPECT_EQ(nav.retiredScreenCount(), 1u);
    EXPECT_EQ(journal.back(), "pret 7");
    nav.advance(0.016);
    EXPECT_EQ(journal.back(), "detruit");
    EXPECT_EQ(nav.retiredScreenCount(), 0u);
    nav.removeScreen("A");
    EXPECT_FALSE(nav.hasScreen("A"));
}

TEST(UiScreenNavigator, TheScreensJugglerRunsOnTheUiClockOnlyWhileOnDisplay) {
    std::vector<std::string> journal;  // outlives the screens, which log their end
    Scene s;
    auto& nav = s.stage.emplaceChild<ScreenNavigator>();
    ScreenItem i;
    i.make = [&] { return std::make_unique<EcranDeTest>(journal); };
    nav.addScreen("A", i);
    nav.addScreen("B", i);
    int appels = 0;
    // The repeat belongs to A's own juggler, not to the navigator, so its calls stop when B
    // replaces A.
    nav.showScreen("A")->juggler().repeatCall([&] { ++appels; }, 0.1);
    nav.advance(0.25);
    EXPECT_EQ(appels, 2);
    nav.showScreen("B");
    nav.advance(0.25);
    EXPECT_EQ(appels, 2);
}

// Adds nothing to Button: only its type differs, which is what the exact-type lookup is tested on.
class ButtonDerive : public Button {};

// Gives the theme a text colour that the test can recognise on a label.
class ThemeDeTest : public Theme {
public:
    using Theme::Theme;
    static ThemeLook apparence() {
        ThemeLook l;
        l.font.size = 12;
        l.textColor = 0x123456;
        return l;
    }
};

// The theme styles what reaches its stage by exact type; what a screen set before stays.
TEST(UiTheme, StylesControlsByExactTypeWhenTheyReachTheStage) {
    Scene s;
    // Declared after the scene, so the theme is destroyed before the stage it was given. The stage
    // colour is checked before any control is added.
    ThemeDeTest theme(s.stage, false, ThemeDeTest::apparence());
    EXPECT_EQ(s.stage.color(), 0x13171A);

    auto& vierge = s.stage.emplaceChild<Label>("a");
    ASSERT_TRUE(vierge.textFormat());
    EXPECT_EQ(vierge.textFormat()->color, 0x123456u);

    // The buttons join their parent while it has no stage, so styling has to reach them when the
    // whole subtree arrives. Moving the unique_ptr leaves the controls where they are, and both
    // references stay valid.
    auto conteneur = std::make_unique<Control>();
    auto& bouton = conteneur->emplaceChild<Button>();
    auto& derive = conteneur->emplaceChild<ButtonDerive>();
    s.stage.adoptChild(std::move(conteneur));
    EXPECT_TRUE(bouton.stateToSkinFunction());  // a descendant arriving with its parent
    EXPECT_FALSE(derive.stateToSkinFunction());
    // The derived button counts as themed although it got no skin function, so isThemed() does not
    // prove that a style was applied.
    EXPECT_TRUE(derive.isThemed());

    Label avant("b");
    avant.setTextFormat(TextFormat{nullptr, 30, 0xFF0000});
    Label& ajoute = static_cast<Label&>(s.stage.addChild(avant));
    EXPECT_EQ(ajoute.textFormat()->color, 0x123456u);  // the stock theme overrides; the game's keeps
    (void)ajoute;
}

}  // namespace
