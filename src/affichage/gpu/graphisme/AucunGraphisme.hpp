#pragma once

#include "affichage/gpu/graphisme/Graphisme.hpp"

// Shows nothing: what every container appearance starts with.
class AucunGraphisme : public Graphisme {
public:
    engine::DisplayObject* objetAffiche() const override { return nullptr; }
    void desactiveToi() override {}
};
