/*
 * Edits the planned interruptions of one staff member in a grid, with three tabs that follow the
 * current row: its own fields, the allocation lines it interrupts and the lines that replace it.
 * FDOS is the central set: opening it takes the period kept by SetPeriode, and moving through it
 * makes LeesType derive FType, which decides whether the lines tab can be reached. FUD holds the
 * interrupted lines and is opened on entering its tab, after FSelectUV, which feeds its lookup
 * field. The checks sit in the BeforePost handlers, which raise a client error to stop the post.
 */
#include "Frmpersoneeluurverdelingdo.h"

#include "Pstabs.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cDOSProvider = "DSPDienstonderbrekingSimulatie";
constexpr auto cUDProvider = "DSPUurverdelingBijDO";
constexpr auto cSelectUVProvider = "DSPSelectUurverdelingPS";
constexpr auto cVervangersProvider = "DSPSelectVervangersDOSimulatie";
constexpr auto cFichesProvider = "DSPGetFicheDataforDO";

// An insert counts as well as an edit, so a new row that was not posted yet holds the user on the
// lines tab just as a changed one does.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

QString KorteDatum(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

// Tests for a whole number on the raw scaled value, so no rounding plays a part: 12 gives "12",
// while 12.5 gives "12,50". QString::number writes a decimal point whatever the locale, hence the
// replacement by a comma.
QString Uren(const TField* field)
{
    const Currency uren = field->AsCurrency();
    if (uren.Raw() % Currency::Scale == 0)
        return QString::number(uren.Raw() / Currency::Scale);
    return QString::number(uren.ToDouble(), 'f', 2).replace(u'.', u',');
}

} // namespace

TPersoneelUurverdelingDOForm::TPersoneelUurverdelingDOForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Uurverdeling Dienstonderbrekingen"));
    SetTabCaption(S("Dienstonderbrekingen"));
    SetGroup(S("Personeel"));

    FCodes = Pstabs::ParamList(*this, S("TPDO"));
    FFiches = CreateClientDataSet(S(cFichesProvider), S("CDSFiches"));
    FFiches->SetReadOnly(true);
    FFiches->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"UF_CODE", "Fiche code"}, {"IS_CODE", "IS Code"}, {"SJ_CODE", "Schooljaar"}});
    };

    FDOS = CreateClientDataSet(S(cDOSProvider), S("CDSDOSimulatie"));
    Recordkeys::SetKeyAndStamp(FDOS, "DOS_");
    FDOS->AddCalcField(S("DOS_OMSCHRIJVING"), TFieldType::ftString, 450);
    FDOS->AddCalcField(S("DOS_CODE"), TFieldType::ftString, 20);
    FDOS->AddCalcField(S("DOS_TYPE"), TFieldType::ftString, 10);
    // Type and description come from the code table and not from the server's row. A null code
    // becomes -1 and skips the lookups. A code the table does not hold gets an empty type, which
    // LeesType turns into -1, and the text "(onbekende code)". The cuts at 10 and 450 characters
    // match the sizes declared for the fields above.
    FDOS->OnCalcFields = [this](TDataSet& dataSet) {
        const TField* code = dataSet.FieldByName(S("DOS_CODE_FKP"));
        const qint64 id = code->IsNull() ? -1 : code->AsLargeInt();
        const QString pCode = id > 0 ? FCodes->CodeFromID(id) : QString();
        const bool bekend = id > 0 && !pCode.isNull() && FCodes->Lookup(S("P_ID"), id, S("P_ID")).isValid()
                            && !FCodes->Lookup(S("P_ID"), id, S("P_ID")).isNull();
        dataSet.FieldByName(S("DOS_CODE"))->SetAsString(pCode);
        dataSet.FieldByName(S("DOS_TYPE"))
            ->SetAsString(bekend ? FCodes->Lookup(S("P_ID"), id, S("P_EXTRA")).toString().left(10) : QString());
        dataSet.FieldByName(S("DOS_OMSCHRIJVING"))
            ->SetAsString(bekend ? (FCodes->DescriptionFromID(id) + S(" (") + pCode.trimmed() + u')').left(450)
                                 : S("(onbekende code)"));
    };
    // The period is handed over at each opening, which is why SetPeriode has to close and reopen
    // an active set. The code table must be open before the first row arrives, because
    // OnCalcFields looks up every code in it.
    FDOS->BeforeOpen = [this](TDataSet&) {
        FDOS->ParamByName(S("BEGINDATUM"))->SetValue(FBegin);
        FDOS->ParamByName(S("EINDDATUM"))->SetValue(FEinde);
        if (!FCodes->Active())
            FCodes->Open();
        FTitel->setText(Titel());
    };
    FDOS->AfterOpen = [this](TDataSet& dataSet) { DOSAfterOpen(dataSet); };
    // The staff member comes from the parameter the rows were selected with, so a new row belongs
    // to the same person as the rows around it. The start is preset to the first day of the period
    // and the fiche to the one given by SetPeriode; the end stays open for the user.
    FDOS->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DOS_PERSONEEL_FK"))->SetValue(FDOS->ParamByName(S("UV_PERSONEEL_FK"))->Value());
        dataSet.FieldByName(S("DOS_BEGINDATUM"))->SetAsDate(FBegin);
        dataSet.FieldByName(S("DOS_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("DOS_FICHE_FK"))->SetAsLargeInt(FUFID);
        FType = -1;
        LeesType();
    };
    // The replacements belong to one interruption, so they follow the cursor, but they are fetched
    // just while their tab is in view. Entering the tab later loads them through PageChanging.
    FDOS->AfterScroll = [this](TDataSet&) {
        LeesType();
        if (OpTab("TSVervangers"))
            LaadVervangers();
    };
    // Editing and cancelling can change the code without a scroll, so the type and the state of
    // the lines tab are derived again here.
    FDOS->AfterEdit = [this](TDataSet&) { LeesType(); };
    FDOS->AfterCancel = [this](TDataSet&) { LeesType(); };
    FDOS->BeforePost = [this](TDataSet& dataSet) { DOSBeforePost(dataSet); };
    FDOS->BeforeClose = [this](TDataSet&) {
        if (FUD->Active() && !OpTab("TSUurverdelingen"))
            FUD->Close();
    };
    FDSDOS = CreateDataSource(FDOS);
    SetMainDataSource(FDSDOS);
    // The parameter UV_PERSONEEL_FK is the link with the master: its value selects the
    // interruptions, fills the owner of a new row and selects the lines in OpenSelectUV.
    SetMasterKey(FDOS, S("UV_PERSONEEL_FK"));
    // The replacements are only shown: nothing changes while they are.
    OnCanEdit = OnCanInsert = OnCanDelete = [this](TQumoDBForm&) { return !OpTab("TSVervangers"); };

    FSelectUV = CreateClientDataSet(S(cSelectUVProvider), S("CDSSelectUurverdeling"));
    FSelectUV->SetReadOnly(true);
    FSelectUV->AddCalcField(S("UV_DESCRIPTION"), TFieldType::ftString, 500);
    // Builds the one-line text by which an allocation line is recognised, both in the lookup
    // control and in the description column of FUD: period, hours, ATO, job, main structure and IS
    // code, cut at 250 characters.
    FSelectUV->OnCalcFields = [](TDataSet& dataSet) {
        const auto t = [&dataSet](const char* name) { return dataSet.FieldByName(S(name))->AsString(); };
        dataSet.FieldByName(S("UV_DESCRIPTION"))
            ->SetAsString((KorteDatum(dataSet.FieldByName(S("UV_BEGINDATUM"))->AsDate()) + u'-'
                           + KorteDatum(dataSet.FieldByName(S("UV_EINDDATUM"))->AsDate()) + S("| Uren: ")
                           + Uren(dataSet.FieldByName(S("UV_AANTALUREN"))) + S(" | ATO") + t("UV_ATO") + u' '
                           + t("UV_AMBT") + S(" HS: ") + t("UV_HOOFDSTRUCTUUR") + S("- IS: ") + t("UV_ISCODE"))
                              .left(250));
    };

    FUD = CreateClientDataSet(S(cUDProvider), S("CDSUurverdelingBijDO"));
    Recordkeys::SetKeyAndStamp(FUD, "UD_");
    FUD->AddLookupField(S("UD_DESCRIPTION"), TFieldType::ftString, 450, S("UD_UURVERDELING_FK"), FSelectUV, S("UV_ID"),
                        S("UV_DESCRIPTION"));
    // FSelectUV has to be filled before the rows of FUD arrive, since UD_DESCRIPTION is looked up
    // in it for each of them.
    FUD->BeforeOpen = [this](TDataSet&) {
        FUD->ParamByName(S("DOS_ID"))->SetValue(FDOS->FieldByName(S("DOS_ID"))->Value());
        OpenSelectUV();
    };
    FUD->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"UD_UREN", "Uren"},
                                  {"UD_EINDDATUM", "Einddatum"},
                                  {"UD_DESCRIPTION", "Omschrijving"},
                                  {"UD_UURVERDELING_FK", "Uurverdeling"}});
        dataSet.HideFields({"UD_ID", "UD_DOSIMULATIE_FK", "UD_UURVERDELING_FK", "UV_AANTALUREN", "UV_BEGINDATUM",
                            "UV_EINDDATUM", "UD_VERANDERDDOOR", "UD_VERANDERDOP"});
        dataSet.FieldByName(S("UD_EINDDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // These three columns describe the chosen allocation line. They are made writable because
        // UDUurverdelingChanged copies the line's values into them, and UDBeforePost checks
        // against those copies.
        for (const char* name : {"UV_AANTALUREN", "UV_BEGINDATUM", "UV_EINDDATUM"})
            dataSet.FieldByName(S(name))->SetReadOnly(false);
        dataSet.FieldByName(S("UD_UURVERDELING_FK"))->OnChange = [this](TField&) { UDUurverdelingChanged(); };
    };
    // One guard serves insert, edit and delete. It refuses by raising an error, which stops the
    // action before the row changes state.
    for (auto* event : {&FUD->BeforeInsert, &FUD->BeforeEdit, &FUD->BeforeDelete})
        *event = [this](TDataSet&) { MagUDWijzigen(); };
    FUD->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("UD_DOSIMULATIE_FK"))->SetValue(FDOS->FieldByName(S("DOS_ID"))->Value());
    };
    FUD->BeforePost = [this](TDataSet& dataSet) { UDBeforePost(dataSet); };
    FDSUD = CreateDataSource(FUD);

    FVervangers = CreateClientDataSet(S(cVervangersProvider), S("CDSVervangers"));
    FVervangers->SetReadOnly(true);
    FVervangers->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_NAAM", "Naam"},
                                  {"UV_AANTALUREN", "Uren"},
                                  {"UV_BEGINDATUM", "Begindatum"},
                                  {"UV_EINDDATUM", "Einddatum"},
                                  {"UV_ATO", "ATO"},
                                  {"UV_AMBT", "Ambt"},
                                  {"UV_OMKADERING", "Omkadering"},
                                  {"UV_HOOFDSTRUCTUUR", "Hoofdstructuur"},
                                  {"UF_INSTELLING", "Instelling"}});
        dataSet.HideFields({"UV_ID", "UV_PERSONEEL_FK", "UV_CODE", "UV_OMKADERING_FKP", "UF_INSTELLING_FK"});
        for (const char* name : {"UV_BEGINDATUM", "UV_EINDDATUM"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    };

    AddReportDef(S("Fiche dienstonderbreking"), S("fdo.arf"), true);
    AddReportDef(S("Lijst alle dienstonderbrekingen"), S("pdo.arf"));
    AddReportDef(S("Lijst alle dienstonderbrekingen dit jaar"), S("phjdo.arf"));
    AddReportDef(S("Lijst huidige dienstonderbrekingen"), S("phdo.arf"));
    SetSaveOnPrint(true);
    SetStatusFields({S("DOS_BEGINDATUM"), S("DOS_EINDDATUM"), S("DOS_OMSCHRIJVING")});

    BuildLayout();
    resize(1000, 700);
}

TPersoneelUurverdelingDOForm::~TPersoneelUurverdelingDOForm() = default;

// The object names given here are more than labels: OpTab, LeesType and PageChanging find the tabs
// and the grid by them, so renaming a widget breaks those methods.
void TPersoneelUurverdelingDOForm::BuildLayout()
{
    FTitel = Named<QLabel>(S("LTitel"), this);
    QFont bold = FTitel->font();
    bold.setBold(true);
    FTitel->setFont(bold);
    FPersoneel = Named<QLabel>(S("LPersoneel"), this);
    auto* tools = CreateRecordToolBar(S("TBDOSimulatie"));
    auto* grid = Schermdelen::Grid(this, "GRDOSimulatie", FDSDOS);

    FPages = Named<QTabWidget>(S("PCDOSimulatie"), this);
    auto* dos = Named<QWidget>(S("TSDienstonderbreking"), FPages);
    Pstabs::TFieldRows rows(dos, FDSDOS);
    auto* code = Schermdelen::Keuze(dos, "LUCode", FCodes, "P_ID", "P_CODE");
    code->Bind(FDSDOS, S("DOS_CODE_FKP"));
    rows.Add("DOS_CODE_FKP", code);
    rows.Date("DOS_BEGINDATUM", "EDBegindatum");
    rows.Date("DOS_EINDDATUM", "EDEinddatum");
    auto* fiche = Schermdelen::Keuze(dos, "LUFiche", FFiches, "UF_ID", "UF_CODE");
    fiche->Bind(FDSDOS, S("DOS_FICHE_FK"));
    rows.Add("DOS_FICHE_FK", fiche);
    rows.Memo("DOS_OPMERKING", "MEOpmerking");
    FPages->addTab(dos, S("&Dienstonderbreking"));

    auto* uv = Named<QWidget>(S("TSUurverdelingen"), FPages);
    auto* uvLayout = new QVBoxLayout(uv);
    auto* uvGrid = Schermdelen::Grid(uv, "GRUurverdelingBijDO", FDSUD);
    uvLayout->addWidget(uvGrid, 1);
    auto* uvDetail = new QWidget(uv);
    Pstabs::TFieldRows uvRows(uvDetail, FDSUD);
    auto* lijn = Schermdelen::Keuze(uvDetail, "LUUurverdeling", FSelectUV, "UV_ID", "UV_DESCRIPTION");
    lijn->Bind(FDSUD, S("UD_UURVERDELING_FK"));
    uvRows.Add("UD_UURVERDELING_FK", lijn);
    uvRows.Edit("UD_UREN", "EDUren");
    uvRows.Date("UD_EINDDATUM", "EDUDEinddatum");
    uvLayout->addWidget(uvDetail);
    FPages->addTab(uv, S("&Uurverdelingen"));

    auto* vervangers = Named<QWidget>(S("TSVervangers"), FPages);
    auto* vLayout = new QVBoxLayout(vervangers);
    auto* vGrid = Named<TQumoDBgrid>(S("GRVervangers"), vervangers);
    vGrid->SetDataSource(CreateDataSource(FVervangers));
    vLayout->addWidget(vGrid);
    FPages->addTab(vervangers, S("Vervangers"));
    // Connected after the tabs were added, because QTabWidget already reports a change of the
    // current page when it receives its first one, and PageChanging would then run on a half-built
    // form.
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { PageChanging(index); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTitel);
    layout->addWidget(FPersoneel);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(FPages, 1);
}

void TPersoneelUurverdelingDOForm::InitDataModule()
{
    FCodes->Open();
}

// The screen works only under a master that carries UV_ID. The source found is kept in FMaster,
// from which DOSAfterOpen takes the name of the staff member. The check comes before the inherited
// call, so a wrong master is refused before it is attached.
void TPersoneelUurverdelingDOForm::DoSetMasterBrowser(TDataSource* master)
{
    FMaster = master ? FindDataSourceWithField(master, S("UV_ID")) : nullptr;
    if (!FMaster)
        Qumoutils::RaiseClientError(S("Interne fout: Datasource met veld UV_ID niet gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

// The values are stored first, because reopening reads them back through BeforeOpen and, for the
// fiche, through DOSAfterOpen. When the set is still closed they simply wait for its first
// opening.
void TPersoneelUurverdelingDOForm::SetPeriode(const QDate& begin, const QDate& einde, qint64 ufID)
{
    FBegin = begin;
    FEinde = einde;
    FUFID = ufID;
    FTitel->setText(Titel());
    if (FDOS->Active()) {
        FDOS->Close();
        FDOS->Open();
    }
}

QString TPersoneelUurverdelingDOForm::Titel() const
{
    return S("Simulatie dienstonderbrekingen gedurende periode %1 tot %2")
        .arg(FBegin.toString(S("dd/MM/yyyy")), FEinde.toString(S("dd/MM/yyyy")));
}

QString TPersoneelUurverdelingDOForm::PersoneelTekst() const
{
    return FPersoneel->text();
}

bool TPersoneelUurverdelingDOForm::OpTab(const char* name) const
{
    return FPages && FPages->currentWidget() && FPages->currentWidget()->objectName() == QLatin1String(name);
}

// --- planned interruptions

void TPersoneelUurverdelingDOForm::DOSAfterOpen(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"DOS_CODE", "Code"},
                              {"DOS_CODE_FKP", "&Code"},
                              {"DOS_BEGINDATUM", "Begindatum"},
                              {"DOS_EINDDATUM", "Einddatum"},
                              {"DOS_OMSCHRIJVING", "Omschrijving"},
                              {"DOS_TYPE", "RL"},
                              {"DOS_FICHE_FK", "Uurverdelingsfiche"},
                              {"DOS_OPMERKING", "Opmerk&ing"}});
    dataSet.HideFields({"DOS_ID", "DOS_PERSONEEL_FK", "DOS_CODE_FKP", "DOS_FICHE_FK", "DOS_FLAGS", "DOS_OPMERKING",
                        "DOS_VORIGEEINDDATUM", "DOS_VERANDERDDOOR", "DOS_VERANDERDOP"});
    for (const char* name : {"DOS_BEGINDATUM", "DOS_EINDDATUM"})
        dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.FieldByName(S("DOS_CODE_FKP"))->OnChange = [this](TField&) { LeesType(); };
    // A master without the field PERSONEELSLID, or one that is closed, leaves the name blank
    // instead of failing.
    QString naam;
    if (FMaster && FMaster->DataSet() && FMaster->DataSet()->Active())
        if (const TField* field = FMaster->DataSet()->FindField(S("PERSONEELSLID")))
            naam = field->AsString();
    FPersoneel->setText(S("Personeel:  ") + naam);
    // The choice of fiches is bound to the id from SetPeriode, so it is fetched anew each time the
    // interruptions open.
    FFiches->Close();
    FFiches->ParamByName(S("UF_ID"))->SetValue(FUFID);
    FFiches->Open();
    LeesType();
}

// Turns the text of DOS_TYPE into the number the other methods test. "1" gives 1, while an empty
// text, letters or the lack of a row give -1. A row being inserted into an empty set counts as a
// row. Disabling the lines tab while it is in view makes Qt select another one, which in turn runs
// PageChanging.
void TPersoneelUurverdelingDOForm::LeesType()
{
    const bool rij = FDOS->Active() && (!FDOS->IsEmpty() || FDOS->State() == dsInsert);
    bool ok = false;
    FType = rij ? FDOS->FieldByName(S("DOS_TYPE"))->AsString().trimmed().toInt(&ok) : -1;
    if (!ok)
        FType = -1;
    if (FPages)
        FPages->setTabEnabled(FPages->indexOf(findChild<QWidget*>(S("TSUurverdelingen"))), FType == 1);
}

// The limits are inclusive: an interruption may start on the first day of the period, end on the
// last one, or start and end on the same day. A fiche id of 0 is treated like an empty one.
void TPersoneelUurverdelingDOForm::DOSBeforePost(TDataSet& dataSet)
{
    const QDate begin = dataSet.FieldByName(S("DOS_BEGINDATUM"))->AsDate();
    const QDate einde = dataSet.FieldByName(S("DOS_EINDDATUM"))->AsDate();
    if (begin < FBegin || einde > FEinde)
        Qumoutils::RaiseClientError(S("Periode van dienstonderbreking valt niet binnen het schooljaar van de uurverdeling"));
    if (einde < begin)
        Qumoutils::RaiseClientError(S("Begindatum van dienstonderbreking moet voor de einddatum liggen."));
    const TField* fiche = dataSet.FieldByName(S("DOS_FICHE_FK"));
    if (fiche->IsNull() || fiche->AsLargeInt() == 0)
        Qumoutils::RaiseClientError(S("Uurverdelingsfiche moet ingevuld zijn"));
}

// --- interrupted lines

void TPersoneelUurverdelingDOForm::MagUDWijzigen()
{
    if (OpTab("TSVervangers"))
        Qumoutils::RaiseClientError(S("De vervangers kunnen hier niet gewijzigd worden."));
    const TField* code = FDOS->FieldByName(S("DOS_CODE_FKP"));
    const bool zonderCode = code->IsNull() || code->AsLargeInt() == 0;
    if (FType != 1 && !zonderCode)
        Qumoutils::RaiseClientError(
            S("Alleen een dienstonderbreking van type 1 of zonder code onderbreekt uurverdelingen."));
}

// Loads the lines that can be chosen for the current staff member and the year in which the period
// starts, so a period from 1 September 2024 asks for "2024". The parameters of the open set serve
// as the memory of what it holds; with the same person and year nothing is fetched, which makes it
// cheap to call from several places.
void TPersoneelUurverdelingDOForm::OpenSelectUV()
{
    const QVariant ps = FDOS->ParamByName(S("UV_PERSONEEL_FK"))->Value();
    const QString jaar = QString::number(FBegin.year());
    if (FSelectUV->Active() && FSelectUV->ParamByName(S("UV_PERSONEEL_FK"))->Value() == ps
        && FSelectUV->ParamByName(S("UF_SCHOOLJAAR"))->Value().toString() == jaar)
        return;
    FSelectUV->Close();
    FSelectUV->ParamByName(S("UV_PERSONEEL_FK"))->SetValue(ps);
    FSelectUV->ParamByName(S("UF_SCHOOLJAAR"))->SetValue(jaar);
    FSelectUV->Open();
}

// Copies the hours and dates of the chosen line into the row and proposes an end date: the earlier
// of the two ends. With an interruption until 15 January and a line until 30 June it becomes 15
// January; with a line that stops on 31 December it becomes 31 December. If the interruption has
// no valid end, the end of the line is taken. An empty choice, or one not in the list, leaves the
// row as it is.
void TPersoneelUurverdelingDOForm::UDUurverdelingChanged()
{
    const QVariant id = FUD->FieldByName(S("UD_UURVERDELING_FK"))->Value();
    if (id.isNull() || !id.isValid())
        return;
    OpenSelectUV();
    if (!FSelectUV->Locate(S("UV_ID"), id))
        return;
    FUD->FieldByName(S("UV_AANTALUREN"))->SetAsCurrency(FSelectUV->FieldByName(S("UV_AANTALUREN"))->AsCurrency());
    const QDate lijnEinde = FSelectUV->FieldByName(S("UV_EINDDATUM"))->AsDate();
    FUD->FieldByName(S("UV_EINDDATUM"))->SetAsDate(lijnEinde);
    FUD->FieldByName(S("UV_BEGINDATUM"))->SetAsDate(FSelectUV->FieldByName(S("UV_BEGINDATUM"))->AsDate());
    const QDate doEinde = FDOS->FieldByName(S("DOS_EINDDATUM"))->AsDate();
    FUD->FieldByName(S("UD_EINDDATUM"))->SetAsDate(doEinde.isValid() && doEinde <= lijnEinde ? doEinde : lijnEinde);
}

// Bounds the hours and the end date by the copies UDUurverdelingChanged made. For a line of 12
// hours, 12 passes, 14 and 0 are refused, and empty hours are not checked. The end date may
// coincide with each of its limits, and a limit without a valid date is skipped.
void TPersoneelUurverdelingDOForm::UDBeforePost(TDataSet& dataSet)
{
    const TField* uren = dataSet.FieldByName(S("UD_UREN"));
    const TField* lijnUren = dataSet.FieldByName(S("UV_AANTALUREN"));
    if (!uren->IsNull() && !lijnUren->IsNull() && uren->AsCurrency() > lijnUren->AsCurrency())
        Qumoutils::RaiseClientError(
            S("Aantal uren dienstonderbreking moet kleiner of gelijk zijn aan aantal uren opdracht (%5.2f)."),
            {lijnUren->AsCurrency().ToDouble()});
    if (!uren->IsNull() && uren->AsCurrency() <= Currency())
        Qumoutils::RaiseClientError(S("Aantal uren dienstonderbreking moet groter zijn dan 0."));
    const QDate einde = dataSet.FieldByName(S("UD_EINDDATUM"))->AsDate();
    const QDate lijnEinde = dataSet.FieldByName(S("UV_EINDDATUM"))->AsDate();
    const QDate lijnBegin = dataSet.FieldByName(S("UV_BEGINDATUM"))->AsDate();
    const QDate doEinde = FDOS->FieldByName(S("DOS_EINDDATUM"))->AsDate();
    if (einde.isValid()) {
        if (lijnEinde.isValid() && einde > lijnEinde)
            Qumoutils::RaiseClientError(S("Einde opdrachtgebonden dienstonderbreking moet voor einde opdracht (%1) liggen.")
                                            .arg(KorteDatum(lijnEinde)));
        if (doEinde.isValid() && einde > doEinde)
            Qumoutils::RaiseClientError(
                S("Einde opdrachtgebonden dienstonderbreking moet voor einde dienstonderbreking (%1) liggen.")
                    .arg(KorteDatum(doEinde)));
        if (lijnBegin.isValid() && einde < lijnBegin)
            Qumoutils::RaiseClientError(S("Einde opdrachtgebonden dienstonderbreking moet na begin opdracht (%1) liggen.")
                                            .arg(KorteDatum(lijnBegin)));
    }
}

// --- tabs

void TPersoneelUurverdelingDOForm::PageChanging(int index)
{
    // Putting the old page back makes Qt report the change again, synchronously. The counter lets
    // that nested call return at once, so it cannot touch FLastPage or reload anything.
    static int reverting = 0;
    if (reverting)
        return;
    const auto revert = [this](int page) {
        ++reverting;
        FPages->setCurrentIndex(page);
        --reverting;
    };
    // The signal arrives after the switch, so the page being left is known only from FLastPage. It
    // must therefore be updated on each accepted change and left alone on a refused one.
    const int previous = FLastPage;
    const int uurverdelingen = FPages->indexOf(findChild<QWidget*>(S("TSUurverdelingen")));
    // An unfinished line keeps the user on the tab, since closing FUD would drop the input.
    // Otherwise the set is closed here and reopened on the next visit.
    if (previous == uurverdelingen && index != uurverdelingen) {
        if (FUD->Active() && Bewerkt(*FUD)) {
            revert(previous);
            return;
        }
        FUD->Close();
    }
    FLastPage = index;
    if (index == uurverdelingen) {
        OpenSelectUV();
        FUD->Close();
        FUD->Open();
        if (auto* grid = findChild<QWidget*>(S("GRUurverdelingBijDO")))
            grid->setFocus();
        // Entering the tab posts a pending change of the interruption, so the checks of
        // DOSBeforePost run at this moment and can still raise their error.
        if (Bewerkt(*FDOS))
            FDOS->Post();
    }
    if (OpTab("TSVervangers"))
        LaadVervangers();
    // OnCanEdit, OnCanInsert and OnCanDelete depend on the tab in view, so the record buttons have
    // to be evaluated again after each switch.
    UpdateRecordActions();
}

// Fetches the replacements once per interruption: FVervangersDOSID remembers whose rows are
// loaded, and scrolling back to the same row costs nothing. Without a current row the id -1 is
// used. The counter goes up for real fetches, not for skipped ones.
void TPersoneelUurverdelingDOForm::LaadVervangers()
{
    const bool rij = FDOS->Active() && !FDOS->IsEmpty();
    const qint64 dosID = rij ? FDOS->FieldByName(S("DOS_ID"))->AsLargeInt() : -1;
    if (FVervangers->Active() && FVervangersDOSID == dosID)
        return;
    FVervangers->Close();
    FVervangers->ParamByName(S("DOS_ID"))->SetValue(dosID);
    FVervangers->Open();
    FVervangersDOSID = dosID;
    ++FVervangersGeladen;
}

void TPersoneelUurverdelingDOForm::DoOnGetPrintParams(QStringList& params)
{
    // The reports are those of the recorded interruptions: they take the
    // planned interruption's id as DO_ID.
    if (FDOS->Active() && !FDOS->IsEmpty())
        params << S("DO_ID=%1").arg(FDOS->FieldByName(S("DOS_ID"))->AsLargeInt());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The inherited handler decides first, because it can refuse to close. Closing the data before
// that would leave an open form without its rows.
void TPersoneelUurverdelingDOForm::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    if (event->isAccepted())
        FDOS->Close();
}
