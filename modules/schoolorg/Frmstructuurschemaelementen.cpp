/*
 * Shows the picture of a structure schema with a frame over it for each element, and keeps frames
 * and element rows in step. A frame and its row share the SSI_ID; rows hold places in points,
 * frames hold them in units at the editor's resolution. Opening the elements loads the picture and
 * the frames. After that, editor events write to the row, while the data set's handlers update the
 * frames and choose the page below the picture. The adult education form swaps in its own lists
 * through virtual methods and fetches its modules with a job.
 */
#include "Frmstructuurschemaelementen.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Imagehandling.h"
#include "Schoolorgutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

constexpr auto cSchemaProvider = "DSPGetStructuurSchema";
constexpr auto cElementenProvider = "DSPStructuurSchemaElement";
constexpr auto cModulesProvider = "DSPSelectModule";
constexpr auto cVWOModulesProvider = "DSPGetModulesOpleiding";
constexpr auto cVWOOpleidingenProvider = "DSPSelectVWOOpleiding";
// The secondary and the adult screen both fall under this one rights key.
constexpr auto cRightsKey = "TStructuurSchemasForm";
constexpr int cJobVWOModules = 386;
constexpr auto cSettingsSection = "settings";
constexpr auto cSettingPanel = "panel";
constexpr int cPanelStandaard = 300;
// The opacity of a frame's overlay, of 255.
constexpr int cOpacity = 50;

// These values are stored in SSI_TYPE and are also the positions in the type combo, which stores
// its index. The items of that combo must stay in this order.
constexpr int cTypeModule = 0;
constexpr int cTypeOpleiding = 1;

// Key field and status fields ("code;description") of a list.
struct TLijstVelden
{
    QString Key;
    QString Code;
    QString Omschrijving;
};

// The argument is the form's kind, not the element type: the modules and programmes of one form
// share their field names.
TLijstVelden Velden(int soort)
{
    if (soort == 0)
        return {S("MO_ID"), S("MO_CODE"), S("MO_AFKORTING")};
    return {S("VO_ID"), S("VO_CODE"), S("VO_OMSCHRIJVING")};
}

// Null reads as -1, so it differs from type 0, which is a module, and fails the tests for a key
// above zero.
int Veld(TDataSet& dataSet, const char* name)
{
    TField* field = dataSet.FieldByName(S(name));
    return field->IsNull() ? -1 : field->AsInteger();
}

} // namespace

// --- frames

void TKader::Update(int l, int t, int w, int h)
{
    // The arguments are in points, as the rows store them. The frame keeps units at its own
    // PixelsPerInch, which has to be set before this runs.
    Left = Qumohotspots::ToUnits(l, PixelsPerInch);
    Top = Qumohotspots::ToUnits(t, PixelsPerInch);
    Width = Qumohotspots::ToUnits(w, PixelsPerInch);
    Height = Qumohotspots::ToUnits(h, PixelsPerInch);
}

TKader* TKaders::AddKader(int l, int t, int w, int h, int aID, const QString& o)
{
    auto* kader = static_cast<TKader*>(AddNew());
    kader->SSIID = aID;
    kader->Caption = o;
    kader->Update(l, t, w, h);
    return kader;
}

TKader* TKaders::GetKader(int index) const
{
    return static_cast<TKader*>(Item(index));
}

// Gives the first frame with this row id, or null. Searching for -1 finds a drawn frame whose row
// is not saved yet.
TKader* TKaders::FindKader(int ssiID) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetKader(i)->SSIID == ssiID)
            return GetKader(i);
    return nullptr;
}

// Makes the items TKader objects, which the static casts in AddKader and GetKader rely on. The
// frame copies the resolution here, so the list's PixelsPerInch must be right before frames are
// added; a later change does not reach existing frames.
std::unique_ptr<THotSpotItem> TKaders::CreateItem() const
{
    auto kader = std::make_unique<TKader>();
    kader->PixelsPerInch = PixelsPerInch;
    return kader;
}

// --- secondary education

TStructuurSchemaForm::TStructuurSchemaForm(QWidget* parent) : TStructuurSchemaForm(parent, 0) {}

TStructuurSchemaForm::TStructuurSchemaForm(QWidget* parent, int soort) : TQumoDBForm(parent), FSoort(soort)
{
    SetCaption(S("Extra StructuurSchema fiche"));
    SetTabCaption(S("Structuurschema fiche"));
    SetRightsKey(S(cRightsKey));

    CDSSchema = CreateClientDataSet(S(cSchemaProvider), S("CDSSchema"));
    CDSSchema->SetReadOnly(true);
    CDSSchema->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SS_SOORTIMAGE", "Schema interne structuur"}, {"SS_SCHEMA", "Schema"}});
    };
    // Secondary education reads both lists from one provider and parts them by a filter on
    // MO_TYPE. For the adult kind neither is made here; that form overrides OpenLijsten and Lijst
    // and has lists of its own.
    if (soort == 0) {
        CDSModules = CreateClientDataSet(S(cModulesProvider), S("CDSModules"));
        CDSModules->SetReadOnly(true);
        CDSModules->SetFilter(S("MO_TYPE = 1"));
        CDSModules->SetFiltered(true);
        CDSOpleidingen = CreateClientDataSet(S(cModulesProvider), S("CDSOpleidingen"));
        CDSOpleidingen->SetReadOnly(true);
        CDSOpleidingen->SetFilter(S("MO_TYPE = 2"));
        CDSOpleidingen->SetFiltered(true);
    }

    CDSElementen = CreateClientDataSet(S(cElementenProvider), S("CDSElementen"));
    CDSElementen->SetIDField(S("SSI_ID"));
    CDSElementen->AddCalcField(S("Code"), TFieldType::ftString, 10);
    CDSElementen->AddCalcField(S("Omschrijving"), TFieldType::ftString, 150);
    // Code and description are not entered with the element but looked up in the list of its type.
    // They are empty while that list is closed or no record is linked.
    CDSElementen->OnCalcFields = [this](TDataSet& dataSet) {
        TQumoClientDataSet* lijst = Lijst(Veld(dataSet, "SSI_TYPE"));
        const int data = Veld(dataSet, "SSI_DATA_FK");
        QString code;
        QString omschrijving;
        if (lijst && lijst->Active() && data > 0) {
            const TLijstVelden velden = Velden(FSoort);
            code = lijst->Lookup(velden.Key, data, velden.Code).toString();
            omschrijving = lijst->Lookup(velden.Key, data, velden.Omschrijving).toString();
        }
        dataSet.FieldByName(S("Code"))->SetAsString(code);
        dataSet.FieldByName(S("Omschrijving"))->SetAsString(omschrijving);
    };
    // The calculated fields look into the lists, so these are opened ahead of the elements.
    CDSElementen->BeforeOpen = [this](TDataSet&) { OpenLijsten(); };
    CDSElementen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SSI_TYPE", "Type element"},
                                  {"SSI_DATA_FK", "Element"},
                                  {"SSI_X", "Plaats X"},
                                  {"SSI_Y", "Plaats Y"},
                                  {"SSI_BREEDTE", "Breedte"},
                                  {"SSI_HOOGTE", "Hoogte"}});
        // Hides every field first, so that the grid is left with the two calculated ones.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.FieldByName(S("Code"))->SetVisible(true);
        dataSet.FieldByName(S("Omschrijving"))->SetVisible(true);
        Schoolorgutils::SetRequired(dataSet, {"SSI_DATA_FK"});
        dataSet.FieldByName(S("SSI_TYPE"))->OnGetText = [this](TField& field, QString& text, bool) {
            if (field.IsNull())
                return;
            const QString prefix = FSoort == 1 ? S("VWO ") : QString();
            text = field.AsInteger() == cTypeModule ? prefix + S("Module")
                   : field.AsInteger() == cTypeOpleiding ? prefix + S("Opleiding")
                                                         : field.AsString();
        };
        // Another type means another list to pick from, so the lookup is switched at once and not
        // at the next scroll.
        dataSet.FieldByName(S("SSI_TYPE"))->OnChange = [this](TField&) { KoppelData(); };
        LeesSchema();
    };
    CDSElementen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("SSI_STRUCTUURSCHEMA_FK"))->SetValue(CDSElementen->ParamByName(S("SS_ID"))->Value());
        dataSet.FieldByName(S("SSI_TYPE"))->SetAsInteger(cTypeModule);
    };
    // The row comes first and its frame second: the editor goes into add mode, and KaderGetekend
    // fills in the place once the user has drawn.
    CDSElementen->AfterInsert = [this](TDataSet&) {
        FInserting = true;
        FCurrentKader = nullptr;
        Editor->SetSelected(nullptr);
        Editor->SetAddMode(true);
        ToonPagina(TSToevoegen);
    };
    CDSElementen->AfterEdit = [this](TDataSet&) { ToonPagina(TSFiche); };
    // Remembers the link the row had when it was reached, so that AfterPost can tell the old one
    // from the new.
    CDSElementen->AfterScroll = [this](TDataSet& dataSet) {
        FOudType = Veld(dataSet, "SSI_TYPE");
        FOudDataFK = Veld(dataSet, "SSI_DATA_FK");
        KoppelData();
    };
    // The row is gone by AfterDelete, so its id, type and key are kept here, in that order. The
    // check is repeated for a delete that does not pass through ConfirmDelete.
    CDSElementen->BeforeDelete = [this](TDataSet& dataSet) {
        KanVerwijderen();
        FVerwijderd = {Veld(dataSet, "SSI_ID"), Veld(dataSet, "SSI_TYPE"), Veld(dataSet, "SSI_DATA_FK")};
    };
    CDSElementen->AfterDelete = [this](TDataSet&) {
        const int type = FVerwijderd[1];
        const int data = FVerwijderd[2];
        // The frame leaves the list, so the form and the editor both let go of it before the
        // repaint.
        FKaders.Remove(FKaders.FindKader(FVerwijderd[0]));
        FCurrentKader = nullptr;
        Editor->SetSelected(nullptr);
        Editor->update();
        ToonPagina(TSOverzicht);
        ElementVerwijderd(type, data);
        // The cursor now stands on another row, whose link is the one to compare with at the next
        // post.
        if (CDSElementen->Active()) {
            FOudType = Veld(*CDSElementen, "SSI_TYPE");
            FOudDataFK = Veld(*CDSElementen, "SSI_DATA_FK");
        }
    };
    CDSElementen->AfterPost = [this](TDataSet& dataSet) {
        // A frame drawn for a new element carries -1 until the post; with the row's id it can be
        // found by FindKader.
        if (FCurrentKader && FCurrentKader->SSIID < 1)
            FCurrentKader->SSIID = Veld(dataSet, "SSI_ID");
        if (FCurrentKader)
            FCurrentKader->Caption = dataSet.FieldByName(S("Omschrijving"))->AsString();
        FInserting = false;
        // The old link is set aside before the remembered one moves on: ElementBewaard needs both,
        // and the next post must compare with what is stored now.
        const int oudType = FOudType;
        const int oudData = FOudDataFK;
        FOudType = Veld(dataSet, "SSI_TYPE");
        FOudDataFK = Veld(dataSet, "SSI_DATA_FK");
        ElementBewaard(FOudType, FOudDataFK, oudType, oudData);
    };
    // Whether the row was new has to be asked before the cancel, as the insert state is gone
    // afterwards. The frame of a new element has no row to return to and is removed. FCurrentKader
    // is cleared first, so AfterCancel does not touch a removed frame.
    CDSElementen->BeforeCancel = [this](TDataSet& dataSet) {
        if (dataSet.State() == dsInsert) {
            if (TKader* nieuw = FKaders.FindKader(-1)) {
                if (nieuw == FCurrentKader)
                    FCurrentKader = nullptr;
                FKaders.Remove(nieuw);
            }
        }
    };
    CDSElementen->AfterCancel = [this](TDataSet& dataSet) {
        FInserting = false;
        Editor->SetAddMode(false);
        // The frame goes back to where the element stands.
        if (FCurrentKader && !dataSet.IsEmpty() && FCurrentKader->SSIID == Veld(dataSet, "SSI_ID"))
            FCurrentKader->Update(Veld(dataSet, "SSI_X"), Veld(dataSet, "SSI_Y"), Veld(dataSet, "SSI_BREEDTE"),
                                  Veld(dataSet, "SSI_HOOGTE"));
        FCurrentKader = nullptr;
        Editor->SetSelected(nullptr);
        Editor->update();
        ToonPagina(TSOverzicht);
    };
    DSElementen = CreateDataSource(CDSElementen);
    SetMainDataSource(DSElementen);
    SetMasterKey(CDSElementen, S("SS_ID"));
    SetStatusFields({S("Code"), S("Omschrijving")});

    // The picture with its frames.
    auto* tools = CreateRecordToolBar(S("TBElementen"));
    LTitel = new QLabel(this);
    LTitel->setObjectName(S("LTitel"));
    SPSchema = new QSplitter(Qt::Vertical, this);
    SPSchema->setObjectName(S("SPSchema"));
    Scroller = new QScrollArea(SPSchema);
    Scroller->setObjectName(S("Scroller"));
    Editor = Named<THotSpotEditor>(S("HSESchema"));
    Scroller->setWidget(Editor);
    Scroller->setWidgetResizable(false);
    FKaders.PixelsPerInch = Editor->PixelsPerInch();
    Editor->SetHotSpots(&FKaders);
    Editor->OnDrawHotSpot = [this](QPainter& painter, THotSpotItem& item, const QRect& pixels) {
        DrawKader(painter, item, pixels);
    };
    // The handlers can raise, for instance when KaderGekozen passes on a failed Post;
    // RunUserAction stands between such errors and the editor that fires the events.
    Editor->OnNewHotSpot = [this](THotSpotItem& item) { RunUserAction([this, &item] { KaderGetekend(item); }); };
    Editor->OnSelectHotSpot = [this](THotSpotItem* item) { RunUserAction([this, item] { KaderGekozen(item); }); };
    Editor->OnChangeHotSpot = [this](THotSpotItem& item) { RunUserAction([this, &item] { KaderGewijzigd(item); }); };
    SPSchema->addWidget(Scroller);

    // The three pages below, without tabs.
    PCElement = new QStackedWidget(SPSchema);
    PCElement->setObjectName(S("PCElement"));
    TSOverzicht = new QWidget(PCElement);
    TSOverzicht->setObjectName(S("TSOverzicht"));
    auto* overzicht = new QVBoxLayout(TSOverzicht);
    overzicht->setContentsMargins(0, 0, 0, 0);
    overzicht->addWidget(Schermdelen::Grid(TSOverzicht, "GElementen", DSElementen));
    TSFiche = new QWidget(PCElement);
    TSFiche->setObjectName(S("TSFiche"));
    auto* fiche = new QFormLayout(TSFiche);
    CBType = new TQumoDBComboBox(TSFiche);
    CBType->setObjectName(S("CBType"));
    CBType->SetStoreIndex(true);
    CBType->SetItems(soort == 1 ? QStringList{S("VWO Module"), S("VWO Opleiding")}
                                : QStringList{S("Module"), S("Opleiding")});
    CBType->Bind(DSElementen, S("SSI_TYPE"));
    fiche->addRow(S("&Type element"), CBType);
    auto* data = new QWidget(TSFiche);
    auto* dataLayout = new QHBoxLayout(data);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    EData = new TQumoLookupEdit(data);
    EData->setObjectName(S("EData"));
    EData->Bind(DSElementen, S("SSI_DATA_FK"));
    // Picking another record changes the description beside the field without waiting for a post.
    EData->OnChange = [this] { ToonData(); };
    LData = new QLabel(data);
    LData->setObjectName(S("LData"));
    dataLayout->addWidget(EData);
    dataLayout->addWidget(LData, 1);
    fiche->addRow(S("Element"), data);
    TSToevoegen = new QWidget(PCElement);
    TSToevoegen->setObjectName(S("TSToevoegen"));
    auto* toevoegen = new QVBoxLayout(TSToevoegen);
    toevoegen->addWidget(new QLabel(S("Selecteer de kader waar het nieuwe element zich bevindt."), TSToevoegen));
    toevoegen->addStretch();
    PCElement->addWidget(TSOverzicht);
    PCElement->addWidget(TSFiche);
    PCElement->addWidget(TSToevoegen);
    SPSchema->addWidget(PCElement);
    Schoolorgutils::StackLayout(this, {tools, LTitel, SPSchema});
    resize(900, 700);
}

TStructuurSchemaForm::~TStructuurSchemaForm() = default;

// The pointer is looked up in the list and not followed, so a frame that has been removed gives
// null here.
TKader* TStructuurSchemaForm::CurrentKader() const
{
    return FKaders.IndexOf(FCurrentKader) >= 0 ? FCurrentKader : nullptr;
}

void TStructuurSchemaForm::InitDataModule()
{
    // The elements open with their master (SetMasterKey).
}

void TStructuurSchemaForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S(cSettingPanel), PCElement->height());
}

// The old settings are moved before the read, so a height kept in the general section is found in
// the form's own. With a splitter of 700 and a stored height of 250 the picture is given 450; with
// a splitter of 300 it would get 50 and is given 100 instead.
void TStructuurSchemaForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S(cSettingsSection), section, {S(cSettingPanel)});
    const int hoogte = ini.ReadInteger(section, S(cSettingPanel), cPanelStandaard);
    SPSchema->setSizes({qMax(100, SPSchema->height() - hoogte), hoogte});
}

bool TStructuurSchemaForm::ConfirmDelete(TDataSet& dataSet)
{
    // Refused before the question is asked.
    KanVerwijderen();
    return TQumoDBForm::ConfirmDelete(dataSet);
}

// Only the element whose fiche is shown is deleted.
void TStructuurSchemaForm::KanVerwijderen() const
{
    if (PCElement->currentWidget() != TSFiche)
        Qumoutils::RaiseClientError(S("Kies eerst het element dat je wil verwijderen."));
}

// Lists that are already open are left alone, so opening the elements of another schema does not
// fetch them again.
void TStructuurSchemaForm::OpenLijsten()
{
    if (!CDSModules->Active())
        CDSModules->Open();
    if (!CDSOpleidingen->Active())
        CDSOpleidingen->Open();
}

// A type other than these two, such as the -1 of a null field, has no list, so callers must check
// for null.
TQumoClientDataSet* TStructuurSchemaForm::Lijst(int type) const
{
    return type == cTypeModule ? CDSModules : type == cTypeOpleiding ? CDSOpleidingen : nullptr;
}

// Decides in KaderGekozen whether a new element can be posted or has to stay open.
bool TStructuurSchemaForm::HeeftGekoppeldRecord() const
{
    return !CDSElementen->FieldByName(S("SSI_DATA_FK"))->IsNull();
}

// Runs when the elements have opened. The schema is fetched again only if it is closed or SS_ID
// differs, so reopening the elements of the same schema does not reread the picture. The
// resolution has to be set before LoadKaders, because new frames copy it; ElementenGeladen comes
// last, when the frames stand.
void TStructuurSchemaForm::LeesSchema()
{
    const QVariant schema = CDSElementen->ParamByName(S("SS_ID"))->Value();
    if (!CDSSchema->Active() || CDSSchema->ParamByName(S("SS_ID"))->Value() != schema) {
        CDSSchema->Close();
        CDSSchema->ParamByName(S("SS_ID"))->SetValue(schema);
        CDSSchema->Open();
    }
    FKaders.PixelsPerInch = Editor->PixelsPerInch();
    TField* beeld = CDSSchema->IsEmpty() ? nullptr : CDSSchema->FieldByName(S("SS_SCHEMA"));
    if (beeld && !beeld->IsNull() && !beeld->AsBytes().isEmpty()) {
        std::unique_ptr<QImage> picture =
            Imagehandling::CreatePictureFromBlob(CDSSchema->FieldByName(S("SS_SOORTIMAGE")), beeld);
        Editor->SetPicture(*picture);
    } else {
        Editor->Clear();
    }
    LTitel->setText(CDSSchema->IsEmpty() ? QString()
                                         : S("%1 - %2").arg(CDSSchema->FieldByName(S("SS_CODE"))->AsString(),
                                                            CDSSchema->FieldByName(S("SS_OMSCHRIJVING"))->AsString()));
    FInserting = false;
    LoadKaders();
    ElementenGeladen();
}

// Copies the rows first and makes the frames afterwards. The walk fires AfterScroll, which calls
// KoppelData; FLaden keeps that from switching the lookup for rows that are merely passed.
void TStructuurSchemaForm::LoadKaders()
{
    FKaders.Clear();
    FCurrentKader = nullptr;
    Editor->SetSelected(nullptr);
    TDataSet& e = *CDSElementen;
    if (e.Active() && !e.IsEmpty()) {
        struct TRij
        {
            int X, Y, Breedte, Hoogte, ID;
            QString Omschrijving;
        };
        QList<TRij> rijen;
        FLaden = true;
        e.DisableControls();
        for (e.First(); !e.Eof(); e.Next())
            rijen.append({Veld(e, "SSI_X"), Veld(e, "SSI_Y"), Veld(e, "SSI_BREEDTE"), Veld(e, "SSI_HOOGTE"),
                          Veld(e, "SSI_ID"), e.FieldByName(S("Omschrijving"))->AsString()});
        e.First();
        e.EnableControls();
        FLaden = false;
        // From the last element to the first.
        for (qsizetype i = rijen.size() - 1; i >= 0; --i)
            FKaders.AddKader(rijen[i].X, rijen[i].Y, rijen[i].Breedte, rijen[i].Hoogte, rijen[i].ID,
                             rijen[i].Omschrijving);
    }
    Editor->update();
    if (e.Active() && !e.IsEmpty()) {
        TKader* eerste = FKaders.FindKader(Veld(e, "SSI_ID"));
        // SetSelected marks the frame in the editor; KaderGekozen makes it current for the form
        // and brings up its fiche.
        Editor->SetSelected(eerste);
        KaderGekozen(eerste);
    } else {
        ToonPagina(TSOverzicht);
    }
}

// Points the lookup at the list for the row's type. Nothing is set anew when list and field
// already match, as when scrolling from one module to the next. A null or unknown type leaves the
// lookup as it was.
void TStructuurSchemaForm::KoppelData()
{
    if (FLaden || !CDSElementen->Active())
        return;
    const int type = Veld(*CDSElementen, "SSI_TYPE");
    TQumoClientDataSet* lijst = Lijst(type);
    if (!lijst)
        return;
    const TLijstVelden velden = Velden(FSoort);
    if (EData->LookupDataSet() != lijst || EData->DisplayField() != velden.Code)
        EData->SetLookupDataSet(lijst, velden.Key, velden.Code);
    ToonData();
}

// Without an open list or a key above zero the label is emptied, so the description of the
// previous element does not linger.
void TStructuurSchemaForm::ToonData()
{
    TDataSet* lijst = EData->LookupDataSet();
    const qint64 id = EData->GetLookupID();
    if (!lijst || !lijst->Active() || id <= 0) {
        LData->clear();
        return;
    }
    const TLijstVelden velden = Velden(FSoort);
    LData->setText(lijst->Lookup(velden.Key, id, velden.Omschrijving).toString());
}

void TStructuurSchemaForm::ToonPagina(QWidget* page)
{
    PCElement->setCurrentWidget(page);
}

void TStructuurSchemaForm::KaderGetekend(THotSpotItem& item)
{
    auto& kader = static_cast<TKader&>(item);
    // Marks the frame as having no row yet, which is how BeforeCancel finds it and how
    // KaderGekozen knows it is unsaved.
    kader.SSIID = -1;
    FCurrentKader = &kader;
    if (CDSElementen->State() == dsBrowse)
        CDSElementen->Insert();
    const int ppi = Editor->PixelsPerInch();
    // The editor works in units and the row stores points, so this is the reverse of
    // TKader::Update.
    CDSElementen->FieldByName(S("SSI_X"))->SetAsInteger(Qumohotspots::ToPoints(kader.Left, ppi));
    CDSElementen->FieldByName(S("SSI_Y"))->SetAsInteger(Qumohotspots::ToPoints(kader.Top, ppi));
    CDSElementen->FieldByName(S("SSI_BREEDTE"))->SetAsInteger(Qumohotspots::ToPoints(kader.Width, ppi));
    CDSElementen->FieldByName(S("SSI_HOOGTE"))->SetAsInteger(Qumohotspots::ToPoints(kader.Height, ppi));
    // An insert takes one frame: add mode ends here, and the user goes on to link a record in the
    // fiche.
    Editor->SetAddMode(false);
    ToonPagina(TSFiche);
}

// The item is null when no frame is selected. A new element that is still unsaved is settled
// first. With a record linked it is posted, and the new choice goes ahead; without one the
// selection returns to its frame and the choice is dropped.
void TStructuurSchemaForm::KaderGekozen(THotSpotItem* item)
{
    auto* kader = static_cast<TKader*>(item);
    TKader* huidig = CurrentKader();
    if (huidig && huidig != kader && huidig->SSIID <= 0 && CDSElementen->State() != dsBrowse && !Editor->Drawing()) {
        bool bewaard = false;
        if (HeeftGekoppeldRecord()) {
            try {
                CDSElementen->Post();
                bewaard = true;
            } catch (...) {
                // In the adult form this cancels the new row, which also removes its frame. The
                // error still goes on to the caller.
                PostMislukt();
                throw;
            }
        }
        if (!bewaard) {
            // The new element stays unsaved and current until it names its
            // record or is cancelled.
            Editor->SetSelected(huidig);
            ToonPagina(TSFiche);
            return;
        }
    }
    FCurrentKader = kader;
    if (kader && kader->SSIID > 0) {
        if (CDSElementen->State() != dsBrowse && Veld(*CDSElementen, "SSI_ID") != kader->SSIID)
            CDSElementen->Post();
        CDSElementen->LocateID(kader->SSIID);
        ToonPagina(TSFiche);
    } else if (!kader && !Editor->Drawing()) {
        ToonPagina(TSOverzicht);
    }
}

// Moving or resizing a frame writes to the row but does not post it, so the user can still cancel
// and AfterCancel puts the frame back. A frame other than the current one is ignored.
void TStructuurSchemaForm::KaderGewijzigd(THotSpotItem& item)
{
    auto& kader = static_cast<TKader&>(item);
    if (&kader != CurrentKader())
        return;
    // A new frame has id -1 and skips this step, as its row is the one being inserted.
    if (kader.SSIID > 0 && Veld(*CDSElementen, "SSI_ID") != kader.SSIID)
        CDSElementen->LocateID(kader.SSIID);
    if (CDSElementen->State() == dsBrowse)
        CDSElementen->Edit();
    const int ppi = Editor->PixelsPerInch();
    CDSElementen->FieldByName(S("SSI_X"))->SetAsInteger(Qumohotspots::ToPoints(kader.Left, ppi));
    CDSElementen->FieldByName(S("SSI_Y"))->SetAsInteger(Qumohotspots::ToPoints(kader.Top, ppi));
    CDSElementen->FieldByName(S("SSI_BREEDTE"))->SetAsInteger(Qumohotspots::ToPoints(kader.Width, ppi));
    CDSElementen->FieldByName(S("SSI_HOOGTE"))->SetAsInteger(Qumohotspots::ToPoints(kader.Height, ppi));
    FInserting = false;
}

// Works on a copy of the picture under the frame, so the XOR combines with the picture itself;
// without a picture it combines with white. Yellow flips red and green and leaves blue alone:
// white 255,255,255 becomes 0,0,255. Laid over white at an opacity of 50 in 255, that shows as
// 205,205,255, a pale blue.
void TStructuurSchemaForm::DrawKader(QPainter& painter, THotSpotItem& /*item*/, const QRect& pixels)
{
    if (pixels.isEmpty())
        return;
    // A yellow overlay that inverts what lies under it, half seen through.
    QImage onder(pixels.size(), QImage::Format_ARGB32);
    onder.fill(Qt::white);
    if (!Editor->Picture().isNull()) {
        // Qt allows one active painter on an image, so this one ends with its block before
        // xorPainter begins.
        QPainter kopie(&onder);
        kopie.drawImage(QPoint(0, 0), Editor->Picture(), pixels);
    }
    QPainter xorPainter(&onder);
    xorPainter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    xorPainter.fillRect(onder.rect(), QColor(Qt::yellow));
    xorPainter.end();
    painter.setOpacity(cOpacity / 255.0);
    painter.drawImage(pixels.topLeft(), onder);
}

// --- adult education

TVWOStructuurSchemaElementenForm::TVWOStructuurSchemaElementenForm(QWidget* parent)
    : TStructuurSchemaForm(parent, 1)
{
    SetCaption(S("Extra StructuurSchema fiche VWO"));
    SetTabCaption(S("Structuurschema fiche VWO"));
    // The base makes no module or programme lists for kind 1. These have to exist before the
    // elements open, since OpenLijsten then uses them.
    CDSVWOModules = CreateClientDataSet(S(cVWOModulesProvider), S("CDSVWOModules"));
    CDSVWOModules->SetReadOnly(true);
    CDSVWOOpleidingen = CreateClientDataSet(S(cVWOOpleidingenProvider), S("CDSVWOOpleidingen"));
    CDSVWOOpleidingen->SetReadOnly(true);
    // The date is set at each open, so the value of WerkDatum at that moment counts. The first of
    // September 2024 goes out as 01/09/2024.
    CDSVWOOpleidingen->BeforeOpen = [this](TDataSet&) {
        CDSVWOOpleidingen->ParamByName(S("datum"))->SetAsString(Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy")));
    };
}

TVWOStructuurSchemaElementenForm::~TVWOStructuurSchemaElementenForm() = default;

void TVWOStructuurSchemaElementenForm::OpenLijsten()
{
    if (!CDSVWOOpleidingen->Active())
        CDSVWOOpleidingen->Open();
    if (!CDSVWOModules->Active()) {
        // No job has run at this point, so the list opens with -1; ElementenGeladen reopens it for
        // the programmes found in the schema.
        CDSVWOModules->ParamByName(S("JOBID"))->SetAsInteger(-1);
        CDSVWOModules->Open();
    }
}

TQumoClientDataSet* TVWOStructuurSchemaElementenForm::Lijst(int type) const
{
    return type == cTypeModule ? CDSVWOModules : type == cTypeOpleiding ? CDSVWOOpleidingen : nullptr;
}

// Stricter than the base: a key of zero or less does not count as a link either, so such a new
// element is not posted.
bool TVWOStructuurSchemaElementenForm::HeeftGekoppeldRecord() const
{
    TField* data = CDSElementen->FieldByName(S("SSI_DATA_FK"));
    return !data->IsNull() && data->AsInteger() > 0;
}

// Cancelling drops the new row and, through BeforeCancel, its frame, which leaves the data set in
// browse again.
void TVWOStructuurSchemaElementenForm::PostMislukt()
{
    CDSElementen->Cancel();
}

// Gathers the programmes in the schema without doubles: links to 5, 8 and 5 give 5 and 8. The list
// is emptied first, as the same screen can load another schema. The walk moves the cursor, and the
// bookmark brings it back to the element LoadKaders selected.
void TVWOStructuurSchemaElementenForm::ElementenGeladen()
{
    FOplIDS.clear();
    TDataSet& e = *CDSElementen;
    if (e.Active() && !e.IsEmpty()) {
        const TBookmark bookmark = e.GetBookmark();
        e.DisableControls();
        for (e.First(); !e.Eof(); e.Next())
            if (Veld(e, "SSI_TYPE") == cTypeOpleiding && Veld(e, "SSI_DATA_FK") > 0
                && !FOplIDS.contains(Veld(e, "SSI_DATA_FK")))
                FOplIDS << Veld(e, "SSI_DATA_FK");
        if (e.BookmarkValid(bookmark))
            e.GotoBookmark(bookmark);
        e.EnableControls();
    }
    HaalModules();
}

// The job id is requested at first use and then kept for later runs. For programmes 5 and 8 the
// job receives the text "5,8", and the module list is opened on that job id. Without programmes no
// job runs and the list opens with -1.
void TVWOStructuurSchemaElementenForm::HaalModules()
{
    if (FJobID <= 0)
        FJobID = GetJobID();
    int jobID = -1;
    if (!FOplIDS.isEmpty()) {
        QStringList ids;
        for (int id : std::as_const(FOplIDS))
            ids << QString::number(id);
        ExecuteJob(cJobVWOModules, FJobID, CreateJobData({ids.join(S(","))}));
        jobID = FJobID;
    }
    // The list is closed and opened again so that it is read with the new parameter; an open list
    // would keep its earlier rows.
    CDSVWOModules->Close();
    CDSVWOModules->ParamByName(S("JOBID"))->SetAsInteger(jobID);
    CDSVWOModules->Open();
}

// Fetches the modules again only when the kept programme ids change. Relinking an element from
// programme 5 to 8 drops 5, adds 8 and costs one fetch. Moving a frame leaves type and key the
// same and costs none.
void TVWOStructuurSchemaElementenForm::ElementBewaard(int type, int dataFK, int oudType, int oudDataFK)
{
    bool anders = false;
    if (oudType == cTypeOpleiding && (type != cTypeOpleiding || oudDataFK != dataFK)) {
        anders = FOplIDS.removeAll(oudDataFK) > 0 || anders;
    }
    if (type == cTypeOpleiding && dataFK > 0 && !FOplIDS.contains(dataFK)) {
        FOplIDS << dataFK;
        anders = true;
    }
    if (anders)
        HaalModules();
}

// Deleting a module leaves the programme ids as they are, so no new job is run for it.
void TVWOStructuurSchemaElementenForm::ElementVerwijderd(int type, int dataFK)
{
    if (type == cTypeOpleiding && FOplIDS.removeAll(dataFK) > 0)
        HaalModules();
}

bool TVWOStructuurSchemaElementenForm::CanClose()
{
    if (FJobID > 0) {
        // The job's rows go with the screen; a server that cannot be reached
        // does not keep it open.
        RunUserAction([this] { CleanJob(cJobVWOModules, FJobID, CreateJobData({-1})); });
        // With the id reset, a second call does not clean up again, and if the base refuses to
        // close, HaalModules requests a new id.
        FJobID = -1;
    }
    return TStructuurSchemaForm::CanClose();
}
