#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "outils/Service.hpp"

class Son;

// Gives the game's sounds by name. Start-up installs the back-end's factory; the base is never
// installed itself.
//
// A service: null until start-up installs a factory with definisInstance.
class FabriqueDeSon : public Service<FabriqueDeSon> {
public:
    virtual ~FabriqueDeSon() = default;

    // The one silent sound: callers compare with it to learn that a name gave no sound.
    static const std::shared_ptr<Son>& aucunSon();

    // The named game sounds, asked anew from sonPour at every call.
    virtual std::shared_ptr<Son> tir();
    virtual std::shared_ptr<Son> echec();
    virtual std::shared_ptr<Son> perteDeVie();
    virtual std::shared_ptr<Son> scoreCoupe();

    // aucunSon() for no name or the empty name, else creeSonPour.
    virtual std::shared_ptr<Son> sonPour(std::optional<std::string_view> nom);
    // The back-end's sound of a name; the base raises "A implémenter".
    virtual std::shared_ptr<Son> creeSonPour(std::string_view nom);
    // Starts loading the sound of a name that sonPour will be asked for soon, so that it is
    // ready then; the base does nothing.
    virtual void prechargeSon(std::string_view) {}
};
