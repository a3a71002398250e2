/*
 * Runs the built command-line program on small folders of files and checks its exit code, both
 * output streams and every file left behind. A table of cases feeds one driver: makeFiles lays out
 * the folder, runRaw starts the program through bash, and filesIn reads the folder back for
 * comparison with the first layout. Two further tests interrupt a rewrite in place, one by killing
 * the program at random moments and one by a full file system, and another puts a helper that
 * kills itself beside a copy of the program. File names travel as bytes through POSIX calls and
 * escaped shell words, so names that are not valid text survive. Each test works in its own
 * temporary folder, and permissions must be set after the files are made and opened again before
 * the folder is changed or removed.
 */
#include "clirunner.h"
#include "stationfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder's files before a run, by the bytes of their names, and what is expected of the
// run: its exit code, its messages and every file after it. A name ending in "/" is a folder,
// bytes "@link:TARGET" a symbolic link, "@hardlink:NAME" a second name of the file NAME made
// before it; "@dir@" in a file's bytes stands for the folder's path.
using RawFiles = QMap<QByteArray, QByteArray>;
// QtTest carries column values as QVariant, which needs the type to be known to the meta-object
// system. QMap also keeps its keys sorted, and makeFiles relies on that: "d/" sorts before
// "d/a.txt", so a folder exists before its files, and "zhard.csv" sorts after "site.json", so the
// file to be linked is already there. A new "@hardlink:" entry needs a name that sorts after its
// target.
Q_DECLARE_METATYPE(RawFiles)

namespace {

// Stands for the absence of a file. In the "changed" column it says that an entry must be gone
// after the run, because cases() looks names up with this as the default value.
const QByteArray missing = "<missing>";
// The depth of 21.84 expected at a rate of 85 can be checked by hand: the values add up to 54.4,
// and 85 % of that is 46.24. With the day of 30 capped at 21.84, the rest gives 16.4 + 2.5 + 5.5 +
// 21.84 = 46.24. Changing a value here changes the expected output of many rows.
const QByteArray rain = "16.4\n0\n2.5\n0\n0\n30\n5.5\n";
const QByteArray surfacesHeader = "\xE4\xB8\x8B\xE5\x9E\xAB\xE9\x9D\xA2,\xE9\x9D\xA2\xE7\xA7\xAF(\xE5\xB9\xB3\xE6\x96\xB9"
                                  "\xE7\xB1\xB3),\xE9\x9B\xA8\xE9\x87\x8F\xE5\xBE\x84\xE6\xB5\x81\xE7\xB3\xBB\xE6\x95\xB0\n";

QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

// Works through the map in key order with system calls on byte paths, since a name such as
// "keep\xFF.csv" would not survive a conversion to QString. The checks inside return from this
// function only: a failure marks the test as failed, but the caller goes on.
void makeFiles(const QByteArray &dir, const RawFiles &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QByteArray path = dir + '/' + it.key();
        if (it.key().endsWith('/')) {
            QCOMPARE(::mkdir(path.constData(), 0755), 0);
        } else if (it.value().startsWith("@link:")) {
            // The six bytes of "@link:" are cut off and the rest is used as it stands, so a
            // relative target counts from the link's own folder. The target need not exist:
            // "loop.txt" pointing to "loop.txt" makes a link to itself.
            QCOMPARE(::symlink(it.value().sliced(6).constData(), path.constData()), 0);
        } else if (it.value().startsWith("@hardlink:")) {
            // link() needs an existing file, and the name after the ten bytes of "@hardlink:" is
            // relative to the case's folder, unlike that of a symbolic link.
            QCOMPARE(::link((dir + '/' + it.value().sliced(10)).constData(), path.constData()), 0);
        } else {
            // replace() changes its object in place, so it works on a copy and the case's own map
            // keeps "@dir@". The comparison in cases() puts the path in again by itself.
            const QByteArray bytes = QByteArray(it.value()).replace("@dir@", dir);
            FILE *file = std::fopen(path.constData(), "wb");
            QVERIFY(file);
            QCOMPARE(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file), std::size_t(bytes.size()));
            std::fclose(file);
        }
    }
}

// Every entry under the folder as makeFiles would make it, names as the system holds them.
RawFiles filesIn(const QByteArray &dir, const QByteArray &prefix = QByteArray())
{
    // Calls itself for each subfolder with a longer prefix while `dir` stays the same, so keys are
    // always relative to the first folder, as in "d/a.txt". A folder that cannot be opened gives
    // an empty map and no error, so permissions have to be restored before this is called.
    RawFiles files;
    DIR *listing = ::opendir((dir + '/' + prefix).constData());
    if (!listing)
        return files;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name = prefix + entry->d_name;
        if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0)
            continue;
        const QByteArray path = dir + '/' + name;
        // lstat describes the link itself, where stat would follow it. Links are therefore
        // compared by their target text, and a link to a folder is not walked into.
        struct stat status;
        ::lstat(path.constData(), &status);
        if (S_ISLNK(status.st_mode)) {
            // readlink writes no terminating NUL and returns the length, or -1 on failure. The
            // buffer is cut to that length, with -1 raised to 0, so that no padding bytes end up
            // in the recorded target.
            QByteArray target(4096, '\0');
            target.truncate(std::max<ssize_t>(0, ::readlink(path.constData(), target.data(), 4096)));
            files.insert(name, "@link:" + target);
        } else if (S_ISDIR(status.st_mode)) {
            files.insert(name + '/', QByteArray());
            files.insert(filesIn(dir, name + '/'));
        } else {
            // Whole blocks are read in binary mode, so NUL bytes and line ends are kept as they
            // are. A hard link cannot be told from an ordinary file here and is recorded with its
            // bytes, which is why cases() expands "@hardlink:" before comparing.
            FILE *file = std::fopen(path.constData(), "rb");
            QByteArray bytes;
            char block[65536];
            while (file) {
                const std::size_t count = std::fread(block, 1, sizeof block, file);
                if (count == 0)
                    break;
                bytes.append(block, qsizetype(count));
            }
            if (file)
                std::fclose(file);
            files.insert(name, file ? bytes : QByteArray("<unreadable>"));
        }
    }
    ::closedir(listing);
    return files;
}

// A word for bash's $'…' quoting: every byte that is not a letter or digit as \xHH, so that
// names that are not text reach the program as their bytes.
QByteArray shellWord(const QByteArray &bytes)
{
    // For example, the bytes of "b\xFF.txt" become $'b\xff\x2etxt'. Since spaces, quotes and
    // semicolons are escaped as well, no argument can end the word early or be taken as shell
    // syntax.
    QByteArray word = "$'";
    for (const char c : bytes) {
        // The cast to uchar is needed because isalnum is undefined for negative values, which
        // bytes above 0x7F have where char is signed. Padding to two digits matters too: a line
        // feed followed by "b" would otherwise be written \xab, which bash reads as the single
        // byte AB.
        if (std::isalnum(uchar(c)))
            word += c;
        else
            word += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    }
    return word + '\'';
}

// Filled by position in runRaw, so the order of the fields must stay exit code, standard output,
// standard error.
struct Outcome
{
    // -1 stands for a program ended by a signal. The table expects only 0, 1 or 2, so such an end
    // cannot pass for an expected result.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts pluvex-cli in `dir` with arguments as bytes, through bash, its temporary folder
// `dir`/tmp; `asUser` as nobody when the test runs as root (whom permissions do not stop).
// `redirect` is appended to the command.
void startRaw(QProcess &process, const QByteArray &dir, const QList<QByteArray> &arguments, bool asUser = true,
              const QByteArray &redirect = QByteArray())
{
    // With exec, bash is replaced by the program instead of waiting for it as a child. The kill in
    // killedRewrites therefore reaches the program itself, and the exit status QProcess sees is
    // the program's own. setpriv, when used, replaces itself in the same way.
    QByteArray command = "exec ";
    if (asUser && geteuid() == 0)
        command += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    command += shellWord(PLUVEX_CLI);
    for (const QByteArray &argument : arguments)
        command += ' ' + shellWord(argument);
    // Added without escaping, so that bash acts on it: ">/dev/full" has to be a redirection and
    // not an argument.
    command += ' ' + redirect;
    // Relative names in the arguments, such as "rain.txt" or "d1/d2/../p.pdf", are resolved from
    // this folder, and messages are expected to repeat them in that form.
    process.setWorkingDirectory(QFile::decodeName(dir));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Backups of rewritten files go to the temporary folder, so keeping it inside the case's
    // folder lets the tests see them and keeps runs apart from each other.
    environment.insert(QStringLiteral("TMPDIR"), QFile::decodeName(dir + "/tmp"));
    process.setProcessEnvironment(environment);
    // The command is plain ASCII once its words are escaped, so turning it into a QString and back
    // cannot change a byte of any name.
    process.start(QStringLiteral("bash"), {QStringLiteral("-c"), QString::fromLatin1(command)});
    // Gives the program an end of file at once should it read standard input, so that it cannot
    // wait for input that never comes.
    process.closeWriteChannel();
}

// Waits for the end, up to five minutes, and collects both streams. `asUser` is false by default
// here but true in startRaw, so a test that depends on folder permissions must pass true itself,
// or root would write straight past them.
Outcome runRaw(const QByteArray &dir, const QList<QByteArray> &arguments, bool asUser = false,
               const QByteArray &redirect = QByteArray())
{
    QProcess process;
    startRaw(process, dir, arguments, asUser, redirect);
    process.waitForFinished(300000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// Removes a folder with its names that are not text, which Qt's removal passes over.
void removeTree(const QTemporaryDir &folder)
{
    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), folder.path()});
}

// Removes the temporary folder that the run would use, with what the case put in it.
bool removeFolder(const QByteArray &path)
{
    return QDir(QFile::decodeName(path)).removeRecursively();
}

// A folder that nobody may also use: the test's temporary folders are its own.
bool openToEveryone(const QByteArray &path)
{
    // chmod is used because it is not reduced by the umask, unlike the mode given to mkdir.
    // QTemporaryDir creates its folder for the owner alone, so without this a run as nobody could
    // not even enter it.
    return ::chmod(path.constData(), 0777) == 0;
}

// `count` daily values from 2 to 151.9 mm, one a line, in a cycle of 1500 lines.
QByteArray manyValues(int count)
{
    QList<QByteArray> cycle;
    QByteArray bytes;
    for (int i = 0; i < 1500; ++i) {
        cycle.append(QByteArray::number(2 + (i * 7919 % 1500) / 10.0) + '\n');
        bytes += cycle.constLast();
    }
    // Copying whole cycles is much quicker than formatting every number. For 5000000 values that
    // is 3333 cycles, or 4999500 lines, and the loop below adds the remaining 500. A count below
    // 1500 repeats the cycle zero times and leaves everything to the loop.
    bytes = bytes.repeated(count / 1500);
    for (int i = 0; i < count % 1500; ++i)
        bytes += cycle.at(i);
    return bytes;
}

// A project of two zones at 85 %: A, 6000 m² of roof, and B, 5000 m² of road, both φ 0.85;
// `extra` entries come before the surfaces.
QByteArray projectJson(const QByteArray &facilities, const QByteArray &extra = QByteArray())
{
    return R"({"format":"pluvex-volume-project","version":1,"targetRate":85,)" + extra +
           R"("surfaces":[{"name":"屋面","zone":"A","area":6000,"coefficient":0.85},)"
           R"({"name":"路面","zone":"B","area":5000,"coefficient":0.85}],"facilities":)" +
           facilities + "}";
}

// A project of one zone, named as JSON text `zone`, with a tank of 400 m³.
QByteArray zoneProject(const QByteArray &zone)
{
    return R"({"format":"pluvex-volume-project","version":1,"targetRate":85,"surfaces":[{"name":"屋面","zone":")" +
           zone + R"(","area":6000,"coefficient":0.85}],"facilities":[{"name":"池","zone":")" + zone +
           R"(","volume":400}]})";
}

} // namespace

// The command line at its edges: names that are not text, numbers beyond the method's range,
// surfaces files that are not what they claim, the program's own words for the system's
// refusals, and rewrites in place that are killed or meet a full disk. Each case shows every
// file before and after.
class TestCliEdges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before cases() and then runs cases() once per row. The values of a row are
    // streamed in the order of the columns below, and their types must match exactly, hence the
    // explicit QByteArray() and QString() for empty cells.
    void cases_data()
    {
        QTest::addColumn<RawFiles>("before");
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<bool>("asUser");        // run as nobody when the test is root
        // appended to the command line; or, split at ";", "unlisted:FOLDER" (no permissions),
        // "readonly:FOLDER" (no new files) and "notmp" (no temporary folder)
        QTest::addColumn<QByteArray>("redirect");
        QTest::addColumn<int>("exitCode");
        // An empty message is a demand as well: standard error must then be empty. Otherwise it
        // need only be a part of the output, with "@dir@" standing for the folder.
        QTest::addColumn<QString>("message");    // standard error holds it
        // Files not listed here must be unchanged, and files that appear without being listed fail
        // the case. An empty map therefore says that the run touched nothing.
        QTest::addColumn<RawFiles>("changed");   // the files that differ after the run
        QTest::addColumn<QByteArray>("out");     // standard output, exactly

        const RawFiles plain{{"rain.txt", rain}};
        const QString notText = QStringLiteral("不是有效的文字（UTF-8）");
        // Returns a pointer because a lambda's deduced return type drops the reference that newRow
        // gives, and the row's data cannot be copied. Hence the star before each use.
        const auto row = [](const char *name) { return &QTest::newRow(name); };

        // Names that are not text: never another file, never "not found".
        *row("output name not text, its decoding exists")
            << RawFiles{{"rain.txt", rain}, {"keep\xEF\xBF\xBD.csv", "PRECIOUS\n"}}
            << QList<QByteArray>{"--all", "keep\xFF.csv", "rain.txt"} << false << QByteArray() << 2 << notText
            << RawFiles{} << QByteArray();
        *row("input name not text") << RawFiles{{"bad\xFF\xFE.csv", rain}} << QList<QByteArray>{"bad\xFF\xFE.csv"}
                                    << false << QByteArray() << 2 << notText << RawFiles{} << QByteArray();
        *row("folder holding a data file whose name is not text")
            << RawFiles{{"d/", {}}, {"d/a.txt", cmaLine("54511", 1991, 1, 1, 164)}, {"d/b\xFF.txt", cmaLine("54511", 1991, 1, 2, 50)}}
            << QList<QByteArray>{"--station", "54511", "d"} << false << QByteArray() << 2
            << QStringLiteral("无法打开文件\"d/b\uFFFD.txt\"：文件名不是有效的文字") << RawFiles{} << QByteArray();

        // Overflow and underflow: refused with the value named, never printed.
        const QList<QByteArray> rate{"--rate", "85", "rain.txt"};
        *row("area near the largest double") << plain << QList<QByteArray>{"--area", "1e307", "--runoff", "1"} + rate
                                             << false << QByteArray() << 2
                                             << QStringLiteral("汇水面积须在0.01到10000000000平方米（1万平方千米）之间：1e307")
                                             << RawFiles{} << QByteArray();
        *row("storage near the largest double")
            << plain << QList<QByteArray>{"--area", "100", "--runoff", "0.5", "--storage", "1e308", "rain.txt"} << false
            << QByteArray() << 2 << QStringLiteral("调蓄容积须在0.01到10000000000立方米之间：1e308") << RawFiles{}
            << QByteArray();
        *row("area below the smallest normal double")
            << plain << QList<QByteArray>{"--area", "1e-320", "--runoff", "0.5", "--storage", "10", "rain.txt"} << false
            << QByteArray() << 2 << QStringLiteral("汇水面积须在0.01到10000000000平方米（1万平方千米）之间：1e-320")
            << RawFiles{} << QByteArray();
        *row("two surfaces of 1e308")
            << RawFiles{{"rain.txt", rain}, {"s.csv", surfacesHeader + utf8("绿地,1e308,0.15\n水面,1e308,\n")}}
            << QList<QByteArray>{"--surfaces", "s.csv", "--storage", "10", "rain.txt"} << false << QByteArray() << 2
            << QStringLiteral("s.csv第2行：下垫面“绿地”的面积须在0.01到10000000000平方米（1万平方千米）之间：1E308")
            << RawFiles{} << QByteArray();

        // What the surfaces file does not understand is an error naming the line or column.
        const QList<QByteArray> surfaces{"--surfaces", "s.csv", "--rate", "85", "rain.txt"};
        // The rainfall file is the same valid one as elsewhere, so what differs from row to row is
        // s.csv alone.
        const auto surfacesFile = [](const QByteArray &bytes) { return RawFiles{{"rain.txt", rain}, {"s.csv", bytes}}; };
        *row("surfaces row with more fields than the header")
            << surfacesFile(surfacesHeader + utf8("绿地,25,000,0.15\n")) << surfaces << false << QByteArray() << 2
            << QStringLiteral("s.csv第2行：这一行有4个字段，比表头的3个多") << RawFiles{} << QByteArray();
        *row("surfaces header with a column twice")
            << surfacesFile(utf8("下垫面,面积(平方米),雨量径流系数,下垫面\n绿地,25,0.15,x\n")) << surfaces << false
            << QByteArray() << 2 << QStringLiteral("s.csv第1行：表头中“下垫面”列出现了两次") << RawFiles{}
            << QByteArray();
        *row("surfaces file in UTF-16")
            << surfacesFile(QByteArray("\xFF\xFE") +
                            QByteArray(reinterpret_cast<const char *>(u"下垫面,面积(平方米),雨量径流系数\r\n绿地,25,\r\n"), 2 * 23))
            << surfaces << false << QByteArray() << 2 << QStringLiteral("s.csv第1行：文件是UTF-16编码") << RawFiles{}
            << QByteArray();
        *row("surfaces file with CR line ends")
            << surfacesFile(QByteArray(surfacesHeader).replace('\n', '\r') + utf8("绿地,25,\r")) << surfaces << false
            << QByteArray() << 2 << QStringLiteral("s.csv第1行：有单独的回车符（CR）") << RawFiles{} << QByteArray();
        *row("surfaces row with a quoted line end")
            << surfacesFile(surfacesHeader + utf8("\"绿\n地\",25,\n")) << surfaces << false << QByteArray() << 2
            << QStringLiteral("s.csv第2行：引号没有在本行闭合") << RawFiles{} << QByteArray();
        *row("surfaces row with an unterminated quote")
            << surfacesFile(surfacesHeader + utf8("\"绿地,25,\n")) << surfaces << false << QByteArray() << 2
            << QStringLiteral("s.csv第2行：引号没有在本行闭合") << RawFiles{} << QByteArray();
        *row("surfaces field with NUL, ESC and BEL")
            << surfacesFile(surfacesHeader + QByteArray("g\x1B[2J\x07\0x,25,\n", 12)) << surfaces << false
            << QByteArray() << 2 << QStringLiteral("下垫面“g\\x1B[2J\\x07\\0x”不在径流系数表中") << RawFiles{}
            << QByteArray();
        *row("surfaces field of 4000 characters")
            << surfacesFile(surfacesHeader + utf8("绿地,") + QByteArray(4000, '7') + "x,\n") << surfaces << false
            << QByteArray() << 2 << QStringLiteral("s.csv第2行：“%1…”不是数字").arg(QString(100, '7')) << RawFiles{}
            << QByteArray();
        *row("surfaces from an endless device") << plain << QList<QByteArray>{"--surfaces", "/dev/zero", "--rate", "85", "rain.txt"}
                                                << false << QByteArray() << 2
                                                << QStringLiteral("/dev/zero第1行超过4096字节") << RawFiles{} << QByteArray();
        *row("surfaces file of too many rows")
            << surfacesFile(surfacesHeader + utf8("绿地,25,\n").repeated(10000)) << surfaces << false << QByteArray()
            << 2 << QStringLiteral("s.csv：超过10000行") << RawFiles{} << QByteArray();

        // Options without effect, and the one rule of every number option.
        *row("catchment with --depth only")
            << plain << QList<QByteArray>{"--area", "100", "--runoff", "0.5", "--depth", "20", "rain.txt"} << false
            << QByteArray() << 2 << QStringLiteral("--area、--runoff 和 --surfaces 须与 --rate 或 --storage 一起使用")
            << RawFiles{} << QByteArray();
        *row("full-width rate") << plain << QList<QByteArray>{"--rate", utf8("８５"), "rain.txt"} << false
                                << QByteArray() << 0 << QString() << RawFiles{} << QByteArray("21.84\n");
        *row("full-width storage")
            << plain << QList<QByteArray>{"--area", "1000", "--runoff", "0.5", "--storage", utf8("８５"), "rain.txt"}
            << false << QByteArray() << 0 << QString() << RawFiles{} << QByteArray("170.00,100.00%\n");
        *row("one dash before a long option")
            << plain << QList<QByteArray>{"-area", "100", "rain.txt"} << false << QByteArray() << 2
            << QStringLiteral("未知选项：-area（是要写 --area 吗？") << RawFiles{} << QByteArray();

        // The command line's own words for what the toolkit says in English.
        for (const char *value : {"inf", "50%"}) {
            *row(qPrintable(QStringLiteral("runoff %1").arg(QLatin1String(value))))
                << plain << QList<QByteArray>{"--area", "100", "--runoff", value} + rate << false << QByteArray() << 2
                << QStringLiteral("--runoff 应为数字，不能是\"%1\"").arg(QLatin1String(value)) << RawFiles{}
                << QByteArray();
        }
        *row("area inf") << plain << QList<QByteArray>{"--area", "inf", "--runoff", "0.5"} + rate << false
                         << QByteArray() << 2 << QStringLiteral("--area 应为数字，不能是\"inf\"") << RawFiles{}
                         << QByteArray();
        *row("output in a missing folder")
            << plain << QList<QByteArray>{"--all", "none/all.csv", "rain.txt"} << false << QByteArray() << 2
            << QStringLiteral("无法创建文件\"none/all.csv\"：") << RawFiles{} << QByteArray();
        *row("input through a link loop") << RawFiles{{"loop.txt", "@link:loop.txt"}}
                                          << QList<QByteArray>{"loop.txt"} << false << QByteArray() << 2
                                          << QStringLiteral("无法打开文件\"loop.txt\"：") << RawFiles{} << QByteArray();
        *row("standard output refuses") << plain << QList<QByteArray>{"rain.txt"} << false << QByteArray(">/dev/full")
                                        << 2 << QStringLiteral("无法写到标准输出：") << RawFiles{} << QByteArray();

        // Messages that name the cause.
        *row("folder that may not be listed")
            << RawFiles{{"d/", {}}, {"d/a.txt", cmaLine("54511", 1991, 1, 1, 164)}}
            << QList<QByteArray>{"--station", "54511", "d"} << true << QByteArray("unlisted:d") << 2
            << QStringLiteral("无法列出文件夹\"d\"中的文件：") << RawFiles{} << QByteArray();

        // The volume project file is an input like the others: no output may replace it,
        // however it is named.
        const QByteArray project = projectJson(R"([{"name":"池","zone":"A","volume":40}])");
        // Shared by the rows in which an output is aimed at the project file. They expect no
        // changes, so the project must keep its bytes whichever name or link leads to it.
        const RawFiles projectFiles{{"rain.txt", rain}, {"site.json", project}};
        const QString isInput = QStringLiteral("就是输入文件");
        // Takes the extra files by value and adds the common ones, which win if a name occurs in
        // both.
        const auto withFiles = [&projectFiles](RawFiles more) {
            more.insert(projectFiles);
            return more;
        };
        *row("sheet through a link to the project")
            << withFiles({{"link.pdf", "@link:site.json"}})
            << QList<QByteArray>{"--volume-project", "site.json", "--volume-sheet", "link.pdf", "rain.txt"} << false
            << QByteArray() << 2 << QStringLiteral("输出文件\"link.pdf\"（--volume-sheet）就是输入文件\"site.json\"")
            << RawFiles{} << QByteArray();
        for (const char *option : {"--all", "--standard"}) {
            *row(qPrintable(QStringLiteral("%1 over the project").arg(QLatin1String(option))))
                << projectFiles << QList<QByteArray>{"--volume-project", "site.json", option, "site.json", "rain.txt"}
                << false << QByteArray() << 2 << isInput << RawFiles{} << QByteArray();
        }
        *row("sheet named as the project")
            << RawFiles{{"rain.txt", rain}, {"proj.pdf", project}}
            << QList<QByteArray>{"--volume-project", "proj.pdf", "--volume-sheet", "proj.pdf", "rain.txt"} << false
            << QByteArray() << 2 << isInput << RawFiles{} << QByteArray();
        *row("sheet named as the project through ..")
            << RawFiles{{"rain.txt", rain}, {"d1/", {}}, {"d1/d2/", {}}, {"d1/p.pdf", project}}
            << QList<QByteArray>{"--volume-project", "d1/p.pdf", "--volume-sheet", "d1/d2/../p.pdf", "rain.txt"}
            << false << QByteArray() << 2 << isInput << RawFiles{} << QByteArray();
        *row("report over the project")
            << RawFiles{{"rain.txt", rain}, {"site.docx", project}}
            << QList<QByteArray>{"--volume-project", "site.docx", "--report", "site.docx", "rain.txt"} << false
            << QByteArray() << 2 << isInput << RawFiles{} << QByteArray();
        *row("CSV over a hard link to the project")
            << withFiles({{"zhard.csv", "@hardlink:site.json"}})
            << QList<QByteArray>{"--volume-project", "site.json", "--all", "zhard.csv", "rain.txt"} << false
            << QByteArray() << 2 << isInput << RawFiles{} << QByteArray();

        // Facilities within the bounds the README states, refused with the value named.
        const QList<QByteArray> projectRun{"--volume-project", "p.json", "rain.txt"};
        // Fills in what the project rows share: the two files, the arguments, no change of user,
        // no redirection and no changed files. Only the JSON, the exit code, the message and the
        // output vary.
        const auto projectRow = [&row, &projectRun](const char *name, const QByteArray &json, int exitCode,
                                                    const QString &message, const QByteArray &out) {
            *row(name) << RawFiles{{"rain.txt", rain}, {"p.json", json}} << projectRun << false << QByteArray()
                       << exitCode << message << RawFiles{} << out;
        };
        // The message writes 1E17 where the file has 1e17, because the number was parsed and
        // printed again. Values of command-line options are expected back as typed, as in the row
        // with 1e307.
        projectRow("facility of 1e17 m³", projectJson(R"([{"name":"池","zone":"A","volume":1e17}])"), 2,
                   QStringLiteral("设施“池”的调蓄容积须在0.01到10000000000立方米之间：1E17"), {});
        projectRow("facility of 1e300 m³", projectJson(R"([{"name":"池","zone":"A","volume":1e300}])"), 2,
                   QStringLiteral("设施“池”的调蓄容积须在0.01到10000000000立方米之间：1E300"), {});
        // The area is refused by itself, before the product of 1e400, which no double can hold,
        // has to be reported.
        projectRow("facility of 1e200 m² by 1e200 m", projectJson(R"([{"name":"绿地","zone":"A","area":1e200,"depth":1e200}])"),
                   2, QStringLiteral("设施“绿地”的面积须在0.01到10000000000平方米（1万平方千米）之间：1E200"), {});
        // Here the area is exactly the upper limit and passes, so the product is what fails: 1e10
        // × 1e300 = 1e310 lies above the largest double, about 1.8e308. The message shows both
        // factors, as there is no finite result to show.
        projectRow("facility whose area × depth overflows",
                   projectJson(R"([{"name":"绿地","zone":"A","area":1e10,"depth":1e300}])"), 2,
                   QStringLiteral("设施“绿地”的面积×有效深度超出可以计算的范围：10000000000×1E300"), {});
        // The area of 0.01 is just allowed, but 0.01 × 0.1 = 0.001 m³ is below the smallest
        // volume. Checking the factors alone would let this through.
        projectRow("facility of a thousandth of a litre", projectJson(R"([{"name":"绿地","zone":"A","area":0.01,"depth":0.1}])"),
                   2, QStringLiteral("设施“绿地”的面积×有效深度须在0.01到10000000000立方米之间：0.01×0.1=0.001"), {});
        // Each repeated object ends with a comma, so three of them followed by the fourth form a
        // valid array. Added up, the volumes would exceed the largest double; the expected message
        // names a single facility, so the bound is checked before any sum.
        projectRow("four facilities of 1.7e308 m³", projectJson("[" + QByteArray(R"({"name":"池","zone":"A","volume":1.7e308},)").repeated(3) +
                                                                R"({"name":"池","zone":"B","volume":1.7e308}])"),
                   2, QStringLiteral("设施“池”的调蓄容积须在0.01到10000000000立方米之间：1.7E308"), {});
        // Each facility is within the limit, and only their sum of 1.2e10 is beyond it. The next
        // row puts the two into different zones, so that both zones pass and only the total for
        // the site fails.
        projectRow("zone's facilities above 1e10 m³ together",
                   projectJson(R"([{"name":"池","zone":"A","volume":6e9},{"name":"池","zone":"A","volume":6e9}])"),
                   2, QStringLiteral("汇水分区“A”的设施有效调蓄容积之和超过10000000000立方米：12000000000"), {});
        projectRow("site's facilities above 1e10 m³ together",
                   projectJson(R"([{"name":"池","zone":"A","volume":6e9},{"name":"池","zone":"B","volume":6e9}])"),
                   2, QStringLiteral("全场地的设施有效调蓄容积之和超过10000000000立方米：12000000000"), {});

        // Zones without facilities are not checked; the exit code follows what is checked.
        projectRow("zones with a provided volume and no facilities",
                   projectJson("[]", R"("providedVolume":5000,)"), 0, QString(),
                   utf8("A,21.84,111.39,未校核\nB,21.84,92.82,未校核\n全场地,21.84,204.21,5000.00,534.76,100.00%,达标\n"));
        // Storage in one zone cannot hold another's runoff: the site is judged by its weighted rate.
        projectRow("one zone without facilities", projectJson(R"([{"name":"池","zone":"A","volume":4000}])"), 1, QString(),
                   utf8("A,21.84,111.39,4000.00,784.31,100.00%,达标\nB,21.84,92.82,未校核\n"
                        "全场地,21.84,204.21,4000.00,10.84,54.55%,未达标\n"));
        // 150 m³ on 6000 × 0.85 = 5100 m² is a depth of 29.41 mm. The rain then gives 16.4 + 2.5 +
        // 5.5 + 29.41 = 53.81 out of 54.4, or 98.92 %, so A passes. B has no storage, which pulls
        // the site down to 53.95 %, and the failing site alone makes the exit code 1.
        projectRow("checked zone short of its target", projectJson(R"([{"name":"池","zone":"A","volume":150}])"), 1,
                   QString(),
                   utf8("A,21.84,111.39,150.00,29.41,98.92%,达标\nB,21.84,92.82,未校核\n"
                        "全场地,21.84,204.21,150.00,10.67,53.95%,未达标\n"));

        // Strict JSON, in the program's words, with positions in lines and characters.
        projectRow("syntax error after Chinese text",
                   "{\"format\":\"pluvex-volume-project\",\"version\":1,\n\"project\":{\"name\":\"东区地块\" \"x\"}}", 2,
                   QStringLiteral("p.json：第2行第26个字符处的格式有误，无法读取"), {});
        // projectJson has already written one "targetRate", so `extra` adds the second and the
        // third. Character 63 is the opening quotation mark of the second: the text before it, up
        // to and including "85,", is 62 characters long. Changing the beginning of projectJson
        // moves this number.
        projectRow("key given twice", projectJson("[]", R"("targetRate":75,"targetRate":20,)"), 2,
                   QStringLiteral("p.json：第1行第63个字符处：“targetRate”在同一处出现了两次"), {});
        // 4294967297 is 2^32 + 1 and would turn into version 1 if it were cut to 32 bits. 1e10 is
        // a whole number despite its notation, so it is accepted as a version and expected back in
        // plain digits.
        for (const char *version : {"4294967297", "1e10"}) {
            projectRow(qPrintable(QStringLiteral("version %1").arg(QLatin1String(version))),
                       "{\"format\":\"pluvex-volume-project\",\"version\":" + QByteArray(version) + "}", 2,
                       QStringLiteral("p.json：项目文件的版本%1比本程序新").arg(QLatin1String(version) == QLatin1String("1e10")
                                                                                  ? QStringLiteral("10000000000")
                                                                                  : QLatin1String(version)),
                       {});
        }
        projectRow("version 1.5", R"({"format":"pluvex-volume-project","version":1.5})", 2,
                   QStringLiteral("p.json：“version”须为整数的版本号，不能是1.5"), {});
        projectRow("version as text", R"({"format":"pluvex-volume-project","version":"2"})", 2,
                   QStringLiteral("p.json：“version”须为整数的版本号，不能是文字“2”"), {});
        projectRow("project as text", projectJson("[]", R"("project":"某小区",)"), 2,
                   QStringLiteral("p.json：“project”须为对象，不能是文字"), {});
        // The first facility is correct and the second is not, which shows that the index in the
        // message counts from zero: facilities[1] is the second entry.
        projectRow("facility's volume as text", projectJson(R"([{"name":"池","zone":"A","volume":9},{"name":"池","zone":"A","volume":"9"}])"),
                   2, QStringLiteral("p.json：“facilities[1].volume”须为数字，不能是文字"), {});
        projectRow("facility with volume and area", projectJson(R"([{"name":"池","zone":"A","volume":9,"area":3,"depth":1}])"),
                   2, QStringLiteral("p.json：“facilities[0]”同时给出了调蓄容积（volume）和面积、有效深度（area、depth）"), {});
        *row("project from an endless device")
            << RawFiles{{"rain.txt", rain}} << QList<QByteArray>{"--volume-project", "/dev/zero", "rain.txt"} << false
            << QByteArray() << 2 << QStringLiteral("/dev/zero：文件超过16MB，不是调蓄容积项目文件") << RawFiles{}
            << QByteArray();

        // Zone names as fields: quoted by the CSV rule, characters that do not print escaped.
        projectRow("zone name with a line end and commas", zoneProject("北\\n区,99,99"), 0, QString(),
                   utf8("\"北\\x0A区,99,99\"" ",21.84,111.39,400.00,78.43,100.00%,达标\n全场地,21.84,111.39,400.00,30.00,100.00%,达标\n"));
        // The zone's depth is 400 / 5.1 = 78.43 mm, while the site's is 30.00: the depth at which
        // its rate of 100 % is first reached, the largest day in `rain`.
        projectRow("zone name with a comma", zoneProject("北,区"), 0, QString(), utf8("\"北,区\"" ",21.84,111.39,400.00,78.43,100.00%,达标\n全场地,21.84,111.39,400.00,30.00,100.00%,达标\n"));
        projectRow("zone name with ESC, BEL, NUL and U+202E", zoneProject("\\u001b[2J\\u0007\\u0000\\u202e北"), 0,
                   QString(), utf8("\\x1B[2J\\x07\\0\\u202E北" ",21.84,111.39,400.00,78.43,100.00%,达标\n全场地,21.84,111.39,400.00,30.00,100.00%,达标\n"));
        // The last line of the output carries this name for the whole site, so a zone of the same
        // name would give two lines that cannot be told apart.
        projectRow("zone named as the site", zoneProject("全场地"), 2,
                   QStringLiteral("汇水分区不能命名为“全场地”"), {});

        // Below the curve's first point, the line through the origin: no negative read-off.
        *row("read-offs below the first point")
            << RawFiles{{"f.txt", "3\n5\n5\n8\n"}} << QList<QByteArray>{"--rate", "0", "--rate", "10", "--depth", "1e-300", "f.txt"}
            << false << QByteArray() << 0 << QString() << RawFiles{} << QByteArray("0.00\n0.53\n0.00%\n");
        *row("storage of a hundredth of a cubic metre")
            << plain << QList<QByteArray>{"--area", "15000", "--runoff", "0.6", "--storage", "0.01", "rain.txt"} << false
            << QByteArray() << 0 << QString() << RawFiles{} << QByteArray("0.00,0.00%\n");

        // Exit codes and words of the station runs.
        const RawFiles station{{"d/", {}},
                               {"d/a.txt", cmaLine("54511", 1991, 7, 1, 164) + cmaLine("54511", 1992, 7, 1, 52)}};
        *row("station run with an output in a missing folder")
            << station << QList<QByteArray>{"--station", "54511", "--all", "none/x.csv", "d"} << false << QByteArray()
            << 2 << QStringLiteral("无法创建文件\"none/x.csv\"：") << RawFiles{} << QByteArray();
        *row("window longer than the years")
            << station << QList<QByteArray>{"--station", "54511", "--windows", "w.csv", "--window-years", "3", "d"}
            << false << QByteArray() << 1
            << QStringLiteral("--window-years 3 超过了区站号54511的数据年数：只有2年（1991-1992）") << RawFiles{}
            << QByteArray();
        *row("band of one run") << station
                                << QList<QByteArray>{"--station", "54511", "--band", "b.csv", "--band-runs", "1", "d"}
                                << false << QByteArray() << 2 << QStringLiteral("--band-runs 应为重抽样次数，100到100000")
                                << RawFiles{} << QByteArray();
        // Three ways for an output to fail: a device that refuses every write, a folder that does
        // not exist, and a name that is itself a folder. All of them are expected to give the same
        // message and exit code 2.
        for (const char *target : {"/dev/full", "none/w.csv", "d"}) {
            *row(qPrintable(QStringLiteral("windows to %1").arg(QLatin1String(target))))
                << station << QList<QByteArray>{"--station", "54511", "--windows", target, "d"} << false << QByteArray()
                << 2 << QStringLiteral("无法创建文件\"%1\"：").arg(QLatin1String(target)) << RawFiles{} << QByteArray();
        }

        // An in-place rewrite without a temporary folder names it.
        *row("rewrite in place without a temporary folder")
            << RawFiles{{"rain.txt", rain}, {"ro/", {}}, {"ro/all.csv", "old"}}
            << QList<QByteArray>{"--all", "ro/all.csv", "rain.txt"} << true << QByteArray("readonly:ro;notmp") << 2
            << QStringLiteral("无法先备份原文件（系统的临时文件夹“@dir@/tmp”不存在），文件没有改动") << RawFiles{} << QByteArray();

        // Notes of rewrites that a kill cut short: only those that still matter, in one warning.
        const auto backup = [](const char *folder, const QByteArray &target, const QByteArray &bytes) {
            // Builds what an interrupted rewrite leaves behind: a folder holding the old bytes
            // under the file's own name, and a note called "target" with the full path of the
            // file. makeFiles replaces "@dir@" in the note, as the path is known only when the
            // case runs.
            const QByteArray path = QByteArray("tmp/pluvex-backup-") + folder + '/';
            return RawFiles{{"tmp/", {}}, {path, {}}, {path + "target", "@dir@/" + target}, {path + target, bytes}};
        };
        // cut.csv and other.csv differ from their backups and must be named in the warning.
        // back.csv already equals its backup, so that folder is to be removed without a word.
        // gone.csv does not exist: it is not counted in the warning, and since its backup is not
        // listed as changed, it has to stay.
        RawFiles notes{{"rain.txt", rain}, {"cut.csv", "cu"}, {"other.csv", "ot"}, {"back.csv", "whole"}};
        notes.insert(backup("gone", "gone.csv", "gone"));
        notes.insert(backup("back", "back.csv", "whole"));
        notes.insert(backup("cut", "cut.csv", "cut whole"));
        notes.insert(backup("other", "other.csv", "other whole"));
        *row("notes of interrupted rewrites")
            << notes << QList<QByteArray>{"--rate", "85", "rain.txt"} << false << QByteArray() << 0
            << QStringLiteral("警告：改写2个文件没有完成，它们可能不完整；改写前的内容保存在备份中：用备份替换该文件即可恢复，"
                              "不再需要时删除备份所在的文件夹。\n“@dir@/cut.csv”：备份“@dir@/tmp/pluvex-backup-cut/cut.csv”\n"
                              "“@dir@/other.csv”：备份“@dir@/tmp/pluvex-backup-other/other.csv”\n")
            << RawFiles{{"tmp/pluvex-backup-back/", missing},
                        {"tmp/pluvex-backup-back/target", missing},
                        {"tmp/pluvex-backup-back/back.csv", missing}}
            << QByteArray("21.84\n");
    }

    // Runs one row in four steps: lay out the files, set the permissions, run, then compare. The
    // folder is read back and removed before the first check of the result, because a failing
    // check leaves the function at once.
    void cases()
    {
        QFETCH(RawFiles, before);
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(bool, asUser);
        QFETCH(QByteArray, redirect);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(RawFiles, changed);
        QFETCH(QByteArray, out);

        QTemporaryDir work;
        const QByteArray dir = QFile::encodeName(work.path());
        QVERIFY(openToEveryone(dir));
        makeFiles(dir, before);
        // A row may have made tmp itself, for the notes of earlier rewrites, so an existing folder
        // is fine here. Other failures of mkdir are not.
        QVERIFY((::mkdir((dir + "/tmp").constData(), 0777) == 0 || errno == EEXIST) && openToEveryone(dir + "/tmp"));
        // Folders without permissions for the run, given them back for the check.
        QList<QByteArray> restricted;
        // These words describe the set-up and are not shell text. Each setting is applied in turn,
        // as in "readonly:ro;notmp", and the column is cleared afterwards so that nothing of it
        // reaches bash.
        if (redirect.startsWith("unlisted:") || redirect.startsWith("readonly:") || redirect == "notmp") {
            for (const QByteArray &setting : redirect.split(';')) {
                if (setting == "notmp") {
                    QVERIFY(removeFolder(dir + "/tmp"));
                    continue;
                }
                // Both "unlisted:" and "readonly:" are nine bytes long, so a single cut finds the
                // folder's name for either.
                restricted.append(dir + '/' + setting.sliced(9));
                // The files of a folder that refuses new ones stay writable for the run.
                if (setting.startsWith("readonly:")) {
                    for (const QByteArray &name : filesIn(restricted.constLast()).keys())
                        QCOMPARE(::chmod((restricted.constLast() + '/' + name).constData(), 0666), 0);
                }
                // Mode 0 stops listing and entering. Mode 0555 still allows both but refuses new
                // names, which forces the program to rewrite an existing file in place. This comes
                // after the files have been made and given their own modes, since they could not
                // be added later without root.
                QCOMPARE(::chmod(restricted.constLast().constData(), setting.startsWith("unlisted:") ? 0 : 0555), 0);
            }
            redirect.clear();
        }
        const Outcome run = runRaw(dir, arguments, asUser, redirect);
        // Needed when the test is not root: filesIn could not list a folder of mode 0, and the
        // files in one of mode 0555 could not be deleted.
        for (const QByteArray &folder : restricted)
            QCOMPARE(::chmod(folder.constData(), 0755), 0);

        const RawFiles filesAfter = filesIn(dir);
        removeTree(work);
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(run.exitCode == exitCode, qPrintable(err));
        if (message.isEmpty())
            QCOMPARE(err, QString());
        else
            QVERIFY2(err.contains(QString(message).replace(QLatin1String("@dir@"), work.path())), qPrintable(err));
        // Nothing from a file reaches the terminal raw, and no message is unbounded.
        QVERIFY(!run.err.contains('\x1B') && !run.err.contains('\x07') && !run.err.contains('\0'));
        // The row with a field of 4000 characters shows why: only its first 100 characters may be
        // quoted in the message.
        QVERIFY(run.err.size() < 2000);
        QCOMPARE(run.out, out);

        RawFiles after = filesAfter;
        // Drops only the entry of the folder itself, which the test creates for every row.
        // Anything the program leaves inside it is still compared, so a forgotten backup or
        // temporary file fails the case.
        after.remove("tmp/");
        // Each listed entry is checked by its value, or by `missing` if it is to be gone, and then
        // taken out, so that the final comparison covers only the files that should be untouched.
        for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
            QCOMPARE(after.value(it.key(), missing), it.value());
            after.remove(it.key());
        }
        RawFiles unchanged = before;
        for (const QByteArray &name : changed.keys())
            unchanged.remove(name);
        unchanged.remove("tmp/");
        // Brings the layout into the form in which filesIn reports it: a hard link becomes the
        // bytes of the file it names, and "@dir@" becomes the real path. Symbolic links need
        // nothing, as both sides write them as "@link:".
        for (QByteArray &bytes : unchanged) {
            if (bytes.startsWith("@hardlink:"))
                bytes = before.value(bytes.sliced(10));
            bytes.replace("@dir@", dir);
        }
        QCOMPARE(after, unchanged);
    }

    // A helper that dies without an exit code of its own is named, with its status.
    void deadHelperIsNamed()
    {
        QTemporaryDir work;
        const QString cli = work.filePath("pluvex-cli");
        QVERIFY(QFile::copy(QStringLiteral(PLUVEX_CLI), cli));
        makeFiles(QFile::encodeName(work.path()), RawFiles{{"rain.txt", rain}, {"pluvex-cli-gui", "#!/bin/sh\nkill -KILL $$\n"}});
        // makeFiles creates plain files without the right to execute, so without this the helper
        // would fail to start instead of dying while it runs.
        QVERIFY(QFile::setPermissions(work.filePath("pluvex-cli-gui"), QFile::ReadOwner | QFile::ExeOwner));
        QProcess process;
        process.setWorkingDirectory(work.path());
        process.start(cli, {"--area", "100", "--runoff", "0.5", "--rate", "85", "--volume-sheet", "s.docx", "rain.txt"});
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 2);
        QVERIFY2(err.contains(QStringLiteral("pluvex-cli-gui\"异常终止（状态9：被信号或异常结束）")), qPrintable(err));
        // A failed run must not leave an output file that could be taken for a finished sheet.
        QVERIFY(!QFileInfo::exists(work.filePath("s.docx")));
    }

    // A rewrite in place (a folder that refuses new files, a writable all.csv) killed at random
    // moments while it writes: the target is whole, old or new, or its old bytes are in a backup
    // that the next run names; the backup is put back as the README says, and the loop goes on.
    void killedRewrites()
    {
        QTemporaryDir work;
        const QByteArray dir = QFile::encodeName(work.path());
        QVERIFY(openToEveryone(dir));
        // 11 bytes × 750 = 8250 bytes, far fewer than the new contents, which are checked below to
        // exceed a million.
        const QByteArray old = QByteArray("old,bytes\r\n").repeated(750);
        makeFiles(dir, RawFiles{{"rain.txt", manyValues(5000000)}, {"kro/", {}}, {"kro/all.csv", old}, {"tmp/", {}}});
        QVERIFY(openToEveryone(dir + "/tmp") && ::chmod((dir + "/kro/all.csv").constData(), 0666) == 0);
        // Closed last, after the files are in place. The file itself stays writable, so the
        // program can change its bytes but cannot put a new file beside it and rename it.
        QVERIFY(::chmod((dir + "/kro").constData(), 0555) == 0);
        // Tries to create a folder where that should be refused. If it succeeds, the permissions
        // have no effect for this user and the test would prove nothing. Root skips this probe,
        // because the program is then run as nobody.
        if (geteuid() != 0 && ::access((dir + "/kro/new").constData(), F_OK) != 0 && ::mkdir((dir + "/kro/new").constData(), 0700) == 0)
            QSKIP("the folder does not refuse new files");
        const QList<QByteArray> arguments{"--all", "kro/all.csv", "rain.txt"};
        const auto backups = [&] { return QDir(QFile::decodeName(dir + "/tmp")).entryList({"pluvex-backup-*"}, QDir::Dirs); };

        // One whole run: the new bytes, and how long the write lasts once the backup is there.
        QProcess whole;
        QElapsedTimer clock;
        startRaw(whole, dir, arguments);
        // Looks for the backup about every millisecond, with waitForFinished as the pause, and
        // also stops if the program ends first. Reading and calculating are thus kept out of the
        // time measured.
        while (backups().isEmpty() && !whole.waitForFinished(1)) {
        }
        clock.start();
        QVERIFY(whole.waitForFinished(300000));
        // At least 1, so that the range of the random delay below is never empty, even if the
        // write ends within the same millisecond.
        const qint64 writeMs = std::max<qint64>(1, clock.elapsed());
        QCOMPARE(whole.exitCode(), 0);
        const QByteArray fresh = filesIn(dir + "/kro").value("all.csv");
        QVERIFY(fresh.size() > 1000000);
        // A rewrite that succeeds has to remove its own backup. Each round also depends on this,
        // since it takes the first backup folder to appear as its own.
        QVERIFY(backups().isEmpty());

        int oldKept = 0, newWritten = 0, restoredFromBackup = 0, lost = 0;
        const QByteArray target = dir + "/kro/all.csv";
        for (int kill = 0; kill < 20; ++kill) {
            // Restores the starting state for each round. The folder has to be opened before the
            // old file can be replaced, and closed only after the new one has its mode, or the
            // program could write beside the file instead of over it.
            QVERIFY(::chmod((dir + "/kro").constData(), 0755) == 0);
            QFile::remove(QFile::decodeName(target));
            makeFiles(dir, RawFiles{{"kro/all.csv", old}});
            QVERIFY(::chmod(target.constData(), 0666) == 0 && ::chmod((dir + "/kro").constData(), 0555) == 0);

            QProcess process;
            startRaw(process, dir, arguments);
            while (backups().isEmpty() && !process.waitForFinished(1)) {
            }
            // The delay is in microseconds and spread evenly over the measured time. With a write
            // of 80 ms it lies between 0 and 79999, so kills can fall early or late in the write.
            QThread::usleep(QRandomGenerator::global()->bounded(quint32(writeMs * 1000)));
            process.kill();
            process.waitForFinished();
            // Whatever the killed run printed is of no interest; the state of the files decides.
            process.readAll();

            const QByteArray now = filesIn(dir + "/kro").value("all.csv");
            const QStringList left = backups();
            // Each round cleans up after itself, so more than one folder here would mean that a
            // single run had made several backups or that an earlier one was left over.
            QVERIFY(left.size() <= 1);
            const QString folder = left.isEmpty() ? QString() : QFile::decodeName(dir + "/tmp/") + left.first();
            const QString backup = folder + QStringLiteral("/all.csv");
            // A backup whose note of its target is written: the target may have been touched,
            // and the next run names both. Without the note, or with the target still holding
            // the old bytes, the next run removes the folder without a word.
            const bool noted = !left.isEmpty() && QFile::exists(folder + QStringLiteral("/target"));
            if (!left.isEmpty()) {
                // Even a run that only prints the version is expected to report or clear what was
                // left. It runs as the same user as the killed program, so that it has the same
                // access to the backup folder.
                const Outcome next = runRaw(dir, {"--version"}, true);
                const QString err = QString::fromUtf8(next.err);
                // This includes a file that already holds all the new bytes: as long as the backup
                // and its note remain, the warning is expected.
                if (noted && now != old)
                    QVERIFY2(err.contains(QFile::decodeName(target)) && err.contains(backup), qPrintable(err));
                else
                    QVERIFY2(err.isEmpty() && backups().isEmpty(), qPrintable(err));
            }
            // Both results are whole files and count as success. Anything else is partly written
            // and acceptable only if the backup still holds the old bytes.
            if (now == old || now == fresh) {
                ++(now == old ? oldKept : newWritten);
            } else if (noted && readAll(backup) == old) {
                // The user copies the backup back, as the README says.
                QVERIFY(::chmod((dir + "/kro").constData(), 0755) == 0);
                // QFile::copy refuses to overwrite, so the damaged file goes first, and for that
                // the folder had to be opened.
                QFile::remove(QFile::decodeName(target));
                QVERIFY(QFile::copy(backup, QFile::decodeName(target)));
                QCOMPARE(filesIn(dir + "/kro").value("all.csv"), old);
                ++restoredFromBackup;
            } else {
                ++lost;
            }
            // Clears the backup for the next round. When the file still held its old bytes, the
            // run above has already removed the folder, and QDir reports success for a folder that
            // does not exist.
            if (noted)
                QVERIFY(QDir(folder).removeRecursively());
        }
        // A closed folder would keep QTemporaryDir from deleting the file in it when the test is
        // not root.
        QVERIFY(::chmod((dir + "/kro").constData(), 0755) == 0);
        // Printed before the final check, so that the counts are visible even when that check
        // fails.
        qInfo("20 kills within %lld ms of writing: %d old, %d new, %d restored from the backup, %d lost", writeMs,
              oldKept, newWritten, restoredFromBackup, lost);
        QCOMPARE(lost, 0);
    }

    // The read-only folder and the temporary folder on one small file system: a rewrite that
    // does not fit puts the old bytes back; a backup that does not fit leaves the file alone.
    void fullDiskRewrite_data()
    {
        QTest::addColumn<bool>("full"); // the file system is filled before the run
        QTest::addColumn<QString>("message");
        QTest::newRow("the new bytes do not fit") << false << QStringLiteral("无法创建文件\"kro/all.csv\"：");
        QTest::newRow("the backup does not fit") << true << QStringLiteral("无法先备份原文件");
    }

    // The order of events differs between the rows. On the empty disk the backup of 8250 bytes
    // fits and the new contents run out of space; on the filled one the backup itself fails,
    // before the file is touched. Both must end with the old bytes in place and exit code 2.
    void fullDiskRewrite()
    {
        QFETCH(bool, full);
        QFETCH(QString, message);
        QTemporaryDir work;
        const QByteArray dir = QFile::encodeName(work.path());
        QVERIFY(openToEveryone(dir));
        QVERIFY(::mkdir((dir + "/disk").constData(), 0777) == 0);
        QProcess mount;
        // Two megabytes hold the old file and its backup but are meant to be too small for the new
        // contents. The rainfall file stays outside this disk, so its size does not count.
        mount.start("mount", {"-t", "tmpfs", "-o", "size=2m,mode=0777", "tmpfs", QFile::decodeName(dir + "/disk")});
        if (geteuid() != 0 || !mount.waitForFinished() || mount.exitCode() != 0)
            QSKIP("a small file system needs root and permission to mount");
        // Unmounts on every way out, including a failed check. It is declared after `work` and so
        // destroyed before it, which frees the mount point by the time the temporary folder is
        // removed.
        struct Unmount
        {
            QString path;
            ~Unmount() { QProcess::execute(QStringLiteral("umount"), {path}); }
        } unmount{QFile::decodeName(dir + "/disk")};
        const QByteArray old = QByteArray("old,bytes\r\n").repeated(750);
        makeFiles(dir, RawFiles{{"rain.txt", manyValues(5000000)}, {"disk/kro/", {}}, {"disk/kro/all.csv", old},
                                {"disk/tmp/", {}}});
        // Done after the old file and the folders exist, since they would no longer fit. The loop
        // writes blocks until one falls short, which is the sign that the disk is full.
        if (full) {
            FILE *filler = std::fopen((dir + "/disk/filler").constData(), "wb");
            const QByteArray block(4096, 'f');
            while (std::fwrite(block.constData(), 1, std::size_t(block.size()), filler) == std::size_t(block.size())) {
            }
            std::fclose(filler);
        }
        QVERIFY(openToEveryone(dir + "/disk/tmp") && ::chmod((dir + "/disk/kro/all.csv").constData(), 0666) == 0);
        // The folder is closed to new names as in the other rewrites. The links made next lead
        // "kro" and "tmp" to the small disk, so the program uses its ordinary paths while both the
        // output and the backup land there.
        QVERIFY(::chmod((dir + "/disk/kro").constData(), 0555) == 0);
        ::symlink("disk/kro", (dir + "/kro").constData());
        ::rmdir((dir + "/tmp").constData());
        ::symlink("disk/tmp", (dir + "/tmp").constData());

        // Run as nobody, because root could create new files in the closed folder and would not
        // need to rewrite in place.
        const Outcome run = runRaw(dir, {"--all", "kro/all.csv", "rain.txt"}, true);
        const RawFiles after = filesIn(dir + "/disk");

        const QString err = QString::fromUtf8(run.err);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(err.contains(message), qPrintable(err));
        QCOMPARE(after.value("kro/all.csv"), old);
        // The old bytes are back or were never touched, so a backup would serve no purpose, and
        // one cut short by the full disk must not remain either.
        for (const QByteArray &name : after.keys())
            QVERIFY2(!name.startsWith("tmp/pluvex-backup-"), name.constData());
    }
};

// Starts a QCoreApplication, so no display is needed; the tests use only processes and files. The
// .moc file is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestCliEdges)
#include "tst_cliedges.moc"
