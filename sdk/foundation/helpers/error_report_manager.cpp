#include "sdk/foundation/helpers/error_report_manager.h"

#include <stdexcept>

#include "engine/core/injection.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {

void ErrorReportManager::StartLoading() {
    LogHelper::LogSdk("Initializing Error Report...", LogHelper::DEPENDENCY_MANAGER_TAG);
    service_ = Container::Resolve<IErrorReportService>();
    if (!service_) return FinishedLoading(true);

    service_->Init(Guarded([this] {
        if (PlayerManager::Instance()->GetPlayerId().empty()) {
            WhileAlive(PlayerManager::OnPlayerIdSet, &ErrorReportManager::SetPlayerId);
        } else {
            SetPlayerId();
        }
        FinishedLoading(true);
    }));
}

void ErrorReportManager::Log(const std::string& text) {
    if (service_) service_->Log(text);
}

void ErrorReportManager::LogException(const std::exception& exception) {
    if (service_) service_->LogException(exception);
}

void ErrorReportManager::LogException(const std::string& exceptionMessage) {
    LogException(std::runtime_error(exceptionMessage));
}

void ErrorReportManager::SetPlayerId() {
    if (service_) service_->SetUserId(PlayerManager::Instance()->GetPlayerId());
    PlayerManager::OnPlayerIdSet.Unsubscribe(this);
}

}  // namespace TalwickSdk
