#include "platform/physics_world.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "platform/game_object.h"
#include "platform/polygon.h"
#include "platform/scene.h"

namespace orbitrek {

namespace {

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

Collider2D* colliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// The objects that hear about a collider's contacts: its own, and the
// object of the body it belongs to when that is another one.
template <class F>
void forEachListener(Collider2D& collider, Rigidbody2D* body, F&& call) {
  GameObject& own = collider.gameObject();
  call(own);
  if (body && &body->gameObject() != &own) call(body->gameObject());
}

// The bodies or colliders on an object and below it, in tree order, found
// by the role each component got when it was attached.
template <class T, class F>
void forEachPhysicsPart(GameObject& object, Component::PhysicsRole role, F&& call) {
  if (object.physicsInSubtree() == 0) return;
  for (const auto& c : object.components())
    if (c->physicsRole() == role) call(*static_cast<T*>(c.get()));
  for (size_t i = 0; i < object.childCount(); ++i)
    forEachPhysicsPart<T>(*object.child(i), role, call);
}

bool isSolidPolygon(const std::vector<b2Vec2>& pts) {
  const size_t n = pts.size();
  if (n < 3) return false;
  // The area as polygonArea works it out, on Box2D's points as they are.
  float area = 0;
  for (size_t i = 0; i < n; ++i) {
    const b2Vec2& a = pts[i];
    const b2Vec2& b = pts[i + 1 < n ? i + 1 : 0];
    area += a.x * b.y - b.x * a.y;
  }
  if (std::fabs(area / 2) < 1e-5f) return false;
  for (size_t i = 0; i < pts.size(); ++i)
    for (size_t j = i + 1; j < pts.size(); ++j)
      if (b2DistanceSquared(pts[i], pts[j]) < b2_linearSlop * b2_linearSlop) return false;
  return true;
}

}  // namespace

// Box2D reports contacts from inside its step, where nothing may change the
// world; they are queued and delivered once the step is over.
class ContactQueue : public b2ContactListener {
 public:
  struct Event {
    Collider2D* a;
    Collider2D* b;
    bool begin;
    bool trigger;
  };
  void BeginContact(b2Contact* contact) override { push(contact, true); }
  void EndContact(b2Contact* contact) override { push(contact, false); }
  std::vector<Event> events;

 private:
  void push(b2Contact* contact, bool begin) {
    auto* fa = contact->GetFixtureA();
    auto* fb = contact->GetFixtureB();
    events.push_back({colliderOf(fa), colliderOf(fb), begin, fa->IsSensor() || fb->IsSensor()});
  }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      contacts_(std::make_unique<ContactQueue>()) {
  world_->SetContactListener(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() { world_->SetContactListener(nullptr); }

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

void PhysicsWorld::placeBody(b2Body* body, GameObject& object) {
  const b2Vec2 at = toB2(object.position().xy());
  const float angle = object.rotation() * kDegToRad;
  // A pose Box2D already has costs it nothing to keep (a mine that only
  // pulses is "moved" every step without going anywhere).
  if (!(at == body->GetPosition()) || angle != body->GetAngle()) body->SetTransform(at, angle);
  body->SetAwake(true);
}

bool PhysicsWorld::rescaleInPlace(Collider2D& collider) {
  // Only polygons, each piece still solid and as many as fixtures: then the
  // fixtures keep their contacts and only their points change.
  if (!collider.polygonal_) return false;
  if (collider.pieces_.empty() || collider.pieces_.size() != collider.fixtures_.size())
    return false;
  GameObject& o = collider.gameObject();
  b2Body* body = collider.ownBody_      ? collider.ownBody_
                 : collider.attachedTo_ ? collider.attachedTo_->body_
                                        : nullptr;
  if (!body) return false;
  if (collider.ownBody_) placeBody(body, o);
  thread_local std::vector<std::vector<b2Vec2>> shapes;
  shapes.resize(collider.pieces_.size());
  for (size_t i = 0; i < collider.pieces_.size(); ++i) {
    if (collider.fixtures_[i]->GetType() != b2Shape::e_polygon) return false;
    shapes[i].clear();
    for (Vec2 p : collider.pieces_[i])
      shapes[i].push_back(body->GetLocalPoint(toB2(o.transformPoint(p + collider.offset))));
    if (!isSolidPolygon(shapes[i])) return false;
  }
  for (size_t i = 0; i < shapes.size(); ++i)
    static_cast<b2PolygonShape*>(collider.fixtures_[i]->GetShape())
        ->Set(shapes[i].data(), static_cast<int32>(shapes[i].size()));
  // Setting the pose again brings the broad phase in line with the new size.
  body->SetTransform(body->GetPosition(), body->GetAngle());
  collider.builtScale_ = o.lossyScale();
  return true;
}

void PhysicsWorld::attachBody(Rigidbody2D& rb) {
  b2BodyDef def;
  def.type = rb.bodyType == BodyType::Dynamic     ? b2_dynamicBody
             : rb.bodyType == BodyType::Kinematic ? b2_kinematicBody
                                                  : b2_staticBody;
  GameObject& o = rb.gameObject();
  def.position = toB2(o.position().xy());
  def.angle = o.rotation() * kDegToRad;
  def.gravityScale = rb.gravityScale;
  def.linearDamping = rb.drag;
  def.angularDamping = rb.angularDrag;
  def.fixedRotation = rb.fixedRotation;
  def.enabled = o.activeInHierarchy();
  def.bullet = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);  // a body names its component
  rb.body_ = world_->CreateBody(&def);
  rb.parked_ = false;
  rb.rememberRotation(o.rotation());
  bodies_.push_back(&rb);
}

void PhysicsWorld::attach(GameObject& object) {
  // Attaching twice is harmless: components already in the world are skipped,
  // so a component added at run time can attach its whole object.
  std::vector<Rigidbody2D*> newBodies;
  for (auto* rb : object.getInChildren<Rigidbody2D>())
    if (!rb->body_) newBodies.push_back(rb);
  for (auto* rb : newBodies) attachBody(*rb);
  for (auto* collider : object.getInChildren<Collider2D>()) {
    if (collider->attached_) continue;
    collider->attached_ = true;
    collider->polygonal_ =
        dynamic_cast<BoxCollider2D*>(collider) || dynamic_cast<PolygonCollider2D*>(collider);
    Rigidbody2D* owner = nullptr;
    for (GameObject* o = &collider->gameObject(); o && !owner; o = o->parent())
      owner = o->get<Rigidbody2D>();
    collider->attachedTo_ = owner && owner->body_ ? owner : nullptr;
    colliders_.push_back(collider);
    if (colliderWanted(*collider)) buildFixtures(*collider);
  }
  for (auto* rb : newBodies) applyMass(*rb);
  seenActiveVersion_ = 0;  // look at every active flag again before the next step
}

bool PhysicsWorld::colliderWanted(const Collider2D& collider) const {
  return collider.enabled_ && !collider.gameObject().destroyed() &&
         collider.gameObject().activeInHierarchy();
}

void PhysicsWorld::buildFixtures(Collider2D& collider) {
  destroyFixtures(collider);
  GameObject& o = collider.gameObject();
  b2Body* body = nullptr;
  if (collider.attachedTo_) {
    body = collider.attachedTo_->body_;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(o.position().xy());
    def.angle = o.rotation() * kDegToRad;
    collider.ownBody_ = world_->CreateBody(&def);
    body = collider.ownBody_;
  }
  // Shapes are given in the collider object's space; Box2D wants them in the
  // body's, so each point goes through the world.
  auto toBody = [&](Vec2 p) {
    return body->GetLocalPoint(toB2(o.transformPoint(p + collider.offset)));
  };
  b2FixtureDef fd;
  fd.isSensor = collider.isTrigger;
  fd.density = collider.isTrigger ? 0.0f : 1.0f;  // triggers add no mass
  fd.friction = collider.friction;
  fd.restitution = collider.bounciness;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  auto add = [&](const b2Shape& shape) {
    // A body parked for want of shapes takes part again, before its first
    // shape: the broad phase then sees the same steps as for a body never
    // left out.
    if (Rigidbody2D* rb = collider.attachedTo_; rb && rb->parked_) {
      rb->parked_ = false;
      body->SetEnabled(true);
    }
    fd.shape = &shape;
    collider.fixtures_.push_back(body->CreateFixture(&fd));
  };
  auto addPolygon = [&](const std::vector<Vec2>& localPoints) {
    // Cutting a shape into convex pieces is the dear part of building it; a
    // mine that pulses is rebuilt every step from the same points.
    if (collider.piecesOf_ != localPoints || collider.pieces_.empty()) {
      collider.pieces_ = convexPieces(localPoints, b2_maxPolygonVertices);
      collider.piecesOf_ = localPoints;
    }
    for (const auto& piece : collider.pieces_) {
      std::vector<b2Vec2> pts;
      for (Vec2 p : piece) pts.push_back(toBody(p));
      // Box2D aborts on slivers and on points closer than its weld distance;
      // judge the shape as it will be, after scaling (a scale of 0 flattens it).
      if (!isSolidPolygon(pts)) continue;
      b2PolygonShape shape;
      shape.Set(pts.data(), static_cast<int32>(pts.size()));
      add(shape);
    }
  };
  if (auto* box = dynamic_cast<BoxCollider2D*>(&collider)) {
    float hx = box->size.x / 2, hy = box->size.y / 2;
    addPolygon({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
  } else if (auto* circle = dynamic_cast<CircleCollider2D*>(&collider)) {
    Vec2 s = o.lossyScale();
    b2CircleShape shape;
    shape.m_p = toBody({0, 0});
    shape.m_radius = circle->radius * std::max(std::fabs(s.x), std::fabs(s.y));
    if (shape.m_radius > 0) add(shape);
  } else if (auto* polygon = dynamic_cast<PolygonCollider2D*>(&collider)) {
    addPolygon(polygon->points);
  } else if (auto* edge = dynamic_cast<EdgeCollider2D*>(&collider)) {
    std::vector<b2Vec2> pts;
    for (Vec2 p : edge->points) {
      b2Vec2 q = toBody(p);
      // Box2D refuses chains with points closer than its linear slop.
      if (pts.empty() || b2DistanceSquared(pts.back(), q) > 4 * b2_linearSlop * b2_linearSlop)
        pts.push_back(q);
    }
    if (pts.size() == 2) {
      b2EdgeShape shape;
      shape.SetTwoSided(pts[0], pts[1]);
      add(shape);
    } else if (pts.size() > 2) {
      b2ChainShape shape;
      shape.CreateChain(pts.data(), static_cast<int32>(pts.size()), pts.front(), pts.back());
      add(shape);
    }
  }
  collider.builtScale_ = o.lossyScale();
}

void PhysicsWorld::destroyFixtures(Collider2D& collider) {
  if (collider.ownBody_) {
    world_->DestroyBody(collider.ownBody_);  // its fixture goes with it
    collider.ownBody_ = nullptr;
  } else if (Rigidbody2D* rb = collider.attachedTo_; rb && rb->body_) {
    b2Body* body = rb->body_;
    for (auto* f : collider.fixtures_) body->DestroyFixture(f);
    // Its last shape gone, a kinematic body at rest would only cost Box2D an
    // island of its own every step; the game moves it by its pose alone.
    if (!collider.fixtures_.empty() && !body->GetFixtureList() &&
        body->GetType() == b2_kinematicBody && body->IsEnabled() &&
        body->GetLinearVelocity() == b2Vec2_zero && body->GetAngularVelocity() == 0) {
      body->SetEnabled(false);
      rb->parked_ = true;
    }
  }
  collider.fixtures_.clear();
}

void PhysicsWorld::applyMass(Rigidbody2D& rb) {
  if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody) return;
  b2MassData md;
  rb.body_->ResetMassData();
  rb.body_->GetMassData(&md);
  float mass = rb.mass > 0 ? rb.mass : 1.0f;
  // Box2D gives a body without solid shapes a mass of 1 and no inertia;
  // such a body (triggers only) is a point that can still turn.
  bool solid = false;
  for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) solid |= f->GetDensity() > 0;
  if (solid && md.mass > 0) {
    md.I *= mass / md.mass;
  } else {
    md.center = b2Vec2_zero;
    md.I = mass * 0.1f;
  }
  md.mass = mass;
  rb.body_->SetMassData(&md);
  if (rb.customCenter_) rb.setCenterOfMass(rb.centerOfMass_);
}

void PhysicsWorld::detach(GameObject& object) {
  auto gone = [&](Component* c) {
    for (const GameObject* o = &c->gameObject(); o; o = o->parent())
      if (o == &object) return true;
    return false;
  };
  // Colliders first: destroying their fixtures ends their contacts.
  for (auto it = colliders_.begin(); it != colliders_.end();) {
    Collider2D* c = *it;
    bool ownerGone = c->attachedTo_ && gone(c->attachedTo_);
    if (gone(c) || ownerGone) {
      if (ownerGone && !gone(c)) {
        // A collider whose body goes away stays, with a static body of its own.
        destroyFixtures(*c);
        c->attachedTo_ = nullptr;
        if (colliderWanted(*c)) buildFixtures(*c);
        ++it;
        continue;
      }
      destroyFixtures(*c);
      c->attached_ = false;
      it = colliders_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = bodies_.begin(); it != bodies_.end();) {
    if (gone(*it)) {
      world_->DestroyBody((*it)->body_);
      (*it)->body_ = nullptr;
      it = bodies_.erase(it);
    } else {
      ++it;
    }
  }
}

void PhysicsWorld::resyncActive(Scene& scene) {
  for (auto* rb : bodies_) {
    bool active = rb->gameObject().activeInHierarchy() && !rb->parked_;
    if (rb->body_->IsEnabled() != active) rb->body_->SetEnabled(active);
  }
  for (auto* c : colliders_) {
    bool wanted = colliderWanted(*c);
    bool built = !c->fixtures_.empty() || c->ownBody_;
    if (wanted && !built)
      buildFixtures(*c);
    else if (!wanted && built)
      destroyFixtures(*c);
  }
  seenActiveVersion_ = scene.activeVersion();
}

void PhysicsWorld::sync(Scene& scene) {
  if (scene.activeVersion() != seenActiveVersion_) resyncActive(scene);
  scene.takeMovedObjects(moved_);
  for (GameObject* moved : moved_) {
    if (moved->destroyed()) continue;
    forEachPhysicsPart<Rigidbody2D>(*moved, Component::PhysicsRole::Body, [&](Rigidbody2D& rb) {
      if (!rb.body_) return;
      placeBody(rb.body_, rb.gameObject());
      rb.rememberRotation(rb.gameObject().rotation());
    });
    forEachPhysicsPart<Collider2D>(
        *moved, Component::PhysicsRole::Collider, [&](Collider2D& collider) {
          Collider2D* c = &collider;
          if (!c->attached_ || !colliderWanted(*c)) return;
          bool built = !c->fixtures_.empty() || c->ownBody_;
          bool rescaled = !(c->gameObject().lossyScale() == c->builtScale_);
          bool childOfBody = c->attachedTo_ && &c->attachedTo_->gameObject() != &c->gameObject();
          // A shape squashed to nothing has no fixture; it comes back with its size.
          if (rescaled && built && !childOfBody && rescaleInPlace(*c)) {
            if (c->attachedTo_) applyMass(*c->attachedTo_);
          } else if (rescaled || childOfBody || !built) {
            buildFixtures(*c);
            if (c->attachedTo_) applyMass(*c->attachedTo_);
          } else if (c->ownBody_) {
            placeBody(c->ownBody_, c->gameObject());
          }
        });
  }
}

void PhysicsWorld::step(float seconds) {
  world_->Step(seconds, 8, 3);
  for (auto* rb : bodies_) {
    b2Body* b = rb->body_;
    if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    rb->gameObject().setPoseFromPhysics({b->GetPosition().x, b->GetPosition().y}, rb->rotation());
  }
}

void PhysicsWorld::dispatchEvents() {
  // Delivering may queue more (a handler disables a collider); take turns.
  while (!contacts_->events.empty()) {
    auto events = std::move(contacts_->events);
    contacts_->events.clear();
    for (const auto& e : events) {
      auto deliver = [&](Collider2D& self, Collider2D& other) {
        GameObject& otherObject = other.gameObject();
        forEachListener(self, self.attachedTo_, [&](GameObject& listener) {
          if (listener.destroyed() || !listener.activeInHierarchy()) return;
          for (const auto& comp : listener.components()) {
            if (!comp->isBehaviour() || !comp->started()) continue;
            if (e.trigger) {
              if (e.begin)
                comp->onTriggerEnter(otherObject);
              else
                comp->onTriggerLeave(otherObject);
            } else {
              if (e.begin)
                comp->onCollisionEnter(otherObject);
              else
                comp->onCollisionLeave(otherObject);
            }
          }
        });
      };
      deliver(*e.a, *e.b);
      deliver(*e.b, *e.a);
    }
  }
}

void PhysicsWorld::clear() {
  world_->SetContactListener(nullptr);
  for (auto* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->attached_ = false;
  }
  for (auto* rb : bodies_) rb->body_ = nullptr;
  colliders_.clear();
  bodies_.clear();
  world_ = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
  contacts_->events.clear();
  world_->SetContactListener(contacts_.get());
}

}  // namespace orbitrek
