/*
 * Builds a clip from the atlas textures that share a prefix and runs it on the level clock. Names
 * are collected, filtered and sorted, their textures become the clip, and regle sets its pace
 * before it joins the juggler. The base owns the clip; the pointer kept here lets later calls
 * restart it or take it off the clock.
 */
#include "affichage/gpu/graphisme/GraphismeAtlasAnime.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "horloge/Jongleur.hpp"

namespace {

char minuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Ascending with letter case ignored; names equal but for case keep the byte order.
bool avant(const std::string& a, const std::string& b) {
    const bool inferieur = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                        [](char x, char y) { return minuscule(x) < minuscule(y); });
    if (inferieur) return true;
    const bool superieur = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                        [](char x, char y) { return minuscule(x) < minuscule(y); });
    // Equal but for case, as "Frame_1" and "frame_1": bytes decide, so "Frame_1" comes first, 'F'
    // being below 'f'. The order is thus the same at each run.
    return !superieur && a < b;
}

bool commencePar(const std::string& texte, const std::string& prefixe) {
    // A text shorter than the prefix compares unequal, so "x" does not begin with "x_lance"; an
    // empty prefix matches every text.
    return texte.compare(0, prefixe.size(), prefixe) == 0;
}

}  // namespace

GraphismeAtlasAnime::GraphismeAtlasAnime(std::string prefixe, double duree, double fps, std::vector<std::string> exclus)
    : GraphismeAtlas(std::move(prefixe)), duree_(duree), fps_(fps), exclus_(std::move(exclus)) {}

std::vector<std::string> GraphismeAtlasAnime::nomsDesImages(const engine::TextureAtlas& atlas) const {
    std::vector<std::string> noms = atlas.names(image());
    std::erase_if(noms, [this](const std::string& nom) {
        return std::any_of(exclus_.begin(), exclus_.end(), [&](const std::string& e) { return commencePar(nom, e); });
    });
    // The atlas lists by bytes, which puts "B" before "a".
    std::sort(noms.begin(), noms.end(), avant);
    return noms;
}

std::unique_ptr<engine::MovieClip> GraphismeAtlasAnime::creeAnimation(const engine::TextureAtlas& atlas) const {
    const std::vector<std::string> noms = nomsDesImages(atlas);
    if (noms.empty()) return nullptr;
    std::vector<engine::Texture> images;
    images.reserve(noms.size());
    for (const auto& nom : noms) images.push_back(atlas.texture(nom));
    return std::make_unique<engine::MovieClip>(std::move(images));
}

std::unique_ptr<engine::Image> GraphismeAtlasAnime::creeObjetAffiche(const engine::TextureAtlas& atlas) {
    std::unique_ptr<engine::MovieClip> clip = creeAnimation(atlas);
    if (!clip) {
        // Made at every entry of its state: told once.
        if (engine::log::firstReport(atlas.imagePath() + ":" + image() + "*"))
            engine::log::warningLine("Graphisme")
                << "aucune texture commençant par « " << image() << " » dans l'atlas « " << atlas.imagePath()
                << " » ; rien n'est montré";
        return nullptr;
    }
    regle(*clip);
    // Taken before the return hands ownership to the base, since the local pointer is empty
    // afterwards.
    clip_ = clip.get();
    if (Jongleur* jongleur = Jongleur::instance()) jongleur->add(*clip);
    return clip;
}

void GraphismeAtlasAnime::regle(engine::MovieClip& clip) const {
    // Not-a-number, zero and negative durations all fall through to the frame rate. With 12 frames
    // and a duration of 2 seconds, the clip runs at 6 frames a second.
    if (std::isfinite(duree_) && duree_ > 0) {
        // Once over the state's duration, then it stays on its last frame.
        clip.setFps(static_cast<double>(clip.numFrames()) / duree_);
        clip.setLoop(false);
    } else if (std::isfinite(fps_) && fps_ > 0) {
        clip.setFps(fps_);
        clip.setLoop(true);
    } else {
        clip.setFps(engine::MovieClip::kDefaultFps);
        clip.setLoop(true);
    }
}

void GraphismeAtlasAnime::reactiveToi(double duree, double fps) {
    duree_ = duree;
    fps_ = fps;
    if (!clip_) return;
    regle(*clip_);
    // Stopping before playing is what sends the clip back to its first frame; a clip left on its
    // last one would otherwise not replay.
    clip_->stop();
    clip_->play();
    if (Jongleur* jongleur = Jongleur::instance()) jongleur->add(*clip_);
}

void GraphismeAtlasAnime::desactiveToi() {
    // Removed from the juggler that holds it, not from the current instance, which may be another
    // one or null by now.
    if (clip_ && clip_->juggler()) clip_->juggler()->remove(*clip_);
}
