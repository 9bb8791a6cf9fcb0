/*
 * Hands the object and the callback to a new DeplacementGpu, which the caller owns and has to
 * start.
 */
#include "deplacement/gpu/FabriqueDeDeplacementGpu.hpp"

#include "deplacement/gpu/DeplacementGpu.hpp"

std::unique_ptr<Deplacement> FabriqueDeDeplacementGpu::creeDeplacement(Deplacable& objet,
                                                                       std::function<void()> deplacementTermine) const {
    return std::make_unique<DeplacementGpu>(objet, std::move(deplacementTermine));
}
