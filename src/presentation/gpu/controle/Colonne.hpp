/*
 * Stacks the controls it adopts in the order they were added, and takes the widest one's width.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ui/Control.hpp"

// Controls stacked with no gap; its height is their total.
class Colonne : public engine::ui::Control {
public:
    engine::ui::Control& ajoute(std::unique_ptr<engine::ui::Control> controle) {
        _controles.push_back(&adoptChild(std::move(controle)));
        invalidate();
        return *_controles.back();
    }
    const std::vector<engine::ui::Control*>& controles() const { return _controles; }

protected:
    void draw() override {
        double y = 0;
        double largeur = 0;
        for (engine::ui::Control* c : _controles) {
            // Laid out first, since its height places the next one: heights 30 and 50 give y 0 and
            // 30, and a total of 80. An empty column measures 0 by 0.
            c->validate();
            c->setY(y);
            y += c->actualHeight();
            largeur = std::max(largeur, c->actualWidth());
        }
        setActualSize(largeur, y);
    }

private:
    std::vector<engine::ui::Control*> _controles;
};
