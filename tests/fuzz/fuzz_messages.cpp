// Message files (properties texts): read, checked, written out and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.hpp"
#include "internationalisation/RecueilDeMessages.hpp"

namespace {

// Traps instead of using assert, so the check survives a build with NDEBUG and the fuzzer sees a
// crash for the input.
void require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setHandler([](const engine::log::Entry&) {});
    // Without a buffer the stream discards its output, which keeps messages from slowing the run.
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view contenu(reinterpret_cast<const char*>(data), size);
    RecueilDeMessages recueil;
    std::vector<std::string> erreurs;
    // The result and the errors are ignored, since arbitrary bytes are often refused; only the
    // entries kept matter below.
    recueil.ajoute("fr_FR", contenu, "fuzz.fr_FR.properties", erreurs);
    recueil.verifieLesLocales({"fr_FR", "en_US"}, erreurs);

    // Whatever was kept comes back from its text form exactly, with no error.
    RecueilDeMessages relu;
    std::vector<std::string> erreursDuRelu;
    // Text the collection wrote itself has to be accepted, unlike the input.
    require(relu.ajoute("fr_FR", recueil.enTexte("fr_FR"), "relu", erreursDuRelu));
    require(relu.cles("fr_FR") == recueil.cles("fr_FR"));
    for (const std::string& cle : recueil.cles("fr_FR")) {
        const std::string* avant = recueil.texte("fr_FR", cle);
        const std::string* apres = relu.texte("fr_FR", cle);
        // Both pointers are tested before the texts are compared.
        require(avant && apres && *avant == *apres);
    }
    (void)RecueilDeMessages::localeDuFichier(contenu);
    return 0;
}
