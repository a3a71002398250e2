#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the built pluvex-cli (the one of this build, named at build time) and collects what it
// wrote.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QString errorText() const { return QString::fromUtf8(err); }
};

// Where the standard streams of a run come from and go to: by default `input` is written to
// standard input and both outputs are collected; a file name redirects the stream instead.
struct Streams
{
    QByteArray input;
    QString inputFile;
    QString outputFile;
    QString errorFile;
};

Run runCli(const QStringList &arguments, const QByteArray &input = QByteArray());
Run runCli(const QStringList &arguments, const Streams &streams);

// The bytes of a file, or "<missing>".
QByteArray readAll(const QString &path);
