#pragma once

#include <string_view>

namespace engine {

// A key by its place on the keyboard, whatever the layout: the key's USB usage number (what SDL
// calls a scancode), so that any key has a value even when it is not named here. A device's back
// key is Back, however the device reports it.
enum class Key : int {
    Unknown = 0,
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    LeftShift = 225,
    Back = 270,
};

// The key of a key name as SDL spells it ("F", "Backspace", "Left Shift"), any case; Unknown for
// a name of no key.
Key keyFromName(std::string_view name);
// The key's name, as keyFromName reads it; "" for Unknown.
const char* keyName(Key key);

}  // namespace engine
