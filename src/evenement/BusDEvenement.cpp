#include "evenement/BusDEvenement.hpp"

#include <algorithm>

namespace {
bool estMort(const auto& inscrit) { return !inscrit.estVivant(); }
}  // namespace

// Room for the lists that the removals of a busy frame replace, made once.
BusDEvenement::BusDEvenement() {
    remplacees_.reserve(16);
    // Spares made ahead: the first times listeners leave during postings find theirs.
    for (int i = 0; i < 8; ++i) remplacees_.push_back(nouvelleListe());
}

BusDEvenement::~BusDEvenement() { engine::detail::DestructionWatch::notify(veille_); }

void BusDEvenement::ajouteEcouteur(EcouteurDEvenement& ecouteur, const Evenement& evenement) {
    auto& liste = listes_[evenement.indice()];
    if (!liste) liste = nouvelleListe();
    // In place only when no posting walks the list: a walk goes by position.
    if (postingsEnCours_ == 0) std::erase_if(*liste, estMort<Inscrit>);
    // A dead entry at the same address is a destroyed listener whose memory was reused: not a duplicate.
    const bool dejaInscrit = std::any_of(liste->begin(), liste->end(),
                                         [&](const Inscrit& i) { return i.ecouteur == &ecouteur && i.estVivant(); });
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
    const auto aRetirer = [&](const Inscrit& i) { return i.ecouteur == &ecouteur || !i.estVivant(); };
    // With no posting under way nobody walks the list: it changes in place, with no allocation.
    if (postingsEnCours_ == 0) {
        std::erase_if(*liste, aRetirer);
        return;
    }
    if (std::none_of(liste->begin(), liste->end(), aRetirer)) return;
    // Another list, never the old one changed: a walk in progress keeps the list it started with.
    std::shared_ptr<Liste> nouvelle = listeLibre();
    for (const Inscrit& i : *liste)
        if (!aRetirer(i)) nouvelle->push_back(i);
    remplacees_.push_back(std::move(liste));
    liste = std::move(nouvelle);
}

std::shared_ptr<BusDEvenement::Liste> BusDEvenement::listeLibre() {
    for (auto& libre : remplacees_) {
        // Held by the bus alone: no walk reads it any more.
        if (libre.use_count() != 1) continue;
        std::shared_ptr<Liste> liste = std::move(libre);
        libre = std::move(remplacees_.back());
        remplacees_.pop_back();
        liste->clear();
        return liste;
    }
    return nouvelleListe();
}

std::shared_ptr<BusDEvenement::Liste> BusDEvenement::nouvelleListe() {
    // Room for the listeners of a busy event, so that copies of it never grow.
    auto liste = std::make_shared<Liste>();
    liste->reserve(32);
    return liste;
}

void BusDEvenement::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    const std::size_t indice = evenement.indice();
    std::shared_ptr<Liste> liste = listes_[indice];
    if (!liste) return;

    engine::detail::DestructionWatch veille(veille_);
    struct Fin {
        BusDEvenement& bus;
        const engine::detail::DestructionWatch& veille;
        ~Fin() {
            if (veille.destroyed()) return;
            if (--bus.postingsEnCours_ == 0) bus.oublieLesMorts();
        }
    };
    ++postingsEnCours_;
    Fin fin{*this, veille};

    // By position, reading the length again at each step: listeners added to this list are reached.
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const Inscrit& inscrit = (*liste)[i];
        if (!inscrit.estVivant()) {
            aCompacter_[indice] = true;
            continue;
        }
        // The entry may move as the listener adds others: only the pointer is kept.
        EcouteurDEvenement* ecouteur = inscrit.ecouteur;
        ecouteur->evenementSurvenu(evenement, charge);
        if (veille.destroyed()) return;
    }
}

void BusDEvenement::oublieLesMorts() {
    for (std::size_t i = 0; i < listes_.size(); ++i) {
        if (!aCompacter_[i]) continue;
        aCompacter_[i] = false;
        if (listes_[i]) std::erase_if(*listes_[i], estMort<Inscrit>);
    }
}

std::size_t BusDEvenement::nombreDEcouteurs(const Evenement& evenement) const {
    const auto& liste = listes_[evenement.indice()];
    if (!liste) return 0;
    return static_cast<std::size_t>(
        std::count_if(liste->begin(), liste->end(), [](const Inscrit& i) { return i.estVivant(); }));
}

std::size_t BusDEvenement::nombreDInscrits(const Evenement& evenement) const {
    const auto& liste = listes_[evenement.indice()];
    return liste ? liste->size() : 0;
}
