/*
 * Swaps the graphic inside a container: the outgoing one is removed and deactivated before the
 * incoming one is added. graphisme_ points at the graphic on show; possede_ owns it only when it
 * came through metsAJourGraphisme.
 */
#include "affichage/gpu/apparence/ApparenceAvecImage.hpp"

#include "affichage/gpu/graphisme/AucunGraphisme.hpp"
#include "engine/display/Container.hpp"

ApparenceAvecImage::ApparenceAvecImage() : ApparenceAvecImage(std::make_unique<engine::Container>()) {}

ApparenceAvecImage::ApparenceAvecImage(std::unique_ptr<engine::Container> conteneur)
    : ApparenceGpu(std::move(conteneur)), possede_(std::make_unique<AucunGraphisme>()), graphisme_(possede_.get()) {}

// Still reads graphisme_, so a subclass that keeps its own graphics must put another one on show
// before it destroys them.
ApparenceAvecImage::~ApparenceAvecImage() {
    if (engine::DisplayObject* affiche = graphisme_->objetAffiche()) conteneur().removeChild(*affiche);
    graphisme_->desactiveToi();
}

engine::Container& ApparenceAvecImage::conteneur() const { return static_cast<engine::Container&>(displayObject()); }

void ApparenceAvecImage::metsAJourGraphisme(std::unique_ptr<Graphisme> graphisme) {
    if (!graphisme) graphisme = std::make_unique<AucunGraphisme>();
    montre(*graphisme);
    // The old owned graphic dies only here, because montre has just used it through graphisme_.
    possede_ = std::move(graphisme);
}

void ApparenceAvecImage::montre(Graphisme& graphisme) {
    if (engine::DisplayObject* affiche = graphisme_->objetAffiche()) conteneur().removeChild(*affiche);
    graphisme_->desactiveToi();
    graphisme_ = &graphisme;
    if (engine::DisplayObject* affiche = graphisme_->objetAffiche()) conteneur().addChild(*affiche);
}
