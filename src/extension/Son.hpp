#pragma once

#include <string>
#include <string_view>

namespace engine {
class ExtensionContext;
}

namespace extension {

// The device's native sound player, the extension "fr.tolvane.Son": sounds are loaded once under
// an identifier, then played, paused, resumed, stopped and given a volume by that identifier.
// Every call first writes its trace on the debug log. One context serves the whole run; it is
// asked of the runtime at the first use, once: a device without the extension has no context,
// gets no call, and is not supported. The extension never reports anything back, not even the
// end of a play.
class Son {
public:
    static constexpr std::string_view IDENTIFIANT = "fr.tolvane.Son";
    // Where the traces go on the log.
    static constexpr std::string_view SOURCE = "Extension";

    // Makes the run's context when it was not asked for yet.
    Son();

    // Whether the device's extension says it can play; an answer that is not a Boolean is no.
    static bool supporte();
    // Forgets the run's context, so that the next use asks the runtime again (end of a run, tests).
    static void oublieContexte();

    void charge(std::string_view id, std::string_view chemin);
    void joue(std::string_view id);
    void pause(std::string_view id);
    void reprends(std::string_view id);
    void stoppe(std::string_view id);
    void definisVolume(std::string_view id, double volume);

private:
    static engine::ExtensionContext* contexte();
};

}  // namespace extension
