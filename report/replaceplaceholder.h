#pragma once

#include <QChar>
#include <QString>

namespace pluvex {

class CalculationListener;
class ReportDocument;

// Puts `text` in the place of `placeholder`. A text shorter than `maxCharNum` UTF-16 units
// goes in one piece, replacing every occurrence. A longer one goes in pieces of `maxCharNum`
// units written in front of the placeholder, the last piece removing it, while the progress
// line "-已完成进度..." counts up; a stop between pieces leaves the placeholder behind the
// text written so far.
void replacePlaceholder(ReportDocument &document, const QString &placeholder, const QString &text, int maxCharNum,
                     QChar separator, CalculationListener &listener);

} // namespace pluvex
