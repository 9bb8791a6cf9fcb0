#pragma once

#include <memory>
#include <string_view>

#include "evenement/EcouteurDEvenement.hpp"
#include "niveau/DescriptionReglesDuJeu.hpp"
#include "niveau/LibellesDesRegles.hpp"
#include "outils/Enumeration.hpp"

class Mode;

// The type of a level: when it starts once it is ready, and what a hit counts for. It gives its
// verdicts by putting the hit target in its bonus-hit or malus-hit state, or by posting the
// events of pairs and notes; the mode scores them. New types derive from this one and add their
// events in faisLInitialisation and evenementSurvenu.
class TypeDeNiveau : public Enumeration, public EcouteurDEvenement {
public:
    static constexpr const char* STANDARD = LibellesDesRegles::STANDARD;
    static constexpr const char* SANS_SURVEILLANT = LibellesDesRegles::SANS_SURVEILLANT;
    static constexpr const char* AVEC_ANNONCE = LibellesDesRegles::AVEC_ANNONCE;
    static constexpr const char* MEMORY = LibellesDesRegles::MEMORY;
    static constexpr const char* MUSICAL = LibellesDesRegles::MUSICAL;

    // A new type for the texts it knows; null for any other text.
    static std::unique_ptr<TypeDeNiveau> pour(std::string_view type);

    using Enumeration::Enumeration;

    // Keeps both (the mode outlives the type), listens for "niveau prêt", then its own start-up.
    virtual void initialiseToi(Mode& mode, const DescriptionReglesDuJeu& regles);
    virtual void stoppeToi();
    // Variants let the base see the event first.
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

    virtual bool demarrerLeNiveauQuandIlEstPret() const { return true; }
    // Whether the screens over the level must hide it.
    virtual bool pauseOpaque() const { return false; }

protected:
    virtual void faisLInitialisation() {}
    virtual void niveauPret();
    // Posts "le niveau commence", then brings the slingshot straight out.
    virtual void demarreLeNiveau();

    Mode& mode() const { return *mode_; }
    const DescriptionReglesDuJeu& regles() const { return regles_; }

private:
    Mode* mode_ = nullptr;
    DescriptionReglesDuJeu regles_;
};
