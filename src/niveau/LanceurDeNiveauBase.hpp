#pragma once

#include <optional>
#include <string>
#include <vector>

#include "evenement/EcouteurDEvenement.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "niveau/LanceurDeNiveau.hpp"

// Everything of a level's life that does not depend on the display: the play counter, the level
// clock, the rules, the touch commands, the shot impacts, the world, the quit order and the save.
// A display launcher loads the pictures, shows the elements and clears the display.
class LanceurDeNiveauBase : public LanceurDeNiveau, public EcouteurDEvenement {
public:
    ~LanceurDeNiveauBase() override;

    // Remembers the level; the base has no pictures to load and runs the callback at once.
    void prepareLancement(const DescriptionNiveau& niveau, std::function<void()> termine) override;
    bool lance(const DescriptionNiveau& niveau, const ConfigurationDuJeu& configuration) override;
    void demarre() override;
    void pause() override;
    void reprends() override;
    void quitte() override;

    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

    // The pictures the level's objects are drawn from: the decor's bitmap, then each group's atlas
    // once, in the order the objects come.
    static std::vector<std::string> imagesNecessaires(const DescriptionNiveau& niveau);

protected:
    // Loads the pictures of the level, then runs the callback; the base has none.
    virtual void chargeLesImages(std::function<void()> termine);
    // The needed pictures that are not there; the base has no display and misses none.
    virtual std::vector<std::string> imagesManquantes(const DescriptionNiveau& niveau) const;
    // Shows and hides an element (a game object or the decor); the base cannot.
    virtual void elementActive(const Charge& element);
    virtual void elementDesactive(const Charge& element);
    // The display's part of the quit, after the save.
    virtual void videLAffichage() {}

    const std::optional<DescriptionNiveau>& niveau() const { return niveau_; }

private:
    // Undoes whatever lance had set up, in the quit order, without saving.
    void demonte();

    std::optional<DescriptionNiveau> niveau_;
    bool lance_ = false;
};
