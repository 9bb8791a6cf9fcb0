#include "deplacement/FabriqueDeDeplacement.hpp"

#include "outils/Exceptions.hpp"

namespace {
std::unique_ptr<FabriqueDeDeplacement>& courante() {
    static std::unique_ptr<FabriqueDeDeplacement> fabrique;
    return fabrique;
}
}  // namespace

FabriqueDeDeplacement* FabriqueDeDeplacement::instance() { return courante().get(); }

void FabriqueDeDeplacement::definisInstance(std::unique_ptr<FabriqueDeDeplacement> fabrique) {
    courante() = std::move(fabrique);
}

std::unique_ptr<Deplacement> FabriqueDeDeplacement::creeDeplacement(Objet&, std::function<void()>) const {
    throw Exceptions::aImplementer();
}
