#pragma once

#include "minigame/model/common/singleton.h"
#include "minigame/ui/tutorials/tutorial.h"

namespace Emberfold {

/// Runs one tutorial at a time. While none runs, it asks those on and below its object in turn, one a frame.
class TutorialMachine final : public Singleton<TutorialMachine> {
public:
    /// A machine with the game's tutorials, switched off.
    static TutorialMachine& Build();

    void Enable();
    void Disable();
    /// Forgets all progress.
    static void Clear() { TutorialData::Clear(); }

private:
    void OnEnable() override;
    void OnDisable() override { Set(nullptr); }
    void OnUpdate() override;
    void Set(Ref<Tutorial> tutorial);

    std::vector<Ref<Tutorial>> _tutorials;
    Ref<Tutorial> _currentTutorial;
    size_t _checkTutorialIndex = 0;
    bool _polling = false;
};

} // namespace Emberfold
