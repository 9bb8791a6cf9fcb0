#pragma once

// An element that enters the level (its display and its behaviour) and leaves it.
class Activable {
public:
    virtual ~Activable() = default;

    virtual void activeToi() = 0;
    virtual void desactiveToi() = 0;
};
