#include "modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace {

// The title and every label text of a dialog, on one line.
QString describe(QWidget *modal)
{
    QStringList parts{QStringLiteral("\"%1\"").arg(modal->windowTitle())};
    const QList<QLabel *> labels = modal->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->isVisible() && !label->text().isEmpty())
            parts.append(label->text().simplified());
    }
    return parts.join(QLatin1String(" | "));
}

void closeModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

// The test function and data row running now; an answer scheduled by an earlier one that
// never met its dialog is not given to a dialog of a later one.
QByteArray currentTest()
{
    const char *function = QTest::currentTestFunction();
    const char *row = QTest::currentDataTag();
    return QByteArray(function ? function : "") + '/' + QByteArray(row ? row : "");
}

class ModalWatch : public QObject
{
public:
    static ModalWatch &instance()
    {
        static auto *watch = new ModalWatch;
        return *watch;
    }

    void schedule(std::function<void(QWidget *)> answer) { m_answers.push_back({currentTest(), std::move(answer)}); }

private:
    struct Pending
    {
        QByteArray test;
        std::function<void(QWidget *)> answer;
    };

    ModalWatch() : QObject(qApp)
    {
        auto *timer = new QTimer(this);
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, this, &ModalWatch::look);
        timer->start();
    }

    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // An answer that waits for something runs this again; the dialog it answers is
        // in hand, while a dialog that it opens is answered here.
        if (!modal || !modal->isVisible() || m_inHand.contains(modal))
            return;
        while (!m_answers.empty() && m_answers.front().test != currentTest())
            m_answers.pop_front();
        if (m_answers.empty()) {
            unexpected(modal);
            return;
        }
        // A person answers what is in front of them: the dialog has its activation (and so
        // its focus) before anything is typed or clicked in it.
        if (QApplication::activeWindow() != modal)
            return;
        const std::function<void(QWidget *)> answer = std::move(m_answers.front().answer);
        m_answers.pop_front();
        const QPointer<QWidget> guard(modal);
        m_inHand.append(modal);
        answer(modal);
        m_inHand.removeOne(modal);
        // A check that failed inside the answer must not leave the dialog waiting.
        if (QTest::currentTestFailed() && guard && guard->isVisible())
            closeModal(guard);
    }

    void unexpected(QWidget *modal)
    {
        const QByteArray message = "unexpected modal dialog " + describe(modal).toUtf8();
        if (!QTest::currentTestFunction())
            qFatal("%s", message.constData());
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        closeModal(modal);
    }

    std::deque<Pending> m_answers;
    QList<QWidget *> m_inHand;
};

} // namespace

void onNextModal(std::function<void(QWidget *)> answer)
{
    ModalWatch::instance().schedule(std::move(answer));
}

void watchModals()
{
    ModalWatch::instance();
}
