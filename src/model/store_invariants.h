#pragma once
// What must hold of the store after every event, numbered as the messages
// name them, the limits being the store's own (43, 20 and 55 as designed):
//  0. the limits fit the tables;
//  1. 0 <= CadLineCount <= the lines' limit;
//  2. every line in use has 0 to the line's limit of vertices;
//  3. every vertex names a slot in 1..CadPointHighWater that is in use;
//  4. no two vertices share a slot;
//  5. 0 <= CadPointHighWater <= the pool's limit, and no slot above it is in use;
//  6. at most the pool's limit of vertices in all, and every slot in use is
//     some vertex.

#include "state/polyline_store.h"

#include <string>

namespace vrex {

// Empty when all hold, else what is broken. Used by tests and the random
// event sequences.
std::string checkStoreInvariants(const PolylineStore& store);

} // namespace vrex
