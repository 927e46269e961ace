// Cheats for the buttons of test scenes. No shipped scene has one.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

class TestLootbox final : public Component {
public:
    int Amount = 1;

    void Describe(Fields& fields) override;
    /// Shows four Pibbles and grants nothing.
    void Test();
    void AddItems();
    void AddItemsWithReveak();
};

class DeletePlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Quits when it is done.
    void Delete();
};

class GetCurrency final : public Component {
public:
    int Amount = 10000;
    std::string CurrencyKey = "hard";

    void Describe(Fields& fields) override;
    void Get();
};

class GetResources final : public Component {
public:
    double Amount = 10000;
    std::string ResourceKey = "points";

    void Describe(Fields& fields) override;
    void Get();
};

/// Moves the server clock to just before its next midnight.
class TimeTravelBeforeEnds final : public Component {
public:
    int SubstractedSeconds = 15;

    void Describe(Fields& fields) override;
    void ApplyTimeTravel();
};

class Timewarp final : public Component {
public:
    int TimewarpTime = 0;

    void Describe(Fields& fields) override;
    void ApplyTimewarp();
};
