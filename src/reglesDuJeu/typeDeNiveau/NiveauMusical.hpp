#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "niveau/Morceau.hpp"
#include "reglesDuJeu/typeDeNiveau/TypeDeNiveau.hpp"

class Chronometre;
class Son;

// A tune to play back note by note: at launch a song of the chosen difficulty is drawn; once the
// level is ready the song is played, and the level starts when it ends. Each hit target's note is
// the next note of the song or a wrong one, which sends the player back to the first note with
// the "echec" sound; the song's last note ends the level.
//
// Without a song for the difficulty (a broken level file) the level starts at once and every hit
// is a wrong note: it ends by the mode. Quitting while the song plays stops the song, so its end
// never starts a level that was quit.
class NiveauMusical : public TypeDeNiveau {
public:
    NiveauMusical();
    ~NiveauMusical() override;

    void stoppeToi() override;
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;
    bool demarrerLeNiveauQuandIlEstPret() const override { return false; }

    const std::optional<Morceau>& morceau() const { return morceau_; }
    int notesJoueesALaSuite() const { return bonnes_; }

protected:
    // Listens to the hits, draws the song and makes its sound.
    void faisLInitialisation() override;
    // Plays the song; its end starts the level.
    void niveauPret() override;

private:
    void noteJouee(const std::string& note);
    void stoppeLeMorceau();

    std::optional<Morceau> morceau_;
    std::shared_ptr<Son> son_;
    bool morceauEnCours_ = false;
    int bonnes_ = 0;
    // The pending failure sounds; those that have run are dropped at the next start.
    std::vector<std::unique_ptr<Chronometre>> chronometres_;
};
