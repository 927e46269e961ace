// The kinds of formatter that a FormatHelper owns, and the SDK's own.
#pragma once

#include <chrono>
#include <string>
#include <utility>

#include "sdk/prelude.h"

namespace TalwickSdk {

class ICost;

class NamedFormatter {
public:
    std::string Name;

    explicit NamedFormatter(std::string name = "default") : Name(std::move(name)) {}
    virtual ~NamedFormatter() = default;
};

class INumberFormatter : public NamedFormatter {
public:
    using NamedFormatter::NamedFormatter;
    virtual std::string FormatNumber(double number) = 0;
};

class ITimeFormatter : public NamedFormatter {
public:
    using NamedFormatter::NamedFormatter;
    virtual std::string FormatTimer(std::chrono::milliseconds timeLeft) = 0;
};

class ICostFormatter : public NamedFormatter {
public:
    using NamedFormatter::NamedFormatter;
    /// Null is no cost at all.
    virtual std::string FormatCost(const ICost* cost) = 0;
};

/// 999, 1.23k, 12.3M, and from 1e27 on scientific.
class DefaultNumberFormatter : public INumberFormatter {
public:
    static constexpr int STANDARD_NOTATION_MIN_VALUE = 999;

    using INumberFormatter::INumberFormatter;
    std::string FormatNumber(double number) override;
};

class ScientificNumberFormatter : public INumberFormatter {
public:
    ScientificNumberFormatter() : INumberFormatter("Scientific") {}
    std::string FormatNumber(double number) override;
};

/// The two largest units, unrounded: "45s", "3m 20s", "2d 4h".
class DefaultTimeFormatter : public ITimeFormatter {
public:
    using ITimeFormatter::ITimeFormatter;
    std::string FormatTimer(std::chrono::milliseconds timeLeft) override;

protected:
    /// Runs on first use only: a later change of language keeps these texts.
    virtual void SetLocalizations();

    std::string secondsLocalization_;
    std::string minutesLocalization_;
    std::string hoursLocalization_;
    std::string daysLocalization_;
    bool localizationsSet_ = false;
};

/// The currency's inline sprite and the amount, or the store's price.
class DefaultCostFormatter : public ICostFormatter {
public:
    using ICostFormatter::ICostFormatter;
    std::string FormatCost(const ICost* cost) override;
};

}  // namespace TalwickSdk
