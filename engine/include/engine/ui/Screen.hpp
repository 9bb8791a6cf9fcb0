#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Signal.hpp"
#include "engine/animation/Juggler.hpp"
#include "engine/ui/Control.hpp"

namespace engine::ui {

class ScreenNavigator;

// A screen of a navigator. It names the signals and fields that the navigator's item may reach,
// so that an item can connect to a screen's events and fill its fields by name:
//   exposeEvent("onPlay", onPlay);          // item events: std::function<void(Args...)>
//   exposeField("playCount", playCount_);   // item values: a value of the field's type
// Its juggler runs on the navigator's UI clock while it is on display and stops with it.
class Screen : public Control {
public:
    Screen() = default;
    ~Screen() override;

    // An empty connection, with a log line, when the screen has no such event or the handler's
    // arguments differ from the signal's.
    Connection connectEvent(const std::string& name, const std::any& handler);
    // False, with a log line, for a field it does not have or a value of another type.
    bool setField(const std::string& name, const std::any& value);

    ScreenNavigator* owner() const { return owner_; }
    Juggler& juggler() { return juggler_; }

protected:
    template <class... Args>
    void exposeEvent(const std::string& name, Signal<Args...>& signal) {
        events_[name] = [&signal](const std::any& handler) -> Connection {
            const auto* f = std::any_cast<std::function<void(Args...)>>(&handler);
            if (!f) return {};
            return signal.connect(*f);
        };
    }
    template <class T>
    void exposeField(const std::string& name, T& field) {
        fields_[name] = [&field](const std::any& value) {
            const auto* v = std::any_cast<T>(&value);
            if (!v) return false;
            field = *v;
            return true;
        };
    }

private:
    friend class ScreenNavigator;
    std::map<std::string, std::function<Connection(const std::any&)>> events_;
    std::map<std::string, std::function<bool(const std::any&)>> fields_;
    ScreenNavigator* owner_ = nullptr;
    Juggler juggler_;
};

}  // namespace engine::ui
