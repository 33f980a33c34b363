#pragma once
// A service implementation that moves on with the game's frames rather than
// with real time: the fakes count frames so that a run is the same every
// time. Services calls advanceFrame on every installed service that is one.

namespace orbitrek {

class FrameDriven {
 public:
  virtual ~FrameDriven() = default;
  virtual void advanceFrame() = 0;
};

}  // namespace orbitrek
