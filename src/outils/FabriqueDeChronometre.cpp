/*
 * Keeps the installed timer factory in a function-local static that owns it: installing another
 * destroys the previous one, so a pointer from instance() must not be kept across definisInstance.
 */
#include "outils/FabriqueDeChronometre.hpp"

#include "outils/Exceptions.hpp"

namespace {
std::unique_ptr<FabriqueDeChronometre>& courante() {
    static std::unique_ptr<FabriqueDeChronometre> fabrique;
    return fabrique;
}
}  // namespace

FabriqueDeChronometre* FabriqueDeChronometre::instance() { return courante().get(); }

void FabriqueDeChronometre::definisInstance(std::unique_ptr<FabriqueDeChronometre> fabrique) {
    courante() = std::move(fabrique);
}

std::unique_ptr<Chronometre> FabriqueDeChronometre::creeChronometre(double, std::function<void()>, bool) const {
    throw Exceptions::aImplementer();
}
