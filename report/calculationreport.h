#pragma once

#include "desktopshell.h"
#include "reportdocument.h"
#include "reportwriter.h"

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

namespace pluvex {

class CalculationListener;

// The report of one calculation with the detail box ticked, from opening to the document
// shown on the desktop or saved where the user chooses. The window drives it:
//   1. open() right after the progress starts; on false (no template), reportOpenFailed()
//      and no report; without hasProgram(), reportOpenFailed() and the report is still written.
//   2. writer().writeRawData(raw) before the raw list is copied; then run the calculation
//      through a ReportingListener, and writer().writeStandardTable() after the standard
//      table is built (ReportWriter lists the order).
//   3. finish() at the end of the calculation however it ends (completed, stopped or failed);
//      on false, the report was not shown: offer saveAs().
// Nothing is written before finish(): a run that shows no report leaves no file behind.
class CalculationReport
{
public:
    // The file for the desktop goes into `folder`, which its owner removes once the desktop's
    // program has had its time to read it (when the program ends).
    CalculationReport(CalculationListener &listener, QChar separator, DocumentShell shell, QString folder);
    CalculationReport(const CalculationReport &) = delete;
    CalculationReport &operator=(const CalculationReport &) = delete;

    // Logs "-正在打开WORD......", reads the empty template and asks whether the desktop has
    // a program for it; with one, logs "√打开WORD成功" and steps. False only when the template
    // cannot be read: then there is no report.
    bool open();
    bool isActive() const { return m_writer.has_value(); }
    // Whether the desktop has a program that opens the report (known once open()ed).
    bool hasProgram() const { return m_hasProgram; }

    // The file handed to the desktop (empty until finish() has written it).
    const QString &tmpfile() const { return m_tmpfile; }

    // Only while active.
    ReportWriter &writer() { return *m_writer; }

    // With a program for it: saves the document as a template into the folder, so that it
    // comes up as a new, untitled document, and opens it with the desktop's default action.
    // False when there is no program, when it cannot be saved (the reason is logged as a "×"
    // line) or the desktop cannot open it; the file is then removed again. Only while active.
    bool finish();

    // Saves the report as a document at `path`; throws Error when it cannot be written.
    void saveAs(const QString &path) const;

private:
    CalculationListener &m_listener;
    QChar m_separator;
    DocumentShell m_shell;
    QString m_folder;
    QString m_tmpfile;
    bool m_hasProgram = false;
    ReportDocument m_document;
    std::optional<ReportWriter> m_writer;
};

// The report could not be opened or shown: `showBox` shows the information box
// openFailedMessage() titled openFailedCaption(); after it is closed the log line
// openFailedLogLine() follows.
void reportOpenFailed(const std::function<void()> &showBox, CalculationListener &listener);

} // namespace pluvex
