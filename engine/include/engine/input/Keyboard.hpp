#pragma once

#include "engine/input/Key.hpp"

namespace engine {

// A key press or release. The runtime dispatches it to its listeners and then, unless one of
// them prevented it, performs the key's default action (the back key leaves the application).
class KeyboardEvent {
public:
    enum class Type { Down, Up };
    // letter is the letter the layout gives the key ('a' to 'z'), or 0 for none; without it, the
    // letter is the key's own place (what a scenario's keys have).
    KeyboardEvent(Type type, Key key) : KeyboardEvent(type, key, placeLetter(key)) {}
    KeyboardEvent(Type type, Key key, char letter) : type_(type), key_(key), letter_(letter) {}

    Type type() const { return type_; }
    bool isDown() const { return type_ == Type::Down; }
    Key key() const { return key_; }
    // The device's back key (Escape on a desktop stands for it).
    bool isBack() const { return key_ == Key::Back || key_ == Key::Escape; }
    bool isBackspace() const { return key_ == Key::Backspace; }
    // The key of that letter, 'a' to 'z' in either case, whatever the layout's modifiers.
    bool isLetter(char letter) const;
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    static char placeLetter(Key key) {
        const int k = static_cast<int>(key);
        return k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)
                   ? static_cast<char>('a' + (k - static_cast<int>(Key::A)))
                   : '\0';
    }

    Type type_;
    Key key_;
    char letter_;
    bool prevented_ = false;
};

}  // namespace engine
