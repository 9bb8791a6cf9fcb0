#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Native layers that a device may offer its applications beside the runtime (a sound player, a
// store), each reached under an identifier such as "com.example.Sound". An application asks for
// a context of an identifier and calls the layer's methods by name with plain values; the layer
// answers with a plain value or nothing.
//
// Contract:
// - createContext gives a new context from the maker registered under the identifier, or null
//   when nothing is registered under it: the device has no such extension.
// - Registering under an identifier that has a maker replaces it; contexts already made stay.
// - Nothing is registered on the desktop: a build for a device, or a test, registers its own.
// - Calls are synchronous and single-threaded, like the rest of the engine. The layer reports
//   nothing back by itself.
namespace engine {

using ExtensionValue = std::variant<std::monostate, bool, double, std::string>;

class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;
    // Nothing (std::monostate) for a method that answers nothing or that the layer does not know.
    virtual ExtensionValue call(std::string_view method, const std::vector<ExtensionValue>& arguments) = 0;
};

class Extensions {
public:
    using Maker = std::function<std::unique_ptr<ExtensionContext>(std::string_view contextType)>;

    static void registerExtension(std::string identifier, Maker maker);
    static void unregisterExtension(std::string_view identifier);
    static bool registered(std::string_view identifier);
    // Null when no extension is registered under the identifier, or when its maker gives none.
    static std::unique_ptr<ExtensionContext> createContext(std::string_view identifier,
                                                           std::string_view contextType = {});
};

}  // namespace engine
