/*
 * Gives service tests a game whose analytics reports end up in a list instead of leaving the
 * program. The constructor starts the sender on that list and puts the analytics and the login
 * into the container. Derived fixtures register their own services in the same context, act
 * through server or PushWallet, and read the outcome with TakeReports.
 */
#pragma once

#include "engine/platform/sdk/analytics.h"
#include "foundation/di/container.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/event_report_analytics.h"
#include "services/analytics/game_analytics.h"
#include "support/managers_test.h"

/// A scripted server, a working analytics pipeline whose reports can be read, and a container that holds both.
class ServicesTest : public ManagersTest {
protected:
    struct Reports : engine::EventReports {
        void ReportEvent(const std::string& name, const Json::Members& parameters) override {
            sent.emplace_back(name, Json::MakeObject(parameters));
        }
        Json::Members sent;
    };

    ServicesTest() {
        engine::InstallSdk<engine::EventReports>(reports);
        // Waited for here because events sent before the sender is ready are dropped.
        Await(sender->Init({}, {std::make_shared<Core::Analytics::EventReportAnalytics>()}));
        container.AddContext(context);
        context->Register(analytics);
        context->Register(login);
    }

    /// Each event since the last call, without the nine shared entries: `adCompleted {"source":"FreeShop"}`.
    std::vector<std::string> TakeReports() {
        std::vector<std::string> texts;
        for (auto& [name, parameters] : std::exchange(reports->sent, {})) {
            // The event's own parameters begin at the tenth entry. An event must have at least
            // nine, so one sent without the envelope can't be read this way.
            parameters.Fields().erase(parameters.Fields().begin(), parameters.Fields().begin() + 9);
            texts.push_back(name + " " + parameters.Dump());
        }
        return texts;
    }

    void PushWallet(std::string_view wallet) {
        server.Push("noticeWalletChanged", Format(R"({{"wallet":{0}}})", wallet));
    }

    // Members are built in this order, and analytics takes the sender, so the sender stays above
    // it.
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::shared_ptr<Core::Analytics::AnalyticsSender> sender = std::make_shared<Core::Analytics::AnalyticsSender>();
    std::shared_ptr<GameAnalytics> analytics = std::make_shared<GameAnalytics>(sender, device);
    std::shared_ptr<DI::Context> context = std::make_shared<DI::Context>();
    SceneObjectDIContainer container;
};
