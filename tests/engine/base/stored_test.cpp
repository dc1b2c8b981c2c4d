/*
 * Fills, copies and refuses fields by way of type descriptions. Describe lists the fields of a
 * class, LoadFields sets them from JSON, and CopyFields carries them from one object to another.
 * Bus gathers many kinds of field, one of them inherited and others nested in Stop. The fixture is
 * itself the Linker and Relinker handed to these functions, so it decides where references lead.
 */
#include "engine/base/stored.h"

#include "engine/base/describe.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

struct Stop {
  static const Type kType;
  Vector3 place;
  Handle<Object> target;
};

const Type Stop::kType =
    Describe<Stop>("Test.Stop").Field<&Stop::place>("place").Field<&Stop::target>("target");

class Vehicle : public Object {
  KV_TYPE(Object)

 public:
  // Not described again for Bus, so loading it there shows that fields of the base class are found
  // too.
  std::uint8_t seats = 2;
};

const Type Vehicle::kType = Describe<Vehicle>("Test.Vehicle").Field<&Vehicle::seats>("seats");

class Bus : public Vehicle {
  KV_TYPE(Vehicle)

 public:
  enum class Door { Shut, Open };

  Door door = Door::Shut;
  char16_t line = 0;
  std::vector<Color> colors;
  std::vector<Quaternion> turns;
  Matrix4 pose;
  std::vector<Stop> stops;
  std::shared_ptr<Stop> depot;
};

const Type Bus::kType = Describe<Bus>("Test.Bus")
                            .Field<&Bus::door>("door")
                            .Field<&Bus::line>("line")
                            .Field<&Bus::colors>("colors")
                            .Field<&Bus::turns>("turns")
                            .Field<&Bus::pose>("pose")
                            .Field<&Bus::stops>("stops")
                            .Field<&Bus::depot>("depot");

class StoredFields : public Engine, public Linker, public Relinker {
 protected:
  void Load(std::string_view text) {
    // The name "type" is let through although Bus has no such field; other unknown names are
    // refused.
    LoadFields(Bus::kType, OwnerAddress(bus), Json::Parse(text, "bus"), *this, {"type"});
  }

  // Gives the same object whatever the JSON says, so {} is enough for a reference in the texts. A
  // null is expected to stay an empty handle all the same.
  Handle<Object> Resolve(const Json&, const Type&) const override { return target; }
  // Gives another object than Resolve does, so a relinked reference can be told from one that was
  // merely copied.
  Object* Counterpart(Object* original) const override { return original ? twin.Get() : nullptr; }

  const Handle<Object> target = MakeCounted<Object>();
  const Handle<Object> twin = MakeCounted<Object>();
  Bus bus;
};

TEST_F(StoredFields, AreReadInEveryNotation) {
  Load(R"({"type": "Bus", "seats": 40, "door": 1, "line": "中",
           "colors": ["#ff0033", "#00FF0000", [0.5, 0, 1]],
           "turns": [[0, 90, 0], [0, 2, 0, 2]],
           "pose": [1,0,0,7, 0,1,0,8, 0,0,1,9, 0,0,0,1],
           "stops": [{"place": [1, 2, 3], "target": {}}, {"target": null}], "depot": null})");
  EXPECT_EQ(bus.seats, 40);
  EXPECT_EQ(bus.door, Bus::Door::Open);
  EXPECT_EQ(bus.line, u'中');
  // In the first colour hexadecimal 33 is 51, and 51 / 255 = 0.2. Without a fourth part alpha is
  // 1; the second colour ends in 00, so its alpha is 0.
  EXPECT_THAT(bus.colors,
              ElementsAre(Color{1, 0, 0.2F, 1}, Color{0, 1, 0, 0}, Color{0.5F, 0, 1, 1}));
  EXPECT_THAT(bus.turns.at(0) * kForward, IsNear(kRight));
  // Four numbers are a quaternion with w last, and its length need not be 1: 0, 2, 0, 2 is the
  // same quarter turn about y as the three angles before it.
  EXPECT_THAT(bus.turns.at(1) * kForward, IsNear(kRight));
  // The matrix is written row by row, so 7, 8 and 9 at the row ends are the translation, which is
  // where the origin goes.
  EXPECT_THAT(Vector3(bus.pose * Vector4(0, 0, 0, 1)), IsNear({7, 8, 9}));
  EXPECT_THAT(bus.stops.at(0).place, IsNear({1, 2, 3}));
  EXPECT_EQ(bus.stops.at(0).target, target);
  EXPECT_FALSE(bus.stops.at(1).target);
  EXPECT_FALSE(bus.depot);
}

TEST_F(StoredFields, AreCopiedDeeplyWithReferencesRelinked) {
  Load(R"({"seats": 40, "stops": [{"target": {}}], "depot": {"place": [4, 5, 6], "target": {}}})");
  Bus copy;
  CopyFields(Bus::kType, OwnerAddress(bus), OwnerAddress(copy), *this);
  EXPECT_EQ(copy.seats, 40);
  EXPECT_EQ(copy.stops.at(0).target, twin);
  EXPECT_THAT(copy.depot->place, IsNear({4, 5, 6}));
  EXPECT_EQ(copy.depot->target, twin);
  // Had the copy shared the depot, relinking would have changed this one as well.
  EXPECT_EQ(bus.depot->target, target);
}

TEST_F(StoredFields, RefuseWhatTheyCannotHold) {
  // 256 is one more than the eight bits of seats can hold. The messages give the path down to the
  // element: an empty first stop is accepted, so the fault lies in stops[1].place.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"seets": 1})", "seets: Bus has no such field"},
      {R"({"seats": 256})", "seats: the number is out of range"},
      {R"({"line": "ab"})", "line: expected one character"},
      {R"({"colors": ["#12345"]})", "colors[0]: expected \"#rrggbb\""},
      {R"({"colors": ["#12345g"]})", "colors[0]: expected \"#rrggbb\""},
      {R"({"turns": [[1, 2]]})", "turns[0]: expected 3 or 4 numbers"},
      {R"({"stops": [{}, {"place": 1}]})", "stops[1].place: expected 3 numbers"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT(FailureOf([&] { Load(entry.first); }), HasSubstr("bus: " + entry.second));
  }
}

}  // namespace
}  // namespace kv
