#include "clioptiontable.h"

#include "clitexts.h"

#include "core/rainunit.h"

#include <QRegularExpression>

namespace pluvex {

namespace {

// "WxH" with both sides from 1 to 10000 pixels.
std::optional<QSize> pictureSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > 10000 || size.height() > 10000)
        return std::nullopt;
    return size;
}

// A whole number from `low` to `high`, written in plain digits.
std::optional<qint64> wholeNumber(const QString &text, qint64 low, qint64 high)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const qint64 number = text.toLongLong();
    if (number < low || number > high)
        return std::nullopt;
    return number;
}

QCommandLineOption option(const QString &name, const QString &valueName, const QString &help)
{
    return QCommandLineOption(name, help, valueName);
}

// The error of a value that is not one of the forms the option takes.
QString notAValue(const QString &name, const QString &expected, const QString &given)
{
    return clitexts::badValue.arg(QStringLiteral("--") + name, expected, given);
}

// An option whose value is a path or a name, stored as given.
CliOption textOption(const QString &name, const QString &valueName, const QString &help, QString CliOptions::*target)
{
    return {option(name, valueName, help), [target](CliReading &reading, const QString &value) {
                reading.options.*target = value;
                return QString();
            }};
}

CliOption readOffOption(const QString &name, const QString &valueName, const QString &help, ReadOffKind kind)
{
    CliOption row{option(name, valueName, help), [kind](CliReading &reading, const QString &value) {
                      reading.readOffs.emplace_back(kind, value);
                      return QString();
                  }};
    row.repeatable = true;
    row.notWithSummary = clitexts::summaryWritesOnlyItsFile;
    return row;
}

// An option of the volume method, kept with its place among the read-offs.
CliOption volumeOption(const QString &name, const QString &valueName, const QString &help)
{
    CliOption row{option(name, valueName, help), [name](CliReading &reading, const QString &value) {
                      addVolumeOption(reading.options.volume, QStringLiteral("--") + name, value,
                                      qsizetype(reading.readOffs.size()));
                      return QString();
                  }};
    row.notWithSummary = clitexts::summaryWritesOnlyItsFile;
    return row;
}

std::vector<CliOption> makeTable()
{
    std::vector<CliOption> table;
    table.push_back({option(QStringLiteral("format"), QStringLiteral("auto|plain|cma|portal"),
                            QStringLiteral("输入的格式（默认 auto，按内容识别）：plain 每行\n"
                                           "一个数值，cma 国家站日值数据集，portal 数据门户")),
                     [](CliReading &reading, const QString &value) {
                         const std::optional<DataFormat> format = dataFormatNamed(value);
                         if (!format)
                             return notAValue(QStringLiteral("format"),
                                              QStringLiteral("格式 auto、plain、cma 或 portal"), value);
                         reading.options.format = *format;
                         return QString();
                     }});

    CliOption unit{option(QStringLiteral("unit"), QStringLiteral("mm|0.1mm"),
                          QStringLiteral("单列数据文件中数值的单位（默认 mm）")),
                   [](CliReading &reading, const QString &value) {
                       if (value == QLatin1String("mm"))
                           reading.options.unit = RainUnitMillimetre;
                       else if (value == QLatin1String("0.1mm"))
                           reading.options.unit = RainUnitTenthMillimetre;
                       else
                           return notAValue(QStringLiteral("unit"), QStringLiteral("单位 mm 或 0.1mm"), value);
                       return QString();
                   }};
    unit.notWithStation = clitexts::stationsInMillimetres;
    unit.notWithSummary = clitexts::stationsInMillimetres;
    table.push_back(unit);

    CliOption separator{option(QStringLiteral("decimal-separator"), QStringLiteral("字符"),
                               QStringLiteral("读入和打印的数值的小数点（默认：系统的设置）")),
                        [](CliReading &reading, const QString &value) {
                            if (value.size() != 1)
                                return notAValue(QStringLiteral("decimal-separator"), QStringLiteral("一个字符"),
                                                 value);
                            reading.options.separator = value.at(0);
                            return QString();
                        }};
    separator.notWithSummary = clitexts::summaryDecimalPoint;
    table.push_back(separator);

    CliOption station = textOption(QStringLiteral("station"), QStringLiteral("区站号"),
                                   QStringLiteral("计算这个站点的日降雨量序列"), &CliOptions::station);
    station.notWithSummary = clitexts::summaryHasEveryStation;
    table.push_back(station);

    CliOption years{option(QStringLiteral("years"), QStringLiteral("年份"),
                           QStringLiteral("采用的年份，如 1991-2020，或一年 1991\n"
                                          "（默认：有数据的最近30年）")),
                    [](CliReading &reading, const QString &value) {
                        reading.options.years = parseYearRange(value);
                        if (!reading.options.years)
                            return notAValue(QStringLiteral("years"), clitexts::yearsForm, value);
                        return QString();
                    }};
    years.onlyWithStations = clitexts::yearsOfStations;
    table.push_back(years);

    table.push_back(textOption(QStringLiteral("summary"), QStringLiteral("文件"),
                               QStringLiteral("把每个站点的设计降雨量写入汇总文件（GBK）"), &CliOptions::summaryPath));

    CliOption windows = textOption(QStringLiteral("windows"), QStringLiteral("文件"),
                                   QStringLiteral("把每个连续N年的移动窗口的设计降雨量写入CSV\n"
                                                  "文件（GBK），从有数据的第一年到最后一年"),
                                   &CliOptions::windowsPath);
    windows.notWithSummary = clitexts::summaryWritesOnlyItsFile;
    table.push_back(windows);
    table.push_back({option(QStringLiteral("window-years"), QStringLiteral("N"),
                            QStringLiteral("移动窗口的年数（默认 30）")),
                     [](CliReading &reading, const QString &value) {
                         const std::optional<qint64> years = wholeNumber(value, 1, 100);
                         if (!years)
                             return notAValue(QStringLiteral("window-years"), clitexts::windowYearsForm, value);
                         reading.options.windowYears = int(*years);
                         reading.options.windowYearsGiven = true;
                         return QString();
                     }});
    CliOption band = textOption(QStringLiteral("band"), QStringLiteral("文件"),
                                QStringLiteral("把所选年份（默认最近30年）设计降雨量的重抽样\n"
                                               "区间写入CSV文件（GBK）。每次有放回地重抽同样\n"
                                               "多的年份，每年的日值整体保留，区间为各次结果\n"
                                               "的5%到95%分位数。它反映年份抽样带来的波动，\n"
                                               "不反映气候的变化"),
                                &CliOptions::bandPath);
    band.notWithSummary = clitexts::summaryWritesOnlyItsFile;
    table.push_back(band);
    table.push_back({option(QStringLiteral("band-runs"), QStringLiteral("次数"),
                            QStringLiteral("重抽样的次数（默认 1000）")),
                     [](CliReading &reading, const QString &value) {
                         const std::optional<qint64> runs = wholeNumber(value, minimumBandRuns, 100000);
                         if (!runs)
                             return notAValue(QStringLiteral("band-runs"), clitexts::bandRunsForm, value);
                         reading.options.bandRuns = int(*runs);
                         return QString();
                     }});
    table.push_back({option(QStringLiteral("seed"), QStringLiteral("整数"),
                            QStringLiteral("重抽样的随机种子（默认 1）；同一种子得出同样\n"
                                           "的区间")),
                     [](CliReading &reading, const QString &value) {
                         bool ok = false;
                         const quint64 seed = value.toULongLong(&ok);
                         if (!ok || value.startsWith(QLatin1Char('+')))
                             return notAValue(QStringLiteral("seed"), clitexts::seedForm, value);
                         reading.options.seed = seed;
                         return QString();
                     }});

    for (CliOption row : {textOption(QStringLiteral("all"), QStringLiteral("文件"),
                                     QStringLiteral("写出全部数据CSV文件；- 写到标准输出，代替\n"
                                                    "标准数据表"),
                                     &CliOptions::allDataPath),
                          textOption(QStringLiteral("standard"), QStringLiteral("文件"),
                                     QStringLiteral("写出标准数据CSV文件；- 同上（--all 和\n"
                                                    "--standard 只能有一个是 -）"),
                                     &CliOptions::standardPath),
                          textOption(QStringLiteral("report"), QStringLiteral("文件"),
                                     QStringLiteral("写出详细计算书（.docx 或 .dotx）"), &CliOptions::reportPath),
                          textOption(QStringLiteral("chart"), QStringLiteral("文件"),
                                     QStringLiteral("把曲线图存为图片，扩展名决定格式：.emf、\n"
                                                    ".wmf、.bmp、.png 或 .svg"),
                                     &CliOptions::chartPath)}) {
        row.notWithSummary = clitexts::summaryWritesOnlyItsFile;
        table.push_back(row);
    }

    table.push_back({option(QStringLiteral("size"), QStringLiteral("宽x高"),
                            QStringLiteral("图片的大小，以像素计，每边1到10000\n"
                                           "（默认 513x472）")),
                     [](CliReading &reading, const QString &value) {
                         const std::optional<QSize> size = pictureSize(value);
                         if (!size)
                             return notAValue(QStringLiteral("size"), clitexts::sizeForm, value);
                         reading.options.chartSize = *size;
                         return QString();
                     }});

    table.push_back(readOffOption(QStringLiteral("rate"), QStringLiteral("控制率"),
                                  QStringLiteral("打印控制率（0到100，如 85）的设计降雨量，\n"
                                                 "代替标准数据表"),
                                  ReadOffKind::DesignRainfall));
    table.push_back(readOffOption(QStringLiteral("depth"), QStringLiteral("日降雨量"),
                                  QStringLiteral("打印日降雨量（如 20）的控制率，代替标准\n"
                                                 "数据表（--rate 和 --depth 可以重复，按给出\n"
                                                 "的顺序打印）"),
                                  ReadOffKind::ControlRate));

    CliOption city = textOption(QStringLiteral("city"), QStringLiteral("城市"),
                                QStringLiteral("代替输入文件，用《海绵城市建设技术指南》表F2-1\n"
                                               "中这个城市的设计降雨量：--rate 只能是 60、70、\n"
                                               "75、80 或 85"),
                                &CliOptions::city);
    city.notWithStation = clitexts::cityInPlaceOfInput;
    city.notWithSummary = clitexts::cityInPlaceOfInput;
    table.push_back(city);

    for (CliOption row : {volumeOption(QStringLiteral("area"), QStringLiteral("面积"),
                                       QStringLiteral("汇水面积，以平方米计；与 --runoff 一起时，每行\n"
                                                      "--rate 还打印调蓄容积：17.83,160.47")),
                          volumeOption(QStringLiteral("runoff"), QStringLiteral("系数"),
                                       QStringLiteral("综合雨量径流系数（0到1）")),
                          volumeOption(QStringLiteral("surfaces"), QStringLiteral("文件"),
                                       QStringLiteral("各下垫面的CSV文件，表头为\n"
                                                      "下垫面,面积(平方米),雨量径流系数\n"
                                                      "（代替 --area 和 --runoff）")),
                          volumeOption(QStringLiteral("storage"), QStringLiteral("容积"),
                                       QStringLiteral("打印调蓄容积（立方米）达到的设计降雨量和\n"
                                                      "控制率：17.83,85.00%（可以重复）；小于\n"
                                                      "--rate 所需的调蓄容积时退出码为1")),
                          volumeOption(QStringLiteral("volume-project"), QStringLiteral("文件"),
                                       QStringLiteral("调蓄容积项目文件（JSON）：打印各汇水分区和\n"
                                                      "全场地的 分区,H,V[,Vs,Hs,控制率,结论]；\n"
                                                      "未达标时退出码为1")),
                          volumeOption(QStringLiteral("volume-sheet"), QStringLiteral("文件"),
                                       QStringLiteral("写出调蓄容积计算书（.docx 或 .pdf），目标取\n"
                                                      "项目的或第一个 --rate")),
                          volumeOption(QStringLiteral("simulate"), QString(),
                                       QStringLiteral("连续模拟校核：按全部日降雨量逐日计算各设施\n"
                                                      "的蓄水和排空，在各分区和全场地的行后打印\n"
                                                      "逐日控制率、最不利年及其控制率、按相同排空\n"
                                                      "达到目标所需的调蓄容积和结论；未达标时在\n"
                                                      "标准错误上写明，退出码为1")),
                          volumeOption(QStringLiteral("capture-curves"), QStringLiteral("文件"),
                                       QStringLiteral("写出按排空时间的控制率曲线（CSV）：设计降雨量\n"
                                                      "1mm起每1mm一行，各排空时间的控制率（%）")),
                          volumeOption(QStringLiteral("emptying-hours"), QStringLiteral("小时"),
                                       QStringLiteral("--capture-curves 的排空时间（默认 24,48,72）；\n"
                                                      "与 --simulate 和 --storage 一起时是该调蓄\n"
                                                      "容积的排空时间（默认一天内排空）"))}) {
        row.repeatable = row.option.names().constFirst() == QLatin1String("storage");
        table.push_back(row);
    }

    table.emplace_back(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("显示本帮助")));
    table.emplace_back(QCommandLineOption(QStringLiteral("version"), QStringLiteral("显示版本")));
    return table;
}

} // namespace

const std::vector<CliOption> &cliOptionTable()
{
    static const std::vector<CliOption> table = makeTable();
    return table;
}

QString optionName(const QCommandLineOption &option)
{
    return QStringLiteral("--") + option.names().constLast();
}

} // namespace pluvex
