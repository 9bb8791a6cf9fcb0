#pragma once

#include <memory>
#include <string_view>

#include "outils/Enumeration.hpp"

// Whether a time-attack run of a level is judged by its score or by its time.
class Objectif : public Enumeration {
public:
    static constexpr const char* SCORE = "score";
    static constexpr const char* TEMPS = "temps";

    // A new objective for "score" or "temps"; null for any other text.
    static std::unique_ptr<Objectif> pour(std::string_view nom);

    using Enumeration::Enumeration;
    virtual bool privilegieLeTemps() const;
    virtual bool privilegieLeScore() const;
};

class ObjectifScore : public Objectif {
public:
    ObjectifScore() : Objectif(SCORE) {}
    bool privilegieLeTemps() const override { return false; }
    bool privilegieLeScore() const override { return true; }
};

class ObjectifTemps : public Objectif {
public:
    ObjectifTemps() : Objectif(TEMPS) {}
    bool privilegieLeTemps() const override { return true; }
    bool privilegieLeScore() const override { return false; }
};
