#pragma once

#include <nlohmann/json_fwd.hpp>

// The names that a GPU view and its screen share, each declared once, with its type, in the
// screen's contract (ContratAccueil...): the screen exposes its signals and fields under them and
// the view builds its navigator item from them, so a misspelt or mistyped name fails the build.
//
// An event: a signal of the screen (engine::Signal<Arguments...>) that the view relays.
template <class... Arguments>
struct EvenementDEcran {
    const char* nom;
};

// A notifier: a field of the screen (engine::Signal<Arguments...>*) that the view fills with one
// of its own signals, for the screen to listen to.
template <class... Arguments>
struct NotificateurDEcran {
    const char* nom;
};

// One name of a contract, whose text is its identifier: NOTIFICATEUR_DECRAN(nom, Arguments...)
// and EVENEMENT_DECRAN(nom, Arguments...).
#define NOTIFICATEUR_DECRAN(nom, ...) \
    static constexpr NotificateurDEcran<__VA_ARGS__> nom { #nom }
#define EVENEMENT_DECRAN(nom, ...) \
    static constexpr EvenementDEcran<__VA_ARGS__> nom { #nom }

// What every screen shares with its view (BaseScreen and VueAvecScreen).
struct ContratDEcran {
    NOTIFICATEUR_DECRAN(notificateurDonneesDefinies, const nlohmann::json&);
    NOTIFICATEUR_DECRAN(notificateurLibelleLiteAfficheDefini, bool);
    EVENEMENT_DECRAN(onPret);
    EVENEMENT_DECRAN(onRetour);
};
