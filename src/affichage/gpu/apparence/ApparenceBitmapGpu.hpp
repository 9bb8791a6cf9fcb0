#pragma once

#include <string_view>

#include "affichage/gpu/apparence/ApparenceAvecImage.hpp"

// The decor: one image of the named plain bitmap. A bitmap that is not loaded raises the images
// cache's RessourceAbsente.
class ApparenceBitmapGpu : public ApparenceAvecImage {
public:
    explicit ApparenceBitmapGpu(std::string_view nom);
};
