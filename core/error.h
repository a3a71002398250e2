#pragma once

#include <QDir>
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

// What was being done with a file when it failed.
enum class FileAction { Create, Open, ReadStandardInput };

// A file that could not be created, opened or read. Its message is the toolkit's own text, as
// the window shows it ("Cannot create file "PATH". REASON", native separators); its parts let
// the command line say it in its own words.
class FileError : public Error
{
public:
    FileError(FileAction action, const QString &path, QString reason)
        : Error(toolkitText(action, path, reason)), m_action(action), m_path(QDir::toNativeSeparators(path)),
          m_reason(std::move(reason))
    {
    }

    // A path whose name Qt could not decode exactly (namesUndecodableFile): it would name
    // another file, or none.
    static FileError nameNotText(FileAction action, const QString &path)
    {
        return FileError(action, path,
                         QStringLiteral("文件名不是有效的文字（UTF-8），按这个名称会读写另一个文件或找不到文件：请给文件改名"));
    }

    FileAction action() const noexcept { return m_action; }
    // The path with native separators; empty for standard input.
    const QString &path() const noexcept { return m_path; }
    // The system's reason.
    const QString &reason() const noexcept { return m_reason; }

private:
    static QString toolkitText(FileAction action, const QString &path, const QString &reason)
    {
        switch (action) {
        case FileAction::Create:
            return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
        case FileAction::Open:
            return QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
        case FileAction::ReadStandardInput:
            break;
        }
        return QStringLiteral("Cannot read standard input. %1").arg(reason);
    }

    FileAction m_action;
    QString m_path;
    QString m_reason;
};

} // namespace pluvex
