/*
 * Checks the size, drawing and covering rules of Image, and the nine-part stretching of
 * SlicedImage. The drawing tests render on a 100 x 100 software canvas and find the result by
 * colour, as the smallest rectangle holding the pixels of one colour. Several steps share one
 * canvas, which is cleared between them so that an earlier drawing cannot be measured again. The
 * parameterized suite at the end draws nothing: it changes a background that fills the stage and
 * asks the stage whether that still hides what lies under it.
 */
#include "engine/display/Image.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "SoftwareCanvas.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/SlicedImage.hpp"
#include "engine/display/Stage.hpp"

namespace {

using engine::Image;
using engine::Matrix;
using engine::Rect;
using engine::Texture;
using engine::TextureSource;
using enginetest::SoftwareCanvas;

// Locals of a test are destroyed before the fixture's members, so the textures go before the
// canvas whose renderer made them.
class ImageTest : public testing::Test {
protected:
    // The colour is red, green, blue, alpha from the high byte down, unlike setColor and extent,
    // which take no alpha.
    Texture solid(int w, int h, unsigned rgba = 0xFFFFFFFFu) {
        return Texture(TextureSource::solid(canvas.renderer(), w, h, rgba));
    }
    SoftwareCanvas canvas{100, 100};
};

TEST_F(ImageTest, SizeComesFromTheTextureUntilItIsReadjusted) {
    Image image(solid(10, 20));
    EXPECT_EQ(image.localWidth(), 10);
    EXPECT_EQ(image.localHeight(), 20);
    image.setTexture(solid(30, 30));
    EXPECT_EQ(image.localWidth(), 10) << "a new texture is stretched to the image";
    image.readjustSize();
    EXPECT_EQ(image.localWidth(), 30);

    Image empty;
    EXPECT_EQ(empty.boundsIn(nullptr), (Rect{0, 0, 0, 0}));
    empty.setTexture(solid(8, 4));
    EXPECT_EQ(empty.localWidth(), 8) << "an image without a size takes its first texture's";

    // The frame puts the 10 x 10 region 2 in from the left and top, leaving 2 on the right and 4
    // below. The image measures the whole 14 x 16 frame, and its bounds still start at 0, not at
    // -2.
    Image trimmed(solid(10, 10).sub({0, 0, 10, 10}, Rect{-2, -2, 14, 16}));
    EXPECT_EQ(trimmed.boundsIn(nullptr), (Rect{0, 0, 14, 16}));
}

TEST_F(ImageTest, DrawsThroughTheTreeStretchedTintedAndFaded) {
    engine::Stage stage(100, 100);
    engine::Container layer;
    stage.addChild(layer);
    layer.setPosition(10, 10);
    Image image(solid(10, 10));
    layer.addChild(image);
    image.setTexture(solid(40, 40));  // still 10 x 10
    image.setPosition(20, 30);
    image.setScaleX(2);
    image.setColor(0xFF0000);
    // Positions add up through the tree: 10 + 20 across and 10 + 30 down. The width is the image's
    // own 10 times its scale of 2, not the new texture's 40.
    stage.render(canvas.renderer(), Matrix{}, 1);
    EXPECT_EQ(canvas.extent(0xFF0000), (Rect{30, 40, 20, 10}));

    canvas.clear(0);
    layer.setAlpha(0.5);
    image.setColor(0xFFFFFF);
    stage.render(canvas.renderer(), Matrix{}, 1);
    // White at half alpha over black is about 127.5; the margin of 2 allows for rounding in the
    // blend.
    EXPECT_NEAR(canvas.red(35, 45), 128, 2);

    canvas.clear(0);
    layer.setAlpha(1);
    // The 20 x 10 picture turns clockwise about (30, 40) and so covers x 20 to 30 and y 40 to 60.
    // The window matrix then halves it all: (10, 20), 5 x 10.
    image.setRotation(std::numbers::pi / 2);                        // quarter turn about the image's corner
    stage.render(canvas.renderer(), Matrix::scaling(0.5, 0.5), 1);  // a half-size window
    EXPECT_EQ(canvas.extent(0xFFFFFF), (Rect{10, 20, 5, 10}));
}

}  // namespace

namespace {

// A 30 x 30 picture cut in nine by 10-pixel margins: a green top-left corner, red elsewhere on
// the frame, a white middle.
SDL_Surface* framedSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA8888);
    // The red goes first because each later fill overwrites what is under it. One colour per part
    // lets the test measure the parts separately.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect corner{0, 0, 10, 10}, middle{10, 10, 10, 10};
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return s;
}

// Corners keep their size and the middle takes the rest; too small for its margins, the margins
// share what there is.
TEST(SlicedImage, CornersKeepTheirSizeAtAnySize) {
    SoftwareCanvas canvas(100, 100);
    const Texture texture(TextureSource::fromSurface(canvas.renderer(), framedSurface()));
    // Expected extents on the canvas: the green corner, the white middle and the whole image, all
    // shifted by the image's position of (5, 5).
    struct Cas {
        double w, h;
        Rect coin, milieu, tout;
    };
    // At 90 x 50 the margins take 20 from each side, leaving a 70 x 30 middle at 5 + 10 = 15. At
    // 10 x 16 the two margins of 10 shrink to 5 across and 8 down, and no white pixel is left.
    const Cas cas[] = {
        {30, 30, {5, 5, 10, 10}, {15, 15, 10, 10}, {5, 5, 30, 30}},
        {90, 50, {5, 5, 10, 10}, {15, 15, 70, 30}, {5, 5, 90, 50}},
        {10, 16, {5, 5, 5, 8}, {}, {5, 5, 10, 16}},
    };
    for (const Cas& c : cas) {
        engine::SlicedImage image(texture, {10, 10, 10, 10});
        image.setPosition(5, 5);
        image.setSize(c.w, c.h);
        // Measured in the image's own space, so the position does not count.
        EXPECT_EQ(image.boundsIn(&image), (Rect{0, 0, c.w, c.h}));
        canvas.clear(0);
        image.render(canvas.renderer(), Matrix{}, 1);
        EXPECT_EQ(canvas.extent(0x00FF00), c.coin) << c.w << "x" << c.h;
        EXPECT_EQ(canvas.extent(0xFFFFFF), c.milieu) << c.w << "x" << c.h;
        // The red frame reaches the far edges, so a gap or an overrun after the middle shows here:
        // 5 + 90 = 95 on the right.
        Rect dessine = canvas.extent(0xFF0000);
        EXPECT_EQ(dessine.right(), c.tout.right()) << c.w << "x" << c.h;
        EXPECT_EQ(dessine.bottom(), c.tout.bottom()) << c.w << "x" << c.h;
    }
}

}  // namespace

// A fill under the stage's first picture is left out only where nothing of it could show.
struct Recouvrement {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The low byte is alpha: 0xFFFFFFFE, one step below opaque, is already enough not to hide.
    unsigned rgba;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*change)(Image& image, engine::Container& parent);
    bool hides;
};

// Adds a parameter to ImageTest, which keeps its canvas and solid().
class ImageHidesFirstTest : public ImageTest, public testing::WithParamInterface<Recouvrement> {};

TEST_P(ImageHidesFirstTest, OnlyAnOpaqueWholePictureOverAllTheAreaHidesIt) {
    const Recouvrement& c = GetParam();
    engine::Stage stage(100, 100);
    engine::Container& level = stage.emplaceChild<engine::Container>();
    Image& background = level.emplaceChild<Image>(solid(100, 100, c.rgba));
    // Runs once the picture is in the tree, so that a case can also fade the parent or reorder its
    // children.
    c.change(background, level);
    EXPECT_EQ(stage.hidesFirst({0, 0, 100, 100}, Matrix{}), c.hides);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageHidesFirstTest,
    testing::Values(
        Recouvrement{"Opaque", 0xFFFFFFFFu, [](Image&, engine::Container&) {}, true},
        Recouvrement{"LargerThanTheArea", 0xFFFFFFFFu,
                     [](Image& i, engine::Container&) {
                         // Scaled to 120 x 120, it spans -10 to 110 across and -5 to 115 down, so
                         // the area is still covered on all sides.
                         i.setPosition(-10, -5);
                         i.setScale(1.2);
                     },
                     true},
        Recouvrement{"BehindAHiddenPicture", 0xFFFFFFFFu,
                     [](Image& i, engine::Container& l) {
                         auto& hidden = l.emplaceChild<Image>(i.texture());
                         hidden.setVisible(false);
                         // Index 0 puts it before the background; being invisible, it must be
                         // passed over in the search for the first picture.
                         l.setChildIndex(hidden, 0);
                     },
                     true},
        Recouvrement{"WithAnAlphaChannel", 0xFFFFFFFEu, [](Image&, engine::Container&) {}, false},
        Recouvrement{"Translucent", 0xFFFFFFFFu, [](Image& i, engine::Container&) { i.setAlpha(0.99); }, false},
        Recouvrement{"InATranslucentContainer", 0xFFFFFFFFu, [](Image&, engine::Container& l) { l.setAlpha(0.5); },
                     false},
        Recouvrement{"Tinted", 0xFFFFFFFFu, [](Image& i, engine::Container&) { i.setColor(0xFF8080); }, false},
        Recouvrement{"Turned", 0xFFFFFFFFu, [](Image& i, engine::Container&) { i.setRotation(0.01); }, false},
        Recouvrement{"Mirrored", 0xFFFFFFFFu,
                     [](Image& i, engine::Container&) {
                         i.setScaleX(-1);
                         // Moved by its own width, the flipped picture covers 0 to 100 again: the
                         // answer is false because of the mirroring, not because of a gap.
                         i.setX(100);
                     },
                     false},
        Recouvrement{"HalfAPixelShort", 0xFFFFFFFFu, [](Image& i, engine::Container&) { i.setX(0.5); }, false},
        Recouvrement{"Hidden", 0xFFFFFFFFu, [](Image& i, engine::Container&) { i.setVisible(false); }, false},
        Recouvrement{"AnotherPictureFirst", 0xFFFFFFFFu,
                     [](Image&, engine::Container& l) {
                         auto& small = l.emplaceChild<engine::Container>();
                         l.setChildIndex(small, 0);
                         // An image without a texture covers nothing, yet it comes first, so the
                         // full background after it does not count.
                         small.emplaceChild<Image>(Texture());
                     },
                     false}),
    [](const testing::TestParamInfo<Recouvrement>& cas) { return std::string(cas.param.name); });
