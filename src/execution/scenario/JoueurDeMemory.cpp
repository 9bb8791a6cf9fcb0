#include "execution/scenario/JoueurDeMemory.hpp"

#include <vector>

#include "monde/Monde.hpp"
#include "objet/Touchable.hpp"
#include "objet/etat/EtatDObjet.hpp"

namespace {
bool faceVisible(const std::string& etat) { return etat == "dévoilée" || etat == "dévoilée en initialisation"; }
bool monte(const std::string& etat) { return etat == "transition pour être dévoilée" || etat == "dévoilée"; }
bool faceCachee(const std::string& etat) { return etat == "defaut pour cible memory"; }
}  // namespace

void JoueurDeMemory::aRegarde(double) {
    for (const auto& [carte, vu] : vus_)
        if (faceVisible(vu.etat)) faces_[carte] = carte->nom();
}

const Touchable* JoueurDeMemory::carteAJouer() const {
    const auto face = [this](const Touchable* carte) -> const std::string* {
        const auto connue = faces_.find(carte);
        return connue == faces_.end() ? nullptr : &connue->second;
    };
    const auto etat = [this](const Touchable* carte) -> const std::string& { return vus_.at(carte).etat; };
    // The card of the same face, other than this one, whose state passes the test.
    const auto sonPartenaire = [&](const Touchable* carte, bool (*test)(const std::string&)) -> const Touchable* {
        for (const auto& [autre, nom] : faces_)
            if (autre != carte && nom == *face(carte) && test(etat(autre))) return autre;
        return nullptr;
    };
    // Up alone: the first card of the pair being formed, or a mismatch about to be hidden.
    const Touchable* seule = nullptr;
    int seules = 0;
    for (const auto& [carte, vu] : vus_) {
        if (vu.etat == "transition pour être cachee") return nullptr;
        if (!monte(vu.etat)) continue;
        if (!face(carte)) return nullptr;  // turning: its face shows in a moment
        if (!sonPartenaire(carte, monte)) {
            seule = carte;
            ++seules;
        }
    }
    if (seules > 1) return nullptr;
    if (seules == 1)
        if (const Touchable* partenaire = sonPartenaire(seule, faceCachee)) return partenaire;
    if (seules == 0)
        for (const auto& [carte, nom] : faces_)
            if (faceCachee(etat(carte)) && sonPartenaire(carte, faceCachee)) return carte;
    // Nothing known to pair: a card never seen, to learn it.
    for (const auto& [carte, vu] : vus_)
        if (faceCachee(vu.etat) && !face(carte)) return carte;
    return nullptr;
}

std::optional<JoueurSpecial::Choix> JoueurDeMemory::choisis(double maintenant, const Balistique& balistique) {
    if (maintenant < libreA_) return std::nullopt;
    const Touchable* carte = carteAJouer();
    if (!carte) return std::nullopt;
    std::optional<Choix> choix = tirSur(*carte, balistique);
    if (choix) libreA_ = maintenant + choix->atterrissage + kMarge;
    return choix;
}
