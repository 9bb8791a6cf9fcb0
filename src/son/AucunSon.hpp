#pragma once

#include "son/Son.hpp"

// The silent sound: every play ends at once, looped or not, before joue returns.
class AucunSon final : public Son {
public:
    void pause() override {}
    void reprends() override {}
    void stoppe() override {}
    void volume(double) override {}

protected:
    void joueLecture(Lecture lecture, bool) override { termine(lecture); }
};
