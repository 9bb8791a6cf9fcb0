/*
 * Reads the Facebook template from the configuration at each call, keeping no copy.
 */
#include "social/PartageSocialFacebook.hpp"

#include "configuration/Configuration.hpp"

std::string PartageSocialFacebook::urlAFormater() const { return Configuration::instance().urlFacebookPourPartage; }
