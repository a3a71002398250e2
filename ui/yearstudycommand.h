#pragma once

#include "yearstudydialog.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace pluvex {

class RainfallDocument;
class ReadOffBar;

// The 年份的影响 command: one dialog of studies beside the window for the station data loaded,
// following the read-off's rate, handing its band to the document, closed by new data.
class YearStudyCommand : public QObject
{
    Q_OBJECT

public:
    YearStudyCommand(QWidget *window, RainfallDocument &document, const ReadOffBar &readOffBar);

    // Shows the dialog, made on first use. Throws Error unless calculated station data are loaded.
    void open();

    YearStudyDialog *dialog() const { return m_dialog; }

private:
    QWidget *m_window;
    RainfallDocument &m_document;
    const ReadOffBar &m_readOffBar;
    QPointer<YearStudyDialog> m_dialog;
};

} // namespace pluvex
