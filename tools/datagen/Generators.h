#pragma once

#include <QString>
#include <QStringList>

// Each writes its files under dir and returns the errors met, empty when all went well.

// The pictures the windows carry in their resources (persotype0.gif, badge1.gif, ...).
QStringList writeWindowPictures(const QString &dir);

// The data directory PkMnPics: species and Unown pictures, Spinda, the bag and about pictures.
QStringList writeDataPictures(const QString &dir);

// PkMnPics/Feebas: the Route 119 picture and the tile file.
QStringList writeFeebas(const QString &dir);
