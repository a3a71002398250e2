#pragma once

#include "bandsource.h"

#include "core/capturecurves.h"
#include "core/dailyrecord.h"
#include "core/ratecurve.h"
#include "report/volumesheet.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pluvex {

class DailyCheckPanel;
class FacilityTableModel;
class PlanTargetsPanel;
class ProjectInfoForm;
class SurfaceTableModel;
class VolumeFileChooser;
class VolumeProjectFiles;
class VolumeResultPanel;
struct VolumeProject;

// 调蓄容积计算: a volume-method project on the current curve. The storage its target rate needs
// (V = 10·H·φ·F) from the surfaces, zone by zone and for the site, and the check of the
// facilities' storage against it, by the volume method and day by day over the record, with
// the capture curves by emptying time; the 规划条件's other rates against their targets. A city
// of the guideline's table (表F2-1) is the source of H without a curve, and shows its published
// value beside the curve's with one. The numbers follow every keystroke; a wrong entry is
// named instead of a result, a coefficient outside its kind's range, a permeability out of
// range, a slow emptying and a facility that does not count are warned of. The project is kept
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
    ~VolumeDialog() override;

    // The curve to read, rainfall in mm, where its rainfall comes from, what the band of its
    // data was computed from, if one was, and the record the plan is checked on day by day.
    void setCurve(std::vector<RatePoint> curveMm, const RainfallBasis &basis, const std::optional<BandSource> &band,
                  DailyRecord record);
    // The target rate of a project that has none yet.
    void proposeTargetRate(double rate);
    // Opens the project last opened or saved, when there is one and it still reads.
    void openLastProject();

    SurfaceTableModel *surfaces() const { return m_surfaces; }
    FacilityTableModel *facilities() const { return m_facilities; }
    bool isModified() const;

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void recalculate();
    // Checks the plan day by day, when it has storage.
    std::optional<PlanSimulation> simulate(const PlanChecks &checks, const QList<Facility> &facilities,
                                           std::optional<double> storage);
    void saveCaptureCurves();
    void updateTitle();
    // The city of the guideline's table chosen, if one is.
    const CityDesignRainfall *chosenCity() const;
    // The curve the plan is read on: the loaded one, else the chosen city's table; and where
    // its rainfall comes from.
    std::vector<RatePoint> sheetCurve() const;
    RainfallBasis sheetBasis() const;
    // The target rate as typed, none when it is empty or does not read.
    std::optional<double> typedTargetRate() const;
    // The project as typed. Throws Error for an entry that does not read.
    VolumeProject currentProject() const;
    void showProject(const VolumeProject &project);

    std::vector<RatePoint> m_curve;
    RainfallBasis m_basis;
    std::optional<BandSource> m_band;
    DailyRecord m_record;
    CaptureCurves m_captureCurves;
    QChar m_separator;
    std::unique_ptr<VolumeFileChooser> m_chooser;
    VolumeProjectFiles *m_files;
    SurfaceTableModel *m_surfaces;
    FacilityTableModel *m_facilities;
    ProjectInfoForm *m_info;
    QLineEdit *m_target;
    QLabel *m_rainfall;
    QComboBox *m_city;
    QLabel *m_published;
    PlanTargetsPanel *m_targets;
    VolumeResultPanel *m_results;
    DailyCheckPanel *m_daily;
    QLabel *m_message;
    QLabel *m_warning;
};

} // namespace pluvex
