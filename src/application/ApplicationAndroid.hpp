#pragma once

#include "application/ApplicationAndroidBase.hpp"

// The Android phone edition.
class ApplicationAndroid : public ApplicationAndroidBase {
public:
    std::string url() const override;
};
