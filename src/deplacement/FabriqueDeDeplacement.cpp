#include "deplacement/FabriqueDeDeplacement.hpp"

#include "outils/Exceptions.hpp"

std::unique_ptr<Deplacement> FabriqueDeDeplacement::creeDeplacement(Objet&, std::function<void()>) const {
    throw Exceptions::aImplementer();
}
