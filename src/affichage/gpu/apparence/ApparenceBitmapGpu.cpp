/*
 * Shows a single picture that the image cache makes by name, and throws std::logic_error when
 * there is no cache instance.
 */
#include "affichage/gpu/apparence/ApparenceBitmapGpu.hpp"

#include <stdexcept>

#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/graphisme/GraphismeImage.hpp"

ApparenceBitmapGpu::ApparenceBitmapGpu(std::string_view nom) {
    Images* images = Images::instance();
    if (!images) throw std::logic_error("ApparenceBitmapGpu: no image cache");
    metsAJourGraphisme(std::make_unique<GraphismeImage>(images->creeImage(nom)));
}
