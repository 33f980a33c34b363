// Scene and prefab files: every fault names the file, the JSON path and what
// was expected, and a failed load changes nothing; prefab instances take
// their overrides.

#include "platform/scene_loader.h"

#include <gmock/gmock.h>

#include "platform/engine_harness.h"

namespace orbitrek::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Loader = EngineTest;

// The path of the object `depth` levels down a chain of only children.
std::string nestedPath(int depth) {
  std::string path = "objects[0]";
  for (int i = 1; i < depth; ++i) path += ".children[0]";
  return path;
}

TEST_F(Loader, EveryFaultNamesTheFileThePathAndWhatWasExpected) {
  struct Case {
    const char* scene;
    std::vector<std::string> says;  // every part must be in the one log line
  };
  const Case cases[] = {
      {"BadSyntax", {"scenes/BadSyntax.json", "not valid JSON", "line 2"}},
      {"UnknownType",
       {"scenes/UnknownType.json: objects[0].components[1].type", "a known component type",
        "Thruster3D"}},
      {"UnknownField",
       {"scenes/UnknownField.json: objects[1].children[0].components[0].sise",
        "a field of BoxCollider2D", "size"}},
      {"WrongFieldType",
       {"scenes/WrongFieldType.json: objects[0].components[0].mass", "expected a number"}},
      {"WrongListType",
       {"scenes/WrongListType.json: objects[0].components[0].list", "an array of integers"}},
      {"WrongPosition",
       {"scenes/WrongPosition.json: objects[1].position", "an array of 2 or 3 numbers"}},
      {"MissingPrefab", {"scenes/MissingPrefab.json: objects[2].prefab", "no prefab \"ghost\""}},
      // A cycle is reported where it closes, with the chain of uses that led there.
      {"PrefabCycle",
       {"prefabs/loop_b.json: children[1].prefab", "\"loop_a\"",
        "used by " + fixtureFolder("engine") + "/prefabs/loop_a.json at children[0]",
        "used by " + fixtureFolder("engine") + "/scenes/PrefabCycle.json at objects[0]"}},
      // A fault inside a prefab names the prefab's file and where it was used.
      {"BrokenInPrefab",
       {"prefabs/broken_crate.json: children[0].components[0].size", "an array of 2 numbers",
        "used by " + fixtureFolder("engine") + "/scenes/BrokenInPrefab.json at objects[1]"}},
      {"BadSetField",
       {"scenes/BadSetField.json: objects[0].set.Recorder.colour", "a field of Recorder"}},
      {"BadSetPath",
       {"scenes/BadSetPath.json: objects[0].set.Lid/Knob:Recorder", "no \"Lid/Knob\""}},
      // Numbers beyond a double stop the parser, beyond a float the field.
      {"NumberTooLarge",
       {"scenes/NumberTooLarge.json: objects[1].position[0]", "a double can hold", "1e400"}},
      {"NumberTooLargeInPrefab",
       {"scenes/NumberTooLargeInPrefab.json: objects[0].prefab",
        "prefabs/huge_number.json: components[0].amount", "a double can hold"}},
      {"FloatTooLarge",
       {"scenes/FloatTooLarge.json: objects[0].components[0].amount", "a float can hold"}},
      // What the physics engine would abort on is refused where it is written.
      {"NegativeDrag",
       {"scenes/NegativeDrag.json: objects[0].components[0].drag", "from 0 to 10000"}},
      {"NegativeAngularDrag",
       {"scenes/NegativeAngularDrag.json: objects[0].components[0].angularDrag",
        "from 0 to 10000"}},
      {"MassTooLarge",
       {"scenes/MassTooLarge.json: objects[0].components[0].mass", "above 0 and at most"}},
      {"PositionTooFar", {"scenes/PositionTooFar.json: objects[0].position", "within 100000"}},
      {"RotationTooLarge", {"scenes/RotationTooLarge.json: objects[0].rotation", "within 1e+06"}},
      {"ScaleTooLarge", {"scenes/ScaleTooLarge.json: objects[0].scale", "within 10000"}},
      {"PolygonTooLarge",
       {"scenes/PolygonTooLarge.json: objects[0].components[0].points", "points within 100000"}},
      // Parents move and scale their children: the tree as a whole is checked.
      {"ScaledTooFar", {"scenes/ScaledTooFar.json: object Giant/Rock", "a place within 100000"}},
      {"NestedScalesTooLarge",
       {"scenes/NestedScalesTooLarge.json: object A/B", "a scale within 10000"}},
      {"NestedTooDeep", {"scenes/NestedTooDeep.json: " + nestedPath(65), "nested at most 64 deep"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    log_.clear();
    EXPECT_FALSE(engine_.loadSceneNow(c.scene));
    EXPECT_FALSE(engine_.hasScene());
    ASSERT_EQ(log_.lines().size(), 1u);
    for (const auto& part : c.says) EXPECT_THAT(log_.lines()[0], HasSubstr(part));
  }
  EXPECT_THAT(recorded(), IsEmpty());  // nothing of a broken scene ever started
}

TEST_F(Loader, AFailedLoadLeavesTheOldSceneRunningUntouched) {
  load("First");
  frames(2);
  GameObject* b = engine_.scene().find("B");
  size_t bodies = engine_.physics().bodyCount();
  recorded().clear();
  log_.clear();
  engine_.loadScene("BrokenInPrefab");
  frames(1);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_THAT(log_.lines()[0], HasSubstr("broken_crate.json"));
  EXPECT_EQ(engine_.scene().name(), "First");
  EXPECT_EQ(engine_.scene().find("B"), b);
  EXPECT_EQ(engine_.physics().bodyCount(), bodies);
  EXPECT_THAT(engine_.loads(), ElementsAre("First"));
  // The frame ran on as usual, and no one heard onDestroy or a second start.
  EXPECT_THAT(recorded(), ElementsAre("A:fixedUpdate", "B:fixedUpdate", "B1:fixedUpdate",
                                      "A:update", "B:update", "B1:update"));
  EXPECT_FALSE(engine_.loadSceneNow("UnknownType"));
  EXPECT_EQ(engine_.scene().name(), "First");
}

TEST_F(Loader, PrefabInstancesTakeTheirOverrides) {
  load("Prefabs");
  Scene& scene = engine_.scene();
  GameObject* plain = scene.find("Crate");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->position().xy(), (Vec2{1, 1}));
  EXPECT_EQ(plain->findChild("Lid/Handle")->get<Recorder>()->label, "handle");
  for (auto* r : plain->getInChildren<Recorder>()) EXPECT_EQ(r->number, 1) << r->label;

  GameObject* big = scene.findIncludingHidden("BigCrate");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->position().xy(), (Vec2{5, 2}));
  EXPECT_EQ(big->tag(), "Cargo");
  EXPECT_FALSE(big->activeSelf());
  EXPECT_EQ(big->findChild("Lid")->position().xy(), (Vec2{5, 2.5f}));  // children move along
  // "Recorder" sets every Recorder of the instance; "Lid/Handle:Recorder" only that one.
  std::vector<std::string> labels;
  for (auto* r : big->getInChildren<Recorder>()) {
    if (r->label != "sticker") {
      EXPECT_EQ(r->number, 7) << r->label;
    }
    labels.push_back(r->label);
  }
  EXPECT_THAT(labels, ElementsAre("crate", "lid", "handle2", "sticker"));
  // The instance's own children come after the prefab's.
  ASSERT_EQ(big->childCount(), 2u);
  EXPECT_EQ(big->child(0)->name(), "Lid");
  EXPECT_EQ(big->child(1)->name(), "Sticker");
  EXPECT_EQ(scene.findIncludingHidden("BigCrate/Sticker"), big->child(1));
  // The first instance is untouched by the second's overrides.
  EXPECT_EQ(plain->childCount(), 1u);
  EXPECT_EQ(scene.find("Crate"), plain);
}

TEST_F(Loader, InstantiateBuildsAPrefabIntoTheRunningScene) {
  load("First");
  frames(1);
  recorded().clear();
  GameObject* crate = engine_.instantiate("crate", {3, 4, 0}, &object("B"));
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->path(), "B/Crate");
  EXPECT_EQ(crate->position().xy(), (Vec2{3, 4}));
  EXPECT_EQ(engine_.scene().find("B/Crate/Lid/Handle"), crate->findChild("Lid/Handle"));
  frames(1);
  EXPECT_THAT(callsOf("crate"), ElementsAre("start", "fixedUpdate", "update"));
  EXPECT_THAT(callsOf("handle"), ElementsAre("start", "fixedUpdate", "update"));
}

TEST_F(Loader, ABrokenOrMissingPrefabAtRunTimeLeavesNothingBehind) {
  load("First");
  size_t roots = engine_.scene().root().childCount();
  size_t objects = engine_.scene().objectCount();
  for (const char* prefab : {"broken_crate", "ghost", "loop_a", "../scenes/First"}) {
    SCOPED_TRACE(prefab);
    log_.clear();
    EXPECT_EQ(engine_.instantiate(prefab, {0, 0, 0}), nullptr);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_THAT(log_.lines()[0], HasSubstr("instantiate"));
    EXPECT_EQ(engine_.scene().root().childCount(), roots);
    EXPECT_EQ(engine_.scene().objectCount(), objects);
    EXPECT_EQ(engine_.scene().findIncludingHidden("BrokenCrate"), nullptr);
    EXPECT_EQ(engine_.scene().findIncludingHidden("LoopA"), nullptr);
  }
  frames(2);
  EXPECT_THAT(callsOf("broken"), IsEmpty());  // its Recorder never joined the scene
}

}  // namespace
}  // namespace orbitrek::test
