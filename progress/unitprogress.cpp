#include "unitprogress.h"

#include "font/formfont.h"
#include "dialogsoverprogress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

namespace pluvex {

namespace {

// Log rows one and a half lines high, the text 2 pixels in from the left edge.
class LogRowDelegate : public QStyledItemDelegate
{
public:
    LogRowDelegate(int rowHeight, QObject *parent) : QStyledItemDelegate(parent), m_rowHeight(rowHeight) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight};
    }

private:
    int m_rowHeight;
};

// A log list without type-ahead search: a key press must not move the selection away from
// the last line.
class LogList : public QListWidget
{
public:
    using QListWidget::QListWidget;
    void keyboardSearch(const QString &) override {}
};

void centreOverActiveWindow(QWidget *window)
{
    const QWidget *owner = QApplication::activeWindow();
    const QRect area = owner && owner != window ? owner->frameGeometry() : window->screen()->availableGeometry();
    window->move(area.center() - window->rect().center());
}

} // namespace

TFormProgress::TFormProgress()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Label1(new QLabel(QStringLiteral("进度："), this))
    , ProgressBar1(new QProgressBar(this))
    , ButtonStop(new QPushButton(QStringLiteral("终止"), this))
    , ListBox1(new LogList(this))
{
    setObjectName(QStringLiteral("FormProgress"));
    setWindowTitle(QStringLiteral("进度"));
    setFont(formFont());
    setFixedSize(344, 209);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 11, 36, 12);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(46, 9, 205, 17);
    ProgressBar1->setTextVisible(false);
    ButtonStop->setObjectName(QStringLiteral("ButtonStop"));
    ButtonStop->setGeometry(261, 5, 75, 25);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 33, 328, 171);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setTextElideMode(Qt::ElideNone);
    ListBox1->setItemDelegate(new LogRowDelegate(int(1.5 * font().pixelSize()), ListBox1));

    setTabOrder(ButtonStop, ProgressBar1);
    setTabOrder(ProgressBar1, ListBox1);
    connect(ButtonStop, &QPushButton::clicked, this, &TFormProgress::ButtonStopClick);
}

void TFormProgress::ButtonStopClick()
{
    hide();
    emit stopRequested();
}

void TFormProgress::closeEvent(QCloseEvent *event)
{
    // The close box stops the operation like "终止"; the window is kept for the next one.
    if (isVisible()) {
        event->ignore();
        ButtonStopClick();
    }
}

TMyProgress::TMyProgress() : FormProgress(std::make_unique<TFormProgress>())
{
    new DialogsOverProgress(FormProgress.get());
    QObject::connect(FormProgress.get(), &TFormProgress::stopRequested, FormProgress.get(),
                     [this] { BoolUserCancle = true; });
}

TMyProgress::~TMyProgress() = default;

void TMyProgress::InitProcess(int max)
{
    QProgressBar *bar = FormProgress->bar();
    bar->setRange(0, max);
    bar->setValue(0);
    FormProgress->log()->clear();
    BoolUserCancle = false;
    m_sinceEvents.invalidate();
    if (!FormProgress->isVisible())
        centreOverActiveWindow(FormProgress.get());
    FormProgress->show();
    FormProgress->raise();
}

void TMyProgress::AddProgressLog(const QString &log, bool isOverWrite)
{
    QListWidget *list = FormProgress->log();
    if (isOverWrite && list->count() > 0)
        list->item(list->count() - 1)->setText(log);
    else
        list->addItem(log);
    list->setCurrentRow(list->count() - 1);
    list->scrollToBottom();
    serveEvents();
}

void TMyProgress::setStepCount(int steps)
{
    FormProgress->bar()->setMaximum(steps);
}

void TMyProgress::Stepit()
{
    QProgressBar *bar = FormProgress->bar();
    // The bar shows the share of the whole operation done, so it never starts again.
    bar->setValue(std::min(bar->value() + 1, bar->maximum()));
    serveEvents();
}

void TMyProgress::serveEvents()
{
    constexpr qint64 frameMilliseconds = 15;
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < frameMilliseconds)
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

void TMyProgress::Maxit()
{
    FormProgress->bar()->setValue(FormProgress->bar()->maximum());
}

void TMyProgress::CloseProgress()
{
    FormProgress->hide();
}

} // namespace pluvex
