#include "yearstudydialog.h"

#include "chart/bandchart.h"
#include "chart/windowschart.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/rainunit.h"
#include "core/ratecurve.h"
#include "core/savefile.h"
#include "errorbox.h"
#include "export/picturekind.h"
#include "export/picturewriter.h"
#include "uitexts.h"
#include "yearstudyjob.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

namespace pluvex {

namespace {

// The rates of the windows' chart beside the read-off's.
constexpr std::array<double, 5> windowRates{60, 70, 75, 80, 85};

QSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace

YearStudyDialog::YearStudyDialog(QWidget *parent, std::shared_ptr<const StationData> station, QChar separator,
                                 const QString &folder)
    : QDialog(parent), m_station(std::move(station)), m_separator(separator), m_folder(folder)
{
    setObjectName(QStringLiteral("FormYears"));
    setWindowTitle(texts::yearsTitle);
    setModal(false);

    const QString name = m_station->name.isEmpty() ? QString() : texts::yearsStationName.arg(m_station->name);
    auto *header = new QLabel(
        texts::yearsStation.arg(m_station->station, name).arg(m_station->years.first).arg(m_station->years.last), this);
    header->setObjectName(QStringLiteral("LabelStation"));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabsYears"));
    m_tabs->addTab(createWindowsPage(), texts::windowsTab);
    m_tabs->addTab(createBandPage(), texts::bandTab);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressStudy"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_stop = new QPushButton(texts::studyStop, this);
    m_stop->setObjectName(QStringLiteral("ButtonStop"));
    m_stop->setAutoDefault(false);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_job)
            m_job->requestStop();
    });
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("LabelMessage"));
    m_message->setWordWrap(true);
    auto *box = new QDialogButtonBox(this);
    QPushButton *close = box->addButton(texts::studyClose, QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("ButtonClose"));
    close->setAutoDefault(false);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_stop);
    bottom->addWidget(box);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_message);
    layout->addLayout(bottom);
    resize(760, 620);
    updateControls();
}

YearStudyDialog::~YearStudyDialog() = default;

QPushButton *YearStudyDialog::addButton(QLayout *layout, const QString &text, const char *name,
                                        const std::function<void()> &command)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, command] { runGuarded(this, command); });
    return button;
}

QWidget *YearStudyDialog::createWindowsPage()
{
    auto *page = new QWidget(this);
    auto *controls = new QHBoxLayout;
    m_windowYears = spinBox(page, "SpinWindowYears", 1, 100, guidelineYears);
    controls->addWidget(new QLabel(texts::windowYears, page));
    controls->addWidget(m_windowYears);
    m_studyButtons.append(addButton(controls, texts::studyCalculate, "ButtonWindows", [this] { startWindows(); }));
    controls->addStretch();
    m_windowsSaves.append(addButton(controls, texts::studySaveCsv, "ButtonSaveWindowsCsv",
                                    [this] { saveCsv(movingWindowsCsv(*m_windows), texts::windowsTab); }));
    m_windowsSaves.append(addButton(controls, texts::studySavePicture, "ButtonSaveWindowsPicture",
                                    [this] { savePicture(*m_windowsChart, texts::windowsTab); }));

    m_windowsChart = new WindowsChart(texts::windowsLastYear, designRainfallCaption(RainUnitMillimetre), page);
    m_table = new QTableWidget(page);
    m_table->setObjectName(QStringLiteral("TableWindows"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    const QStringList columns = movingWindowColumns();
    m_table->setColumnCount(int(columns.size()));
    m_table->setHorizontalHeaderLabels(columns);
    auto *splitter = new QSplitter(Qt::Vertical, page);
    splitter->addWidget(m_windowsChart);
    splitter->addWidget(m_table);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({360, 160});

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(controls);
    layout->addWidget(splitter, 1);
    return page;
}

QWidget *YearStudyDialog::createBandPage()
{
    auto *page = new QWidget(this);
    auto *controls = new QHBoxLayout;
    m_runs = spinBox(page, "SpinRuns", 1, 100000, defaultBandRuns);
    m_seed = spinBox(page, "SpinSeed", 0, std::numeric_limits<int>::max(), int(defaultBandSeed));
    m_rate = new QLineEdit(formatGeneral(85, m_separator), page);
    m_rate->setObjectName(QStringLiteral("EditBandRate"));
    m_rate->setFixedWidth(64);
    controls->addWidget(new QLabel(texts::bandRuns, page));
    controls->addWidget(m_runs);
    controls->addWidget(new QLabel(texts::bandSeed, page));
    controls->addWidget(m_seed);
    controls->addWidget(new QLabel(texts::bandRate, page));
    controls->addWidget(m_rate);
    m_studyButtons.append(addButton(controls, texts::studyCalculate, "ButtonBand", [this] { startBand(); }));
    controls->addStretch();
    m_bandSaves.append(addButton(controls, texts::studySaveCsv, "ButtonSaveBandCsv",
                                 [this] { saveCsv(resamplingBandCsv(*m_band), texts::bandTab); }));
    m_bandSaves.append(addButton(controls, texts::studySavePicture, "ButtonSaveBandPicture",
                                 [this] { savePicture(*m_bandChart, texts::bandTab); }));

    m_bandLine = new QLabel(page);
    m_bandLine->setObjectName(QStringLiteral("LabelBand"));
    m_bandLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_bandLine->font();
    bold.setBold(true);
    m_bandLine->setFont(bold);
    m_bandChart = new BandChart(controlRateCaption(), designRainfallCaption(RainUnitMillimetre), page);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(controls);
    layout->addWidget(m_bandLine);
    layout->addWidget(m_bandChart, 1);
    return page;
}

void YearStudyDialog::setReadOffRate(std::optional<double> rate)
{
    m_readOffRate = rate;
    if (rate && !m_rate->isModified())
        m_rate->setText(formatGeneral(*rate, m_separator));
    if (m_windows)
        showWindows();
}

void YearStudyDialog::startWindows()
{
    const YearStudyJob::Windows windows{m_windowYears->value()};
    startJob([windows](YearStudyJob &job) { job.start(windows); });
}

void YearStudyDialog::startBand()
{
    const double rate = readOffInput(m_rate->text(), ReadOffKind::DesignRainfall, m_separator);
    const YearStudyJob::Band band{m_runs->value(), quint64(m_seed->value()), rate};
    startJob([band](YearStudyJob &job) { job.start(band); });
}

void YearStudyDialog::startJob(const std::function<void(YearStudyJob &)> &start)
{
    if (m_job)
        return;
    m_job = std::make_unique<YearStudyJob>(m_station);
    YearStudyJob *job = m_job.get();
    connect(job, &YearStudyJob::progressed, job, [this, job] { m_progress->setValue(job->takePercent()); });
    connect(job, &YearStudyJob::windowsReady, this, [this](const MovingWindows &windows, const QStringList &warnings) {
        m_windows = windows;
        showWindows();
        endJob();
        m_message->setText(warnings.join(QLatin1Char('\n')));
    });
    connect(job, &YearStudyJob::bandReady, this, [this](const ResamplingBand &band) {
        m_band = band;
        showBand();
        endJob();
        emit bandComputed(band);
    });
    connect(job, &YearStudyJob::stopped, this, [this] {
        endJob();
        m_message->setText(texts::studyStopped);
    });
    connect(job, &YearStudyJob::failed, this, [this](const QString &error) {
        endJob();
        showErrorBox(this, error);
    });
    m_message->clear();
    m_progress->setValue(0);
    start(*job);
    updateControls();
}

void YearStudyDialog::endJob()
{
    m_job.reset();
    updateControls();
    emit studyEnded();
}

void YearStudyDialog::updateControls()
{
    const bool running = m_job != nullptr;
    for (QPushButton *button : m_studyButtons)
        button->setEnabled(!running);
    for (QPushButton *button : m_windowsSaves)
        button->setEnabled(!running && m_windows);
    for (QPushButton *button : m_bandSaves)
        button->setEnabled(!running && m_band);
    m_stop->setEnabled(running);
}

void YearStudyDialog::showWindows()
{
    std::vector<double> rates(windowRates.begin(), windowRates.end());
    if (m_readOffRate && std::find(rates.begin(), rates.end(), *m_readOffRate) == rates.end())
        rates.push_back(*m_readOffRate);
    QList<ChartLine> lines;
    for (const double rate : rates) {
        ChartLine line{texts::rateLegend.arg(formatGeneral(rate, m_separator)), {}, rate == m_readOffRate};
        for (const MovingWindow &window : m_windows->windows) {
            if (const std::optional<double> rainfall = windowRainfallAt(window, rate))
                line.points.append(QPointF(window.years.last, *rainfall));
        }
        lines.append(line);
    }
    m_windowsChart->setLines(lines);

    m_table->clearContents();
    m_table->clearSpans();
    m_table->setRowCount(int(m_windows->windows.size()));
    const int columns = m_table->columnCount();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const MovingWindow &window = m_windows->windows[std::size_t(row)];
        QStringList cells = movingWindowCells(window, m_separator);
        QString reason;
        if (!window.figures.reason.isEmpty())
            reason = cells.takeLast();
        for (int column = 0; column < cells.size() && column < columns; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
        // A window without numbers says why across the columns it has none for.
        if (!reason.isEmpty() && cells.size() < columns) {
            m_table->setItem(row, int(cells.size()), new QTableWidgetItem(reason));
            m_table->setSpan(row, int(cells.size()), 1, columns - int(cells.size()));
        }
    }
    m_table->resizeColumnsToContents();
}

void YearStudyDialog::showBand()
{
    const ResamplingBand &band = *m_band;
    ChartLine design{texts::bandDesignLegend, {}};
    ChartLine lower;
    ChartLine upper;
    const auto add = [&](double rate, const BandRow &row) {
        if (!row.design || !row.lower || !row.upper)
            return;
        design.points.append(QPointF(rate, *row.design));
        lower.points.append(QPointF(rate, *row.lower));
        upper.points.append(QPointF(rate, *row.upper));
    };
    bool chosenAdded = !band.chosenRate;
    for (int k = 0; k < standardRateCount; ++k) {
        if (!chosenAdded && *band.chosenRate <= standardRate(k)) {
            if (*band.chosenRate < standardRate(k))
                add(*band.chosenRate, band.chosen);
            chosenAdded = true;
        }
        add(standardRate(k), band.rows[std::size_t(k)]);
    }
    if (!chosenAdded)
        add(*band.chosenRate, band.chosen);
    m_bandChart->setBand(design, lower, upper, texts::bandLegend);

    QString line;
    if (band.chosenRate) {
        line = bandLine(*band.chosenRate, band.chosen, band.runs, m_separator);
        if (line.isEmpty())
            line = texts::noBandAtRate.arg(formatGeneral(*band.chosenRate, m_separator));
    }
    m_bandLine->setText(line);
}

QString YearStudyDialog::chooseFile(const QStringList &filters, const QString &proposedName, int *filter)
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("StudySaveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, !usesNativeFileDialogs());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (filter)
        dialog.selectNameFilter(filters.value(*filter));
    dialog.setDirectory(m_folder);
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    m_folder = dialog.directory().absolutePath();
    if (filter)
        *filter = int(filters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().constFirst();
}

void YearStudyDialog::saveCsv(const QByteArray &csv, const QString &what)
{
    const QString chosen =
        chooseFile({texts::csvFilesFilter}, texts::studyFileName.arg(m_station->station, what, QStringLiteral(".csv")));
    if (!chosen.isEmpty())
        saveFile(withExtension(chosen, QStringLiteral(".csv")), csv);
}

void YearStudyDialog::savePicture(StudyChart &chart, const QString &what)
{
    // PNG first: the kinds are numbered from 1 in the order of the filters.
    const QStringList filters = pictureNameFilters();
    int filter = 3;
    const QString chosen = chooseFile(filters, texts::studyFileName.arg(m_station->station, what, QString()), &filter);
    const std::optional<PictureKind> kind = pictureKind(filter + 1);
    if (chosen.isEmpty() || !kind)
        return;
    writePicture(kind->pathFor(chosen), kind->format, chart.size(),
                 [&chart](QPainter &painter) { chart.renderPicture(painter); });
}

} // namespace pluvex
