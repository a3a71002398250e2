#include "guidewindow.h"

#include "aboutbox.h"
#include "font/formfont.h"
#include "helptexts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace pluvex {

QUrl guideAddress(const QString &anchor)
{
    QUrl address(QStringLiteral("qrc:/guide/guide.html"));
    if (!anchor.isEmpty())
        address.setFragment(anchor);
    return address;
}

GuideWindow::GuideWindow(QWidget *parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("FormGuide"));
    setWindowTitle(helptexts::guideTitle);
    setFont(formFont());
    setWindowIcon(QIcon(QStringLiteral(":/pluvex.svg")));
    m_browser->setObjectName(QStringLiteral("BrowserGuide"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(guideAddress());

    auto *buttons = new QHBoxLayout;
    const auto addButton = [this, buttons](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton *contents = addButton("ButtonContents", helptexts::contents);
    QPushButton *back = addButton("ButtonBack", helptexts::back);
    QPushButton *forward = addButton("ButtonForward", helptexts::forward);
    QPushButton *about = addButton("ButtonAbout", helptexts::about);
    about->setToolTip(helptexts::aboutHint);
    buttons->addStretch();
    QPushButton *close = addButton("ButtonClose", helptexts::close);
    back->setToolTip(QKeySequence(QKeySequence::Back).toString(QKeySequence::NativeText));
    forward->setToolTip(QKeySequence(QKeySequence::Forward).toString(QKeySequence::NativeText));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showChapter(QString()); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(about, &QPushButton::clicked, this, [this] { showAbout(this); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    // Wide enough for the screenshots beside the text, within the screen.
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    resize(std::min(860, available.width() - 40), std::min(720, available.height() - 60));
}

void GuideWindow::showChapter(const QString &anchor)
{
    m_browser->setSource(guideAddress(anchor));
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor);
    show();
    raise();
    activateWindow();
}

} // namespace pluvex
