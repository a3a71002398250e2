#pragma once

#include "core/ratecurve.h"
#include "core/volumemethod.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace pluvex {

// The volume method's options: the catchment (--area and --runoff, or --surfaces) and the
// plan checks (--storage). With a catchment every --rate line also prints the storage volume.
struct VolumeOptions
{
    QString areaText;     // --area A, in m²
    QString runoffText;   // --runoff φ
    QString surfacesPath; // --surfaces FILE
    // --storage V in m³, each with the number of --rate and --depth given before it, so that
    // the lines come out in the order given.
    std::vector<std::pair<qsizetype, QString>> storageTexts;
    std::optional<double> area;
    std::optional<double> runoff;
    std::vector<std::pair<qsizetype, double>> storages;

    bool hasCatchment() const { return !areaText.isEmpty() || !surfacesPath.isEmpty(); }
};

// Keeps the option's value; `readOffsBefore` is the number of --rate and --depth so far.
void addVolumeOption(VolumeOptions &options, const QString &argument, const QString &value, qsizetype readOffsBefore);
// Reads the typed numbers and checks that the options go together: on bad usage returns the
// reason. `rates` is the number of --rate given (a catchment does nothing for --depth);
// `summary` whether --summary is.
std::optional<QString> finishVolumeOptions(VolumeOptions &options, QChar separator, qsizetype rates, bool summary);

// The catchment of the options: the surfaces file is read here. Throws Error.
Catchment volumeCatchment(const VolumeOptions &options);

// The printed lines: each --rate as "17.83,160.47", each --depth as its rate text in the data's
// unit, each --storage as "17.83,85.00%", in the order given. Throws Error when the curve
// cannot be read.
QStringList volumeReadOffLines(const std::vector<RatePoint> &curve, quint8 unit, QChar separator,
                               const std::vector<std::pair<ReadOffKind, double>> &readOffs,
                               const VolumeOptions &options, const Catchment &catchment);

} // namespace pluvex
