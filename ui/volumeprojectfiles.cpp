#include "volumeprojectfiles.h"

#include "errorbox.h"
#include "inputfiles.h"
#include "uitexts.h"
#include "usersettings.h"
#include "volumefilechooser.h"

#include "core/error.h"
#include "core/savefile.h"
#include "core/volumeprojectfile.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace pluvex {

namespace ui = volumeuitexts;

namespace {

// Writes the project's file; a file that cannot be written is named in the program's words.
void saveProject(const QString &path, const VolumeProject &project)
{
    try {
        saveFile(path, volumeProjectJson(project));
    } catch (const FileError &error) {
        throw Error(ui::cannotSaveProject.arg(error.path(), error.reason()));
    }
}

} // namespace

VolumeProjectFiles::VolumeProjectFiles(QWidget *dialog, VolumeFileChooser &chooser, Editor editor)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_chooser(chooser)
    , m_editor(std::move(editor))
{
}

VolumeProjectFiles::~VolumeProjectFiles()
{
    inputfiles::clear(this);
}

QString VolumeProjectFiles::name() const
{
    return m_path.isEmpty() ? ui::untitled : QFileInfo(m_path).fileName();
}

void VolumeProjectFiles::markModified()
{
    if (m_showing || m_modified)
        return;
    m_modified = true;
    Q_EMIT stateChanged();
}

void VolumeProjectFiles::openLast()
{
    const QString path = usersettings::lastVolumeProject();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    try {
        QStringList notes;
        show(readVolumeProjectFile(path, &notes), path);
        // Said once the dialog is on the screen: it opens the remembered project before it shows.
        if (!notes.isEmpty())
            QTimer::singleShot(0, this, [this, notes] { tellChanges(notes); });
    } catch (const Error &error) {
        // A remembered file that no longer reads is forgotten, and the user told why: the
        // dialog starts empty.
        usersettings::setLastVolumeProject(QString());
        showErrorBox(m_dialog, ui::lastProjectUnreadable.arg(QDir::toNativeSeparators(path), error.message()));
    }
}

void VolumeProjectFiles::show(const VolumeProject &project, const QString &path)
{
    m_showing = true;
    m_editor.show(project);
    m_showing = false;
    m_path = path;
    m_modified = false;
    // The open project is an input: no save of the window may replace it.
    inputfiles::set(this, {path});
    if (!path.isEmpty())
        usersettings::setLastVolumeProject(path);
    Q_EMIT stateChanged();
}

bool VolumeProjectFiles::settleChanges(const QString &question)
{
    if (!m_modified)
        return true;
    QMessageBox box(QMessageBox::Question, m_dialog->windowTitle(), question.arg(name()), QMessageBox::NoButton,
                    m_dialog);
    QPushButton *save = box.addButton(ui::save, QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(ui::discard, QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(ui::cancel, QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("ButtonSaveChanges"));
    discard->setObjectName(QStringLiteral("ButtonDiscardChanges"));
    cancel->setObjectName(QStringLiteral("ButtonCancelClose"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() != save)
        return false;
    try {
        return this->save();
    } catch (const Error &error) {
        showErrorBox(m_dialog, error.message());
        return false;
    }
}

bool VolumeProjectFiles::close()
{
    if (!settleChanges(ui::unsavedQuestion))
        return false;
    if (m_modified) {
        VolumeProject saved;
        try {
            if (!m_path.isEmpty())
                saved = readVolumeProjectFile(m_path);
        } catch (const Error &) {
            // The file changed or went away since: the dialog starts empty, as on a first run.
        }
        show(saved, m_path);
    }
    return true;
}

bool VolumeProjectFiles::save()
{
    if (m_path.isEmpty())
        return saveAs();
    const VolumeProject project = m_editor.project();
    saveProject(m_path, project);
    show(project, m_path);
    return true;
}

bool VolumeProjectFiles::saveAs()
{
    const VolumeProject project = m_editor.project();
    const QString path = m_chooser.saveName(ui::projectSaveFilter, m_path.isEmpty() ? ui::projectFileName : name(),
                                            QStringLiteral("json"));
    if (path.isEmpty())
        return false;
    saveProject(path, project);
    show(project, path);
    return true;
}

void VolumeProjectFiles::open()
{
    if (!settleChanges(ui::replaceQuestion))
        return;
    const QString path = m_chooser.openName(ui::projectFilter, QStringLiteral("json"));
    if (path.isEmpty())
        return;
    QStringList notes;
    VolumeProject project = readVolumeProjectFile(path, &notes);
    // A surfaces file holds surfaces alone: it becomes a new, unsaved project of them, at the
    // target typed.
    const bool surfacesOnly = !path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
    if (!surfacesOnly) {
        show(project, path);
        if (!notes.isEmpty())
            tellChanges(notes);
        return;
    }
    if (!project.targetRate)
        project.targetRate = m_editor.targetRate();
    show(project, QString());
    // Nor the surfaces file it was made from.
    inputfiles::set(this, {path});
    markModified();
}

void VolumeProjectFiles::tellChanges(const QStringList &notes)
{
    QMessageBox box(QMessageBox::Information, ui::changedFacilitiesTitle, notes.join(QLatin1Char('\n')),
                    QMessageBox::Ok, m_dialog);
    box.setObjectName(QStringLiteral("MessageChangedFacilities"));
    box.exec();
}

void VolumeProjectFiles::newProject()
{
    if (!settleChanges(ui::replaceQuestion))
        return;
    VolumeProject project;
    project.targetRate = m_editor.targetRate();
    show(project, QString());
}

} // namespace pluvex
