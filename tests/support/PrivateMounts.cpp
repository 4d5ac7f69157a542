/*
 * Re-executes the test binary under unshare with a filter for one test, and turns the child's
 * output and exit code into the outer test's result. An environment variable tells the child to
 * run the body instead of launching again.
 */
#include "support/PrivateMounts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tq::test {

namespace {

// Set in the run inside the namespace: there the test does its work.
constexpr const char* InsideFlag = "TQ_TEST_PRIVATE_MOUNTS";

} // namespace

void inPrivateMounts(const char* name, const std::function<void()>& inside) {
    if (qEnvironmentVariableIsSet(InsideFlag)) {
        inside();
        return;
    }
    // GTEST_SKIP returns from this function only, so statements after the call in the test body
    // still run; mounting work belongs in `inside`.
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a second file system needs root (in a private mount namespace)";
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        GTEST_SKIP() << "no unshare to make a private mount namespace";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(InsideFlag), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Merged so that unshare's own error text, written to stderr, is found in the output below.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(unshare, {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                          QStringLiteral("private"), QCoreApplication::applicationFilePath(),
                          QStringLiteral("--gtest_filter=") + QLatin1String(name)});
    ASSERT_TRUE(child.waitForFinished(300000));
    const QByteArray output = child.readAll();
    if (output.contains("unshare failed"))
        GTEST_SKIP() << "no private mount namespace here: " << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A skipped test also exits with 0, so the exit code alone doesn't prove that the body ran.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString(); // it ran
}

} // namespace tq::test
