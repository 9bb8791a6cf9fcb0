#pragma once

#include <string>
#include <vector>

#include "engine/display/Container.hpp"

namespace engine::ui {

// The base of the UI kit's controls: a container with an explicit or measured size and a
// validation pass. A change invalidates the control; validate() then runs draw() once, where the
// control measures and lays out its parts, so that its size is known before a parent places it.
// Nothing validates by itself: the screen navigator validates the tree on display every frame,
// and a parent validates a child it needs to measure.
//
// When a control first reaches a stage that has a theme, the theme configures it before its
// set-up (initialize) runs; whatever is set on it afterwards wins over the theme.
class Control : public Container {
public:
    Control();
    ~Control() override;

    // The size given by its owner; setting one hides DisplayObject's scale-based setter.
    double explicitWidth() const { return explicitWidth_; }
    double explicitHeight() const { return explicitHeight_; }
    bool hasExplicitWidth() const { return explicitWidth_ >= 0; }
    bool hasExplicitHeight() const { return explicitHeight_ >= 0; }
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height);
    // The size the last draw settled on (the explicit one when given).
    double actualWidth() const { return actualWidth_; }
    double actualHeight() const { return actualHeight_; }

    void invalidate();
    bool isInvalid() const { return invalid_; }
    // Runs the set-up once, then draw() when invalid.
    void validate();
    // Runs the set-up now if it has not run (it runs by itself on reaching a stage).
    void ensureInitialized();
    // Validates every control of the subtree, parents before their children.
    static void validateTree(DisplayObject& root);

    // Names a theme may pick a look by (the parts of composite controls carry one).
    std::vector<std::string>& styleNames() { return styleNames_; }
    const std::vector<std::string>& styleNames() const { return styleNames_; }
    bool isThemed() const { return themed_; }

    // Where children of this control go; a scroll container puts them in its moving content.
    virtual Container& content() { return *this; }

    Rect boundsIn(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;

protected:
    // Once, before the first draw.
    virtual void initialize() {}
    // The base takes its explicit size (0 where none is given).
    virtual void draw() { setActualSize(0, 0); }
    // The explicit size wins over the measured one on each axis.
    void setActualSize(double width, double height);
    // A control that takes touches on its whole rectangle, even where no child is drawn.
    void setHitsOwnBounds(bool on) { hitsOwnBounds_ = on; }
    bool hitsOwnBounds() const { return hitsOwnBounds_; }
    bool insideOwnBounds(Point local) const;

private:
    void onStage();

    double explicitWidth_ = -1;
    double explicitHeight_ = -1;
    double actualWidth_ = 0;
    double actualHeight_ = 0;
    bool invalid_ = true;
    bool drawing_ = false;
    bool initialized_ = false;
    bool themed_ = false;
    bool hitsOwnBounds_ = false;
    std::vector<std::string> styleNames_;
    ScopedConnection addedToStage_;
};

}  // namespace engine::ui
