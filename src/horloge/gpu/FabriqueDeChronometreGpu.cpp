/*
 * Gives the caller a new ChronometreGpu for each request; it joins a clock only when demarre is
 * called.
 */
#include "horloge/gpu/FabriqueDeChronometreGpu.hpp"

#include "horloge/gpu/ChronometreGpu.hpp"

std::unique_ptr<Chronometre> FabriqueDeChronometreGpu::creeChronometre(double duree, std::function<void()> tempsEcoule,
                                                                       bool repetable) const {
    return std::make_unique<ChronometreGpu>(duree, std::move(tempsEcoule), repetable);
}
