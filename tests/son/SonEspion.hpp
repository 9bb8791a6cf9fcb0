#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "son/FabriqueDeSon.hpp"
#include "son/Son.hpp"

// A sound that only records what it is asked and ends a play when the test says so.
class SonEspion final : public Son {
public:
    explicit SonEspion(std::vector<std::string>* journal = nullptr, std::string nom = {})
        : journal_(journal), nom_(std::move(nom)) {}

    void pause() override { note("pause"); }
    void reprends() override { note("reprends"); }
    void stoppe() override { note("stoppe"); }
    void volume(double v) override {
        volumes.push_back(v);
        note("volume");
    }
    // The end of a play, as a back-end would signal it.
    void finis(Lecture lecture) { termine(lecture); }

    std::vector<double> volumes;
    std::vector<bool> boucles;
    std::vector<Lecture> lectures;

protected:
    void joueLecture(Lecture lecture, bool enBoucle) override {
        boucles.push_back(enBoucle);
        lectures.push_back(lecture);
        note("joue");
    }

private:
    void note(const char* quoi) {
        if (journal_) journal_->push_back(nom_.empty() ? std::string(quoi) : nom_ + "." + quoi);
    }
    std::vector<std::string>* journal_;
    std::string nom_;
};

// Every name gets one spy, which writes "<name>.joue" and the like in the shared journal and is
// kept so that a test can end its plays.
class FabriqueDeSonsEspions : public FabriqueDeSon {
public:
    explicit FabriqueDeSonsEspions(std::vector<std::string>* journal) : journal_(journal) {}
    std::shared_ptr<Son> creeSonPour(std::string_view nom) override {
        auto& son = sons[std::string(nom)];
        if (!son) son = std::make_shared<SonEspion>(journal_, std::string(nom));
        return son;
    }
    std::map<std::string, std::shared_ptr<SonEspion>> sons;

private:
    std::vector<std::string>* journal_;
};
