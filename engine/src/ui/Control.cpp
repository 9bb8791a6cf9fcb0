/*
 * Gives controls deferred drawing: changes mark the control invalid, and validate later runs draw
 * once for however many came in. Explicit sizes override what draw measures, and the resulting
 * actual size feeds bounds and hit tests.
 */
#include "engine/ui/Control.hpp"

#include <algorithm>

#include "engine/display/Stage.hpp"
#include "engine/ui/Theme.hpp"

namespace engine::ui {

Control::Control() {
    addedToStage_ = onAddedToStage.connect([this] { onStage(); });
}

Control::~Control() = default;

void Control::onStage() {
    if (!themed_) {
        if (Theme* theme = Theme::forStage(stage())) {
            // Set before apply, so a theme is applied at most once. With no theme found, the next
            // arrival on a stage tries again.
            themed_ = true;
            theme->apply(*this);
        }
    }
    ensureInitialized();
}

void Control::setWidth(double width) {
    if (explicitWidth_ == width) return;
    explicitWidth_ = width;
    invalidate();
}

void Control::setHeight(double height) {
    if (explicitHeight_ == height) return;
    explicitHeight_ = height;
    invalidate();
}

void Control::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void Control::invalidate() {
    // Changes a control makes to itself inside draw do not ask for another draw.
    if (!drawing_) invalid_ = true;
}

void Control::ensureInitialized() {
    if (initialized_) return;
    initialized_ = true;
    initialize();
}

void Control::validate() {
    ensureInitialized();
    if (!invalid_) return;
    invalid_ = false;
    drawing_ = true;
    draw();
    drawing_ = false;
}

void Control::validateTree(DisplayObject& root) {
    // The parent draws first, so sizes it gives its children are used in the same pass.
    if (auto* control = dynamic_cast<Control*>(&root)) control->validate();
    if (auto* container = dynamic_cast<Container*>(&root))
        for (std::size_t i = 0; i < container->numChildren(); ++i) validateTree(container->childAt(i));
}

void Control::setActualSize(double width, double height) {
    // Each axis is settled alone: an explicit width of 200 with a measured 150 by 40 gives 200 by
    // 40.
    actualWidth_ = hasExplicitWidth() ? explicitWidth_ : std::max(0.0, width);
    actualHeight_ = hasExplicitHeight() ? explicitHeight_ : std::max(0.0, height);
}

Rect Control::boundsIn(const DisplayObject* targetSpace) const {
    const Rect own = transformationMatrixTo(targetSpace).transformRect({0, 0, actualWidth_, actualHeight_});
    if (numChildren() == 0) return own;
    const Rect children = Container::boundsIn(targetSpace);
    // Without a size of its own, the control leaves its empty rectangle at the origin out of the
    // union.
    if (actualWidth_ <= 0 && actualHeight_ <= 0) return children;
    return own.united(children);
}

bool Control::insideOwnBounds(Point local) const {
    return local.x >= 0 && local.y >= 0 && local.x < actualWidth_ && local.y < actualHeight_;
}

DisplayObject* Control::hitTest(Point local) {
    if (!visible() || !touchable() || alpha() <= 0) return nullptr;
    if (DisplayObject* hit = Container::hitTest(local)) return hit;
    return hitsOwnBounds_ && insideOwnBounds(local) ? this : nullptr;
}

}  // namespace engine::ui
