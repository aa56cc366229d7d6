/*
 * Keeps a roster of the enabled pieces, which the static searches and the saving of all pieces run
 * through. A piece's saved state is its type, origin and facing, plus one entry for each kind of
 * data component found in its node or children. Loading hands those entries back by type name.
 * Updates from the components are passed on to a single signal shared by all pieces.
 */
#include "minigame/model/board/cell_object.h"

namespace Emberfold {
namespace {

// The signal carries no arguments, so a listener learns that some piece changed but not which.
struct PieceEvents {
    Signal<> changed;
};

} // namespace

Signal<>& CellObject::Changed() {
    return Global<PieceEvents>().changed;
}

CellObject::Test CellObject::IsOfKind(Emberfold::ContentType type) {
    return [type](const CellObject& piece) { return piece._contentType == type; };
}

Ref<CellObject> CellObject::Find(const Test& test) {
    for (const auto& piece : Roster<CellObject>::All()) {
        if (test(*piece)) return piece;
    }
    return nullptr;
}

std::vector<Ref<CellObject>> CellObject::FindAll(const Test& test) {
    // This is a copy, so erasing from it leaves the roster intact.
    auto pieces = Roster<CellObject>::All();
    std::erase_if(pieces, [&](const auto& piece) { return !test(*piece); });
    return pieces;
}

Ref<CellObject> CellObject::FindClosest(Vec3 point, const Test& test) {
    const auto pieces = FindAll(test);
    if (pieces.empty()) return nullptr;
    // Of equally near pieces, the first in the roster wins.
    return std::ranges::min(pieces, {},
                            [&](const auto& piece) { return SquaredDistance(piece->Node().Position(), point); });
}

std::vector<CellData> CellObject::GetAllData() {
    std::vector<CellData> all;
    all.reserve(Roster<CellObject>::All().size());
    for (const auto& piece : Roster<CellObject>::All()) all.push_back(piece->GetData());
    return all;
}

Ref<IDatable> CellObject::GetByType(std::string_view name) const {
    const auto found = std::ranges::find(_datables, name, [](const auto& datable) { return datable->GetType(); });
    return found == _datables.end() ? nullptr : *found;
}

CellData CellObject::GetData() const {
    return {_contentType, _configuration->BoardOrigin(), _configuration->Angle(), GetSub()};
}

SubData CellObject::GetSub() const {
    SubData sub;
    for (const auto& datable : _datables) {
        const std::string key(datable->GetType());
        // The first component of a type keeps the key and a later one is reported and left out.
        // GetByType also finds the first, so loading gives the data back to the same one.
        if (!sub.try_emplace(key, datable->GetJData()).second)
            Console::Error("Many of " + key + " in " + Node().Name());
    }
    return sub;
}

void CellObject::SetSubData(const SubData& sub) {
    for (const auto& [key, data] : sub) {
        const auto datable = GetByType(key);
        if (!datable) {
            Console::Error("There is no " + key + " in " + Node().Name());
            continue;
        }
        // Caught entry by entry, so one malformed record does not stop the others from loading.
        try {
            datable->SetData(data);
        } catch (const engine::JsonError& error) {
            Console::Error(Format("The saved {0} of {1} is malformed: {2}", key, Node().Name(), error.what()));
        }
    }
}

void CellObject::OnCreate() {
    // Collected once here, so components added to the piece later are neither saved nor listened
    // to.
    _datables = Node().GetAllInChildren<IDatable>();
}

void CellObject::OnEnable() {
    Roster<CellObject>::Join(*this);
    for (const auto& datable : _datables) datable->DataUpdated.Add(this, [] { Changed()(); });
}

void CellObject::OnDisable() {
    Roster<CellObject>::Leave(*this);
    for (const auto& datable : _datables) {
        // A component may be gone before its piece is disabled, so the reference is tested first.
        if (datable) datable->DataUpdated.Remove(this);
    }
}

} // namespace Emberfold
