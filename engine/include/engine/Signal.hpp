#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Recycler.hpp"

namespace engine {

namespace detail {
struct SignalCore {
    virtual ~SignalCore() = default;
    virtual void disconnect(std::size_t id) = 0;
    virtual bool connected(std::size_t id) const = 0;
};
}  // namespace detail

// A handle on one listener of a signal; stays safe to use after the signal is gone.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, std::size_t id) : core_(std::move(core)), id_(id) {}
    void disconnect() {
        if (auto core = core_.lock()) core->disconnect(id_);
        core_.reset();
    }
    bool connected() const {
        auto core = core_.lock();
        return core && core->connected(id_);
    }

private:
    std::weak_ptr<detail::SignalCore> core_;
    std::size_t id_ = 0;
};

// Disconnects its listener when it goes out of scope: for listeners that die before the signal.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection_(std::move(c)) {}
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            connection_.disconnect();
            connection_ = std::move(o.connection_);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.disconnect(); }
    void disconnect() { connection_.disconnect(); }
    bool connected() const { return connection_.connected(); }

private:
    Connection connection_;
};

// Listeners are called in the order they connected. A listener disconnected during a dispatch is
// not called afterwards; one connected during a dispatch is called from the next dispatch on.
// Dispatch allocates nothing.
template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    // A listener that destroys the signal's owner ends the dispatch: later listeners are not called.
    ~Signal() {
        if (core_)
            for (auto& e : core_->slots) e.active = false;
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(Slot slot) { return add(std::move(slot), false); }
    // Called at the next dispatch only.
    [[nodiscard]] Connection connectOnce(Slot slot) { return add(std::move(slot), true); }

    void emit(Args... args) {
        if (!core_) return;
        auto keep = core_;  // a listener may destroy the signal's owner
        Core& core = *keep;
        const std::size_t count = core.slots.size();
        ++core.depth;
        for (std::size_t i = 0; i < count && i < core.slots.size(); ++i) {
            Entry& e = core.slots[i];
            if (!e.active) continue;
            if (e.once) e.active = false;
            e.slot(args...);  // a deque keeps e in place if the slot connects others
        }
        --core.depth;
        if (core.depth == 0) core.compact();
    }
    void operator()(Args... args) { emit(args...); }

    void disconnectAll() {
        if (!core_) return;
        for (auto& e : core_->slots) e.active = false;
        if (core_->depth == 0) core_->compact();
    }
    std::size_t listenerCount() const {
        if (!core_) return 0;
        std::size_t n = 0;
        for (auto& e : core_->slots) n += e.active ? 1 : 0;
        return n;
    }
    bool empty() const { return listenerCount() == 0; }

private:
    struct Entry {
        std::size_t id;
        Slot slot;
        bool once;
        bool active;
    };
    struct Core : detail::SignalCore {
        std::deque<Entry, RecyclingAllocator<Entry>> slots;
        std::size_t nextId = 1;
        int depth = 0;
        void disconnect(std::size_t id) override {
            for (auto& e : slots)
                if (e.id == id) e.active = false;
            if (depth == 0) compact();
        }
        bool connected(std::size_t id) const override {
            for (auto& e : slots)
                if (e.id == id) return e.active;
            return false;
        }
        void compact() {
            std::erase_if(slots, [](const Entry& e) { return !e.active; });
        }
    };

    Connection add(Slot slot, bool once) {
        // Objects that connect at their making come and go all the time: recycled memory.
        if (!core_) core_ = std::allocate_shared<Core>(RecyclingAllocator<Core>{});
        const std::size_t id = core_->nextId++;
        core_->slots.push_back({id, std::move(slot), once, true});
        return Connection(core_, id);
    }

    std::shared_ptr<Core> core_;  // made at the first connection
};

}  // namespace engine
