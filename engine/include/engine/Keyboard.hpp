#pragma once

#include "engine/Key.hpp"

namespace engine {

// A key press or release. The runtime dispatches it to its listeners and then, unless one of
// them prevented it, performs the key's default action (the back key leaves the application).
class KeyboardEvent {
public:
    enum class Type { Down, Up };
    KeyboardEvent(Type type, Key key) : type_(type), key_(key) {}

    Type type() const { return type_; }
    bool isDown() const { return type_ == Type::Down; }
    Key key() const { return key_; }
    // The device's back key (Escape on a desktop stands for it).
    bool isBack() const { return key_ == Key::Back || key_ == Key::Escape; }
    bool isBackspace() const { return key_ == Key::Backspace; }
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    Type type_;
    Key key_;
    bool prevented_ = false;
};

}  // namespace engine
