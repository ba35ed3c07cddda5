#include "data/game_data.h"

#include "data/saved_members.h"

using namespace engine::nrbf;

namespace {

TypeName GameClass(std::string name) {
  return {std::move(name), "Torvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"};
}

// The library is not compared: builds differ in what they call it.
const Object& ObjectOf(const Value& value, const std::string& className) {
  const Object& object = value.As<Object>();
  if (object.type.name != className) throw FormatError("cannot convert " + object.type.name + " to " + className);
  return object;
}

template <class T>
T ReadRecord(const Value& value, const std::string& className) {
  T record;
  SavedMembers members = SavedMembers::Reading(ObjectOf(value, className));
  record.ListSaved(members);
  return record;
}

template <class T>
Value WriteRecord(T record, const std::string& className) {
  Object object{GameClass(className), {}};
  SavedMembers members = SavedMembers::Writing(object);
  record.ListSaved(members);
  return object;
}

std::vector<SaveData> ReadItems(const Value& list) {
  std::vector<SaveData> items;
  for (const Value& item : ListItems(list)) {
    if (!item.IsNull()) items.push_back(ReadRecord<SaveData>(item, "SaveData"));
  }
  return items;
}

Value WriteItems(const std::vector<SaveData>& items) {
  std::vector<Value> values;
  for (const SaveData& item : items) values.push_back(WriteRecord(item, "SaveData"));
  return MakeList(GameClass("SaveData"), std::move(values));
}

}  // namespace

GameData GameData::FromBytes(std::string_view bytes) {
  const Value root = Read(bytes);
  const Object& saved = ObjectOf(root, "GameData");

  GameData data;
  data.user.reset();
  // A null user is a fresh player's, who still has items; a user that is not there at all is damage.
  if (const Value& savedUser = SavedMembers::Member(saved, "user"); !savedUser.IsNull()) {
    data.user = ReadRecord<UserData>(savedUser, "UserData");
    data.user->Repair();
  }
  // Always null in what the game writes, but a member of the format all the same.
  SavedMembers::Member(saved, "stages");
  data.skins = ReadItems(SavedMembers::Member(saved, "skins"));
  data.weapons = ReadItems(SavedMembers::Member(saved, "weapons"));
  data.interacts = ReadItems(SavedMembers::Member(saved, "interacts"));
  return data;
}

std::string GameData::ToBytes() const {
  Object root{GameClass("GameData"), {}};
  root.Add("user", user ? WriteRecord(*user, "UserData") : Null{GameClass("UserData")});
  root.Add("stages", Null{ListType(GameClass("StageSaveData"))});
  root.Add("skins", WriteItems(skins));
  root.Add("weapons", WriteItems(weapons));
  root.Add("interacts", WriteItems(interacts));
  return Write(root);
}
