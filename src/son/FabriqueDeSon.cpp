/*
 * Routes the named game sounds through sonPour, which settles absent and empty names itself and
 * leaves the rest to the virtual creeSonPour, so a back-end need override only that one.
 */
#include "son/FabriqueDeSon.hpp"

#include "outils/Exceptions.hpp"
#include "son/AucunSon.hpp"

namespace {}  // namespace

const std::shared_ptr<Son>& FabriqueDeSon::aucunSon() {
    // Made at the first call, so it is there even before a factory is installed.
    static const std::shared_ptr<Son> silence = std::make_shared<AucunSon>();
    return silence;
}

std::shared_ptr<Son> FabriqueDeSon::tir() { return sonPour("tir"); }
std::shared_ptr<Son> FabriqueDeSon::echec() { return sonPour("echec"); }
std::shared_ptr<Son> FabriqueDeSon::perteDeVie() { return sonPour("perteDeVie"); }
std::shared_ptr<Son> FabriqueDeSon::scoreCoupe() { return sonPour("scoreCoupe"); }

std::shared_ptr<Son> FabriqueDeSon::sonPour(std::optional<std::string_view> nom) {
    if (!nom || nom->empty()) return aucunSon();
    return creeSonPour(*nom);
}

std::shared_ptr<Son> FabriqueDeSon::creeSonPour(std::string_view) { throw Exceptions::aImplementer(); }
