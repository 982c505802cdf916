/*
 * Builds four linked screens that lead from an institution, through its classes and the pupils of
 * a class, to the council screen of one pupil. The first three are mostly configured browse lists;
 * each names its follow-up form by class name, and the two middle ones resolve their report files
 * through ShippedOr. In the council screen the master browser feeds the frames, and opening the
 * certificates pushes the career number to the extra-info query, which in turn sets the Dutch
 * check box and loads last year's information. Printing runs in two steps: DoBeforePrint checks
 * the request and stores report name, frame parameters and signer, and DoOnGetPrintParams turns
 * these into parameters.
 */
#include "Frmdeliberatie.h"

#include "Adminprefs.h"
#include "Afdruksteekkaart.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "Fraleerlinggetuigschrift.h"
#include "Fralloverzichtgetuigschriften.h"
#include "Frmloopbaanmemo.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Report names double as keys: DoBeforePrint and DoOnGetPrintParams compare the chosen name with
// these texts literally, so a changed caption must be changed here and not in a single
// AddReportDef call.
constexpr auto cGetuigschrift = "Getuigschrift";
constexpr auto cDuplicaat = "Getuigschrift (Duplicaat)";
constexpr auto cOudModelSynthese = "Oud model individueel syntheseblad";
constexpr auto cShippedReports = ":/pupiladmin/reports";
constexpr auto cPanels = "Panels";
// Bit of IS_FLAGS: the institution keeps its lesson distribution.
constexpr int cLesverdelingBit = 17;
// The text types keep the two memo frames apart: both are the same class on the same career, and
// DoSetMasterBrowser hands each its own number.
constexpr int cTekstTypeAdvies = 10;
constexpr int cTekstTypeMotivering = 11;

// Looks for the field along the chain of data sources that starts at master, so it may sit in the
// pupil list or in a screen further up. The result is null when no source has it or the source has
// no dataset; callers must test for that. The field stays the property of its dataset.
TField* VeldVan(TQumoDBForm& form, TDataSource* master, const char* naam)
{
    TDataSource* bron = form.FindDataSourceWithField(master, S(naam));
    return bron && bron->DataSet() ? bron->DataSet()->FindField(S(naam)) : nullptr;
}

// Lets the print manager choose between the given file and the one under cShippedReports. Without
// a manager the name comes back unchanged.
QString ShippedOr(const QString& file)
{
    // Must come first: the manager asked for on the next line is set up by the print
    // initialisation.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

} // namespace

// --- TDelibBrowseISForm -------------------------------------------------------------------------

TDelibBrowseISForm::TDelibBrowseISForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("LL Hulpschermen Deliberatie Overzicht instellingen"));
    SetGroup(S("Instelling"));
    SetHelpContext(800101);
    // The next screen is named by its class name as text, so renaming the class means changing
    // this string too; the compiler will not notice a mismatch.
    AddFormLink(S("Klassen"), S("Klassen"), S("TDelibBrowseKlassenForm"), true);
    ShowLinkBar();
}

// --- TDelibBrowseKlassenForm --------------------------------------------------------------------

TDelibBrowseKlassenForm::TDelibBrowseKlassenForm(QWidget* parent) : TBrowseKlassenForm(parent)
{
    SetCaption(S("LL Hulpschermen Deliberatie Overzicht klassen"));
    SetHelpContext(800102);
    SetDefaultBrowserForm(S("TDelibBrowseISForm"));
    AddFormLink(S("Leerlingen"), S("Leerlingen"), S("TDelibLLperKlasForm"), true);
    AddFormLink(S("Contactpersonen"), S("Contactpersonen"), S("TKLContactForm"));
    SetFieldsToParams({S("KL_ID")});
    SetSaveOnPrint(true);
    AddReportDef(S("Notulen ingevuld"), S("delnot.arf"));
    AddReportDef(S("Notulen ingevuld (addendum)"), S("delnotadd.arf"));
    // Uses the same layout file as the first entry; here the two differ in report name only.
    AddReportDef(S("Notulen ingevuld (alle klassen)"), S("delnot.arf"));
    AddReportDef(S("Eindbeslissing (klassikaal)"), S("deleindbeslkl.arf"));
    AddReportDef(S("Individueel syntheseblad (klassikaal)"), S("delindsynthkl.arf"));
    AddReportDef(S("Brief aan de ouders (klassikaal)"), S("delbriefouderkl.arf"));
    AddReportDef(S("Notulen leeg"), S("notled.arf"));
    AddReportDef(S("Notulen leeg (addendum)"), S("notledAdd.arf"));
    ShowLinkBar();
}

// Adds the keys as NAME=value texts. Each is added only when its dataset is open, since a closed
// one has no current record to read; a missing institution simply leaves IS_ID out. The inherited
// parameters follow after these.
void TDelibBrowseKlassenForm::DoOnGetPrintParams(QStringList& params)
{
    TDataSource* instelling = FindDataSourceWithField(MainDataSource(), S("IS_ID"));
    if (instelling != nullptr && instelling->DataSet() != nullptr && instelling->DataSet()->Active())
        params << S("IS_ID=") + instelling->DataSet()->FieldByName(S("IS_ID"))->AsString();
    // FindField gives null for an unknown field, so it serves as the test before FieldByName is
    // used.
    if (MainDataSet() != nullptr && MainDataSet()->Active() && MainDataSet()->FindField(S("KL_ID")))
        params << S("KL_ID=") + MainDataSet()->FieldByName(S("KL_ID"))->AsString();
    TBrowseKlassenForm::DoOnGetPrintParams(params);
}

// The base class turns the report name into a file name first; only that file name can be looked
// up among the shipped reports.
QString TDelibBrowseKlassenForm::GetReportFileName(const QString& reportName)
{
    return ShippedOr(TBrowseKlassenForm::GetReportFileName(reportName));
}

// --- TDelibLLperKlasForm ------------------------------------------------------------------------

TDelibLLperKlasForm::TDelibLLperKlasForm(QWidget* parent)
    : TLLLeerlingenBrowseForm(parent, S("DSPLeerlingKlasLijst"), S("LL_ID"))
{
    SetCaption(S("LL Hulpschermen Deliberatie Leerlingen per klas"));
    SetGroup(S("Leerling"));
    SetTabCaption(S("LL per klas"));
    SetHelpContext(800100);
    SetDefaultBrowserForm(S("TDelibBrowseKlassenForm"));
    // Ties the pupil list to the KL_ID of the class chosen in the previous screen.
    SetMasterKey(CDSBrowse(), S("KL_ID"));
    // The class number decides the order; the two sort names only matter between pupils with an
    // equal number.
    SetSortField(S("LB_KLASNUMMER;LL_NAAMSORT;LL_VOORNAAMSORT"));
    SetColumns({{S("KG_CODE"), S("Klasgroep")},
                {S("LB_KLASNUMMER"), S("Klasnummer")},
                {S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LB_VAN"), S("Van")},
                {S("LB_TOT"), S("Tot")}});
    AddFormLink(S("Klassenraad"), S("Klassenraad"), S("TDeliberatieForm"), true);
    SetFieldsToParams({S("KL_ID"), S("LL_ID"), S("LB_ID"), S("IU_ID")});
    AddReportDef(S("Notulen ingevuld"), S("delNot.arf"), true);
    AddReportDef(S("Notulen ingevuld (addendum)"), S("delnotadd.arf"));
    AddReportDef(S("Eindbeslissing"), S("deleindbesl.arf"));
    AddReportDef(S("Eindbeslissing (klassikaal)"), S("deleindbeslkl.arf"));
    AddReportDef(S("Individueel syntheseblad"), S("delindsynth.arf"));
    AddReportDef(S("Individueel syntheseblad (klassikaal)"), S("delindsynthkl.arf"));
    AddReportDef(S("Brief aan de ouders"), S("delbriefouder.arf"));
    AddReportDef(S("Brief aan de ouders (klassikaal)"), S("delbriefouderkl.arf"));
    PrintSteekkaarten(false);
    ShowLinkBar();
}

// The work date is filled in at every opening rather than once in the constructor, so a work date
// changed in between takes effect the next time the list opens.
void TDelibLLperKlasForm::DoBeforeOpen()
{
    CDSBrowse()->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
}

void TDelibLLperKlasForm::DoOnGetPrintParams(QStringList& params)
{
    if (TDataSource* instelling = FindDataSourceWithField(MainDataSource(), S("IS_ID"));
        instelling != nullptr && instelling->DataSet() != nullptr && instelling->DataSet()->Active())
        params << S("IS_ID=") + instelling->DataSet()->FieldByName(S("IS_ID"))->AsString();
    // Comes before JobID() is read below, so that a job number set during the preparation is the
    // one passed to the report.
    PrepareSteekkaart();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The same date goes out twice in different order: the 7th of March starts with 07/03 in
    // Werkdatum and with 03/07 in SQLWerkdatum. A report that takes the wrong one would swap day
    // and month.
    params << S("JOBID=%1").arg(JobID()) << S("Werkdatum=") + werkdatum.toString(S("dd/MM/yyyy"))
           << S("SQLWerkdatum=") + werkdatum.toString(S("MM/dd/yyyy"));
    TLLLeerlingenBrowseForm::DoOnGetPrintParams(params);
}

QString TDelibLLperKlasForm::GetReportFileName(const QString& reportName)
{
    const QString file = TLLLeerlingenBrowseForm::GetReportFileName(reportName);
    // The card reports keep the files their own routines chose.
    return Afdruksteekkaart::IsSteekkaart(reportName) ? file : ShippedOr(file);
}

// --- TDeliberatieForm ---------------------------------------------------------------------------

TDeliberatieForm::TDeliberatieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Deliberatie klassenraad "));
    SetTabCaption(S("Klassenraad"));
    SetDefaultBrowserForm(S("TDelibLLperKlasForm"));
    SetSaveOnPrint(true);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    FLOmschrijving = Named<QLabel>(S("LOmschrijving"), this);
    layout->addWidget(FLOmschrijving);

    // Tabs lie in the upper half and the memo panel in the lower half; the restore handler below
    // relies on this order when it sets the sizes.
    FSplitter = Named<QSplitter>(S("SplitterMemos"), Qt::Vertical, this);
    layout->addWidget(FSplitter, 1);
    FPages = Named<QTabWidget>(S("Pages"), FSplitter);
    FTSStudiebewijzen = Named<QWidget>(S("TSStudiebewijzen"), FPages);
    auto* sb = new QVBoxLayout(FTSStudiebewijzen);
    FFGetuigschrift = Named<TLLGetuigschriftFrame>(S("FGetuigschrift"), this, FTSStudiebewijzen);
    sb->addWidget(FFGetuigschrift, 1);
    FCBBasisNL = Named<QCheckBox>(S("CBBasisNL"), S("Basisondw. NL taal"), FTSStudiebewijzen);
    // Three states are needed: checked, unchecked, and partial for "not applicable" or no record.
    // Ignoring the mouse and refusing focus makes the box display-only without the grey look of a
    // disabled control.
    FCBBasisNL->setTristate(true);
    FCBBasisNL->setAttribute(Qt::WA_TransparentForMouseEvents);
    FCBBasisNL->setFocusPolicy(Qt::NoFocus);
    sb->addWidget(FCBBasisNL);
    FPages->addTab(FTSStudiebewijzen, S("Studiebewijzen"));

    FTSLoopbaanInfo = Named<QWidget>(S("TSLoopbaanInfo"), FPages);
    auto* li = new QVBoxLayout(FTSLoopbaanInfo);
    FFLBInfo = Named<TLoopbaanInfoFrame>(S("FLBInfo"), this, FTSLoopbaanInfo);
    li->addWidget(FFLBInfo);
    FPages->addTab(FTSLoopbaanInfo, S("Loopbaaninfo"));

    FTSVorigeStudiebewijzen = Named<QWidget>(S("TSVorigeStudiebewijzen"), FPages);
    auto* vs = new QVBoxLayout(FTSVorigeStudiebewijzen);
    FFVorigeStudiebewijzen =
        Named<TLLOverzichtGetuigschriftenFrame>(S("FVorigeStudiebewijzen"), this, FTSVorigeStudiebewijzen);
    vs->addWidget(FFVorigeStudiebewijzen);
    FPages->addTab(FTSVorigeStudiebewijzen, S("Vorige studiebewijzen"));

    FTSInfoVorigJaar = Named<QWidget>(S("TSInfoVorigJaar"), FPages);
    auto* vj = new QVBoxLayout(FTSInfoVorigJaar);
    FFInfoVorigJaar = Named<TLoopbaanInfoFrame>(S("FInfoVorigJaar"), this, FTSInfoVorigJaar);
    vj->addWidget(FFInfoVorigJaar);
    FPages->addTab(FTSInfoVorigJaar, S("Loopbaaninfo vorig jaar"));

    FPMemos = Named<QWidget>(S("PMemos"), FSplitter);
    auto* pm = new QVBoxLayout(FPMemos);
    FPArbeidsgAdvies = Named<QWidget>(S("PArbeidsgAdvies"), FPMemos);
    auto* aa = new QFormLayout(FPArbeidsgAdvies);
    pm->addWidget(FPArbeidsgAdvies);
    FMemoSplitter = Named<QSplitter>(S("SplitterMotivering"), Qt::Vertical, FPMemos);
    pm->addWidget(FMemoSplitter, 1);
    FFAdvies = Named<TLBMemoFrame>(S("FAdvies"), this, FMemoSplitter);
    FFMotivering = Named<TLBMemoFrame>(S("FMotivering"), this, FMemoSplitter);

    // Data.
    FCDSextraInfo = CreateClientDataSet(S("DSPQDeliberatieExtra"), S("CDSextraInfo"));
    FCDSextraInfo->SetReadOnly(true);
    FDSextraInfo = CreateDataSource(FCDSextraInfo);
    // This handler is the link between the extra information and the rest of the screen: as soon
    // as the query opens, the check box and last year's career information are brought in line
    // with it.
    FCDSextraInfo->AfterOpen = [this](TDataSet&) { ExtraInfoGeopend(); };
    FCDSLoopbaanArbeidsgAdvies = CreateClientDataSet(S("DSPLoopbaanArbeidsgAdvies"), S("CDSLoopbaanArbeidsgAdvies"));
    // The record is keyed by the career itself, so there is exactly one place to store the two
    // work advice fields.
    FCDSLoopbaanArbeidsgAdvies->SetIDField(S("LB_ID"));
    FDSLoopbaanArbeidsgAdvies = CreateDataSource(FCDSLoopbaanArbeidsgAdvies);
    // Its row is the career: nothing to add.
    FCDSLoopbaanArbeidsgAdvies->BeforeInsert = [](TDataSet&) {
        // Raising an error from the Before event is what stops the insert; returning normally
        // would let it go on.
        Qumoutils::RaiseClientError(S("Het arbeidsgericht advies hoort bij de loopbaan en kan niet toegevoegd worden."));
    };
    auto* bereid = Named<TQumoParamLookupCombo>(S("EArbeidsbereid"), FPArbeidsgAdvies);
    bereid->SetParamType(S("ARADV"));
    bereid->Bind(FDSLoopbaanArbeidsgAdvies, S("LB_ARBEIDSBEREID_FKP"));
    aa->addRow(new QLabel(S("Arbeidsbereid"), FPArbeidsgAdvies), bereid);
    auto* rijp = Named<TQumoParamLookupCombo>(S("EArbeidsrijp"), FPArbeidsgAdvies);
    rijp->SetParamType(S("ARADV"));
    rijp->Bind(FDSLoopbaanArbeidsgAdvies, S("LB_ARBEIDSRIJP_FKP"));
    aa->addRow(new QLabel(S("Arbeidsrijp"), FPArbeidsgAdvies), rijp);

    // The certificates are the main data of the form, so the record buttons on the toolbar act on
    // them and not on the memos or the work advice.
    SetMainDataSource(FFGetuigschrift->DSLeerlingGetuigschrift());
    bar->addActions(RecordActions());
    SetFieldsToParams({S("GT_ID=GT_ID")});

    AddReportDef(S("Eindbeslissing"), S("deleindbesl.arf"), true);
    AddReportDef(S("Individueel syntheseblad"), S("delindsynth.arf"));
    AddReportDef(S("Brief aan de ouders"), S("delbriefouder.arf"));
    AddReportDef(S(cGetuigschrift), S("GTGS.arf"));
    AddReportDef(S("Overzicht alle getuigschriften leerling"), S("OLLATT.arf"));
    AddReportDef(S("Overzicht alle getuigschriften loopbaan"), S("OLBATT.arf"));

    // The previous year's information is only read.
    FFInfoVorigJaar->CDSLoopbaanInfo()->SetReadOnly(true);
    // A read-only dataset refuses quietly or with a general text; this handler gives the user the
    // reason. It captures nothing, so it can be copied to the other events below.
    FFInfoVorigJaar->CDSLoopbaanInfo()->BeforeInsert = [](TDataSet&) {
        Qumoutils::RaiseClientError(S("De loopbaaninfo van vorig jaar kan hier niet gewijzigd worden."));
    };
    // Delete and edit share the insert handler, so all three ways of changing last year's
    // information end in the same message.
    FFInfoVorigJaar->CDSLoopbaanInfo()->BeforeDelete = FFInfoVorigJaar->CDSLoopbaanInfo()->BeforeInsert;
    FFInfoVorigJaar->CDSLoopbaanInfo()->BeforeEdit = FFInfoVorigJaar->CDSLoopbaanInfo()->BeforeInsert;
    // One advice and one motivation per career.
    for (TLBMemoFrame* memo : {FFAdvies, FFMotivering}) {
        // The first memo passes because the dataset is still empty; with one row present a second
        // insert raises the error. A closed dataset is let through without a check, as IsEmpty
        // would say nothing about its rows.
        memo->CDSMemo()->BeforeInsert = [](TDataSet& dataSet) {
            if (dataSet.Active() && !dataSet.IsEmpty())
                Qumoutils::RaiseClientError(S("Deze loopbaan heeft al een memo van dit type."));
        };
    }
    // The teachers: those in service on the work date for this year's
    // information.
    FFLBInfo->CDSSelectLeraar()->SetProvName(S("DSPSelectHuidigPersoneelInDienst"));
    // The parameters are filled just before each opening, so every reopening, as in TabGewijzigd,
    // picks up the current institution and work date.
    FFLBInfo->CDSSelectLeraar()->BeforeOpen = [this](TDataSet&) { LeraarsVoorbereiden(*FFLBInfo->CDSSelectLeraar()); };
    FFInfoVorigJaar->CDSSelectLeraar()->BeforeOpen = [this](TDataSet&) {
        LeraarsVoorbereiden(*FFInfoVorigJaar->CDSSelectLeraar());
    };
    // Assigning the event replaces whatever handler it held, so the frame's own routine is called
    // explicitly, and first. Leaving that call out would drop the frame's part of the work.
    FFLBInfo->CDSLoopbaanInfo()->AfterOpen = [this](TDataSet&) {
        FFLBInfo->CDSLoopbaanInfoAfterOpen();
        // Tests a single bit: 1 << 17 is 131072, so flags of 131073 switch the lesson distribution
        // on and flags of 1 leave it off. Without an IS_FLAGS field in the chain it is off.
        FFLBInfo->SetUseLesverdeling(FISFlags != nullptr && (FISFlags->AsInteger() & (1 << cLesverdelingBit)) != 0);
    };
    // A new record is linked to the career by the query parameter that selected the list, so it
    // lands in the list that is shown. The date is filled only when still empty, with the end of
    // the school year in which today falls.
    FFLBInfo->CDSLoopbaanInfo()->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IN_LOOPBAAN_FK"))->SetValue(FFLBInfo->CDSLoopbaanInfo()->ParamByName(S("LB_ID"))->Value());
        if (dataSet.FieldByName(S("IN_DATUM"))->IsNull())
            dataSet.FieldByName(S("IN_DATUM"))->SetValue(Dbchecks::GetSchooljaarEndFrom(QDate::currentDate()));
    };
    // The certificates reopen when another career is reached, which makes this the moment to
    // refresh the header and the extra information.
    FFGetuigschrift->CDSLeerlingGetuigschrift()->AfterOpen = [this](TDataSet&) { GetuigschriftenGeopend(); };
    // Connected only after the tabs were added: adding the first tab already changes the current
    // index, and TabGewijzigd would then have run before the memo panel and the datasets existed.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int) { RunUserAction([this] { TabGewijzigd(); }); });

    // Heights go to a section of their own: for a form section X the keys stand under X.Panels.
    // The key names must equal those in the restore handler and in the list given to
    // MoveOldSettings.
    OnSaveSettings = [this](TQumoForm&, TCustomIniFile& ini, const QString& section) {
        const QString panels = section + S(".") + S(cPanels);
        ini.WriteInteger(panels, S("PMemos"), FPMemos->height());
        ini.WriteInteger(panels, S("FMotivering"), FFMotivering->height());
        ini.WriteInteger(panels, S("FGetuigschrift"), FFGetuigschrift->height());
        ini.WriteInteger(panels, S("FLBInfo"), FFLBInfo->height());
        ini.WriteInteger(panels, S("FInfoVorigJaar"), FFInfoVorigJaar->height());
    };
    OnRestoreSettings = [this](TQumoForm&, TCustomIniFile& ini, const QString& section) {
        // Settings kept under the older shared section are moved first, so that the reads below
        // find them in the section of this form.
        const QString panels = section + S(".") + S(cPanels);
        MoveOldSettings(
            ini, S(cPanels), panels,
            {S("PMemos"), S("FMotivering"), S("FGetuigschrift"), S("FLBInfo"), S("FInfoVorigJaar")});
        // The present height is the default, so a missing key leaves the layout about as it is.
        const int memos = ini.ReadInteger(panels, S("PMemos"), FPMemos->height());
        const int motivering = ini.ReadInteger(panels, S("FMotivering"), FFMotivering->height());
        // The upper part gets what the saved height leaves over: with a splitter of 600 and a
        // saved 200 the sizes become 400 and 200. If the saved height exceeds the splitter, qMax
        // keeps the upper part at 1 instead of a negative size. Zero or less is ignored.
        if (memos > 0)
            FSplitter->setSizes({qMax(1, FSplitter->height() - memos), memos});
        // The same division within the memo panel: advice above, motivation below with the saved
        // height.
        if (motivering > 0)
            FMemoSplitter->setSizes({qMax(1, FMemoSplitter->height() - motivering), motivering});
        FFInfoVorigJaar->SetUseLesverdeling(false);
    };
}

TDeliberatieForm::~TDeliberatieForm() = default;

// Comparison is exact, capitals included, so an empty code also gives "-" and not the empty
// result. ExtraInfoGeopend translates the three results into check states.
QString TDeliberatieForm::BasisNLVinkje(const QString& basisonderwijsNL)
{
    if (basisonderwijsNL == QLatin1String("J"))
        return S("+");
    if (basisonderwijsNL == QLatin1String("NVT"))
        return QString();
    return S("-");
}

QString TDeliberatieForm::Omschrijving(const QString& klas, const QString& naam, const QString& voornaam,
                                       const QString& klasnummer, bool heeftNaam)
{
    if (!heeftNaam)
        return S("Geen leerlingen");
    if (klasnummer.isEmpty())
        return S("Klas: %1,  Leerling: %2 %3").arg(klas, naam, voornaam);
    // The number passes through toInt, which drops leading zeros: class 3A with number 07 gives
    // "Klas: 3A,  Nr. 7,  Leerling: ..." followed by both names. A text that is no number shows as
    // 0.
    return S("Klas: %1,  Nr. %2,  Leerling: %3 %4").arg(klas).arg(klasnummer.toInt()).arg(naam, voornaam);
}

QString TDeliberatieForm::Beschrijving() const
{
    return FLOmschrijving->text();
}

// Connects everything to a newly set master browser. The frames come first, then the fields are
// looked up again, because those found earlier belong to the previous master.
void TDeliberatieForm::DoSetMasterBrowser(TDataSource* master)
{
    FFGetuigschrift->Initialize(master, DMQumo());
    FFVorigeStudiebewijzen->Initialize(master, DMQumo(), false);
    FFLBInfo->Initialize(master);
    FFMotivering->Initialize(cTekstTypeMotivering, master, DMQumo(), S("Motivering klassenraad"), S("KRMOT"));
    FFAdvies->Initialize(cTekstTypeAdvies, master, DMQumo(), S("Advies klassenraad"), S("KRADV"));
    FFInfoVorigJaar->Initialize(FDSextraInfo);
    // The frame was just tied to the extra information, but its career must be last year's.
    // Removing the master link keeps it from replacing the LB_ID that ExtraInfoGeopend fills in by
    // hand.
    FFInfoVorigJaar->CDSLoopbaanInfo()->SetMasterdataSource(nullptr, QString());
    // From here on the lookups may each yield null when the master chain lacks the field; every
    // use of these members tests for it.
    FKLID = VeldVan(*this, master, "KL_ID");
    FLLID = VeldVan(*this, master, "LL_ID");
    FKLCode = VeldVan(*this, master, "KL_Code");
    FLLNaam = VeldVan(*this, master, "LL_Naam");
    FLLVoornaam = VeldVan(*this, master, "LL_Voornaam");
    FLBKlasnummer = VeldVan(*this, master, "LB_Klasnummer");
    FISID = VeldVan(*this, master, "IS_ID");
    FISFlags = VeldVan(*this, master, "IS_FLAGS");
    FCDSLoopbaanArbeidsgAdvies->SetMasterdataSource(FindDataSourceInChain(master, S("LB_ID")), S("LB_ID"));
    // Linking to the master may already have opened the dataset, hence the test.
    if (!FCDSLoopbaanArbeidsgAdvies->Active())
        FCDSLoopbaanArbeidsgAdvies->Open();
    TQumoDBForm::DoSetMasterBrowser(master);
    // An opening of the certificates during Initialize came before the fields above were looked
    // up, so the header is computed once more now that they are known.
    GetuigschriftenGeopend();
}

void TDeliberatieForm::showEvent(QShowEvent* event)
{
    // The type of school is read at each showing, so the panel follows a setting that changed
    // while the form was hidden.
    FPArbeidsgAdvies->setVisible(Adminprefs::TypeSchool() == tsSecundaireSchool);
    TQumoDBForm::showEvent(event);
}

void TDeliberatieForm::GetuigschriftenGeopend()
{
    // The order of the tests matters: the name is read only after the field, an open dataset and
    // at least one record are certain. If any test fails the header says that there are no pupils.
    const bool heeftNaam = FLLNaam != nullptr && FLLNaam->DataSet()->Active() && !FLLNaam->DataSet()->IsEmpty()
                           && !FLLNaam->AsString().isEmpty();
    FLOmschrijving->setText(Omschrijving(FKLCode ? FKLCode->AsString() : QString(), heeftNaam ? FLLNaam->AsString() : QString(),
                                         FLLVoornaam ? FLLVoornaam->AsString() : QString(),
                                         FLBKlasnummer ? FLBKlasnummer->AsString() : QString(), heeftNaam));
    TQumoClientDataSet& gt = *FFGetuigschrift->CDSLeerlingGetuigschrift();
    // Passes the career of the certificates on to the extra information, which opens for that
    // career and so triggers ExtraInfoGeopend. Without the parameter there is no career to pass
    // on.
    if (gt.FindParam(S("LB_ID")) != nullptr)
        FCDSextraInfo->RefreshParam(S("LB_ID"), gt.ParamByName(S("LB_ID"))->Value());
    // Whether the work advice panel shows is known now too (a screen made
    // without being shown, as the print of a list does).
    FPArbeidsgAdvies->setVisible(Adminprefs::TypeSchool() == tsSecundaireSchool);
}

void TDeliberatieForm::ExtraInfoGeopend()
{
    const QString vinkje = FCDSextraInfo->IsEmpty()
                               ? QString()
                               : BasisNLVinkje(FCDSextraInfo->FieldByName(S("LB_BASISONDERWIJSNL"))->AsString());
    // "J" becomes "+" and then checked, "NVT" becomes empty and then partial, another code becomes
    // "-" and then unchecked. No record gives partial as well, so unknown is never shown as no.
    FCBBasisNL->setCheckState(vinkje == QLatin1String("+")   ? Qt::Checked
                              : vinkje == QLatin1String("-") ? Qt::Unchecked
                                                             : Qt::PartiallyChecked);
    TQumoClientDataSet& vorig = *FFInfoVorigJaar->CDSLoopbaanInfo();
    // Closed before its parameter changes, so that last year's rows of the previous pupil cannot
    // stay on screen.
    vorig.Close();
    const int vorigLB = FCDSextraInfo->IsEmpty() ? 0 : FCDSextraInfo->FieldByName(S("LB_VORIGJAARLOOPBAAN_FK"))->AsInteger();
    vorig.ParamByName(S("LB_ID"))->SetValue(vorigLB);
    // The number is 0 when there is no extra record; only a positive one refers to an earlier
    // career. Otherwise the dataset stays closed and the tab empty.
    if (vorigLB > 0)
        vorig.Open();
}

void TDeliberatieForm::TabGewijzigd()
{
    QWidget* tab = FPages->currentWidget();
    // Advice and motivation belong to the current decision, so they show with the certificates and
    // this year's information and make room on the two tabs about the past.
    FPMemos->setVisible(tab == FTSStudiebewijzen || tab == FTSLoopbaanInfo);
    if (tab == FTSLoopbaanInfo)
        FFLBInfo->FUseHuidigeLB = true;
    else if (tab == FTSInfoVorigJaar)
        FFLBInfo->FUseHuidigeLB = false;
    // Closing and opening forces BeforeOpen to run, and LeraarsVoorbereiden then picks the
    // parameters that go with the flag set above. On the two other tabs the flag keeps its last
    // value.
    TQumoClientDataSet& leraars = *FFLBInfo->CDSSelectLeraar();
    leraars.Close();
    leraars.Open();
}

void TDeliberatieForm::LeraarsVoorbereiden(TQumoClientDataSet& lijst)
{
    const int isID = ISID();
    // The lists are told apart by address: only this year's list, and only while its flag is set,
    // is limited to staff in service on the work date. Other cases just need the institution.
    if (&lijst == FFLBInfo->CDSSelectLeraar() && FFLBInfo->FUseHuidigeLB) {
        lijst.SetProvName(S("DSPSelectHuidigPersoneelInDienst"));
        // The parameters belong to the provider, so they are fetched after its name is set and
        // before values are given; WERKDATUM need not exist until then.
        lijst.FetchParams();
        lijst.ParamByName(S("IS_ID"))->SetValue(isID);
        lijst.ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    } else {
        lijst.ParamByName(S("IS_ID"))->SetValue(isID);
    }
}

int TDeliberatieForm::ISID() const
{
    // An unknown institution is reported as -1, which then travels as such into the queries and
    // print parameters.
    if (FISID == nullptr || FISID->IsNull())
        return -1;
    return FISID->AsInteger();
}

bool TDeliberatieForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // The certificate and its duplicate take their data from the certificate frame, which is
    // consulted only while its tab is in front; from another tab the print is refused with a
    // message.
    const bool getuigschrift = reportName == S(cGetuigschrift) || reportName == S(cDuplicaat);
    if (getuigschrift && FPages->currentWidget() != FTSStudiebewijzen)
        Qumoutils::RaiseClientError(S("Getuigschrift en dupplicaat kunnen enkel afgedrukt worden vanop de tab Studiebewijzen"));
    FRapport = reportName;
    // Emptied for each print, so parameters the frame gave for an earlier report do not end up in
    // this one.
    FFrameParams.clear();
    if (FPages->currentWidget() == FTSStudiebewijzen && !FFGetuigschrift->GetPrintParams(reportName, FFrameParams))
        return false;
    // Only the certificate asks for a signer. A negative number means none was found or chosen and
    // ends the print with an error; other reports pass the number as it stands, 0 to begin with.
    if (reportName == S(cGetuigschrift)) {
        const TStudiebewijsOndertekenaar signer = GetStudiebewijsOndertekenaar(DMQumo(), ISID(), true);
        if (signer.FICID < 0)
            Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
        FOndertekenaar = signer.FICID;
    }
    return true;
}

QString TDeliberatieForm::GetReportFileName(const QString& reportName)
{
    QString file = TQumoDBForm::GetReportFileName(reportName);
    // The frame gets the file name by reference and may replace it, so this has to happen before
    // the shipped reports are searched.
    FFGetuigschrift->GetReportFileName(reportName, file);
    return ShippedOr(file);
}

void TDeliberatieForm::DoOnGetPrintParams(QStringList& params)
{
    params << FFrameParams;
    params << S("IS_ID=%1").arg(ISID());
    params << S("IC_ID=%1").arg(FOndertekenaar);
    // The class is passed for one report only; all others get 0.
    params << S("KL_ID=") + (FRapport == S(cOudModelSynthese) && FKLID != nullptr ? FKLID->AsString() : S("0"));
    // The day before day zero of the TDateTime count, thus number -1, goes into both van and tot
    // and stands for no date.
    const QString geenDatum = Sysutils::DateToStr(Sysutils::QDateToDateTime(QDate(1899, 12, 29)));
    params << S("van=") + geenDatum << S("tot=") + geenDatum;
    if (FLLID != nullptr)
        params << S("LL_ID=") + FLLID->AsString();
    TQumoClientDataSet& gt = *FFGetuigschrift->CDSLeerlingGetuigschrift();
    // Reading a field needs a current record, so a closed or empty certificate list gives AT_ID=0.
    params << S("AT_ID=") + (gt.Active() && !gt.IsEmpty() ? gt.FieldByName(S("GT_ATTEST_FK"))->AsString() : S("0"));
    params << S("Duplicaat=0");
    if (gt.Active() && gt.FindParam(S("LB_ID")) != nullptr)
        params << S("LB_ID=") + gt.ParamByName(S("LB_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}
