#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "evenement/EcouteurDEvenement.hpp"
#include "lancement/LanceurDeNiveau.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "reglesDuJeu/ProgressionDifficulte.hpp"

class AvecApparence;

// Everything of a level's life that does not depend on the display.
//
// lance: the play is counted; a new level clock (not running); the launcher listens to
// "élément activé" then "élément désactivé"; the rules; the touch commands; the shot impacts;
// the world, built and activated (each element's activation shows it). A level that cannot be
// built is refused before anything is counted when pictures its objects need are missing, and
// undone when its world fails; lance then returns false.
// quitte: the level clock is purged; the rules, the touch commands and the shot impacts stop;
// the launcher stops listening; the world is deactivated; the progression is saved.
// A launched level is the last service set up: the end of a run that ends in it quits it first.
class LanceurDeNiveauBase : public LanceurDeNiveau, public EcouteurDEvenement {
public:
    ~LanceurDeNiveauBase() override;

    void prepareLancement(const DescriptionNiveau& niveau, std::function<void()> pret) override;
    bool lance(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration) override;
    void demarre() override;
    void pause() override;
    void reprends() override;
    void quitte() override;

    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

    // The description given to prepareLancement.
    const std::optional<DescriptionNiveau>& niveau() const { return niveau_; }
    bool estLance() const { return lance_; }

    // The atlases the level's objects are drawn from: each object's group once, in the order the
    // objects come (the decor is a plain bitmap of its own).
    static std::vector<std::string> groupesNecessaires(const DescriptionNiveau& niveau);

protected:
    // The level's pictures; the base has none to load and calls pret at once.
    virtual void chargeLesImages(const DescriptionNiveau& niveau, std::function<void()> pret);
    // The files of the needed pictures that did not load; the base has no display and misses none.
    virtual std::vector<std::string> imagesManquantes(const DescriptionNiveau& niveau) const;
    // Show and take off an element; the base raises "A implémenter".
    virtual void elementActive(AvecApparence& element);
    virtual void elementDesactive(AvecApparence& element);
    // After the world is shown / after the progression is saved: the display's own steps.
    virtual void apresLancement() {}
    virtual void apresQuitte() {}

    // The steps of the rules and the progression.
    // Counts the play in the progression of the chosen difficulty.
    virtual void compteLaPartie(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration);
    // Sets the rules up before the world exists (they merge the difficulty's tuning).
    virtual void installeLesRegles(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration);
    virtual void arreteLesRegles();
    virtual void sauvegardeLaProgression();

private:
    // What lance set up, undone in the quit order, without the save.
    void demonte();
    // Puts the counter that compteLaPartie raised back as it was.
    void decompteLaPartie();

    // The counter a launch under way raised, and its value before (none: it had no entry).
    struct PartieComptee {
        ProgressionDifficulte::TableEntiers* compteurs;
        std::string id;
        std::optional<int> avant;
    };
    std::optional<PartieComptee> partieComptee_;

    std::optional<DescriptionNiveau> niveau_;
    bool lance_ = false;
    bool quitte_ = false;
};
