#include "Sluitknop.h"
#include "rtl/Named.h"

#include <QBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace Sluitknop {

void Voeg(QWidget& screen, QBoxLayout* layout)
{
    auto* sluiten = Named<QPushButton>(QStringLiteral("BSluiten"), QStringLiteral("Sluiten"), &screen);
    layout->addWidget(sluiten, 0, Qt::AlignRight);
    QObject::connect(sluiten, &QPushButton::clicked, &screen, [&screen] { screen.close(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &screen);
    QObject::connect(escape, &QShortcut::activated, &screen, [&screen] { screen.close(); });
}

} // namespace Sluitknop
