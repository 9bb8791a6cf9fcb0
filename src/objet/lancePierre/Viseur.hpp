#pragma once

#include "objet/Objet.hpp"

// The sight: where the projectile would land if the finger were lifted now. Only the slingshot
// moves it and shows it.
class Viseur : public Objet {
public:
    using Objet::Objet;
};
