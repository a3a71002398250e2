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
// shown on the desktop. The window drives it:
//   1. open() right after the progress starts; on false, reportOpenFailed() and no report.
//   2. keep tmpfile().
//   3. writer().writeRawData(raw) before the raw list is copied; then run the calculation
//      through a ReportingListener, and writer().writeStandardTable() after the standard
//      table is built (ReportWriter lists the order).
//   4. finish() at the end of the calculation however it ends (completed, stopped or failed);
//      on false, reportOpenFailed().
class CalculationReport
{
public:
    CalculationReport(CalculationListener &listener, QChar separator, DocumentShell shell = desktopShell());
    CalculationReport(const CalculationReport &) = delete;
    CalculationReport &operator=(const CalculationReport &) = delete;

    // Logs "-正在打开WORD......", writes the empty template to a new, uniquely named file in
    // the temporary folder and checks that the desktop has a program for it; then logs
    // "√打开WORD成功", steps and returns true. False when the template cannot be read, the
    // file cannot be written or no program opens it; the file stays behind.
    bool open();
    bool isActive() const { return m_writer.has_value(); }

    // The temporary file (empty until open() has created it).
    const QString &tmpfile() const { return m_tmpfile; }

    // Only while active.
    ReportWriter &writer() { return *m_writer; }

    // Saves the document over the temporary file as a template, so that it comes up as a
    // new, untitled document, and opens it with the desktop's default action. False when it
    // cannot be saved (the reason is logged as a "×" line) or the desktop cannot open it.
    // Only while active.
    bool finish();

private:
    CalculationListener &m_listener;
    QChar m_separator;
    DocumentShell m_shell;
    QString m_tmpfile;
    ReportDocument m_document;
    std::optional<ReportWriter> m_writer;
};

// The report could not be opened or shown: `showBox` shows the information box
// openFailedMessage() titled openFailedCaption(); after it is closed the log line
// openFailedLogLine() follows.
void reportOpenFailed(const std::function<void()> &showBox, CalculationListener &listener);

} // namespace pluvex
