#pragma once

#include <array>
#include <memory>
#include <vector>

#include "evenement/Charge.hpp"
#include "evenement/EcouteurDEvenement.hpp"
#include "evenement/Evenement.hpp"
#include "outils/Service.hpp"

// Delivers each posted event, synchronously and in registration order, to the listeners of that
// event. A posting walks the list that was current when it began; a removal replaces lists
// instead of changing them, so it only affects later postings.
// A service: null until initialise(), which makes a new, empty bus the instance.
class BusDEvenement : public Service<BusDEvenement> {
public:
    void ajouteEcouteur(EcouteurDEvenement& ecouteur, const Evenement& evenement);
    // From one event, or from every event when none is given.
    void supprimeEcouteur(EcouteurDEvenement& ecouteur, const Evenement* evenement = nullptr);
    void supprimeEcouteur(EcouteurDEvenement& ecouteur, const Evenement& evenement) {
        supprimeEcouteur(ecouteur, &evenement);
    }
    void evenementSurvenu(const Evenement& evenement, const Charge& charge = {});

    // Listeners currently registered for the event (those still alive).
    std::size_t nombreDEcouteurs(const Evenement& evenement) const;

private:
    struct Inscrit {
        EcouteurDEvenement* ecouteur;
        std::weak_ptr<const void> vivant;
        bool estVivant() const { return !vivant.expired(); }
    };
    using Liste = std::vector<Inscrit>;

    void remplaceSans(std::shared_ptr<Liste>& liste, const EcouteurDEvenement& ecouteur);

    std::array<std::shared_ptr<Liste>, Evenement::NOMBRE> listes_;
};
