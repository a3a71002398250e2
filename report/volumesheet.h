#pragma once

#include "reportdocument.h"

#include "core/volumemethod.h"

#include <QList>
#include <QString>

#include <optional>

namespace pluvex {

// Everything the storage-volume calculation sheet shows: where the curve comes from, the
// surfaces (none when F and φ were given as such), the catchment, the volume at the target
// rate and, when the facilities' storage is known, the plan check.
struct VolumeSheetData
{
    QString dataName;
    QList<Surface> surfaces;
    Catchment catchment;
    StorageVolume volume;
    std::optional<PlanCheck> check;
};

// The one-page calculation sheet (计算书), filled from its template; every number as the
// window shows it, so each line multiplies out by hand. Throws Error when the template is
// broken.
ReportDocument volumeSheet(const VolumeSheetData &data);

} // namespace pluvex
