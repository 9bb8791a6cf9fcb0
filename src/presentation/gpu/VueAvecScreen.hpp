#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Signal.hpp"
#include "engine/ui/ScreenNavigator.hpp"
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
    // Gives the screen's field the view's signal, and keeps the signal for clearing at each showing.
    template <class... Arguments>
    void notificateur(engine::ui::ScreenItem& element, const std::string& champ, engine::Signal<Arguments...>& signal) {
        element.field<engine::Signal<Arguments...>*>(champ, &signal);
        _signaux.push_back([&signal] { signal.disconnectAll(); });
    }

private:
    std::vector<std::function<void()>> _signaux;
    engine::Signal<> _onPret;
    engine::Signal<> _onRetour;
    engine::Signal<const nlohmann::json&> _onDonneesDefinies;
    engine::Signal<bool> _onLibelleLiteAfficheDefini;
};
