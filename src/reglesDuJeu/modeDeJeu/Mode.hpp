#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "evenement/EcouteurDEvenement.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "niveau/LibellesDesRegles.hpp"
#include "outils/Enumeration.hpp"
#include "reglesDuJeu/Score.hpp"

class AvecNotionDEspace;
class Cible;
class Difficulte;
class ModificationDeScore;

// The game mode of the level in play: turns the game events of the bus into score and lives.
// A level ends once: whichever of "joueur mort", "niveau terminé" and "temps écoulé" comes first
// is posted, and no end is posted after it (two reports in one dispatch, two landings in one
// frame, a score change after the end).
class Mode : public Enumeration, public EcouteurDEvenement {
public:
    static constexpr const char* TIMEATTACK = LibellesDesRegles::TIMEATTACK;
    static constexpr const char* SURVIE = LibellesDesRegles::SURVIE;
    using FonctionCibleMalus = std::function<void(Cible&)>;

    // A new mode for "timeAttack" or "survie"; null for any other key. Making one does nothing else.
    static std::unique_ptr<Mode> pour(std::string_view cle);

    explicit Mode(std::string nom);
    ~Mode() override;

    // Keeps the description, takes the chosen difficulty, listens to the game events. Throws
    // std::invalid_argument when the settings name no known difficulty.
    void initialiseToi(const DescriptionNiveau& description);
    void stoppeToi();
    void fonctionCibleMalusTouchee(FonctionCibleMalus fonction) { fonctionMalus_ = std::move(fonction); }

    // A change asked for (cut to a whole number), posted even when it changes nothing.
    void ajouteAuScore(double valeur, const AvecNotionDEspace* source = nullptr, bool lourdePerte = false);
    // Half the score, rounded down, taken away as a heavy loss.
    void perteLourde(const AvecNotionDEspace* source);
    virtual void ajouteAuxVies(int n);

    virtual bool tempsLimite() const;
    virtual bool pointsDeVieLimite() const;
    virtual bool avecScoreMaxEnregistre() const { return false; }
    virtual bool avecTempsMinEnregistre() const { return false; }
    virtual bool avecScoreAAtteindre() const { return false; }
    virtual bool privilegieLeTemps() const { return false; }
    virtual bool privilegieLeScore() const { return false; }

    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

    virtual double tempsRestant() const;
    virtual double tempsEcoule() const;
    const Score& score() const { return score_; }
    virtual int pointsDeVie() const;
    virtual int pointsDeVieInitiaux() const;

    // Posts that end of the level unless one was posted already; false then.
    bool annonceLaFin(const Evenement& fin);
    bool termine() const { return termine_; }

protected:
    virtual void faisLInitialisation();
    virtual void cibleMemoryDifferentesDevoilees();
    virtual void mauvaiseNoteJouee();
    virtual void leSurveillantVoitLeLancePierre();
    virtual void scoreModifie(const ModificationDeScore& modification);
    virtual void leNiveauCommence() {}
    void remetLeScoreAZero();

    const DescriptionNiveau& descriptionNiveau() const { return description_; }
    const DescriptionReglesDuJeu& regles() const;
    const std::string& idNiveau() const;
    Difficulte& difficulteEnCours() const { return *difficulte_; }

private:
    FonctionCibleMalus fonctionMalus_;
    DescriptionNiveau description_;
    std::unique_ptr<Difficulte> difficulte_;
    Score score_;
    bool termine_ = false;
};
