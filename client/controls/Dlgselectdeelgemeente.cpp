#include "Dlgselectdeelgemeente.h"

#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSelectDeelgemeenteForm::TSelectDeelgemeenteForm(QWidget* parent) : TQumoForm(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    SetCaption(QStringLiteral("Selecteer deelgemeente"));
    LTitel = new QLabel(this);
    LTitel->setObjectName(QStringLiteral("LTitel"));
    QFont bold = LTitel->font();
    bold.setBold(true);
    LTitel->setFont(bold);
    GDeelgemeentes = new TQumoDBgrid(this);
    GDeelgemeentes->setObjectName(QStringLiteral("GDeelgemeentes"));
    GDeelgemeentes->OnDblClick = [this] { SetModalResult(mrOk); };
    BOK = new QPushButton(QStringLiteral("&OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    BAnnuleer = new QPushButton(QStringLiteral("&Annuleren"), this);
    BAnnuleer->setObjectName(QStringLiteral("BAnnuleer"));
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(BAnnuleer, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LTitel);
    layout->addWidget(GDeelgemeentes, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BAnnuleer);
    layout->addLayout(buttons);
    resize(820, 360);
}

TSelectDeelgemeenteForm::~TSelectDeelgemeenteForm() = default;

void TSelectDeelgemeenteForm::SetDS(TDataSource* source)
{
    FDS = source;
    GDeelgemeentes->SetDataSource(source);
    TDataSet* dataSet = source ? source->DataSet() : nullptr;
    if (!dataSet || !dataSet->Active())
        return;
    // The grid shows the caller's fields under these titles, whatever the
    // rows came with.
    struct TColumn
    {
        const char* Field;
        const char* Title;
        int Width;
    };
    static const TColumn columns[] = {{"GM_ID", "Gemeente Id", 0},
                                      {"GM_POSTNUMMER", "Postnummer", 75},
                                      {"GM_DEELGEMEENTE", "Deelgemeente", 350},
                                      {"GM_FUSIEGEMEENTE", "Fusiegemeente", 350}};
    // Titles, widths and the hidden id are the fields'.
    dataSet->DisableControls();
    for (const TColumn& column : columns)
        if (TField* f = dataSet->FindField(QString::fromLatin1(column.Field))) {
            f->SetDisplayLabel(QString::fromUtf8(column.Title));
            if (column.Width == 0)
                f->SetVisible(false);
            else
                f->SetDisplayPixels(column.Width);
        }
    dataSet->EnableControls();
}

void TSelectDeelgemeenteForm::FormShow()
{
    LTitel->setText(FTitel);
}

void TSelectDeelgemeenteForm::showEvent(QShowEvent* event)
{
    FormShow();
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    TQumoForm::showEvent(event);
}
