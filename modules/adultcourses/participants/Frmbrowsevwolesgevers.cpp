/*
 * Holds the auxiliary screens around teachers: the institutions, the staff in service, the courses
 * and the lessons of one teacher, and the teachers of the work year. Courses and lessons share a
 * base class that keeps the period, shows it in the bar, saves it with the settings and passes it
 * to the query before each open. Each of the two adds its own search by course number and its own
 * print parameters. The teachers of the year have no choice of period and take the bounds of the
 * work year.
 */
#include "Frmbrowsevwolesgevers.h"

#include "Adminprefs.h"
#include "Frmsearchcursus.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "types/Admtypesperiodes.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr auto cLesgeversProvider = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cCursussenProvider = "DSPSelectPersoneelVWOCursussen";
constexpr auto cLessenProvider = "DSPSelectVWOLessenPerLesgever";
constexpr auto cLeerkrachtenProvider = "DSPBrowseVWOLeerkrachtenInJaar";
constexpr auto cZoekProvider = "DSPVWOZoekCursusNR";
constexpr auto cSettings = ".Settings";
constexpr auto cOther = ".Other";
constexpr auto cSearch = "Search";

// Fixed notation for the label above the grid; the print parameters go through KorteDatum instead.
QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(date));
}

// The course number typed: its id, 0 when it is no positive hexadecimal
// number.
qlonglong CursusID(const QString& cursusNummer)
{
    bool ok = false;
    // With base 16, "1F" gives 31. The text "-5" does parse, but is turned into 0 by the test
    // below, as is text that does not parse. Zero can stand for failure because a valid id is
    // above it.
    const qlonglong id = cursusNummer.trimmed().toLongLong(&ok, 16);
    return ok && id > 0 ? id : 0;
}

// Gives the institution's id as text, and "-1" when there is no source, its dataset is closed or
// it has no rows. Callers can use the result without checking for these cases themselves.
QString IsIDVan(TDataSource* instelling)
{
    if (!instelling || !instelling->DataSet() || !instelling->DataSet()->Active() || instelling->DataSet()->IsEmpty())
        return S("-1");
    return instelling->DataSet()->FieldByName(S("IS_ID"))->AsString();
}

} // namespace

// --- the institutions of the auxiliary screens

TBrowseVWOInstellingCursistHulpschermenForm::TBrowseVWOInstellingCursistHulpschermenForm(QWidget* parent)
    : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Lijst instellingen"));
    // A link is offered once a loaded module registers its screen.
    const std::pair<const char*, const char*> links[] = {
        {"Kasverslag bekijken en invullen", "TVWOKasVerslagForm"},
        {"Wachtlijsten", "TVWOVerwerkWachtlijstForm"},
        {"Verwerken afwezigheden", "TVWOVerwerkVWOAfwezighedenForm"},
        {"Toekennen studiebewijzen per opleiding", "TVWOGetuigschriftPerOpleidingForm"},
        {"Verzamelstaat opleidingscheques", "TVWOVerzamelstaatOpleidingschequesForm"},
        {"Verificatiescherm", "TVWOVerificatieForm"},
    };
    // One text serves as both the name and the caption of the link, so changing it also changes
    // the name by which FindFormLink would look it up.
    for (const auto& [naam, scherm] : links)
        AddFormLink(S(naam), S(naam), S(scherm));
    ShowLinkBar();
}

// --- the staff in service

TBrowseVWOLesgeversForm::TBrowseVWOLesgeversForm(QWidget* parent)
    : TBrowseBasisForm(parent, S(cLesgeversProvider), S("PS_ID"))
{
    SetCaption(S("VWO Hulpschermen: overzicht lesgevers"));
    SetTabCaption(S("Overzicht lesgevers"));
    SetDefaultBrowserForm(S("TBrowseVWOCursInstellingForm"));
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetColumns({{S("PS_CODE"), S("Code")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("PS_VOORNAAM"), S("Voornaam")},
                {S("PS_NAAM"), S("Naam")},
                {S("DV_ACTIEF"), S("Actief ?")}});
    SetSortField(S("PS_NAAM;PS_VOORNAAM"));
    SetFieldsToParams({S("PS_ID")});
}

void TBrowseVWOLesgeversForm::DoBeforeOpen()
{
    // Set at each open, so a changed work date counts from the next time the list is opened. A
    // provider without this parameter is left as it is.
    if (TParam* param = CDSBrowse()->FindParam(S("WERKDATUM")))
        param->SetValue(Adminprefs::WerkDatum().date());
}

// --- the period of the teacher screens

TBrowseVWOLesgeverPeriodeBasis::TBrowseVWOLesgeverPeriodeBasis(QWidget* parent, const QString& providerName,
                                                               const QString& keyField)
    : TBrowseBasisForm(parent, providerName, keyField)
{
    SetDefaultBrowserForm(S("TBrowseVWOLesgeversForm"));
    SetMasterKey(CDSBrowse(), S("PS_ID"));

    // The bar receives functions instead of values: the period is asked for at the moment the bar
    // needs it, so it cannot hold an outdated one.
    FBalk = Vwoperiodebalk::Maak(
        this, false, [this](TKlasPeriode periode) { KiesPeriode(periode); }, [this] { return FPeriode; },
        [this] { Zoek(); });
    MainLayout()->insertWidget(0, FBalk.Balk);

    // Comes after the bar is made, because ZetPeriode fills the bar's label. It also gives both
    // dates a value before the list can first open.
    ZetPeriode(kpSchooljaar);
}

// Changes the period, its dates and the label together, but does not reload; callers follow it
// with Herlaad. For kpCustom the dates must already be in place, as they are not worked out here.
void TBrowseVWOLesgeverPeriodeBasis::ZetPeriode(TKlasPeriode periode)
{
    FPeriode = periode;
    if (periode != kpCustom)
        Admtypes::GetKlasPeriodeDatums(periode, Adminprefs::WerkDatum().date(), FBeginDatum, FEindDatum);
    FBalk.Label->setText(PeriodeTekst());
}

QString TBrowseVWOLesgeverPeriodeBasis::PeriodeTekst() const
{
    // Only the current school year has a text of its own; the other periods are told by their
    // dates. With 01/09/2024 and 31/01/2025 the label names both, and with two equal dates it
    // names the single day.
    if (FPeriode == kpSchooljaar)
        return S("Alle Cursussen in huidig schooljaar");
    if (FBeginDatum != FEindDatum)
        return S("Cursussen gedurende periode %1 tot %2").arg(Datum(FBeginDatum), Datum(FEindDatum));
    return S("Cursussen op datum %1").arg(Datum(FBeginDatum));
}

void TBrowseVWOLesgeverPeriodeBasis::KiesPeriode(TKlasPeriode periode)
{
    // A dialog that returns false ends the method before the period or the list is touched.
    if (periode == kpCustom
        && !Vwoperiodebalk::VraagPeriode(this, FBalk, "Cursussen in periode", FPeriode, FBeginDatum, FEindDatum))
        return;
    ZetPeriode(periode);
    Herlaad();
}

void TBrowseVWOLesgeverPeriodeBasis::Herlaad()
{
    // A closed list is not opened here; the new dates reach it through DoBeforeOpen when it does
    // open.
    if (CDSBrowse()->Active()) {
        CDSBrowse()->Close();
        CDSBrowse()->Open();
    }
}

void TBrowseVWOLesgeverPeriodeBasis::DoBeforeOpen()
{
    TQumoClientDataSet* ds = CDSBrowse();
    // The parameters are looked up with FindParam because the providers come from the derived
    // screens, and one without such a parameter is simply not given a date.
    if (TParam* param = ds->FindParam(S("BeginDatum")))
        param->SetValue(FBeginDatum);
    if (TParam* param = ds->FindParam(S("EindDatum")))
        param->SetValue(FEindDatum);
}

// Searches from the source of the master browser for one with an IS_ID field. The result is null
// without a master or without such a field, so callers have to test it.
TDataSource* TBrowseVWOLesgeverPeriodeBasis::InstellingUitMaster() const
{
    TDataSource* master = MasterBrowserSource();
    return master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
}

// Takes the teacher from the query's own parameter and not from a row, so the answer does not
// depend on the list having rows. Without the parameter the result is an invalid QVariant, which
// prints as empty text.
QVariant TBrowseVWOLesgeverPeriodeBasis::Lesgever() const
{
    TParam* param = CDSBrowse()->FindParam(S("PS_ID"));
    return param ? param->Value() : QVariant();
}

void TBrowseVWOLesgeverPeriodeBasis::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoSaveQumoFormSettings(ini, section);
    Admtypes::SavePeriode(ini, section + S(cSettings), FPeriode, FBeginDatum, FEindDatum);
    // The way of searching goes into a section of its own, apart from the period. With a section
    // called X, the period is kept in X.Settings and this value in X.Other.
    ini.WriteInteger(section + S(cOther), S(cSearch), FSearch);
}

void TBrowseVWOLesgeverPeriodeBasis::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoRestoreQumoFormSettings(ini, section);
    // The present value is passed as the default, so it survives when the settings do not hold the
    // key yet.
    FSearch = ini.ReadInteger(section + S(cOther), S(cSearch), FSearch);
    TKlasPeriode periode = FPeriode;
    QDate begin = FBeginDatum;
    QDate eind = FEindDatum;
    Admtypes::RestorePeriode(ini, section + S(cSettings), periode, begin, eind);
    // Only the periods of the menu.
    if (int(periode) < int(kpSchooljaar) || int(periode) > int(kpCustom))
        periode = kpSchooljaar;
    // These dates matter for kpCustom only. For another period ZetPeriode replaces them with dates
    // worked out from the present work date, so a saved school year does not stay fixed to the
    // year in which it was saved.
    FBeginDatum = begin;
    FEindDatum = eind;
    // Restoring applies the period at once.
    ZetPeriode(periode);
    Herlaad();
}

// --- the courses of a teacher

TBrowseVWOCursussenPerLesgeverForm::TBrowseVWOCursussenPerLesgeverForm(QWidget* parent)
    : TBrowseVWOLesgeverPeriodeBasis(parent, S(cCursussenProvider), S("IMV_ID"))
{
    SetCaption(S("VWO Hulpschermen: Cursussen per lesgever"));
    SetTabCaption(S("Cursussen"));
    SetColumns({{S("IMV_VAN"), S("Van")},
                {S("IMV_TOT"), S("Tot")},
                {S("VMV_CODE"), S("Modulevariant")},
                {S("VOM_CODE"), S("Module code")},
                {S("VOM_OMSCHRIJVING"), S("Module")},
                {S("VWK_CODE"), S("Klas code")},
                {S("VWK_OMSCHRIJVING"), S("Klas omschrijving")},
                {S("IMV_REGISTRATIEMOMENT"), S("Registratiemoment")},
                {S("VMV_TRAJECT"), S("Traject")},
                {S("VMV_LESTIJDENORGANISATIE"), S("Lestijden")}});
    AddReportDef(S("Overzicht cursussen"), S("vwoocursussenperleerkracht.arf"), true);
    AddReportDef(S("Details geselecteerde cursus"), S("vwocursusdetails.arf"));
}

void TBrowseVWOCursussenPerLesgeverForm::Zoek()
{
    // Tested before the dialog appears, so the user is not asked for a number that could not be
    // searched for.
    if (!InstellingUitMaster())
        Qumoutils::RaiseClientError(S("Geen instelling ID gevonden"));
    TSearchCursusNrForm dialog(this);
    dialog.SetUseVWO(true);
    // The dialog starts with the way of searching used last. A new one is stored only after OK, so
    // cancelling leaves the former choice in place.
    dialog.SetST(TSearchType(SearchType()));
    if (dialog.ShowModal() != mrOk)
        return;
    SetSearchType(int(dialog.ST()));
    ZoekCursus(dialog.NR(), int(dialog.ST()));
}

// Searches only the rows already loaded: it neither opens the list nor changes the period, so a
// course outside the shown period ends in the error. The search of the lessons screen does switch
// to the school year.
void TBrowseVWOCursussenPerLesgeverForm::ZoekCursus(const QString& cursusNummer, int searchType)
{
    if (!InstellingUitMaster())
        Qumoutils::RaiseClientError(S("Geen instelling ID gevonden"));
    // One way of searching is accepted, stDavinci, for which the number is read as hexadecimal.
    // Another choice in the dialog is refused with a message.
    if (searchType != int(stDavinci))
        Qumoutils::RaiseClientError(S("Verkeerde zoekmanier opgegeven"));
    const qlonglong imvID = CursusID(cursusNummer);
    if (imvID == 0)
        Qumoutils::RaiseClientError(S("Ongeldig cursusnummer: %1").arg(cursusNummer));
    TQumoClientDataSet* ds = CDSBrowse();
    if (!ds->Active() || !ds->Locate(S("IMV_ID"), imvID))
        Qumoutils::RaiseClientError(S("Kon cursusnummer %1 niet vinden in de getoonde lijst").arg(cursusNummer));
}

void TBrowseVWOCursussenPerLesgeverForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* ds = CDSBrowse();
    params << S("PS_ID=") + Lesgever().toString() << S("BEGINDATUM=") + KorteDatum(BeginDatum())
           << S("EINDDATUM=") + KorteDatum(EindDatum());
    // The course comes from the current row, so it is sent only when the list is open and has one.
    // The teacher and the dates above do not need a row.
    if (ds->Active() && !ds->IsEmpty())
        params << S("IMV_ID=") + ds->FieldByName(S("IMV_ID"))->AsString();
    TBrowseVWOLesgeverPeriodeBasis::DoOnGetPrintParams(params);
}

// --- the lessons of a teacher

TBrowseVWOLessenPerLesGeverForm::TBrowseVWOLessenPerLesGeverForm(QWidget* parent)
    : TBrowseVWOLesgeverPeriodeBasis(parent, S(cLessenProvider), S("VWL_ID"))
{
    SetCaption(S("VWO Hulpschermen: Lessen per lesgever"));
    SetTabCaption(S("Lessen van lesgever"));
    SetColumns({{S("VWL_DATUM"), S("Datum")},
                {S("VWL_VANUUR"), S("Van")},
                {S("VWL_TOTUUR"), S("Tot")},
                {S("VWL_LESUREN"), S("Lesuren")},
                {S("Vervalt"), S("Vervalt")},
                {S("Buitenschools"), S("Buitenschools")},
                {S("VWK_CODE"), S("Klas code")},
                {S("VWK_OMSCHRIJVING"), S("Klas omschrijving")},
                {S("LK_CODE"), S("Lokaal code")},
                {S("LK_OMSCHRIJVING"), S("Lokaal omschrijving")},
                {S("VOM_CODE"), S("Module code")},
                {S("VOM_OMSCHRIJVING"), S("Module")},
                {S("IMV_REGISTRATIEMOMENT"), S("Registratiemoment")},
                {S("IMV_VAN"), S("Cursus van")},
                {S("IMV_TOT"), S("Cursus tot")},
                {S("IMV_LESVAN"), S("Lessen van")},
                {S("IMV_LESTOT"), S("Lessen tot")}});
    // The handler already present is captured and called first, so that setting a new one here
    // does not switch it off. The formats are applied after each open, when the dataset's fields
    // are available, and a field that is absent is skipped.
    CDSBrowse()->AfterOpen = [this, previous = CDSBrowse()->AfterOpen](TDataSet& dataSet) {
        if (previous)
            previous(dataSet);
        // Lesson hours are shown with three decimals, so 1.5 appears as 1.500.
        if (TField* uren = dataSet.FindField(S("VWL_LESUREN")))
            uren->SetDisplayFormat(S("0.000"));
        if (TField* datum = dataSet.FindField(S("VWL_DATUM")))
            datum->SetDisplayFormat(S("dd/mm/yyyy"));
        // In this notation nn stands for minutes, while mm is the month, as in the date format
        // above.
        for (const char* uur : {"VWL_VANUUR", "VWL_TOTUUR"})
            if (TField* field = dataSet.FindField(S(uur)))
                field->SetDisplayFormat(S("hh:nn"));
    };
    // The search has a dataset of its own, so looking up a course does not disturb the lessons on
    // screen.
    FZoekCursus = CreateClientDataSet(S(cZoekProvider), S("CDSZoekCursusNR"));
    AddFormLink(S("Cursisten per klas"), S("Cursisten per klas"), S("TBrowseVWOKlasCursistenForm"), true);
    // The link is looked up by the name given in the line above, so the two texts must stay equal
    // and in this order.
    FindFormLink(S("Cursisten per klas"))->ReadOnly = true;
    SetFieldsToParams({S("VWK_ID")});
    ShowLinkBar();
}

void TBrowseVWOLessenPerLesGeverForm::DoSetMasterBrowser(TDataSource* master)
{
    TBrowseVWOLesgeverPeriodeBasis::DoSetMasterBrowser(master);
    // The institution is looked up again whenever the master changes, and cleared when there is
    // none. ZoekCursus and DoOnGetPrintParams read it from FInstelling, where IsIDVan turns an
    // empty source into -1.
    FInstelling.SetSource(master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr);
}

// Unlike the version of the base class, this one opens the list even when it was closed.
// ZoekCursus counts on that when it calls Locate directly after it.
void TBrowseVWOLessenPerLesGeverForm::Herlaad()
{
    // The lessons always read the period again.
    TQumoClientDataSet* ds = CDSBrowse();
    ds->Close();
    ds->Open();
}

void TBrowseVWOLessenPerLesGeverForm::Zoek()
{
    QString nummer;
    if (!Qumodlg::InputQuery(S("Geef het cursusnummer in..."), S("Cursusnummer:"), nummer))
        return;
    ZoekCursus(nummer);
}

// Finds the class of the course first and then a lesson of that class in the list. The list has no
// search on the course itself, so the row reached belongs to the right class, though not
// necessarily to the course typed.
void TBrowseVWOLessenPerLesGeverForm::ZoekCursus(const QString& cursusNummer)
{
    const qlonglong imvID = CursusID(cursusNummer);
    if (imvID == 0)
        Qumoutils::RaiseClientError(S("Ongeldig cursusnummer: %1").arg(cursusNummer));
    const QString nietGevonden =
        S("Cursusnummer %1 werd niet gevonden in schooljaar %2").arg(cursusNummer).arg(BeginDatum().year());
    TQumoClientDataSet& zoek = *FZoekCursus;
    // Closed first, as it may still be open from the search before; the parameters count only for
    // an open that follows them.
    zoek.Close();
    zoek.ParamByName(S("IMV_ID"))->SetValue(imvID);
    // Without an institution the query runs with -1, where the courses screen stops with an error
    // beforehand.
    zoek.ParamByName(S("IS_ID"))->SetValue(IsIDVan(FInstelling.Source()).toInt());
    zoek.Open();
    // An empty result and a result without the course lead to the same message.
    if (zoek.IsEmpty() || !zoek.Locate(S("IMV_ID"), imvID))
        Qumoutils::RaiseClientError(nietGevonden);
    const QVariant klas = zoek.FieldByName(S("VWK_ID"))->Value();
    TQumoClientDataSet* ds = CDSBrowse();
    if (ds->Active() && ds->Locate(S("VWK_ID"), klas))
        return;
    // The second attempt makes sense only when another period was shown. It changes the period for
    // good: if the class is still not found, the list stays on the school year and the error
    // follows.
    if (Periode() != kpSchooljaar) {
        ZetPeriode(kpSchooljaar);
        Herlaad();
        if (ds->Locate(S("VWK_ID"), klas))
            return;
    }
    Qumoutils::RaiseClientError(S("Kon cursusnummer %1 niet vinden in de getoonde lijst").arg(cursusNummer));
}

void TBrowseVWOLessenPerLesGeverForm::DoOnGetPrintParams(QStringList& params)
{
    // The entries are added before the base class is called, so it receives a list that already
    // holds the institution and the period.
    params << S("IS_ID=") + IsIDVan(FInstelling.Source()) << S("BEGINDATUM=") + KorteDatum(BeginDatum())
           << S("EINDDATUM=") + KorteDatum(EindDatum());
    TBrowseVWOLesgeverPeriodeBasis::DoOnGetPrintParams(params);
}

// --- the teachers of the year

TVWOBrowseLeerkrachtenInJaarForm::TVWOBrowseLeerkrachtenInJaarForm(QWidget* parent)
    : TBrowseBasisForm(parent, S(cLeerkrachtenProvider), S("DV_ID"))
{
    SetCaption(S("VWO Hulpschermen: Overzicht leerkrachten"));
    SetTabCaption(S("Overzicht leerkrachten"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));
    SetMasterKey(CDSBrowse(), S("SC_ID"));
    SetColumns({{S("PS_CODE"), S("Code")},
                {S("PS_NAAM"), S("Naam")},
                {S("PS_VOORNAAM"), S("Voornaam")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")}});
    SetSortField(S("PS_CODE"));
    AddFormLink(S("Ingave punten"), S("Ingave punten"), S("TVWOPuntenPerLeerkachtForm"), true);
    SetFieldsToParams({S("PS_ID")});
    AddReportDef(S("Overzicht leerlingen leerkracht"), S("oOSPllperlk.arf"));
    ShowLinkBar();
}

void TVWOBrowseLeerkrachtenInJaarForm::DoBeforeOpen()
{
    // Both bounds follow the work year at the moment of opening. A list that is already open keeps
    // its former bounds until it is opened again.
    TQumoClientDataSet* ds = CDSBrowse();
    if (TParam* param = ds->FindParam(S("BeginDatum")))
        param->SetValue(Adminprefs::StartOfWerkJaar());
    if (TParam* param = ds->FindParam(S("Einddatum")))
        param->SetValue(Adminprefs::EndOfWerkJaar());
}

void TVWOBrowseLeerkrachtenInJaarForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* ds = CDSBrowse();
    // Reads the dates back from the query instead of asking for the work year anew, so the report
    // covers the same year as the list on screen. A parameter that is missing or has no value yet
    // gives empty text.
    const auto datum = [ds](const char* name) {
        TParam* param = ds->FindParam(S(name));
        return param && !param->Value().isNull() ? KorteDatum(param->Value().toDate()) : QString();
    };
    params << S("EindDatum=") + datum("Einddatum") << S("BeginDatum=") + datum("BeginDatum");
    TBrowseBasisForm::DoOnGetPrintParams(params);
}
