#pragma once

#include "volumeproject.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace pluvex {

// The volume project file: JSON in UTF-8, an object with
//   "format": "pluvex-volume-project", "version": 1,
//   "project": {"name", "location", "landArea", "organisation", "designer", "checker",
//               "reviewer", "date", "targetSource"}  (texts, each optional),
//   "targetRate": 85 (percent, optional), "providedVolume": 160.5 (m³, optional),
//   "surfaces": [{"name", "zone", "area" (m²), "coefficient"}],
//   "facilities": [{"name", "zone", "area" (m²), "depth" (m)} or {"name", "zone", "volume" (m³)}].
// Numbers are JSON numbers; "zone" may be left out. An empty project is a valid file.
QByteArray volumeProjectJson(const VolumeProject &project);

// Reads a project file, or a surfaces file (readSurfaces) as a project of surfaces alone: a
// file whose first character other than blanks is "{" is JSON. Throws Error naming
// `fileName` for a file that is neither, and for an entry of the wrong type or out of range.
VolumeProject readVolumeProject(QByteArrayView bytes, const QString &fileName);

// The same for a file; a file that cannot be read is an Error with the system's reason.
VolumeProject readVolumeProjectFile(const QString &path);

} // namespace pluvex
