#pragma once

#include "PictureWriters.h"

#include <QImage>
#include <QString>
#include <QStringList>

// Writes pictures under dir with the project's own writers, collecting the errors met.
struct Writer
{
    QString dir;
    QStringList errors;
    void operator()(const QImage &image, const QString &name)
    {
        const QString error = orvelink::pictures::save(image, dir + QLatin1Char('/') + name);
        if (!error.isEmpty())
            errors << error;
    }
};

// Each writes its files under dir and returns the errors met, empty when all went well.

// The pictures the windows carry in their resources (persotype0.gif, badge1.gif, ...).
QStringList writeWindowPictures(const QString &dir);

// The data directory PkMnPics: species and Unown pictures, Spinda, the bag and about pictures.
QStringList writeDataPictures(const QString &dir);

// PkMnPics/Feebas: the Route 119 picture and the tile file.
QStringList writeFeebas(const QString &dir);

// The program's icon for the desktop, one PNG per size: icon16.png ... icon512.png.
QStringList writeIcons(const QString &dir);
