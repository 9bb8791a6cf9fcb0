/*
 * Names the target "twitter" and overrides only the template, which urlPour fills.
 */
#pragma once

#include "social/PartageSocial.hpp"

class PartageSocialTwitter : public PartageSocial {
public:
    PartageSocialTwitter() : PartageSocial("twitter") {}
    std::string urlAFormater() const override;
};
