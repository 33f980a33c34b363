#pragma once
// The largest values a scene file may give the engine. Box2D computes in
// floats and stops the program on values it cannot take (a negative damping,
// a mass or a shape beyond its arithmetic), so the scene reader refuses
// anything outside these, naming the file and the path.
//
// Levels are 20 to 80 units across and UI objects sit within a few thousand
// pixels, so the limits leave room for any real scene: a shape of the
// largest extent at the largest scale still squares well within a float.

namespace orbitrek {

inline constexpr float kWorldExtent = 100000;  // units from the origin, for places and shapes
inline constexpr float kMaxScale = 10000;      // either way, also for the product of nested scales
inline constexpr float kMaxRotation = 1e6f;    // degrees either way
inline constexpr float kMaxMass = 1e9f;        // a body's mass is above 0 and at most this
inline constexpr float kMaxBodyFactor =
    1e4f;  // drag, angular drag, gravity scale, friction, bounciness
// Objects nested deeper than this are refused: no real scene comes close,
// and the reader must never run out of stack.
inline constexpr int kMaxNesting = 64;

}  // namespace orbitrek
