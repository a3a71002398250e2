#pragma once

#include <QString>

// The texts of the user guide's window and of 关于.
namespace pluvex::helptexts {

inline const QString guideTitle = QStringLiteral("使用说明");
inline const QString guideLink = QStringLiteral("使用说明（F1）");
inline const QString guideLinkHint = QStringLiteral("打开使用说明：载入数据、计算、导出、调蓄容积、年份的影响和计算方法\n快捷键：F1");
inline const QString contents = QStringLiteral("目录");
inline const QString back = QStringLiteral("后退");
inline const QString forward = QStringLiteral("前进");
inline const QString about = QStringLiteral("关于");
inline const QString close = QStringLiteral("关闭");
inline const QString aboutHint = QStringLiteral("版本、许可证和计算依据");
inline const QString aboutTitle = QStringLiteral("关于 年径流总量控制率计算");
// %1 the program's version, %2 its build version, %3 Qt's version at run time.
inline const QString aboutText = QStringLiteral(
    "<h3>年径流总量控制率计算（pluvex）</h3>"
    "<p>版本：%1（%2），使用 Qt %3</p>"
    "<p><b>计算依据</b><br>《海绵城市建设技术指南——低影响开发雨水系统构建（试行）》"
    "（住房和城乡建设部，2014年10月）：年径流总量控制率的统计方法见附录2（第65页），"
    "容积法 V = 10·H·φ·F 见式(4-1)，雨量径流系数见表4-3。</p>"
    "<p><b>许可证</b><br>pluvex 依 GNU 通用公共许可证第 3 版或更新版本（GPL-3.0-or-later）发布，"
    "不提供任何担保。随附的组件：</p>"
    "<ul>"
    "<li>Qt Core、Gui、Widgets、Svg：GNU 宽通用公共许可证第 3 版（LGPL-3.0）</li>"
    "<li>Qt Charts：GNU 通用公共许可证第 3 版（GPL-3.0）</li>"
    "<li>Windows 版另带 zlib（zlib 许可证）、libzip（BSD-3-Clause）、MinGW-w64 运行库"
    "（GCC 运行库例外、winpthreads 的 MIT 许可证）</li>"
    "</ul>"
    "<p>许可证全文：Windows 版在程序文件夹的 LICENSES 文件夹中，源代码中为 COPYING 文件。</p>");

} // namespace pluvex::helptexts
