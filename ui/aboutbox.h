#pragma once

class QWidget;

namespace pluvex {

// 关于: the version, the licences of pluvex and of what it ships, and the guideline it follows.
void showAbout(QWidget *parent);

} // namespace pluvex
