#include "studysaver.h"

#include "chart/studychart.h"
#include "core/platform.h"
#include "core/savefile.h"
#include "export/picturekind.h"
#include "export/picturewriter.h"
#include "savefiledialog.h"
#include "uitexts.h"
#include "usersettings.h"

#include <QFileDialog>

namespace pluvex {

StudySaver::StudySaver(QWidget *owner, const QString &station, const QString &folder)
    : m_owner(owner), m_station(station), m_folder(folder)
{
}

QString StudySaver::chooseFile(const QStringList &filters, const QString &proposedName, int *filter)
{
    SaveFileDialog dialog(m_owner);
    dialog.setObjectName(QStringLiteral("StudySaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, !usesNativeFileDialogs());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (filter)
        dialog.selectNameFilter(filters.value(*filter));
    dialog.setDirectory(usersettings::saveFolder(QStringLiteral("study"), m_folder));
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    usersettings::setLastSaveFolder(QStringLiteral("study"), dialog.directory().absolutePath());
    if (filter)
        *filter = int(filters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().constFirst();
}

void StudySaver::saveCsv(const QByteArray &csv, const QString &what)
{
    const QString chosen =
        chooseFile({texts::csvFilesFilter}, texts::studyFileName.arg(m_station, what, QStringLiteral(".csv")));
    const QString path = withExtension(chosen, QStringLiteral(".csv"));
    if (!chosen.isEmpty() && !refusedAsInput(m_owner, path))
        saveFile(path, csv);
}

void StudySaver::savePicture(StudyChart &chart, const QString &what)
{
    // PNG first: the kinds are numbered from 1 in the order of the filters.
    const QStringList filters = pictureNameFilters();
    int filter = 3;
    const QString chosen = chooseFile(filters, texts::studyFileName.arg(m_station, what, QString()), &filter);
    const std::optional<PictureKind> kind = pictureKind(filter + 1);
    if (chosen.isEmpty() || !kind || refusedAsInput(m_owner, kind->pathFor(chosen)))
        return;
    writePicture(kind->pathFor(chosen), kind->format, chart.size(),
                 [&chart](QPainter &painter) { chart.renderPicture(painter); });
}

} // namespace pluvex
