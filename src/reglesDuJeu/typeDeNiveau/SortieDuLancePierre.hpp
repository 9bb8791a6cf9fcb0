#pragma once

// Puts the current world's slingshot straight into its out state, without bringing it out.
void sorsLeLancePierreDuMonde();
