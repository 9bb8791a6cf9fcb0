#pragma once

#include <vector>

#include "engine/display/Geometry.hpp"
#include "objet/Objet.hpp"

class DescriptionSurveillant;

// The watcher: back turned for a random while, jumping between its positions, then it turns and
// watches the slingshot for a while. It cannot be hit.
class Surveillant : public Objet {
public:
    explicit Surveillant(const DescriptionSurveillant& description);

    // Announced, then "surveillant de dos".
    void activeToi() override;

    const std::vector<engine::Point>& positions() const { return positions_; }
    // A position of another x than the current one, drawn evenly; the current one when none.
    engine::Point nouvellePosition() const;

private:
    std::vector<engine::Point> positions_;
};
