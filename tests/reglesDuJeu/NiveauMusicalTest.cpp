/*
 * Plays a musical level in which a song is heard first and its notes must then be hit in order.
 * The sound factory is replaced by one that makes spies, so a test sees which sounds play and ends
 * the song itself, which is what starts the level. Notes are then played by hitting targets, and
 * the journal counts the right and wrong ones. Delayed sounds need the clock to be advanced.
 */
#include "reglesDuJeu/typeDeNiveau/NiveauMusical.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "monde/Monde.hpp"
#include "objet/cible/CibleMusicale.hpp"
#include "reglesDuJeu/AvecRegles.hpp"
#include "son/FabriqueDeSon.hpp"
#include "son/ReglagesDuSon.hpp"
#include "son/SonEspion.hpp"

namespace {

// A musical level of three targets, "Cg", "D" and "E", and one song at normal.
class NiveauMusicalTest : public AvecRegles {
protected:
    void SetUp() override {
        AvecRegles::SetUp();
        paquet_->paquet().ajouteLesTextes();
        auto fabrique = std::make_unique<FabriqueDeSonsEspions>(&sons_);
        // Ownership moves to FabriqueDeSon below; this pointer stays to reach the spies it makes.
        fabrique_ = fabrique.get();
        FabriqueDeSon::definisInstance(std::move(fabrique));
        jongleur().demarre();
    }
    void lanceLeMusical(const std::string& morceaux =
                            R"({"normal": [{"nom": "air", "notes": ["Cg", "D", "E", "Cg", "Cg", "D", "E"]}]})") {
        std::string cibles;
        const char* notes[] = {"Cg", "D", "E"};
        for (int i = 0; i < 3; ++i) {
            if (i) cibles += ",";
            cibles += R"({"nom": "cible)" + std::to_string(i + 1) +
                      R"(", "groupe": "perroquetsMusicaux", "type": "musicale", "x": )" + std::to_string(i * 180) +
                      R"(, "y": 140, "largeur": 160, "hauteur": 206, "sonTouchee": ")" + notes[i] +
                      R"(", "note": {"nom": ")" + notes[i] + R"(", "libelle": "note.C.texte", "x": 70, "y": 206}})";
        }
        DescriptionNiveau description = niveau("musical");
        // Gives the rules again because niveau has no parameter for songs, which are listed by
        // difficulty.
        description.avec(R"({"cibles": [)" + cibles +
                         R"(], "reglesDuJeu": {"type": "musical", "nombreDeVies": 3, "temps": 120, )"
                         R"("objectifTimeAttack": "temps", "morceaux": )" +
                         morceaux + "}}");
        lance(description, "survie", "normal");
        Monde::initialise(description);
        Monde::courant()->activeToi();
        type_ = &dynamic_cast<NiveauMusical&>(ApplicateurDesReglesDuJeu::instance()->typeDeNiveau());
    }
    void joue(const std::string& note) {
        for (Touchable* t : Monde::courant()->touchables()) {
            auto& cible = dynamic_cast<CibleMusicale&>(*t);
            // Hits the first target carrying the note and returns; FAIL is reached only when none
            // has it.
            if (cible.note().nom() == note) return cible.tuEsTouchee();
        }
        FAIL() << note;
    }
    SonEspion& air() { return *fabrique_->sons.at("air"); }
    int commence() const { return journal_->combien(Evenement::LE_NIVEAU_COMMENCE); }

    // Declared before the settings and so destroyed after them: the spies may still write here
    // when the settings go.
    std::vector<std::string> sons_;
    ReglagesDuSon reglages_;
    FabriqueDeSonsEspions* fabrique_ = nullptr;
    NiveauMusical* type_ = nullptr;
};

TEST_F(NiveauMusicalTest, TheSongPlaysWhenTheLevelIsReadyAndItsEndStartsTheLevelEvenSilent) {
    for (const bool bruitages : {true, false}) {
        SCOPED_TRACE(bruitages ? "effects on" : "effects off");
        ReglagesDuSon::definis(bruitages, true);
        lanceLeMusical();
        ASSERT_TRUE(type_->morceau());
        EXPECT_EQ(type_->morceau()->nom(), "air");
        EXPECT_FALSE(type_->pauseOpaque());
        sons_.clear();
        poste(Evenement::NIVEAU_PRET);
        EXPECT_EQ(sons_, (std::vector<std::string>{"air.volume", "air.joue"}));
        // With effects off the song still plays, at volume 0, so that its end can start the level.
        EXPECT_EQ(air().volumes.back(), bruitages ? 1.0 : 0.0) << "at the effects' volume";
        EXPECT_EQ(commence(), 0) << "not before the song's end";
        air().finis(air().lectures.back());
        EXPECT_EQ(commence(), 1);
        ApplicateurDesReglesDuJeu::stoppe();
        journal_->lignes.clear();
    }
}

TEST_F(NiveauMusicalTest, AWrongNoteAfterFiveGoodOnesRestartsTheSongAndSoundsTheFailureLater) {
    lanceLeMusical();
    poste(Evenement::NIVEAU_PRET);
    air().finis(air().lectures.back());
    for (const char* note : {"Cg", "D", "E", "Cg", "Cg"}) joue(note);
    EXPECT_EQ(journal_->combien(Evenement::BONNE_NOTE_JOUEE), 5);
    EXPECT_EQ(type_->notesJoueesALaSuite(), 5);
    sons_.clear();
    // The song goes Cg, D, E, Cg, Cg, D, E: after five notes D is due, so E is wrong.
    joue("E");
    EXPECT_EQ(journal_->combien(Evenement::MAUVAISE_NOTE_JOUEE), 1);
    EXPECT_EQ(type_->notesJoueesALaSuite(), 0) << "back to the song's first note";
    // The hit sounds its note, right or wrong, and survival takes a life at once.
    const std::vector<std::string> aussitot{"E.volume", "E.joue", "perteDeVie.volume", "perteDeVie.joue"};
    EXPECT_EQ(sons_, aussitot);
    leTempsPasse(0.69);
    EXPECT_EQ(sons_, aussitot);
    leTempsPasse(0.02);
    // ASSERT, because the next two checks index entries 4 and 5.
    ASSERT_EQ(sons_.size(), 6u);
    EXPECT_EQ(sons_[4], "echec.volume");
    EXPECT_EQ(sons_[5], "echec.joue") << "0.7 s after the wrong note";

    // D was the sixth note, due before the mistake. That it is wrong now shows the song restarted
    // at Cg.
    joue("D");
    EXPECT_EQ(journal_->combien(Evenement::MAUVAISE_NOTE_JOUEE), 2) << "the first note is expected again";
    // Two wrong notes cost two of the three lives, so the level is still running; six of the seven
    // notes do not end it.
    for (const char* note : {"Cg", "D", "E", "Cg", "Cg", "D"}) joue(note);
    EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), 0);
    joue("E");
    EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), 1) << "the whole song played";
}

TEST_F(NiveauMusicalTest, QuittingWhileTheSongPlaysStopsItAndItsEndStartsNothing) {
    lanceLeMusical();
    poste(Evenement::NIVEAU_PRET);
    // Kept before the stop, so that the test can report the end of this very playback afterwards.
    const Son::Lecture lecture = air().lectures.back();
    sons_.clear();
    ApplicateurDesReglesDuJeu::stoppe();
    EXPECT_EQ(sons_, (std::vector<std::string>{"air.stoppe"}));
    air().finis(lecture);
    EXPECT_EQ(commence(), 0);
}

TEST_F(NiveauMusicalTest, WithoutASongForTheDifficultyItStartsAtOnceAndNoNoteIsRight) {
    // The only song is for "facile", while lanceLeMusical launches at "normal".
    lanceLeMusical(R"({"facile": [{"nom": "air", "notes": ["Cg"]}]})");
    EXPECT_FALSE(type_->morceau());
    EXPECT_NE(journalSurveille_.lis().find("aucun morceau pour la difficulté « normal »"), std::string::npos);
    poste(Evenement::NIVEAU_PRET);
    EXPECT_EQ(commence(), 1);
    // Cg is a target's note and opens the "facile" song, yet with no song to follow it counts as
    // wrong.
    joue("Cg");
    EXPECT_EQ(journal_->combien(Evenement::MAUVAISE_NOTE_JOUEE), 1);
    EXPECT_EQ(journal_->combien(Evenement::NIVEAU_TERMINE), 0);
}

}  // namespace
