#pragma once

#include <QChar>
#include <QPointF>
#include <QStringView>

#include <optional>

namespace pluvex {

// The point of a grid row of the results, read off as it stands: its daily rainfall and its
// own control rate, from the row's texts ("2.5" and "23.46%"). Nothing for a row without a
// rate text (raw data, or a list the calculation has not rated yet).
std::optional<QPointF> ratedRowPoint(QStringView rainfall, QStringView rate, QChar separator);

} // namespace pluvex
