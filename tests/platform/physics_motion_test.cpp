// Bodies against motion computed by hand: gravity and its scale, forces on
// a known mass, drag. Box2D integrates semi-implicitly: per step of h,
//   v += h * (gravityScale * g + F / m);  v *= 1 / (1 + h * drag);  x += h * v.

#include <gmock/gmock.h>

#include "platform/engine_harness.h"

namespace orbitrek::test {
namespace {

constexpr float kH = Time::kFixedDeltaTime;
constexpr float kG = -9.81f;

struct Motion {
  Vec2 position;
  Vec2 velocity;
};

// The same integration as the physics engine, step by step in float.
Motion integrate(Motion m, int steps, float gravityScale, Vec2 force, float mass, float drag) {
  float invMass = 1.0f / mass;
  for (int i = 0; i < steps; ++i) {
    Vec2 accel{invMass * force.x, invMass * (gravityScale * mass * kG + force.y)};
    m.velocity = m.velocity + kH * accel;
    m.velocity = m.velocity * (1.0f / (1.0f + kH * drag));
    m.position = m.position + kH * m.velocity;
  }
  return m;
}

using Motions = EngineTest;

TEST_F(Motions, BodiesMoveAsTheStepByStepIntegrationSays) {
  struct Case {
    const char* name;
    float gravityScale;
    Vec2 force;
    float mass;
    float drag;
    Vec2 startVelocity;
    int steps;
  };
  const Case cases[] = {
      {"free fall", 1, {}, 1, 0, {}, 50},
      {"free fall, heavy", 1, {}, 40, 0, {}, 50},
      {"double gravity", 2, {}, 1, 0, {}, 40},
      {"half gravity, thrown up", 0.5f, {}, 1, 0, {1, 6}, 60},
      {"rising", -0.25f, {}, 1, 0, {}, 50},
      {"weightless", 0, {}, 1, 0, {3, 0}, 50},
      {"pushed sideways", 0, {6, 0}, 3, 0, {}, 50},
      {"thrust against gravity", 1, {0, 30}, 2, 0, {}, 80},
      {"hovering", 1, {0, 2 * 9.81f}, 2, 0, {}, 50},
      {"drag", 0, {}, 1, 1.5f, {10, 0}, 50},
      {"drag in free fall", 1, {}, 1, 0.8f, {}, 100},
      {"drag and thrust", 0.4f, {2, 5}, 1.5f, 0.3f, {0, -2}, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load("FreeFall");
    GameObject& body = object("Body");
    auto* rb = body.get<Rigidbody2D>();
    rb->setGravityScale(c.gravityScale);
    rb->setMass(c.mass);
    rb->setDrag(c.drag);
    rb->setVelocity(c.startVelocity);
    body.get<Recorder>()->force = c.force;  // added in every fixedUpdate
    frames(c.steps);
    Motion expected =
        integrate({{0, 10}, c.startVelocity}, c.steps, c.gravityScale, c.force, c.mass, c.drag);
    // The object follows its body after every step.
    EXPECT_NEAR(body.position().x, expected.position.x, 1e-4f);
    EXPECT_NEAR(body.position().y, expected.position.y, 1e-4f);
    EXPECT_NEAR(rb->position().y, expected.position.y, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, expected.velocity.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, expected.velocity.y, 1e-4f);
  }
}

TEST_F(Motions, FreeFallMatchesTheClosedForm) {
  // The sum of the semi-implicit steps: y = y0 + g h^2 n (n + 1) / 2.
  load("FreeFall");
  frames(50);
  float n = 50;
  EXPECT_NEAR(object("Body").position().y, 10 + kG * kH * kH * n * (n + 1) / 2, 1e-3f);
  EXPECT_NEAR(object("Body").get<Rigidbody2D>()->velocity().y, kG * kH * n, 1e-4f);
}

TEST_F(Motions, AForceLastsForOneStepOnly) {
  load("FreeFall");
  auto* rb = object("Body").get<Rigidbody2D>();
  rb->setGravityScale(0);
  rb->setMass(2);
  rb->addForce({10, 0});  // before the frame: the next step uses it
  frames(5);
  EXPECT_NEAR(rb->velocity().x, 10 / 2.0f * kH, 1e-5f);
  EXPECT_NEAR(rb->position().x, 5 * kH * (10 / 2.0f * kH), 1e-5f);
}

TEST_F(Motions, TimeScaleSlowsTheSteps) {
  // At a tenth of the speed, 50 frames make 5 steps of full length.
  load("FreeFall");
  engine_.time().timeScale = 0.1f;
  frames(50);
  Motion expected = integrate({{0, 10}, {}}, 5, 1, {}, 1, 0);
  EXPECT_NEAR(object("Body").position().y, expected.position.y, 1e-4f);
}

TEST_F(Motions, RotationReadsAndSetsDegreesUnwrapped) {
  load("FreeFall");
  auto* rb = object("Body").get<Rigidbody2D>();
  rb->setGravityScale(0);
  rb->setRotation(370);
  EXPECT_NEAR(rb->rotation(), 370, 1e-3f);
  EXPECT_NEAR(object("Body").rotation(), 370, 1e-3f);
  rb->setAngularVelocity(90);  // degrees per second, slowed by the angular drag
  frames(50);
  float w = 90 * kDegToRad, angle = 370 * kDegToRad;
  for (int i = 0; i < 50; ++i) {
    w *= 1.0f / (1.0f + kH * rb->angularDrag);
    angle += kH * w;
  }
  EXPECT_NEAR(rb->rotation(), angle * kRadToDeg, 1e-2f);
  EXPECT_NEAR(object("Body").rotation(), rb->rotation(), 1e-3f);
}

}  // namespace
}  // namespace orbitrek::test
