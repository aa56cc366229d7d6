#pragma once

/// A journey's fixture, used outside a test.
template <class Fixture>
class Running : public Fixture {
    void TestBody() override {}
};
