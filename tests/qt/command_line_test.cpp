// The program's command line, run as a user runs it: the real program in a child process,
// its exit status and both output streams checked. None of these runs has a display.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The program started with the arguments, without DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM, plus the given NAME=value settings.
void start(QProcess& process, const QStringList& arguments, const QStringList& environment) {
    // The child inherits the test's own environment minus the three display variables, so a run
    // sees no display unless one of the row's settings puts one back.
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        settings.remove(QString::fromLatin1(name));
    // Each setting splits at its first '=': "QT_QPA_PLATFORM=xcb" gives the name QT_QPA_PLATFORM
    // and the value xcb, and a value that itself holds '=' keeps it whole.
    for (const QString& setting : environment)
        settings.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(settings);
    process.start(QStringLiteral(PLATEWISE_PROGRAM), arguments);
    // A program that cannot be launched fails the row here with Qt's own error text, before any
    // output is awaited.
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

// "Platewise " and the first three numbers of the project's version as CMake passes it.
QString version_line() {
    const QStringList numbers = QStringLiteral(PLATEWISE_PROJECT_VERSION).split(u'.');
    return QStringLiteral("Platewise %1.%2.%3\n").arg(numbers.at(0), numbers.at(1), numbers.at(2));
}

// Every unknown-argument row expects its one error line followed by these two usage lines, all on
// standard error.
const QString usage = QStringLiteral("Usage: platewise [QT-OPTION]...\n"
                                     "       platewise --help | --version\n");
const QString no_display =
    QStringLiteral("platewise: cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY "
                   "(Wayland) to the display to use\n");

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answered_without_a_window_data();
    void answered_without_a_window();
    void qt_options_reach_qt_data();
    void qt_options_reach_qt();
};

void CommandLineTest::answered_without_a_window_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exit_status");
    QTest::addColumn<QString>("output"); // standard output, whole
    QTest::addColumn<QString>("errors"); // standard error, whole

    const QStringList none;
    QTest::newRow("--version") << QStringList{"--version"} << none << 0 << version_line() << "";
    QTest::newRow("--version after Qt's options")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "--version"} << none << 0
        << version_line() << "";
    // -style takes the next argument as its value, so "--help" is used up as a style name and the
    // remaining --version is what gets answered.
    QTest::newRow("--help taken as -style's value, then --version")
        << QStringList{"-style", "--help", "--version"} << none << 0 << version_line() << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << none << 2 << ""
                                    << "platewise: unknown argument '--bogus'\n" + usage;
    // Beside --help, an unknown argument still wins: exit status 2, the error and the usage, and
    // nothing on standard output.
    QTest::newRow("unknown option beside --help") << QStringList{"--help", "-x"} << none << 2 << ""
                                                  << "platewise: unknown argument '-x'\n" + usage;
    QTest::newRow("a file name") << QStringList{"cars.txt"} << none << 2 << ""
                                 << "platewise: unknown argument 'cars.txt'\n" + usage;
    // -reverse is a Qt flag that takes no value, so the "=yes" form counts as unknown.
    QTest::newRow("a value Qt's flag does not take")
        << QStringList{"-reverse=yes"} << none << 2 << ""
        << "platewise: unknown argument '-reverse=yes'\n" + usage;
    QTest::newRow("no display") << none << none << 1 << "" << no_display;
    // Naming xcb while only WAYLAND_DISPLAY is set still ends with the no-display message, since
    // the row gives no DISPLAY.
    QTest::newRow("X11 asked for, no DISPLAY")
        << QStringList{"-platform", "xcb"} << QStringList{"WAYLAND_DISPLAY=wayland-0"} << 1 << ""
        << no_display;
    QTest::newRow("QT_QPA_PLATFORM=xcb, no DISPLAY")
        << none << QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << "" << no_display;
}

void CommandLineTest::answered_without_a_window() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exit_status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcess process;
    start(process, arguments, environment);
    // Standard error is compared before the exit code, so a failing row reports what the program
    // printed rather than just a number.
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), errors);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), output);
    QCOMPARE(process.exitCode(), exit_status);
}

void CommandLineTest::qt_options_reach_qt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");

    // An offscreen platform needs no display, so these runs are expected to keep going; both one
    // and two dashes are accepted.
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QStringList{};
    QTest::newRow("--platform offscreen -style fusion")
        << QStringList{"--platform", "offscreen", "-style", "fusion"} << QStringList{};
    QTest::newRow("-style=fusion, QT_QPA_PLATFORM=offscreen")
        << QStringList{"-style=fusion"} << QStringList{"QT_QPA_PLATFORM=offscreen"};
}

// The windows open and stay open: the program is still running a while after its start,
// having printed none of its own messages.
void CommandLineTest::qt_options_reach_qt() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);

    QProcess process;
    start(process, arguments, environment);
    // A run that ends within 1.5 seconds counts as failed; one still running is killed and reaped
    // before the checks, and its standard error is read first.
    const bool ended = process.waitForFinished(1500);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    process.kill();
    process.waitForFinished();
    // Only lines carrying the program's own "platewise:" prefix fail the row.
    QVERIFY2(!ended, qPrintable(errors));
    QVERIFY2(!errors.contains(u"platewise:"), qPrintable(errors)); // Qt's own notes may come
}

// The test itself needs no display; only the child processes try to open windows.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
