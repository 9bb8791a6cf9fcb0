#pragma once

#include <memory>

#include "reglesDuJeu/modeDeJeu/Mode.hpp"
#include "reglesDuJeu/objectif/Objectif.hpp"

class Chronometre;

// Time attack: a level clock started when the level begins, the best score when it runs out,
// the best time when a level is completed.
class ModeTimeAttack : public Mode {
public:
    ModeTimeAttack();
    ~ModeTimeAttack() override;

    void ajouteAuxVies(int n) override;
    bool tempsLimite() const override { return true; }
    bool pointsDeVieLimite() const override { return false; }
    bool avecScoreMaxEnregistre() const override { return true; }
    bool avecTempsMinEnregistre() const override { return true; }
    // A level whose objective is neither "score" nor "temps" is judged by its score.
    bool privilegieLeTemps() const override;
    bool privilegieLeScore() const override;
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

    // The whole level time until the level begins.
    double tempsRestant() const override;
    double tempsEcoule() const override;
    int pointsDeVie() const override;

protected:
    void faisLInitialisation() override;
    void leSurveillantVoitLeLancePierre() override;
    void leNiveauCommence() override;

private:
    void leTempsEstEcoule();
    void niveauTermine();

    std::unique_ptr<Chronometre> chronometre_;
    std::unique_ptr<Objectif> objectif_;
    bool demarre_ = false;
};
