#pragma once

#include "core/volumeproject.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace pluvex {

class VolumeFileChooser;

// The volume dialog's project as a file: which file it is and whether it has unsaved changes,
// with the commands 新建, 打开…, 保存 and 另存为…, which ask before unsaved changes are lost. The
// file last opened or saved is remembered between runs. A project of an older version whose
// facilities now count differently opens with a message that says which and how. The dialog supplies the project as
// typed and shows the project opened.
class VolumeProjectFiles : public QObject
{
    Q_OBJECT

public:
    struct Editor
    {
        // The project as typed; throws Error for an entry that does not read.
        std::function<VolumeProject()> project;
        // The target rate as typed, none when it is empty or does not read.
        std::function<std::optional<double>()> targetRate;
        // Shows a project in place of the one typed.
        std::function<void(const VolumeProject &)> show;
    };

    // `dialog` owns the questions asked.
    VolumeProjectFiles(QWidget *dialog, VolumeFileChooser &chooser, Editor editor);
    ~VolumeProjectFiles() override;

    QString path() const { return m_path; }
    bool isModified() const { return m_modified; }
    // The file's name, or 未命名项目 for a project never saved.
    QString name() const;

    // Marks the project changed, unless the change is a project being shown.
    void markModified();
    // Opens the project last opened or saved, when there is one and it still reads.
    void openLast();
    void newProject();
    void open();
    bool save();
    bool saveAs();
    // Asks what to do with unsaved changes before the dialog closes: false when the user
    // cancels (or a save fails). Changes left unsaved are dropped: the project is shown as last
    // saved.
    bool close();

Q_SIGNALS:
    // The file or its unsaved state changed: the title follows.
    void stateChanged();

private:
    // Asks what to do with unsaved changes: false when the user cancels (or a save fails).
    bool settleChanges(const QString &question);
    void show(const VolumeProject &project, const QString &path);
    // Tells what counts differently now in a project saved by an older version.
    void tellChanges(const QStringList &notes);

    QWidget *m_dialog;
    VolumeFileChooser &m_chooser;
    Editor m_editor;
    QString m_path;
    bool m_modified = false;
    bool m_showing = false;
};

} // namespace pluvex
