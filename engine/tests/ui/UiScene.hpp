#pragma once

#include "engine/display/Stage.hpp"
#include "engine/input/TouchProcessor.hpp"

namespace enginetest {

// A bare stage the size of the game with touches fed by hand: the UI kit needs no runtime.
struct UiScene {
    engine::Stage stage{720, 1280};
    engine::TouchProcessor touches{stage};
    void tap(engine::Point p) {
        touches.begin(0, p);
        touches.end(0, p);
    }
    void drag(engine::Point from, engine::Point to) {
        touches.begin(0, from);
        touches.move(0, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        touches.move(0, to);
        touches.end(0, to);
    }
};

}  // namespace enginetest
