#pragma once

#include <memory>
#include <string_view>

#include "affichage/Apparence.hpp"
#include "outils/Activable.hpp"
#include "outils/AvecApparence.hpp"

// The level's background picture over the whole game area. It has no state and cannot be hit.
class Decor : public AvecApparence, public Activable {
public:
    explicit Decor(std::string_view nom);

    Apparence& apparence() const override { return *apparence_; }
    // "élément activé" / "élément désactivé", carrying it as AvecApparence like every element.
    void activeToi() override;
    void desactiveToi() override;

private:
    std::unique_ptr<Apparence> apparence_;
};
