/*
 * Wraps each sound that Sons loads in a new SonPlateforme, leaving name checks, paths and
 * background decoding to Sons.
 */
#include "son/plateforme/FabriqueDeSonPlateforme.hpp"

#include "engine/platform/Sound.hpp"
#include "son/plateforme/SonPlateforme.hpp"
#include "son/plateforme/Sons.hpp"

std::shared_ptr<Son> FabriqueDeSonPlateforme::creeSonPour(std::string_view nom) {
    return std::make_shared<SonPlateforme>(Sons::sonPour(nom));
}

void FabriqueDeSonPlateforme::prechargeSon(std::string_view nom) { Sons::precharge(nom); }
