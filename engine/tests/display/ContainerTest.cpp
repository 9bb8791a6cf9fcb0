/*
 * Exercises the tree of display objects: the order of children, who owns them, their combined
 * bounds, hit testing and rendering. Probe stands in for a real leaf and reports its drawing and
 * its death through pointers that the test supplies. A container either borrows a child, through
 * addChild, or owns it, through adoptChild and emplaceChild, and much here turns on that
 * difference. The last tests change the tree from inside a render, when the container is still
 * walking its children.
 */
#include "engine/display/Container.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/display/Renderer.hpp"

namespace {

using engine::Container;
using engine::DisplayObject;
using engine::Matrix;
using engine::Point;
using engine::Rect;
using engine::Renderer;

// A square leaf that notes when it is drawn and when it dies, and can run a hook while drawn.
class Probe : public DisplayObject {
public:
    // log and destroyed are borrowed and may be null; when given, they must outlive the probe,
    // since its destructor still writes through destroyed.
    explicit Probe(std::string name = {}, double size = 10, std::vector<std::string>* log = nullptr,
                   bool* destroyed = nullptr)
        : size_(size), log_(log), destroyed_(destroyed) {
        setName(std::move(name));
    }
    ~Probe() override {
        if (destroyed_) *destroyed_ = true;
    }
    // Maps the square at the local origin into the target's space, so a turned or scaled probe
    // yields the upright rectangle around it.
    Rect boundsIn(const DisplayObject* target) const override {
        return transformationMatrixTo(target).transformRect({0, 0, size_, size_});
    }
    // The name is logged before the hook runs, so a probe whose hook removes it from the tree is
    // still on record. Nothing is drawn, which lets the tests pass a Renderer without a device.
    void render(Renderer&, const Matrix&, double parentAlpha) const override {
        lastAlpha = parentAlpha * alpha();
        if (log_) log_->push_back(name());
        if (onRender) onRender();
    }
    std::function<void()> onRender;
    // Mutable because render is const; -1 means not drawn yet, a value that no real alpha gives.
    mutable double lastAlpha = -1;

private:
    double size_;
    std::vector<std::string>* log_;
    bool* destroyed_;
};

std::vector<std::string> names(const Container& c) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < c.numChildren(); ++i) out.push_back(c.childAt(i).name());
    return out;
}

using Names = std::vector<std::string>;

TEST(ContainerTest, ChildOrderOperations) {
    Container box;
    Probe a("a"), b("b"), c("c"), d("d");
    box.addChild(a);
    box.addChild(b);
    box.addChild(c);
    // Inserting at 1 pushes b and c up by one place.
    box.addChildAt(d, 1);
    EXPECT_EQ(names(box), (Names{"a", "d", "b", "c"}));
    box.setChildIndex(a, 99);  // past the end: on top
    EXPECT_EQ(names(box), (Names{"d", "b", "c", "a"}));
    box.setChildIndex(c, 0);
    EXPECT_EQ(names(box), (Names{"c", "d", "b", "a"}));
    box.addChild(d);  // adding a child again brings it to the top
    EXPECT_EQ(names(box), (Names{"c", "b", "a", "d"}));
    box.removeChildAt(1);
    box.removeChildAt(42);  // out of range: nothing happens
    EXPECT_EQ(names(box), (Names{"c", "a", "d"}));
    EXPECT_EQ(b.parent(), nullptr);
    // An object that is not a child has index -1, which is why the result is signed.
    EXPECT_EQ(box.childIndex(b), -1);
    EXPECT_EQ(box.childIndex(d), 2);
    EXPECT_EQ(box.childByName("a"), &a);
    EXPECT_EQ(box.childByName("zz"), nullptr);
    // An index past the end is clamped when adding, so b lands on top, while removing at such an
    // index does nothing.
    box.addChildAt(b, 50);
    EXPECT_EQ(names(box), (Names{"c", "a", "d", "b"}));
    box.removeChildren();
    EXPECT_EQ(box.numChildren(), 0u);
    EXPECT_EQ(a.parent(), nullptr);
}

TEST(ContainerTest, ATreeCannotContainItself) {
    Container top, middle;
    Probe leaf("leaf");
    top.addChild(middle);
    middle.addChild(leaf);
    top.addChild(top);
    // top already holds middle, so accepting this would close a loop and any walk up the parents
    // or down the children would not end. Both calls are ignored and the tree stays as it was.
    middle.addChild(top);
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(top.numChildren(), 1u);
    EXPECT_EQ(middle.numChildren(), 1u);
    EXPECT_TRUE(top.contains(leaf));
    EXPECT_FALSE(middle.contains(top));
}

TEST(ContainerTest, OwnedChildrenDieWithTheirContainerOrWhenRemoved) {
    bool first = false, second = false;
    {
        Container box;
        auto& p1 = box.adoptChild(std::make_unique<Probe>("p1", 10, nullptr, &first));
        box.emplaceChild<Probe>("p2", 10, nullptr, &second);
        EXPECT_EQ(p1.parent(), &box);
        // The container holds the only ownership, so removal destroys the probe at once and p1
        // must not be used after this.
        box.removeChild(p1);
        EXPECT_TRUE(first);
        EXPECT_FALSE(second);
    }
    EXPECT_TRUE(second);
}

TEST(ContainerTest, BorrowedChildrenOutliveTheContainerAndLeaveItWhenDestroyed) {
    auto box = std::make_unique<Container>();
    Probe kept("kept");
    {
        // Dies at the end of this block, before the container; its destructor has to take it out
        // of the child list, or the box would keep a dangling pointer.
        Probe shortLived("short");
        box->addChild(kept);
        box->addChild(shortLived);
        EXPECT_EQ(box->numChildren(), 2u);
    }
    EXPECT_EQ(names(*box), (Names{"kept"}));
    box.reset();
    // The container clears the parent of a child it only borrowed, since that child lives on and
    // would otherwise point at a destroyed box.
    EXPECT_EQ(kept.parent(), nullptr);
}

TEST(ContainerTest, MovingAChildKeepsHowItIsHeld) {
    bool ownedGone = false, borrowedGone = false;
    Container to;
    auto borrowed = std::make_unique<Probe>("b", 10, nullptr, &borrowedGone);
    {
        Container from;
        auto& owned = from.emplaceChild<Probe>("o", 10, nullptr, &ownedGone);
        from.addChild(*borrowed);
        // Takes a plain reference, yet ownership moves along with the child: from gives it up and
        // to becomes responsible for destroying it.
        to.addChild(owned);
        to.addChild(*borrowed);
        EXPECT_EQ(from.numChildren(), 0u);
    }
    EXPECT_FALSE(ownedGone) << "the old parent no longer owns it";
    EXPECT_EQ(names(to), (Names{"o", "b"}));
    // One call with two outcomes: the owned child is destroyed, the borrowed one merely let go.
    to.removeChildren();
    EXPECT_TRUE(ownedGone) << "the new parent owns it";
    EXPECT_FALSE(borrowedGone);
}

TEST(ContainerTest, BoundsUniteVisibleChildrenAndAnEmptyContainerIsItsPosition) {
    Container root, box;
    root.addChild(box);
    box.setPosition(100, 200);
    EXPECT_EQ(box.boundsIn(&root), (Rect{100, 200, 0, 0}));
    Probe a("a", 10), b("b", 10), hidden("hidden", 500);
    box.addChild(a);
    box.addChild(b);
    box.addChild(hidden);
    hidden.setVisible(false);
    a.setPosition(-10, 0);
    b.setPosition(20, 5);
    // In the box, a covers x -10..0 and y 0..10, b covers x 20..30 and y 5..15, together (-10, 0)
    // with size 40 x 15. The position adds (100, 200).
    EXPECT_EQ(box.boundsIn(&root), (Rect{90, 200, 40, 15}));
    EXPECT_EQ(box.boundsIn(&box), (Rect{-10, 0, 40, 15}));
    box.setScale(2);
    // Scaling works about the box's origin, so the left edge moves too: 100 - 10 * 2 = 80.
    EXPECT_EQ(box.boundsIn(&root), (Rect{80, 200, 80, 30}));
    EXPECT_EQ(box.width(), 80);
}

class HitTest : public testing::Test {
protected:
    // Two overlapping squares in a group, and one square under the group.
    void SetUp() override {
        // Children added later lie on top, so under has to be added before the group.
        root.addChild(under);
        root.addChild(group);
        group.addChild(low);
        group.addChild(high);
        under.setPosition(0, 0);
        // low now covers 100..110 on both axes and high 105..115, so they share only 105..110.
        group.setPosition(100, 100);
        high.setPosition(5, 5);
        under.setScale(20);  // 200 x 200: lies under everything
    }
    DisplayObject* at(double x, double y) { return root.hitTest({x, y}); }
    Container root, group;
    Probe under{"under"}, low{"low"}, high{"high"};
};

TEST_F(HitTest, TopMostDeepestObjectWins) {
    EXPECT_EQ(at(107, 107), &high);
    EXPECT_EQ(at(102, 102), &low);
    // The group has no surface of its own: where none of its children is hit, the touch falls
    // through to what lies below.
    EXPECT_EQ(at(150, 150), &under);
    EXPECT_EQ(at(250, 150), nullptr);
}

TEST_F(HitTest, HiddenTransparentOrUntouchableObjectsLetTouchesThrough) {
    high.setVisible(false);
    EXPECT_EQ(at(107, 107), &low);
    low.setAlpha(0);
    EXPECT_EQ(at(107, 107), &under);
    // low stays at alpha 0 from here on, so with high out of reach as well only under can answer.
    high.setVisible(true);
    group.setTouchable(false);  // hides its whole subtree, though the children are touchable
    EXPECT_EQ(at(107, 107), &under);
    group.setTouchable(true);
    // A scale of zero has no inverse, so the point cannot be carried into local space and has to
    // count as a miss.
    high.setScaleX(0);  // flattened: covers nothing
    EXPECT_EQ(at(107, 107), &under);
}

TEST_F(HitTest, PointsFollowTheContainersTransform) {
    group.setRotation(std::numbers::pi / 2);  // local x now points down: low covers x 90..100
    // The quarter turn sends local (x, y) to (100 - y, 100 + x), so this point is local (2, 5),
    // inside low and left of high. The next one is local (2, -5), outside both.
    EXPECT_EQ(at(95, 102), &low);
    EXPECT_EQ(at(105, 102), &under);
}

TEST(ContainerRenderTest, DrawsInTreeOrderSkippingHiddenSubtreesAndPassingAlphaDown) {
    std::vector<std::string> log;
    Container root, group, hidden;
    Probe a("a", 10, &log), b("b", 10, &log), c("c", 10, &log), d("d", 10, &log);
    root.addChild(a);
    root.addChild(group);
    group.addChild(b);
    group.addChild(c);
    root.addChild(hidden);
    hidden.addChild(d);
    hidden.setVisible(false);
    group.setAlpha(0.5);
    c.setAlpha(0.5);
    Renderer renderer(nullptr);
    root.render(renderer, Matrix{}, 1.0);
    EXPECT_EQ(log, (Names{"a", "b", "c"}));
    // The product of the root's 1.0, the group's 0.5 and its own 0.5.
    EXPECT_DOUBLE_EQ(c.lastAlpha, 0.25);
    log.clear();
    // An alpha of zero skips the whole subtree, so b and c are not even asked to draw.
    group.setAlpha(0);
    hidden.setVisible(true);
    root.render(renderer, Matrix{}, 1.0);
    EXPECT_EQ(log, (Names{"a", "d"}));
}

TEST(ContainerRenderTest, ChildrenRemovedOrDestroyedDuringARenderAreSafe) {
    std::vector<std::string> log;
    bool victimGone = false, selfGone = false;
    Container root;
    auto& saboteur = root.emplaceChild<Probe>("saboteur", 10, &log, &selfGone);
    auto& victim = root.emplaceChild<Probe>("victim", 10, &log, &victimGone);
    Probe after("after", 10, &log);
    root.addChild(after);
    // Runs in the middle of root's walk over its children. Both removed probes are owned by root,
    // so their destruction must wait: freeing the saboteur here would destroy the very function
    // that is running.
    saboteur.onRender = [&] {
        root.removeChild(victim);
        EXPECT_FALSE(victimGone) << "destroyed only once the walk is over";
        root.removeChild(saboteur);  // its own render is still running
    };
    Renderer renderer(nullptr);
    root.render(renderer, Matrix{}, 1.0);
    EXPECT_TRUE(victimGone);
    EXPECT_TRUE(selfGone);
    EXPECT_EQ(names(root), (Names{"after"}));
    EXPECT_EQ(log.front(), "saboteur");
    // The victim is still alive when its turn would come, but it has left the tree and must not be
    // drawn.
    EXPECT_EQ(std::count(log.begin(), log.end(), "victim"), 0);
}

TEST(ContainerRenderTest, ABorrowedChildDestroyedDuringARenderLeavesSafely) {
    std::vector<std::string> log;
    Container root;
    Probe first("first", 10, &log);
    auto doomed = std::make_unique<Probe>("doomed", 10, &log);
    Probe last("last", 10, &log);
    root.addChild(first);
    root.addChild(*doomed);
    root.addChild(last);
    // The container cannot put off this death because it does not own the probe. The walk has to
    // notice that the entry is gone and still reach last.
    first.onRender = [&] { doomed.reset(); };
    Renderer renderer(nullptr);
    root.render(renderer, Matrix{}, 1.0);
    EXPECT_EQ(log, (Names{"first", "last"}));
}

}  // namespace
