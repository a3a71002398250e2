#pragma once

#include "volumeproject.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace pluvex {

// The volume project file: JSON in UTF-8, an object with
//   "format": "pluvex-volume-project", "version": 2,
//   "project": {"name", "location", "landArea", "organisation", "designer", "checker",
//               "reviewer", "date", "targetSource"}  (texts, each optional),
//   "targetRate": 85 (percent, optional), "providedVolume": 160.5 (m³, optional),
//   "targets": {"ssRemoval", "sunkenGreen", "permeablePaving", "greenRoof" (%), "unitVolume"
//               (m³/hm²)} (the 规划条件's targets, each optional), "city": 北京 (a city of 表F2-1),
//   "surfaces": [{"name", "zone", "area" (m²), "coefficient", "class"}],
//   "facilities": [{"name", "zone", "kind", "area" (m²), "depth" (m)} or {"name", "zone", "kind",
//                  "volume" (m³)}, each with "permeability" (K, m/s), "infiltrationArea" (As, m²),
//                  "infiltrationHours" (ts, h), "releaseRate" (m³/d), "emptyingHours" (h), "ssRemoval"
//                  (%) optional].
// A surface of the designer's own kind may say its "class" for the 规划条件's rates: "green",
// "roof", "greenRoof", "hard", "permeablePaving" or "other". These fields came after the first
// files of version 2, which simply lack them.
// Numbers are JSON numbers; "zone" may be left out; "kind" is a key of facilityKindInfos,
// and without it the facility is of the designer's own kind. A version-1 file has no kinds:
// a facility's name chooses it (植草沟 as 转输型植草沟). An empty project is a valid file.
QByteArray volumeProjectJson(const VolumeProject &project);

// Reads a project file, or a surfaces file (readSurfaces) as a project of surfaces alone: a
// file whose first character other than blanks is "{" is JSON, read strictly (readStrictJson).
// Throws Error naming `fileName` for a file that is neither, for a version other than those
// this program writes (a larger one as newer than the program), for an entry of the wrong type
// (named by its path, checkProjectShape) and for one out of range.
// A version-1 file whose facilities count differently now adds to `notes` the lines that say
// which and how; nothing of the file is left out.
VolumeProject readVolumeProject(QByteArrayView bytes, const QString &fileName, QStringList *notes = nullptr);

// The largest project file read: 16 MB hold some 200 000 surfaces.
constexpr qint64 MaxProjectFileBytes = qint64(16) << 20;

// The same for a file; a file that cannot be read is an Error with the system's reason, one
// larger than MaxProjectFileBytes an Error saying so, read no further.
VolumeProject readVolumeProjectFile(const QString &path, QStringList *notes = nullptr);

} // namespace pluvex
