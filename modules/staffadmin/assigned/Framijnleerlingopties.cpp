/*
 * Shows the fill options as check boxes, folds them into one integer and back, and reads, edits
 * and stores an institution's role map. CheckDatasets points the datasets at the current
 * institution before a map is read or written, so the connection and the institution id have to be
 * set first. FMap is the frame's working copy: GetMap fills it from the memo or the default,
 * SetMap compares with it and SaveMap writes it out. The map dialog loads a caller's string list
 * into an in-memory dataset and rewrites that list on OK.
 */
#include "Framijnleerlingopties.h"

#include "Adminprefs.h"
#include "Recordkeys.h"
#include "types/Dbchecks.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Mijnleerlingopties;

namespace {

constexpr auto cRolMapProvider = "DSPInstellingRolMap";
constexpr auto cTypeKlasCPProvider = "DSPSelectISParam";
constexpr auto cRollenProvider = "DSPLVSSelectRol";
constexpr auto cMemoTypeProvider = "ParmDropDown";
constexpr auto cLeegmakenHint = "De checkbox is disabled omdat de werkdatum niet in het gekozen schooljaar ligt.";

QCheckBox* NewBox(QWidget* parent, const char* name, const char* caption)
{
    auto* box = Named<QCheckBox>(S(name), S(caption), parent);
    return box;
}

} // namespace

TMyLeerlingOptionsFrame::TMyLeerlingOptionsFrame(QWidget* parent)
    : QFrame(parent)
{
    CDSRolMap = FData.CreateClientDataSet(S(cRolMapProvider));
    CDSTypeKlasCP = FData.CreateClientDataSet(S(cTypeKlasCPProvider));
    CDSSelectRollen = FData.CreateClientDataSet(S(cRollenProvider));
    CDSTypeMemo = FData.CreateClientDataSet(S(cMemoTypeProvider));
    setObjectName(S("FOptions"));
    Recordkeys::SetKeyAndStamp(CDSRolMap, "IE_");
    // The map dialog walks this dataset from first to last, so its rows come in the order of
    // P_CODE.
    CDSTypeKlasCP->SetIndexFieldNames(S("P_CODE"));

    FTitel = Named<QLabel>(S("LBTitel"), S("De lijst 'Mijn leerlingen' wordt bijgewerkt als volgt:"), this);
    FPanelLeegmaken = Named<QWidget>(S("PNLeegmaken"), this);
    FPanelTitularis = Named<QWidget>(S("PNTitularis"), this);
    FPanelGroepen = Named<QWidget>(S("PNGroepen"), this);

    CBClear = NewBox(FPanelLeegmaken, "CBClear", "Lijst leegmaken (gebeurt voor het vullen)");
    CBWerkdatum = NewBox(FPanelLeegmaken, "CBWerkdatum", "Alleen situatie op de werkdatum bekijken");
    CBKlastitularis = NewBox(FPanelTitularis, "CBKlastitularis", "Opvullen met titularis gegevens in klas-contactpersoon");
    CBlesverdeling = NewBox(FPanelTitularis, "CBlesverdeling", "Opvullen met gegevens uit de actieve lesverdeling");
    CBRapporten = NewBox(FPanelTitularis, "CBRapporten", "Opvullen met gegevens uit de rapport vaktitularissen");
    CBMijnGroepen = NewBox(FPanelGroepen, "CBMijnGroepen", "Opvullen met gegevens uit 'mijn groepen'");
    SBMap = new QToolButton(FPanelTitularis);
    SBMap->setObjectName(S("SBMap"));
    SBMap->setText(S("..."));
    SBMap->setToolTip(S("Koppeling maken tussen type contactpersonen en rollen"));
    connect(SBMap, &QToolButton::clicked, this, [this] { TQumoForm::RunUserAction([this] { EditMap(); }); });
    // The clicked signal comes from the user's clicks and not from setChecked, so methods that
    // tick boxes in code call CheckMapEnabled themselves.
    for (QCheckBox* box : {CBClear, CBWerkdatum, CBKlastitularis, CBlesverdeling, CBRapporten, CBMijnGroepen})
        connect(box, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { CheckMapEnabled(); }));

    auto* leegmaken = new QVBoxLayout(FPanelLeegmaken);
    leegmaken->addWidget(CBClear);
    leegmaken->addWidget(CBWerkdatum);
    auto* titularis = new QGridLayout(FPanelTitularis);
    titularis->addWidget(CBKlastitularis, 0, 0);
    titularis->addWidget(SBMap, 0, 1);
    titularis->addWidget(CBlesverdeling, 1, 0);
    titularis->addWidget(CBRapporten, 2, 0);
    auto* groepen = new QVBoxLayout(FPanelGroepen);
    groepen->addWidget(CBMijnGroepen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTitel);
    layout->addWidget(FPanelLeegmaken);
    layout->addWidget(FPanelTitularis);
    layout->addWidget(FPanelGroepen);
    layout->addStretch(1);
    CheckMapEnabled();
}

TMyLeerlingOptionsFrame::~TMyLeerlingOptionsFrame() = default;

// Adds up the bits of the ticked boxes: CBClear and CBWerkdatum give 1 | 16 = 17. Only the tick
// counts, so a ticked box that SetG or SetLLG has hidden is still part of the value.
int TMyLeerlingOptionsFrame::GetOperatie() const
{
    int operatie = 0;
    const std::pair<QCheckBox*, int> boxes[] = {{CBClear, opClear},         {CBKlastitularis, opKlastitularis},
                                                {CBRapporten, opRapporten}, {CBlesverdeling, opLesverdeling},
                                                {CBWerkdatum, opWerkdatum}, {CBMijnGroepen, opMijnGroepen}};
    for (const auto& [box, value] : boxes)
        if (box->isChecked())
            operatie |= value;
    return operatie;
}

// Bits that belong to no box are dropped: 65 (64 + 1) ticks CBClear alone, and GetOperatie then
// returns 1.
void TMyLeerlingOptionsFrame::SetOperatie(int operatie)
{
    const std::pair<QCheckBox*, int> boxes[] = {{CBClear, opClear},         {CBKlastitularis, opKlastitularis},
                                                {CBRapporten, opRapporten}, {CBlesverdeling, opLesverdeling},
                                                {CBWerkdatum, opWerkdatum}, {CBMijnGroepen, opMijnGroepen}};
    for (const auto& [box, value] : boxes)
        box->setChecked((operatie & value) == value);
    CheckMapEnabled();
}

// Only notes the id; the datasets follow at the next CheckDatasets. The value -1 stands for no
// institution.
void TMyLeerlingOptionsFrame::SetISID(int isID)
{
    FISID = isID;
    CheckMapEnabled();
}

void TMyLeerlingOptionsFrame::SetG(bool visible)
{
    CBMijnGroepen->setVisible(visible);
}

void TMyLeerlingOptionsFrame::SetLLG(bool visible)
{
    FPanelTitularis->setVisible(visible);
}

void TMyLeerlingOptionsFrame::SetTitel(const QString& text)
{
    FTitel->setText(text);
}

void TMyLeerlingOptionsFrame::SetAlleenLijstLeegmaken(bool alleenLeegmaken)
{
    // CBClear is left out of the loop, so it stays usable and keeps its tick.
    for (QCheckBox* box : {CBWerkdatum, CBKlastitularis, CBlesverdeling, CBRapporten, CBMijnGroepen}) {
        // The ticks have to go as well, because GetOperatie would count a disabled box that is
        // still ticked. Lifting the restriction enables the boxes again but does not bring the
        // ticks back.
        if (alleenLeegmaken)
            box->setChecked(false);
        box->setEnabled(!alleenLeegmaken);
    }
    const QString hint = alleenLeegmaken ? S(cLeegmakenHint) : QString();
    for (QWidget* panel : {FPanelLeegmaken, FPanelTitularis, FPanelGroepen})
        panel->setToolTip(hint);
    CheckMapEnabled();
}

void TMyLeerlingOptionsFrame::InitDataModule(std::shared_ptr<TCustomQumoConnection> connection)
{
    for (TQumoClientDataSet* dataSet : {CDSRolMap, CDSTypeKlasCP, CDSSelectRollen, CDSTypeMemo})
        dataSet->SetConnection(connection);
}

// The map concerns the class contact persons of one institution, so the button needs both that
// option and an institution.
void TMyLeerlingOptionsFrame::CheckMapEnabled()
{
    SBMap->setEnabled(CBKlastitularis->isChecked() && FISID != -1);
}

// The institution's memo and contact-person types follow the institution
// id; true when there is one.
bool TMyLeerlingOptionsFrame::CheckDatasets()
{
    for (TQumoClientDataSet* dataSet : {CDSRolMap, CDSTypeKlasCP}) {
        // A dataset that still holds another institution's rows is closed before its parameter
        // changes, so that the Open below fetches the new rows. With an unchanged id it is left
        // alone.
        if (dataSet->ParamByName(S("IS_ID"))->Value() != QVariant(FISID)) {
            dataSet->Close();
            dataSet->ParamByName(S("IS_ID"))->SetValue(FISID);
        }
    }
    CDSTypeKlasCP->ParamByName(S("P_TYPE"))->SetValue(S("TPKP"));
    for (TQumoClientDataSet* dataSet : {CDSRolMap, CDSTypeKlasCP}) {
        if (FISID != -1)
            dataSet->Open();
        else
            dataSet->Close();
    }
    // The roles take no institution parameter here, so they are opened even when the two datasets
    // above are closed.
    CDSSelectRollen->Open();
    return FISID != -1;
}

// Builds the map of one line that applies when nothing is stored: if "TITU" has P_ID 57, the line
// is "57=1". Without an institution FMap is left as it was; without a "TITU" row an error is
// raised.
void TMyLeerlingOptionsFrame::MaakStandaardMap()
{
    if (!CheckDatasets())
        return;
    FMap.clear();
    if (!CDSTypeKlasCP->Locate(S("P_CODE"), S("TITU"), TLocateOptions{loCaseInsensitive}))
        Qumoutils::RaiseClientError(S("Kon type klas contactpersoon \"TITU\" niet bepalen"));
    FMap << QString::number(CDSTypeKlasCP->FieldByName(S("P_ID"))->AsInteger()) + S("=1");
}

// Rebuilds FMap at each call, so edits in another screen show up once the dataset has been
// reopened. Without an institution the dataset is closed, no default can be made and the result is
// an empty list.
QStringList TMyLeerlingOptionsFrame::GetMap()
{
    CheckDatasets();
    FMap.clear();
    if (CDSRolMap->Active() && !CDSRolMap->IsEmpty()) {
        const QString text = CDSRolMap->FieldByName(S("IE_MEMO"))->AsString();
        // SaveMap joins the lines with CR LF, but a single LF or CR is accepted too. Blank lines
        // are skipped.
        for (const QString& line : text.split(QRegularExpression(S("\r\n|\n|\r")), Qt::SkipEmptyParts))
            FMap << line;
    }
    // A memo without lines counts the same as no memo: both give the default map.
    if (FMap.isEmpty())
        MaakStandaardMap();
    return FMap;
}

// Compares the joined text with the map last read or set, so the order of the lines counts too.
// EditMap calls GetMap first, which means that an unchanged map is not written again.
void TMyLeerlingOptionsFrame::SetMap(const QStringList& map)
{
    if (map.join(S("\r\n")) == FMap.join(S("\r\n")))
        return;
    FMap = map;
    SaveMap();
}

void TMyLeerlingOptionsFrame::SaveMap()
{
    // The id of the memo type is looked up once and kept for the life of the frame. A failed
    // lookup leaves -1, so the next save tries again.
    if (FMemoType == -1) {
        CDSTypeMemo->Close();
        CDSTypeMemo->ParamByName(S("P_TYPE"))->SetValue(S("ISMM"));
        CDSTypeMemo->Open();
        const bool found = CDSTypeMemo->Locate(S("P_CODE"), S("ROLMAP"), TLocateOptions{loCaseInsensitive});
        if (found)
            FMemoType = CDSTypeMemo->FieldByName(S("P_ID"))->AsInteger();
        // Closed before the error is raised, so that both outcomes leave the dataset closed.
        CDSTypeMemo->Close();
        if (!found)
            Qumoutils::RaiseClientError(S("Kon type ROLMAP niet vinden voor instellingmemo"));
    }
    // Stricter than the test for -1 elsewhere: 0 is refused too, since the id is written as the
    // foreign key of a new memo.
    if (FISID < 1)
        Qumoutils::RaiseClientError(S("Geen instelling ID beschikbaar"));
    CheckDatasets();
    TQumoClientDataSet* memo = CDSRolMap;
    // The first save for an institution appends the memo with its keys, flags, school year and
    // description. Later saves edit the existing row and change nothing but its IE_MEMO.
    if (memo->IsEmpty()) {
        memo->Append();
        memo->FieldByName(S("IE_INSTELLING_FK"))->SetValue(FISID);
        memo->FieldByName(S("IE_FLAGS"))->SetValue(0);
        memo->FieldByName(S("IE_SCHOOLJAAR_FK"))->SetValue(Dbchecks::GetSchooljaarIDFrom(Adminprefs::WerkDatum().date()));
        memo->FieldByName(S("IE_TYPE_FKP"))->SetValue(FMemoType);
        memo->FieldByName(S("IE_OMSCHRIJVING"))->SetValue(S("Map klas contactpersoon op LVS rollen"));
    } else {
        memo->Edit();
    }
    memo->FieldByName(S("IE_MEMO"))->SetValue(FMap.join(S("\r\n")));
    try {
        memo->Post();
    } catch (...) {
        // Takes the dataset out of its edit state, so that no half-written memo stays pending; the
        // same exception then goes on to the caller.
        memo->Cancel();
        throw;
    }
}

void TMyLeerlingOptionsFrame::EditMap()
{
    if (!CheckDatasets())
        return;
    // The dialog keeps a pointer to this local copy, so the copy is declared before the dialog and
    // outlives it. After Cancel it is simply dropped and FMap still holds the map that was read.
    QStringList map = GetMap();
    TMapRolKlasCPForm dialog(this);
    dialog.SetTypes(CDSTypeKlasCP);
    dialog.SetRollen(CDSSelectRollen);
    dialog.SetMap(&map);
    if (dialog.exec() == QDialog::Accepted)
        SetMap(map);
}

// A press that no child widget handles arrives here and opens the map dialog too. EditMap itself
// returns when there is no institution.
void TMyLeerlingOptionsFrame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    TQumoForm::RunUserAction([this] { EditMap(); });
}

// ---------------------------------------------------------------------------

TMijnLeerlingOptiesDialog::TMijnLeerlingOptiesDialog(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("MijnLeerlingOptiesDialog"));
    setWindowTitle(S("MijnLeerlingOptiesDialog"));
    FOptions = new TMyLeerlingOptionsFrame(this);
    AddOkButton();
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FOptions, 1);
    layout->addWidget(ButtonRow());
}

void TMijnLeerlingOptiesDialog::InitDataModule(std::shared_ptr<TCustomQumoConnection> connection)
{
    FOptions->InitDataModule(std::move(connection));
}

// False leaves the dialog as it was built, for the pupil list; it does not undo an earlier true.
// Hiding the box does not untick it, so options that contain 32 come back from GetOptions with 32.
void TMijnLeerlingOptiesDialog::SetIsGroepen(bool groepen)
{
    if (!groepen)
        return;
    FOptions->SetG(false);
    FOptions->SetTitel(S("De lijst 'Mijn groepen' wordt bijgewerkt als volgt:"));
    setWindowTitle(S("Opties voor bijwerken 'Mijn groepen'"));
}

// ---------------------------------------------------------------------------

TMapRolKlasCPForm::TMapRolKlasCPForm(QWidget* parent) : TQumoDlg(parent), FMemData(std::make_unique<TQumoClientDataSet>())
{
    setObjectName(S("MapRolKlasCPForm"));
    setWindowTitle(S("Omzetting Klas contactpersoon naar rollen"));
    TFieldDefs& defs = FMemData->FieldDefs();
    defs.Add(S("TypeID"), TFieldType::ftInteger);
    defs.Add(S("TypeCode"), TFieldType::ftString, 10);
    defs.Add(S("TypeDescription"), TFieldType::ftString, 255);
    defs.Add(S("RolID"), TFieldType::ftInteger);
    defs.Add(S("RolDescription"), TFieldType::ftString, 80);
    // Refuses changes to the titular's row from the grid as well as from the Delete key, because
    // both have to put the row in edit state first.
    FMemData->BeforeEdit = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("TypeCode"))->AsString().compare(S("TITU"), Qt::CaseInsensitive) == 0)
            Qumoutils::RaiseClientError(S("Titularis mag niet gewijzigd worden"));
    };
    // Initialize appends its rows while FInitialized is false; after that the set of types is
    // fixed and an insert raises an error.
    FMemData->BeforeInsert = [this](TDataSet&) {
        if (FInitialized)
            Qumoutils::RaiseClientError(S("Er kunnen geen types toegevoegd worden."));
    };
    FSource = std::make_unique<TDataSource>(FMemData.get());
    FGrid = Named<TQumoDBgrid>(S("GRMap"), this);
    FGrid->SetDataSource(FSource.get());
    FGrid->SetReadOnly(false);
    // The caller's list is rewritten before accept ends the dialog, so it is complete when exec
    // returns.
    AddOkButton(S("&OK"), S("BOK"), [this] {
        SaveMap();
        accept();
    });
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    layout->addWidget(ButtonRow());
    resize(520, 360);
}

TMapRolKlasCPForm::~TMapRolKlasCPForm() = default;

void TMapRolKlasCPForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    // Filling waits for the first show, because the types, roles and map are handed over after
    // construction. If Initialize raises, the flag stays false and the next show tries again.
    if (!FInitialized)
        TQumoForm::RunUserAction([this] { Initialize(); });
}

void TMapRolKlasCPForm::Initialize()
{
    // The map itself may be absent: the rows then start without a role and SaveMap does nothing.
    if (!FTypes || !FRollen)
        Qumoutils::RaiseClientError(S("Rollen en contacten moeten toegekend zijn"));
    // Lifts the block in BeforeInsert for the Append calls below, also when the rows are built a
    // second time.
    FInitialized = false;
    FMemData->Close();
    FMemData->CreateDataSet();
    FMemData->SetDisplayLabels({{"TypeCode", "Type"}, {"TypeDescription", "Type contactpersoon"},
                                {"RolDescription", "Leerlingvolgsysteem Rol"}});
    FMemData->HideFields({"TypeID", "RolID"});
    FRollen->Open();
    // Picking a role fills two fields of the row: the hidden RolID, which SaveMap reads, and the
    // description that is shown.
    FGrid->SetLookupColumn(S("RolDescription"), FRollen, {S("LVR_CODE"), S("LVR_OMSCHRIJVING")},
                           {{S("RolID"), S("LVR_ID")}, {S("RolDescription"), S("LVR_OMSCHRIJVING")}});
    for (FTypes->First(); !FTypes->Eof(); FTypes->Next()) {
        const int typeID = FTypes->FieldByName(S("P_ID"))->AsInteger();
        FMemData->Append();
        FMemData->FieldByName(S("TypeID"))->SetValue(typeID);
        FMemData->FieldByName(S("TypeCode"))->SetValue(FTypes->FieldByName(S("P_CODE"))->AsString());
        FMemData->FieldByName(S("TypeDescription"))->SetValue(FTypes->FieldByName(S("P_OMSCHRIJVING"))->AsString().left(255));
        bool ok = false;
        // Takes the role from the first line for this type. With type 57 and the lines "157=4" and
        // "57=3", the anchor and the equals sign leave only "57=3", which gives 3. Without a
        // matching line the text is empty, toInt fails and ok stays false, so the role remains
        // null.
        const int rol = FMap ? FMap->filter(QRegularExpression(QStringLiteral("^%1=").arg(typeID))).value(0).section(QLatin1Char('='), 1).toInt(&ok) : 0;
        if (ok) {
            FMemData->FieldByName(S("RolID"))->SetValue(rol);
            // A role id that is not in the list keeps its number in RolID but shows no
            // description.
            if (FRollen->Locate(S("LVR_ID"), rol))
                FMemData->FieldByName(S("RolDescription"))->SetValue(FRollen->FieldByName(S("LVR_OMSCHRIJVING"))->AsString());
        }
        FMemData->Post();
    }
    FMemData->First();
    // Set after the loop that writes these two fields; from here on the role is what the user can
    // change.
    FMemData->FieldByName(S("TypeCode"))->SetReadOnly(true);
    FMemData->FieldByName(S("TypeDescription"))->SetReadOnly(true);
    FInitialized = true;
}

void TMapRolKlasCPForm::SaveMap()
{
    if (!FMap)
        return;
    // A row that is still being edited is posted first, so that the last change in the grid is
    // part of the map.
    if (FMemData->State() == dsEdit || FMemData->State() == dsInsert)
        FMemData->Post();
    FMap->clear();
    for (FMemData->First(); !FMemData->Eof(); FMemData->Next()) {
        TField* rol = FMemData->FieldByName(S("RolID"));
        // A type without a role gets no line, which Initialize reads back as no role.
        if (rol->IsNull())
            continue;
        const int id = rol->AsInteger();
        // Only role ids from 1 to 16 are kept: type 57 with role 3 becomes "57=3", with role 17 it
        // is left out.
        if (id >= 1 && id <= 16)
            *FMap << QStringLiteral("%1=%2").arg(FMemData->FieldByName(S("TypeID"))->AsInteger()).arg(id);
    }
}

// Delete and Backspace clear the role of the current type.
void TMapRolKlasCPForm::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && FMemData->Active()
        && !FMemData->IsEmpty()) {
        TQumoForm::RunUserAction([this] {
            // Edit triggers BeforeEdit, so on the titular's row the error comes before anything is
            // cleared.
            FMemData->Edit();
            FMemData->FieldByName(S("RolID"))->Clear();
            FMemData->FieldByName(S("RolDescription"))->Clear();
            FMemData->Post();
        });
        // The key is used up here, also when the action failed, and does not reach the base
        // dialog.
        return;
    }
    TQumoDlg::keyPressEvent(event);
}
