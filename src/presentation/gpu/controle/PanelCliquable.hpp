/*
 * Combines a button's press handling with an inner column: controls go into the column, and its
 * height decides the button's.
 */
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Signal.hpp"
#include "engine/ui/Button.hpp"
#include "presentation/gpu/controle/Colonne.hpp"

// A button that stacks controls; the theme gives it the look of a text button.
class PanelCliquable : public engine::ui::Button {
public:
    PanelCliquable() : _conteneur(&emplaceChild<Colonne>()) {}
    template <class... Arguments>
    explicit PanelCliquable(engine::Signal<Arguments...>* signal, std::type_identity_t<Arguments>... arguments)
        : PanelCliquable() {
        // A null signal leaves the button without an action. The arguments are copied into the
        // handler and sent at each release.
        if (signal) onRelease.connect([signal, arguments...] { signal->emit(arguments...); });
    }

    void ajoute(std::unique_ptr<engine::ui::Control> controle) {
        _conteneur->ajoute(std::move(controle));
        invalidate();
    }
    Colonne& conteneur() { return *_conteneur; }

protected:
    void draw() override {
        engine::ui::Button::draw();
        _conteneur->validate();
        // Must follow the base drawing and the column's validation: the width stays the button's,
        // the height becomes the column's.
        setActualSize(actualWidth(), _conteneur->actualHeight());
        // Last child means drawn on top, so the button's skin cannot cover the column.
        setChildIndex(*_conteneur, numChildren() - 1);
    }

private:
    Colonne* _conteneur;
};
