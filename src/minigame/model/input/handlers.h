#pragma once

#include "engine/input/input.h"
#include "engine/prelude.h"

namespace Emberfold {

using engine::Touch;

/// Handles drags. One that accepts a drag owns it from Down to Up.
class Swiper : public Component {
public:
    virtual bool CanStartSwipe(const Touch& touch) const = 0;
    virtual void Down(const Touch&) {}
    virtual void Swipe(const Touch&) {}
    virtual void Up() {}
};

namespace PlayerInput {

class Tapper : public Component {
public:
    virtual bool CanTap(const Touch& touch) const = 0;
    virtual void Tap(const Touch&) {}
};

} // namespace PlayerInput
using PlayerInput::Tapper;

/// These two take everything and log it, for finding out what reaches the end of a list.
class DummySwiper final : public Swiper {
public:
    bool CanStartSwipe(const Touch&) const override { return true; }
    void Down(const Touch&) override { Console::Info("[DummySwiper] Down"); }
    void Swipe(const Touch&) override { Console::Info("[DummySwiper] Swipe"); }
    void Up() override { Console::Info("[DummySwiper] Up"); }
};

class DummyTapper final : public Tapper {
public:
    bool CanTap(const Touch&) const override { return true; }
    void Tap(const Touch&) override { Console::Info("[DummyTapper] Tap"); }
};

} // namespace Emberfold
