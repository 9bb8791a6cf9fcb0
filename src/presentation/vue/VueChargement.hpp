/*
 * Adds nothing to Vue; a distinct type a presenter can name.
 */
#pragma once

#include "presentation/vue/Vue.hpp"

class VueChargement : public virtual Vue {};
