/*
 * Lays out a fixed set of controls from left to right, in the order given to the constructor.
 */
#include "presentation/gpu/controle/Ligne.hpp"

#include <algorithm>

Ligne::Ligne(std::vector<std::unique_ptr<engine::ui::Control>> controles) {
    for (auto& c : controles) _controles.push_back(&adoptChild(std::move(c)));
}

void Ligne::draw() {
    double hauteur = 0;
    double x = 0;
    for (engine::ui::Control* c : _controles) {
        c->validate();
        hauteur = std::max(hauteur, c->actualHeight());
        c->setX(x);
        x += c->actualWidth() + 10;
    }
    // A second pass, since the tallest height is known only after the first. Heights 20 and 40 put
    // the shorter one at y 10.
    for (engine::ui::Control* c : _controles) c->setY((hauteur - c->actualHeight()) / 2);
    setActualSize(x, hauteur);
}
