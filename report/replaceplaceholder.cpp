/*
 * Replaces a placeholder with a text, splitting a long text into pieces and listening for a stop
 * after each.
 */
#include "replaceplaceholder.h"

#include "core/calculation.h"
#include "core/numbers.h"
#include "reportdocument.h"


namespace pluvex {

void replacePlaceholder(ReportDocument &document, const QString &placeholder, const QString &text, int maxCharNum,
                     QChar separator, CalculationListener &listener)
{
    Q_ASSERT(maxCharNum > 0);
    const qsizetype length = text.size();
    if (length < maxCharNum) {
        bool found;
        // Each pass replaces one occurrence. The document does not search inserted text, so the
        // loop ends even if `text` contains the placeholder.
        do {
            found = document.replace(placeholder, text);
        } while (found);
        return;
    }

    // 2500 units in pieces of 1000 give pieces = 2: two full pieces, then the last 500. At exactly
    // 2000 the final piece is empty and only removes the placeholder.
    const qsizetype pieces = length / maxCharNum;
    listener.log(QStringLiteral("-已完成进度0%"), false);
    for (qsizetype i = 0; i <= pieces; ++i) {
        if (i < pieces) {
            document.writeBefore(placeholder, text.mid(i * maxCharNum, maxCharNum));
        } else {
            document.replace(placeholder, text.mid(pieces * maxCharNum));
        }
        listener.log(formatPattern(double(i) * 100 / double(pieces), u"-已完成进度0.00%", separator), true);
        if (listener.stopRequested())
            return;
    }
}

} // namespace pluvex
