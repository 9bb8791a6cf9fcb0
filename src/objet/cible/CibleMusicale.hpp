#pragma once

#include <memory>

#include "objet/cible/Cible.hpp"
#include "objet/cible/Note.hpp"

// A target of the musical level that carries one note: it shows the note's label over itself,
// sounds its note at every hit, reports the hit and rests a moment before it can be hit again.
// The musical level type says whether the note was the right one; it is never hit in bonus or
// in malus.
class CibleMusicale : public Cible {
public:
    explicit CibleMusicale(const DescriptionCible& description);
    ~CibleMusicale() override;

    // Shown, then its label, then waiting for a hit.
    void activeToi() override;
    // The label goes with the target.
    void desactiveToi() override;
    // Its note's sound, then the rest after a hit.
    void tuEsTouchee() override;

    const Note& note() const { return *note_; }
    Note& note() { return *note_; }

private:
    std::unique_ptr<Note> note_;
};
