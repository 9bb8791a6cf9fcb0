/*
 * Adds the iPad's own store link to the shared iOS behaviour.
 */
#pragma once

#include "application/ApplicationIos.hpp"

// The iPad edition.
class ApplicationIpad : public ApplicationIos {
public:
    std::string url() const override;
};
