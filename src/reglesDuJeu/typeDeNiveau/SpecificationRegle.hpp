#pragma once

#include <memory>

#include "engine/Recycler.hpp"
#include "niveau/Regle.hpp"

class Objet;

// The test of an announced rule on a hit object. New kinds of rule derive from it and are made
// by pour from their "type".
class SpecificationRegle : public engine::Recycled {
public:
    // Keeps the rule's type and name, all it tests by (not its message key: no text of its
    // own to copy at each hit).
    explicit SpecificationRegle(const Regle& regle) : regle_(regle.type(), std::nullopt, regle.nom()) {}
    virtual ~SpecificationRegle() = default;

    // The test for the rule's "type" ("etat", "direction"); null for a type it does not know.
    static std::unique_ptr<SpecificationRegle> pour(const Regle& regle);

    virtual bool estSatisfaitePar(const Objet& objet) const;
    const Regle& regle() const { return regle_; }

private:
    Regle regle_;
};

// Met by a target in its bonus state for a rule named "bonus", in its malus state for any other.
class SpecificationRegleEtat : public SpecificationRegle {
public:
    using SpecificationRegle::SpecificationRegle;
    bool estSatisfaitePar(const Objet& objet) const override;
};

// Met by an object facing the way the rule names ("droite"; any other name is left).
class SpecificationRegleDirection : public SpecificationRegle {
public:
    using SpecificationRegle::SpecificationRegle;
    bool estSatisfaitePar(const Objet& objet) const override;
};
