#pragma once

#include <QString>

#include <exception>

namespace pluvex {

// An error with the text that the user sees. The core throws it; the window shows it
// in its one error box and the command-line tool prints it.
class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace pluvex
