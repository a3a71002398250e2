#pragma once

#include "clirun.h"
#include "export/picturewriter.h"
#include "report/reportdocument.h"

#include <optional>

namespace pluvex {

struct CliOptions;

// The report, the chart picture and the calculation sheet that --report, --chart and
// --volume-sheet ask for.
class ReportAndChart : public CliDocuments
{
public:
    // Checks the types of the files named; on a bad one returns nothing and sets `error`.
    static std::optional<ReportAndChart> forOptions(const CliOptions &options, QString &error);

    void prepare() override;
    void calculate(const RainfallSeries &raw, quint8 unit, CalculationResult &result, StandardTable &table) override;
    void save(const CalculationResult &result, const std::optional<VolumeProject> &project,
              const std::optional<DailyRecord> &record) override;
    void saveCitySheet(const VolumeProject &project, const CityDesignRainfall &city) override;

private:
    explicit ReportAndChart(const CliOptions &options) : m_options(options) {}

    const CliOptions &m_options;
    std::optional<ReportDocument::Kind> m_reportKind;
    PictureFormat m_chartFormat = PictureFormat::Emf;
    std::optional<ReportDocument> m_report;
    qsizetype m_days = 0; // daily values read, for the calculation sheet
};

} // namespace pluvex
