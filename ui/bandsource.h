#pragma once

#include "stationdata.h"

#include "core/resamplingband.h"

#include <memory>

namespace pluvex {

// What a resampling band was computed from: the station's years, the runs and the seed. A band
// is repeatable from them and each run's draw is the same whichever rates are read, so the band
// of any rate can be had afterwards, equal to what the study computes for that rate.
struct BandSource
{
    std::shared_ptr<const StationData> station;
    int runs = defaultBandRuns;
    quint64 seed = defaultBandSeed;
};

// The band of `source` with `rate` as its chosen rate.
ResamplingBand bandAtRate(const BandSource &source, double rate);

} // namespace pluvex
