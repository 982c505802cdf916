/*
 * Shows the members of a team with a tick box each, plus a subject, a message to edit and a
 * read-only text. The ticks live in the caller's TPersoonDatas: SetPersoonData fills the list from
 * it, the itemChanged handler writes each tick back at once, and Ontvangers collects the addresses
 * from it. Row i of the list stands for person i, so neither may be reordered or resized while the
 * dialog shows them.
 */
#include "Dlgmailpedagogischteam.h"

#include "Llovolgregels.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

// The address is tested here as well, so a ticked member without one adds no empty recipient; an
// address held by two ticked members appears twice.
QStringList TPersoonDatas::Ontvangers() const
{
    QStringList adressen;
    for (const TPersoonData& persoon : FPersonen)
        if (persoon.Checked && !persoon.Email.trimmed().isEmpty())
            adressen << persoon.Email.trimmed();
    return adressen;
}

TMailPedagogischTeamForm::TMailPedagogischTeamForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Mail pedagogisch team"));
    setObjectName(S("TMailPedagogischTeamForm"));
    auto* grid = new QGridLayout(this);
    FLijst = Named<QListWidget>(S("CLBPersonen"), this);
    grid->addWidget(FLijst, 0, 0, 1, 3);
    FAlles = Named<QPushButton>(S("BSelectieAlles"), S("Selectie alles"), this);
    FNiets = Named<QPushButton>(S("BSelectieNiets"), S("Selectie &niets"), this);
    grid->addWidget(FAlles, 1, 0);
    grid->addWidget(FNiets, 1, 1);
    grid->addWidget(new QLabel(S("Onderwerp :"), this), 2, 0);
    FOnderwerp = Named<QLineEdit>(S("EOnderwerp"), this);
    FOnderwerp->setReadOnly(true);
    grid->addWidget(FOnderwerp, 2, 1, 1, 2);
    grid->addWidget(new QLabel(S("Bericht aan ontvangers:"), this), 3, 0);
    FBericht = Named<QPlainTextEdit>(S("MBericht"), this);
    grid->addWidget(FBericht, 4, 0, 1, 3);
    grid->addWidget(new QLabel(S("Tekst :"), this), 5, 0);
    FTekst = Named<QPlainTextEdit>(S("MTekst"), this);
    FTekst->setReadOnly(true);
    grid->addWidget(FTekst, 6, 0, 1, 3);
    FOK = AddOkButton();
    AddCancelButton();
    grid->addWidget(ButtonRow(), 7, 0, 1, 3);
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { SelectieAlles(); }));
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { SelectieNiets(); }));
    connect(FLijst, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (FVullen || FPersonen == nullptr)
            return;
        TPersoonData& persoon = FPersonen->Personen(FLijst->row(item));
        // A member without address cannot be ticked.
        if (persoon.Email.trimmed().isEmpty() && item->checkState() == Qt::Checked) {
            // setCheckState emits itemChanged again; the flag stops this handler from re-entering
            // itself.
            FVullen = true;
            item->setCheckState(Qt::Unchecked);
            FVullen = false;
        }
        persoon.Checked = item->checkState() == Qt::Checked;
        UpdateKnoppen();
    });
    SetPlacement(TDialogPlacement::MainWindow);
    UpdateKnoppen();
}

void TMailPedagogischTeamForm::SetPersoonData(TPersoonDatas* personen)
{
    // Only the pointer is kept, so the collection has to outlive its use here; null empties the
    // list.
    FPersonen = personen;
    // Items emit itemChanged while they are set up; unguarded, the handler could write an
    // unfinished state over Checked before it is read below.
    FVullen = true;
    FLijst->clear();
    for (int i = 0; personen != nullptr && i < personen->Count(); ++i) {
        TPersoonData& p = personen->Personen(i);
        auto* item = new QListWidgetItem(Llovolgregels::OntvangerRegel(p.Code, p.Naam, p.Voornaam, p.Email, p.Rollen), FLijst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Also changes the caller's data, so a tick set beforehand cannot enable OK for a member
        // without an address.
        if (p.Email.trimmed().isEmpty())
            p.Checked = false;
        item->setCheckState(p.Checked ? Qt::Checked : Qt::Unchecked);
    }
    FVullen = false;
    UpdateKnoppen();
}

QString TMailPedagogischTeamForm::Onderwerp() const { return FOnderwerp->text(); }
void TMailPedagogischTeamForm::SetOnderwerp(const QString& value) { FOnderwerp->setText(value); }

QStringList TMailPedagogischTeamForm::BerichtOntvangers() const
{
    // Splitting an empty text would give one empty line; this returns no lines instead.
    return FBericht->toPlainText().isEmpty() ? QStringList() : FBericht->toPlainText().split(QLatin1Char('\n'));
}

void TMailPedagogischTeamForm::SetBerichtOntvangers(const QStringList& lines) { FBericht->setPlainText(lines.join(QLatin1Char('\n'))); }
QStringList TMailPedagogischTeamForm::Tekst() const { return FTekst->toPlainText().split(QLatin1Char('\n')); }
void TMailPedagogischTeamForm::SetTekst(const QStringList& lines) { FTekst->setPlainText(lines.join(QLatin1Char('\n'))); }

// Each change of a tick goes through the itemChanged handler, which updates Checked and the
// buttons. Rows exist only while FPersonen is set, so the loop needs no null test.
void TMailPedagogischTeamForm::SelectieAlles()
{
    for (int i = 0; i < FLijst->count(); ++i)
        if (!FPersonen->Personen(i).Email.trimmed().isEmpty())
            FLijst->item(i)->setCheckState(Qt::Checked);
}

void TMailPedagogischTeamForm::SelectieNiets()
{
    for (int i = 0; i < FLijst->count(); ++i)
        FLijst->item(i)->setCheckState(Qt::Unchecked);
}

// OK follows the data rather than the list: one ticked person is enough, and an empty or null
// collection disables it.
void TMailPedagogischTeamForm::UpdateKnoppen()
{
    const bool lijst = FLijst->count() > 0;
    FAlles->setEnabled(lijst);
    FNiets->setEnabled(lijst);
    bool aangevinkt = false;
    for (int i = 0; FPersonen != nullptr && i < FPersonen->Count(); ++i)
        aangevinkt = aangevinkt || FPersonen->Personen(i).Checked;
    FOK->setEnabled(aangevinkt);
}
