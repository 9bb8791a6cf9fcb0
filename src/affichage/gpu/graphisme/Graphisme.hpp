#pragma once

namespace engine {
class DisplayObject;
}

// What a container appearance shows for one state: a still picture, an animated clip, a ready-made
// image or nothing. It owns what it shows; the appearance only puts it in its container.
class Graphisme {
public:
    virtual ~Graphisme() = default;
    // Null: nothing to show.
    virtual engine::DisplayObject* objetAffiche() const = 0;
    // It stops being shown (an animated one leaves the level clock).
    virtual void desactiveToi() = 0;
};
