/*
 * Gives every object in the display tree its placement, size, hit test and stage signals. Each
 * object's own matrix comes from its position, pivot, scale and rotation, and conversions between
 * spaces multiply these matrices along the parent links. Container edits its child list first and
 * then calls setParent(), which compares the stage before and after and tells the whole subtree if
 * it changed.
 */
#include "engine/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/Recycler.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Fingerprint.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

namespace {

// The part of the way from an object up to (not including) the ancestor.
Matrix matrixUpTo(const DisplayObject& from, const DisplayObject* ancestor) {
    // Each parent's matrix goes on the left, so the innermost applies first. A child at x = 5 in a
    // parent at x = 10 with scale 2 has its origin at 5 * 2 + 10 = 20.
    Matrix m;
    for (const DisplayObject* o = &from; o && o != ancestor; o = o->parent()) m = o->transformationMatrix() * m;
    return m;
}

}  // namespace

// detach() only takes the pointer out of the parent's child list, which would otherwise keep
// pointing at a dead object.
DisplayObject::~DisplayObject() {
    // The object leaves silently: its derived parts are gone, so no listener may look at it.
    if (parent_) parent_->detach(*this);
}

void DisplayObject::setAlpha(double v) {
    // std::clamp would let NaN through, since comparisons with it are false.
    if (std::isnan(v)) v = 0;
    alpha_ = std::clamp(v, 0.0, 1.0);
}

// This is the width of the box in the parent's space, rotation included: an object 100 x 50 after
// a quarter turn is 50 wide.
double DisplayObject::width() const {
    if (parent_) return boundsIn(parent_).width;
    return transformationMatrix().transformRect(boundsIn(this)).width;
}

double DisplayObject::height() const {
    if (parent_) return boundsIn(parent_).height;
    return transformationMatrix().transformRect(boundsIn(this)).height;
}

void DisplayObject::setWidth(double w) {
    double actual;
    // A zero scale has flattened the object and its natural width cannot be divided out, so it is
    // measured again at scale 1.
    if (scaleX_ == 0 || std::isnan(scaleX_)) {
        scaleX_ = 1;
        actual = width();
    } else {
        actual = std::abs(width() / scaleX_);
    }
    // An unrotated object 200 wide at scale 2 has a natural width of 100, so asking for 300 sets
    // the scale to 3. An object with no width keeps its scale, as there is nothing to stretch.
    if (actual != 0) scaleX_ = w / actual;
}

// Follows the same steps as setWidth(), on scaleY_.
void DisplayObject::setHeight(double h) {
    double actual;
    if (scaleY_ == 0 || std::isnan(scaleY_)) {
        scaleY_ = 1;
        actual = height();
    } else {
        actual = std::abs(height() / scaleY_);
    }
    if (actual != 0) scaleY_ = h / actual;
}

// Null when the topmost object is not a Stage, that is, while the tree is detached.
Stage* DisplayObject::stage() const {
    const DisplayObject& top = root();
    return const_cast<Stage*>(dynamic_cast<const Stage*>(&top));
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void DisplayObject::removeFromParent() {
    // If the parent owns this object, the call can destroy it, so nothing may touch the object
    // afterwards.
    if (parent_) parent_->removeChild(*this);
}

// An object counts as its own ancestor, which transformationMatrixTo() relies on when one space
// contains the other.
bool DisplayObject::isAncestorOf(const DisplayObject& other) const {
    for (const DisplayObject* o = &other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

Matrix DisplayObject::transformationMatrix() const {
    // Skips the sine and cosine when unrotated. The offset puts the pivot at (x_, y_): with x_
    // 100, pivotX_ 10 and scaleX_ 2 it is 80, and 80 + 10 * 2 = 100.
    if (rotation_ == 0) return {scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_};
    const double cs = std::cos(rotation_);
    const double sn = std::sin(rotation_);
    const double a = scaleX_ * cs;
    const double b = scaleX_ * sn;
    const double c = -scaleY_ * sn;
    const double d = scaleY_ * cs;
    return {a, b, c, d, x_ - (a * pivotX_ + c * pivotY_), y_ - (b * pivotX_ + d * pivotY_)};
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    // A null target means the space of the topmost object, whose own matrix is left out.
    if (targetSpace == nullptr) return matrixUpTo(*this, &root());
    if (targetSpace == parent_) return transformationMatrix();

    // Nearest common ancestor; without one, both roots stand for the same space.
    const DisplayObject* common = nullptr;
    for (const DisplayObject* o = this; o && !common; o = o->parent_)
        if (o->isAncestorOf(*targetSpace)) common = o;
    const DisplayObject* mine = common ? common : &root();
    const DisplayObject* theirs = common ? common : &targetSpace->root();
    // The roots' own transformations are not part of "their space".
    const Matrix up = mine == this ? Matrix{} : matrixUpTo(*this, mine);
    const Matrix targetUp = theirs == targetSpace ? Matrix{} : matrixUpTo(*targetSpace, theirs);
    // Goes up to the shared space, then back down into the target. For siblings at x = 30 and x =
    // 10, this object's origin lands at 30 - 10 = 20.
    return targetUp.inverted() * up;
}

Point DisplayObject::localToGlobal(Point local) const { return transformationMatrixTo(nullptr).apply(local); }

Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrixTo(nullptr).inverted().apply(global);
}

void DisplayObject::fingerprint(Fingerprint& f) const {
    // The address is included so that swapping in another object with equal values still changes
    // the result. touchable_ is left out because it does not affect the picture.
    f.add(static_cast<const void*>(this));
    for (const double v : {x_, y_, pivotX_, pivotY_, scaleX_, scaleY_, rotation_, alpha_}) f.add(v);
    f.add(visible_);
}

// The default tests the object's own bounds; Container overrides it to search its children from
// the top down.
DisplayObject* DisplayObject::hitTest(Point local) { return hitsLocalRect(boundsIn(this), local) ? this : nullptr; }

bool DisplayObject::hitsLocalRect(const Rect& local, Point p) const {
    return visible_ && touchable_ && alpha_ > 0 && local.contains(p);
}

void DisplayObject::setParent(Container* parent) {
    const Stage* before = stage();
    parent_ = parent;
    const Stage* after = stage();
    if (before == after) return;
    if (before) broadcastStageChange(false);
    // Listeners told of the removal may have moved the object again, so the stage is read afresh
    // before anything is announced.
    if (after && stage() == after) broadcastStageChange(true);
}

void DisplayObject::broadcastStageChange(bool added) {
    // Listeners may reshape the tree, so the subtree is noted first and each object is told
    // only if it is still alive and still where the signal says.
    std::vector<WeakRef<DisplayObject>, RecyclingAllocator<WeakRef<DisplayObject>>> subtree;
    std::vector<DisplayObject*, RecyclingAllocator<DisplayObject*>> pending{this};
    while (!pending.empty()) {
        DisplayObject* o = pending.back();
        pending.pop_back();
        subtree.push_back(o->weak());
        // Children are pushed last to first, so they come off the stack in order and a parent is
        // noted before its children.
        if (auto* c = dynamic_cast<Container*>(o))
            for (std::size_t i = c->children_.size(); i-- > 0;) pending.push_back(c->children_[i]);
    }
    for (const auto& ref : subtree) {
        DisplayObject* o = ref.get();
        // With added true, an object that an earlier listener took off the stage has no stage()
        // any more and is skipped.
        if (!o || (o->stage() != nullptr) != added) continue;
        (added ? o->onAddedToStage : o->onRemovedFromStage).emit();
    }
}

}  // namespace engine
