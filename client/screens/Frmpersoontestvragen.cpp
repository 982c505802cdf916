/*
 * Edits the questions of one test definition, with a read-only grid above and a bound detail panel
 * below. Both datasets take their definition from the master's VD_ID. The question type steers the
 * panel: opening, scrolling and changing the type lead to UpdateTypeControls, which enables the
 * answer list and has RebuildTekstBij refill the explanation combo. That combo is not bound to a
 * field, so RebuildTekstBij translates VDD_FLAGS into an index and TekstBijChosen translates the
 * index back. BeforePost clears what does not belong to the type.
 */
#include "Frmpersoontestvragen.h"

#include "Frapersoontestvraag.h"
#include "Frmpersoontestvraag.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cRubriekenProvider = "DSPSelectTestRubrieken";
constexpr auto cVragenProvider = "DSPTestDefinitieVragen";
constexpr auto cReportName = "Test (leeg)";
constexpr auto cReportFile = "pstestleeg.arf";
// Shared by the input validator and the check in BeforePost; the error message there spells out
// 255, so change them together.
constexpr int cMaxVolgorde = 255;
// VDD_FLAGS is handled as 32 bits, one for each answer, so an answer beyond the 32nd cannot be
// marked.
constexpr int cMaxAntwoorden = 32;

// True for a new record as well, so a question being inserted into an empty list still counts as a
// row to work on.
bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

TPersoonTestVragenForm::TPersoonTestVragenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Persoon Test Vragenlijst vragen"));
    SetTabCaption(QStringLiteral("Test/Vragenlijst vragen"));
    SetGroup(QStringLiteral("Personeel"));
    AddReportDef(S(cReportName), S(cReportFile), true);

    FRubrieken = CreateClientDataSet(S(cRubriekenProvider), QStringLiteral("CDSRubrieken"));
    FRubrieken->SetReadOnly(true);
    FVragen = CreateClientDataSet(S(cVragenProvider), QStringLiteral("CDSVragen"));
    FVragen->SetIDField(QStringLiteral("VDD_ID"));
    FVragen->SetChangedByField(QStringLiteral("VDD_VERANDERDDOOR"));
    FVragen->SetChangedOnField(QStringLiteral("VDD_VERANDERDOP"));
    SetMainDataSource(CreateDataSource(FVragen));
    // The rubrics open before the questions and follow the same definition.
    SetMasterKey(FRubrieken, QStringLiteral("VD_ID"));
    SetMasterKey(FVragen, QStringLiteral("VD_ID"));
    // Runs at every open, so labels, hidden fields and the type's OnChange handler are set again
    // each time the questions are loaded.
    FVragen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VDD_Rubriek", "Rubriek"},
                                  {"VDD_CRITERIUM", "&Rubriek"},
                                  {"VDD_VRAAG", "Vr&aag(volgorde)"},
                                  {"VDD_CODE", "C&ode"},
                                  {"VDD_OMSCHRIJVING", "Om&schrijving"},
                                  {"VDD_GROEP", "&Groep"},
                                  {"VDD_TYPEVRAAG", "T&ype vraag"},
                                  {"VDD_VERPLICHT", "Ver&plichte vraag"}});
        dataSet.HideFields({"VDD_ID", "VDD_EVALUATIEDEFINITIE_FK", "VDD_TYPEVRAAG", "VDD_LIJST", "VDD_FLAGS",
                            "VDD_VERPLICHT", "VDD_VERANDERDDOOR", "VDD_VERANDERDOP"});
        dataSet.FieldByName(QStringLiteral("VDD_OMSCHRIJVING"))->SetDisplayWidth(60);
        // Scrolling does not cover a type changed within a record; this handler switches the panel
        // while the user is still editing.
        dataSet.FieldByName(QStringLiteral("VDD_TYPEVRAAG"))->OnChange = [this](TField&) { UpdateTypeControls(); };
        FillGroepen();
        UpdateTypeControls();
    };
    FVragen->AfterScroll = [this](TDataSet&) { UpdateTypeControls(); };
    // The rubrics belong to the same definition, so they do not stay open after the questions have
    // closed.
    FVragen->AfterClose = [this](TDataSet&) { FRubrieken->Close(); };
    FVragen->AfterInsert = [this](TDataSet& dataSet) {
        // A new question belongs to the definition of the parameter VD_ID.
        const TParam* definitie = FVragen->FindParam(QStringLiteral("VD_ID"));
        // Without the parameter the question gets definition -1.
        dataSet.FieldByName(QStringLiteral("VDD_EVALUATIEDEFINITIE_FK"))->SetAsInteger(definitie ? definitie->AsInteger() : -1);
        dataSet.FieldByName(QStringLiteral("VDD_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(QStringLiteral("VDD_VERPLICHT"))->SetAsString(QStringLiteral("-"));
        // By the time the type's OnChange handler rebuilds the panel, the flags are already 0.
        dataSet.FieldByName(QStringLiteral("VDD_TYPEVRAAG"))->SetAsInteger(0);
    };
    FVragen->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FVragen->AfterPost = [this](TDataSet&) { FillGroepen(); };
    // Both events are needed: one reports a switch between browsing and editing, the other a
    // change of row or contents.
    MainDataSource()->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    MainDataSource()->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    FTestVraag = Basescreens::NewAction(this, QStringLiteral("&Test vraag"), QStringLiteral("ATestVraag"),
                                        [this] { TestVraag(); });
    FKopieren = Basescreens::NewAction(this, QStringLiteral("&Kopieren vraag"), QStringLiteral("AKopierenVraag"),
                                       [this] { KopieerVraag(); });
    FKopieren->setToolTip(QStringLiteral("Kopie maken van geselecteerde vraag"));
    tools->addSeparator();
    tools->addAction(FTestVraag);
    tools->addAction(FKopieren);

    FGrid = Named<TQumoDBgrid>(QStringLiteral("GRVragen"), this);
    FGrid->SetDataSource(MainDataSource());
    FGrid->SetReadOnly(true);

    auto* panel = Named<QWidget>(QStringLiteral("PDetails"), this);
    auto* rubriek = Named<TQumoDBEdit>(QStringLiteral("ERubriek"), panel);
    rubriek->setValidator(new QIntValidator(0, 32767, rubriek));
    rubriek->Bind(MainDataSource(), QStringLiteral("VDD_CRITERIUM"));
    FVolgorde = Named<TQumoDBEdit>(QStringLiteral("EVraag"), panel);
    // A validator lets unfinished input such as an empty text stand while typing, so BeforePost
    // tests the range again.
    FVolgorde->setValidator(new QIntValidator(1, cMaxVolgorde, FVolgorde));
    FVolgorde->Bind(MainDataSource(), QStringLiteral("VDD_VRAAG"));
    auto* code = Named<TQumoDBEdit>(QStringLiteral("ECode"), panel);
    code->setMaxLength(10);
    code->Bind(MainDataSource(), QStringLiteral("VDD_CODE"));
    auto* omschrijving = Named<TQumoDBMemo>(QStringLiteral("MOmschrijving"), panel);
    omschrijving->Bind(MainDataSource(), QStringLiteral("VDD_OMSCHRIJVING"));
    FType = Named<TQumoDBComboBox>(QStringLiteral("CBTypeVraag"), panel);
    // The item's position is the stored value, so the order of the items below must match the
    // types 0 to 3 that the switches test.
    FType->SetStoreIndex(true);
    FType->SetItems({QStringLiteral("Gewone vraag: tekst / antwoord"), QStringLiteral("Meerkeuzevraag: 1 antwoord mogelijk"),
                     QStringLiteral("Meerkeuzevraag: meerdere antwoorden mogelijk"),
                     QStringLiteral("Vraag met uitgesplitst antwoord")});
    FType->Bind(MainDataSource(), QStringLiteral("VDD_TYPEVRAAG"));
    auto* verplicht = Named<TQumoDBCheckBox>(QStringLiteral("CBVerplicht"), panel);
    verplicht->setText(QStringLiteral("Ver&plichte vraag"));
    verplicht->Bind(MainDataSource(), QStringLiteral("VDD_VERPLICHT"));
    FGroep = Named<TQumoDBComboBox>(QStringLiteral("CBGroep"), panel);
    // The user may type a group that is not in the list; FillGroepen offers it once the question
    // is posted.
    FGroep->setEditable(true);
    FGroep->Bind(MainDataSource(), QStringLiteral("VDD_GROEP"));
    FLijst = Named<TQumoDBMemo>(QStringLiteral("MLijst"), panel);
    FLijst->Bind(MainDataSource(), QStringLiteral("VDD_LIJST"));
    FLijstLabel = Named<QLabel>(QStringLiteral("LLijst"), QStringLiteral("Moge&lijke antwoorden"), panel);
    FLijstLabel->setBuddy(FLijst);
    FTekstBij = Named<QComboBox>(QStringLiteral("CBTekstBij"), panel);
    // Qt emits activated only for a choice by the user, so filling the combo from code does not
    // write to the record.
    connect(FTekstBij, &QComboBox::activated, this,
            [this](int index) { RunUserAction([this, index] { TekstBijChosen(index); }); });
    // Keeps the combo in step with the lines being typed, from the memo's own text rather than the
    // field. Types 0 and 3 are left out because their combo offers no answers.
    connect(FLijst, &QPlainTextEdit::textChanged, this, [this] {
        const int type = FType->currentIndex();
        if (type == 1 || type == 2)
            RebuildTekstBij(FLijst->toPlainText());
    });

    auto* links = new QFormLayout();
    links->addRow(QStringLiteral("&Rubriek"), rubriek);
    links->addRow(QStringLiteral("Vr&aag(volgorde)"), FVolgorde);
    links->addRow(QStringLiteral("C&ode"), code);
    links->addRow(QStringLiteral("Om&schrijving"), omschrijving);
    links->addRow(QStringLiteral("&Groep"), FGroep);
    auto* rechts = new QFormLayout();
    rechts->addRow(QStringLiteral("T&ype vraag"), FType);
    rechts->addRow(QString(), verplicht);
    rechts->addRow(FLijstLabel, FLijst);
    rechts->addRow(QStringLiteral("Meer &uitleg bij"), FTekstBij);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addLayout(links, 1);
    panelLayout->addLayout(rechts, 1);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(FGrid);
    splitter->addWidget(panel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(900, 620);
    // No question is open yet; this puts the panel in its type 0 state, with the list and the
    // combo disabled.
    UpdateTypeControls();
    UpdateActions();
}

TPersoonTestVragenForm::~TPersoonTestVragenForm() = default;

QString TPersoonTestVragenForm::ReportName()
{
    return S(cReportName);
}

// Looks up the three required fields before the inherited method attaches the master, so an
// unsuitable master is refused first. A null master already fails at the first test. The two
// sources found are kept for the print parameters.
void TPersoonTestVragenForm::DoSetMasterBrowser(TDataSource* master)
{
    FVoorSource = master ? FindDataSourceWithField(master, QStringLiteral("EVO_VOOR_FK")) : nullptr;
    if (!FVoorSource)
        Qumoutils::RaiseClientError(QStringLiteral("Geen ID EVO_VOOR_FK gevonden"));
    FVoorTypeSource = FindDataSourceWithField(master, QStringLiteral("EVO_VOORTYPE"));
    if (!FVoorTypeSource)
        Qumoutils::RaiseClientError(QStringLiteral("Geen ID EVO_VOORTYPE gevonden"));
    if (!FindDataSourceWithField(master, QStringLiteral("VD_ID")))
        Qumoutils::RaiseClientError(QStringLiteral("Geen ID testdefinitie gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TPersoonTestVragenForm::DoOnGetPrintParams(QStringList& params)
{
    // A missing source or a closed dataset gives an empty value instead of an error, so the
    // parameter lines are still added.
    const auto field = [](TDataSource* source, const char* name) {
        TDataSet* dataSet = source ? source->DataSet() : nullptr;
        return dataSet && dataSet->Active() ? dataSet->FieldByName(S(name))->AsString() : QString();
    };
    TDMQumo::SetParamLine(params, QStringLiteral("Voor"), field(FVoorSource, "EVO_VOOR_FK"));
    TDMQumo::SetParamLine(params, QStringLiteral("VoorType"), field(FVoorTypeSource, "EVO_VOORTYPE"));
    const TParam* definitie = FVragen->FindParam(QStringLiteral("VD_ID"));
    TDMQumo::SetParamLine(params, QStringLiteral("VD_ID"), definitie ? definitie->AsString() : QString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TPersoonTestVragenForm::GetReportFileName(const QString& reportName)
{
    return Basescreens::ReportFileOrShipped(TQumoDBForm::GetReportFileName(reportName));
}

// Sets the list, its label and the explanation combo for the current question. The label is reset
// first because only type 3 replaces it. Without an open row the type counts as 0.
void TPersoonTestVragenForm::UpdateTypeControls()
{
    FLijstLabel->setText(QStringLiteral("Moge&lijke antwoorden"));
    const bool open = FVragen->Active() && (!FVragen->IsEmpty() || Editing(*FVragen));
    const int type = open ? FVragen->FieldByName(QStringLiteral("VDD_TYPEVRAAG"))->AsInteger() : 0;
    switch (type) {
    case 1:
    case 2:
        FLijst->setEnabled(true);
        RebuildTekstBij(FVragen->FieldByName(QStringLiteral("VDD_LIJST"))->AsString());
        FTekstBij->setEnabled(true);
        break;
    // For this type the lines of VDD_LIJST are subquestions, not answers, so the combo is rebuilt
    // without them.
    case 3:
        FLijst->setEnabled(true);
        FLijstLabel->setText(QStringLiteral("Dee&lvragen"));
        RebuildTekstBij(QString());
        FTekstBij->setEnabled(false);
        break;
    case 0:
        FLijst->setEnabled(false);
        RebuildTekstBij(QString());
        // Flags left from an earlier type may still be in the record until it is posted, so the
        // first entry is forced here.
        FTekstBij->setCurrentIndex(0);
        FTekstBij->setEnabled(false);
        break;
    default:
        FLijst->setEnabled(false);
        RebuildTekstBij(QString());
        FTekstBij->setEnabled(false);
        // An unknown type disables the controls in either mode, but is reported as an error only
        // when FUitlegMetAlle is set.
        if (FUitlegMetAlle)
            Qumoutils::RaiseClientError(QStringLiteral("Onbekend type vraag: %1").arg(type));
        break;
    }
}

// Refills the combo with one entry for each line of the given text and selects the one that
// VDD_FLAGS stands for. The text is a parameter because the memo may be ahead of the field. An
// empty text counts as zero lines.
void TPersoonTestVragenForm::RebuildTekstBij(const QString& lijst)
{
    FBuildingTekstBij = true;
    // The guard resets the marker on the early return too; if it stayed set, TekstBijChosen would
    // ignore every later choice.
    const auto done = qScopeGuard([this] { FBuildingTekstBij = false; });
    const int regels = lijst.isEmpty() ? 0 : int(Frapersoontestvraag::Regels(lijst).size());
    const bool rij = FVragen->Active() && (!FVragen->IsEmpty() || Editing(*FVragen));
    const int flags = rij ? FVragen->FieldByName(QStringLiteral("VDD_FLAGS"))->AsInteger() : 0;
    FTekstBij->clear();
    if (FUitlegMetAlle) {
        FTekstBij->addItems(Frapersoontestvraag::UitlegKeuzes(regels));
        FTekstBij->setCurrentIndex(Frapersoontestvraag::UitlegKeuze(flags, regels));
        return;
    }
    FTekstBij->addItem(QStringLiteral("Geen enkel antwoord"));
    for (int i = 1; i <= regels; ++i)
        FTekstBij->addItem(QStringLiteral("Antwoord - %1").arg(i));
    // Entry 0 means no answer and entry n stands for bit n - 1. The lowest set bit wins: with five
    // lines, flags 4 select entry 3 and flags 6 select entry 2. A bit beyond the lines is passed
    // over, so flags 4 with two lines show entry 0.
    int keuze = 0;
    for (int bit = 0; bit < cMaxAntwoorden && bit < regels; ++bit) {
        if (quint32(flags) & (quint32(1) << bit)) {
            keuze = bit + 1;
            break;
        }
    }
    FTekstBij->setCurrentIndex(keuze);
}

// Writes the user's choice to VDD_FLAGS, putting the record in edit state first when it is only
// being browsed. The change is not posted here.
void TPersoonTestVragenForm::TekstBijChosen(int index)
{
    if (FBuildingTekstBij || !FVragen->Active())
        return;
    if (FUitlegMetAlle && FLijst->toPlainText().isEmpty())
        return;
    if (!Editing(*FVragen))
        FVragen->Edit();
    TField* flags = FVragen->FieldByName(QStringLiteral("VDD_FLAGS"));
    // In the plain mode entry 3 becomes 1 << 2 = 4, while entry 0 and entries above 32 become 0.
    // Entry 32 uses the top bit, hence the unsigned shift before the conversion to int.
    if (FUitlegMetAlle)
        flags->SetAsInteger(Frapersoontestvraag::UitlegFlags(index));
    else
        flags->SetAsInteger(index >= 1 && index <= cMaxAntwoorden ? int(quint32(1) << (index - 1)) : 0);
}

// Collects the distinct groups in order of first appearance, trimmed and case-sensitive, by
// walking all the questions. It is called after an open or a post, when no edit is pending that
// the walk could disturb.
void TPersoonTestVragenForm::FillGroepen()
{
    QStringList groepen;
    QSet<QString> gezien;
    if (FVragen->Active() && !FVragen->IsEmpty()) {
        const TBookmark plaats = FVragen->GetBookmark();
        FVragen->DisableControls();
        // The bookmark is restored before the controls are enabled again, so the bound controls do
        // not settle on the last row of the walk.
        const auto terug = qScopeGuard([this, plaats] {
            FVragen->GotoBookmark(plaats);
            FVragen->EnableControls();
        });
        for (FVragen->First(); !FVragen->Eof(); FVragen->Next()) {
            const QString groep = FVragen->FieldByName(QStringLiteral("VDD_GROEP"))->AsString().trimmed();
            if (!groep.isEmpty() && !gezien.contains(groep)) {
                gezien.insert(groep);
                groepen << groep;
            }
        }
    }
    // The text is put back after the items are replaced, so the combo keeps its value even when
    // the new list lacks it.
    const QString huidig = FGroep->currentText();
    FGroep->SetItems(groepen);
    FGroep->setCurrentText(huidig);
}

// The last check before a question is saved: an order of 0 or 256 stops the post. It then removes
// remains of an earlier type, since changing the type leaves the list and flags in the record. A
// question changed from type 1 with flags 4 to type 3 keeps its lines but is saved with flags 0;
// changed to type 0 it loses both.
void TPersoonTestVragenForm::BeforePost(TDataSet& dataSet)
{
    const int volgorde = dataSet.FieldByName(QStringLiteral("VDD_VRAAG"))->AsInteger();
    if (volgorde < 1 || volgorde > cMaxVolgorde)
        Qumoutils::RaiseClientError(QStringLiteral("De volgorde van de vraag moet tussen 1 en 255 liggen."));
    switch (dataSet.FieldByName(QStringLiteral("VDD_TYPEVRAAG"))->AsInteger()) {
    case 0:
        dataSet.FieldByName(QStringLiteral("VDD_LIJST"))->Clear();
        dataSet.FieldByName(QStringLiteral("VDD_FLAGS"))->SetAsInteger(0);
        break;
    case 3:
        dataSet.FieldByName(QStringLiteral("VDD_FLAGS"))->SetAsInteger(0);
        break;
    default:
        break;
    }
}

// Testing and copying work on a row that is not being edited; copying also needs the right to
// insert.
void TPersoonTestVragenForm::UpdateActions()
{
    const bool browse = FVragen->Active() && FVragen->State() == dsBrowse && !FVragen->IsEmpty();
    FTestVraag->setEnabled(browse);
    FKopieren->setEnabled(browse && CanInsert());
}

// The preview reads the current row once, before it is shown, and its result is ignored: OK and
// Cancel both leave the question as it was.
void TPersoonTestVragenForm::TestVraag()
{
    TPersoonTestVraagForm form(this);
    form.SetConnection(GetConnection());
    form.LoadFromDataset(*FVragen);
    form.ShowModal();
}

// Copies the current question into a new record and leaves that unposted, so the user can still
// complete or cancel it.
void TPersoonTestVragenForm::KopieerVraag()
{
    const QStringList velden{QStringLiteral("VDD_CRITERIUM"), QStringLiteral("VDD_OMSCHRIJVING"),
                             QStringLiteral("VDD_TYPEVRAAG"), QStringLiteral("VDD_LIJST"),
                             QStringLiteral("VDD_FLAGS"),     QStringLiteral("VDD_VERPLICHT"),
                             QStringLiteral("VDD_GROEP")};
    QVariantList waarden;
    // The values are read before the insert, because afterwards the fields belong to the new,
    // empty record.
    for (const QString& veld : velden)
        waarden << FVragen->FieldByName(veld)->Value();
    // Id, change stamps, code and order are the copy's own.
    if (!InsertRecord())
        return;
    // Overwrites the defaults that AfterInsert has just set. Both lists run in the same order, so
    // an index pairs a field with its value.
    for (int i = 0; i < velden.size(); ++i)
        FVragen->FieldByName(velden.at(i))->SetValue(waarden.at(i));
    // The type is copied before the list and the flags, so its OnChange handler saw an incomplete
    // record; the panel is rebuilt now that all fields are set.
    UpdateTypeControls();
    // The order was not copied, and BeforePost demands a value from 1 to 255, so the user is taken
    // there first.
    FVolgorde->setFocus();
}
