// Starts the built `pos` headless and talks to the app inside it through two test hooks of the
// app's start-up: NORVEK_APP_ARGUMENTS_FILE (the app writes the arguments it received there as
// a JSON array) and NORVEK_APP_CLOSE_AFTER_FIRST_FRAME=1 (the app closes the window through the
// host's window channel once its first frame is drawn).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "norvek_release_inputs.h"

namespace {

QProcessEnvironment headless() {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    // Each test's pos gets its own application data folder: pos allows one process per folder,
    // and other tests start theirs at the same time.
    static const QTemporaryDir dataHome;
    env.insert("XDG_DATA_HOME", dataHome.path());
    return env;
}

}  // namespace

TEST(PosEndToEnd, AppReceivesTheArgumentsAndClosingThroughTheWindowChannelExitsZero) {
    if (!NORVEK_DEVELOPMENT_HOOKS) GTEST_SKIP() << "a release build has no test hooks";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString argumentsFile = dir.filePath("arguments.json");
    auto env = headless();
    env.insert("NORVEK_APP_ARGUMENTS_FILE", argumentsFile);
    env.insert("NORVEK_APP_CLOSE_AFTER_FIRST_FRAME", "1");

    QProcess pos;
    pos.setProcessEnvironment(env);
    pos.setWorkingDirectory(dir.path());  // data/ is found beside the program, not here
    pos.start(QString(NORVEK_OUTPUT_DIR) + "/pos", {"--till", "Zoë's café ✓"});
    ASSERT_TRUE(pos.waitForStarted(10000));
    ASSERT_TRUE(pos.waitForFinished(60000)) << "pos did not exit";
    EXPECT_EQ(pos.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(pos.exitCode(), 0) << pos.readAllStandardError().toStdString();

    QFile file(argumentsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the app wrote no arguments";
    const auto received = QJsonDocument::fromJson(file.readAll()).array();
    EXPECT_EQ(received, (QJsonArray{"--till", "Zoë's café ✓"}));
}

TEST(PosEndToEnd, ExitsWithOneWhenTheAppLibraryIsMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath("pos");
    ASSERT_TRUE(QFile::copy(QString(NORVEK_OUTPUT_DIR) + "/pos", copy));  // no data/ beside it
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);

    QProcess pos;
    pos.setProcessEnvironment(headless());
    pos.start(copy, {});
    ASSERT_TRUE(pos.waitForFinished(30000));
    EXPECT_EQ(pos.exitCode(), 1);
}
