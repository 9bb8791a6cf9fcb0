#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Signal.hpp"
#include "engine/animation/Juggler.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Screen.hpp"

namespace engine::ui {

// What a navigator makes for one identifier: a new screen at each showing, the handlers it
// connects to the screen's events and the values it sets on the screen's fields (by name).
struct ScreenItem {
    std::function<std::unique_ptr<Screen>()> make;
    std::map<std::string, std::any> events;
    std::map<std::string, std::any> fields;

    template <class... Args>
    ScreenItem& event(const std::string& name, std::type_identity_t<std::function<void(Args...)>> handler) {
        events[name] = std::move(handler);
        return *this;
    }
    template <class T>
    ScreenItem& field(const std::string& name, T value) {
        fields[name] = std::move(value);
        return *this;
    }
};

// Shows one screen at a time, filling the stage. Items are registered by identifier; showing an
// identifier disconnects the events of the screen on display, makes a new screen from the item,
// sets its fields, connects its events, puts it on display (its set-up runs then), and takes the
// old screen off the display. The old screen is destroyed at the start of the next frame, never
// while one of its own handlers may still be running. Showing the identifier already on display
// does nothing.
//
// Every frame the navigator advances its UI clock (which never pauses with a level; each screen's
// juggler runs on it) and validates the screen on display before it is drawn.
class ScreenNavigator : public Control {
public:
    ScreenNavigator();
    ~ScreenNavigator() override;

    // std::invalid_argument when the identifier is taken.
    void addScreen(const std::string& id, ScreenItem item);
    // std::invalid_argument when there is no such identifier. The screen on display stays.
    void removeScreen(const std::string& id);
    bool hasScreen(const std::string& id) const { return items_.count(id) != 0; }
    // std::invalid_argument when there is no such identifier. Gives the screen on display.
    Screen* showScreen(const std::string& id);
    // Takes the screen on display away, leaving none.
    void clearScreen();
    // Empty when none.
    const std::string& activeScreenId() const { return activeId_; }
    Screen* activeScreen() const { return active_.get(); }
    // Screens taken off the display and not yet destroyed.
    std::size_t retiredScreenCount() const { return retired_.size(); }

    Juggler& clock() { return clock_; }

    // Frame work, run by the stage's per-frame event; public for tests without a display.
    void advance(double seconds);

protected:
    void initialize() override;
    void draw() override;

private:
    void retireActive();

    Juggler clock_;  // first, so that it outlives the screens' jugglers
    std::map<std::string, ScreenItem> items_;
    std::unique_ptr<Screen> active_;
    std::string activeId_;
    std::vector<Connection> activeEvents_;
    std::vector<std::unique_ptr<Screen>> retired_;
    ScopedConnection frame_;
    ScopedConnection stageAdded_;
};

}  // namespace engine::ui
