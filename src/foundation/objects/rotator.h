#pragma once

#include "engine/prelude.h"

/// Spins its object about the world's axes.
class Rotator : public Component {
public:
    /// Degrees a second.
    float _speed = 1;
    Vec3 _axis{0, 1, 0};

private:
    void OnUpdate() override {
        Node().SetRotation(glm::normalize(Euler(_axis * _speed * Time::Delta()) * Node().Rotation()));
    }
};
