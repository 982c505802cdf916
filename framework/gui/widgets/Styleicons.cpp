/*
 * Hands out icons that hold only a picture number until something draws or measures them.
 * StandardIcon keeps one QIcon per picture in a static table; the engine behind it gets the real
 * icon through Icon() and passes the request on to it.
 */
#include "widgets/Styleicons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>

namespace {

// Draws the style's picture, asked from the style the first time it is needed.
class TStyleIconEngine final : public QIconEngine
{
public:
    explicit TStyleIconEngine(QStyle::StandardPixmap picture)
        : FPicture(picture)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // Answers without asking the style, so that a mere null test does not fetch the picture.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TStyleIconEngine"); }
    QIconEngine* clone() const override { return new TStyleIconEngine(FPicture); }

private:
    const QIcon& Icon()
    {
        // A fetched icon is kept even if the application's style changes later; a null one is
        // asked for again at the next use.
        if (FIcon.isNull())
            FIcon = QApplication::style()->standardIcon(FPicture);
        return FIcon;
    }

    QStyle::StandardPixmap FPicture;
    QIcon FIcon;
};

} // namespace

QIcon Styleicons::StandardIcon(QStyle::StandardPixmap picture)
{
    static QHash<int, QIcon> icons;
    auto it = icons.find(int(picture));
    if (it == icons.end())
        it = icons.insert(int(picture), QIcon(new TStyleIconEngine(picture)));
    // Copies of a QIcon share its engine, so one fetch serves them.
    return it.value();
}
