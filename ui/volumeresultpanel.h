#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace pluvex {

struct Catchment;
struct PlanChecks;
struct PlanSimulation;

// The figures of the volume dialog: F, φ and the design volume V; the storage provided, typed
// or the facilities' sum, with its rainfall, rate and verdict, and the rate the day-by-day check
// achieves; and a line per drainage zone and for the site when there are zones.
class VolumeResultPanel : public QWidget
{
    Q_OBJECT

public:
    // `separator`: the decimal separator of the numbers typed and shown.
    VolumeResultPanel(QChar separator, QWidget *parent);

    // Shows no figures. With facilities the storage is their sum, shown, not typed.
    void clear(bool facilities);
    void showCatchment(const Catchment &catchment);
    void showChecks(const PlanChecks &checks);
    // The rates the day-by-day check achieves, beside the volume method's, after showChecks.
    void showSimulation(const PlanSimulation &simulation);

    // The storage as typed: none when it is empty or the facilities' sum. Throws Error, in the
    // program's words, for a text that is not a storage volume.
    std::optional<double> typedStorage() const;
    void setStorageText(const QString &text);

Q_SIGNALS:
    // The storage was typed into.
    void storageEdited();

private:
    QChar m_separator;
    QLabel *m_area;
    QLabel *m_coefficient;
    QLabel *m_volume;
    QLineEdit *m_storage;
    QLabel *m_achievedRainfall;
    QLabel *m_achievedRate;
    QLabel *m_verdict;
    QLabel *m_simulatedRate;
    QTableWidget *m_zones;
};

} // namespace pluvex
