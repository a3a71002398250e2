#pragma once

#include <QFont>

namespace pluvex {

// The font of every window of the program: SimSun at 12 pixels, with CJK fallbacks for
// systems that lack it.
QFont formFont();

} // namespace pluvex
