#pragma once

#include "engine/Container.hpp"

// What the stage shows once start-up is over, until the home screen and its navigator exist:
// the home background, the title and the play label in the game's bitmap font. It takes no
// touches, so nothing reaches the game root through it.
class AccueilProvisoire : public engine::Container {
public:
    AccueilProvisoire();
};
