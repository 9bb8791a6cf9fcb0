#pragma once

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

#include "outils/Services.hpp"

// One way to declare a long-lived service of the game, a singleton with one lifecycle:
//
//     class BusDEvenement : public Service<BusDEvenement> { ... };               // null until initialise
//     class Niveaux : public Service<Niveaux, Presence::Toujours> { ... };        // made at first use
//
// and nothing else: the service is then torn down by Services::stoppeTout, in the reverse order
// of its set-up among the others. It gets
//   instance()          T* (null until initialise, and after stoppe), or T& for Presence::Toujours,
//                       made at first use by T::parDefaut() if T has one, else by T's default
//                       constructor;
//   initialise(a...)    a new T(a...) becomes the instance. A second live instance is a fault
//                       (asserted in debug builds): stoppe the first, unless T says REMPLACABLE;
//   definisInstance(p)  puts another one in place (a subclass, a test double), the current one
//                       stopped first; null leaves none (Toujours: a new one at the next use);
//   stoppe()            runs T's quandStoppe() if it has one (leave the bus, stop the work), then
//                       releases the instance.
//   siPresente()        the instance when there is one, null otherwise; never makes it.
// What T may declare, all optional (and public):
//   void quandStoppe();                                   on the instance, before it goes (a
//                                                         listener leaves the bus here)
//   static std::unique_ptr<T> parDefaut();                the instance made at first use
//   static constexpr bool REMPLACABLE = true;             initialise may replace a live instance
//   static constexpr bool NOMMEE_APRES_STOPPE = true;     stoppe keeps the stopped instance named
//                                                         until the next set-up (the level clock)
// A service whose own initialise takes other steps makes its instance with installe().
// Single-threaded, like the rest of the game.
enum class Presence { ApresInitialise, Toujours };

template <class T, Presence P = Presence::ApresInitialise>
class Service {
public:
    using Instance = std::conditional_t<P == Presence::Toujours, T&, T*>;

    static Instance instance() {
        if constexpr (P == Presence::Toujours) {
            if (!etat().objet) place(nouvelleParDefaut(), false);
            return *etat().objet;
        } else {
            return etat().objet.get();
        }
    }

    static T* siPresente() { return etat().objet.get(); }

    template <class... Arguments>
    static T& initialise(Arguments&&... arguments) {
        return installe(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    static void definisInstance(std::unique_ptr<T> nouvelle) {
        arreteLaCourante();
        if (nouvelle)
            place(std::move(nouvelle), false);
        else
            libere();
    }

    static void stoppe() {
        if (!etat().objet) return;
        arreteLaCourante();
        if constexpr (requires { T::NOMMEE_APRES_STOPPE; }) {
            if (T::NOMMEE_APRES_STOPPE) return;
        }
        libere();
    }

protected:
    Service() = default;
    ~Service() = default;

    // The set-up of an initialise: the new instance replaces the current one.
    static T& installe(std::unique_ptr<T> nouvelle) {
        [[maybe_unused]] constexpr bool remplacable = [] {
            if constexpr (requires { T::REMPLACABLE; }) return T::REMPLACABLE;
            return false;
        }();
        // Two live instances would each believe it is the one (two buses, two clocks on the frame).
        assert((remplacable || !etat().objet || etat().arretee || !etat().parInitialise) &&
               "a second live instance of a service: stoppe the first one");
        arreteLaCourante();
        place(std::move(nouvelle), true);
        return *etat().objet;
    }

private:
    struct Etat {
        std::unique_ptr<T> objet;
        bool arretee = false;
        bool parInitialise = false;
    };
    static Etat& etat() {
        static Etat e;
        return e;
    }

    static std::unique_ptr<T> nouvelleParDefaut() {
        if constexpr (requires { T::parDefaut(); })
            return T::parDefaut();
        else
            return std::make_unique<T>();
    }

    static void arreteLaCourante() {
        Etat& e = etat();
        if (!e.objet || e.arretee) return;
        e.arretee = true;
        if constexpr (requires(T & t) { t.quandStoppe(); }) e.objet->quandStoppe();
    }

    static void place(std::unique_ptr<T> nouvelle, bool parInitialise) {
        Etat& e = etat();
        // The one replaced goes after the new one is named: its destructor may ask for the instance.
        std::unique_ptr<T> ancienne = std::exchange(e.objet, std::move(nouvelle));
        e.arretee = false;
        e.parInitialise = parInitialise;
        Services::inscris(&libere);
        ancienne.reset();
    }

    // Also what Services::stoppeTout calls: stops the instance if it still runs, then drops it.
    static void libere() {
        arreteLaCourante();
        Etat& e = etat();
        std::unique_ptr<T> ancienne = std::move(e.objet);
        e.arretee = false;
        e.parInitialise = false;
        Services::retire(&libere);
        ancienne.reset();
    }
};
