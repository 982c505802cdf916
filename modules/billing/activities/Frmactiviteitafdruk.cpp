/*
 * Base for the activity print screens: it sets up the dataset of institutions, builds the two tab
 * pages in steps and finds the report layout. The dataset is created and configured here but not
 * opened, and the job id and job values are left for the derived screen to fill. That screen calls
 * the page methods in a fixed order: MaakInstellingenPagina, MaakAnderePagina, its own rows, then
 * VoegAnderePaginaToe.
 */
#include "activities/Frmactiviteitafdruk.h"

#include "Screenrights.h"
#include "activities/Activiteitinstellingen.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"

#include "Iscolor.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPJobInstellingen";
constexpr auto cMeegeleverd = ":/billing/reports";

} // namespace

TActiviteitAfdrukForm::TActiviteitAfdrukForm(QWidget* parent, const QString& caption, const QString& tabCaption,
                                             const QString& rapport, const QString& rapportBestand,
                                             const QString& idVeld)
    : TQumoDBForm(parent)
{
    SetCaption(caption);
    SetGroup(S("Activiteiten"));
    SetTabCaption(tabCaption);
    AddReportDef(rapport, rapportBestand, true);
    Screenrights::NoInsertOrDelete(*this);

    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetIDField(idVeld);
    CDSInstellingen->Sort(S("IS_CODE"));
    Activiteitinstellingen::Zet(*CDSInstellingen);
    SetMainDataSource(CreateDataSource(CDSInstellingen));
    SetStatusFields({S("IS_CODE"), S("IS_NAAMGEBRUIKER")});
}

// Has to come first, because it creates the PCMain that the other page methods use. Its page is
// added first and so gets index 0, the value of pInstellingen.
void TActiviteitAfdrukForm::MaakInstellingenPagina()
{
    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    auto* instellingenPagina = Named<QWidget>(S("TSInstellingen"), PCMain);
    auto* instellingenLayout = new QVBoxLayout(instellingenPagina);
    GRInstellingen = new TQumoDBgrid(instellingenPagina);
    GRInstellingen->setObjectName(S("GRInstellingen"));
    GRInstellingen->SetDataSource(MainDataSource());
    GRInstellingen->SetCheckField(S("J_BOOLEAN1"));
    Iscolor::UseISColorScheme(*GRInstellingen);
    instellingenLayout->addWidget(GRInstellingen, 1);
    auto* knoppen = new QHBoxLayout;
    BTAlles = Velden::Knop(instellingenPagina, "BTAlles", "Selectie &alles");
    BTNiets = Velden::Knop(instellingenPagina, "BTNiets", "Selectie &niets");
    knoppen->addWidget(BTAlles);
    knoppen->addWidget(BTNiets);
    knoppen->addStretch(1);
    instellingenLayout->addLayout(knoppen);
    PCMain->addTab(instellingenPagina, S("Instellingen"));
    connect(BTAlles, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSInstellingen, true); }));
    connect(BTNiets, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSInstellingen, false); }));
}

// Hands the form layout back through `form` without attaching it to the page, so the caller must
// put it in the layout of that page.
QWidget* TActiviteitAfdrukForm::MaakAnderePagina(QFormLayout*& form)
{
    auto* andere = Named<QWidget>(S("TSAndereSelecties"), PCMain);
    form = new QFormLayout;
    EDDatumAfdruk = Velden::Edit(andere, "EDDatumAfdruk");
    form->addRow(S("Datum afdruk"), EDDatumAfdruk);
    return andere;
}

// Call this once, after the rows are in place: the stretch goes below them and keeps them at the
// top. The page becomes tab 1, as pAndereSelecties expects.
void TActiviteitAfdrukForm::VoegAnderePaginaToe(QWidget* andere, QVBoxLayout* andereLayout)
{
    andereLayout->addStretch(1);
    PCMain->addTab(andere, S("Andere selecties"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain, 1);
}

void TActiviteitAfdrukForm::showEvent(QShowEvent* event)
{
    // Qt sends a show event each time the screen reappears. The flag keeps a later one from
    // overwriting a print date the user has typed.
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    EDDatumAfdruk->setText(QDateTime::currentDateTime().toString(S("dd/MM/yyyy HH:mm:ss")));
    EersteKeerGetoond();
}

QString TActiviteitAfdrukForm::GetReportFileName(const QString& reportName)
{
    // The layout of the report folder, else the one shipped with the package.
    const QString bestand = TQumoDBForm::GetReportFileName(reportName);
    // Runs before the print manager is requested; if there still is none, the file name of the
    // base class is returned unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}
