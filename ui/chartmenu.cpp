/*
 * Builds the chart's context menu and turns each chosen action into a signal; the menu itself
 * writes no picture and opens no window. The constructor adds the items through two helpers, which
 * give each its object name and its number as data.
 */
#include "chartmenu.h"

#include "uitexts.h"

namespace pluvex {

ChartMenu::ChartMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("PopupMenu1"));
    QAction *demoItem = addItem("MenuDemo", texts::demo, 0);
    connect(demoItem, &QAction::triggered, this, &ChartMenu::demoRequested);
    addSeparator()->setObjectName(QStringLiteral("N1"));
    addPictureItem("Menu_Saveas", texts::saveEmf, 1, PictureFormat::Emf);
    addPictureItem("WMF1", texts::saveWmf, 2, PictureFormat::Wmf);
    addPictureItem("BMP1", texts::saveBmp, 3, PictureFormat::Bmp);
    addSeparator();
    addPictureItem("PNG1", texts::savePng, 4, PictureFormat::Png);
    addPictureItem("SVG1", texts::saveSvg, 5, PictureFormat::Svg);
    addSeparator();
    QAction *volumeItem = addItem("MenuVolume", volumeuitexts::openVolumeMenu, 0);
    // F6, beside F5 for 计算, opens it from anywhere in the window, not only from this menu.
    volumeItem->setShortcut(QKeySequence(Qt::Key_F6));
    volumeItem->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only through a widget that holds the action, and the menu is hidden most of
    // the time, so the parent gets the action too. The parent must therefore not be null.
    parent->addAction(volumeItem);
    connect(volumeItem, &QAction::triggered, this, &ChartMenu::volumeRequested);
    QAction *yearsItem = addItem("MenuYears", texts::yearsMenu, 0);
    connect(yearsItem, &QAction::triggered, this, &ChartMenu::yearsRequested);
}

QAction *ChartMenu::addItem(const char *name, const QString &caption, int tag)
{
    QAction *item = addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setData(tag);
    return item;
}

void ChartMenu::addPictureItem(const char *name, const QString &caption, int tag, PictureFormat format)
{
    QAction *item = addItem(name, caption, tag);
    // The format is captured by value, because triggered() does not say which picture was meant.
    connect(item, &QAction::triggered, this, [this, format] { Q_EMIT pictureRequested(format); });
}

} // namespace pluvex
