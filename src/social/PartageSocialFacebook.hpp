/*
 * Names the target "facebook" and overrides only the template, which urlPour fills.
 */
#pragma once

#include "social/PartageSocial.hpp"

class PartageSocialFacebook : public PartageSocial {
public:
    PartageSocialFacebook() : PartageSocial("facebook") {}
    std::string urlAFormater() const override;
};
