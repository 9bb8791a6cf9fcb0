#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Signal.hpp"
#include "engine/ui/ScreenNavigator.hpp"
#include "presentation/gpu/screen/ContratDEcran.hpp"
#include "presentation/vue/Vue.hpp"

// A view on a screen of the navigator: it registers one item under its identifier (nom) and
// relays signals between its presenter and whichever screen of that identifier is on display.
// The item reaches the view weakly: a screen outliving its view sends into nothing.
class VueAvecScreen : public virtual Vue, public std::enable_shared_from_this<VueAvecScreen> {
public:
    ~VueAvecScreen() override;

    // The one navigator, filled in by the wiring before initialise.
    engine::ui::ScreenNavigator* _screenNavigator = nullptr;

    // Registers the view's item in the navigator, in place of any older view's of this kind.
    virtual void initialise();
    virtual void supprimeEcran(const std::string& identifiant);
    // "À implémenter" on the base.
    virtual engine::ui::ScreenItem creeElementDeNavigateur();
    void affiche() override;
    // "À implémenter" on the base.
    virtual std::string nom() const;
    engine::Signal<>& onRetour() override { return _onRetour; }
    bool affichee() const override;
    engine::Signal<>& onPret() override { return _onPret; }
    void donnees(const nlohmann::json& donnees) override { _onDonneesDefinies.emit(donnees); }
    void libelleLiteAffiche(bool affiche) override { _onLibelleLiteAfficheDefini.emit(affiche); }

protected:
    // A handler of the item that dispatches the view's own signal, while the view lives.
    template <class... Arguments>
    std::function<void(Arguments...)> relais(engine::Signal<Arguments...>& signal) {
        return [vivante = weak_from_this(), &signal](Arguments... arguments) {
            if (auto vue = vivante.lock()) signal.emit(arguments...);
        };
    }
    // The item's side of the screen's contract. The screen's event, relayed to the view's signal:
    template <class... Arguments>
    void relaie(engine::ui::ScreenItem& element, const EvenementDEcran<Arguments...>& evenement,
                engine::Signal<Arguments...>& signal) {
        element.event<Arguments...>(evenement.nom, relais(signal));
    }
    // or handled by the view itself:
    template <class... Arguments>
    void ecoute(engine::ui::ScreenItem& element, const EvenementDEcran<Arguments...>& evenement,
                std::type_identity_t<std::function<void(Arguments...)>> gestionnaire) {
        element.event<Arguments...>(evenement.nom, std::move(gestionnaire));
    }
    // Gives the screen's field the view's signal, and keeps the signal for clearing at each showing.
    template <class... Arguments>
    void notificateur(engine::ui::ScreenItem& element, const NotificateurDEcran<Arguments...>& champ,
                      engine::Signal<Arguments...>& signal) {
        element.field<engine::Signal<Arguments...>*>(champ.nom, &signal);
        _signaux.push_back([&signal] { signal.disconnectAll(); });
    }

private:
    std::vector<std::function<void()>> _signaux;
    engine::Signal<> _onPret;
    engine::Signal<> _onRetour;
    engine::Signal<const nlohmann::json&> _onDonneesDefinies;
    engine::Signal<bool> _onLibelleLiteAfficheDefini;
};
