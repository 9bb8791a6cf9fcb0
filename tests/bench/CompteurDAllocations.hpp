#pragma once

// Every operator new of the benchmark program is counted, so that a benchmark can show that its
// steady state allocates nothing.
long long nombreDAllocations();
