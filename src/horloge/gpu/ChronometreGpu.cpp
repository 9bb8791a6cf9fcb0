#include "horloge/gpu/ChronometreGpu.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "horloge/Jongleur.hpp"

ChronometreGpu::ChronometreGpu(double duree, std::function<void()> tempsEcoule, bool repetable)
    : tempsEcoule_(std::move(tempsEcoule)), duree_(duree), repetable_(repetable) {
    // Set once; each start only re-arms it. Not on any clock until then.
    appel_.reset([this] { expire(); }, 0);
}

void ChronometreGpu::demarre() {
    Jongleur* jongleur = Jongleur::instance();
    if (!jongleur) {
        engine::log::warning("ChronometreGpu", "aucun jongleur de niveau, le chronomètre ne démarre pas");
        return;
    }
    if (!std::isfinite(duree_) || duree_ < 0) {
        engine::log::warningLine("ChronometreGpu")
            << "durée invalide (" << duree_ << " s), le chronomètre ne démarre pas";
        return;
    }
    arrete_ = false;
    demarre_ = true;
    // On a timer already pending, this starts its countdown over (moving it to the current clock).
    appel_.reset(duree_);
    jongleur->add(appel_);
}

void ChronometreGpu::stoppe() {
    arrete_ = true;
    if (engine::Juggler* jongleur = appel_.juggler()) jongleur->remove(appel_);
}

const std::function<void()>& ChronometreGpu::tempsEcoule() const { return enCours_ ? *enCours_ : tempsEcoule_; }

void ChronometreGpu::tempsEcoule(std::function<void()> fonction) {
    tempsEcoule_ = std::move(fonction);
    enCours_ = nullptr;
    ++remplacements_;
}

double ChronometreGpu::tempsRestant() const {
    if (!demarre_) return duree_;
    return std::max(0.0, appel_.totalTime() - appel_.currentTime());
}

void ChronometreGpu::expire() {
    // The expiry function may replace itself, stop, restart or destroy this timer.
    const std::weak_ptr<const void> vivant = vie_.watch();
    const unsigned remplacements = remplacements_;
    std::function<void()> fonction = std::move(tempsEcoule_);
    struct Restitution {
        ChronometreGpu& chrono;
        const std::weak_ptr<const void>& vivant;
        std::function<void()>& fonction;
        unsigned remplacements;
        ~Restitution() {
            if (vivant.expired()) return;
            chrono.enCours_ = nullptr;
            if (chrono.remplacements_ == remplacements) chrono.tempsEcoule_ = std::move(fonction);
        }
    };
    {
        Restitution restitution{*this, vivant, fonction, remplacements};
// The pointer to the local function is cleared by the restitution above, before it goes.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        enCours_ = &fonction;
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
        if (fonction) fonction();
    }
    if (vivant.expired()) return;
    // Re-armed for its full duration once its function has returned; the time past the expiry
    // within that frame is dropped. Not when stopped, nor when the function started it again.
    if (repetable_ && !arrete_ && !appel_.juggler()) demarre();
}
