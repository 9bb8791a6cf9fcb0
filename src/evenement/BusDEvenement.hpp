#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/animation/Juggler.hpp"
#include "evenement/Charge.hpp"
#include "evenement/EcouteurDEvenement.hpp"
#include "evenement/Evenement.hpp"
#include "outils/Service.hpp"

// Delivers each posted event, synchronously and in registration order, to the listeners of that
// event. A posting walks the list that was current when it began; a removal replaces lists
// instead of changing them, so it only affects later postings. The entries of destroyed listeners
// are dropped when no posting is under way (at the end of the outermost one, or at the next
// registration), so the lists stay at the size of their live listeners. A list replaced during a
// posting is kept once the posting is over and serves again for the next replacement: removals
// in the middle of the postings of every frame allocate nothing once the bus has its lists.
// A service: null until initialise(), which makes a new, empty bus the instance.
class BusDEvenement : public Service<BusDEvenement> {
public:
    BusDEvenement();
    ~BusDEvenement();
    BusDEvenement(const BusDEvenement&) = delete;
    BusDEvenement& operator=(const BusDEvenement&) = delete;

    void ajouteEcouteur(EcouteurDEvenement& ecouteur, const Evenement& evenement);
    // From one event, or from every event when none is given.
    void supprimeEcouteur(EcouteurDEvenement& ecouteur, const Evenement* evenement = nullptr);
    void supprimeEcouteur(EcouteurDEvenement& ecouteur, const Evenement& evenement) {
        supprimeEcouteur(ecouteur, &evenement);
    }
    void evenementSurvenu(const Evenement& evenement, const Charge& charge = {});

    // Listeners currently registered for the event (those still alive).
    std::size_t nombreDEcouteurs(const Evenement& evenement) const;
    // The entries the event's list holds, those of destroyed listeners not dropped yet included.
    std::size_t nombreDInscrits(const Evenement& evenement) const;

private:
    struct Inscrit {
        EcouteurDEvenement* ecouteur;
        std::weak_ptr<const void> vivant;
        bool estVivant() const { return !vivant.expired(); }
    };
    using Liste = std::vector<Inscrit>;

    void remplaceSans(std::shared_ptr<Liste>& liste, const EcouteurDEvenement& ecouteur);
    void oublieLesMorts();
    // An empty list for a replacement: a spare one when there is.
    std::shared_ptr<Liste> listeLibre();
    static std::shared_ptr<Liste> nouvelleListe();

    std::array<std::shared_ptr<Liste>, Evenement::NOMBRE> listes_;
    // Lists in which a posting met a destroyed listener.
    std::array<bool, Evenement::NOMBRE> aCompacter_{};
    int postingsEnCours_ = 0;
    // Lists replaced during postings (walks may still hold them), then spares once none does.
    std::vector<std::shared_ptr<Liste>> remplacees_;
    // A listener may drop the bus itself in the middle of a posting.
    engine::detail::DestructionWatch* veille_ = nullptr;
};
