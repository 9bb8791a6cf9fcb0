#pragma once

#include <memory>

#include "affichage/gpu/apparence/ApparenceGpu.hpp"
#include "affichage/gpu/graphisme/Graphisme.hpp"

namespace engine {
class Container;
}

// A container holding one graphic at a time, at first none. Its scale stays when the graphic is
// swapped, so every picture of the object is drawn at the same scale factor.
class ApparenceAvecImage : public ApparenceGpu {
public:
    ApparenceAvecImage();
    // With a container of its own kind.
    explicit ApparenceAvecImage(std::unique_ptr<engine::Container> conteneur);
    ~ApparenceAvecImage() override;

    const Graphisme& graphisme() const { return *graphisme_; }

protected:
    // Takes the current graphic out, deactivates it, then shows the new one.
    void metsAJourGraphisme(std::unique_ptr<Graphisme> graphisme);
    // The same with a graphic that the subclass keeps: it must outlive its showing.
    void montre(Graphisme& graphisme);
    engine::Container& conteneur() const;

private:
    std::unique_ptr<Graphisme> possede_;
    Graphisme* graphisme_;
};
