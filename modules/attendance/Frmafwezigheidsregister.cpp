/*
 * Builds the monthly attendance registers of an institution's classes and shows them. The master
 * row gives the institution; its main structure sets the level flags that choose columns and
 * report layout, and a job prepares the class list. Aanmaken then runs a second job under the same
 * job ID for the chosen month, opens the result and switches to the register tab, which shows one
 * class at a time through a filter. The register must be cleaned before the class list, and a
 * change of month or year throws away what no longer fits. Closing the screen cleans both jobs.
 */
#include "Frmafwezigheidsregister.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwscherm.h"
#include "Klasselectie.h"
#include "Pickerbasis.h"
#include "Qumocalcolors.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "types/Admjobtypes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cAfdrukRegister = "Afdruk register";
constexpr auto cRevalidaties = "Lijst revalidaties leerlingen";
constexpr int cRecordType = 1;
constexpr int cTabKlassen = 0;
constexpr int cTabRegister = 1;

// Dag(3) gives "AR_DAY3", the calculated cell of a day, and Dag(3, "VM") gives "AR_DAY3VM", one of
// its two source fields.
QString Dag(int dag, const char* deel = "")
{
    return S("AR_DAY%1%2").arg(dag).arg(S(deel));
}

} // namespace

TAfwezigheidsRegisterForm::TAfwezigheidsRegisterForm(QWidget* parent)
    : TQumoDBForm(parent), FMaster([this] { MasterChanged(); })
{
    SetCaption(S("LL Afwezigheden aanmaken registers"));
    SetTabCaption(S("Aanmaken Verificatieregister"));
    SetGroup(S("Afwezigheden"));
    SetDefaultBrowserForm(S("TAfwBrowseInstellingenForm"));

    CDSKlassen = Klasselectie::CreateRows(*this);
    auto* dsKlassen = CreateDataSource(CDSKlassen);
    // The buttons depend on the class rows, so they are refreshed when the rows change and, below,
    // when the list closes.
    dsKlassen->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    CDSKlassen->AfterClose = [this](TDataSet&) { UpdateActions(); };

    CDSTypes = CreateClientDataSet(S("DSPAfwezigRegisterType"), S("CDSTypes"));
    CDSTypes->SetReadOnly(true);
    CDSRevalidatie = CreateClientDataSet(S("DSPRevalidatieLeerlingen"), S("CDSRevalidatie"));
    CDSRevalidatie->SetReadOnly(true);
    CDSHoofd = CreateClientDataSet(S("DSPInstellingHoofd"), S("CDSHoofd"));
    CDSHoofd->SetReadOnly(true);

    CDSRegister = CreateClientDataSet(S("DSPAfwezigheidsRegister"), S("CDSRegister"));
    CDSRegister->SetReadOnly(true);
    CDSRegister->SetIDField(S("AR_ID"));
    // There are 31 day fields whatever the month, so the set of fields stays the same from one
    // register to the next.
    for (int dag = 1; dag <= 31; ++dag)
        CDSRegister->AddCalcField(Dag(dag), TFieldType::ftString, 21);
    CDSRegister->AddCalcField(S("AR_LEERLING"), TFieldType::ftString, 81);
    // Filled with the screen's own institution in CalcFields, so each register line carries an
    // IS_ID.
    CDSRegister->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    CDSRegister->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    CDSRegister->AfterOpen = [this](TDataSet& dataSet) {
        for (int dag = 1; dag <= 31; ++dag) {
            FDag[size_t(dag - 1)] = dataSet.FindField(Dag(dag));
            FVM[size_t(dag - 1)] = dataSet.FindField(Dag(dag, "VM"));
            FNM[size_t(dag - 1)] = dataSet.FindField(Dag(dag, "NM"));
        }
        dataSet.ShowOnlyFields({{"AR_PAGINANUMMER", "Pagina"},
                                {"AR_LIJNNUMMER", "Lijn"},
                                {"IU_STAMBOEKNUMMER", "Stamboeknr."},
                                {"AR_LEERLING", "Leerling"},
                                {"AR_SOORTDEELTIJDS", "Soort Deeltijds"},
                                {"AR_GRAAD", "Graad"},
                                {"LL_GESLACHT", "G"},
                                {"AR_LEVENSBESCHOUWING", "G/Z/A"},
                                {"LL_GEBOORTEDATUM", "Geb. Datum"},
                                {"AR_OPMERKING", "Opmerking"}});
        for (int dag = 1; dag <= 31; ++dag) {
            // Runs after ShowOnlyFields, whose list has no day fields; the days are made visible
            // here, with the bare number as their heading.
            if (TField* veld = FDag[size_t(dag - 1)]) {
                veld->SetDisplayLabel(QString::number(dag));
                veld->SetVisible(true);
            }
        }
    };
    // The cached field pointers are set on open and dropped before the close, so none of them is
    // kept for a closed register.
    CDSRegister->BeforeClose = [this](TDataSet&) { FDag.fill(nullptr); FVM.fill(nullptr); FNM.fill(nullptr); };
    auto* dsRegister = CreateDataSource(CDSRegister);
    dsRegister->OnDataChange = [this](TDataSource&, TField*) {
        // The labels below the grid follow the current line and go blank when the register is
        // closed or the filter leaves no line.
        const bool rij = CDSRegister->Active() && !CDSRegister->IsEmpty();
        LKlas->setText(rij ? CDSRegister->FieldByName(S("KL_CODE"))->AsString() : QString());
        LGroep->setText(rij ? CDSRegister->FieldByName(S("AR_KLASGROEP"))->AsString() : QString());
        LAdmGroep->setText(rij ? CDSRegister->FieldByName(S("AG_CODE"))->AsString() : QString());
    };
    SetMainDataSource(dsRegister);
    Screenrights::NoRecordChanges(*this);

    AddFormLink(S("Leerling Afwezigheden"), S("Leerling Afwezigheden"), S("TLeerlingAfwezigForm"), true);
    AddFormLink(S("Fiche leerling"), S("Fiche leerling"), S("TLeerlingFicheForm"));
    AddFormLink(S("Loopbaan Leerling"), S("Loopbaan Leerling"), S("TLoopbaanForm"));
    // The institution's level is not known yet, so this registers the layout for three false
    // flags. GetReportFileName picks the real one at print time.
    AddReportDef(S(cAfdrukRegister), RegisterBestand(false, false, false), true);
    AddReportDef(S("Adres bijlage Basisonderwijs"), S("aanwregBOadresbijlage.arf"));
    AddReportDef(S("Overzicht bijlage Basisonderwijs"), S("aanwregBOoverzichtbijlage.arf"));
    AddReportDef(S("Blanco register basisonderwijs"), S("aanwregBoBlanco.arf"));
    AddReportDef(S(cRevalidaties), S("aanwregReval.arf"));

    PCRegister = new QTabWidget(this);
    PCRegister->setObjectName(S("PCRegister"));

    // --- "Klassen"
    auto* klassen = new QWidget(PCRegister);
    DEMaand = Basescreens::DateBox(klassen, S("DEMaand"));
    // Reacts when the user has finished the date, not at each keystroke, because a new year reruns
    // the class job. The textChanged handler below only refreshes the buttons.
    connect(DEMaand, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { MaandChange(); }); });
    connect(DEMaand, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    const auto voorKlassen = Klasselectie::CreateBox(klassen, dsKlassen, CDSKlassen, S("S&electie alles"), S("BAlles"),
                                                     S("Selectie n&iets"), S("BNiets"));
    GRKlassen = voorKlassen.Grid;
    BAlles = voorKlassen.Alles;
    BNiets = voorKlassen.Niets;
    auto* soort = new QGroupBox(S("Aanmaken &van"), klassen);
    RBEigen = new QRadioButton(S("&Register met eigen codes"), soort);
    RBEigen->setObjectName(S("RBEigen"));
    RBAanwezigheid = new QRadioButton(S("&Aanwezigheidsregister"), soort);
    RBAanwezigheid->setObjectName(S("RBAanwezigheid"));
    RBAanwezigheid->setChecked(true);
    auto* soorten = new QButtonGroup(this);
    // The button IDs equal the values of FSoort: 0 for the register with own codes, 1 for the
    // attendance register.
    soorten->addButton(RBEigen, 0);
    soorten->addButton(RBAanwezigheid, 1);
    auto* soortLayout = new QVBoxLayout(soort);
    soortLayout->addWidget(RBEigen);
    soortLayout->addWidget(RBAanwezigheid);
    BAanmaken = new QPushButton(S("Aa&nmaken"), klassen);
    BAanmaken->setObjectName(S("BAanmaken"));
    BAanmaken->setDefault(true);
    connect(BAanmaken, &QPushButton::clicked, this, Guarded([this] { Aanmaken(); }));
    auto* klassenLayout = new QVBoxLayout(klassen);
    auto* maand = new QFormLayout;
    maand->addRow(S("&Maand"), DEMaand);
    klassenLayout->addLayout(maand);
    klassenLayout->addWidget(voorKlassen.Box, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(soort);
    onder->addStretch(1);
    onder->addWidget(BAanmaken);
    klassenLayout->addLayout(onder);
    PCRegister->addTab(klassen, S("Klassen"));

    // --- "&Register"
    auto* register_ = new QWidget(PCRegister);
    LEKlas = new TQumoCustomLookupEdit(register_);
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSKlassen, S("J_ID"), S("J_SHORTTEXT1"));
    LEKlas->OnChange = [this] {
        // An ID of -1 means no class is chosen. The register is filtered on the class code, so the
        // code is looked up from the chosen row's ID first.
        if (LEKlas->GetLookupID() == -1 || !CDSKlassen->Active())
            return;
        const QString code = CDSKlassen->Lookup(S("J_ID"), LEKlas->GetLookupID(), S("J_SHORTTEXT1")).toString();
        RunUserAction([this, code] { ToonKlas(code); });
    };
    GRRegister = new TQumoDBgrid(register_);
    GRRegister->setObjectName(S("GRRegister"));
    GRRegister->SetDataSource(dsRegister);
    Qumocalcolors::SetKalenderFont(*GRRegister);
    connect(GRRegister, &QAbstractItemView::doubleClicked, this,
            Guarded([this] { OpenFormLink(S("Leerling Afwezigheden")); }));
    LKlas = new QLabel(register_);
    LKlas->setObjectName(S("LKlas"));
    LGroep = new QLabel(register_);
    LGroep->setObjectName(S("LGroep"));
    LAdmGroep = new QLabel(register_);
    LAdmGroep->setObjectName(S("LAdmGroep"));
    auto* registerLayout = new QVBoxLayout(register_);
    auto* klasRij = new QFormLayout;
    klasRij->addRow(S("&Te tonen klas"), LEKlas);
    registerLayout->addLayout(klasRij);
    registerLayout->addWidget(GRRegister, 1);
    auto* info = new QHBoxLayout;
    info->addWidget(new QLabel(S("Klas:"), register_));
    info->addWidget(LKlas);
    info->addWidget(new QLabel(S("Groep:"), register_));
    info->addWidget(LGroep);
    info->addWidget(new QLabel(S("Adm. Groep:"), register_));
    info->addWidget(LAdmGroep);
    info->addStretch(1);
    registerLayout->addLayout(info);
    PCRegister->addTab(register_, S("&Register"));
    connect(PCRegister, &QTabWidget::currentChanged, this, [this](int index) { TabChange(index); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCRegister, 1);
    resize(1000, 600);
    UpdateActions();
}

TAfwezigheidsRegisterForm::~TAfwezigheidsRegisterForm() = default;

// Basic education goes first: with basis set, deeltijds plays no part. Without it, buitengewoon
// plays no part.
QString TAfwezigheidsRegisterForm::RegisterBestand(bool basis, bool buitengewoon, bool deeltijds)
{
    if (basis && buitengewoon)
        return S("aanwregBBO.arf");
    if (basis)
        return S("aanwregBO.arf");
    if (deeltijds)
        return S("aanwregMD.arf");
    return S("aanwregSO.arf");
}

QString TAfwezigheidsRegisterForm::KlasFilter(const QString& klasCode)
{
    // A code is data, never part of the expression: its quotes are doubled.
    QString code = klasCode;
    // For example 3A'b becomes KL_Code='3A''b'.
    code.replace(QLatin1Char('\''), S("''"));
    return S("KL_Code='%1'").arg(code);
}

void TAfwezigheidsRegisterForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMaster.Keep(FindDataSourceWithField(master, S("IS_ID")));
    // The date has to be filled before MasterChanged, because KlassenLijst does nothing without a
    // valid one. A date that is already there is kept.
    if (!DEMaand->Date().isValid())
        DEMaand->SetDate(Adminprefs::WerkDatum().date());
    // An institution without main structures shows its error; the screen
    // stays without data.
    RunUserAction([this] { MasterChanged(); });
}

void TAfwezigheidsRegisterForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The work is done at the first show only. If a master has been set by then, the date is
    // already valid and nothing is left to do; otherwise the date is filled and MaandChange is
    // called directly, since setting it from code does not count as finished editing.
    if (FGetoond)
        return;
    FGetoond = true;
    if (!DEMaand->Date().isValid()) {
        DEMaand->SetDate(Adminprefs::WerkDatum().date());
        RunUserAction([this] { MaandChange(); });
    }
}

void TAfwezigheidsRegisterForm::MasterChanged()
{
    const std::optional<int> instelling = FMaster.Instelling();
    // A signal for the institution already shown is ignored, so the jobs do not run again for it.
    if (!instelling || *instelling == FInstelling)
        return;
    FInstelling = *instelling;
    // The main structure comes first: if there is none, the error raised there keeps KlassenLijst
    // from running.
    OpenHoofd();
    KlassenLijst();
}

void TAfwezigheidsRegisterForm::OpenHoofd()
{
    CDSHoofd->Close();
    CDSHoofd->ParamByName(S("IS_ID"))->SetValue(FInstelling);
    CDSHoofd->Open();
    HoofdGeopend();
}

// Reads three level flags from the characters of the first main structure code. With "121", 1 is
// below 3 so FBasis is set, the 2 sets FBuitengewoon, and the last 1 leaves FDeeltijds off. With
// "312" only FDeeltijds is set. A code too short for a position leaves its flag off.
void TAfwezigheidsRegisterForm::HoofdGeopend()
{
    if (CDSHoofd->IsEmpty())
        Qumoutils::RaiseQumoError(S("Instelling heeft geen ingerichte hoofdstructuur."));
    CDSHoofd->First();
    const QString code = CDSHoofd->FieldByName(S("IH_HOOFDSTRUCTUUR"))->AsString();
    FBasis = !code.isEmpty() && code.at(0) < QLatin1Char('3');
    FBuitengewoon = code.size() > 1 && code.at(1) == QLatin1Char('2');
    FDeeltijds = code.size() > 2 && code.at(2) != QLatin1Char('1');
    if (CDSRegister->Active())
        ToonKolommen();
}

// Needs an open register and flags that are up to date, so it runs after a register opens and
// again when the flags change with one open. For a code like "312" it shows the part-time kind,
// the grade and the birth date, and hides AR_LEVENSBESCHOUWING.
void TAfwezigheidsRegisterForm::ToonKolommen()
{
    // On the fields, so the register keeps them when it is read again.
    const std::pair<const char*, bool> kolommen[] = {{"AR_SOORTDEELTIJDS", FDeeltijds || FBuitengewoon},
                                                     {"AR_GRAAD", FDeeltijds},
                                                     {"AR_LEVENSBESCHOUWING", FBasis || !FDeeltijds},
                                                     {"LL_GEBOORTEDATUM", FBasis || FDeeltijds}};
    for (const auto& [name, tonen] : kolommen)
        if (TField* field = CDSRegister->FindField(S(name)))
            field->SetVisible(tonen);
    if (TField* soort = CDSRegister->FindField(S("AR_SOORTDEELTIJDS")))
        soort->SetDisplayLabel(FDeeltijds ? S("Soort Deeltijds") : S("Type"));
    for (int dag = 1; dag <= 31; ++dag)
        GRRegister->SetColumnWidth(Dag(dag), Qumocalcolors::DayPanelWidth());
    // The pupil's name is a calculated field and would come after the days.
    GRRegister->SetColumnOrder({S("AR_PAGINANUMMER"), S("AR_LIJNNUMMER"), S("IU_STAMBOEKNUMMER"), S("AR_LEERLING"),
                                S("AR_SOORTDEELTIJDS"), S("AR_GRAAD"), S("LL_GESLACHT"), S("AR_LEVENSBESCHOUWING"),
                                S("LL_GEBOORTEDATUM"), S("AR_OPMERKING")});
}

// The values are passed by position, so their order is part of the agreement with the job. The
// class list is prepared and cleaned with data built here.
QVariant TAfwezigheidsRegisterForm::Job14Data() const
{
    return CreateJobData({FInstelling, FKlassenDatum, cRecordType, S("+"), S("-")});
}

// Closes the register before its job rows are cleaned, so the grid does not stay on rows that are
// gone. A job ID of -1 means no job has run yet and there is nothing to clean.
void TAfwezigheidsRegisterForm::CleanRegister()
{
    if (FJobID == -1)
        return;
    CDSRegister->Close();
    CleanJob(cJobRegister, FJobID, QVariant());
}

// Both jobs share one job ID and are told apart by their job kind. The register goes first, then
// the class list.
void TAfwezigheidsRegisterForm::CleanBeide()
{
    if (FJobID == -1)
        return;
    CleanRegister();
    CDSKlassen->Close();
    // Cleaned with the data it ran with.
    CleanJob(cJobKlassen, FJobID, Job14Data());
}

// Fetches one job ID the first time and keeps it afterwards: later calls clean the old rows and
// run again under the same ID. Without an institution or a valid date it leaves everything as it
// is.
void TAfwezigheidsRegisterForm::KlassenLijst()
{
    const QDate maand = DEMaand->Date();
    if (FInstelling == -1 || !maand.isValid())
        return;
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanBeide();
    // Set after CleanBeide, which still builds its job data from the former date.
    FKlassenDatum = maand;
    FKlassenJaar = maand.year();
    CDSKlassen->Close();
    PrepareJob(cJobKlassen, FJobID, Job14Data());
    Klasselectie::Open(*CDSKlassen, FJobID, cRecordType);
    UpdateActions();
}

// A new year, or a closed class list, means reading the classes again. A new month in the same
// year keeps the classes and their ticks but drops the register. With a register for March 2025, a
// date in April 2025 drops it, another day in March changes nothing, and a date in 2026 rereads
// the classes.
void TAfwezigheidsRegisterForm::MaandChange()
{
    const QDate maand = DEMaand->Date();
    if (!maand.isValid())
        return;
    if (maand.year() != FKlassenJaar || !CDSKlassen->Active()) {
        KlassenLijst();
    } else if (FJobID != -1 && CDSRegister->Active() && (maand.month() != FMaand || maand.year() != FJaar)) {
        CleanRegister();
        PCRegister->setCurrentIndex(cTabKlassen);
    }
    UpdateActions();
}

void TAfwezigheidsRegisterForm::Aanmaken()
{
    const QDate maand = DEMaand->Date();
    if (!Klasselectie::HasRows(*CDSKlassen) || !maand.isValid())
        return;
    // Ticks still being edited are posted before the job starts.
    Klasselectie::PostPending(*CDSKlassen);
    FSoort = RBEigen->isChecked() ? 0 : 1;
    const QString code = Admjobtypes::AfRegDoctypes[size_t(FSoort)].toString();
    // The type first: without it no register is built.
    CDSTypes->Close();
    CDSTypes->Open();
    FPID = -1;
    // The first type whose P_CODE begins with the code wins, so a P_CODE may have more text after
    // it. If none is found, the error comes before the register is closed or a job is run.
    for (CDSTypes->First(); !CDSTypes->Eof(); CDSTypes->Next())
        if (CDSTypes->FieldByName(S("P_CODE"))->AsString().startsWith(code)) {
            FPID = CDSTypes->FieldByName(S("P_ID"))->AsInteger();
            break;
        }
    if (FPID == -1)
        Qumoutils::RaiseQumoError(S("Kan ID van document type \"%1\" niet vinden.").arg(code));
    CDSRegister->Close();
    ExecuteJob(cJobRegister, FJobID, CreateJobData({maand, FInstelling, FSoort, 1}));
    // Remembers the month the register was built for. The date box may move on afterwards; the
    // comparison in MaandChange and the print parameters need the register's own month.
    FJaar = maand.year();
    FMaand = maand.month();
    CDSRegister->ParamByName(S("YEAR"))->SetValue(FJaar);
    CDSRegister->ParamByName(S("MONTH"))->SetValue(FMaand);
    CDSRegister->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSRegister->ParamByName(S("P_ID"))->SetValue(FPID);
    CDSRegister->Open();
    ToonKolommen();
    // Comes last because it triggers TabChange, which passes on whether the register is open and
    // then filters it on a class.
    PCRegister->setCurrentIndex(cTabRegister);
}

void TAfwezigheidsRegisterForm::TabChange(int index)
{
    if (!Klasselectie::TabMagWisselen(*PCRegister, index, FVorigeTab, FTabWissel, CDSRegister->Active()))
        return;
    if (index == cTabRegister) {
        // Pending ticks are posted first, because the filter on the next line selects by the tick
        // and decides which classes the look-up offers.
        Klasselectie::PostPending(*CDSKlassen);
        CDSKlassen->MaybeApplyFilter(S("J_Boolean1='+'"));
        CDSKlassen->First();
        // With no class ticked, the look-up and the register's filter stay as they were.
        if (!CDSKlassen->IsEmpty()) {
            LEKlas->SetLookupID(CDSKlassen->FieldByName(S("J_ID"))->Value().toLongLong());
            ToonKlas(CDSKlassen->FieldByName(S("J_SHORTTEXT1"))->AsString());
        }
    } else {
        // Back on the class tab all classes have to be visible again, or the ones without a tick
        // could not be chosen.
        CDSKlassen->MaybeApplyFilter(QString());
    }
}

void TAfwezigheidsRegisterForm::ToonKlas(const QString& klasCode)
{
    if (!CDSRegister->Active())
        return;
    CDSRegister->MaybeApplyFilter(KlasFilter(klasCode));
}

void TAfwezigheidsRegisterForm::CalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("AR_LEERLING"))
        ->SetAsString(dataSet.FieldByName(S("LL_NAAM"))->AsString() + QLatin1Char(' ')
                      + dataSet.FieldByName(S("LL_VOORNAAM"))->AsString());
    dataSet.FieldByName(S("IS_ID"))->SetAsInteger(FInstelling);
    // In the attendance register (FSoort 1) a "#" counts as empty; in the register with own codes
    // it stays visible. A missing field gives an empty text.
    const auto code = [this](TField* veld) {
        const QString tekst = veld ? veld->AsString().trimmed() : QString();
        return FSoort == 1 && tekst == QLatin1String("#") ? QString() : tekst;
    };
    // Joins the two half-day codes with a space. "B" and "#" give "B #" with own codes and "B " in
    // the attendance register. The fields are looked up by name, so this does not depend on the
    // pointers cached in AfterOpen.
    for (int dag = 1; dag <= 31; ++dag) {
        TField* veld = dataSet.FindField(Dag(dag));
        if (veld)
            veld->SetAsString(code(dataSet.FindField(Dag(dag, "VM"))) + QLatin1Char(' ')
                              + code(dataSet.FindField(Dag(dag, "NM"))));
    }
}

void TAfwezigheidsRegisterForm::UpdateActions()
{
    // Events can call this while the constructor is still building the screen. BAanmaken is made
    // after the date box and the two selection buttons, so once it exists they do too.
    if (!BAanmaken)
        return;
    const bool klassen = Klasselectie::HasRows(*CDSKlassen);
    // Selecting everything needs just an open list, while clearing the selection and building a
    // register need rows.
    BAlles->setEnabled(CDSKlassen->Active());
    BNiets->setEnabled(klassen);
    BAanmaken->setEnabled(klassen && DEMaand->Date().isValid());
}

// The parameters come from two sources: WerkDatum, SQLWerkdatum and the school year follow the
// date box, while the year, month and begin date follow the register last built. Dates that are
// missing become empty strings, and a missing class becomes -1.
void TAfwezigheidsRegisterForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const auto zet = [&params](const QString& naam, const QString& waarde) {
        TDMQumo::SetParamLine(params, naam, waarde);
    };
    const auto kort = [](const QDate& datum) {
        return datum.isValid() ? Sysutils::DateToStr(Sysutils::QDateToDateTime(datum)) : QString();
    };
    const QDate maand = DEMaand->Date();
    // FJaar is above 0 once a register has been built; before that there is no begin date.
    const QDate begin = FJaar > 0 ? QDate(FJaar, FMaand, 1) : QDate();
    const int schooljaar = maand.isValid() ? Dbchecks::GetSchooljaarFrom(maand) : 0;
    const bool rij = CDSRegister->Active() && !CDSRegister->IsEmpty();
    zet(S("WerkDatum"), kort(maand));
    zet(S("SQLWerkdatum"), maand.isValid() ? maand.toString(S("MM/dd/yyyy")) : QString());
    zet(S("Schooljaar"), QString::number(schooljaar));
    zet(S("Year"), QString::number(FJaar));
    zet(S("Month"), QString::number(FMaand));
    zet(S("RegisterType"), QString::number(FSoort));
    zet(S("Klas_id"), rij ? CDSRegister->FieldByName(S("KL_ID"))->AsString() : S("-1"));
    zet(S("P_ID"), QString::number(FPID));
    zet(S("jobid"), QString::number(FJobID));
    zet(S("begindatum"), kort(begin));
    // For a register of March 2025 the begin date is 1 March and this is 28 February 2025.
    zet(S("eindvorigemaand"), kort(begin.isValid() ? begin.addDays(-1) : QDate()));
    zet(S("beginschooljaar"), schooljaar > 0 ? kort(QDate(schooljaar, 9, 1)) : QString());
    zet(S("JobID"), QString::number(FJobID));
    zet(S("RecordType"), QString::number(cRecordType));
}

QString TAfwezigheidsRegisterForm::GetReportFileName(const QString& reportName)
{
    // The register's layout follows the institution's level.
    const QString naam = reportName.isEmpty() ? DefaultReportName() : reportName;
    // An empty name stands for the default report, so it is resolved before the comparison. Other
    // reports keep the file name the base class gives.
    const QString fileName = naam.compare(S(cAfdrukRegister), Qt::CaseInsensitive) == 0
                                 ? RegisterBestand(FBasis, FBuitengewoon, FDeeltijds)
                                 : TQumoDBForm::GetReportFileName(reportName);
    return Afwscherm::RapportOfMeegeleverd(fileName);
}

bool TAfwezigheidsRegisterForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // The rehabilitation list reads the pupils of the current line's class
    // in the register's month.
    const QString naam = reportName.isEmpty() ? DefaultReportName() : reportName;
    if (naam.compare(S(cRevalidaties), Qt::CaseInsensitive) == 0) {
        const QDate begin = FJaar > 0 ? QDate(FJaar, FMaand, 1) : QDate();
        const bool rij = CDSRegister->Active() && !CDSRegister->IsEmpty();
        CDSRevalidatie->Close();
        // Without a current line the class is -1, so the query still gets a value.
        CDSRevalidatie->ParamByName(S("KL_ID"))->SetValue(rij ? CDSRegister->FieldByName(S("KL_ID"))->Value() : QVariant(-1));
        CDSRevalidatie->ParamByName(S("DATUMVAN"))->SetValue(begin);
        // The last day of the month: from 1 February 2024, a month later is 1 March and a day back
        // is 29 February.
        CDSRevalidatie->ParamByName(S("DATUMTOT"))->SetValue(begin.isValid() ? begin.addMonths(1).addDays(-1) : QDate());
        CDSRevalidatie->Open();
    }
    return true;
}

// Hands the reports the data set that DoBeforePrint opens for the rehabilitation list.
QList<TDataSet*> TAfwezigheidsRegisterForm::ExtraReportDataSets() const
{
    return {CDSRevalidatie};
}

bool TAfwezigheidsRegisterForm::CanClose()
{
    // Cleaning goes through RunUserAction and its outcome is not used: the base class alone
    // decides whether the screen may close.
    RunUserAction([this] { CleanBeide(); });
    return TQumoDBForm::CanClose();
}
