/*
 * Adds nothing to Vue; a distinct type a presenter can name.
 */
#pragma once

#include "presentation/vue/Vue.hpp"

class VueDebug : public virtual Vue {};
