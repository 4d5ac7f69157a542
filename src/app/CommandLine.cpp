/*
 * Turns the program's arguments into a request to run, print or fail, and leaves the printing and
 * ending to the caller. argumentTexts() makes a text list from argv, the shape parseCommandLine()
 * takes. That one settles the outcome in a fixed order, the first match returning: help, version,
 * a parse error, too many locations, then a run. It uses the parser's parse(), since process()
 * would print and exit by itself.
 */
#include "app/CommandLine.h"

#include "platform/NativeNames.h"

#include <QCommandLineParser>

#include <cstring>

namespace tq {

CommandLineRequest parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tamsel Quillon, a two-pane file manager: the folder tree on the left, the "
                       "files of the selected folder on the right."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("folder"),
        QStringLiteral("The folder to open (a path or a file:// URL) instead of the last one. A "
                       "file opens its folder with the file selected."),
        QStringLiteral("[folder]"));

    CommandLineRequest request;
    // Help and version answer even beside an option that is not ours (one of Qt's own, which
    // only the application object takes away).
    const bool parsed = parser.parse(arguments);
    // addHelpOption() also adds "help-all" but returns only the plain help option, so the other is
    // asked for by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.action = CommandLineRequest::Action::Help;
        // The usage line names the program as it is installed, whatever path started it.
        request.text = parser.helpText();
        // "Usage: " is 7 characters, so the search starts at the program's name. In "Usage:
        // /opt/x/tq [options]" the space is at 16 and the 9 characters from 7 on are replaced. A
        // text that starts otherwise stays as it is.
        const qsizetype usageEnd = request.text.indexOf(u' ', 7);
        if (request.text.startsWith(QLatin1String("Usage: ")) && usageEnd > 0)
            request.text.replace(7, usageEnd - 7, QStringLiteral("tamsel-quillon"));
        return request;
    }
    if (parser.isSet(version)) {
        request.action = CommandLineRequest::Action::Version;
        request.text = QStringLiteral("Tamsel Quillon ") + programVersion() + u'\n';
        return request;
    }
    if (!parsed) {
        request.action = CommandLineRequest::Action::Fail;
        request.text = QStringLiteral("tamsel-quillon: ") + parser.errorText() + u'\n';
        return request;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        request.action = CommandLineRequest::Action::Fail;
        request.text =
            QStringLiteral("tamsel-quillon: only one folder can be opened; got %1 (see --help).\n")
                .arg(positional.size());
        return request;
    }
    // An empty argument still counts as a location: it is set but empty, and locationPath() turns
    // it down.
    if (!positional.isEmpty())
        request.location = positional.first();
    return request;
}

QStringList argumentTexts(int argc, const char* const* argv) {
    QStringList texts;
    for (int i = 0; i < argc; ++i)
        texts << platform::decodeName(std::string_view(argv[i], std::strlen(argv[i])));
    return texts;
}

} // namespace tq
