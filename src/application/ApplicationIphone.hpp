/*
 * Adds the iPhone's own store link to the shared iOS behaviour.
 */
#pragma once

#include "application/ApplicationIos.hpp"

// The iPhone edition.
class ApplicationIphone : public ApplicationIos {
public:
    std::string url() const override;
};
