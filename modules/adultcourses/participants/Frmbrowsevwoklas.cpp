/*
 * Shows the classes of a school in a chosen period and finds a class by its course number. The
 * period lives in FPeriode, FBeginDatum and FEindDatum; ZetPeriode keeps these and the label in
 * step, and DoBeforeOpen copies the dates into the query each time the list opens. A change of
 * period therefore shows only after closing and opening the list again. ZoekCursus looks the
 * course up in a second dataset and then moves the list to its class, while the print methods send
 * the same dates to the reports.
 */
#include "Frmbrowsevwoklas.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmbrowsevwoklascursisten.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "types/Admtypesperiodes.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPBrowseVWOKlas";
constexpr auto cZoekProvider = "DSPVWOZoekCursusNR";
constexpr auto cSettings = ".Settings";

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(date));
}

} // namespace

TBrowseVWOKlasForm::TBrowseVWOKlasForm(QWidget* parent) : TBrowseVWOKlasForm(parent, S(cProvider)) {}

TBrowseVWOKlasForm::TBrowseVWOKlasForm(QWidget* parent, const QString& providerName)
    : TBrowseBasisForm(parent, providerName, S("VWK_ID"))
{
    SetCaption(S("VWO: Cursist Overzicht klassen"));
    SetTabCaption(S("Overzicht klassen"));
    SetDefaultBrowserForm(S("TBrowseVWOCursInstellingForm"));
    SetMasterKey(CDSBrowse(), S("SC_ID"));
    SetColumns({{S("VWK_CODE"), S("Klas code")},
                {S("VWK_OMSCHRIJVING"), S("Klas omschrijving")},
                {S("VWK_VAN"), S("Van")},
                {S("VWK_TOT"), S("Tot")},
                {S("LK_CODE"), S("Lokaal code")},
                {S("LK_OMSCHRIJVING"), S("Lokaal omschrijving")}});
    SetSortField(S("VWK_CODE"));
    FZoekCursus = CreateClientDataSet(S(cZoekProvider), S("CDSZoekCursusNR"));
    AddFormLink(S("Cursisten"), S("Cursisten"), S("TBrowseVWOKlasCursistenForm"), true);
    AddFormLink(S("Klas"), S("Klas"), S("TVWOKLASFORM"));
    SetFieldsToParams({S("VWK_ID")});
    AddReportDef(S("Klaslijst"), S("VWOCursistenlijst.arf"));
    // This report and the e-mail list below share one layout file. The lijsttype parameter, worked
    // out from the report's name when printing, tells them apart: 3 for this one and 4 for e-mail.
    AddReportDef(S("Telefoon lijst"), S("VWOKlaslijst.arf"));
    AddReportDef(S("Email lijst"), S("VWOKlaslijst.arf"));
    AddReportDef(S("Blanco aanwezigheidslijst"), S("VWOAanwezigheidslijst.arf"));
    AddReportDef(S("Klassen aantallen"), S("VWOklasaantal.arf"));
    AddReportDef(S("Aanwezigheidslijst"), S("VWO_Aanwezigheidslijst.arf"));
    AddReportDef(S("Aanwezigheidslijst AlleKlassen"), S("VWO_Aanwezigheidslijst_AlleKlassen.arf"));
    AddReportDef(S("Lesuren cursist"), S("VWOLesurenCursist.arf"));
    AddReportDef(S("Overzicht resultaten"), S("vwo_uitval.arf"));
    // The cast gives null when the session is of another type, and the extra report is then left
    // out.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    if (session && session->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal)
        AddReportDef(S("edusoperklas"), S("LL_VWOEdusoperklas.arf"));

    // The period and the search above the grid.
    FBalk = Vwoperiodebalk::Maak(
        this, true, [this](TKlasPeriode periode) { KiesPeriode(periode); }, [this] { return FPeriode; },
        [this] { Zoek(); });
    MainLayout()->insertWidget(0, FBalk.Balk);

    // The bar must exist by now, since ZetPeriode writes its text into the bar's label.
    ZetPeriode(kpSchooljaar);
    ShowLinkBar();
}

// --- the period

void TBrowseVWOKlasForm::ZetPeriode(TKlasPeriode periode)
{
    FPeriode = periode;
    if (periode != kpCustom)
        Admtypes::GetKlasPeriodeDatums(periode, Adminprefs::WerkDatum().date(), FBeginDatum, FEindDatum);
    FBalk.Label->setText(PeriodeTekst());
}

QString TBrowseVWOKlasForm::PeriodeTekst() const
{
    switch (FPeriode) {
    case kpSchooljaar:
        return S("Alle klassen in huidig schooljaar");
    case kpVolgend:
        return S("Alle klassen in volgend schooljaar");
    case kpVorig:
        return S("Alle klassen in vorig schooljaar");
    default:
        break;
    }
    // Periods without a text of their own are told by their dates. For 01/02/2024 and 30/06/2024
    // both dates are named; when begin and end are the same day, only that day is.
    if (FBeginDatum != FEindDatum)
        return S("Klassen gedurende periode %1 tot %2").arg(Datum(FBeginDatum), Datum(FEindDatum));
    return S("Klassen op datum %1").arg(Datum(FBeginDatum));
}

void TBrowseVWOKlasForm::KiesPeriode(TKlasPeriode periode)
{
    // The dialog is asked before anything else changes: if it returns false, the period, the label
    // and the list stay as they were.
    if (periode == kpCustom
        && !Vwoperiodebalk::VraagPeriode(this, FBalk, "Klassen in periode", FPeriode, FBeginDatum, FEindDatum))
        return;
    ZetPeriode(periode);
    // The query takes its dates only when it opens, hence the close and open. A closed list stays
    // closed and picks the dates up later.
    if (CDSBrowse()->Active()) {
        CDSBrowse()->Close();
        CDSBrowse()->Open();
    }
}

void TBrowseVWOKlasForm::CDSBrowseVWOKlasBeforeOpen(TDataSet* dataSet)
{
    auto* ds = dynamic_cast<TQumoClientDataSet*>(dataSet);
    if (!ds)
        return;
    // FindParam returns null for a missing parameter, so a derived browser whose provider lacks
    // one of the dates can still open.
    if (TParam* param = ds->FindParam(S("BeginDatum")))
        param->SetValue(FBeginDatum);
    if (TParam* param = ds->FindParam(S("EindDatum")))
        param->SetValue(FEindDatum);
}

void TBrowseVWOKlasForm::DoBeforeOpen()
{
    CDSBrowseVWOKlasBeforeOpen(CDSBrowse());
}

// --- the search by course number

TDataSource* TBrowseVWOKlasForm::Instelling() const
{
    TDataSource* master = MasterBrowserSource();
    return master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
}

void TBrowseVWOKlasForm::Zoek()
{
    QString nummer;
    if (!Qumodlg::InputQuery(S("Geef het cursusnummer in..."), S("Cursusnummer:"), nummer))
        return;
    ZoekCursus(nummer);
}

// The search has two stages: the course number leads to a class through FZoekCursus, and that
// class is then located in the list. A failed check ends the search through RaiseClientError, and
// the lines after it count on that.
void TBrowseVWOKlasForm::ZoekCursus(const QString& cursusNummer)
{
    TDataSource* instelling = Instelling();
    if (!instelling || !instelling->DataSet()->Active() || instelling->DataSet()->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen instelling ID gevonden"));
    bool ok = false;
    // The number is read as hexadecimal, with spaces around it ignored: "1A3" becomes 1 x 256 + 10
    // x 16 + 3 = 419. Empty text, other characters, zero and negative numbers are refused.
    const qlonglong imvID = cursusNummer.trimmed().toLongLong(&ok, 16);
    if (!ok || imvID <= 0)
        Qumoutils::RaiseClientError(S("Ongeldig cursusnummer: %1").arg(cursusNummer));
    TQumoClientDataSet& zoek = *FZoekCursus;
    // The dataset may still be open from an earlier search; it has to be opened anew for the new
    // parameters to count.
    zoek.Close();
    zoek.ParamByName(S("IMV_ID"))->SetValue(imvID);
    zoek.ParamByName(S("IS_ID"))->SetValue(instelling->DataSet()->FieldByName(S("IS_ID"))->Value());
    zoek.Open();
    if (zoek.IsEmpty())
        Qumoutils::RaiseClientError(S("Er zijn voor het geselecteerde schooljaar geen cursussen beschikbaar"));
    if (!zoek.Locate(S("IMV_ID"), imvID))
        Qumoutils::RaiseClientError(
            S("Cursusnummer %1 werd niet gevonden in schooljaar %2").arg(cursusNummer).arg(FBeginDatum.year()));
    const QVariant klas = zoek.FieldByName(S("VWK_ID"))->Value();
    TQumoClientDataSet* ds = CDSBrowse();
    if (ds->Active() && ds->Locate(S("VWK_ID"), klas))
        return;
    // When the school year is already shown, loading it again would use the same dates, so the
    // search goes straight to the error. After a switch that finds nothing, the list remains on
    // the school year.
    if (FPeriode != kpSchooljaar) {
        ZetPeriode(kpSchooljaar);
        ds->Close();
        ds->Open();
        if (ds->Locate(S("VWK_ID"), klas))
            return;
    }
    Qumoutils::RaiseClientError(S("Kon cursusnummer %1 niet vinden in de getoonde lijst").arg(cursusNummer));
}

// --- printing

bool TBrowseVWOKlasForm::DoBeforePrint(const QString& reportName)
{
    // Kept before the base class goes on, because DoOnGetPrintParams derives the list type from
    // this name.
    FRapport = reportName;
    return TBrowseBasisForm::DoBeforePrint(reportName);
}

void TBrowseVWOKlasForm::DoOnGetPrintParams(QStringList& params)
{
    TDataSource* instelling = Instelling();
    // The report gets -1 as institution when no master offers an open dataset with a row.
    const QString isID = instelling && instelling->DataSet()->Active() && !instelling->DataSet()->IsEmpty()
                             ? instelling->DataSet()->FieldByName(S("IS_ID"))->AsString()
                             : S("-1");
    params << S("IS_ID=") + isID << S("BEGINDATUM=") + KorteDatum(FBeginDatum)
           << S("EINDDATUM=") + KorteDatum(FEindDatum)
           << S("lijsttype=%1").arg(TBrowseVWOKlasCursistenForm::LijstType(FRapport));
    TDataSet* ds = CDSBrowse();
    // School and school year come from the current class, so they are left out when the list is
    // closed or empty.
    if (ds->Active() && !ds->IsEmpty())
        params << S("SC_ID=") + ds->FieldByName(S("SC_ID"))->AsString()
               << S("SJ_ID=") + ds->FieldByName(S("SJ_ID"))->AsString();
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

// --- settings

void TBrowseVWOKlasForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoSaveQumoFormSettings(ini, section);
    Admtypes::SavePeriode(ini, section + S(cSettings), FPeriode, FBeginDatum, FEindDatum);
}

void TBrowseVWOKlasForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoRestoreQumoFormSettings(ini, section);
    TKlasPeriode periode = FPeriode;
    QDate begin = FBeginDatum;
    QDate eind = FEindDatum;
    Admtypes::RestorePeriode(ini, section + S(cSettings), periode, begin, eind);
    // The dates are put in place before ZetPeriode, which keeps them for kpCustom only. A saved
    // school year is worked out again from the present work date, so it moves along with that
    // date.
    FBeginDatum = begin;
    FEindDatum = eind;
    // Restoring applies the period at once.
    ZetPeriode(periode);
    if (CDSBrowse()->Active()) {
        CDSBrowse()->Close();
        CDSBrowse()->Open();
    }
}
