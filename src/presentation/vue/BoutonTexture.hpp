#pragma once

#include <string>
#include <string_view>

// A picture button as a presenter drives it.
class BoutonTexture {
public:
    virtual ~BoutonTexture() = default;
    virtual void definisVisible(bool visible) = 0;
    virtual void texture(std::string_view nom) = 0;
};
