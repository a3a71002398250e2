#include "clidocuments.h"

#include "chart/chartpicture.h"
#include "chart/volumesheetfile.h"
#include "clioptions.h"
#include "clitexts.h"
#include "core/savefile.h"
#include "export/picturekind.h"
#include "report/reportedcalculation.h"
#include "report/reporttemplate.h"
#include "report/reportwriter.h"

#include <QFileInfo>

namespace pluvex {

namespace {

// The picture format named by the path's extension (any letter case), if it names one.
std::optional<PictureFormat> pictureFormatFor(const QString &path)
{
    for (int kind = 1; std::optional<PictureKind> picture = pictureKind(kind); ++kind) {
        if (path.endsWith(picture->extension, Qt::CaseInsensitive))
            return picture->format;
    }
    return std::nullopt;
}

} // namespace

std::optional<ReportAndChart> ReportAndChart::forOptions(const CliOptions &options, QString &error)
{
    ReportAndChart documents(options);
    if (!options.reportPath.isEmpty()) {
        documents.m_reportKind = packageKindForPath(options.reportPath);
        if (!documents.m_reportKind) {
            error = clitexts::badValue.arg(QStringLiteral("--report"), clitexts::reportForm, options.reportPath);
            return std::nullopt;
        }
    }
    if (!options.chartPath.isEmpty()) {
        const std::optional<PictureFormat> format = pictureFormatFor(options.chartPath);
        if (!format) {
            error = clitexts::badValue.arg(QStringLiteral("--chart"), clitexts::chartForm, options.chartPath);
            return std::nullopt;
        }
        documents.m_chartFormat = *format;
    }
    const QString &sheet = options.volume.sheetPath;
    if (!sheet.isEmpty() && !sheet.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive) &&
        !sheet.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        error = clitexts::badValue.arg(QStringLiteral("--volume-sheet"), clitexts::sheetForm, sheet);
        return std::nullopt;
    }
    return documents;
}

void ReportAndChart::prepare()
{
    if (m_reportKind)
        m_report = loadReportTemplate();
}

void ReportAndChart::calculate(const RainfallSeries &raw, quint8 unit, CalculationResult &result, StandardTable &table)
{
    m_days = raw.count();
    SilentListener listener;
    std::optional<ReportWriter> writer;
    if (m_report)
        writer.emplace(*m_report, listener, ReportMaxCharNum, m_options.separator);
    runReportedCalculation(raw, unit, m_options.separator, listener, writer ? &*writer : nullptr, result, table);
}

void ReportAndChart::save(const CalculationResult &result, const std::optional<VolumeProject> &project,
                          const std::optional<DailyRecord> &record)
{
    if (m_report)
        saveFile(m_options.reportPath, m_report->package(*m_reportKind));
    if (!m_options.chartPath.isEmpty())
        saveCurvePicture(result, m_options.chartPath, m_chartFormat, m_options.chartSize);
    if (!m_options.volume.sheetPath.isEmpty() && project) {
        const QString input = m_options.inputs.constFirst();
        QString origin = input == QLatin1String("-") ? clitexts::standardInput : QFileInfo(input).fileName();
        if (!m_options.station.isEmpty())
            origin = clitexts::stationOrigin.arg(m_options.station, origin);
        RainfallBasis basis{origin, m_days, result.count(), {}};
        if (const CityDesignRainfall *city = cityNamed(project->city))
            basis.city = *city;
        saveVolumeSheet(volumeSheetData(*project, millimetreCurve(rateCurve(result), m_options.unit), basis,
                                        record.value_or(DailyRecord())),
                        m_options.volume.sheetPath);
    }
}

void ReportAndChart::saveCitySheet(const VolumeProject &project, const CityDesignRainfall &city)
{
    if (m_options.volume.sheetPath.isEmpty())
        return;
    RainfallBasis basis;
    basis.city = city;
    saveVolumeSheet(volumeSheetData(project, cityCurve(city), basis, DailyRecord()), m_options.volume.sheetPath);
}

} // namespace pluvex
