#pragma once

// Every allocation of the benchmark program is counted, so that a benchmark can show that its
// steady state allocates nothing: malloc, calloc, realloc and the aligned forms of the whole
// process (SDL, its libraries and the C++ runtime included), from any thread. The program
// defines these functions itself, ahead of glibc's in the dynamic link, and hands each call on
// to glibc's own allocator.
long long nombreDAllocations();
// False in a sanitizer's build, where only operator new can be counted.
bool compteToutLeProcessus();

// Where allocations come from: the call stacks of those made from traceLesAllocations on are
// noted, and imprimeLesAllocationsTracees writes the most frequent ones on stderr (addresses as
// backtrace_symbols gives them; addr2line -f -C -e PROGRAM OFFSET names them) and ends the trace.
void traceLesAllocations();
void imprimeLesAllocationsTracees(int nombre = 25);
