#pragma once

#include "core/ratecurve.h"
#include "core/volumemethod.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pluvex {

class SurfaceTableModel;

// 调蓄容积计算: the storage a target control rate needs by the volume method (V = 10·H·φ·F),
// from the design rainfall H of the current curve and the catchment's surfaces, and the plan
// check of the facilities' storage against the target. The numbers follow every keystroke; a
// wrong entry is named in the dialog instead of a result. The surfaces are saved and loaded as
// CSV, the whole calculation as a one-page calculation sheet.
class VolumeDialog : public QDialog
{
    Q_OBJECT

public:
    // `curveMm`: the current curve with its rainfall in mm; `dataName`: where its data came from,
    // for the sheet; `folder`: where the file dialogs start; `separator`: the decimal separator
    // of the numbers typed and shown.
    VolumeDialog(QWidget *parent, std::vector<RatePoint> curveMm, const QString &dataName, double presetRate,
                 const QString &folder, QChar separator);

    SurfaceTableModel *surfaces() const { return m_surfaces; }

private:
    void recalculate();
    void loadSurfaces();
    void saveSurfaces();
    void saveSheet();
    // A path chosen in a save or open dialog of this dialog, or an empty text.
    QString chooseFile(bool save, const QString &filter, const QString &proposedName, const QString &suffix);

    std::vector<RatePoint> m_curve;
    QString m_dataName;
    QString m_folder;
    QChar m_separator;
    SurfaceTableModel *m_surfaces;
    QLineEdit *m_target;
    QLabel *m_rainfall;
    QTableView *m_table;
    QLabel *m_area;
    QLabel *m_coefficient;
    QLabel *m_volume;
    QLineEdit *m_storage;
    QLabel *m_achievedRainfall;
    QLabel *m_achievedRate;
    QLabel *m_verdict;
    QLabel *m_message;
    QPushButton *m_saveSheet;
    // The last complete calculation, which the sheet writes; nothing while an entry is wrong.
    std::optional<Catchment> m_catchment;
    std::optional<StorageVolume> m_result;
    std::optional<PlanCheck> m_check;
    QList<Surface> m_shownSurfaces;
};

} // namespace pluvex
