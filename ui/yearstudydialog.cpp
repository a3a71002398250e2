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

    m_windowsPage = new WindowsStudyPage(separator, *m_saver, this);
    m_bandPage = new BandStudyPage(separator, *m_saver, this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TabsYears"));
    tabs->addTab(m_windowsPage, texts::windowsTab);
    tabs->addTab(m_bandPage, texts::bandTab);

    m_runner = new YearStudyRunner(std::move(station), this);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("LabelMessage"));
    m_message->setWordWrap(true);
    auto *box = new QDialogButtonBox(this);
    QPushButton *close = box->addButton(texts::studyClose, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("ButtonClose"));
    close->setAutoDefault(false);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_runner, 1);
    bottom->addWidget(box);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(tabs, 1);
    layout->addWidget(m_message);
    layout->addLayout(bottom);
    resize(760, 620);

    connect(m_windowsPage, &WindowsStudyPage::studyRequested, this, [this](const YearStudyJob::Windows &windows) {
        start([windows](YearStudyJob &job) { job.start(windows); });
    });
    connect(m_bandPage, &BandStudyPage::studyRequested, this, [this](const YearStudyJob::Band &band) {
        start([band](YearStudyJob &job) { job.start(band); });
    });
    connect(m_runner, &YearStudyRunner::runningChanged, this, [this](bool running) {
        m_windowsPage->setRunning(running);
        m_bandPage->setRunning(running);
        if (!running)
            emit studyEnded();
    });
    connect(m_runner, &YearStudyRunner::windowsReady, this, [this](const MovingWindows &windows, const QStringList &warnings) {
        m_windowsPage->setWindows(windows);
        m_message->setText(warnings.join(QLatin1Char('\n')));
    });
    connect(m_runner, &YearStudyRunner::bandReady, this, [this](const ResamplingBand &band) {
        m_bandPage->setBand(band);
        emit bandComputed(band);
    });
    connect(m_runner, &YearStudyRunner::stopped, this, [this] { m_message->setText(texts::studyStopped); });
    connect(m_runner, &YearStudyRunner::failed, this, [this](const QString &error) { showErrorBox(this, error); });
}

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

void YearStudyDialog::start(const std::function<void(YearStudyJob &)> &start)
{
    if (m_runner->isRunning())
        return;
    m_message->clear();
    m_runner->start(start);
}

} // namespace pluvex
