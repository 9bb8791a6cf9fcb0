/*
 * Shows an image its caller has already built and takes ownership of it, so it needs neither an
 * atlas nor the level clock.
 */
#pragma once

#include <memory>

#include "affichage/gpu/graphisme/Graphisme.hpp"
#include "engine/display/Image.hpp"

// A ready-made image, such as the decor's bitmap.
class GraphismeImage : public Graphisme {
public:
    explicit GraphismeImage(std::unique_ptr<engine::Image> image) : image_(std::move(image)) {}
    engine::DisplayObject* objetAffiche() const override { return image_.get(); }
    void desactiveToi() override {}

private:
    std::unique_ptr<engine::Image> image_;
};
