#pragma once
// The follow cameras of a level. Each films the lander with an orthographic
// camera that glides after it, looks ahead in the direction it travels,
// zooms in from the scene's start zoom at the start of the level, and drags
// the background along by a twelfth of the lander's movement so that it
// looks far away. At the start of the level the camera also decides which
// lander model flies: it activates the chosen one below "Lander" and takes
// it as its target.
//
// Camera2DFollow zooms to the player's camera distance
// ("Kameraentfernung"); Camera2DFollowMini, the small overview camera, to a
// fixed 10. They behave alike in everything else. Neither lets the lander
// leave the inner part of its view, however fast it flies: the smoothing
// trails it only so far.

#include <string>

#include "flight/smooth_damp.h"
#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "platform/vec.h"

namespace orbitrek {

class Camera2DFollow : public Component {
 public:
  // --- Fields, in their declared order ---
  GameObject* target = nullptr;         // the object followed
  float damping = 1;                    // smoothing time of the follow, seconds
  float lookAheadFactor = 3;            // horizontal look-ahead, world units
  float lookAheadReturnSpeed = 0.5f;    // units per second back to no look-ahead
  float lookAheadMoveThreshold = 0.1f;  // target travel per frame that sets the look-ahead
  GameObject* background = nullptr;     // "Background"
  float size = 0;                       // the zoom at which the start-of-level zoom stops
  float sizeStart = 5;                  // scene: the zoom at the start of the level
  float m_OffsetZ = 0;                  // depth from the target, kept constant
  Vec3 m_LastTargetPosition;
  Vec3 m_CurrentVelocity;
  Vec3 m_LookAheadPos;
  Vec3 posAlt;               // target position last frame, for the background
  Camera* kamera = nullptr;  // the camera on this object

  void start() override;
  void update() override;       // the follow step
  void fixedUpdate() override;  // the zoom step

  // Follows the object of that name from the next frame on.
  void ChangeTarget(const std::string& name);

 protected:
  // The zoom the start-of-level zoom runs down to.
  virtual float zoomTarget() const;

 private:
  // Moves an object that the camera carries along every frame.
  void place(GameObject& object, bool withPhysics, Vec3 at);
  Vec3 targetPosition();
  // How far the camera may trail the target along x and y, in world units.
  Vec2 followReach() const;
  // Pulls the camera after a target that has outrun the smoothing.
  void keepInView(Vec3 followed, float dt);

  SmoothDamper follow_;
  // followReach's answer and the view it was worked out for.
  struct Reach {
    float halfHeight = -1, width = -1, height = -1;
    Vec2 reach;
  };
  mutable Reach reach_;
  bool cameraHasPhysics_ = false;
  Vec3 placedAt_;                       // where this camera put itself last
  const GameObject* bodyOf_ = nullptr;  // the target whose body is known
  Rigidbody2D* targetBody_ = nullptr;
  float targetDepth_ = 0;
  bool backgroundHasPhysics_ = false;
};

class Camera2DFollowMini : public Camera2DFollow {
 protected:
  float zoomTarget() const override;
};

}  // namespace orbitrek
