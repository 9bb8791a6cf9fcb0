#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "presentation/gpu/controle/PlaqueDeLibelle.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"
#include "reglesDuJeu/ModificationDePointsDeVie.hpp"
#include "reglesDuJeu/ModificationDeScore.hpp"

// The in-level display over the running level: score top right, lives or time top left, pause
// bottom left, the slingshot's button bottom right, announcements across the middle, and the
// brief effects of score and lives changes. No background: the level shows through. Each label
// lies on a plate that keeps it readable over the level's picture, a margin from the edges.
//
// Every animation runs on the level clock, so it stops with the paused level and is dropped with
// the quit level. The passing effects (floating score changes, brief pictures, announcements) are
// the screen's own, each with its fade: an effect that is over leaves the display and serves the
// next one of its kind, and a fade under way when the screen is disposed of goes with it.
class ScreenNiveau : public BaseScreen {
public:
    // Between the labels and the screen's edges.
    static constexpr double MARGE = 16;

    ScreenNiveau();
    ~ScreenNiveau() override;

    engine::Signal<const nlohmann::json&>* notificateurStyleDefini = nullptr;
    engine::Signal<const ModificationDeScore&>* notificateurScore = nullptr;
    engine::Signal<const ModificationDePointsDeVie&>* notificateurPointsDeVie = nullptr;
    engine::Signal<double>* notificateurTempsRestant = nullptr;
    engine::Signal<const std::string&>* notificateurAnnonceAAfficher = nullptr;
    engine::Signal<>* notificateurAfficheScore = nullptr;
    engine::Signal<>* notificateurAffichePointsDeVie = nullptr;
    engine::Signal<>* notificateurAfficheTempsRestant = nullptr;
    engine::Signal<>* notificateurAfficheBoutonPause = nullptr;

    engine::Signal<BoutonTexture*> onBoutonSortirCacherLancePierrePret;
    engine::Signal<> onBoutonSortirCacherLancePierreAppuye;
    engine::Signal<> onBoutonPauseAppuye;

    // For the tests: what is on display.
    engine::ui::Label* libelleScore() const { return _libelleScore; }
    engine::ui::Label* libelleTemps() const { return _libelleTemps; }
    engine::Container* lignePointsDeVie() const { return _lignePointsDeVie; }
    BoutonTextureGpu* boutonPause() const { return _boutonPause; }
    BoutonTextureGpu* boutonSortirCacherLancePierre() const { return _boutonSortirCacherLancePierre; }
    engine::ui::Label* annonce() const { return _annonce; }

protected:
    bool avecFond() const override { return false; }
    void doInitialize() override;
    void dessine() override {}

private:
    void definisStyle(const nlohmann::json& style);
    void afficheScore();
    void metsAJourScore(const ModificationDeScore& modification);
    void afficheModificationDeScore(const ModificationDeScore& modification);
    void afficheImageEclair(const std::string& texture);
    void affichePointsDeVie();
    void metsAJourPointsDeVie(const ModificationDePointsDeVie& modification);
    void afficheTempsRestant();
    void metsAJourTempsRestant(double secondes);
    void afficheBoutonPause();
    void afficheAnnonce(const std::string& texte);
    unsigned couleur(const char* cle) const;
    PlaqueDeLibelle& ajoutePlaque(const std::string& texte, int taille, const char* cleCouleur);
    double largeurDeLEcran() const;
    double hauteurDeLEcran() const;

    enum class Genre { ModificationDeScore, ImageEclair, Annonce };
    struct Effet {
        Genre genre;
        std::string texture;  // of a brief picture
        std::unique_ptr<engine::DisplayObject> objet;
        engine::Tween fondu;
        bool enCours = false;
    };
    // An effect of that kind that is over, or a new one; its object is on display, untouched.
    Effet& effetLibre(Genre genre, std::string_view texture = {});
    // Made, not shown.
    Effet& nouvelEffet(Genre genre, std::string_view texture = {});
    // On display until its fade on the level clock is over; then it leaves the display.
    void disparaitSurLeJongleur(Effet& effet, double duree, std::optional<engine::Point> arrivee = {});
    void termine(Effet& effet);

    std::shared_ptr<const engine::TextureAtlas> _commun;
    nlohmann::json _style = nlohmann::json::object();
    PlaqueDeLibelle* _plaqueScore = nullptr;
    engine::ui::Label* _libelleScore = nullptr;
    engine::Container* _lignePointsDeVie = nullptr;
    PlaqueDeLibelle* _plaqueTemps = nullptr;
    engine::ui::Label* _libelleTemps = nullptr;
    std::optional<double> _secondesAffichees;
    BoutonTextureGpu* _boutonPause = nullptr;
    BoutonTextureGpu* _boutonSortirCacherLancePierre = nullptr;
    engine::ui::Label* _annonce = nullptr;
    std::vector<std::unique_ptr<Effet>> _effets;
    // Where the score's and the time's texts are made, its room kept from one to the next.
    std::string _texte;
};
