#pragma once

#include "engine/ui/Control.hpp"

// An empty space of a given size in a column.
class Marge : public engine::ui::Control {
public:
    Marge(double hauteur, double largeur) : _hauteur(hauteur), _largeur(largeur) { setTouchable(false); }

protected:
    void draw() override { setActualSize(_largeur, _hauteur); }

private:
    double _hauteur;
    double _largeur;
};
