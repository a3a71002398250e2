#include "clihelp.h"

#include "clioptiontable.h"

#include <QStringList>

namespace pluvex {

namespace {

const QString usage = QStringLiteral("用法：pluvex-cli [选项] 输入\n"
                                     "      pluvex-cli --station 区站号 [--years 年份] [选项] 路径…\n"
                                     "      pluvex-cli --summary 文件 [--years 年份] 路径…\n"
                                     "\n"
                                     "由日降雨量计算年径流总量控制率曲线，打印标准数据表（5%～95%的设计降雨量）。\n"
                                     "输入是每行一个日降雨量的文本文件，- 读标准输入。路径是站点数据：国家站日值\n"
                                     "数据集的月降水文件（PRE-13011）或数据门户的CSV文件，或存放它们的文件夹；\n"
                                     "--station 计算一个站点，--summary 汇总所有站点。\n"
                                     "\n"
                                     "选项：\n");

const QString afterOptions =
    QStringLiteral("\n"
                   "站点数据的代码（国家站日值数据集以0.1mm计，数据门户以mm计）：\n"
                   "  32700，门户 999990           微量降水，按0计\n"
                   "  32000～32699                 纯雾露霜，按0计\n"
                   "  31XXX                        雨雪，按XXX（0.1mm）计\n"
                   "  30XXX                        纯降雪，剔除\n"
                   "  32766，门户 999999、999998   缺测，剔除\n"
                   "  门户 999000 以上的其他值     代码，剔除\n"
                   "  质量控制码 8 / 2             缺测 / 错误，剔除\n"
                   "单列数据文件中若有这些代码、负值、超过2000mm的日降雨量，或单位为0.1mm而数值\n"
                   "多带小数，仍然计算，但先在标准错误上写出以\"警告\"开头的行（注明行号）。\n"
                   "\n"
                   "质量摘要：--station 先在标准错误上写出站点采用的年份，读入和采用的日数（微量\n"
                   "和纯雾露霜按0计），剔除的缺测、错误和纯降雪日数，无记录的日数，重复记录的日\n"
                   "数，以及缺测、错误和无记录超过10%的年份；不足30年时再写一行警告。\n"
                   "\n"
                   "汇总文件（--summary）：GBK编码的CSV文件（CR LF，小数点总是\".\"），Excel可直接\n"
                   "打开；每个站点一行，按区站号排列：区站号、起始年、终止年、有效日数、\n"
                   "缺测日数、5%～95%的设计降雨量（mm，与各站点的标准数据表相同）和缺测超过10%\n"
                   "的年份。"
                   "无法计算的站点写出原因；没有一个站点能计算时退出码为1；\n"
                   "--summary - 写到标准输出。\n"
                   "\n"
                   "输出文件不能是输入文件，也不能是另一个输出文件；文件写完整后才替换原文件。\n"
                   "\n"
                   "退出码：0 成功；1 数据无法计算（有不是数字的数值、数值过大，或没有大于2mm\n"
                   "的日降雨量：不写任何文件），或调蓄容积、连续模拟校核未达标；2 用法错误，\n"
                   "或文件、标准输入输出无法读写。\n");

// Where the help lines of the options begin.
constexpr int helpColumn = 28;

// The columns a text takes in a terminal: two for each wide (CJK, full-width) character.
int columns(const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 ? 2 : 1;
    return width;
}

QString optionLines(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString head = QStringLiteral("  ") + names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        head += QLatin1Char(' ') + option.valueName();
    const QStringList help = option.description().split(QLatin1Char('\n'));
    const QString indent(helpColumn, QLatin1Char(' '));
    QString text;
    if (columns(head) + 2 > helpColumn)
        text = head + QLatin1Char('\n') + indent;
    else
        text = head + QString(helpColumn - columns(head), QLatin1Char(' '));
    text += help.join(QLatin1Char('\n') + indent) + QLatin1Char('\n');
    return text;
}

} // namespace

QString cliHelp()
{
    QString text = usage;
    for (const CliOption &row : cliOptionTable())
        text += optionLines(row.option);
    return text + afterOptions;
}

QString cliVersion()
{
    return QStringLiteral("pluvex-cli " PLUVEX_VERSION "\n");
}

} // namespace pluvex
