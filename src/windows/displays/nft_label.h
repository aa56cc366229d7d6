#pragma once

#include "foundation/prelude.h"
#include "state/building/townhall_pointer.h"

/// Calls special buildings by their trade name only once the town has grown. Either label may be empty.
class NftLabel : public Component {
public:
    static constexpr int kTownhallNftLevel = 3;

    Ref<SceneObject> _fakeLabel, _nftLabel;

private:
    void Construct(std::shared_ptr<TownhallPointer> townhall) {
        const bool grown = townhall->CurrentLevel() >= kTownhallNftLevel;
        if (_fakeLabel) _fakeLabel->SetActive(!grown);
        if (_nftLabel) _nftLabel->SetActive(grown);
    }
    INJECT(Construct);
};
