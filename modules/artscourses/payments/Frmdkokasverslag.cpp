/*
 * Shows the receipts of an institution over a period and prints them in five reports. Whether
 * FKasverslag is open decides the state of the screen: closed, the choices are free and the button
 * fetches; open, the choices are locked and the same button clears. Ophalen and Leegmaken make
 * that switch, and UpdateKnoppen follows it. For a print, DoBeforePrint must come first: it stores
 * the report name, sorts the list and reads the details where needed. DoOnGetPrintParams relies on
 * that name, and DoAfterPrint restores the order of the screen.
 */
#include "Frmdkokasverslag.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkobetalingsoverzichtregels.h"
#include "Dkogekozeninstelling.h"
#include "Newparts.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKasverslagProvider = "DSPDKOKasverslag";
constexpr auto cDetailsProvider = "DSPDKOKasverslagDetails";
constexpr auto cRapportenMap = ":/artscourses/payments/reports";
constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegmaken = "&Leegmaken";
// These names are more than captions: the print methods compare the report name with them to
// choose order, parameters and details.
constexpr auto cDatumNaam = "Kasverslag sortering datum/naam";
constexpr auto cNaamDatum = "Kasverslag sortering naam/datum";
constexpr auto cDetails = "Kasverslag details";
constexpr auto cPerBetaalwijze = "Kasverslag per betaalwijze";
constexpr auto cBetaalwijzeDetail = "Kasverslag betaalwijze detail";
// The order of the list on the screen.
constexpr auto cLijstVolgorde = "OIP DESC;U_NAAMVOLLEDIG";

using Buddylabel::Label;
namespace Regels = Dkobetalingsoverzichtregels;

// Qt writes the month as MM, since mm means minutes there; the display formats of the datasets use
// mm for the month. An invalid date gives an empty text.
QString DatumTekst(const QDate& datum) { return datum.toString(S("dd/MM/yyyy")); }

} // namespace

TDKOKasverslagForm::TDKOKasverslagForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Kasverslag"));
    SetTabCaption(S("Kasverslag"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOBrowseLeerlingInstellingenForm"));

    FKasverslag = Basescreens::NewReadOnlyDataSet(*this, S(cKasverslagProvider), S("CDSKasverslag"));
    FKasverslag->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"DIB_BETAALDOP", "Betaald op"},
                             {"U_NAAMVOLLEDIG", "Ontvangen door"},
                             {"DIB_BETAALWIJZE", "Betaalwijze"},
                             {"TOTBEDRAG", "Bedrag"},
                             {"OIP", "OIP"}});
        // Hidden in the grid but still needed: DoOnGetPrintParams reads both keys from the current
        // row.
        ds.HideFields({"DIB_ONTVANGENDOOR", "DIB_BETAALWIJZE_FKP"});
        ds.FieldByName(S("TOTBEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        ds.FieldByName(S("DIB_BETAALDOP"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The handler receives the base type, which the cast turns back into the client dataset
        // for Sort. It is valid because the handler hangs on FKasverslag. Each opening thus starts
        // in the order of the screen.
        static_cast<TQumoClientDataSet&>(ds).Sort(S(cLijstVolgorde));
    };
    // The details have no grid; DoBeforePrint opens them for the two detail reports.
    FDetails = Basescreens::NewReadOnlyDataSet(*this, S(cDetailsProvider), S("CDSDetails"));
    FDSKasverslag = CreateDataSource(FKasverslag);
    SetMainDataSource(FDSKasverslag);
    Screenrights::NoRecordChanges(*this);

    SetShippedReportFolder(S(cRapportenMap));
    AddReportDef(S(cDatumNaam), S("dkokasverslag.arf"), true);
    // Same layout file as the report above; the order of the list and the Sortering parameter make
    // the difference.
    AddReportDef(S(cNaamDatum), S("dkokasverslag.arf"));
    AddReportDef(S(cDetails), S("dkokasverslagdetail.arf"));
    AddReportDef(S(cPerBetaalwijze), S("dkokastype.arf"));
    AddReportDef(S(cBetaalwijzeDetail), S("dkokastd.arf"));

    auto* boven = new QGridLayout();
    // Starts without a list of institutions; DoSetMasterBrowser has it set up.
    FInstelling = Schermdelen::Keuze(this, "LUInstelling", nullptr, "IS_ID", "IS_CODE");
    FInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FInstelling->OnChange = [this] { InstellingGekozen(); };
    boven->addWidget(Label(S("&Instelling"), FInstelling), 0, 0);
    boven->addWidget(FInstelling, 0, 1, 1, 3);
    FBegin = Basescreens::DateBox(this, S("DEBegindatum"));
    FEind = Basescreens::DateBox(this, S("DEEinddatum"));
    boven->addWidget(Label(S("Be&gindatum"), FBegin), 1, 0);
    boven->addWidget(FBegin, 1, 1);
    boven->addWidget(Label(S("Eind&datum"), FEind), 1, 2);
    boven->addWidget(FEind, 1, 3);
    FOphalen = Named<QPushButton>(S("BOphalen"), S(cOphalen), this);
    boven->addWidget(FOphalen, 1, 4);
    boven->setColumnStretch(5, 1);

    FGrid = Basescreens::NewReadOnlyGrid(this, "GRKasverslag", FDSKasverslag);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FGrid, 1);

    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    // Reacts to each change of the text, so the button follows while a date is still being typed.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FBegin), static_cast<QLineEdit*>(FEind)})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });

    const QDate vandaag = Adminprefs::WerkDatum().date();
    // Both dates start on the work date, which makes the first period a single day.
    FBegin->SetDate(vandaag);
    FEind->SetDate(vandaag);
    UpdateKnoppen();
}

void TDKOKasverslagForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    // Called directly, so that the keys are right whether or not setting up the lookup triggers
    // OnChange.
    InstellingGekozen();
}

void TDKOKasverslagForm::InstellingGekozen()
{
    // Both keys come from the same choice and are replaced together, so they can't belong to
    // different institutions.
    std::tie(FISID, FSCID) = Dkogekozeninstelling::Van(*FInstelling);
    UpdateKnoppen();
}

void TDKOKasverslagForm::UpdateKnoppen()
{
    // The lookup gets its OnChange before the button is made, so a call may come too early.
    if (!FOphalen)
        return;
    // With a list on the screen the button clears it, which must be possible whatever the choices
    // are.
    if (FKasverslag->Active()) {
        FOphalen->setEnabled(true);
        return;
    }
    FOphalen->setEnabled(Regels::KanOphalen(FISID > 0 && FSCID > 0, FBegin->Date(), FEind->Date()));
}

void TDKOKasverslagForm::OphalenClick()
{
    if (!FOphalen->isEnabled())
        return;
    if (FKasverslag->Active())
        Leegmaken();
    else
        Ophalen();
}

void TDKOKasverslagForm::Ophalen()
{
    // Checked before anything changes, so a refused period leaves the screen as it was.
    const QString fout = Regels::PeriodeFout(FBegin->Date(), FEind->Date());
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
    Qumostatus::TCursorGuard wacht;
    FKasverslag->Close();
    // The query runs on SC_ID; the other key, FISID, goes to the reports.
    FKasverslag->ParamByName(S("SC_ID"))->SetValue(FSCID);
    FKasverslag->ParamByName(S("BEGINDATUM"))->SetValue(FBegin->Date());
    FKasverslag->ParamByName(S("EINDDATUM"))->SetValue(FEind->Date());
    FKasverslag->Open();
    // Reached when Open has succeeded. If it fails, the button still fetches and the choices stay
    // free.
    FOphalen->setText(S(cLeegmaken));
    // The choices are locked while the rows are shown. The print methods read the dates from these
    // editors again, so the lock keeps a print in line with the list.
    for (QWidget* editor : {static_cast<QWidget*>(FInstelling), static_cast<QWidget*>(FBegin),
                            static_cast<QWidget*>(FEind)})
        editor->setEnabled(false);
    UpdateKnoppen();
}

void TDKOKasverslagForm::Leegmaken()
{
    FKasverslag->Close();
    // The details of an earlier print belong to the same period and go with the list.
    FDetails->Close();
    FOphalen->setText(S(cOphalen));
    for (QWidget* editor : {static_cast<QWidget*>(FInstelling), static_cast<QWidget*>(FBegin),
                            static_cast<QWidget*>(FEind)})
        editor->setEnabled(true);
    // Comes after the closing, because UpdateKnoppen looks at whether the list is open.
    UpdateKnoppen();
}

// The name of the order a report prints in; the two sorted reports differ
// only in it, the others print per payment method or per payment.
QString TDKOKasverslagForm::Sortering(const QString& reportName) const
{
    // Any name other than cNaamDatum gives the order date/name, so callers first check that it is
    // one of the two sorted reports.
    return Regels::SorteringNaam(reportName == S(cNaamDatum) ? Regels::TKasSortering::NaamDatum
                                                             : Regels::TKasSortering::DatumNaam);
}

void TDKOKasverslagForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FISID) << S("SC_ID=%1").arg(FSCID)
           << S("BeginDatum=") + DatumTekst(FBegin->Date()) << S("EindDatum=") + DatumTekst(FEind->Date());
    const QString& rapport = FRapport;
    if (rapport == S(cDatumNaam) || rapport == S(cNaamDatum))
        params << S("Sortering=") + Sortering(rapport);
    // Without a current row the parameters below are still passed, with empty values, so a report
    // finds each name.
    const bool rij = FKasverslag->Active() && !FKasverslag->IsEmpty();
    const auto veld = [&](const char* naam) { return rij ? FKasverslag->FieldByName(S(naam))->AsString() : QString(); };
    params << S("DIB_Betaaldop=") + (rij ? DatumTekst(FKasverslag->FieldByName(S("DIB_BETAALDOP"))->AsDate()) : QString())
           << S("DIB_Betaalwijze_FKP=") + veld("DIB_BETAALWIJZE_FKP")
           << S("DIB_ontvangendoor=") + veld("DIB_ONTVANGENDOOR") << S("DIB_OIP=") + veld("OIP");
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TDKOKasverslagForm::DoBeforePrint(const QString& reportName)
{
    // Refuses when nothing has been fetched; a list that was fetched but is empty does go on to
    // the print.
    if (!FKasverslag->Active())
        Qumoutils::RaiseClientError(S("Er zijn geen gegevens om af te drukken."));
    FRapport = reportName;
    // Sorts the list on the screen itself. The two detail reports leave it alone and sort their
    // own dataset.
    if (reportName == S(cDatumNaam) || reportName == S(cNaamDatum))
        FKasverslag->Sort(Regels::SorteringVelden(Sortering(reportName)));
    else if (reportName == S(cPerBetaalwijze))
        FKasverslag->Sort(S("DIB_BETAALWIJZE;DIB_BETAALDOP;U_NAAMVOLLEDIG"));
    if (reportName == S(cDetails) || reportName == S(cBetaalwijzeDetail)) {
        // Closed first, because the details may still be open from an earlier detail print.
        FDetails->Close();
        FDetails->ParamByName(S("SC_ID"))->SetValue(FSCID);
        FDetails->ParamByName(S("BEGINDATUM"))->SetValue(FBegin->Date());
        FDetails->ParamByName(S("EINDDATUM"))->SetValue(FEind->Date());
        FDetails->Open();
        // The report per payment method puts that method first, so its payments stand together;
        // within it, as in the other report, they run by date and then by pupil.
        FDetails->Sort(reportName == S(cBetaalwijzeDetail) ? S("DIB_BETAALWIJZE;DIB_BETAALDOP;LL_NAAM;LL_VOORNAAM")
                                                           : S("DIB_BETAALDOP;LL_NAAM;LL_VOORNAAM"));
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TDKOKasverslagForm::DoAfterPrint(const QString& reportName)
{
    // Undoes the order of the report. A closed list has nothing to sort and gets its order at the
    // next opening.
    if (FKasverslag->Active())
        FKasverslag->Sort(S(cLijstVolgorde));
    TQumoDBForm::DoAfterPrint(reportName);
}

QList<TDataSet*> TDKOKasverslagForm::ExtraReportDataSets() const { return {FDetails}; }
