#pragma once

#include <string>

#include "engine/Signal.hpp"
#include "engine/WeakRef.hpp"
#include "engine/display/Geometry.hpp"

namespace engine {

class Container;
class Fingerprint;
class Stage;
class Renderer;
class TouchEvent;

// A node of the display tree: position, pivot, scale, rotation, opacity, visibility and whether
// it takes touches. Parents do not own their children unless given ownership (Container);
// a destroyed object leaves its parent by itself, without any stage signal of its own.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    void setPosition(double x, double y) {
        x_ = x;
        y_ = y;
    }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v) { pivotX_ = v; }
    void setPivotY(double v) { pivotY_ = v; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setScale(double v) { scaleX_ = scaleY_ = v; }
    // Radians, clockwise on screen (y points down).
    double rotation() const { return rotation_; }
    void setRotation(double radians) { rotation_ = radians; }
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Size of the bounds in the parent's space (for an object without parent, the space its own
    // transformation maps to); setting it changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    Container* parent() const { return parent_; }
    // The stage this object is on, or null.
    Stage* stage() const;
    // The topmost ancestor (this object when it has no parent).
    const DisplayObject& root() const;
    void removeFromParent();
    // True when this object is the other one or one of its ancestors.
    bool isAncestorOf(const DisplayObject& other) const;

    // Local space to parent space.
    Matrix transformationMatrix() const;
    // Local space to the target's space; null means the space of the topmost ancestor. Objects of
    // two separate trees are related through their roots, as if both roots shared one space.
    Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Bounds in the target's space; null means the topmost ancestor's space.
    virtual Rect boundsIn(const DisplayObject* targetSpace) const = 0;

    // The deepest visible, touchable object under the point (in local space), or null. Objects
    // that are invisible, untouchable or fully transparent are never hit.
    virtual DisplayObject* hitTest(Point local);

    // Draws the object; toWindow maps its parent's space to window pixels.
    virtual void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const = 0;
    // Adds what the object draws to the fingerprint: its place and look here, what it shows in
    // the subclasses (a container, its children's). Anything that changes its drawing changes it.
    virtual void fingerprint(Fingerprint& f) const;
    // True when the first thing it draws, drawn through parentToWindow, hides the whole of area
    // (window pixels): a fill under it would never show. False when unsure.
    virtual bool hidesFirst(const Rect& area, const Matrix& parentToWindow) const { return false; }

    WeakRef<DisplayObject> weak() { return {this, life_.watch()}; }

    Signal<> onAddedToStage;
    Signal<> onRemovedFromStage;
    // Touch events that start on this object or on one of its descendants (they bubble up).
    Signal<TouchEvent&> onTouch;

protected:
    // Helpers for subclasses.
    bool hitsLocalRect(const Rect& local, Point p) const;
    // False when the object and its subtree draw nothing (hidden or fully transparent).
    bool drawable() const { return visible_ && alpha_ > 0; }

private:
    friend class Container;
    void setParent(Container* parent);  // fires the stage signals when the stage changes
    void broadcastStageChange(bool added);

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    std::string name_;
    Container* parent_ = nullptr;
    LifeToken life_;
};

}  // namespace engine
