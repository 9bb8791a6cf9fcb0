#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "affichage/gpu/graphisme/GraphismeAtlas.hpp"
#include "engine/animation/MovieClip.hpp"

// The clip of one state: every texture of the atlas whose name begins with the prefix, in
// ascending order of name with letter case ignored. With a total duration it plays once over it
// and stays on its last frame; else it loops at its frame rate, else at 12 frames a second. It
// plays on the level clock from its first frame until it is deactivated.
class GraphismeAtlasAnime : public GraphismeAtlas {
public:
    static constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();

    // Names beginning with one of the excluded prefixes are not frames, although they begin with
    // the prefix: the frames of "x_lanceTermine" are not those of "x_lance".
    GraphismeAtlasAnime(std::string prefixe, double duree = NAN_, double fps = NAN_,
                        std::vector<std::string> exclus = {});

    // The clip, not yet configured; null without any frame.
    std::unique_ptr<engine::MovieClip> creeAnimation(const engine::TextureAtlas& atlas) const;
    // The frames' names, in the clip's order.
    std::vector<std::string> nomsDesImages(const engine::TextureAtlas& atlas) const;
    // From its first frame again, on the level clock, at the pace of that duration or rate.
    void reactiveToi(double duree, double fps) override;
    void desactiveToi() override;

    double duree() const { return duree_; }
    double fps() const { return fps_; }
    const std::vector<std::string>& exclus() const { return exclus_; }
    engine::MovieClip* clip() const { return clip_; }

protected:
    std::unique_ptr<engine::Image> creeObjetAffiche(const engine::TextureAtlas& atlas) override;

private:
    // Its pace by its duration, else its frame rate, else the default rate.
    void regle(engine::MovieClip& clip) const;

    double duree_;
    double fps_;
    std::vector<std::string> exclus_;
    engine::MovieClip* clip_ = nullptr;  // the displayed object, owned by the base
};
