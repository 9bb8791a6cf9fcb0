#pragma once

#include <optional>
#include <string>

#include "execution/scenario/JoueurSpecial.hpp"
#include "execution/scenario/ParTouchable.hpp"

class NiveauMemory;

// Memory cards: it remembers the face of every card it saw face up (the whole board during the
// initial reveal) and turns up the two cards of a pair one after the other, one shot at a time,
// each chosen once the previous one has landed. A card it never saw is turned up to learn it.
class JoueurDeMemory : public JoueurSpecial {
public:
    explicit JoueurDeMemory(const NiveauMemory&) {}

    std::optional<Choix> choisis(double maintenant, const Balistique& balistique) override;

private:
    void aRegarde(double maintenant) override;
    const Touchable* carteAJouer() const;

    ParTouchable<std::string> faces_;
    double libreA_ = 0;
};
