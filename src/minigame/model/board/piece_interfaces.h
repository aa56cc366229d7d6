#pragma once

#include "engine/prelude.h"

namespace Emberfold {

class CellObject;

/// A component whose state is saved with the board.
class IDatable {
public:
    virtual ~IDatable() = default;

    /// Its key in the saved board, which therefore never changes.
    virtual std::string_view GetType() const = 0;
    virtual Json GetJData() const = 0;
    /// Throws JsonError, before changing anything, when the record is malformed.
    virtual void SetData(const Json& data) = 0;

    /// Asks for the board to be saved.
    Signal<> DataUpdated;
};

class ILevelable {
public:
    virtual ~ILevelable() = default;
    virtual int GetLevel() const = 0;
    virtual void SetLevel(int level) = 0;
};

/// Two of a class and level make one of the next level.
class IMergable {
public:
    virtual ~IMergable() = default;
    virtual int GetLevel() const = 0;
    virtual CellObject& GetCellObject() const = 0;
};

/// Gives way to a piece that is dragged onto it.
class IShiftable {
public:
    virtual ~IShiftable() = default;
    /// Shows the piece pushed towards this point, and stops its work.
    virtual void StartPreShift(Vec3 gfxPosition) = 0;
    virtual void StopPreShift() = 0;
    virtual CellObject& GetCellObject() const = 0;
};

/// Collected by a tap, or by setting a piece down on it.
class IConsumable {
public:
    virtual ~IConsumable() = default;
    virtual void Consume() = 0;
};

class ITapapble {
public:
    virtual ~ITapapble() = default;
    virtual void Tap() = 0;
};

} // namespace Emberfold
