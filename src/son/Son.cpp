/*
 * Numbers each play, then hands it to the back-end's joueLecture.
 */
#include "son/Son.hpp"

Son::Lecture Son::joue(bool enBoucle) {
    // Raised before the play starts, as it may end inside joueLecture; the first play is number 1.
    const Lecture lecture = ++derniereLecture_;
    joueLecture(lecture, enBoucle);
    return lecture;
}
