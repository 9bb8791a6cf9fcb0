#pragma once

#include <memory>

#include "objet/cible/Cible.hpp"

// The target of most levels: it idles, turns bonus or malus for a short window in which alone it
// can be hit, and turns back. After a hit it shows the hit, then turns back, idles at once
// (aucuneTransitionToucheeVersDefaut) or may turn to watch (peutSurveillerSiTouchee).
class CibleStandard : public Cible {
public:
    explicit CibleStandard(const DescriptionCible& description);
    ~CibleStandard() override;

    // Announced, then "defaut pour cible".
    void activeToi() override;
    // Plays the bonus sound on every entry into "bonus".
    using Cible::definisEtat;
    void definisEtat(std::shared_ptr<EtatDObjet> etat) override;
    // Posts "cible touchée"; the level type answers with a verdict.
    void tuEsTouchee() override;

    std::unique_ptr<EtatDObjet> etatBonusTouche() const override;
    std::unique_ptr<EtatDObjet> etatMalusTouche() const override;
    std::unique_ptr<EtatDObjet> etatBonus() const override;
    std::unique_ptr<EtatDObjet> etatMalus() const override;

    // The malus hit box in "malus", the ordinary one otherwise.
    const HitBox& hitBox() const override;
    HitBox& hitBox() override;

    bool aucuneTransitionToucheeVersDefaut() const { return aucuneTransitionToucheeVersDefaut_; }
    bool peutSurveillerSiTouchee() const { return peutSurveillerSiTouchee_; }

private:
    bool enMalus() const;

    // Null: the ordinary hit box serves in malus too.
    std::unique_ptr<HitBox> hitBoxMalus_;
    bool aucuneTransitionToucheeVersDefaut_;
    bool peutSurveillerSiTouchee_;
    std::shared_ptr<Son> sonBonus_;
};
