#pragma once

#include "export/picturewriter.h"

#include <QMenu>

namespace pluvex {

// The chart's right-button menu: the demo, then the picture formats, then 调蓄容积计算 and
// 年份的影响; each
// picture item carries its kind (1 EMF, 2 WMF, 3 BMP, 4 PNG, 5 SVG) as its data. Its items
// are never disabled.
class ChartMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ChartMenu(QWidget *parent);

Q_SIGNALS:
    void demoRequested();
    void volumeRequested();
    void yearsRequested();
    void pictureRequested(pluvex::PictureFormat format);

private:
    QAction *addItem(const char *name, const QString &caption, int tag);
    void addPictureItem(const char *name, const QString &caption, int tag, PictureFormat format);
};

} // namespace pluvex
