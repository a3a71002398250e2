/*
 * Opens one dialog of year studies for the loaded station data and wires it to the document and
 * the read-off bar. Typed rates flow into the dialog, and computed bands flow back to the
 * document. A change of the series closes and deletes the dialog, and the next opening builds a
 * new one.
 */
#include "yearstudycommand.h"

#include "rainfalldocument.h"
#include "readoffbar.h"
#include "uitexts.h"
#include "yearstudydialog.h"

#include "core/error.h"

#include <QFileInfo>

namespace pluvex {

YearStudyCommand::YearStudyCommand(QWidget *window, RainfallDocument &document, const ReadOffBar &readOffBar)
    : QObject(window)
    , m_window(window)
    , m_document(document)
    , m_readOffBar(readOffBar)
{
}

void YearStudyCommand::open()
{
    if (!m_document.stationData())
        throw Error(texts::yearsNeedStation);
    if (!m_document.isComplete())
        throw Error(texts::yearsNeedCalculation);
    if (!m_dialog) {
        std::shared_ptr<const StationData> station = m_document.stationDataShared();
        m_dialog = new YearStudyDialog(m_window, station, m_document.separator(),
                                       QFileInfo(m_document.dataFile()).absolutePath());
        // Closed, the dialog keeps its results until the data change: the studies belong to
        // the data they were opened for, and new data end them.
        connect(&m_document, &RainfallDocument::seriesChanged, m_dialog, [dialog = m_dialog.data()] {
            dialog->close();
            dialog->deleteLater();
        });
        connect(m_dialog, &YearStudyDialog::bandComputed, this, [this, station](const ResamplingBand &band) {
            // The captured pointer keeps the old station data alive, so its address cannot be
            // reused and the comparison tells whether the band still belongs to the document's
            // data.
            if (m_document.stationData() == station.get())
                m_document.setBand(band);
        });
        const auto followReadOff = [this] { m_dialog->setReadOffRate(m_readOffBar.typedRate(m_document.separator())); };
        connect(&m_readOffBar, &ReadOffBar::readOffRequested, m_dialog, followReadOff);
        // Passes on a rate typed before the dialog existed, which no signal would report.
        followReadOff();
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

} // namespace pluvex
