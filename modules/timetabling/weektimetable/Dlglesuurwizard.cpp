/*
 * Builds a three-page dialog that asks what to do with a lesson and collects the new values; it
 * changes no records itself. The caller fills it through the setters, runs it, and reads the
 * answer back through the getters. Setter order matters: the period limits go in before the dates,
 * which the date edits clamp, and the day before the hours, since a change of day can overwrite
 * them. The chosen radio button decides which page follows and, through GetActie(), which widgets
 * the getters read.
 */
#include "Dlglesuurwizard.h"

#include "Weekrooster.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Page numbers of FPaginas; they must follow the order in which the constructor adds the pages.
enum { cPaginaActie = 0, cPaginaLesuur = 1, cPaginaMoment = 2 };

// Makes a date edit owned by its parent; naam becomes the object name by which the widget can be
// found.
QDateEdit* NieuwDatum(QWidget* parent, const char* naam)
{
    auto* edit = Named<QDateEdit>(S(naam), parent);
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

QTimeEdit* NieuwTijd(QWidget* parent, const char* naam)
{
    auto* edit = Named<QTimeEdit>(S(naam), parent);
    edit->setDisplayFormat(S("HH:mm"));
    return edit;
}

} // namespace

TFLesuurWizardDialog::TFLesuurWizardDialog(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("FLesuurWizardDialog"));
    setWindowTitle(S("Lesuur wizard"));
    SetPlacement(TDialogPlacement::Owner);
    auto* layout = new QVBoxLayout(this);
    FPaginas = Named<QStackedWidget>(S("PCWizard"), this);
    layout->addWidget(FPaginas, 1);

    // 1. what is to be done
    auto* actie = new QWidget(FPaginas);
    auto* actieLayout = new QVBoxLayout(actie);
    actieLayout->addWidget(new QLabel(S("Wat moet er gebeuren?"), actie));
    RBInvullen = new QRadioButton(S("  Nieuwe les opdracht lijn invullen (bestaande lijn op einde vorige week laten "
                                    "stoppen,\nbehalve als het oude en het nieuwe lesuur verschillend A of B week "
                                    "ingevuld hebben)"),
                                  actie);
    RBInvullen->setObjectName(S("RBInvullen"));
    RBWijzigen = new QRadioButton(S("  Bestaande les opdracht lijn wijzigen"), actie);
    RBWijzigen->setObjectName(S("RBWijzigen"));
    RBAfknippen = new QRadioButton(S("  Lesuur in de toekomst verwijderen (einddatum op einde vorige week zetten)"), actie);
    RBAfknippen->setObjectName(S("RBAfknippen"));
    RBVerplaatsen = new QRadioButton(S("  Verplaatsen naar een ander moment"), actie);
    RBVerplaatsen->setObjectName(S("RBVerplaatsen"));
    auto* keuzes = new QButtonGroup(this);
    // No button is checked at the start, so Ok() on the first page refuses to go on until the user
    // chooses, unless SetActie() has chosen already.
    for (QRadioButton* rb : {RBInvullen, RBWijzigen, RBAfknippen, RBVerplaatsen}) {
        keuzes->addButton(rb);
        actieLayout->addWidget(rb);
    }
    actieLayout->addStretch(1);
    FPaginas->addWidget(actie);

    // 2. the entry
    auto* lesuur = new QWidget(FPaginas);
    auto* lesuurLayout = new QVBoxLayout(lesuur);
    LTitel = new QLabel(S("Nieuw lesuur:"), lesuur);
    LTitel->setObjectName(S("LTitel"));
    lesuurLayout->addWidget(LTitel);
    auto* form = new QFormLayout;
    DEVan = NieuwDatum(lesuur, "DEVan");
    form->addRow(S("Periode van"), DEVan);
    DETot = NieuwDatum(lesuur, "DETot");
    form->addRow(S("tot"), DETot);
    TEVan = NieuwTijd(lesuur, "TEVan");
    form->addRow(S("Uur van"), TEVan);
    TETot = NieuwTijd(lesuur, "TETot");
    form->addRow(S("Tot"), TETot);
    LULokaal = new TQumoLookupEdit(lesuur);
    LULokaal->setObjectName(S("LULokaal"));
    form->addRow(S("Lokaal"), LULokaal);
    CBWeken = new QComboBox(lesuur);
    CBWeken->setObjectName(S("CBWeken"));
    // GetWeken() and SetWeken() work with these positions, so the order is fixed.
    CBWeken->addItems({S("Wekelijks"), S("Week A"), S("Week B"), S("Willekeurig")});
    form->addRow(S("Week A / B"), CBWeken);
    lesuurLayout->addLayout(form);
    lesuurLayout->addStretch(1);
    FPaginas->addWidget(lesuur);

    // 3. the new moment
    auto* moment = new QWidget(FPaginas);
    auto* momentLayout = new QVBoxLayout(moment);
    momentLayout->addWidget(new QLabel(S("Nieuw moment voor het lesuur:"), moment));
    auto* momentForm = new QFormLayout;
    CBDag = new QComboBox(moment);
    CBDag->setObjectName(S("CBDag"));
    // DagNaam() counts from 1 but the combo box from 0, so Monday is item 0 and GetDag() returns 0
    // to 6.
    for (int dag = 1; dag <= 7; ++dag)
        CBDag->addItem(Weekrooster::DagNaam(dag));
    momentForm->addRow(S("Dag"), CBDag);
    SELesuur = new QSpinBox(moment);
    SELesuur->setObjectName(S("SELesuur"));
    // Stays at 1 and disabled until SetGetUren() supplies a way to look up hours and
    // SetMaxLesuur() widens the range.
    SELesuur->setRange(1, 1);
    SELesuur->setEnabled(false);
    momentForm->addRow(S("Lesuur"), SELesuur);
    TENieuwVan = NieuwTijd(moment, "TENieuwVan");
    momentForm->addRow(S("Uur van"), TENieuwVan);
    TENieuwTot = NieuwTijd(moment, "TENieuwTot");
    momentForm->addRow(S("Tot"), TENieuwTot);
    RBDatum = new QRadioButton(S("datum"), moment);
    RBDatum->setObjectName(S("RBDatum"));
    DEGeldigTot = NieuwDatum(moment, "DEGeldigTot");
    RBEindeSchooljaar = new QRadioButton(S("einde schooljaar of vervanging ()"), moment);
    RBEindeSchooljaar->setObjectName(S("RBEindeSchooljaar"));
    RBEindeSchooljaar->setChecked(true);
    // Its layouts make this widget the parent of both radio buttons, and Qt lets just one button
    // per parent be checked.
    auto* geldig = new QWidget(moment);
    auto* geldigLayout = new QVBoxLayout(geldig);
    geldigLayout->setContentsMargins(0, 0, 0, 0);
    auto* datumRij = new QHBoxLayout;
    datumRij->addWidget(RBDatum);
    datumRij->addWidget(DEGeldigTot, 1);
    geldigLayout->addLayout(datumRij);
    geldigLayout->addWidget(RBEindeSchooljaar);
    momentForm->addRow(S("Geldig tot"), geldig);
    momentLayout->addLayout(momentForm);
    momentLayout->addStretch(1);
    FPaginas->addWidget(moment);

    // Connected after the days are added, so filling the combo box doesn't trigger a lookup of
    // hours.
    connect(CBDag, &QComboBox::currentIndexChanged, this, [this] { LesuurGekozen(); });
    connect(SELesuur, &QSpinBox::valueChanged, this, [this] { LesuurGekozen(); });

    AddCancelButton();
    AddOkButton(S("&OK"), S("BOK"), [this] { Ok(); });
    layout->addWidget(ButtonRow());
    ToonPagina(cPaginaActie);
}

void TFLesuurWizardDialog::ToonPagina(int pagina)
{
    FPaginas->setCurrentIndex(pagina);
}

int TFLesuurWizardDialog::Pagina() const
{
    return FPaginas->currentIndex();
}

QString TFLesuurWizardDialog::Titel() const
{
    return LTitel->text();
}

// Handles OK per page: the first page leads on to the page for the chosen action, the others close
// the dialog. RaiseClientError has to leave the method by an exception, or accept() would follow
// it.
void TFLesuurWizardDialog::Ok()
{
    switch (FPaginas->currentIndex()) {
    case cPaginaActie:
        // Ending a lesson needs no further input, so the dialog closes straight away.
        if (RBAfknippen->isChecked())
            accept();
        else if (RBWijzigen->isChecked()) {
            LTitel->setText(S("Wijzigen lesuur"));
            ToonPagina(cPaginaLesuur);
        } else if (RBInvullen->isChecked()) {
            LTitel->setText(S("Nieuw lesuur"));
            // FWeekvan is set when the cell already holds a lesson; the new line then starts in
            // the week shown instead of on the old start date. The edit clamps it to its minimum:
            // Monday 31 August 2026 becomes 1 September if that is the limit.
            if (FWeekvan.isValid())
                DEVan->setDate(FWeekvan);
            ToonPagina(cPaginaLesuur);
        } else if (RBVerplaatsen->isChecked())
            ToonPagina(cPaginaMoment);
        else
            Qumoutils::RaiseClientError(S("Kies een actie"));
        return;
    case cPaginaLesuur:
        // Equal dates pass, which gives a period of one day.
        if (DETot->date() < DEVan->date())
            Qumoutils::RaiseClientError(S("Geldig van moet voor geldig tot liggen"));
        accept();
        return;
    default:
        accept();
    }
}

void TFLesuurWizardDialog::SetDSLokaal(TDataSource* lokalen)
{
    if (lokalen && lokalen->DataSet())
        LULokaal->SetLookupDataSet(lokalen->DataSet(), S("LK_ID"), S("LK_CODE"));
}

// An empty function leaves the lesson hour disabled, and LesuurGekozen() then does nothing.
void TFLesuurWizardDialog::SetGetUren(TGetUren getUren)
{
    FGetUren = std::move(getUren);
    SELesuur->setEnabled(static_cast<bool>(FGetUren));
}

// Call before SetGeldigVan() and SetGeldigTot(): a date set earlier is moved if it falls outside
// the new limits.
void TFLesuurWizardDialog::SetVan(const QDate& van)
{
    FVan = van;
    DEVan->setMinimumDate(van);
    DETot->setMinimumDate(van);
}

// Call before SetGeldigTot(), where EindKeuze() compares the end date with FTot.
void TFLesuurWizardDialog::SetTot(const QDate& tot)
{
    FTot = tot;
    DEVan->setMaximumDate(tot);
    DETot->setMaximumDate(tot);
    RBEindeSchooljaar->setText(S("einde schooljaar of vervanging (") + tot.toString(S("dd/MM/yyyy")) + S(")"));
}

void TFLesuurWizardDialog::SetMaxLesuur(int aantal)
{
    // A new range can change the value, and the signal would then overwrite the times on the
    // moment page.
    const QSignalBlocker blok(SELesuur);
    // A schema without hours gives 0; the range is then 1 to 1 rather than upside down.
    SELesuur->setRange(1, std::max(1, aantal));
}

void TFLesuurWizardDialog::SetDag(int dag)
{
    // Changing the index runs LesuurGekozen(), which fills in the schema's hours, so SetUurVan()
    // and SetUurTot() belong after this.
    CBDag->setCurrentIndex(std::clamp(dag, 0, 6));
}

// Fills both the entry page and the moment page, as the action that decides which one is read may
// not be chosen yet.
void TFLesuurWizardDialog::SetUurVan(const QTime& van)
{
    TEVan->setTime(van);
    TENieuwVan->setTime(van);
}

void TFLesuurWizardDialog::SetUurTot(const QTime& tot)
{
    TETot->setTime(tot);
    TENieuwTot->setTime(tot);
}

void TFLesuurWizardDialog::SetWeken(const TWeken& weken)
{
    CBWeken->setCurrentIndex(weken.WeekA && weken.WeekB ? 0 : weken.WeekA ? 1 : weken.WeekB ? 2 : 3);
}

void TFLesuurWizardDialog::SetLokaalID(int id)
{
    LULokaal->SetLookupID(id);
}

void TFLesuurWizardDialog::SetGeldigVan(const QDate& datum)
{
    DEVan->setDate(datum);
}

void TFLesuurWizardDialog::SetGeldigTot(const QDate& datum)
{
    DETot->setDate(datum);
    DEGeldigTot->setDate(datum);
    EindKeuze();
}

void TFLesuurWizardDialog::EindKeuze()
{
    // Dates carry no time here: "within 5 seconds" of FTot is the same day.
    const bool einde = FTot.isValid() && DEGeldigTot->date() == FTot;
    RBEindeSchooljaar->setChecked(einde);
    // Needed besides the line above: Qt ignores unchecking the checked button of an exclusive
    // pair, so checking this one is what clears the other.
    RBDatum->setChecked(!einde);
}

// Chooses the action in advance and skips the first page, and with it the start date Ok() would
// take from FWeekvan. Values without a case change nothing.
void TFLesuurWizardDialog::SetActie(int actie)
{
    switch (actie) {
    case laAanmaken:
        RBInvullen->setChecked(true);
        ToonPagina(cPaginaLesuur);
        break;
    case laWijzigen:
        RBWijzigen->setChecked(true);
        ToonPagina(cPaginaLesuur);
        break;
    case laVerplaatsen:
        RBVerplaatsen->setChecked(true);
        ToonPagina(cPaginaMoment);
        break;
    case laAfknippen:
        RBAfknippen->setChecked(true);
        accept();
        break;
    default:
        break;
    }
}

void TFLesuurWizardDialog::LesuurGekozen()
{
    if (!FGetUren || !SELesuur->isEnabled())
        return;
    QTime van;
    QTime tot;
    // When the schema has no such hour, the times already entered stay.
    if (FGetUren(CBDag->currentIndex(), SELesuur->value(), van, tot)) {
        TENieuwVan->setTime(van);
        TENieuwTot->setTime(tot);
    }
}

int TFLesuurWizardDialog::GetActie() const
{
    if (RBVerplaatsen->isChecked())
        return laVerplaatsen;
    if (RBInvullen->isChecked())
        return laAanmaken;
    if (RBAfknippen->isChecked())
        return laAfknippen;
    // Also the result when no button is checked.
    return laWijzigen;
}

int TFLesuurWizardDialog::GetDag() const
{
    return CBDag->currentIndex();
}

QDate TFLesuurWizardDialog::GetGeldigVan() const
{
    return DEVan->date();
}

// For a move the end comes from the moment page: the date typed in, or FTot when the end of the
// school year is chosen. Other actions read the entry page.
QDate TFLesuurWizardDialog::GetGeldigTot() const
{
    if (GetActie() == laVerplaatsen)
        return RBDatum->isChecked() ? DEGeldigTot->date() : FTot;
    return DETot->date();
}

QTime TFLesuurWizardDialog::GetUurVan() const
{
    return GetActie() == laVerplaatsen ? TENieuwVan->time() : TEVan->time();
}

QTime TFLesuurWizardDialog::GetUurTot() const
{
    return GetActie() == laVerplaatsen ? TENieuwTot->time() : TETot->time();
}

int TFLesuurWizardDialog::GetLokaalID() const
{
    return static_cast<int>(LULokaal->GetLookupID());
}

TWeken TFLesuurWizardDialog::GetWeken() const
{
    switch (CBWeken->currentIndex()) {
    case 0: return {true, true};
    case 1: return {true, false};
    case 2: return {false, true};
    default: return {false, false};
    }
}
