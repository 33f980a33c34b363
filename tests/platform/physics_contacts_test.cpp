// Trigger and collision events: on both objects, on the rigidbody's object
// for child colliders, and the leave events when a contact ends because a
// collider is switched off, hidden or destroyed.

#include <functional>
#include <gmock/gmock.h>

#include "platform/engine_harness.h"

namespace orbitrek::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

class Contacts : public EngineTest {
 protected:
  // The contact events one label got, without its starts and frame calls.
  static std::vector<std::string> contactsOf(const std::string& label) {
    std::vector<std::string> result;
    for (const auto& call : callsOf(label))
      if (call.starts_with("trigger") || call.starts_with("collision") || call == "onDestroy")
        result.push_back(call);
    return result;
  }
  // Runs frames until `call` was recorded; false when it never came.
  bool runUntil(const std::string& call, int maxFrames = 300) {
    for (int i = 0; i < maxFrames; ++i) {
      if (std::find(recorded().begin(), recorded().end(), call) != recorded().end()) return true;
      frames(1);
    }
    return false;
  }
};

TEST_F(Contacts, ABodyFallingThroughATriggerOntoABoxTellsBothSides) {
  load("FallThrough");
  frames(150);  // 3 s: the crate has passed the zone and come to rest
  EXPECT_THAT(contactsOf("Crate"),
              ElementsAre("triggerEnter:Zone", "triggerLeave:Zone", "collisionEnter:Ground"));
  EXPECT_THAT(contactsOf("Zone"), ElementsAre("triggerEnter:Crate", "triggerLeave:Crate"));
  EXPECT_THAT(contactsOf("Ground"), ElementsAre("collisionEnter:Crate"));
  // Resting on the ground's top (0.5) with its half height of 0.5.
  EXPECT_NEAR(object("Crate").position().y, 1.0f, 0.02f);
}

TEST_F(Contacts, AContactEndsWithLeaveEventsWhenEitherSideGoesAway) {
  struct Case {
    const char* name;
    const char* waitFor;  // the contact is made when this was recorded
    const char* target;
    std::function<void(Engine&, GameObject&)> act;
    std::vector<std::string> crate;  // what each side hears from then on
    std::vector<std::string> other;
    const char* otherLabel;
  };
  auto disable = [](Engine&, GameObject& o) { o.get<Collider2D>()->setEnabled(false); };
  auto hide = [](Engine&, GameObject& o) { o.setActive(false); };
  auto destroy = [](Engine& e, GameObject& o) { e.scene().destroy(o); };
  const Case cases[] = {
      {"crate's collider off",
       "Ground:collisionEnter:Crate",
       "Crate",
       disable,
       {"collisionLeave:Ground"},
       {"collisionLeave:Crate"},
       "Ground"},
      // Hidden or destroyed objects get no calls: only the other side hears.
      {"crate hidden",
       "Ground:collisionEnter:Crate",
       "Crate",
       hide,
       {},
       {"collisionLeave:Crate"},
       "Ground"},
      {"crate destroyed",
       "Ground:collisionEnter:Crate",
       "Crate",
       destroy,
       {"onDestroy"},
       {"collisionLeave:Crate"},
       "Ground"},
      {"ground's collider off",
       "Ground:collisionEnter:Crate",
       "Ground",
       disable,
       {"collisionLeave:Ground"},
       {"collisionLeave:Crate"},
       "Ground"},
      {"zone's collider off",
       "Zone:triggerEnter:Crate",
       "Zone",
       disable,
       {"triggerLeave:Zone"},
       {"triggerLeave:Crate"},
       "Zone"},
      {"zone hidden", "Zone:triggerEnter:Crate", "Zone", hide, {"triggerLeave:Zone"}, {}, "Zone"},
      {"zone destroyed",
       "Zone:triggerEnter:Crate",
       "Zone",
       destroy,
       {"triggerLeave:Zone"},
       {"onDestroy"},
       "Zone"},
      {"crate's collider off in the zone",
       "Zone:triggerEnter:Crate",
       "Crate",
       disable,
       {"triggerLeave:Zone"},
       {"triggerLeave:Crate"},
       "Zone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load("FallThrough");
    ASSERT_TRUE(runUntil(c.waitFor));
    frames(2);  // well inside the zone, or resting on the ground
    recorded().clear();
    c.act(engine_, object(c.target));
    frames(1);
    EXPECT_THAT(contactsOf("Crate"), ElementsAreArray(c.crate));
    EXPECT_THAT(contactsOf(c.otherLabel), ElementsAreArray(c.other));
    recorded().clear();
  }
}

TEST_F(Contacts, ContactsFollowCollidersSwitchedBackOnAndBodiesMovedInTheirSleep) {
  load("FallThrough");
  ASSERT_TRUE(runUntil("Ground:collisionEnter:Crate"));
  frames(40);
  auto* crate = object("Crate").get<Rigidbody2D>();
  ASSERT_TRUE(crate->isSleeping());  // at rest for more than half a second
  // Off and on again within one frame changes nothing.
  object("Ground").get<Collider2D>()->setEnabled(false);
  object("Ground").get<Collider2D>()->setEnabled(true);
  frames(5);
  EXPECT_EQ(std::count(recorded().begin(), recorded().end(), "Ground:collisionLeave:Crate"), 0);

  // A sleeping body put somewhere else wakes: it leaves the ground and
  // finds the zone once that is shown again.
  object("Zone").setActive(false);
  crate->setGravityScale(0);
  crate->setPosition({0, 4});
  EXPECT_FALSE(crate->isSleeping());
  recorded().clear();
  frames(1);
  EXPECT_THAT(contactsOf("Crate"), ElementsAre("collisionLeave:Ground"));
  EXPECT_THAT(contactsOf("Ground"), ElementsAre("collisionLeave:Crate"));
  object("Zone").setActive(true);
  frames(1);
  EXPECT_THAT(contactsOf("Zone"), ElementsAre("triggerEnter:Crate"));
  EXPECT_THAT(contactsOf("Crate"), ElementsAre("collisionLeave:Ground", "triggerEnter:Zone"));
  EXPECT_NEAR(object("Crate").position().y, 4.0f, 1e-4f);
}

TEST_F(Contacts, ChildCollidersReportToTheRigidbodysObjectToo) {
  load("ChildCollider");
  frames(100);
  EXPECT_THAT(contactsOf("Leg"), ElementsAre("collisionEnter:Ground"));
  EXPECT_THAT(contactsOf("Ship"), ElementsAre("collisionEnter:Ground"));
  EXPECT_THAT(contactsOf("Ground"), ElementsAre("collisionEnter:Leg"));
  // The leg carries the ship: it rests with the leg's bottom on the ground's top.
  EXPECT_NEAR(object("Leg").position().y, 0.7f, 0.02f);
  EXPECT_NEAR(object("Ship").position().y, 1.2f, 0.02f);
  recorded().clear();
  engine_.scene().destroy(object("Leg"));
  frames(1);
  EXPECT_THAT(contactsOf("Ship"), ElementsAre("collisionLeave:Ground"));
  EXPECT_THAT(contactsOf("Ground"), ElementsAre("collisionLeave:Leg"));
  EXPECT_THAT(contactsOf("Leg"), ElementsAre("onDestroy"));
}

TEST_F(Contacts, AKinematicBodyWithItsShapesOffGoesOnMovingAndTouchesWhereItIs) {
  // The gate's only collider is off while it travels to the crate, put there
  // or sent there; switched on over the crate, it touches it at once.
  struct Case {
    const char* name;
    std::function<void(Rigidbody2D&)> send;  // while off; after 50 steps it is stopped
  };
  const Case cases[] = {
      {"put there",
       [](Rigidbody2D& gate) {
         gate.setPosition({0, 1});
       }},
      {"sent there",
       [](Rigidbody2D& gate) {
         gate.setVelocity({-8, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load("GateOff");
    frames(40);  // the crate is asleep on the ground
    recorded().clear();
    auto* gate = object("Gate").get<Rigidbody2D>();
    auto* shape = object("Gate").get<Collider2D>();
    shape->setEnabled(false);
    frames(1);
    c.send(*gate);
    frames(50);
    gate->setVelocity({0, 0});
    EXPECT_NEAR(object("Gate").position().x, 0.0f, 0.01f);
    EXPECT_TRUE(contactsOf("Crate").empty());
    shape->setEnabled(true);
    frames(1);
    EXPECT_THAT(contactsOf("Crate"), ElementsAre("triggerEnter:Gate"));
    EXPECT_THAT(contactsOf("Gate"), ElementsAre("triggerEnter:Crate"));
    recorded().clear();
  }
}

TEST_F(Contacts, AnObjectShownInAStepStartsBeforeItsFirstContact) {
  load("HiddenZone");
  recorderScript() = [](Recorder& r, const std::string& event) {
    if (r.label == "Crate" && event == "fixedUpdate" && r.engine().time().fixedStepCount == 2)
      r.scene().findIncludingHidden("Zone")->setActive(true);
  };
  frames(4);
  auto story = events();
  ASSERT_EQ(story.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(story.begin(), story.begin() + 2),
              ElementsAre("Crate:start", "Zone:start"));
  EXPECT_THAT(std::vector<std::string>(story.begin() + 2, story.end()),
              UnorderedElementsAre("Crate:triggerEnter:Zone", "Zone:triggerEnter:Crate"));
}

}  // namespace
}  // namespace orbitrek::test
