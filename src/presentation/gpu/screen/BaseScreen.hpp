#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Signal.hpp"
#include "engine/display/Image.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Screen.hpp"
#include "presentation/gpu/controle/BoutonTextureGpu.hpp"
#include "presentation/gpu/controle/FabriqueDeControle.hpp"
#include "presentation/gpu/controle/Scrolling.hpp"
#include "presentation/gpu/screen/ContratDEcran.hpp"

// The frame of every menu screen: background, title, back button, the "Lite" label on demand,
// and a column of controls from a quarter of the height down, centred and 10 apart, optionally
// scrolling. Every placement waits for the screen's first drawing, when its size is known;
// onPret comes on its first frame. Its views reach it through the fields and events it exposes,
// under the names of its contract.
class BaseScreen : public engine::ui::Screen {
public:
    BaseScreen();
    ~BaseScreen() override;

    // Initial values: the channels of the view's data and "Lite" flag.
    engine::Signal<const nlohmann::json&>* notificateurDonneesDefinies = nullptr;
    engine::Signal<bool>* notificateurLibelleLiteAfficheDefini = nullptr;
    engine::Signal<> onPret;
    engine::Signal<>& onRetour() { return _onRetour; }

    BoutonTextureGpu* retour() const { return _retour; }
    double petiteMarge() const { return 0.03 * largeur(); }
    engine::ui::Control& conteneur() const { return *_conteneur; }
    const std::vector<engine::DisplayObject*>& controles() const { return _controles; }
    engine::Image* titre() const { return _titre; }
    engine::ui::Label* libelleLite() const { return _libelleLite; }

    // The navigator's size, as laid out.
    double largeur() const { return actualWidth(); }
    double hauteur() const { return actualHeight(); }

protected:
    // A signal or a field of the screen, under its name in the screen's contract.
    template <class... Arguments>
    void expose(const EvenementDEcran<Arguments...>& evenement, engine::Signal<Arguments...>& signal) {
        exposeEvent(evenement.nom, signal);
    }
    template <class... Arguments>
    void expose(const NotificateurDEcran<Arguments...>& notificateur, engine::Signal<Arguments...>*& champ) {
        exposeField(notificateur.nom, champ);
    }

    void initialize() override;
    virtual bool avecFond() const { return true; }
    // A new picture at each call.
    virtual std::unique_ptr<engine::Image> fond() const;
    void ajouteUnFond();
    // A new image of the bitmap; an empty one, with a log line, when it is not loaded.
    static std::unique_ptr<engine::Image> imageDe(const char* nom);
    // "A implémenter" unless a screen that reads data replaces it.
    virtual void donneesDefinies(const nlohmann::json& donnees);
    virtual void doInitialize() {}
    void draw() override;
    virtual void dessine();
    virtual void dessineElements(int depart);

    template <class... Arguments>
    engine::ui::Button& ajouteBouton(const std::string& texte, engine::Signal<Arguments...>* signal = nullptr,
                                     std::type_identity_t<Arguments>... arguments) {
        auto bouton = FabriqueDeControle::creeBouton(texte, signal, arguments...);
        engine::ui::Button& b = *bouton;
        ajouteControle(std::move(bouton));
        executeAuDessin([this, &b] { b.setWidth(largeur() / 1.5); });
        return b;
    }
    template <class... Arguments>
    BoutonTextureGpu& ajouteBoutonTexture(const std::string& texte, engine::Signal<Arguments...>* signal = nullptr,
                                          std::type_identity_t<Arguments>... arguments) {
        auto bouton = FabriqueDeControle::creeBoutonTexture("bouton", signal, arguments...);
        BoutonTextureGpu& b = *bouton;
        ajouteControle(std::move(bouton));
        b.definisTexte(texte, 0);
        return b;
    }
    engine::ui::Label& ajouteLibelle(const std::string& texte, int taille = 0, unsigned couleur = 0xFFFFFF);
    void ajouteMarge(double hauteur, double largeur);
    // Hidden until the column's layout places it.
    engine::DisplayObject& ajouteControle(std::unique_ptr<engine::DisplayObject> controle);
    virtual bool avecScrolling() const { return false; }
    // Runs at every drawing when registered before the first one, at once otherwise.
    void executeAuDessin(std::function<void()> operation, bool apresLeDessin = false);
    // The object stays invisible until the operation has placed it.
    void positionneAuDessin(engine::DisplayObject& objet, std::function<void()> operation, bool apresLeDessin = false);
    // Keeps a connection for the screen's life.
    void garde(engine::Connection connexion) { _connexions.emplace_back(std::move(connexion)); }

    std::vector<engine::DisplayObject*> _controles;

private:
    void libelleLiteAfficheDefini(bool affiche);
    void surToucherDuConteneur(engine::TouchEvent& evenement);

    BoutonTextureGpu* _retour = nullptr;
    engine::ui::Control* _conteneur = nullptr;
    std::optional<Scrolling> _scrollingEnCours;
    engine::Image* _titre = nullptr;
    engine::ui::Label* _libelleLite = nullptr;
    engine::Signal<> _onRetour;
    std::vector<std::function<void()>> _fonctionsAuDraw;
    std::vector<std::function<void()>> _fonctionsApresLeDraw;
    std::vector<engine::ScopedConnection> _connexions;
};
