/*
 * Shows one question in an embedded frame and lets the user try an answer, which is not written
 * back to the dataset. LoadFromDataset copies the row into the frame's fields and has the frame
 * load them. From then on, each change of the answer text or of the current list row leads to
 * UpdateOK, which decides whether the OK button is enabled.
 */
#include "Frmpersoontestvraag.h"

#include "Frapersoontestvraag.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TPersoonTestVraagForm::TPersoonTestVraagForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Test vragen"));
    FFrame = new TPersoonTestVraagFrame(this);
    FFrame->OnAntwoordChanged = [this] { UpdateOK(); };
    connect(FFrame->LBMeerkeuze1(), &QListWidget::currentRowChanged, this, [this] { UpdateOK(); });
    connect(FFrame->LBMeerkeuzeN(), &QListWidget::currentRowChanged, this, [this] { UpdateOK(); });
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    FOK = Basescreens::AddButton(this, buttons, QStringLiteral("&OK"), QStringLiteral("BOK"), true);
    FCancel = Basescreens::AddButton(this, buttons, QStringLiteral("&Cancel"), QStringLiteral("BCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFrame, 1);
    layout->addLayout(buttons);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(560, 460);
}

TPersoonTestVraagForm::~TPersoonTestVraagForm() = default;

// The dataset is only read, at its current row, so the caller must have placed it on a question
// first.
void TPersoonTestVraagForm::LoadFromDataset(TDataSet& dataSet)
{
    FFrame->sVraag = dataSet.FieldByName(QStringLiteral("VDD_OMSCHRIJVING"))->AsString();
    FFrame->iTypeVraag = dataSet.FieldByName(QStringLiteral("VDD_TYPEVRAAG"))->AsInteger();
    FFrame->sDetails = Frapersoontestvraag::Regels(dataSet.FieldByName(QStringLiteral("VDD_LIJST"))->AsString());
    FFrame->iTekstBij = dataSet.FieldByName(QStringLiteral("VDD_FLAGS"))->AsInteger();
    FFrame->bVerplicht = dataSet.FieldByName(QStringLiteral("VDD_VERPLICHT"))->AsString() == QLatin1String("+");
    // Leftovers of an earlier question are wiped before Load, so the preview starts unanswered.
    FFrame->sAntwoordTekst.clear();
    FFrame->iAntwoordInteger = -1;
    FFrame->bAlleenLezen = false;
    FFrame->Load(false);
    // Called explicitly, because a load that changes no current row emits no signal.
    UpdateOK();
}

// An optional question is acceptable at once. A mandatory one of type 0 needs a text the frame
// accepts, and one of type 1 or 2 a current row; Qt reports row -1 when there is none.
void TPersoonTestVraagForm::UpdateOK()
{
    bool ok = !FFrame->bVerplicht;
    if (!ok) {
        switch (FFrame->iTypeVraag) {
        case 0:
            ok = FFrame->CheckAntwoordTekstOK();
            break;
        case 1:
        case 2:
            ok = FFrame->AntwoordLijst() && FFrame->AntwoordLijst()->currentRow() >= 0;
            break;
        default:
            break;
        }
    }
    FOK->setEnabled(ok);
}
