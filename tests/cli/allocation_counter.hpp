#pragma once

// The test program's heap allocations so far, counted by its replaced operator new
// (allocation_counter.cpp), to show that a piece of code allocates nothing.

namespace platewise::testing {

long allocations_so_far();

} // namespace platewise::testing
