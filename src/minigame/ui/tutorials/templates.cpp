#include "minigame/ui/tutorials/card_tutorials.h"
#include "minigame/ui/tutorials/feature_tutorials.h"
#include "minigame/ui/tutorials/first_tutorial.h"
#include "minigame/ui/tutorials/tutorial_machine.h"

namespace Emberfold {
namespace {

/// The indexes are in saves, so they never change.
template <class T>
T& Add(TutorialMachine& machine, int index, Ref<Tutorial> previous = nullptr) {
    T& tutorial = machine.Node().AddChild(engine::ShortTypeName(typeid(T))).template Add<T>();
    tutorial._index = index;
    tutorial._previousTutorial = std::move(previous);
    return tutorial;
}

/// A tutorial that is missed holds back all that come after it, so only those of one castle are chained.
void BuildTutorialMachine(TutorialMachine& machine) {
    auto& first = Add<FirstTutorial>(machine, 0);
    auto& princess = Add<PrincessTutorial>(machine, 1, first);
    auto& openMine = Add<OpenMineTutorial>(machine, 2, princess);
    auto& claimIncome = Add<ClaimMineIncomeTutorial>(machine, 3, openMine);
    Add<UpCardTutorial>(machine, 4, claimIncome);

    Add<AutomateMainTutorial>(machine, 5, first);
    Add<FreeLootboxTutorial>(machine, 6, first);
    Add<RandomEggTutorial>(machine, 7, first);
    auto& useTimeskip = Add<UseTimeskipTutorial>(machine, 8, first);
    Add<MergeTimeskipTutorial>(machine, 9, useTimeskip);

    Add<ShuffleTutorial>(machine, 10);
    Add<AutoEggSpawnerTutorial>(machine, 11);
    Add<SpellCastTutorial>(machine, 12);
    Add<UpPrincessCardTutorial>(machine, 13)._princessCard.Rarity = CardRarity::Legendary;
}

} // namespace

TutorialMachine& TutorialMachine::Build() {
    return *Template<TutorialMachine>(BuildTutorialMachine).Instantiate();
}

} // namespace Emberfold
