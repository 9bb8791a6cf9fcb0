#include "son/plateforme/SonPlateforme.hpp"

#include <algorithm>

#include "engine/platform/Sound.hpp"

SonPlateforme::SonPlateforme(std::unique_ptr<engine::Sound> son) : son_(std::move(son)) {
    if (!son_) son_ = std::make_unique<engine::Sound>();
    fin_ = son_->onEnd.connect([this](engine::Playback passage, bool dernier) { finDePassage(passage, dernier); });
    enCours_.reserve(4);
}

SonPlateforme::~SonPlateforme() = default;

void SonPlateforme::joueLecture(Lecture lecture, bool enBoucle) {
    enBoucle_ = enBoucle;
    // Loops are the mixer's own, without a gap; each pass still signals its end.
    const engine::Playback passage = son_->play(static_cast<float>(volume_), enBoucle ? -1 : 0);
    if (!passage.valid()) {
        // No play at all could be had: the end still comes, for callers waiting on it.
        termine(lecture);
        return;
    }
    enCours_.push_back({passage, lecture});
}

void SonPlateforme::pause() { son_->pause(); }

void SonPlateforme::reprends() {
    for (const EnCours& e : enCours_)
        if (engine::Audio::isPaused(e.passage)) engine::Audio::setVolume(e.passage, static_cast<float>(volume_));
    son_->resume();
}

void SonPlateforme::stoppe() {
    son_->stop();
    enCours_.clear();
}

void SonPlateforme::volume(double volume) { volume_ = std::clamp(volume, 0.0, 1.0); }

double SonPlateforme::positionLecture() const {
    return enCours_.empty() ? 0.0 : engine::Audio::positionMs(enCours_.back().passage);
}

void SonPlateforme::finDePassage(engine::Playback passage, bool dernier) {
    const auto it =
        std::find_if(enCours_.begin(), enCours_.end(), [&](const EnCours& e) { return e.passage == passage; });
    if (it == enCours_.end()) return;
    const Lecture lecture = it->lecture;
    if (dernier)
        enCours_.erase(it);
    else
        engine::Audio::setVolume(passage, static_cast<float>(volume_));  // the next pass starts now
    termine(lecture);
}
