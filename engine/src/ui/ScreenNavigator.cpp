/*
 * Shows one registered screen at a time and drives it from the stage's frame event. An outgoing
 * screen leaves the clock and the display list but is kept in retired_ until the next frame, so a
 * screen's own handler can call showScreen or clearScreen without destroying the screen it runs
 * in.
 */
#include "engine/ui/ScreenNavigator.hpp"

#include <stdexcept>

#include "engine/display/Stage.hpp"

namespace engine::ui {

ScreenNavigator::ScreenNavigator() {
    stageAdded_ = onAddedToStage.connect([this] {
        Stage* s = stage();
        setSize(s->stageWidth(), s->stageHeight());
        frame_ = s->onEnterFrame.connect([this](double dt) { advance(dt); });
    });
}

ScreenNavigator::~ScreenNavigator() {
    for (Connection& c : activeEvents_) c.disconnect();
}

void ScreenNavigator::initialize() {}

void ScreenNavigator::addScreen(const std::string& id, ScreenItem item) {
    if (items_.count(id)) throw std::invalid_argument("Screen identifier already registered: " + id);
    items_.emplace(id, std::move(item));
}

void ScreenNavigator::removeScreen(const std::string& id) {
    // Only the registration goes; a screen already showing is owned by active_ and stays up.
    if (!items_.erase(id)) throw std::invalid_argument("No screen registered under: " + id);
}

Screen* ScreenNavigator::showScreen(const std::string& id) {
    auto it = items_.find(id);
    if (it == items_.end()) throw std::invalid_argument("No screen registered under: " + id);
    if (active_ && id == activeId_) return active_.get();
    const ScreenItem& item = it->second;

    // The old screen's handlers go before the new screen is built, so it cannot trigger them
    // during the switch.
    for (Connection& c : activeEvents_) c.disconnect();
    activeEvents_.clear();

    std::unique_ptr<Screen> screen = item.make();
    screen->owner_ = this;
    // Fields and handlers are in place before addChild, so set-up can already use them.
    for (const auto& [name, value] : item.fields) screen->setField(name, value);
    std::vector<Connection> events;
    for (const auto& [name, handler] : item.events) events.push_back(screen->connectEvent(name, handler));

    std::unique_ptr<Screen> previous = std::move(active_);
    active_ = std::move(screen);
    activeId_ = id;
    activeEvents_ = std::move(events);
    clock_.add(active_->juggler());
    // While the actual size is still 0, as before a first draw, the explicit size stands in for
    // it.
    active_->setSize(actualWidth() > 0 ? actualWidth() : explicitWidth(),
                     actualHeight() > 0 ? actualHeight() : explicitHeight());
    // Set-up runs here, on the stage, before showing returns.
    addChild(*active_);
    active_->ensureInitialized();

    if (previous) {
        clock_.remove(previous->juggler());
        previous->removeFromParent();
        retired_.push_back(std::move(previous));
    }
    return active_.get();
}

void ScreenNavigator::clearScreen() {
    for (Connection& c : activeEvents_) c.disconnect();
    activeEvents_.clear();
    activeId_.clear();
    retireActive();
}

void ScreenNavigator::retireActive() {
    if (!active_) return;
    clock_.remove(active_->juggler());
    active_->removeFromParent();
    retired_.push_back(std::move(active_));
}

void ScreenNavigator::draw() {
    // Zeros are enough here, as an explicit size, such as the one taken from the stage, wins over
    // them.
    setActualSize(0, 0);
    if (active_) active_->setSize(actualWidth(), actualHeight());
}

void ScreenNavigator::advance(double seconds) {
    // Cleared before the clock runs, so a screen retired during advanceTime lives until the next
    // frame. Drawing comes last and picks up what the clock changed.
    retired_.clear();
    clock_.advanceTime(seconds);
    Control::validateTree(*this);
}

}  // namespace engine::ui
