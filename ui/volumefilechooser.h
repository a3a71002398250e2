#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace pluvex {

// The file dialogs of the volume dialog: each starts in the folder the last one ended in.
class VolumeFileChooser
{
public:
    // `parent` owns the file dialogs; `folder` is where the first one starts.
    VolumeFileChooser(QWidget *parent, const QString &folder);

    // A path to save to, proposing `proposedName`; `suffix` is added to a name without one
    // and follows the type chosen in `filter`. An empty text when the user cancels. A file the
    // window reads is refused (SaveFileDialog).
    QString saveName(const QString &filter, const QString &proposedName, const QString &suffix);
    // An existing file to open (`suffix` added to a typed name without one), or an empty text
    // when the user cancels.
    QString openName(const QString &filter, const QString &suffix);

private:
    QString choose(bool save, const QString &filter, const QString &proposedName, const QString &suffix);

    QWidget *m_parent;
    QString m_folder;
};

} // namespace pluvex
