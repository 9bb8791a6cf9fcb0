/*
 * Tells a drag from a tap by the vertical distance from the first touch, and blocks the list's
 * items until the drag ends.
 */
#include "presentation/gpu/controle/Scrolling.hpp"

#include <cmath>

Scrolling::Scrolling(engine::ui::ScrollContainer& scrollContainer, const engine::Touch& toucher)
    : _scrollContainer(&scrollContainer), _yInitial(toucher.location(scrollContainer).y) {}

void Scrolling::enCours(const engine::Touch& toucher) {
    const double distance = toucher.location(*_scrollContainer).y - _yInitial;
    // With a visible height of 400, a move of 20 is still a tap and 21 is a drag.
    if (std::abs(distance) <= 0.05 * _scrollContainer->actualHeight()) return;
    _significatif = true;
    engine::Container& contenu = _scrollContainer->content();
    for (std::size_t i = 0; i < contenu.numChildren(); ++i) {
        engine::DisplayObject& objet = contenu.childAt(i);
        // Runs again at each later move, so this test also keeps an item from being recorded
        // twice.
        if (!objet.touchable()) continue;
        objet.setTouchable(false);
        // Held weakly, since an item may be destroyed before the drag ends.
        _rendusIntouchables.push_back(objet.weak());
    }
}

void Scrolling::termine() {
    if (!_significatif) return;
    for (auto& objet : _rendusIntouchables)
        if (engine::DisplayObject* o = objet.get()) o->setTouchable(true);
    _rendusIntouchables.clear();
}
