/*
 * Lists the certificates of one institution in one school year, if wanted for one class or type,
 * and prints those of a chosen type. Choosing an institution or year runs ResetSelectie, which
 * reopens the class and type lists for that pair. Ophalen then fills the grid and sets FToont,
 * which locks the choices until Leegmaken. For a print, DoBeforePrint tests the selection and
 * stores the signer in FOndertekenaar, which DoOnGetPrintParams passes on, so it has to run first.
 * GetReportFileName takes the template from the chosen type.
 */
#include "Frmoverzichtstudiebewijzen.h"
#include "Screenrights.h"
#include "Frmdocsignbasestudiebewijzen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Serves both to register the report and to recognise it in GetReportFileName, so the two stay in
// step.
constexpr auto cRapport = "Afdrukken studiebewijzen";
// A path in the Qt resources built into the program, given to the print manager as the place of
// the shipped templates.
constexpr auto cShippedReports = ":/pupiladmin/reports";

QString KorteDatum(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

} // namespace

TOverzichtStudiebewijzenForm::TOverzichtStudiebewijzenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Overzicht studiebewijzen"));
    SetTabCaption(S("Overzicht studiebewijzen"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    // Each data set of this screen is made here and is read-only, as the form shows and prints but
    // changes no records.
    const auto lijst = [this](const char* provider, const char* name) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(provider), S(name));
        cds->SetReadOnly(true);
        return cds;
    };
    CDSSelectIS = lijst("DSPSelectIS", "CDSSelectIS");
    CDSSelectSJ = lijst("DSPSelectSJ", "CDSSelectSJ");
    CDSSelectKlas = lijst("DSPSelectKlas", "CDSSelectKlas");
    CDSSelectKlas->SetIndexFieldNames(S("KL_CODE"));
    CDSSelectAttest = lijst("DSPSelectAttestInjaar", "CDSSelectAttest");
    CDSSelectAttest->SetIndexFieldNames(S("AT_CODE"));
    CDSSelectInstellingCP = lijst("DSPSelectInstellingCP", "CDSSelectInstellingCP");
    CDSSelectInrichtendeMachtCP = lijst("DSPSelectIMCPFromIS", "CDSSelectInrichtendeMachtCP");

    CDSStudiebewijzen = lijst("DSPSelOverzichtStudiebewijzen", "CDSStudiebewijzen");
    CDSStudiebewijzen->SetIndexFieldNames(S("KL_CODE;AT_CODE;LL_NAAMSORT;LL_VOORNAAMSORT"));
    CDSStudiebewijzen->AddCalcField(S("GT_SIGNSTATUS"), TFieldType::ftInteger);
    // The signing state is not a stored column: it is worked out for each row from the flags and
    // the signed mark, so both fields must be in the query.
    CDSStudiebewijzen->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("GT_SIGNSTATUS"))
            ->SetValue(SignStatus(ds.FieldByName(S("GT_DSD_FLAGS"))->Value(), ds.FieldByName(S("GT_DIGISIGNED"))->Value()));
    };
    // Switched on only while the print looks for certificates in signing.
    CDSStudiebewijzen->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        // With FEnkelAangeboden off each row passes. With it on, only rows with a signing state
        // other than 0 remain.
        accept = !FEnkelAangeboden || ds.FieldByName(S("GT_SIGNSTATUS"))->AsInteger() != 0;
    };
    CDSStudiebewijzen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"KL_CODE", "Klas Code"},
                           {"AT_CODE", "Studiebewijs Code"},
                           {"LL_NAAM", "Naam"},
                           {"LL_VOORNAAM", "Voornaam"},
                           {"GT_SIGNSTATUS", "Digitaal studiebewijs"},
                           {"LB_VAN", "Van"},
                           {"LB_TOT", "Tot"}});
        // Only the text shown changes; the field keeps its number, which the filter above compares
        // with 0.
        ds.FieldByName(S("GT_SIGNSTATUS"))->OnGetText = [](TField& field, QString& text, bool) {
            text = SignStatusHint(field.AsInteger());
        };
    };
    DSStudiebewijzen = CreateDataSource(CDSStudiebewijzen);
    SetMainDataSource(DSStudiebewijzen);
    SetReadOnly(true);
    Screenrights::NoRecordChanges(*this);
    AddReportDef(S(cRapport), S("aingr.arf"), true);
    AddFormLink(S("Loopbaan"), S("Loopbaan"), S("TLoopbaanForm"));

    AOphalen = Basescreens::NewAction(this, S("Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    ALeegmaken = Basescreens::NewAction(this, S("Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });

    auto* keuze = Named<QWidget>(S("PSelectie"), this);
    auto* rij = new QHBoxLayout(keuze);
    // Makes one labelled lookup and adds it to the row, so the order of the calls below is the
    // order on the screen. The label's buddy is the inner editor, which lets the "&" shortcut put
    // the focus there.
    const auto lookup = [&](const char* naam, const char* label, TDataSet* ds, const char* id,
                            const char* tekst) {
        auto* le = Named<TQumoLookupEdit>(S(naam), keuze);
        le->SetLookupDataSet(ds, S(id), S(tekst));
        auto* l = new QLabel(S(label), keuze);
        l->setBuddy(le->Editor());
        rij->addWidget(l);
        rij->addWidget(le, 1);
        return le;
    };
    LEInstelling = lookup("LEInstelling", "&Instelling", CDSSelectIS, "IS_ID", "IS_CODE");
    LESchooljaar = lookup("LESchooljaar", "Schooljaar", CDSSelectSJ, "SJ_ID", "SJ_CODE");
    LEKlas = lookup("LEKlas", "&Klas", CDSSelectKlas, "KL_ID", "KL_CODE");
    LEAttest = lookup("LEAttest", "&Studiebewijs", CDSSelectAttest, "AT_ID", "AT_CODE");
    LEInstelling->SetRecordForm(S("TISFicheForm"));
    LEKlas->SetRecordForm(S("TKLFicheForm"));
    LEAttest->SetRecordForm(S("TAttestenForm"));
    // Institution and school year reopen other lists, so they go through a method of their own.
    // Class and type only store their id, which counts from the next Ophalen on.
    LEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    LESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarGekozen(); }); };
    LEKlas->OnChange = [this] { FKLID = LEKlas->GetLookupID(); };
    LEAttest->OnChange = [this] { FATID = LEAttest->GetLookupID(); };
    BOphalen = new QPushButton(S("Ophalen"), keuze);
    BOphalen->setObjectName(S("BOphalen"));
    // One button serves both actions: FToont picks the action at each click, and UpdateControls
    // sets the matching text.
    connect(BOphalen, &QPushButton::clicked, this, Guarded([this] { (FToont ? ALeegmaken : AOphalen)->trigger(); }));
    rij->addWidget(BOphalen);

    GStudiebewijzen = new TQumoDBgrid(this);
    GStudiebewijzen->setObjectName(S("GStudiebewijzen"));
    GStudiebewijzen->SetDataSource(DSStudiebewijzen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addWidget(GStudiebewijzen, 1);
    LEKlas->setEnabled(false);
    LEAttest->setEnabled(false);
    UpdateControls();
}

TOverzichtStudiebewijzenForm::~TOverzichtStudiebewijzenForm() = default;

// The certificates overview shows the same signing states as the signing screens.
int TOverzichtStudiebewijzenForm::SignStatus(const QVariant& dsdFlags, const QVariant& digiSigned)
{
    return TDocsignBaseStudiebewijzenForm::SignStatus(dsdFlags, digiSigned);
}

QString TOverzichtStudiebewijzenForm::SignStatusHint(int status)
{
    return TDocsignBaseStudiebewijzenForm::SignStatusHint(status);
}

void TOverzichtStudiebewijzenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSSelectSJ->Open();
    // The screen starts on the school year of the working date. FSJID is filled only in
    // SchooljaarGekozen, which hangs on this lookup's OnChange.
    const int sj = Dbchecks::GetSchooljaarIDFrom(Adminprefs::WerkDatum().date());
    LESchooljaar->SetLookupID(sj);
}

void TOverzichtStudiebewijzenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    CDSSelectIS->Open();
    // Without a master there is no institution to start from, and the lookup is left without a
    // data set.
    if (master)
        Adminprefs::InitInstellingLookup(LEInstelling, master);
    else
        LEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    UpdateControls();
}

void TOverzichtStudiebewijzenForm::InstellingGekozen()
{
    const qint64 id = LEInstelling->GetLookupID();
    // The same institution again changes nothing, so the chosen class and type are kept.
    if (id == FISID)
        return;
    FISID = id;
    // The main structure stays "?" when no institution is chosen or its row is not found.
    // DoBeforePrint uses it to decide whether a signer is needed.
    FHS = S("?");
    if (id >= 0 && CDSSelectIS->Active() && CDSSelectIS->Locate(S("IS_ID"), id)) {
        // The school's structure, else the one the institution keeps itself.
        FHS = CDSSelectIS->FieldByName(S("SC_HOOFDSTRUCTUUR"))->AsString();
        if (FHS.isEmpty())
            FHS = CDSSelectIS->FieldByName(S("IS_HOOFDSTRUCTUUR"))->AsString();
    }
    ResetSelectie();
}

void TOverzichtStudiebewijzenForm::SchooljaarGekozen()
{
    const qint64 id = LESchooljaar->GetLookupID();
    if (id == FSJID)
        return;
    FSJID = id;
    ResetSelectie();
}

// Classes and types depend on both institution and year, so a change of either closes their lists,
// opens them again for the new pair and drops the old choices. With one of the two still missing
// the lists stay closed and the lookups disabled.
void TOverzichtStudiebewijzenForm::ResetSelectie()
{
    const bool kiezen = FISID != -1 && FSJID != -1;
    LEKlas->setEnabled(kiezen && !FToont);
    LEAttest->setEnabled(kiezen && !FToont);
    CDSSelectKlas->Close();
    CDSSelectAttest->Close();
    // The search also puts the year list on the chosen row, from which the start date for the
    // class list is read.
    if (kiezen && CDSSelectSJ->Locate(S("SJ_ID"), FSJID)) {
        CDSSelectKlas->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSSelectKlas->ParamByName(S("STARTDAT"))->SetValue(CDSSelectSJ->FieldByName(S("SJ_GELDIGVAN"))->AsDate());
        CDSSelectKlas->Open();
        CDSSelectAttest->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSSelectAttest->ParamByName(S("SJ_ID"))->SetValue(FSJID);
        CDSSelectAttest->Open();
    }
    LEKlas->SetLookupID(-1);
    LEAttest->SetLookupID(-1);
    // The ids are cleared here as well, so they do not depend on the lookups reporting their
    // change.
    FKLID = -1;
    FATID = -1;
    UpdateControls();
}

// Derives the state of all controls from FToont and the two required ids. While a list is shown
// the four choices are locked, so they keep matching the rows in the grid; the button stays
// available to clear it.
void TOverzichtStudiebewijzenForm::UpdateControls()
{
    const bool kiezen = FISID != -1 && FSJID != -1;
    AOphalen->setEnabled(kiezen && !FToont);
    ALeegmaken->setEnabled(true);
    BOphalen->setText(FToont ? S("Leegmaken") : S("Ophalen"));
    BOphalen->setEnabled(FToont || kiezen);
    LEInstelling->setEnabled(!FToont);
    LESchooljaar->setEnabled(!FToont);
    LEKlas->setEnabled(!FToont && kiezen);
    LEAttest->setEnabled(!FToont && kiezen);
}

void TOverzichtStudiebewijzenForm::Ophalen()
{
    // Returns before the guard object below exists, so an incomplete choice locks nothing.
    if (FISID == -1 || FSJID == -1)
        return;
    // Whatever the server answers, the choices stay locked until cleared.
    struct TToon
    {
        TOverzichtStudiebewijzenForm* Form;
        // Runs at the end of Ophalen and also when an exception leaves it, for instance from
        // opening the list. The user then finds the button on "Leegmaken" and can start again from
        // there.
        ~TToon()
        {
            Form->FToont = true;
            Form->UpdateControls();
        }
    } toon{this};
    // The dates below come from the current row of the year list, so it is first put on the chosen
    // year.
    CDSSelectSJ->Locate(S("SJ_ID"), FSJID);
    CDSStudiebewijzen->Close();
    CDSStudiebewijzen->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSStudiebewijzen->ParamByName(S("van"))->SetValue(CDSSelectSJ->FieldByName(S("SJ_GELDIGVAN"))->AsDate());
    CDSStudiebewijzen->ParamByName(S("tot"))->SetValue(CDSSelectSJ->FieldByName(S("SJ_GELDIGTOT"))->AsDate());
    // Class and type are optional and go along as -1 when not chosen.
    CDSStudiebewijzen->ParamByName(S("KL_ID"))->SetValue(FKLID);
    CDSStudiebewijzen->ParamByName(S("AT_ID"))->SetValue(FATID);
    CDSStudiebewijzen->Open();
}

// Closes the list and unlocks the choices, but keeps them, so the user can change one and fetch
// again.
void TOverzichtStudiebewijzenForm::Leegmaken()
{
    CDSStudiebewijzen->Close();
    FToont = false;
    UpdateControls();
}

// Returning false stops the print after a message. The tests run from the cheapest to the one that
// asks the user for a signer, and the signer is kept in FOndertekenaar for the parameters.
bool TOverzichtStudiebewijzenForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (!CDSStudiebewijzen->Active()) {
        Qumodlg::MessageDlg(S("Geen gegevens opgehaald"), mtWarning, {mbOK});
        return false;
    }
    // A type is optional for the list but required for a print, because the template comes from
    // the type.
    if (FATID == -1) {
        Qumodlg::MessageDlg(S("Gelieve een attest te kiezen"), mtWarning, {mbOK});
        return false;
    }
    bool inSigning = false;
    CDSStudiebewijzen->DisableControls();
    // Set before the filter goes on, as the filter handler reads it for each row. With states 0, 0
    // and 2 one row remains, so the list is not empty and the notice is shown.
    FEnkelAangeboden = true;
    try {
        CDSStudiebewijzen->SetFiltered(true);
        inSigning = !CDSStudiebewijzen->IsEmpty();
    } catch (...) {
        // An exception must not leave the grid filtered or its controls switched off, so all three
        // settings are put back before it goes on.
        FEnkelAangeboden = false;
        CDSStudiebewijzen->SetFiltered(false);
        CDSStudiebewijzen->EnableControls();
        throw;
    }
    FEnkelAangeboden = false;
    CDSStudiebewijzen->SetFiltered(false);
    CDSStudiebewijzen->EnableControls();
    // This is a notice only: the print continues after it.
    if (inSigning)
        Qumodlg::MessageDlg(
            S("Er zijn studiebewijzen waarbij gewerkt wordt met digitaal ondertekenen.\r\nDeze studiebewijzen moeten "
              "afgedrukt worden via\r\nLeerlingen - Hulpschermen - Evaluatie - Studiebewijzen - Beheer digitaal "
              "ondertekende\r\nom alle informatie van de digitale handtekening te bevatten.\r\nDeze studiebewijzen "
              "zullen niet opgenomen worden in de afdruk"),
            mtInformation, {mbOK});
    // The template is checked before anyone is asked to sign.
    GetReportFileName(reportName);
    // Cleared for each print, so that a signer from an earlier one is not passed along.
    FOndertekenaar = -1;
    // For these two structures no signer is asked; FOndertekenaar stays -1 and the report gets no
    // IC_ID.
    if (!Admtypes::HSIsKleuter(FHS) && !Admtypes::HSIsLager(FHS)) {
        const TStudiebewijsOndertekenaar signer = GetStudiebewijsOndertekenaar(DMQumo(), int(FISID), true);
        // Without a signer the print ends here with an error, before FOndertekenaar is set.
        if (signer.FICID == -1)
            Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
        FOndertekenaar = signer.FICID;
    }
    return true;
}

// Starts from the base class's file and replaces it by the form of the chosen type. DoBeforePrint
// calls this only for its errors and ignores the result.
QString TOverzichtStudiebewijzenForm::GetReportFileName(const QString& reportName)
{
    QString file = TQumoDBForm::GetReportFileName(reportName);
    if (reportName == S(cRapport) && FATID != -1 && CDSSelectAttest->Active()) {
        // If the list is already on the chosen type its cursor is left alone; otherwise the type
        // is searched. The test for an empty list comes first, since there would be no row to
        // read.
        const bool opRij = !CDSSelectAttest->IsEmpty()
            && CDSSelectAttest->FieldByName(S("AT_ID"))->AsLargeInt() == FATID;
        if (opRij || CDSSelectAttest->Locate(S("AT_ID"), FATID)) {
            file = CDSSelectAttest->FieldByName(S("AT_FORMULIER"))->AsString();
            // Only this exact spelling is the old format.
            if (file.endsWith(S(".wrp")))
                Qumoutils::RaiseClientError(S("wrp formulieren worden niet meer ondersteund.\r\nGelieve in de "
                                              "schoolstructuur - studiebewijzen het formulier aan te passen."));
        }
    }
    // The print manager is asked for only after this call has had the chance to set it up.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // With no print manager the bare file name is returned.
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

// Builds the report's name=value list, with this form's entries ahead of those of the base class.
void TOverzichtStudiebewijzenForm::DoOnGetPrintParams(QStringList& params)
{
    if (FOndertekenaar != -1)
        params << S("IC_ID=%1").arg(FOndertekenaar);
    params << S("DSD_ID=-1") << S("DAT_ID=-1") << S("Duplicaat=0") << S("IS_ID=%1").arg(FISID);
    // Without a class the school year's dates bound the report. For 2023-2024 that could be
    // KL_ID=-1 with van at 1 September 2023 and tot at 30 June 2024.
    if (FKLID == -1 && CDSSelectSJ->Locate(S("SJ_ID"), FSJID)) {
        params << S("KL_ID=-1") << S("van=") + KorteDatum(CDSSelectSJ->FieldByName(S("SJ_GELDIGVAN"))->AsDate())
               << S("tot=") + KorteDatum(CDSSelectSJ->FieldByName(S("SJ_GELDIGTOT"))->AsDate());
    } else {
        // With a class chosen the report still gets van and tot, but both carry the same fixed
        // placeholder date.
        const QString geenDatum = KorteDatum(QDate(1899, 12, 29));
        params << S("KL_ID=%1").arg(FKLID) << S("van=") + geenDatum << S("tot=") + geenDatum;
    }
    params << S("AT_ID=%1").arg(FATID) << S("GT_ID=0");
    // Looks up one contact person of the institution and adds the name and first name under the
    // given parameter names. Only the first row is used; if there is none both values are "0", so
    // the parameters are always present.
    const auto persoon = [&](TQumoClientDataSet* ds, const char* type, const char* naamVeld, const char* voornaamVeld,
                             const char* naam, const char* voornaam) {
        ds->Close();
        ds->ParamByName(S("IS_ID"))->SetValue(FISID);
        ds->ParamByName(S("TypeCP"))->SetValue(S(type));
        ds->Open();
        const bool gevonden = !ds->IsEmpty();
        // Both texts go into one arg call, so a percent sign followed by a digit in a name is not
        // taken for a place to fill.
        params << S("%1=%2").arg(S(naam), gevonden ? ds->FieldByName(S(naamVeld))->AsString() : S("0"))
               << S("%1=%2").arg(S(voornaam), gevonden ? ds->FieldByName(S(voornaamVeld))->AsString() : S("0"));
        ds->Close();
    };
    persoon(CDSSelectInstellingCP, "DIR", "IC_NAAM", "IC_VOORNAAM", "DirNaam", "DirVoornaam");
    persoon(CDSSelectInrichtendeMachtCP, "VERTIM", "MC_NAAM", "MC_VOORNAAM", "VERTIMNaam", "VERTIMVoorNaam");
    TQumoDBForm::DoOnGetPrintParams(params);
}
