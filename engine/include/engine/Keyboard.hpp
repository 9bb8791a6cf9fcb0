#pragma once

#include <string>

namespace engine {

// A key press or release. The runtime dispatches it to its listeners and then, unless one of
// them prevented it, performs the key's default action (the back key leaves the application).
class KeyboardEvent {
public:
    enum class Type { Down, Up };
    // scancode is an SDL_Scancode; keycode an SDL_Keycode.
    KeyboardEvent(Type type, int scancode, int keycode) : type_(type), scancode_(scancode), keycode_(keycode) {}

    Type type() const { return type_; }
    bool isDown() const { return type_ == Type::Down; }
    int scancode() const { return scancode_; }
    int keycode() const { return keycode_; }
    // The device's back key (Escape on a desktop stands for it).
    bool isBack() const;
    bool isBackspace() const;
    // The key of that letter, 'a' to 'z' in either case, whatever the layout's modifiers.
    bool isLetter(char letter) const;
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    Type type_;
    int scancode_;
    int keycode_;
    bool prevented_ = false;
};

}  // namespace engine
