/*
 * Keeps a program-wide table from identifier to maker and builds extension contexts from it on
 * request. Identifiers are unique because registering looks for an existing entry before adding
 * one.
 */
#include "engine/platform/Extensions.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Entry {
    std::string identifier;
    Extensions::Maker maker;
};

std::vector<Entry>& entries() {
    // Built on first use, so registering works even while other statics are still being
    // initialised.
    static std::vector<Entry> registered;
    return registered;
}

std::vector<Entry>::iterator find(std::string_view identifier) {
    return std::find_if(entries().begin(), entries().end(), [&](const Entry& e) { return e.identifier == identifier; });
}

}  // namespace

void Extensions::registerExtension(std::string identifier, Maker maker) {
    // An empty maker means removal, so no stored entry holds one and createContext can call what
    // it finds.
    if (!maker) {
        unregisterExtension(identifier);
        return;
    }
    auto it = find(identifier);
    // Registering a known identifier again replaces its maker; the last one wins.
    if (it != entries().end())
        it->maker = std::move(maker);
    else
        entries().push_back({std::move(identifier), std::move(maker)});
}

void Extensions::unregisterExtension(std::string_view identifier) {
    auto it = find(identifier);
    if (it != entries().end()) entries().erase(it);
}

bool Extensions::registered(std::string_view identifier) { return find(identifier) != entries().end(); }

std::unique_ptr<ExtensionContext> Extensions::createContext(std::string_view identifier, std::string_view contextType) {
    auto it = find(identifier);
    if (it == entries().end()) return nullptr;
    // Copied: a maker may register or unregister extensions itself.
    const Maker maker = it->maker;
    return maker(contextType);
}

}  // namespace engine
