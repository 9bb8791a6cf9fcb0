#pragma once

#include <string>

#include "niveau/DescriptionObjet.hpp"

// The note of a musical target: its name is compared with the notes of a song; x and y place
// its label from the target's top-left corner.
class DescriptionNote : public DescriptionObjet {
public:
    // Message key of the label shown on the target.
    std::string libelle;
};
