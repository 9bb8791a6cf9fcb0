#pragma once

// Whether the current world's slingshot is out ("sorti"), the one state a watcher sees.
bool lancePierreSorti();
