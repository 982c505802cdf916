/*
 * Awards or withdraws one certificate type for several pupils of a class at once, through job rows
 * that the server processes. Choosing an institution opens its classes and certificate types,
 * choosing a class lists its pupils, and Toekennen turns the selected pupils into rows under
 * FJobID. The details page completes those rows; Verwerken checks them, runs the job and reopens
 * the rows with the error list. Returning to the selection page after a run, or closing the
 * screen, empties the job through Reset. FWissel marks page and lookup changes made by the code
 * itself, so that their handlers hold back.
 */
#include "Frmattesteningroep.h"

#include "Adminprefs.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "Gekozenrijen.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cOverzicht = "Overzicht toe te kennen attesten";
constexpr auto cAfdrukken = "Afdrukken toegekende attesten";
constexpr auto cShippedReports = ":/pupiladmin/reports";

// The supplement kinds in the order of their bits: a row carries the kind
// of the caption chosen, whatever its place in the type's own list.
const QStringList& AlleAanvulTypes()
{
    // Filled once, on the first call. The place of a caption in this list is the kind number
    // stored in J_INTEGER4, so its order must stay in step with the numbers tested in Toekennen,
    // Verwerken and DetailsVolgen.
    static const QStringList alle = [] {
        QStringList lijst;
        Admtypes::FillWithAanvulTypes(1 | 2 | 4 | 8, lijst);
        return lijst;
    }();
    return alle;
}

QString KorteDatum(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

} // namespace

TAttestInGroepForm::TAttestInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Studiebewijzen toekennen"));
    SetTabCaption(S("Studiebewijzen in groep"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSSelectIS->SetIndexFieldNames(S("IS_CODE"));
    CDSSelectKlas = CreateClientDataSet(S("DSPSelectKlas"), S("CDSSelectKlas"));
    CDSSelectKlas->SetIndexFieldNames(S("KL_CODE"));
    CDSLeerlingInKlasMetAttest = CreateClientDataSet(S("DSPLLInKlasMetAttest"), S("CDSLeerlingInKlasMetAttest"));
    CDSLeerlingInKlasMetAttest->SetReadOnly(true);
    CDSLeerlingInKlasMetAttest->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"KG_CODE", "Groep"},
                                {"LB_KLASNUMMER", "Nr."},
                                {"IU_STAMBOEKNUMMER", "Stamboeknr."},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"LL_NAAM", "Naam"},
                                {"LB_Attesten", "Reeds toegekende studiebewijzen"}});
        if (!Adminprefs::ToonKlasGroepen())
            dataSet.FieldByName(S("KG_CODE"))->SetVisible(false);
    };
    FDSLeerlingen = CreateDataSource(CDSLeerlingInKlasMetAttest);

    CDSSelectAttest = CreateClientDataSet(S("DSPSelectAttestInjaar"), S("CDSSelectAttest"));
    CDSSelectAttest->SetReadOnly(true);
    CDSSelectAttest->SetIndexFieldNames(S("AT_CODE"));
    // The filter below cannot test a single bit of AT_OPTIES, so the bit is first turned into a
    // "+" or "-" field. An AT_OPTIES of 65536 (bit 16) gives "+", and 15 gives "-".
    CDSSelectAttest->AddCalcField(S("AT_Modulair"), TFieldType::ftString, 1);
    CDSSelectAttest->OnCalcFields = [](TDataSet& dataSet) {
        const bool modulair = (dataSet.FieldByName(S("AT_OPTIES"))->AsInteger() & (1 << 16)) != 0;
        dataSet.FieldByName(S("AT_Modulair"))->SetAsString(modulair ? S("+") : S("-"));
    };
    // Modular certificates and A attests with exclusions are not given in group.
    CDSSelectAttest->SetFilter(S("(AT_Modulair = '-') and (AT_REEKSPV<>2 )"));
    CDSSelectAttest->SetFiltered(true);

    CDSGroepAttest = CreateClientDataSet(S("DSPGroepAttest"), S("CDSGroepAttest"));
    CDSGroepAttest->SetIDField(S("J_ID"));
    // Record type 1 holds the rows to process. CDSGroepAttestErrors uses the same provider with
    // type 2 for the messages, and OpenJobRijen gives both the same job id.
    CDSGroepAttest->ParamByName(S("J_TYPERECORD"))->SetValue(1);
    // A row stores just the id of its certificate type in J_INTEGER3; both codes are looked up
    // from the list of types on the client.
    CDSGroepAttest->AddLookupField(S("AttestCode"), TFieldType::ftString, 20, S("J_INTEGER3"), CDSSelectAttest, S("AT_ID"),
                                   S("AT_CODE"));
    CDSGroepAttest->AddLookupField(S("OSBCode"), TFieldType::ftString, 5, S("J_INTEGER3"), CDSSelectAttest, S("AT_ID"),
                                   S("OSB_CODE"));
    // The pupil of a row, as the pupil card and the career screen follow it.
    CDSGroepAttest->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
    CDSGroepAttest->AddCalcField(S("LB_ID"), TFieldType::ftInteger);
    CDSGroepAttest->AddCalcField(S("LL_NAAM"), TFieldType::ftString, 50);
    CDSGroepAttest->AddCalcField(S("LL_VOORNAAM"), TFieldType::ftString, 50);
    CDSGroepAttest->AddCalcField(S("LL_GEBOORTEDATUM"), TFieldType::ftDate);
    CDSGroepAttest->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("LL_ID"))->SetValue(ds.FieldByName(S("J_INTEGER1"))->Value());
        ds.FieldByName(S("LB_ID"))->SetValue(ds.FieldByName(S("J_INTEGER2"))->Value());
        ds.FieldByName(S("LL_NAAM"))->SetValue(ds.FieldByName(S("J_TEXT2"))->Value());
        ds.FieldByName(S("LL_VOORNAAM"))->SetValue(ds.FieldByName(S("J_TEXT1"))->Value());
        ds.FieldByName(S("LL_GEBOORTEDATUM"))->SetValue(ds.FieldByName(S("J_DATE1"))->Value());
    };
    CDSGroepAttest->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_TEXT3", Adminprefs::ToonKlasGroepen() ? "Klas/groep" : "Klas"},
                                {"J_INTEGER8", "Nr."},
                                {"J_TEXT1", "Voornaam"},
                                {"J_TEXT2", "Naam"},
                                {"AttestCode", "Studiebewijs"},
                                {"J_BOOLEAN1", "Toekennen"},
                                {"J_INTEGER6", "Percent"},
                                {"J_LONGTEXT4", "Opmerking"}});
    };
    FDSGroepAttest = CreateDataSource(CDSGroepAttest);
    // Verwerken is enabled only while the rows are in browse state, so each change of state must
    // refresh the actions.
    FDSGroepAttest->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    // A null field means that the record as a whole changed, as on a scroll. Typing in one field
    // therefore does not rebuild the controls the user is working in.
    FDSGroepAttest->OnDataChange = [this](TDataSource&, TField* field) {
        if (field == nullptr)
            DetailsVolgen();
    };
    // The links open the pupil of the current row of the page shown.
    SetMainDataSource(FDSLeerlingen);
    OnCanInsert = [](TQumoDBForm&) { return false; };
    // Rows can be edited on the details page alone, and only when they award ("+"): a withdrawal
    // has no supplement or qualification to fill in.
    OnCanEdit = [this](TQumoDBForm&) {
        return MainDataSource() == FDSGroepAttest && CDSGroepAttest->Active() && !CDSGroepAttest->IsEmpty()
               && CDSGroepAttest->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+");
    };
    // Unlike editing, deleting is open to withdrawals too, which lets the user take any pupil out
    // of the job.
    OnCanDelete = [this](TQumoDBForm&) {
        return MainDataSource() == FDSGroepAttest && CDSGroepAttest->Active() && !CDSGroepAttest->IsEmpty();
    };

    CDSGroepAttestErrors = CreateClientDataSet(S("DSPGroepAttest"), S("CDSGroepAttestErrors"));
    CDSGroepAttestErrors->SetReadOnly(true);
    CDSGroepAttestErrors->ParamByName(S("J_TYPERECORD"))->SetValue(2);
    CDSGroepAttestErrors->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_TEXT1", "Voornaam"},
                                {"J_TEXT2", "Naam"},
                                {"J_DATE1", "Geboortedatum"},
                                {"J_EXTRALONGTEXT1", "Foutmelding"}});
    };
    FDSErrors = CreateDataSource(CDSGroepAttestErrors);

    CDSModules2graad = CreateClientDataSet(S("DSPSelectLBModules2graad"), S("CDSModules2graad"));
    CDSModules2graad->SetReadOnly(true);
    CDSKwalificaties = CreateClientDataSet(S("DSPSelKwalificatieForAG"), S("CDSKwalificaties"));
    CDSKwalificaties->SetReadOnly(true);
    CDSCountKwalificatieForAG = CreateClientDataSet(S("DSPCountKwalificatieForAG"), S("CDSCountKwalificatieForAG"));
    CDSCountKwalificatieForAG->SetReadOnly(true);
    CDSSelectInstellingCP = CreateClientDataSet(S("DSPSelectInstellingCP"), S("CDSSelectInstellingCP"));
    CDSSelectInstellingCP->SetReadOnly(true);
    CDSSelectInrichtendeMachtCP = CreateClientDataSet(S("DSPSelectIMCPFromIS"), S("CDSSelectInrichtendeMachtCP"));
    CDSSelectInrichtendeMachtCP->SetReadOnly(true);

    AddReportDef(S(cOverzicht), S("oaingr.arf"), true);
    // No fixed layout belongs to this report: GetReportFileName takes the form from the chosen
    // certificate type.
    AddReportDef(S(cAfdrukken), QString());
    AddFormLink(S("Leerling Fiche"), S("Leerling Fiche"), S("TLeerlingFicheForm"));
    AddFormLink(S("Leerling Loopbaan"), S("Leerling Loopbaan"), S("TLoopbaanForm"));

    FAToekennen = Basescreens::NewAction(this, S("&Toekennen"), S("AToekennen"), [this] { Toekennen(); });
    FAVerwerken = Basescreens::NewAction(this, S("Ver&werken"), S("AVerwerken"), [this] { Verwerken(); });
    FAVerwerken->setIcon(Basescreens::AdminIcon(abmCheck));
    FASelectAll = Basescreens::NewAction(this, S("Selectie Alles"), S("ASelectAll"), [this] {
        FGRLeerlingen->selectAll();
        UpdateActions();
    });
    FASelectNone = Basescreens::NewAction(this, S("Selectie niets"), S("ASelectNone"), [this] {
        FGRLeerlingen->clearSelection();
        UpdateActions();
    });
    FAModules2graad = Basescreens::NewAction(this, S("Modules 2°graad"), S("AModules2graad"), [this] { Modules2graad(); });

    FPages = Named<QTabWidget>(S("PCMain"), this);
    FTSSelectie = Named<QWidget>(S("TSSelectie"), FPages);
    FTSDetails = Named<QWidget>(S("TSDetails"), FPages);
    FPages->addTab(FTSSelectie, S("&Selectie"));
    FPages->addTab(FTSDetails, S("&Details"));
    // The details tab stays hidden until Toekennen has put at least one row in the job.
    FPages->setTabVisible(1, false);
    // The main data source follows the page even when the code itself switches pages, because the
    // links, editing and deleting depend on it. Just the further handling in PaginaGewijzigd is
    // held back by FWissel.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int) {
        SetMainDataSource(FPages->currentWidget() == FTSSelectie ? FDSLeerlingen : FDSGroepAttest);
        if (!FWissel)
            RunUserAction([this] { PaginaGewijzigd(); });
    });

    // --- selection page
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), FTSSelectie);
    FLEInstelling->SetLookupDataSet(CDSSelectIS, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    FLEKlas = Named<TQumoLookupEdit>(S("LEKlas"), FTSSelectie);
    FLEKlas->SetLookupDataSet(CDSSelectKlas, S("KL_ID"), S("KL_CODE"));
    FLEKlas->OnChange = [this] { RunUserAction([this] { KlasGekozen(); }); };
    FLEAttest = Named<TQumoLookupEdit>(S("LEAttest"), FTSSelectie);
    FLEAttest->SetLookupDataSet(CDSSelectAttest, S("AT_ID"), S("AT_CODE"));
    FLEAttest->OnChange = [this] { RunUserAction([this] { AttestGekozen(); }); };
    FRBAanmaken = Named<QRadioButton>(S("RBAanmaken"), S("&Aanmaken"), FTSSelectie);
    FRBAanmaken->setChecked(true);
    FRBVerwijderen = Named<QRadioButton>(S("RBVerwijderen"), S("&Verwijderen"), FTSSelectie);
    // The two radio buttons share a parent and so exclude each other; listening to this one
    // catches a change either way.
    connect(FRBVerwijderen, &QRadioButton::toggled, this, [this](bool) {
        FAToekennen->setText(IsToekennen() ? S("&Toekennen") : S("Verwijdere&n"));
        UpdateActions();
    });

    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), FTSSelectie);
    FGRLeerlingen->SetDataSource(FDSLeerlingen);
    FGRLeerlingen->SetReadOnly(true);
    FGRLeerlingen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGRLeerlingen->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(FGRLeerlingen->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });
    FGRLeerlingen->OnDblClick = [this] {
        if (FAToekennen->isEnabled())
            FAToekennen->trigger();
    };

    FGBDetails = Named<QGroupBox>(S("GBDetails"), S("Details"), FTSSelectie);
    FCBAanvulling = Named<QComboBox>(S("CBAanvulling"), FGBDetails);
    connect(FCBAanvulling, &QComboBox::currentIndexChanged, this, [this](int) { UpdateActions(); });
    FDEDatum = Named<QDateEdit>(S("DEDatum"), FGBDetails);
    FDEDatum->setCalendarPopup(true);
    FDEDatum->setDisplayFormat(S("dd/MM/yyyy"));
    FSEReeks = Named<QSpinBox>(S("SEReeks"), FGBDetails);
    FSEReeks->setRange(0, 3);
    FLBeroepscommissie = Named<QLabel>(S("LBeroepscommissie"), S("Beroepscommissie"), FGBDetails);
    FLBeroepscommissie->setVisible(false);
    // The label belongs to series 3 alone, the highest value the spin box accepts.
    connect(FSEReeks, &QSpinBox::valueChanged, this, [this](int reeks) { FLBeroepscommissie->setVisible(reeks == 3); });
    FSEPercent = Named<QSpinBox>(S("SEPercent"), FGBDetails);
    FSEPercent->setRange(0, 100);
    auto* details = new QFormLayout(FGBDetails);
    details->addRow(S("Type aanvulling"), FCBAanvulling);
    details->addRow(S("Dat&um"), FDEDatum);
    auto* reeks = new QHBoxLayout();
    reeks->addWidget(FSEReeks);
    reeks->addWidget(FLBeroepscommissie);
    details->addRow(S("&Reeks"), reeks);
    details->addRow(S("&Percent"), FSEPercent);

    auto* keuze = new QFormLayout();
    keuze->addRow(S("&Instelling"), FLEInstelling);
    keuze->addRow(S("&Klas"), FLEKlas);
    keuze->addRow(S("&Studiebewijs"), FLEAttest);
    auto* soort = new QHBoxLayout();
    soort->addWidget(FRBAanmaken);
    soort->addWidget(FRBVerwijderen);
    soort->addStretch(1);
    keuze->addRow(QString(), soort);
    auto* boven = new QHBoxLayout();
    boven->addLayout(keuze, 1);
    boven->addWidget(FGBDetails);
    auto* selectie = new QVBoxLayout(FTSSelectie);
    selectie->addLayout(boven);
    selectie->addWidget(FGRLeerlingen, 1);

    // --- details page
    FGRJob = Named<TQumoDBgrid>(S("GRJob"), FTSDetails);
    FGRJob->SetDataSource(FDSGroepAttest);
    FGRJob->SetReadOnly(true);
    FLAanvulling = Named<QLabel>(S("LAanvulling"), S("&Aanvulling"), FTSDetails);
    FMAanvulling = Named<TQumoDBMemo>(S("MAanvulling"), FTSDetails);
    FMAanvulling->Bind(FDSGroepAttest, S("J_MEMO"));
    FLAanvulling->setBuddy(FMAanvulling);
    FEPercent = Named<TQumoDBEdit>(S("EPercent"), FTSDetails);
    FEPercent->Bind(FDSGroepAttest, S("J_INTEGER6"));
    FBAanvulling = Named<QToolButton>(S("BAanvulling"), FTSDetails);
    FBAanvulling->setText(S("Aanvulling"));
    FBAanvulling->setDefaultAction(FAModules2graad);
    FBAanvulling->setVisible(Adminprefs::ModulairOnderwijs() || Adminprefs::DuaalOnderwijs());
    FPKwalificatie = Named<QWidget>(S("PKwalificatie"), FTSDetails);
    FLKwalificatie = Named<QLabel>(S("LKwalificatie"), FPKwalificatie);
    FLEKwalificatie = Named<TQumoLookupEdit>(S("LEKwalificatie"), FPKwalificatie);
    FLEKwalificatie->SetLookupDataSet(CDSKwalificaties, S("KW_ID"), S("KW_CODE"));
    // Writes the chosen qualification to the current row. The FWissel test is essential:
    // DetailsVolgen fills this control on each row change, and without the test merely scrolling
    // could edit and post rows.
    FLEKwalificatie->OnChange = [this] {
        if (FWissel || !CDSGroepAttest->Active() || CDSGroepAttest->IsEmpty())
            return;
        const qint64 id = FLEKwalificatie->GetLookupID();
        if (CDSGroepAttest->FieldByName(S("J_INTEGER10"))->AsLargeInt() == id)
            return;
        RunUserAction([this, id] {
            CDSGroepAttest->Edit();
            // No choice is stored as null instead of -1. Verwerken reads that null as 0 and so
            // still asks for a qualification.
            CDSGroepAttest->FieldByName(S("J_INTEGER10"))->SetValue(id > 0 ? QVariant(id) : QVariant());
            CDSGroepAttest->Post();
        });
    };
    auto* kw = new QHBoxLayout(FPKwalificatie);
    kw->setContentsMargins(0, 0, 0, 0);
    kw->addWidget(FLKwalificatie);
    kw->addWidget(FLEKwalificatie, 1);
    FPKwalificatie->setVisible(false);
    FGRErrors = Named<TQumoDBgrid>(S("GRErrors"), FTSDetails);
    FGRErrors->SetDataSource(FDSErrors);
    FGRErrors->SetReadOnly(true);
    auto* rij = new QHBoxLayout();
    rij->addWidget(new QLabel(S("&Percent"), FTSDetails));
    rij->addWidget(FEPercent);
    rij->addWidget(FBAanvulling);
    rij->addStretch(1);
    auto* detailLayout = new QVBoxLayout(FTSDetails);
    detailLayout->addWidget(FGRJob, 2);
    detailLayout->addWidget(FLAanvulling);
    detailLayout->addWidget(FMAanvulling, 1);
    detailLayout->addLayout(rij);
    detailLayout->addWidget(FPKwalificatie);
    detailLayout->addWidget(FGRErrors, 1);

    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FAToekennen, S("BToekennen")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAVerwerken, S("BVerwerken")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addLayout(knoppen);
    resize(900, 620);
    UpdateActions();
}

TAttestInGroepForm::~TAttestInGroepForm() = default;

QDate TAttestInGroepForm::Datum() const
{
    return FDEDatum->date();
}

void TAttestInGroepForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSSelectIS->Open();
    // The proposed date is 30 June at the end of the work year: work year 2024 gives 30 June 2025.
    // The signal is connected only after this, so setting the proposal does not run
    // DatumGewijzigd.
    FDEDatum->setDate(QDate(Adminprefs::WerkJaar() + 1, 6, 30));
    connect(FDEDatum, &QDateEdit::dateChanged, this, [this](const QDate&) { RunUserAction([this] { DatumGewijzigd(); }); });
}

void TAttestInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TAttestInGroepForm::InstellingGekozen()
{
    const qint64 id = FLEInstelling->GetLookupID();
    // A repeated call with the same institution would otherwise drop the chosen class and
    // certificate type.
    if (id == FISID)
        return;
    FISID = id;
    // The "?" remains when no institution is chosen or its record is not found; GetReportFileName
    // does not need the structure, but DoBeforePrint uses it to decide whether a signer is
    // required.
    FHS = S("?");
    if (id >= 0 && CDSSelectIS->Locate(S("IS_ID"), id))
    {
        // The school's structure, else the one the institution keeps itself.
        FHS = CDSSelectIS->FieldByName(S("SC_HOOFDSTRUCTUUR"))->AsString();
        if (FHS.isEmpty())
            FHS = CDSSelectIS->FieldByName(S("IS_HOOFDSTRUCTUUR"))->AsString();
    }
    // Nursery and primary schools give their certificates without details.
    FGBDetails->setVisible(!Admtypes::HSIsKleuter(FHS) && !Admtypes::HSIsLager(FHS));
    TCursorGuard wacht;
    CDSSelectKlas->Close();
    FKlasID = -1;
    FLEKlas->SetLookupID(-1);
    // Without an institution the class list stays closed.
    if (FISID >= 0) {
        CDSSelectKlas->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSSelectKlas->ParamByName(S("STARTDAT"))->SetValue(Datum());
        CDSSelectKlas->Open();
    }
    OpenAttesten();
    // Called even though no class is chosen yet, so that the pupils of the previous institution's
    // class disappear and the actions are refreshed.
    KlasGekozen();
}

void TAttestInGroepForm::OpenAttesten()
{
    CDSSelectAttest->Close();
    FAttestID = -1;
    FLEAttest->SetLookupID(-1);
    // Certificate types are offered per institution and school year, and the school year comes
    // from the chosen date. A negative id means there is none for that date, and the list then
    // stays closed.
    FSJID = Dbchecks::GetSchooljaarIDFrom(Datum());
    if (FISID >= 0 && FSJID >= 0) {
        CDSSelectAttest->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSSelectAttest->ParamByName(S("SJ_ID"))->SetValue(FSJID);
        CDSSelectAttest->Open();
    }
    // Empties the supplement list that belonged to the previous type, because no type is chosen at
    // this point.
    AttestGekozen();
}

void TAttestInGroepForm::KlasGekozen()
{
    FKlasID = FLEKlas->GetLookupID();
    // The code is cleared first, so that a class that cannot be found leaves an empty text instead
    // of the previous class's code. Toekennen copies it into each row.
    FKlasCode.clear();
    if (FKlasID >= 0 && CDSSelectKlas->Active() && CDSSelectKlas->Locate(S("KL_ID"), FKlasID))
        FKlasCode = CDSSelectKlas->FieldByName(S("KL_CODE"))->AsString().trimmed();
    TCursorGuard wacht;
    CDSLeerlingInKlasMetAttest->Close();
    if (FKlasID >= 0) {
        CDSLeerlingInKlasMetAttest->ParamByName(S("Werkdatum"))->SetValue(Datum());
        CDSLeerlingInKlasMetAttest->ParamByName(S("KL_ID"))->SetValue(FKlasID);
        CDSLeerlingInKlasMetAttest->Open();
    }
    // A selection made in the previous list must not carry over to the pupils just loaded.
    FGRLeerlingen->clearSelection();
    UpdateActions();
}

void TAttestInGroepForm::AttestGekozen()
{
    FAttestID = FLEAttest->GetLookupID();
    QStringList lijst;
    if (FAttestID >= 0 && CDSSelectAttest->Active() && CDSSelectAttest->Locate(S("AT_ID"), FAttestID))
        Admtypes::FillWithAanvulTypes(CDSSelectAttest->FieldByName(S("AT_OPTIES"))->AsInteger(), lijst);
    FCBAanvulling->clear();
    FCBAanvulling->addItems(lijst);
    // With one caption there is nothing to choose: it is preselected and the box is disabled. With
    // none the index becomes -1, which GekozenSoort reports as no supplement.
    FCBAanvulling->setEnabled(lijst.size() > 1);
    FCBAanvulling->setCurrentIndex(lijst.isEmpty() ? -1 : 0);
    UpdateActions();
}

void TAttestInGroepForm::DatumGewijzigd()
{
    // The date matters to the certificate types only through its school year, so moving it within
    // the same year keeps the list and the choice as they are.
    const int sjID = Dbchecks::GetSchooljaarIDFrom(Datum());
    if (sjID == FSJID)
        return;
    if (sjID < 0) {
        FSJID = -1;
        CDSSelectAttest->Close();
        FLEAttest->SetLookupID(-1);
        AttestGekozen();
        return;
    }
    // The id is kept aside before the list is reopened. If the new year still offers that type it
    // remains chosen, otherwise the lookup is cleared; AttestGekozen then reads the result back.
    const qint64 gekozen = FAttestID;
    FSJID = sjID;
    CDSSelectAttest->Close();
    if (FISID >= 0) {
        CDSSelectAttest->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSSelectAttest->ParamByName(S("SJ_ID"))->SetValue(FSJID);
        CDSSelectAttest->Open();
    }
    if (gekozen >= 0 && !(CDSSelectAttest->Active() && CDSSelectAttest->Locate(S("AT_ID"), gekozen)))
        FLEAttest->SetLookupID(-1);
    AttestGekozen();
}

bool TAttestInGroepForm::IsToekennen() const
{
    return !FRBVerwijderen->isChecked();
}

int TAttestInGroepForm::GekozenSoort() const
{
    // The combo box lists just the kinds of the current type, so its own index is no kind number.
    // If a type offers only the captions at places 2 and 3 of the full list, box index 0 must
    // yield 2. No choice or an unknown caption gives -1.
    return FCBAanvulling->currentIndex() < 0 ? -1 : int(AlleAanvulTypes().indexOf(FCBAanvulling->currentText()));
}

QString TAttestInGroepForm::OffCode(qint64 atID) const
{
    // A missing type gives an empty code, which equals neither 952 nor 953, so no qualification is
    // asked for that row.
    if (atID < 0 || !CDSSelectAttest->Active())
        return QString();
    // The type look-up shows the cursor: it stays where it was.
    const TBookmark plaats = CDSSelectAttest->GetBookmark();
    const QString code = CDSSelectAttest->Locate(S("AT_ID"), atID)
                             ? CDSSelectAttest->FieldByName(S("OSB_CODE"))->AsString()
                             : QString();
    if (CDSSelectAttest->BookmarkValid(plaats))
        CDSSelectAttest->GotoBookmark(plaats);
    return code;
}

void TAttestInGroepForm::UpdateActions()
{
    // Signals can arrive while the constructor is still building the screen. FDEDatum is the last
    // created of the controls used below, so once it exists the others do too.
    if (!FAVerwerken || !FPages || !FDEDatum)
        return;
    const bool lijst = CDSLeerlingInKlasMetAttest->Active() && !CDSLeerlingInKlasMetAttest->IsEmpty();
    // A type without supplements passes with an empty box; a type that has them needs a chosen
    // caption.
    const bool aanvulling = FCBAanvulling->count() == 0 || FCBAanvulling->currentIndex() >= 0;
    FAToekennen->setEnabled(lijst && !Gekozenrijen::Rijen(FGRLeerlingen).isEmpty() && FAttestID >= 0
                            && FDEDatum->date().isValid() && aanvulling);
    const bool rijen = CDSGroepAttest->Active() && !CDSGroepAttest->IsEmpty();
    // FJobExecuted prevents a second run of the same job, and the browse state holds the action
    // back while a row is still being edited.
    FAVerwerken->setEnabled(rijen && !FJobExecuted && CDSGroepAttest->State() == dsBrowse);
    FASelectAll->setEnabled(lijst);
    FASelectNone->setEnabled(lijst);
}

void TAttestInGroepForm::OpenJobRijen()
{
    // Parameters take effect on opening, so each dataset is closed first. After a run the same
    // call rereads the rows and fetches the messages.
    for (TQumoClientDataSet* ds : {CDSGroepAttest, CDSGroepAttestErrors}) {
        ds->Close();
        ds->ParamByName(S("J_JOBID"))->SetValue(FJobID);
        ds->Open();
    }
}

void TAttestInGroepForm::Toekennen()
{
    // Turns the selected pupils into job rows for either action: the radio button decides whether
    // a row says award or withdraw. Nothing reaches the certificates until Verwerken runs the job.
    const bool toekennen = IsToekennen();
    const int soort = FGBDetails->isVisible() || FCBAanvulling->count() > 0 ? GekozenSoort() : -1;
    // A clause needs its own dialog on the pupil's certificate tab: it
    // cannot be completed here, so the job could never run.
    if (toekennen && (soort == 0 || soort == 1))
        Qumoutils::RaiseClientError(S("Clausuleringen worden niet in groep toegekend. Geef ze per leerling op het "
                                      "tabblad studiebewijzen van de loopbaan."));
    TCursorGuard wacht;
    TQumoClientDataSet* ll = CDSLeerlingInKlasMetAttest;
    // The ids are collected before the loop, because Locate moves the cursor of the pupil list
    // while the rows are being filled.
    const QList<qint64> loopbanen = Gekozenrijen::IDs(FGRLeerlingen, *ll, S("LB_ID"));
    TQumoClientDataSet* rij = CDSGroepAttest;
    const auto zet = [rij](const char* veld, const QVariant& waarde) { rij->FieldByName(S(veld))->SetValue(waarde); };
    for (qint64 loopbaan : loopbanen) {
        if (!ll->Locate(S("LB_ID"), loopbaan))
            continue;
        // The first pupil of the first round asks for a job id. Reset closes the rows but keeps
        // FJobID, so a later round comes through the second branch and reopens the emptied job
        // under the same number.
        if (FJobID == -1) {
            FJobID = GetJobID();
            FJobExecuted = false;
            OpenJobRijen();
        } else if (!rij->Active()) {
            OpenJobRijen();
        }
        // Skips a pupil who already has a row for this type. With pupils 11 and 12 in the job for
        // type 5, choosing 12 and 13 for type 5 adds just 13, while type 6 adds both. J_BOOLEAN1
        // is not compared, so a job cannot take an award and a withdrawal of the same type for the
        // same pupil's LB_ID.
        bool al = false;
        for (rij->First(); !rij->Eof() && !al; rij->Next())
            al = rij->FieldByName(S("J_INTEGER2"))->AsLargeInt() == loopbaan
                 && rij->FieldByName(S("J_INTEGER3"))->AsLargeInt() == FAttestID;
        if (al)
            continue;
        QString klas = FKlasCode;
        // With groups shown, class "3A" and group "B" become "3A B". An empty group leaves a
        // trailing space, which the trim below removes.
        if (Adminprefs::ToonKlasGroepen())
            klas += QLatin1Char(' ') + ll->FieldByName(S("KG_CODE"))->AsString();
        rij->Append();
        zet("J_JOBID", FJobID);
        zet("J_JOBTYPE", JobAttestenInGroep);
        zet("J_TYPERECORD", 1);
        zet("J_INTEGER1", ll->FieldByName(S("LL_ID"))->Value());
        zet("J_INTEGER2", loopbaan);
        zet("J_INTEGER3", FAttestID);
        // This mark steers the later steps: OnCanEdit, Verwerken and DetailsVolgen ask for a
        // qualification or allow editing only where it is "+".
        zet("J_BOOLEAN1", toekennen ? S("+") : S("-"));
        zet("J_DATE1", Datum());
        // No supplement is stored as -1. The methods that read this field also take null as -1.
        zet("J_INTEGER4", soort);
        zet("J_INTEGER5", FSEReeks->value());
        zet("J_INTEGER6", FSEPercent->value());
        zet("J_INTEGER7", FISID);
        zet("J_INTEGER8", ll->FieldByName(S("LB_KLASNUMMER"))->Value());
        // Names are cut to 50 characters, the size declared for the calculated LL_VOORNAAM and
        // LL_NAAM that mirror these fields.
        zet("J_TEXT1", ll->FieldByName(S("LL_VOORNAAM"))->AsString().left(50));
        zet("J_TEXT2", ll->FieldByName(S("LL_NAAM"))->AsString().left(50));
        zet("J_TEXT3", klas.trimmed());
        zet("J_SHORTTEXT1", ll->FieldByName(S("IU_STAMBOEKNUMMER"))->Value());
        // Kept on the row so that DetailsVolgen can look for qualifications of the pupil's own
        // group without going back to the pupil list.
        zet("J_INTEGER9", ll->FieldByName(S("LB_ADMGROEP_FK"))->Value());
        rij->Post();
    }
    // Tests the whole job and not just this round, so the details page also opens when all
    // selected pupils were already in it. Making that page current runs PaginaGewijzigd, which
    // sets up its controls.
    if (rij->Active() && !rij->IsEmpty()) {
        FPages->setTabVisible(FPages->indexOf(FTSDetails), true);
        FPages->setCurrentWidget(FTSDetails);
    }
    UpdateActions();
}

void TAttestInGroepForm::Verwerken()
{
    if (FJobID == -1)
        return;
    TQumoClientDataSet* rij = CDSGroepAttest;
    // Walking through the rows would leave an edited one, and the server can work only with what
    // has been posted.
    if (rij->State() != dsBrowse)
        rij->Post();
    // Brings the user to the control still to be filled in. FWissel keeps PaginaGewijzigd from
    // moving the focus to the process button, and DetailsVolgen must come before the focus, since
    // it makes the control visible.
    const auto toonRij = [this](QWidget* focus) {
        FWissel = true;
        FPages->setCurrentWidget(FTSDetails);
        FWissel = false;
        DetailsVolgen();
        if (focus->isVisible())
            focus->setFocus();
    };
    for (rij->First(); !rij->Eof(); rij->Next()) {
        // Withdrawals need no further details and skip both checks.
        if (rij->FieldByName(S("J_BOOLEAN1"))->AsString() != QLatin1String("+"))
            continue;
        const QString voornaam = rij->FieldByName(S("J_TEXT1"))->AsString();
        const QString naam = rij->FieldByName(S("J_TEXT2"))->AsString();
        const int soort = rij->FieldByName(S("J_INTEGER4"))->IsNull() ? -1 : rij->FieldByName(S("J_INTEGER4"))->AsInteger();
        // Each award with a supplement kind needs its text. The return leaves the cursor on the
        // incomplete row, so the details page shows the pupil named in the message.
        if (soort >= 0 && rij->FieldByName(S("J_MEMO"))->AsString().isEmpty()) {
            // Sets the label to this row's kind before its text is used in the message: kind 3
            // asks for "modules", kind 4 for "adres centrum". Any "&" is the shortcut mark and is
            // stripped.
            DetailsVolgen();
            Qumodlg::ShowMessage(S("Gelieve %1 in te vullen voor leerling: %2 %3")
                                     .arg(FLAanvulling->text().remove(QLatin1Char('&')).toLower(), voornaam, naam));
            toonRij(FMAanvulling);
            return;
        }
        const QString code = OffCode(rij->FieldByName(S("J_INTEGER3"))->AsLargeInt());
        // Types with code 952 or 953 also need a qualification. A row without one holds null,
        // which reads as 0 and fails the test.
        if ((code == QLatin1String("953") || code == QLatin1String("952"))
            && rij->FieldByName(S("J_INTEGER10"))->AsLargeInt() <= 0) {
            Qumodlg::ShowMessage(S("Gelieve kwalificatie in te vullen voor leerling: %1 %2").arg(voornaam, naam));
            toonRij(FLEKwalificatie);
            return;
        }
    }
    FWissel = true;
    FPages->setCurrentWidget(FTSDetails);
    FWissel = false;
    {
        // The inner block ends the wait cursor before the message box appears.
        TCursorGuard wacht;
        ExecuteJob(JobAttestenInGroep, FJobID, QVariant());
    }
    Qumodlg::MessageDlg(S("De server heeft de opdracht met succes verwerkt."), mtInformation, {mbOK}, 0);
    // Set only after ExecuteJob has returned. If it raises an error the flag stays false, so the
    // rows remain and the job can be run again.
    FJobExecuted = true;
    OpenJobRijen();
    UpdateActions();
}

void TAttestInGroepForm::Reset()
{
    if (FJobID == -1)
        return;
    // The datasets are closed before their records are removed on the server. FJobID is kept for
    // the next round.
    CDSGroepAttest->Close();
    CDSGroepAttestErrors->Close();
    CleanJob(JobAttestenInGroep, FJobID, QVariant());
    // A run may have changed the certificates shown per pupil, so the list is fetched again. If
    // the job never ran, the pupils have not changed and the selection can stay. The flag is
    // cleared only after this test.
    if (FJobExecuted)
        KlasGekozen();
    FJobExecuted = false;
}

void TAttestInGroepForm::PaginaGewijzigd()
{
    if (FPages->currentWidget() == FTSSelectie) {
        // Going back before the job has run keeps the rows and the tab, so the user can add more
        // pupils or another type to the same job. After a run the job is emptied and the tab
        // hidden.
        if (FJobExecuted) {
            Reset();
            // Changing the tabs can send currentChanged; the flag keeps this method from being
            // entered again.
            FWissel = true;
            FPages->setTabVisible(FPages->indexOf(FTSDetails), false);
            FWissel = false;
        }
        if (auto* knop = findChild<QToolButton*>(S("BToekennen")))
            knop->setFocus();
    } else {
        DetailsVolgen();
        if (auto* knop = findChild<QToolButton*>(S("BVerwerken")))
            knop->setFocus();
    }
    UpdateActions();
}

// The supplement and qualification controls follow the kind and type of
// the current job row.
void TAttestInGroepForm::DetailsVolgen()
{
    // The data source's handler is connected before the details controls are created, so an early
    // change finds nothing to set.
    if (!FMAanvulling)
        return;
    const bool rij = CDSGroepAttest->Active() && !CDSGroepAttest->IsEmpty();
    const int soort = rij && !CDSGroepAttest->FieldByName(S("J_INTEGER4"))->IsNull()
                          ? CDSGroepAttest->FieldByName(S("J_INTEGER4"))->AsInteger()
                          : -1;
    // The text box is shown for kinds 2 to 5. With no row, or with kind -1, it is hidden together
    // with its label.
    const bool memo = soort >= 2 && soort <= 5;
    FLAanvulling->setVisible(memo);
    FMAanvulling->setVisible(memo);
    if (soort == 2)
        FLAanvulling->setText(S("Competenties"));
    else if (soort == 3)
        FLAanvulling->setText(S("Modules"));
    else if (soort == 4)
        FLAanvulling->setText(S("Adres centrum"));
    else
        FLAanvulling->setText(S("&Aanvulling"));
    // The button fills in module names, so it is offered for kinds 3 and 4 alone, and just where
    // modular or dual education is in use.
    FBAanvulling->setVisible((soort == 3 || soort == 4) && (Adminprefs::ModulairOnderwijs() || Adminprefs::DuaalOnderwijs()));
    const bool toekennen = rij && CDSGroepAttest->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+");
    const QString code = rij ? OffCode(CDSGroepAttest->FieldByName(S("J_INTEGER3"))->AsLargeInt()) : QString();
    // Withdrawals of these two types need no qualification, so the panel stays hidden for them.
    const bool kwalificatie = toekennen && (code == QLatin1String("952") || code == QLatin1String("953"));
    FPKwalificatie->setVisible(kwalificatie);
    // From here until the flag is cleared, changes to the lookup are display only; its OnChange
    // must not write them to the row.
    FWissel = true;
    if (kwalificatie) {
        // A partial qualification for 952, a professional one for 953; those
        // of the row's own group when it has any of that kind.
        const int kind = code == QLatin1String("952") ? 1 : 0;
        const int ag = CDSGroepAttest->FieldByName(S("J_INTEGER9"))->IsNull()
                           ? -1
                           : CDSGroepAttest->FieldByName(S("J_INTEGER9"))->AsInteger();
        // The qualifications are fetched again only when the group differs from the last one,
        // which spares a server call on scrolling through pupils of one group. The count depends
        // on the kind as well and is therefore asked each time.
        if (ag != FKwalificatieAG || !CDSKwalificaties->Active()) {
            FKwalificatieAG = ag;
            CDSKwalificaties->Close();
            CDSKwalificaties->ParamByName(S("AG_ID"))->SetValue(ag);
            CDSKwalificaties->Open();
        }
        CDSCountKwalificatieForAG->Close();
        CDSCountKwalificatieForAG->ParamByName(S("AG_ID"))->SetValue(ag);
        CDSCountKwalificatieForAG->ParamByName(S("SOORTKWALIFICATIE"))->SetValue(kind);
        CDSCountKwalificatieForAG->Open();
        // For code 952 (kind 1), a count of 2 filters on UNIONINDEX 1 or 2, while a count of 0
        // falls back to UNIONINDEX 3. Both filters also keep to the kind.
        const bool eigen = CDSCountKwalificatieForAG->FieldByName(S("AANTAL"))->AsInteger() > 0;
        FLKwalificatie->setText(kind == 1 ? S("Selecteer een deelkwalificatie") : S("Selecteer een beroepskwalificatie"));
        CDSKwalificaties->SetFilter(
            (eigen ? S("((UNIONINDEX = 1) OR (UNIONINDEX = 2)) AND KW_SOORTKWALIFICATIE = ")
                   : S("UNIONINDEX = 3 AND KW_SOORTKWALIFICATIE = "))
            + QString::number(kind));
        CDSKwalificaties->SetFiltered(true);
        // Read from the row only after the list has been filtered, so the row's choice is looked
        // up among the qualifications on offer. Null reads as 0 and shows as no choice.
        const qint64 gekozen = CDSGroepAttest->FieldByName(S("J_INTEGER10"))->AsLargeInt();
        FLEKwalificatie->SetLookupID(gekozen > 0 ? gekozen : -1);
    } else {
        FLEKwalificatie->SetLookupID(-1);
    }
    FWissel = false;
}

void TAttestInGroepForm::Modules2graad()
{
    if (!CDSGroepAttest->Active() || CDSGroepAttest->IsEmpty())
        return;
    CDSModules2graad->Close();
    // J_INTEGER2 holds the LB_ID of the row's pupil, so the modules are those of the current row.
    CDSModules2graad->ParamByName(S("LB_ID"))->SetValue(CDSGroepAttest->FieldByName(S("J_INTEGER2"))->Value());
    CDSModules2graad->Open();
    QStringList modules;
    for (CDSModules2graad->First(); !CDSModules2graad->Eof(); CDSModules2graad->Next())
        modules << CDSModules2graad->FieldByName(S("MO_OMSCHRIJVING"))->AsString();
    // Without modules the existing text is left alone and the row does not go into edit state.
    if (modules.isEmpty())
        return;
    // A row already being edited keeps its other pending changes. The row is not posted here, so
    // Verwerken stays disabled until that has happened.
    if (CDSGroepAttest->State() == dsBrowse)
        CDSGroepAttest->Edit();
    // Replaces the whole text: modules "Hout" and "Metaal" become "Hout, Metaal".
    CDSGroepAttest->FieldByName(S("J_MEMO"))->SetAsString(modules.join(S(", ")));
}

bool TAttestInGroepForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // Cleared before any early return, so that the signer of a previous print does not end up in
    // the parameters of this one.
    FOndertekenaar = -1;
    if (reportName != S(cAfdrukken))
        return true;
    const QString formulier = GetReportFileName(reportName);
    // The extension is compared without regard to case, so "form.WRP" is refused as well. The
    // error stops the print before a signer is asked.
    if (QFileInfo(formulier).suffix().compare(S("wrp"), Qt::CaseInsensitive) == 0)
        Qumoutils::RaiseClientError(S("wrp formulieren worden niet meer ondersteund.\r\nGelieve in de schoolstructuur - "
                                      "studiebewijzen het formulier aan te passen."));
    // Nursery and primary schools print without a signer. For the others a FICID of -1 means that
    // none was found, and the print is cancelled with a message.
    if (!Admtypes::HSIsKleuter(FHS) && !Admtypes::HSIsLager(FHS)) {
        const TStudiebewijsOndertekenaar signer = GetStudiebewijsOndertekenaar(DMQumo(), int(FISID), true);
        if (signer.FICID == -1)
            Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
        FOndertekenaar = signer.FICID;
    }
    return true;
}

QString TAttestInGroepForm::GetReportFileName(const QString& reportName)
{
    QString file;
    if (reportName == S(cAfdrukken)) {
        // The form belongs to the type chosen now on the selection page, not to the types of the
        // job rows. The name stays empty if no type is chosen or found.
        if (FAttestID >= 0 && CDSSelectAttest->Active() && CDSSelectAttest->Locate(S("AT_ID"), FAttestID))
            file = CDSSelectAttest->FieldByName(S("AT_FORMULIER"))->AsString();
        // A handler, if set, receives the name found so far and can replace it.
        if (OnGetReportFileName)
            OnGetReportFileName(*this, file);
    } else {
        file = TQumoDBForm::GetReportFileName(reportName);
    }
    // Printing is initialised before the manager is requested. If there is still no manager, the
    // name is returned as it stands.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

void TAttestInGroepForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=%1").arg(FJobID);
    // 29 December 1899 lies one day before the zero of the TDateTime count and goes out for both
    // "van" and "tot" to mean no date.
    const QString geenDatum = KorteDatum(QDate(1899, 12, 29));
    // Adds a surname and first name for one contact type of the institution. When there is no such
    // person both get "0", so the layout still receives the two parameters: without a "DIR"
    // contact it gets DirNaam=0 and DirVoornaam=0.
    const auto persoon = [&](TQumoClientDataSet* ds, const char* type, const char* naamVeld, const char* voornaamVeld,
                             const char* naam, const char* voornaam) {
        ds->Close();
        ds->ParamByName(S("IS_ID"))->SetValue(FISID);
        ds->ParamByName(S("TypeCP"))->SetValue(S(type));
        ds->Open();
        const bool gevonden = !ds->IsEmpty();
        params << S("%1=%2").arg(S(naam), gevonden ? ds->FieldByName(S(naamVeld))->AsString() : S("0"))
               << S("%1=%2").arg(S(voornaam), gevonden ? ds->FieldByName(S(voornaamVeld))->AsString() : S("0"));
    };
    // The date is passed twice, in the short display form and as month/day/year: 30 June 2025
    // gives SQLWERKDATUM=06/30/2025.
    params << S("DSD_ID=-1") << S("DAT_ID=-1") << S("Duplicaat=0") << S("IS_ID=%1").arg(FISID)
           << S("KL_ID=%1").arg(FKlasID) << S("WERKDATUM=") + KorteDatum(Datum())
           << S("SQLWERKDATUM=") + Datum().toString(S("MM/dd/yyyy")) << S("van=") + geenDatum
           << S("tot=") + geenDatum << S("AT_ID=%1").arg(FAttestID) << S("GT_ID=0");
    persoon(CDSSelectInstellingCP, "DIR", "IC_NAAM", "IC_VOORNAAM", "DirNaam", "DirVoornaam");
    persoon(CDSSelectInrichtendeMachtCP, "VERTIM", "MC_NAAM", "MC_VOORNAAM", "VERTIMNaam", "VERTIMVoorNaam");
    // Left out when DoBeforePrint set no signer, as for the overview and for nursery and primary
    // schools.
    if (FOndertekenaar != -1)
        params << S("IC_ID=%1").arg(FOndertekenaar);
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TAttestInGroepForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // The job is emptied only after the base form agrees to close. Rows that were never processed
    // are dropped here as well.
    RunUserAction([this] { Reset(); });
    return true;
}
