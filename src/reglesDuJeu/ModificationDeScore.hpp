#pragma once

class AvecNotionDEspace;

// One score change, the payload of "score modifié".
class ModificationDeScore {
public:
    ModificationDeScore(double change, double apres, const AvecNotionDEspace* origine)
        : valeur(change), score(apres), source(origine) {}

    // The change asked for, before the score was held at 0.
    double valeur;
    // The score after the change.
    double score;
    // Where it happened (the hit target's hit box); null when no target caused it. Borrowed for
    // the posting only.
    const AvecNotionDEspace* source;
    bool lourdePerte = false;
};
