#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace pluvex {

class StudyChart;

// Saves a study of one station as CSV or as a picture of its chart, through a file dialog that
// proposes the station's name and remembers the folder last chosen.
class StudySaver
{
public:
    StudySaver(QWidget *owner, const QString &station, const QString &folder);

    void saveCsv(const QByteArray &csv, const QString &what);
    void savePicture(StudyChart &chart, const QString &what);

private:
    QString chooseFile(const QStringList &filters, const QString &proposedName, int *filter = nullptr);

    QWidget *m_owner;
    QString m_station;
    QString m_folder;
};

} // namespace pluvex
