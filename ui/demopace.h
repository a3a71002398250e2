#pragma once

#include <QtGlobal>

namespace pluvex {

// How long each point of the demo walk stays in view, in milliseconds: the whole walk takes
// about six seconds, whatever the number of points, so the eye can follow it. A short curve
// is not crawled through (at most half a second a point); a very long one takes longer
// rather than flicker (at least 5 ms a point).
int demoStepMilliseconds(qsizetype points);

} // namespace pluvex
