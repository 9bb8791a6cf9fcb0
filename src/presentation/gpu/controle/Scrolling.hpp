#pragma once

#include <vector>

#include "engine/WeakRef.hpp"
#include "engine/input/Touch.hpp"
#include "engine/ui/ScrollContainer.hpp"

// One drag in a scrolling list. Once the finger has moved farther than 5 % of the list's visible
// height from where it began, every item of the list stops taking touches, so that lifting the
// finger on one does not choose it; at the end of the drag the items that took touches before
// take them again, and only those.
class Scrolling {
public:
    Scrolling(engine::ui::ScrollContainer& scrollContainer, const engine::Touch& toucher);

    void enCours(const engine::Touch& toucher);
    void termine();
    bool significatif() const { return _significatif; }

private:
    bool _significatif = false;
    engine::ui::ScrollContainer* _scrollContainer;
    double _yInitial;
    // Items made untouchable by this drag.
    std::vector<engine::WeakRef<engine::DisplayObject>> _rendusIntouchables;
};
