#include "Demofotos.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace Demofotos {

bool SchrijfKlasfotos(const QString& fotoMap)
{
    if (fotoMap.isEmpty())
        return false;
    const QDir map(QDir(fotoMap).filePath(QStringLiteral("DKO")));
    if (!QDir().mkpath(map.path()))
        return false;
    bool goed = true;
    for (int i = 1; i <= 10; ++i) {
        const QString file = map.filePath(QStringLiteral("pianoklas%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        if (QFileInfo::exists(file))
            continue;
        // A portrait-shaped card of its own colour with its number.
        QImage beeld(96, 128, QImage::Format_RGB32);
        beeld.fill(QColor::fromHsv((i * 36) % 360, 90, 230));
        QPainter painter(&beeld);
        painter.setPen(Qt::black);
        painter.drawEllipse(QRect(28, 18, 40, 48));
        painter.drawRoundedRect(QRect(18, 72, 60, 48), 12, 12);
        painter.drawText(beeld.rect().adjusted(0, 0, -4, -4), Qt::AlignRight | Qt::AlignBottom, QString::number(i));
        painter.end();
        goed = beeld.save(file, "JPG") && goed;
    }
    return goed;
}

} // namespace Demofotos
