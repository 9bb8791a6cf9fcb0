#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Control.hpp"

// Controls side by side, 10 apart, centred on the row's height. The width counts a gap after
// each control, the last one included.
class Ligne : public engine::ui::Control {
public:
    explicit Ligne(std::vector<std::unique_ptr<engine::ui::Control>> controles);
    const std::vector<engine::ui::Control*>& controles() const { return _controles; }

protected:
    void draw() override;

private:
    std::vector<engine::ui::Control*> _controles;
};
