#pragma once

#include "sheetcontent.h"

#include "core/citydesignrainfall.h"
#include "core/dailycheck.h"
#include "core/resamplingband.h"
#include "core/volumeproject.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <vector>

namespace pluvex {

// Where the curve's rainfall comes from, as the sheet's 降雨资料 tells it.
struct RainfallBasis
{
    QString origin;      // the station and its years, or the file
    qint64 days = 0;     // daily values read
    qint64 usedDays = 0; // days above 2 mm, which make the curve
    QStringList quality; // the station's quality summary; empty for a plain file
    // The resampling band of the data with the target rate among its rates, if one was computed:
    // its line at the target rate is printed.
    std::optional<ResamplingBand> band = std::nullopt;
    // A city of the guideline's table (表F2-1): without a record (no days read) the source of
    // H, the curve its table's; with one, its published values are shown beside the computed.
    std::optional<CityDesignRainfall> city = std::nullopt;

    bool fromCityTable() const { return city && days == 0; }
};

// The record the plan was checked on day by day: its calendar days and its years, calendar
// years or numbered ones.
struct RecordExtent
{
    qsizetype days = 0;
    std::vector<int> years;
    bool dated = false;
};

// Everything the calculation sheet shows: the project, the rainfall and its curve (rainfall in
// mm) with its picture, the surfaces and facilities, the plan checked at the project's target,
// and, when the plan has storage, its day-by-day check with the capture curves' picture. A
// sheet of F and φ given as such has one surface standing for the whole site.
struct VolumeSheetData
{
    VolumeProject project;
    RainfallBasis basis;
    std::vector<RatePoint> curveMm;
    QImage curvePicture;
    PlanChecks checks;
    std::optional<PlanSimulation> simulation = std::nullopt;
    RecordExtent record = {};
    QImage capturePicture = {};
};

// The calculation sheet (调蓄容积计算书) as designers submit it for review: 项目概况, 设计依据,
// 降雨资料 with a rate → H table and the curve, 目标, the surfaces by zone, the design volume, the
// facilities with what each counts and why, the check, and the day-by-day check with the
// capture curves, every figure as shown so each line multiplies out by hand.
SheetContent volumeSheet(const VolumeSheetData &data);

} // namespace pluvex
