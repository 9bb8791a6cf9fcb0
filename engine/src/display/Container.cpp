#include "engine/display/Container.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/display/Fingerprint.hpp"
#include "engine/display/Renderer.hpp"

namespace engine {

namespace {

// Keeps the walk count right whichever way a render or hit test leaves.
class WalkGuard {
public:
    WalkGuard(int& count, const Container& owner, void (Container::*end)() const) : owner_(owner), end_(end) {
        ++count;
    }
    ~WalkGuard() { (owner_.*end_)(); }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    const Container& owner_;
    void (Container::*end_)() const;
};

}  // namespace

Container::~Container() {
    // Children go one at a time, rereading the list, because a borrowed child's listeners may
    // destroy its siblings. Owned children die while still attached, so that their own borrowed
    // children are told they leave the stage.
    while (!children_.empty()) {
        DisplayObject* child = children_.back();
        std::unique_ptr<DisplayObject> ownership = release(children_.size() - 1);
        if (ownership)
            ownership.reset();
        else
            child->setParent(nullptr);
    }
    owned_.clear();
    dying_.clear();
}

DisplayObject& Container::addChild(DisplayObject& child) { return addChildAt(child, children_.size()); }

DisplayObject& Container::addChildAt(DisplayObject& child, std::size_t index) {
    if (&child == this || child.isAncestorOf(*this)) {
        engine::log::warning("Container", "addChild: an object cannot be added to itself or to one of its descendants");
        return child;
    }
    if (child.parent_ == this) {
        setChildIndex(child, index);
        return child;
    }
    if (index > children_.size()) {
        engine::log::warningLine("Container") << "addChildAt: index " << index << " is past the " << children_.size()
                                              << " children; the child is added on top";
        index = children_.size();
    }
    std::unique_ptr<DisplayObject> ownership;
    if (Container* old = child.parent_) ownership = old->release(static_cast<std::size_t>(old->childIndex(child)));
    insert(child, index, std::move(ownership));
    child.setParent(this);
    return child;
}

void Container::adopt(std::unique_ptr<DisplayObject> child) {
    if (!child) {
        engine::log::warning("Container", "adoptChild: no object given");
        return;
    }
    DisplayObject& ref = *child;
    if (ref.isAncestorOf(*this)) {
        engine::log::warning("Container", "adoptChild: an object cannot be adopted by one of its descendants");
        // Its real owner is further up the tree; destroying it here would pull the tree down.
        (void)child.release();
        return;
    }
    if (Container* old = ref.parent_) {
        // It was a borrowed child elsewhere; the caller's pointer is now the only owner.
        std::unique_ptr<DisplayObject> doubled = old->release(static_cast<std::size_t>(old->childIndex(ref)));
        (void)doubled.release();  // two owners would mean a double free: keep the caller's
    }
    insert(ref, children_.size(), std::move(child));
    ref.setParent(this);
}

void Container::removeChild(DisplayObject& child) {
    const int index = childIndex(child);
    if (index >= 0) removeChildAt(static_cast<std::size_t>(index));
}

void Container::removeChildAt(std::size_t index) {
    if (index >= children_.size()) {
        engine::log::warningLine("Container")
            << "removeChildAt: index " << index << " is past the " << children_.size() << " children";
        return;
    }
    DisplayObject* child = children_[index];
    std::unique_ptr<DisplayObject> ownership = release(index);
    child->setParent(nullptr);
    if (!ownership) return;
    if (child->parent_) {
        // A listener put it elsewhere while it left: its new parent keeps it alive.
        child->parent_->owned_.push_back(std::move(ownership));
    } else if (walking_ > 0) {
        dying_.push_back(std::move(ownership));
    }
    // Otherwise the owned child is destroyed here.
}

void Container::removeChildren() {
    // Bounded by the count at the start, in case listeners add children as others leave.
    for (std::size_t n = children_.size(); n > 0 && !children_.empty(); --n) removeChildAt(children_.size() - 1);
}

int Container::childIndex(const DisplayObject& child) const {
    const auto it = std::find(children_.begin(), children_.end(), &child);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void Container::setChildIndex(DisplayObject& child, std::size_t index) {
    const int current = childIndex(child);
    if (current < 0) {
        engine::log::warning("Container", "setChildIndex: the object is not a child of this container");
        return;
    }
    index = std::min(index, children_.size() - 1);
    const auto from = children_.begin() + current;
    const auto to = children_.begin() + static_cast<std::ptrdiff_t>(index);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else if (to < from)
        std::rotate(to, from, from + 1);
}

DisplayObject* Container::childByName(const std::string& name) const {
    for (DisplayObject* c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

Rect Container::boundsIn(const DisplayObject* targetSpace) const {
    Rect result;
    bool any = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const DisplayObject& c = *children_[i];
        if (!c.visible()) continue;
        const Rect r = c.boundsIn(targetSpace);
        result = any ? result.united(r) : r;
        any = true;
    }
    if (any) return result;
    const Point origin = transformationMatrixTo(targetSpace).apply({0, 0});
    return {origin.x, origin.y, 0, 0};
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible() || !touchable() || alpha() <= 0) return nullptr;
    WalkGuard guard(walking_, *this, &Container::endWalk);
    for (std::size_t i = children_.size(); i-- > 0;) {
        if (i >= children_.size()) continue;  // the list shrank under us
        DisplayObject& c = *children_[i];
        if (!c.drawable() || !c.touchable()) continue;
        const Matrix m = c.transformationMatrix();
        if (m.determinant() == 0) continue;  // flattened to nothing: covers no area
        if (DisplayObject* hit = c.hitTest(m.inverted().apply(local))) return hit;
    }
    return nullptr;
}

void Container::render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (!drawable()) return;
    const double a = parentAlpha * alpha();
    if (a <= 0) return;
    const Matrix toWindow = parentToWindow * transformationMatrix();
    WalkGuard guard(walking_, *this, &Container::endWalk);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Children live apart on the heap: asking for the next ones early hides most of the
        // memory wait that a walk over a thousand pictures would otherwise pay child by child.
        if (i + 2 < children_.size()) __builtin_prefetch(children_[i + 2]);
        const DisplayObject& c = *children_[i];
        // A still backdrop's passes leave out what it stands for, or end at it.
        if (renderer.inPass()) {
            if (renderer.stopped()) break;
            if (renderer.leavesOut(c)) continue;
        }
        if (c.drawable()) c.render(renderer, toWindow, a);
    }
}

void Container::fingerprint(Fingerprint& f) const {
    DisplayObject::fingerprint(f);
    if (!drawable()) return;
    f.add(children_.size());
    for (const DisplayObject* c : children_) c->fingerprint(f);
}

bool Container::hidesFirst(const Rect& area, const Matrix& parentToWindow) const {
    if (!drawable() || alpha() < 1) return false;
    const Matrix toWindow = parentToWindow * transformationMatrix();
    for (const DisplayObject* c : children_)
        if (c->drawable()) return c->hidesFirst(area, toWindow);
    return false;
}

void Container::detach(DisplayObject& child) {
    const auto it = std::find(children_.begin(), children_.end(), &child);
    if (it != children_.end()) children_.erase(it);
}

std::unique_ptr<DisplayObject> Container::release(std::size_t index) {
    DisplayObject* child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->get() == child) {
            std::unique_ptr<DisplayObject> p = std::move(*it);
            owned_.erase(it);
            return p;
        }
    }
    return nullptr;
}

void Container::insert(DisplayObject& child, std::size_t index, std::unique_ptr<DisplayObject> ownership) {
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), &child);
    if (ownership) owned_.push_back(std::move(ownership));
}

void Container::endWalk() const {
    if (--walking_ > 0 || dying_.empty()) return;
    auto doomed = std::move(dying_);
    dying_.clear();
    for (auto& o : doomed) {
        if (o->parent_) o->parent_->owned_.push_back(std::move(o));  // re-added meanwhile
    }
    // The rest are destroyed as doomed goes.
}

}  // namespace engine
