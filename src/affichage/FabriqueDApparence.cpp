#include "affichage/FabriqueDApparence.hpp"

#include "outils/Exceptions.hpp"

namespace {
std::unique_ptr<FabriqueDApparence>& courante() {
    static std::unique_ptr<FabriqueDApparence> fabrique;
    return fabrique;
}
}  // namespace

FabriqueDApparence* FabriqueDApparence::instance() { return courante().get(); }

void FabriqueDApparence::definisInstance(std::unique_ptr<FabriqueDApparence> fabrique) {
    courante() = std::move(fabrique);
}

std::unique_ptr<Apparence> FabriqueDApparence::decor(std::string_view) const { throw Exceptions::aImplementer(); }

std::unique_ptr<Apparence> FabriqueDApparence::nouvelle(std::string_view, std::string_view) const {
    throw Exceptions::aImplementer();
}

std::unique_ptr<Apparence> FabriqueDApparence::nouveauRectangle(std::string_view) const {
    throw Exceptions::aImplementer();
}

std::unique_ptr<Apparence> FabriqueDApparence::nouveauTexte(std::string_view) const {
    throw Exceptions::aImplementer();
}
