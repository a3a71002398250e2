#pragma once

#include "core/ratecurve.h"
#include "core/volumeproject.h"
#include "report/volumesheet.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace pluvex {

class FacilityTableModel;
class SurfaceTableModel;

// 调蓄容积计算: a volume-method project on the current curve. The storage its target rate needs
// (V = 10·H·φ·F) from the surfaces, zone by zone and for the site, and the check of the
// facilities' storage against it. The numbers follow every keystroke; a wrong entry is named
// instead of a result, a coefficient outside its kind's range is warned of. The project is kept
// in a project file, remembered between runs; closing or replacing it with unsaved changes
// asks first. The calculation sheet is saved as a document or as PDF. The dialog is not modal:
// the window stays usable beside it, and it follows each new calculation.
class VolumeDialog : public QDialog
{
    Q_OBJECT

public:
    // `folder`: where the file dialogs start; `separator`: the decimal separator of the numbers
    // typed and shown.
    VolumeDialog(QWidget *parent, const QString &folder, QChar separator);

    // The curve to read, rainfall in mm, and where its rainfall comes from.
    void setCurve(std::vector<RatePoint> curveMm, const RainfallBasis &basis);
    // The target rate of a project that has none yet.
    void proposeTargetRate(double rate);
    // Opens the project last opened or saved, when there is one and it still reads.
    void openLastProject();

    SurfaceTableModel *surfaces() const { return m_surfaces; }
    FacilityTableModel *facilities() const { return m_facilities; }
    bool isModified() const { return m_modified; }

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createProjectPage();
    QWidget *createTablePage(QTableView *table, const char *addName, const char *removeName,
                             const std::function<void()> &add, const std::function<void()> &remove);
    QLineEdit *addField(const char *name);

    void recalculate();
    void setModified(bool modified);
    void updateTitle();
    // The project as typed. Throws Error for an entry that does not read.
    VolumeProject currentProject() const;
    void showProject(const VolumeProject &project, const QString &path);
    // Asks what to do with unsaved changes: false when the user cancels (or a save fails).
    bool settleChanges(const QString &question);
    bool saveProject();
    bool saveProjectAs();
    void openProject();
    void newProject();
    void saveSheet();
    // A path chosen in a save or open dialog of this dialog, or an empty text.
    QString chooseFile(bool save, const QString &filter, const QString &proposedName, const QString &suffix);

    std::vector<RatePoint> m_curve;
    RainfallBasis m_basis;
    QString m_folder;
    QChar m_separator;
    QString m_path;
    bool m_modified = false;
    bool m_showing = false;
    QList<QLineEdit *> m_fields; // in the order of ProjectInfo
    SurfaceTableModel *m_surfaces;
    FacilityTableModel *m_facilities;
    QLineEdit *m_target;
    QLabel *m_rainfall;
    QTableView *m_surfaceTable;
    QTableView *m_facilityTable;
    QLabel *m_area;
    QLabel *m_coefficient;
    QLabel *m_volume;
    QLineEdit *m_storage;
    QLabel *m_achievedRainfall;
    QLabel *m_achievedRate;
    QLabel *m_verdict;
    QTableWidget *m_zones;
    QLabel *m_message;
    QLabel *m_warning;
};

} // namespace pluvex
