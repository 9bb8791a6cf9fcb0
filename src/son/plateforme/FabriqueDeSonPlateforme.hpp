#pragma once

#include "son/FabriqueDeSon.hpp"

// Sounds played by the runtime, from the package's files.
class FabriqueDeSonPlateforme : public FabriqueDeSon {
public:
    // A new sound, and a new load of its file, at every call; holders keep theirs to play it again.
    std::shared_ptr<Son> creeSonPour(std::string_view nom) override;
    // Its file is decoded in the background; the next new sound of the name takes it.
    void prechargeSon(std::string_view nom) override;
};
