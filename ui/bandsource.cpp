/*
 * Recomputes a band from its recorded source with another chosen rate.
 */
#include "bandsource.h"

namespace pluvex {

ResamplingBand bandAtRate(const BandSource &source, double rate)
{
    return *resamplingBand(source.station->series, source.runs, source.seed, rate, {});
}

} // namespace pluvex
