#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Signal.hpp"
#include "evenement/EcouteurDEvenement.hpp"
#include "presentation/AfficheurDeContenuWeb.hpp"

class FabriquePresentation;
class Vue;

// The logic of one screen or group of screens: it reads and writes the game's services, talks to
// its views only, and decides where the player goes next. It is built by the wiring (views in
// place, then initialise), shown once, and either hands over to the next presenter or stays on
// display. The wiring keeps the presenter on display alive; one that handed over is released at
// the next frame, after the handler it handed over from has returned.
class Presentateur : public EcouteurDEvenement, public std::enable_shared_from_this<Presentateur> {
public:
    ~Presentateur() override;

    AfficheurDeContenuWeb& afficheurDeContenuWeb() { return *_afficheurDeContenuWeb; }
    void definisAfficheurDeContenuWeb(std::shared_ptr<AfficheurDeContenuWeb> afficheur) {
        _afficheurDeContenuWeb = std::move(afficheur);
    }

    // After the views are in place: vuePrete, then the back request of the main view.
    virtual void initialise();
    engine::Signal<>& onRetour();
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
    virtual void gereLeRetour();
    virtual void jeuMisEnPause() {}
    // Resumes every sound of the console.
    virtual void jeuRepris();
    // Listens for the back request, shows the main view and the edition's "Lite" label.
    virtual void affiche(const nlohmann::json& donnees = nullptr);
    // "A implémenter" on the base.
    virtual Vue& vue();

protected:
    // Where subclasses connect their views' signals; runs once, before the first showing.
    virtual void vuePrete() {}
    virtual void retourDemande() {}
    // Leaves every bus event, then shows the next presenter with the data.
    void donneLaMainA(std::shared_ptr<Presentateur> suivant, const nlohmann::json& donnees = nullptr);
    FabriquePresentation& fabrique() const;
    // Keeps a connection to a view's signal for the presenter's life.
    void garde(engine::Connection connexion) { _connexions.emplace_back(std::move(connexion)); }

private:
    std::shared_ptr<AfficheurDeContenuWeb> _afficheurDeContenuWeb = std::make_shared<AfficheurDeContenuWeb>();
    std::vector<engine::ScopedConnection> _connexions;
};
