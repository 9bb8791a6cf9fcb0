#pragma once

// An immutable score, never below 0.
class Score {
public:
    Score() = default;

    int valeur() const { return valeur_; }
    // max(valeur + n, 0).
    Score plus(int n) const;
    // valeur × x cut toward zero, never below 0 (75 × 0.5 gives 37).
    Score fois(double x) const;

private:
    explicit Score(int valeur) : valeur_(valeur) {}
    int valeur_ = 0;
};
