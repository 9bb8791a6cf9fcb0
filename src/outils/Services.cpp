#include "outils/Services.hpp"

#include <algorithm>
#include <vector>

#include "engine/Log.hpp"

namespace {
std::vector<Services::Liberation>& ordre() {
    static std::vector<Services::Liberation> liberations;
    return liberations;
}
}  // namespace

void Services::inscris(Liberation libere) {
    retire(libere);
    ordre().push_back(libere);
}

void Services::retire(Liberation libere) {
    auto& liste = ordre();
    liste.erase(std::remove(liste.begin(), liste.end(), libere), liste.end());
}

std::size_t Services::nombre() { return ordre().size(); }

void Services::stoppeTout() {
    // A teardown that keeps making services would never end: a bound, then a word.
    for (int tours = 0; !ordre().empty(); ++tours) {
        if (tours == 10000) {
            engine::log::error("Services", "the teardown keeps setting services up again; the rest stay in place");
            return;
        }
        // Each release takes itself off the list.
        ordre().back()();
    }
}
