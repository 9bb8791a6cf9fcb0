#pragma once

#include "reglesDuJeu/ProgressionDifficulte.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"

// Survival: lives, and a score target that unlocks the next level and is then raised. A level
// that ends by its own rule (every pair, the whole song) unlocks the next level too.
class ModeSurvie : public Mode {
public:
    ModeSurvie() : Mode(SURVIE) {}

    // The stored raised target of the level when it is not 0, else the level's own.
    static int scoreAAtteindre(const ProgressionDifficulte::TableEntiers& scores, const DescriptionNiveau& description);

    void ajouteAuxVies(int n) override;
    bool tempsLimite() const override { return false; }
    bool pointsDeVieLimite() const override { return true; }
    bool avecScoreAAtteindre() const override { return true; }
    double tempsRestant() const override;
    double tempsEcoule() const override;
    int pointsDeVie() const override { return pointsDeVie_; }
    int pointsDeVieInitiaux() const override;
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
    // The target of this play; 0: none.
    int scoreAAtteindre() const { return scoreAAtteindre_; }

protected:
    void faisLInitialisation() override;
    void cibleMemoryDifferentesDevoilees() override;
    void mauvaiseNoteJouee() override;
    void leSurveillantVoitLeLancePierre() override;
    void scoreModifie(const ModificationDeScore& modification) override;

private:
    void scoreAtteint();
    void termineParSaRegle();
    void debloqueLeProchainNiveauSiBesoin();
    void augmenteLeScoreAAtteindre();

    int pointsDeVie_ = 0;
    int scoreAAtteindre_ = 0;
};
