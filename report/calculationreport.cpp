#include "calculationreport.h"

#include "core/calculation.h"
#include "core/error.h"
#include "core/savefile.h"
#include "reporttemplate.h"
#include "reporttexts.h"

#include <QDir>
#include <QTemporaryFile>

namespace pluvex {

namespace {

// Creates an empty file with a unique name in the temporary folder and returns its path.
QString createTemporaryFile()
{
    // Qt names no folder when the one the environment gives does not exist.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty())
        throw Error(QStringLiteral("没有临时文件夹"));
    QTemporaryFile file(folder + QStringLiteral("/pluvex-report-XXXXXX.dotx"));
    file.setAutoRemove(false);
    if (!file.open())
        throw FileError(FileAction::Create, file.fileTemplate(), file.errorString());
    return file.fileName();
}

} // namespace

CalculationReport::CalculationReport(CalculationListener &listener, QChar separator, DocumentShell shell)
    : m_listener(listener), m_separator(separator), m_shell(std::move(shell))
{
}

bool CalculationReport::open()
{
    m_listener.log(QStringLiteral("-正在打开WORD......"), false);
    try {
        ReportDocument document = loadReportTemplate();
        m_tmpfile = createTemporaryFile();
        saveFile(m_tmpfile, document.package(ReportDocument::Kind::Template));
        if (!m_shell.hasProgramFor(m_tmpfile))
            return false;
        m_document = std::move(document);
    } catch (const Error &) {
        return false;
    }
    m_writer.emplace(m_document, m_listener, ReportMaxCharNum, m_separator);
    m_listener.log(QStringLiteral("√打开WORD成功"), false);
    m_listener.step();
    return true;
}

bool CalculationReport::finish()
{
    Q_ASSERT(isActive());
    try {
        saveFile(m_tmpfile, m_document.package(ReportDocument::Kind::Template));
    } catch (const Error &error) {
        m_listener.log(QStringLiteral("×") + error.message(), false);
        return false;
    }
    return m_shell.open(m_tmpfile);
}

void reportOpenFailed(const std::function<void()> &showBox, CalculationListener &listener)
{
    showBox();
    listener.log(openFailedLogLine(), false);
}

} // namespace pluvex
