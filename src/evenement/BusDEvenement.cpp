#include "evenement/BusDEvenement.hpp"

#include <algorithm>

void BusDEvenement::ajouteEcouteur(EcouteurDEvenement& ecouteur, const Evenement& evenement) {
    auto& liste = listes_[evenement.indice()];
    if (!liste) liste = std::make_shared<Liste>();
    // A dead entry at the same address is a destroyed listener whose memory was reused: not a duplicate.
    const bool dejaInscrit = std::any_of(liste->begin(), liste->end(), [&](const Inscrit& i) {
        return i.ecouteur == &ecouteur && i.estVivant();
    });
    if (!dejaInscrit) liste->push_back({&ecouteur, ecouteur.vivant()});
}

void BusDEvenement::supprimeEcouteur(EcouteurDEvenement& ecouteur, const Evenement* evenement) {
    if (evenement) {
        auto& liste = listes_[evenement->indice()];
        if (liste) remplaceSans(liste, ecouteur);
        return;
    }
    for (auto& liste : listes_)
        if (liste) remplaceSans(liste, ecouteur);
}

void BusDEvenement::remplaceSans(std::shared_ptr<Liste>& liste, const EcouteurDEvenement& ecouteur) {
    // A new list, never the old one changed: a walk in progress keeps the list it started with.
    auto nouvelle = std::make_shared<Liste>();
    nouvelle->reserve(liste->size());
    for (const Inscrit& i : *liste)
        if (i.ecouteur != &ecouteur && i.estVivant()) nouvelle->push_back(i);
    liste = std::move(nouvelle);
}

void BusDEvenement::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    std::shared_ptr<Liste> liste = listes_[evenement.indice()];
    if (!liste) return;
    // By position, reading the length again at each step: listeners added to this list are reached.
    for (std::size_t i = 0; i < liste->size(); ++i) {
        Inscrit inscrit = (*liste)[i];
        if (!inscrit.estVivant()) continue;
        inscrit.ecouteur->evenementSurvenu(evenement, charge);
    }
}

std::size_t BusDEvenement::nombreDEcouteurs(const Evenement& evenement) const {
    const auto& liste = listes_[evenement.indice()];
    if (!liste) return 0;
    return static_cast<std::size_t>(
        std::count_if(liste->begin(), liste->end(), [](const Inscrit& i) { return i.estVivant(); }));
}
