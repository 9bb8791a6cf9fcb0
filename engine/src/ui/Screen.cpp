/*
 * Binds handlers and values to a screen by name, through tables of functions that take a std::any.
 * An unknown name or a misfit is logged and shows in the return value.
 */
#include "engine/ui/Screen.hpp"

namespace engine::ui {

Screen::~Screen() = default;

Connection Screen::connectEvent(const std::string& name, const std::any& handler) {
    auto it = events_.find(name);
    if (it == events_.end()) {
        log::warningLine("ScreenNavigator") << "the screen has no event \"" << name << "\"";
        return {};
    }
    Connection c = it->second(handler);
    if (!c.connected())
        log::warningLine("ScreenNavigator") << "the handler of \"" << name << "\" does not fit its signal";
    return c;
}

bool Screen::setField(const std::string& name, const std::any& value) {
    auto it = fields_.find(name);
    // The lookup is tested first, so a missing entry is never called.
    if (it == fields_.end() || !it->second(value)) {
        log::warningLine("ScreenNavigator") << "the screen's field \"" << name << "\" cannot take this value";
        return false;
    }
    return true;
}

}  // namespace engine::ui
