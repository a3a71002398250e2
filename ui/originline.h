#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace pluvex {

struct SeriesQuality;

// The quiet line under the chart that says where the data in the grid came from: the file,
// or the station and its years, with the number of values and their unit. It stays until the
// next load. Station data keep their quality summary here, to be shown again from the line's
// link.
class OriginLine : public QWidget
{
    Q_OBJECT

public:
    explicit OriginLine(QWidget *parent);

    void showFile(const QString &path, quint8 unit, qsizetype count);
    // A station's series from the file or folder `path`; station data are in millimetres.
    void showStation(const QString &path, const SeriesQuality &quality, const QString &name, qsizetype count);
    void showGenerated(quint8 unit, qsizetype count);

    // The whole line, however much of it fits.
    const QString &text() const { return m_text; }
    bool hasQualitySummary() const { return !m_quality.isEmpty(); }
    // The lines of the station data's quality summary; none for a file or generated data.
    QStringList qualitySummary() const { return m_quality.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // The quality summary of the station data shown, in the box shown after their load.
    void showQualitySummary();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setOrigin(const QString &text, const QString &hint, const QString &quality);
    void fitText();

    QLabel *m_origin;
    QLabel *m_qualityLink;
    QString m_text;
    QString m_quality;
};

} // namespace pluvex
