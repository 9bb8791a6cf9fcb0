#pragma once

class LancePierre;

// Whether the current world's slingshot is out ("sorti"), the one state a watcher sees.
bool lancePierreSorti();

// The world, a layer above the objects, names where its slingshot is found: a function giving the
// slingshot of the current world, or null when there is none. Named once for the run, as the
// world's code is linked in; before that, no slingshot is in view.
using LancePierreDuMonde = const LancePierre* (*)();
void definisLancePierreDuMonde(LancePierreDuMonde lancePierreDuMonde);
