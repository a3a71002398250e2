/*
 * Puts two year studies on tabs, each page with its own runner, and routes signals between them. A
 * page's request goes through start() to its runner, and the runner's result goes back to that
 * page. Both studies can run at the same time, but they share one message label. Closing the
 * dialog only hides it, so a running study carries on; destroying it destroys the runners and
 * their jobs.
 */
#include "yearstudydialog.h"

#include "bandstudypage.h"
#include "errorbox.h"
#include "studysaver.h"
#include "uitexts.h"
#include "windowsstudypage.h"
#include "yearstudyrunner.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pluvex {

YearStudyDialog::YearStudyDialog(QWidget *parent, std::shared_ptr<const StationData> station, QChar separator,
                                 const QString &folder)
    : QDialog(parent), m_saver(std::make_unique<StudySaver>(this, station->station, folder))
{
    setObjectName(QStringLiteral("FormYears"));
    setWindowTitle(texts::yearsTitle);
    setModal(false);

    const QString name = station->name.isEmpty() ? QString() : texts::yearsStationName.arg(station->name);
    auto *header = new QLabel(
        texts::yearsStation.arg(station->station, name).arg(station->years.first).arg(station->years.last), this);
    header->setObjectName(QStringLiteral("LabelStation"));

    // Both pages take the saver by reference, so the initializer list builds it ahead of them.
    m_windowsPage = new WindowsStudyPage(separator, *m_saver, this);
    m_bandPage = new BandStudyPage(separator, *m_saver, this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TabsYears"));
    tabs->addTab(m_windowsPage, texts::windowsTab);
    tabs->addTab(m_bandPage, texts::bandTab);

    m_windowsRunner = new YearStudyRunner(station, m_windowsPage);
    // The page must have set its layout by now, as the runner is appended to it.
    m_windowsPage->layout()->addWidget(m_windowsRunner);
    // Last use of station, hence the move; the saver, the header and the first runner have taken
    // what they need.
    m_bandRunner = new YearStudyRunner(std::move(station), m_bandPage);
    m_bandPage->layout()->addWidget(m_bandRunner);
    // Enter presses 计算 of the page in view.
    const auto followPage = [this, tabs] {
        m_windowsPage->calculateButton()->setDefault(tabs->currentWidget() == m_windowsPage);
        m_bandPage->calculateButton()->setDefault(tabs->currentWidget() == m_bandPage);
    };
    connect(tabs, &QTabWidget::currentChanged, this, followPage);
    // The tabs were added before the connection, so the first page needs this call to get its
    // default button.
    followPage();
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("LabelMessage"));
    m_message->setWordWrap(true);
    auto *box = new QDialogButtonBox(this);
    QPushButton *close = box->addButton(texts::studyClose, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("ButtonClose"));
    // An auto-default button would take Enter from 计算 while it has the focus.
    close->setAutoDefault(false);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(box);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(tabs, 1);
    layout->addWidget(m_message);
    layout->addLayout(bottom);
    resize(760, 620);

    connect(m_windowsPage, &WindowsStudyPage::studyRequested, this, [this](const YearStudyJob::Windows &windows) {
        start(m_windowsRunner, [windows](YearStudyJob &job) { job.start(windows); });
    });
    connect(m_bandPage, &BandStudyPage::studyRequested, this, [this](const YearStudyJob::Band &band) {
        start(m_bandRunner, [band](YearStudyJob &job) { job.start(band); });
    });
    for (YearStudyRunner *runner : {m_windowsRunner, m_bandRunner}) {
        connect(runner, &YearStudyRunner::stopped, this, [this] { m_message->setText(texts::studyStopped); });
        connect(runner, &YearStudyRunner::failed, this, [this](const QString &error) { showErrorBox(this, error); });
    }
    // The runner emits a result before this signal, so the page already has its new windows when
    // studyEnded goes out. After a stop or failure, studyEnded comes before the message.
    connect(m_windowsRunner, &YearStudyRunner::runningChanged, this, [this](bool running) {
        m_windowsPage->setRunning(running);
        if (!running)
            emit studyEnded();
    });
    connect(m_bandRunner, &YearStudyRunner::runningChanged, this, [this](bool running) {
        m_bandPage->setRunning(running);
        if (!running)
            emit studyEnded();
    });
    connect(m_windowsRunner, &YearStudyRunner::windowsReady, this, [this](const MovingWindows &windows, const QStringList &warnings) {
        m_windowsPage->setWindows(windows);
        m_message->setText(warnings.join(QLatin1Char('\n')));
    });
    connect(m_bandRunner, &YearStudyRunner::bandReady, this, [this](const ResamplingBand &band) {
        // The page gets the band first, so receivers of bandComputed find it already updated.
        m_bandPage->setBand(band);
        emit bandComputed(band);
    });
}

// Defined here, where StudySaver is a complete type, as the unique_ptr needs to delete it.
YearStudyDialog::~YearStudyDialog() = default;

const std::optional<MovingWindows> &YearStudyDialog::windows() const
{
    return m_windowsPage->windows();
}

const std::optional<ResamplingBand> &YearStudyDialog::band() const
{
    return m_bandPage->band();
}

void YearStudyDialog::setReadOffRate(std::optional<double> rate)
{
    m_windowsPage->setReadOffRate(rate);
    m_bandPage->setReadOffRate(rate);
}

void YearStudyDialog::start(YearStudyRunner *runner, const std::function<void(YearStudyJob &)> &start)
{
    // The runner refuses a second study by itself; checking here first keeps a refused request
    // from clearing the message.
    if (runner->isRunning())
        return;
    m_message->clear();
    runner->start(start);
}

} // namespace pluvex
