#pragma once

#include <string>
#include <string_view>

#include "affichage/gpu/apparence/ApparenceGpu.hpp"

// A plain rectangle of one unit, of the colour "RRGGBB", sized by its scale: the slingshot's
// elastics.
class ApparenceQuad : public ApparenceGpu {
public:
    explicit ApparenceQuad(std::string_view couleur);
    const std::string& couleur() const { return couleur_; }

private:
    std::string couleur_;
};
