#include "exportcommands.h"

#include "chart/curvechart.h"
#include "core/csv.h"
#include "core/platform.h"
#include "core/savefile.h"
#include "export/picturekind.h"
#include "export/picturewriter.h"
#include "filedialogsetup.h"
#include "rainfalldocument.h"
#include "savefiledialog.h"
#include "uitexts.h"
#include "usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace pluvex {

ExportCommands::ExportCommands(QWidget *window, CurveChart &chart, const RainfallDocument &document)
    : QObject(window), m_window(window), m_chart(chart), m_document(document)
{
    // The save dialogs refuse the files the window reads.
    const auto saveDialog = [this](const char *name, const QStringList &filters) {
        return setUpFileDialog(new SaveFileDialog(m_window), name, QFileDialog::AcceptSave, filters);
    };
    m_pictureDialog = saveDialog("FileSaveDialog1", pictureNameFilters());
    m_csvDialog = saveDialog("FileSaveDialog2", {texts::csvFilesFilter});
}

void ExportCommands::setFolder(const QString &folder)
{
    m_dataFolder = folder;
}

QString ExportCommands::chooseIn(QFileDialog *dialog, const QString &kind)
{
    const QString folder = usersettings::saveFolder(kind, m_dataFolder);
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog->selectedFiles().constFirst();
    usersettings::setLastSaveFolder(kind, QFileInfo(chosen).absolutePath());
    return chosen;
}

void ExportCommands::exportAllData()
{
    const QString target = chooseCsvTarget(proposedCsvName(texts::allDataName));
    if (!target.isEmpty())
        saveFile(target, allDataCsv(m_document.result(), m_document.separator()));
}

void ExportCommands::exportStandardData()
{
    const QString target = chooseCsvTarget(proposedCsvName(texts::standDataName));
    if (!target.isEmpty())
        saveFile(target, standardCsv(m_document.standardTable(), m_document.separator()));
}

QString ExportCommands::proposedCsvName(const QString &what) const
{
    const QString csv = QStringLiteral(".csv");
    const QString stem = m_document.nameStem();
    return stem.isEmpty() ? what + csv : stem + QLatin1Char('-') + what + csv;
}

QString ExportCommands::chooseCsvTarget(const QString &proposedName)
{
    m_csvDialog->selectFile(proposedName);
    const QString chosen = chooseIn(m_csvDialog, QStringLiteral("csv"));
    if (chosen.isEmpty())
        return {};
    const QString target = withExtension(chosen, QStringLiteral(".csv"));
    return mayReplace(target, chosen) ? target : QString();
}

bool ExportCommands::mayReplace(const QString &target, const QString &chosen)
{
    // The dialog checked and asked about the name as typed; a different final name is
    // checked and, when it exists, asked about here, so no file is replaced unasked.
    if (target == chosen)
        return true;
    if (refusedAsInput(m_window, target))
        return false;
    if (!QFileInfo::exists(target))
        return true;
    return QMessageBox::question(m_window, m_window->windowTitle(),
                                 texts::replaceQuestion.arg(QDir::toNativeSeparators(target))) == QMessageBox::Yes;
}

void ExportCommands::saveChartPicture(PictureFormat format)
{
    // The kinds are numbered from 1 in the order of the dialog's file types.
    int kind = 1;
    while (pictureKind(kind) && pictureKind(kind)->format != format)
        ++kind;
    const std::optional<PictureKind> picture = pictureKind(kind);
    if (!picture)
        return;
    m_pictureDialog->selectNameFilter(picture->nameFilter());
    const QString stem = m_document.nameStem();
    m_pictureDialog->selectFile(stem.isEmpty() ? picture->proposedName() : stem + QLatin1Char('-') + picture->proposedName());
    const QString chosen = chooseIn(m_pictureDialog, QStringLiteral("picture"));
    if (chosen.isEmpty())
        return;
    // The file always gets the extension of the menu item, whatever type the dialog showed.
    const QString path = picture->pathFor(chosen);
    if (!mayReplace(path, chosen))
        return;
    writePicture(path, picture->format, m_chart.size(), [this](QPainter &painter) { m_chart.renderPicture(painter); });
    openPicture(path);
}

void ExportCommands::openPicture(const QString &path)
{
    // EMF and WMF often have no viewer on a desktop; saying so beats doing nothing.
    if (m_shell.hasProgramFor(path) && m_shell.open(path))
        return;
    QMessageBox::information(
        m_window, texts::infoCaption,
        texts::noPictureViewer.arg(QDir::toNativeSeparators(path), QFileInfo(path).suffix().toUpper()));
}

} // namespace pluvex
