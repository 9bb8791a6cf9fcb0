/*
 * Reads the Twitter template from the configuration at each call, keeping no copy.
 */
#include "social/PartageSocialTwitter.hpp"

#include "configuration/Configuration.hpp"

std::string PartageSocialTwitter::urlAFormater() const { return Configuration::instance().urlTwitterPourPartage; }
