#pragma once

class Apparence;

// An element drawn through an appearance, which the level launcher puts on the game root.
class AvecApparence {
public:
    virtual ~AvecApparence() = default;

    virtual Apparence& apparence() const = 0;
};
