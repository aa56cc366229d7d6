/*
 * Keeps one process for each target under attack and registers it with the Executor, which asks it
 * how long the target will last and then has it deal the damage. The first damager creates the
 * process; removing the last one, or clearing the target, ends it.
 */
#include "minigame/model/dragons/damage_process.h"

#include "minigame/model/dragons/destructable.h"

namespace Emberfold {
namespace {

struct Processes {
    std::unordered_map<Ref<Destructable>, std::shared_ptr<DamageProcess>> byTarget;
};

std::shared_ptr<DamageProcess> ProcessOf(Destructable& target) {
    // Looks up with find, since indexing would add an empty entry for a target that nobody
    // attacks.
    const auto& processes = Global<Processes>().byTarget;
    const auto found = processes.find(target);
    return found == processes.end() ? nullptr : found->second;
}

} // namespace

void DamageProcess::AddDamager(Destructable& target, Damager& damager) {
    auto& process = Global<Processes>().byTarget[target];
    if (!process) {
        process = std::make_shared<DamageProcess>(target);
        Executor::Add(process);
    }
    // A damager that is already listed must not count twice in the summed rate.
    if (std::ranges::count(process->_damagers, Ref<Damager>(damager)) > 0) return;
    process->_damagers.emplace_back(damager);
    process->_damageSpeed = process->GetDamageSpeed();
}

void DamageProcess::RemoveDamager(Destructable& target, Damager& damager) {
    const auto process = ProcessOf(target);
    if (!process) return;
    std::erase(process->_damagers, Ref<Damager>(damager));
    if (process->_damagers.empty()) ClearDamagable(target);
}

void DamageProcess::ClearDamagable(Destructable& target) {
    // This shared pointer keeps the process alive until the function returns, even after the map
    // has let go of it.
    const auto process = ProcessOf(target);
    if (!process) return;
    Executor::Remove(process);
    Global<Processes>().byTarget.erase(target);
}

std::optional<BigInteger> DamageProcess::GetTimeLeft(Destructable& target) {
    const auto process = ProcessOf(target);
    return process ? std::optional(process->GetTimeLeft()) : std::nullopt;
}

DamageProcess::DamageProcess(Destructable& target) : _damagable(target) {}

BigInteger DamageProcess::GetTimeLeft() const {
    const BigInteger rate = GetDamageSpeed();
    if (rate <= 0) return std::numeric_limits<int>::max();
    const BigInteger time = _damagable->Health() / rate;
    // Division rounds down, so 1000 health at a rate of 300 gives 3 ms and leaves 100. That last
    // part would give 0, a step without damage, so it is raised to 1 ms.
    return time <= 0 && _damagable->Health() > 0 ? 1 : time;
}

void DamageProcess::Execute(const BigInteger& time) {
    _damagable->TakeDamage(_damageSpeed * time);
    _damageSpeed = GetDamageSpeed();
}

BigInteger DamageProcess::GetDamageSpeed() const {
    BigInteger sum;
    for (const auto& damager : _damagers) sum += damager->Damage();
    return sum;
}

} // namespace Emberfold
