#pragma once

#include <memory>
#include <vector>

#include "engine/Signal.hpp"
#include "engine/platform/Audio.hpp"
#include "son/Son.hpp"

namespace engine {
class Sound;
}

// A sound played by the runtime: every joue starts a play of its own beside those under way.
// pause, reprends and stoppe act on all of them, so pausing the console silences a sound played
// twice. The volume applies from the next start, resume or loop, never to a play under way.
class SonPlateforme final : public Son {
public:
    explicit SonPlateforme(std::unique_ptr<engine::Sound> son);
    ~SonPlateforme() override;

    void pause() override;
    void reprends() override;
    void stoppe() override;
    void volume(double volume) override;

    bool enBoucle() const { return enBoucle_; }
    double volumeDeLecture() const { return volume_; }
    // Milliseconds into the newest play, kept while paused; 0 with no play under way.
    double positionLecture() const;
    std::size_t lecturesEnCours() const { return enCours_.size(); }
    const engine::Sound& son() const { return *son_; }

protected:
    void joueLecture(Lecture lecture, bool enBoucle) override;

private:
    struct EnCours {
        engine::Playback passage;
        Lecture lecture;
    };
    void finDePassage(engine::Playback passage, bool dernier);

    std::unique_ptr<engine::Sound> son_;
    engine::ScopedConnection fin_;
    std::vector<EnCours> enCours_;
    bool enBoucle_ = false;
    double volume_ = 1.0;
};
