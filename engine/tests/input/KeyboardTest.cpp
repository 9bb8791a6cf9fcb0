#include "engine/input/Keyboard.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::Key;
using engine::KeyboardEvent;

namespace {

TEST(KeyboardTest, BackAndBackspaceKeys) {
    struct Case {
        Key key;
        bool back;
        bool backspace;
    };
    const Case cases[] = {
        {Key::Back, true, false}, {Key::Escape, true, false}, {Key::Backspace, false, true},
        {Key::F, false, false},   {Key::H, false, false},     {Key::Unknown, false, false},
    };
    for (const Case& c : cases) {
        const KeyboardEvent e(KeyboardEvent::Type::Down, c.key);
        EXPECT_EQ(e.isBack(), c.back) << engine::keyName(c.key);
        EXPECT_EQ(e.isBackspace(), c.backspace) << engine::keyName(c.key);
    }
}

// A letter is the one the layout gives the key when the device says so, else the key's place.
TEST(KeyboardTest, LettersFollowTheLayoutElseThePlace) {
    const KeyboardEvent placed(KeyboardEvent::Type::Down, Key::F);
    EXPECT_TRUE(placed.isLetter('f'));
    EXPECT_TRUE(placed.isLetter('F'));
    EXPECT_FALSE(placed.isLetter('h'));
    // On a French layout the key in the place of Q types 'a'.
    const KeyboardEvent azerty(KeyboardEvent::Type::Down, Key::Q, 'a');
    EXPECT_TRUE(azerty.isLetter('a'));
    EXPECT_FALSE(azerty.isLetter('q'));
    const KeyboardEvent none(KeyboardEvent::Type::Down, Key::Escape);
    for (char c : {'a', 'z', '1', '\0'}) EXPECT_FALSE(none.isLetter(c)) << c;
}

// A key is its place on the keyboard: SDL's scancode, read from the names SDL prints.
TEST(KeyboardTest, KeysAreScancodesReadByTheirNames) {
    struct Case {
        const char* name;
        Key key;
        SDL_Scancode scancode;
    };
    const Case cases[] = {
        {"F", Key::F, SDL_SCANCODE_F},
        {"a", Key::A, SDL_SCANCODE_A},
        {"Z", Key::Z, SDL_SCANCODE_Z},
        {"Backspace", Key::Backspace, SDL_SCANCODE_BACKSPACE},
        {"escape", Key::Escape, SDL_SCANCODE_ESCAPE},
        {"Return", Key::Return, SDL_SCANCODE_RETURN},
        {"Space", Key::Space, SDL_SCANCODE_SPACE},
        {"Tab", Key::Tab, SDL_SCANCODE_TAB},
        {"Left", Key::Left, SDL_SCANCODE_LEFT},
        {"Up", Key::Up, SDL_SCANCODE_UP},
        {"Left Shift", Key::LeftShift, SDL_SCANCODE_LSHIFT},
        {"AC Back", Key::Back, SDL_SCANCODE_AC_BACK},
        {"no such key", Key::Unknown, SDL_SCANCODE_UNKNOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.key), static_cast<int>(c.scancode)) << c.name;
        EXPECT_EQ(engine::keyFromName(c.name), c.key) << c.name;
        if (c.key != Key::Unknown) {
            EXPECT_EQ(engine::keyFromName(engine::keyName(c.key)), c.key) << c.name;
        }
    }
}

}  // namespace
