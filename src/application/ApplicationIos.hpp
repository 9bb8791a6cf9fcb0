#pragma once

#include "application/ApplicationBureau.hpp"

// The iPhone and iPad editions: an iOS application never closes itself.
class ApplicationIos : public ApplicationBureau {
public:
    bool fermable() const override { return false; }
};
