/*
 * Keeps one journal string that notes are appended to and that taking empties, so a check sees
 * only what came since the last take. A callback on a witness passes through Saw, which writes the
 * entry first and then runs the action registered under that same text.
 */
#include "witness.h"

#include "engine/base/describe.h"

namespace kv {
namespace {

std::string journal;

}  // namespace

const Type Witness::kType = Describe<Witness>("Test.Witness")
                                .Field<&Witness::number>("number")
                                .Field<&Witness::object>("object")
                                .Field<&Witness::peer>("peer");
const Type Plate::kType = Describe<Plate>("Test.Plate").Field<&Plate::width>("width");
const Type Badge::kType = Describe<Badge>("Test.Badge").Needs<Plate>().Needs<Witness>();

void Note(std::string entry) { journal += (journal.empty() ? "" : " ") + std::move(entry); }

std::string TakeJournal() { return std::exchange(journal, {}); }

void Witness::Saw(const char* callback, bool wanted) {
  if (!wanted) return;
  const std::string entry = Name() + "." + callback;
  Note(entry);
  // For an object named "a", the create callback looks up "a.create"; the key must match the whole
  // entry.
  if (const auto action = on.find(entry); action != on.end()) action->second(*this);
}

SceneObject& NewObject(std::string name, SceneObject* parent) {
  SceneObject& object = SceneObject::Create(std::move(name));
  if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

Witness& NewWitness(std::string name, SceneObject* parent) {
  return NewObject(std::move(name), parent).AddComponent<Witness>();
}

}  // namespace kv
