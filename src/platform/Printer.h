#pragma once

#include <QString>

namespace tq::platform {

// The default printer as a text device. Lines run down the page in the printer's own font; a
// line that does not fit on the page starts a new one; no header, footer or page number is
// added. The first line starts a document, which ending hands to the spooler.
class Printer {
public:
    virtual ~Printer() = default;

    // Whether there is a default printer to print on (asked afresh: the user may add one or
    // choose another meanwhile).
    virtual bool hasPrinter() = 0;

    // Prints `text` as one line and moves to the next. Throws Failure when there is no printer
    // or it cannot take the line.
    virtual void printLine(const QString& text) = 0;
    // Ends the document and sends it to the spooler; nothing when no line was printed since the
    // last end. Throws Failure when the printer does not take the job.
    virtual void endDoc() = 0;
};

} // namespace tq::platform
