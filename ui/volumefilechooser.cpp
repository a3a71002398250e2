#include "volumefilechooser.h"

#include "savefiledialog.h"
#include "uitexts.h"

#include "core/platform.h"

#include <QDir>

#include <QFileDialog>

namespace pluvex {

VolumeFileChooser::VolumeFileChooser(QWidget *parent, const QString &folder)
    : m_parent(parent)
    , m_folder(folder)
{
}

QString VolumeFileChooser::saveName(const QString &filter, const QString &proposedName, const QString &suffix)
{
    return choose(true, filter, proposedName, suffix);
}

QString VolumeFileChooser::openName(const QString &filter, const QString &suffix)
{
    return choose(false, filter, QString(), suffix);
}

QString VolumeFileChooser::choose(bool save, const QString &filter, const QString &proposedName, const QString &suffix)
{
    SaveFileDialog dialog(m_parent);
    dialog.setObjectName(save ? QStringLiteral("VolumeSaveDialog") : QStringLiteral("VolumeOpenDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, !usesNativeFileDialogs());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // The suffix follows the type chosen: "(*.pdf)" gives ".pdf".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
        const qsizetype star = chosen.indexOf(QLatin1String("*."));
        if (star >= 0)
            dialog.setDefaultSuffix(chosen.mid(star + 2).section(QLatin1Char(')'), 0, 0));
    });
    dialog.setDirectory(m_folder);
    if (save)
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    m_folder = dialog.directory().absolutePath();
    return dialog.selectedFiles().constFirst();
}

} // namespace pluvex
