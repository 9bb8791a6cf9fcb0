#pragma once

#include <memory>
#include <string_view>

#include "configuration/Configuration.hpp"
#include "evenement/EcouteurDEvenement.hpp"
#include "niveau/LibellesDesRegles.hpp"
#include "outils/Enumeration.hpp"

class ProgressionDifficulte;

// The difficulty of a level: its tuning table, merged into the configuration when the level is
// launched and before any of its objects is built; its progress record; a hook when the level is
// ready. Only the rules' own difficulty listens to the bus; the others are looked up to read
// their progress record.
class Difficulte : public Enumeration, public EcouteurDEvenement {
public:
    static constexpr const char* FACILE = LibellesDesRegles::FACILE;
    static constexpr const char* NORMAL = LibellesDesRegles::NORMAL;
    static constexpr const char* DIFFICILE = LibellesDesRegles::DIFFICILE;

    // A new difficulty for the three labels (exact, case-sensitive); null for any other text.
    static std::unique_ptr<Difficulte> pour(std::string_view nom);

    using Enumeration::Enumeration;

    // Listens for "niveau prêt", then merges the table into the configuration.
    virtual void initialiseToi();
    virtual TableDeConfiguration configuration() const;
    virtual void stoppeToi();
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
    // Run on "niveau prêt", before the level type starts the level.
    virtual void mondeActive() {}
    virtual ProgressionDifficulte& progression() const;
};

class DifficulteFacile : public Difficulte {
public:
    DifficulteFacile() : Difficulte(FACILE) {}
    TableDeConfiguration configuration() const override;
    ProgressionDifficulte& progression() const override;
};

class DifficulteNormal : public Difficulte {
public:
    DifficulteNormal() : Difficulte(NORMAL) {}
    TableDeConfiguration configuration() const override;
    ProgressionDifficulte& progression() const override;
    void mondeActive() override;
};

class DifficulteDifficile : public Difficulte {
public:
    DifficulteDifficile() : Difficulte(DIFFICILE) {}
    TableDeConfiguration configuration() const override;
    ProgressionDifficulte& progression() const override;
    void mondeActive() override;
};
