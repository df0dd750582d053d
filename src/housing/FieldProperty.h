#pragma once
// Defines the getter and setter of record field `Name` on `Class`, whose
// record is `Record()`; the setter then runs `after`.
#define RUDORU21_FIELD_PROPERTY(Class, Record, Type, Name, after) \
  Type Class::Name() const { return Record().Name; }              \
  void Class::Set##Name(const Type& v) {                          \
    Record().Name = v;                                            \
    after;                                                        \
  }
