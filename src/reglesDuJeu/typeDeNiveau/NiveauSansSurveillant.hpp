#pragma once

#include "reglesDuJeu/typeDeNiveau/NiveauStandard.hpp"

// A standard level whose malus hits cost more: a life with the points in survival, half the
// score in time attack.
class NiveauSansSurveillant : public NiveauStandard {
public:
    NiveauSansSurveillant() : NiveauStandard("Sans surveillant") {}

    // Installs that malus on the mode, in the form of its mode.
    static void initialisationSansSurveillant(Mode& mode);

protected:
    void faisLInitialisation() override;
};
