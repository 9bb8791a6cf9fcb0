#pragma once

#include "application/ApplicationAndroidBase.hpp"

// The Android tablet (HD) edition.
class ApplicationAndroidHd : public ApplicationAndroidBase {
public:
    std::string url() const override;
};
