#include "helpkey.h"

#include "guidewindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

namespace pluvex {

QString guideChapter(const QString &windowName)
{
    // The guide's anchors, by the object names of the windows.
    static const QHash<QString, QString> chapters{
        {QStringLiteral("FormPluvex"), QStringLiteral("window")},
        {QStringLiteral("FormLoadDataOption"), QStringLiteral("plain-files")},
        {QStringLiteral("StationDialog"), QStringLiteral("station-data")},
        {QStringLiteral("FormInput"), QStringLiteral("test-data")},
        {QStringLiteral("FormProgress"), QStringLiteral("calculate")},
        {QStringLiteral("FormVolume"), QStringLiteral("volume")},
        {QStringLiteral("FormYears"), QStringLiteral("years")},
        {QStringLiteral("FormAbout"), QStringLiteral("about")},
    };
    return chapters.value(windowName);
}

HelpKey::HelpKey(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey()
{
    delete m_guide;
}

bool HelpKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    openGuide(static_cast<QWidget *>(watched));
    return true;
}

void HelpKey::openGuide(QWidget *from)
{
    QWidget *window = from ? from->window() : nullptr;
    if (!m_guide)
        m_guide = new GuideWindow;
    if (window == m_guide)
        return;
    // A modal dialog blocks every other window: the guide opened over it is modal too, so that
    // it can be used; opened without one, it is an ordinary window again.
    const Qt::WindowModality modality =
        QApplication::activeModalWidget() ? Qt::ApplicationModal : Qt::NonModal;
    if (m_guide->windowModality() != modality) {
        m_guide->hide();
        m_guide->setWindowModality(modality);
    }
    QString chapter = window ? guideChapter(window->objectName()) : QString();
    if (chapter.isEmpty() && qobject_cast<QFileDialog *>(window))
        chapter = QStringLiteral("files");
    m_guide->showChapter(chapter);
}

} // namespace pluvex
