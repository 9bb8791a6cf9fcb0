#include "affichage/gpu/apparence/ConteneurDImagesGpu.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Renderer.hpp"

void ConteneurDImagesGpu::render(engine::Renderer& renderer, const engine::Matrix& parentToWindow,
                                 double parentAlpha) const {
    if (images_ && renderer.software() && visible() && alpha() > 0) {
        const engine::Matrix m = parentToWindow * transformationMatrix();
        const std::array<double, 6> facing{
            m.a, m.b, m.c, m.d, retournable_ ? 1.0 : 0.0, double(renderer.generation()) + 1};
        if (facing != prepare_) {
            prepare_ = facing;
            // As shown in full: a fade of the object is made ready by its pictures when it comes.
            for (const engine::Image* image : *images_) image->prepare(renderer, m, 1);
            // The other facing: the same box mirrored left to right (only the sizes and the
            // mirror matter to the frames, not where they stand).
            const engine::Matrix retourne{-m.a, m.b, -m.c, m.d, m.tx, m.ty};
            if (retournable_)
                for (const engine::Image* image : *images_) image->prepare(renderer, retourne, 1);
        }
    }
    engine::Container::render(renderer, parentToWindow, parentAlpha);
}
