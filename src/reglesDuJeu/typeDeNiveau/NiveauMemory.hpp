#pragma once

#include <memory>
#include <vector>

#include "reglesDuJeu/typeDeNiveau/TypeDeNiveau.hpp"

class Chronometre;
class CibleMemory;

// Pairs of identical cards: once ready, the cards of the world are shuffled and shown face up a
// while; the level starts when the first of them lies face down again. Two cards turned up one
// after the other with the same name are a pair; two different ones turn every face-up card down
// again, found pairs included, and the "echec" sound follows. The last pair ends the level.
//
// A card is never its own pair: the first card is forgotten when it goes face down, and the same
// card coming up again is not a second card.
class NiveauMemory : public TypeDeNiveau {
public:
    // Listens to the cards from now on.
    NiveauMemory();
    ~NiveauMemory() override;

    void stoppeToi() override;
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
    bool demarrerLeNiveauQuandIlEstPret() const override { return false; }
    bool pauseOpaque() const override { return true; }

    const CibleMemory* premiereCarte() const { return premiere_; }
    int cartesADevoiler() const { return cartesADevoiler_; }

protected:
    // Shuffles the cards, then shows them all.
    void niveauPret() override;

private:
    void carteDevoilee(CibleMemory& carte);
    void cacheLesCartesDevoilees();
    void demarre(std::unique_ptr<Chronometre> chronometre);
    void stoppeLesChronometres();

    CibleMemory* premiere_ = nullptr;
    int cartesADevoiler_ = 0;
    bool commence_ = false;
    // The pending hides and failure sounds; those that have run are dropped at the next start.
    std::vector<std::unique_ptr<Chronometre>> chronometres_;
};
