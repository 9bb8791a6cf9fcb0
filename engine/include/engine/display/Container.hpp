#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Recycler.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

// Holds children drawn in order (later children on top). Children are either borrowed
// (addChild: the caller keeps the object alive; it leaves this container when destroyed)
// or owned (adoptChild: destroyed with the container or when removed).
//
// Adding a child that already has a parent moves it, and an owned child stays owned by its new
// parent. A move that keeps the object on the same stage fires no stage signal.
// While the container renders or hit-tests, children may be removed or destroyed: the walk
// rereads the list at every step (a sibling may be skipped for that pass) and an owned child
// removed meanwhile is destroyed only once the walk is over.
class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;

    DisplayObject& addChild(DisplayObject& child);
    DisplayObject& addChildAt(DisplayObject& child, std::size_t index);
    template <class T>
    T& adoptChild(std::unique_ptr<T> child) {
        T& ref = *child;
        adopt(std::unique_ptr<DisplayObject>(std::move(child)));
        return ref;
    }
    template <class T, class... Args>
    T& emplaceChild(Args&&... args) {
        return adoptChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Owned children are destroyed; borrowed ones are only detached.
    void removeChild(DisplayObject& child);
    void removeChildAt(std::size_t index);
    void removeChildren();

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject& childAt(std::size_t index) const { return *children_.at(index); }
    // -1 when not a child.
    int childIndex(const DisplayObject& child) const;
    bool contains(const DisplayObject& object) const { return isAncestorOf(object); }
    void setChildIndex(DisplayObject& child, std::size_t index);
    DisplayObject* childByName(const std::string& name) const;

    Rect boundsIn(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override;
    void fingerprint(Fingerprint& f) const override;
    // Its first child that draws decides.
    bool hidesFirst(const Rect& area, const Matrix& parentToWindow) const override;

private:
    friend class DisplayObject;
    void adopt(std::unique_ptr<DisplayObject> child);
    void detach(DisplayObject& child);  // by a child being destroyed
    // Takes the child out of both lists without any signal; gives its ownership if owned.
    std::unique_ptr<DisplayObject> release(std::size_t index);
    void insert(DisplayObject& child, std::size_t index, std::unique_ptr<DisplayObject> ownership);
    void endWalk() const;

    template <class T>
    using List = std::vector<T, RecyclingAllocator<T>>;
    List<DisplayObject*> children_;
    List<std::unique_ptr<DisplayObject>> owned_;
    mutable int walking_ = 0;                             // nested render/hitTest passes over children_
    mutable List<std::unique_ptr<DisplayObject>> dying_;  // removed during a walk
};

}  // namespace engine
