/*
 * Carries one report from the empty template to a file handed to the desktop. open() loads the
 * template into m_document and creates the writer, which makes the report active even when no
 * program is found. finish() then packages the document into a uniquely named file and opens it,
 * while saveAs() packages the same document in its ordinary form and so can still be used after
 * finish() has returned false.
 */
#include "calculationreport.h"

#include "core/calculation.h"
#include "core/error.h"
#include "core/savefile.h"
#include "reporttemplate.h"
#include "reporttexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace pluvex {

namespace {

const QString reportPattern = QStringLiteral("/pluvex-report-XXXXXX.dotx");

// Creates an empty file with a unique name in `folder` and returns its path.
QString createReportFile(const QString &folder)
{
    // The pattern starts with a slash, so an empty folder would put the file in the root
    // directory.
    if (folder.isEmpty())
        throw Error(QStringLiteral("没有临时文件夹"));
    QTemporaryFile file(folder + reportPattern);
    // The file must outlive this local object, whose destructor would otherwise delete it.
    file.setAutoRemove(false);
    if (!file.open())
        throw FileError(FileAction::Create, file.fileTemplate(), file.errorString());
    return file.fileName();
}

} // namespace

CalculationReport::CalculationReport(CalculationListener &listener, QChar separator, DocumentShell shell,
                                     QString folder)
    : m_listener(listener), m_separator(separator), m_shell(std::move(shell)), m_folder(std::move(folder))
{
}

bool CalculationReport::open()
{
    m_listener.log(QStringLiteral("-正在打开WORD......"), false);
    try {
        m_document = loadReportTemplate();
    } catch (const Error &) {
        return false;
    }
    // The type is known by the name alone: nothing is written before the report is done.
    m_hasProgram = m_shell.hasProgramFor(QDir(m_folder).filePath(QStringLiteral("pluvex-report.dotx")));
    m_writer.emplace(m_document, m_listener, ReportMaxCharNum, m_separator);
    if (m_hasProgram) {
        m_listener.log(QStringLiteral("√打开WORD成功"), false);
        m_listener.step();
    }
    return true;
}

bool CalculationReport::finish()
{
    Q_ASSERT(isActive());
    if (!m_hasProgram)
        return false;
    try {
        m_tmpfile = createReportFile(m_folder);
        saveFile(m_tmpfile, m_document.package(ReportDocument::Kind::Template));
    } catch (const Error &error) {
        m_listener.log(QStringLiteral("×") + error.message(), false);
        // The path is still empty when creating the file failed; when only packaging or writing
        // failed, the file already created is removed.
        if (!m_tmpfile.isEmpty())
            QFile::remove(m_tmpfile);
        return false;
    }
    if (m_shell.open(m_tmpfile))
        return true;
    QFile::remove(m_tmpfile);
    return false;
}

void CalculationReport::saveAs(const QString &path) const
{
    saveFile(path, m_document.package(ReportDocument::Kind::Document));
}

void reportOpenFailed(const std::function<void()> &showBox, CalculationListener &listener)
{
    showBox();
    listener.log(openFailedLogLine(), false);
}

} // namespace pluvex
