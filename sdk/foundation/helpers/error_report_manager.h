// The start-up step in front of an error-report service. It shares the service that the installer bound;
// with none, as in this game, reports go nowhere.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class IErrorReportService {
public:
    virtual ~IErrorReportService() = default;

    virtual void Init(std::function<void()> callback) = 0;
    /// A breadcrumb.
    virtual void Log(const std::string& text) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

class ErrorReportManager : public LoadableSingleton<ErrorReportManager> {
public:
    void StartLoading() override;

    IErrorReportService* Service() const { return service_.get(); }

    void Log(const std::string& text);
    void LogException(const std::exception& exception);
    void LogException(const std::string& exceptionMessage);
    /// Gives the service the id that the player store holds now.
    void SetPlayerId();

private:
    std::shared_ptr<IErrorReportService> service_;
};

}  // namespace TalwickSdk
