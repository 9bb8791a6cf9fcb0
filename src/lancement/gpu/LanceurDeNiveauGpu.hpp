#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lancement/LanceurDeNiveauBase.hpp"

namespace engine {
class Container;
class DisplayObject;
class Quad;
class StatsDisplay;
}  // namespace engine

// The level on the GPU scene: its pictures loaded before (the level's id, id2, id3 and "commun")
// and released after; each element's display object put on top of the container it is given (the
// game root) when it is activated and taken off when it is deactivated; that container emptied at
// the end. On a debugging
// runtime, F switches a statistics display and H an overlay of the hit boxes.
class LanceurDeNiveauGpu : public LanceurDeNiveauBase {
public:
    explicit LanceurDeNiveauGpu(engine::Container& racine);
    ~LanceurDeNiveauGpu() override;

    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

    // The names of a level's pictures, in loading order.
    static std::vector<std::string> nomsDesImages(const DescriptionNiveau& niveau);

    bool statistiquesAffichees() const;
    // The quads of the hit-box overlay, empty while it is not shown.
    const std::vector<engine::Quad*>& hitBoxesAffichees() const { return hitBoxes_; }
    engine::StatsDisplay* statistiques() const { return statistiques_.get(); }

protected:
    void chargeLesImages(const DescriptionNiveau& niveau, std::function<void()> pret) override;
    // The decor's bitmap and each needed group's atlas files that are not in the file cache.
    std::vector<std::string> imagesManquantes(const DescriptionNiveau& niveau) const override;
    void elementActive(AvecApparence& element) override;
    void elementDesactive(AvecApparence& element) override;
    void apresLancement() override;
    void apresQuitte() override;

private:
    void basculeLesStatistiques();
    void basculeLesHitBoxes();
    void retireLesHitBoxes();

    engine::Container& racine_;
    std::vector<engine::Quad*> hitBoxes_;  // owned by the root while shown
    std::unique_ptr<engine::StatsDisplay> statistiques_;
    std::vector<std::string> images_;
};
