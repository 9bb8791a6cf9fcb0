#pragma once

#include <string>

// A picture button as a presenter drives it.
class BoutonTexture {
public:
    virtual ~BoutonTexture() = default;
    virtual void definisVisible(bool visible) = 0;
    virtual void texture(const std::string& nom) = 0;
};
