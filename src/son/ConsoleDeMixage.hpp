#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Signal.hpp"
#include "outils/Service.hpp"
#include "son/Son.hpp"

// Plays the game's effects and music under the player's two sound switches and keeps what is in
// play, for pause and resume. A switched-off sound still plays, at volume 0, so its end comes at
// its natural time and its completion still runs.
// A service made at first use; its stoppe() stops every sound in play and releases it.
class ConsoleDeMixage : public Service<ConsoleDeMixage, Presence::Toujours> {
public:
    static constexpr double VOLUME_BRUITAGE = 1.0;
    static constexpr double VOLUME_MUSIQUE = 0.5;

    using Service::stoppe;

    ConsoleDeMixage();
    ConsoleDeMixage(const ConsoleDeMixage&) = delete;
    ConsoleDeMixage& operator=(const ConsoleDeMixage&) = delete;
    ~ConsoleDeMixage();

    // Plays the sound once; when this play ends, the completion runs and the play leaves the list.
    // A play that ends at once (the silent sound) does both before this returns. A null sound
    // counts as the silent one.
    void joueBruitage(std::shared_ptr<Son> son, std::function<void()> termine = {});
    // Plays the sound looped; it stays in the list until stoppe.
    void joueMusique(std::shared_ptr<Son> son);
    // Every sound in play, in the order they started.
    void pause();
    void reprends();
    // Stops the sound and forgets each of its plays; no end is signalled and no completion runs.
    void stoppe(const std::shared_ptr<Son>& son);

    // The sounds in play, in the order they started; a sound played twice stands twice.
    std::vector<std::shared_ptr<Son>> sonsEnJeu() const;
    std::size_t nombreDeSonsEnJeu() const { return enJeu_.size(); }

    // Nothing keeps sounding once the console is gone.
    void quandStoppe();

private:
    struct EnJeu {
        std::shared_ptr<Son> son;
        Son::Lecture lecture;
        engine::Connection fin;
        // What the play's end calls: kept here, so that the listener of the end is small enough
        // to need no memory of its own.
        std::function<void()> termine;
    };
    void finDeBruitage(Son& son, Son::Lecture lecture);
    std::vector<EnJeu>::iterator trouve(const Son& son, Son::Lecture lecture);

    std::vector<EnJeu> enJeu_;
};
