/*
 * Lets the user pick one source weekday and tick target weekdays. A day number from 1 to 7 links
 * the parts: it is the list row plus one, the tag of a check box and the bit number in the result
 * of GetDagen. Moving the selection runs SourceChanged, which keeps the source day out of the
 * targets.
 */
#include "Dlgkopieerstageuurrooster.h"

#include "Pickerbasis.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TKopieerStageUurroosterForm::TKopieerStageUurroosterForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Kopieer uurrooster"));
    FVan = Named<QListWidget>(QStringLiteral("LBKopieerVan"), this);
    FVan->addItems({QStringLiteral("Maandag"), QStringLiteral("Dinsdag"), QStringLiteral("Woensdag"),
                    QStringLiteral("Donderdag"), QStringLiteral("Vrijdag"), QStringLiteral("Zaterdag"),
                    QStringLiteral("Zondag")});
    auto* vanLabel = new QLabel(QStringLiteral("&Kopieer van"), this);
    vanLabel->setBuddy(FVan);

    auto* naar = new QGroupBox(QStringLiteral("Naar"), this);
    auto* naarLayout = new QVBoxLayout(naar);
    const QStringList captions = {QStringLiteral("&Maandag"),  QStringLiteral("&Dinsdag"),
                                  QStringLiteral("&Woensdag"), QStringLiteral("Do&nderdag"),
                                  QStringLiteral("&Vrijdag"),  QStringLiteral("&Zaterdag"),
                                  QStringLiteral("Z&ondag")};
    for (int dag = 1; dag <= 7; ++dag) {
        auto* box = Named<QCheckBox>(QStringLiteral("CBDag%1").arg(dag), captions.at(dag - 1), naar);
        Basescreens::SetTag(*box, dag);
        naarLayout->addWidget(box);
        FBoxes.append(box);
    }
    auto* links = new QVBoxLayout();
    links->addWidget(vanLabel);
    links->addWidget(FVan);
    auto* boven = new QHBoxLayout();
    boven->addLayout(links);
    boven->addWidget(naar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    // Closes without checking the choice, so a caller can receive day 0 or an empty set.
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FVan, &QListWidget::currentRowChanged, this, [this] { SourceChanged(); });
}

TKopieerStageUurroosterForm::~TKopieerStageUurroosterForm() = default;

int TKopieerStageUurroosterForm::GetDag() const
{
    return FVan->currentRow() + 1;
}

void TKopieerStageUurroosterForm::SetDag(int dag)
{
    FVan->setCurrentRow(dag - 1);
}

QCheckBox* TKopieerStageUurroosterForm::Box(int dag) const
{
    return Basescreens::BoxWithTag(FBoxes, dag);
}

quint8 TKopieerStageUurroosterForm::GetDagen() const
{
    // Monday and Wednesday ticked give 2 + 8 = 10. Bit 0 stays clear, and day 7 uses the top bit
    // of the quint8, so the set has no room for an eighth day.
    quint8 dagen = 0;
    for (const QCheckBox* box : FBoxes) {
        const int dag = Basescreens::Tag(*box);
        if (dag >= 1 && dag <= 7 && box->isChecked())
            dagen |= quint8(1u << dag);
    }
    return dagen;
}

// A box that was cleared as the source day becomes tickable again when the source moves on, but
// its old tick does not come back. With no source chosen, bron is 0, no tag matches and the seven
// boxes are enabled.
void TKopieerStageUurroosterForm::SourceChanged()
{
    const int bron = GetDag();
    for (QCheckBox* box : FBoxes) {
        const bool eigenDag = Basescreens::Tag(*box) == bron;
        if (eigenDag)
            box->setChecked(false);
        box->setEnabled(!eigenDag);
    }
}
