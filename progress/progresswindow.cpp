#include "progresswindow.h"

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

ProgressWindow::ProgressWindow()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_caption(new QLabel(QStringLiteral("进度："), this))
    , m_bar(new QProgressBar(this))
    , m_stopButton(new QPushButton(QStringLiteral("终止"), this))
    , m_log(new LogList(this))
{
    setObjectName(QStringLiteral("FormProgress"));
    setWindowTitle(QStringLiteral("进度"));
    setFont(formFont());
    setFixedSize(344, 209);

    m_caption->setObjectName(QStringLiteral("Label1"));
    m_caption->setGeometry(8, 11, 36, 12);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setGeometry(46, 9, 205, 17);
    m_bar->setTextVisible(false);
    m_stopButton->setObjectName(QStringLiteral("ButtonStop"));
    m_stopButton->setGeometry(261, 5, 75, 25);
    m_log->setObjectName(QStringLiteral("ListBox1"));
    m_log->setGeometry(8, 33, 328, 171);
    m_log->setUniformItemSizes(true);
    m_log->setTextElideMode(Qt::ElideNone);
    m_log->setItemDelegate(new LogRowDelegate(int(1.5 * font().pixelSize()), m_log));

    setTabOrder(m_stopButton, m_bar);
    setTabOrder(m_bar, m_log);
    connect(m_stopButton, &QPushButton::clicked, this, &ProgressWindow::stop);
    new DialogsOverProgress(this);
}

void ProgressWindow::stop()
{
    hide();
    m_stopped = true;
    emit stopRequested();
}

void ProgressWindow::closeEvent(QCloseEvent *event)
{
    // The close box stops the operation like "终止"; the window is kept for the next one.
    if (isVisible()) {
        event->ignore();
        stop();
    }
}

void ProgressWindow::start(int steps)
{
    m_bar->setRange(0, steps);
    m_bar->setValue(0);
    m_log->clear();
    m_stopped = false;
    if (!isVisible())
        centreOverActiveWindow(this);
    show();
    raise();
}

void ProgressWindow::log(const QString &line, bool overwrite)
{
    if (overwrite && m_log->count() > 0)
        m_log->item(m_log->count() - 1)->setText(line);
    else
        m_log->addItem(line);
    m_log->setCurrentRow(m_log->count() - 1);
    m_log->scrollToBottom();
}

void ProgressWindow::setStepCount(int steps)
{
    m_bar->setMaximum(steps);
}

void ProgressWindow::step()
{
    // The bar shows the share of the whole operation done, so it never starts again.
    m_bar->setValue(std::min(m_bar->value() + 1, m_bar->maximum()));
}

void ProgressWindow::fill()
{
    m_bar->setValue(m_bar->maximum());
}

} // namespace pluvex
