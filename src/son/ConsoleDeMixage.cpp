#include "son/ConsoleDeMixage.hpp"

#include <algorithm>
#include <utility>

#include "jeu/ConfigurationDuJeu.hpp"
#include "son/FabriqueDeSon.hpp"

void ConsoleDeMixage::quandStoppe() {
    for (const auto& son : sonsEnJeu()) stoppe(son);
}

// Room for the sounds of a busy moment, made once.
ConsoleDeMixage::ConsoleDeMixage() { enJeu_.reserve(16); }

ConsoleDeMixage::~ConsoleDeMixage() {
    for (EnJeu& e : enJeu_) e.fin.disconnect();
}

void ConsoleDeMixage::joueBruitage(std::shared_ptr<Son> son, std::function<void()> termine) {
    if (!son) son = FabriqueDeSon::aucunSon();
    // The end is listened to before the play starts, for sounds that end at once; only this
    // play's end counts, not that of another play of the same sound.
    const Son::Lecture lecture = son->prochaineLecture();
    engine::Connection fin = son->onTermine().connect([this, lecture](Son& quel, Son::Lecture laquelle) {
        if (laquelle == lecture) finDeBruitage(quel, lecture);
    });
    enJeu_.push_back({son, lecture, fin, std::move(termine)});
    // The switches are read at each start: changing one later leaves a sound in play as it is.
    son->volume(ConfigurationDuJeu::instance().bruitagesActives ? VOLUME_BRUITAGE : 0.0);
    son->joue(false);
}

void ConsoleDeMixage::joueMusique(std::shared_ptr<Son> son) {
    if (!son) son = FabriqueDeSon::aucunSon();
    enJeu_.push_back({son, son->prochaineLecture(), {}, {}});
    son->volume(ConfigurationDuJeu::instance().musiqueActivee ? VOLUME_MUSIQUE : 0.0);
    son->joue(true);
}

void ConsoleDeMixage::finDeBruitage(Son& son, Son::Lecture lecture) {
    auto it = trouve(son, lecture);
    if (it == enJeu_.end()) return;
    // Kept alive through the completion, which may well drop the last other holder.
    const std::shared_ptr<Son> garde = it->son;
    it->fin.disconnect();
    // Out of the list while it runs: it may play other sounds, and the list move.
    const std::function<void()> termine = std::move(it->termine);
    if (termine) termine();
    // The completion may have changed the list: look again.
    it = trouve(son, lecture);
    if (it != enJeu_.end()) enJeu_.erase(it);
}

std::vector<ConsoleDeMixage::EnJeu>::iterator ConsoleDeMixage::trouve(const Son& son, Son::Lecture lecture) {
    return std::find_if(enJeu_.begin(), enJeu_.end(),
                        [&](const EnJeu& e) { return e.son.get() == &son && e.lecture == lecture; });
}

void ConsoleDeMixage::pause() {
    // By index: the list is read again at each step.
    for (std::size_t i = 0; i < enJeu_.size(); ++i) enJeu_[i].son->pause();
}

void ConsoleDeMixage::reprends() {
    for (std::size_t i = 0; i < enJeu_.size(); ++i) enJeu_[i].son->reprends();
}

void ConsoleDeMixage::stoppe(const std::shared_ptr<Son>& son) {
    if (!son) return;
    const std::shared_ptr<Son> garde = son;
    garde->stoppe();
    for (EnJeu& e : enJeu_)
        if (e.son == garde) e.fin.disconnect();
    std::erase_if(enJeu_, [&](const EnJeu& e) { return e.son == garde; });
}

std::vector<std::shared_ptr<Son>> ConsoleDeMixage::sonsEnJeu() const {
    std::vector<std::shared_ptr<Son>> sons;
    sons.reserve(enJeu_.size());
    for (const EnJeu& e : enJeu_) sons.push_back(e.son);
    return sons;
}
