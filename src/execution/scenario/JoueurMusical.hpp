#pragma once

#include <optional>

#include "execution/scenario/JoueurSpecial.hpp"

class NiveauMusical;

// Musical targets: it plays the song it heard, note after note, on the target that carries the
// expected one, one shot at a time so that the notes land in order; a target still resting from
// its last hit is shot only when the shot lands after the rest.
class JoueurMusical : public JoueurSpecial {
public:
    explicit JoueurMusical(const NiveauMusical& niveau) : niveau_(niveau) {}

    std::optional<Choix> choisis(double maintenant, const Balistique& balistique) override;

private:
    const NiveauMusical& niveau_;
    double libreA_ = 0;
};
