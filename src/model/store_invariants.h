#pragma once
// What must hold of the store after every event, numbered as the messages
// name them:
//  1. 0 <= CadLineCount <= 43;
//  2. every line in use has 0 to 20 vertices;
//  3. every vertex names a slot in 1..CadPointHighWater that is in use;
//  4. no two vertices share a slot;
//  5. 0 <= CadPointHighWater <= 55, and no slot above it is in use;
//  6. at most 55 vertices in all, and every slot in use is some vertex.

#include "state/polyline_store.h"

#include <string>

namespace vrex {

// Empty when all six hold, else what is broken. Used by tests and the random
// event sequences.
std::string checkStoreInvariants(const PolylineStore& store);

} // namespace vrex
