/*
 * Wraps one control and reports a size enlarged by the margins, so that a parent's layout leaves
 * the space.
 */
#pragma once

#include <memory>

#include "engine/ui/Control.hpp"

// A control with margins around it: top, right, bottom, left.
class AvecMarge : public engine::ui::Control {
public:
    AvecMarge(std::unique_ptr<engine::ui::Control> controle, int haut = 0, int droite = 0, int bas = 0, int gauche = 0)
        : _controle(&adoptChild(std::move(controle))), _haut(haut), _droite(droite), _bas(bas), _gauche(gauche) {}

    engine::ui::Control& controle() const { return *_controle; }
    void definisMarges(int haut, int droite, int bas, int gauche) {
        _haut = haut;
        _droite = droite;
        _bas = bas;
        _gauche = gauche;
        invalidate();
    }

protected:
    void draw() override {
        // The child must be laid out before its size is read. A 100 by 40 child with margins 5,
        // 10, 5, 20 gives 130 by 50, with the child at (20, 5).
        _controle->validate();
        setActualSize(_controle->actualWidth() + _droite + _gauche, _controle->actualHeight() + _haut + _bas);
        _controle->setPosition(_gauche, _haut);
    }

private:
    engine::ui::Control* _controle;
    int _haut, _droite, _bas, _gauche;
};
