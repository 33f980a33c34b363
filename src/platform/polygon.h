#pragma once
// Splits a simple polygon into convex pieces of at most `maxVertices`
// points, for physics engines that only take small convex shapes.

#include <vector>

#include "platform/vec.h"

namespace orbitrek {

// The area enclosed, whichever way the points run.
float polygonArea(const std::vector<Vec2>& polygon);

std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> polygon, size_t maxVertices);

}  // namespace orbitrek
