#pragma once

#include <gtest/gtest.h>

#include <QUrl>

#include <memory>

#include "backoffice_sim/backoffice_sim.h"

namespace norvek::testing {

// The back-office simulator running in this test process on 127.0.0.1 and a free port,
// stopped when the object goes away. Requests are served by the test's own event loop
// (QCoro::waitFor, QTRY_*, QSignalSpy::wait all spin it).
class RunningBackofficeSim {
public:
    RunningBackofficeSim();
    RunningBackofficeSim(const RunningBackofficeSim&) = delete;
    RunningBackofficeSim& operator=(const RunningBackofficeSim&) = delete;

    sim::BackofficeSim& sim() { return *sim_; }
    QUrl baseUrl() const { return sim_->baseUrl(); }
    // baseUrl() with `path` appended, e.g. url("/devices/orders/hold").
    QUrl url(const QString& path) const;

private:
    std::unique_ptr<sim::BackofficeSim> sim_;
};

// GoogleTest fixture: TEST_F(MyClientTest, ...) { sim().route(...); client(baseUrl()) ... }
class BackofficeSimTest : public ::testing::Test {
protected:
    sim::BackofficeSim& sim() { return running_.sim(); }
    QUrl baseUrl() const { return running_.baseUrl(); }
    QUrl url(const QString& path) const { return running_.url(path); }

private:
    RunningBackofficeSim running_;
};

}  // namespace norvek::testing
