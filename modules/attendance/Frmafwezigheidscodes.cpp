/*
 * Edits the absence codes of one institution in a grid with a detail panel below it. The data
 * set's events drive the screen: opening, scrolling and inserting refresh which controls are
 * enabled, and BeforePost decides whether AfterPost shows a warning. The Discimus codes come from
 * a second data set that is copied by hand into a combo box and narrowed to the valid codes during
 * an edit. Controls without a bound version (Discimus, priority, colour) use a TDBControlLink
 * each: its OnDataChange loads the control, and a user's change goes through Edit and a write,
 * with a reload if either is refused.
 */
#include "Frmafwezigheidscodes.h"

#include "Adminprefs.h"
#include "Colorbutton.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

constexpr auto cCodesProvider = "DSPAfwezigheidsCodes";
constexpr auto cDiscimusType = "OAFW";
// Bit value of AC_FLAGS: the code is in use.
constexpr int cActiefBit = 0;
// A new code's colour: the system colour of window backgrounds.
constexpr TColor cNieuweKleur = Adminprefs::clWindow;

// Lets UpperCase tell a value changed in an edit or insert from one that changes in another state.
bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

TAfwezigheidscodesForm::TAfwezigheidscodesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Keuzelijsten Afwezigheidscodes per instelling"));
    SetTabCaption(S("Afwezigheidscodes"));
    SetGroup(S("Kalenders"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));

    CDSDiscimus = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cDiscimusType)));
    CDSDiscimus->Sort(S("P_CODE"));
    // The combo box holds a copy of these rows, so it has to be refilled once they are there.
    CDSDiscimus->AfterOpen = [this](TDataSet&) { LoadDiscimus(); };

    CDSAfwCodes = CreateClientDataSet(S(cCodesProvider), S("CDSAfwCodes"));
    CDSAfwCodes->SetIDField(S("AC_ID"));
    CDSAfwCodes->Sort(S("AC_CODE"));
    // "toonalle": "-" the codes in use, "+" all of them.
    CDSAfwCodes->BeforeOpen = [this](TDataSet&) {
        // Read at each open, which is why ToonAlleClick only has to close and reopen the data set.
        CDSAfwCodes->ParamByName(S("TOONALLE"))->SetValue(CBToonAlle->isChecked() ? S("+") : S("-"));
    };
    CDSAfwCodes->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"},
                                  {"AC_OMSCHRIJVING", "Omschrijving"},
                                  {"AC_ZEROZU", "Zerozu code"},
                                  {"AC_DISCIMUS", "Discimus code"},
                                  {"AC_KALENDER", "In kalender"},
                                  {"AC_LEERLING", "In leerling"},
                                  {"AC_VERIFICATIEREGISTER", "In verificatieregister"},
                                  {"AC_KLEUR", "Kleur"},
                                  {"AC_VOORRANG", "Voorrang"},
                                  {"AC_RECORDTYPE", "Record type"},
                                  {"AC_INSTELLING_FK", "Instelling ID"},
                                  {"AC_ID", "ID"},
                                  {"AC_VERANDERDDOOR", "Veranderd door"},
                                  {"AC_VERANDERDOP", "Veranderd op"}});
        dataSet.HideFields({"AC_ZEROZU", "AC_KLEUR", "AC_FLAGS", "AC_RECORDTYPE", "AC_INSTELLING_FK", "AC_ID",
                            "AC_VERANDERDDOOR", "AC_VERANDERDOP"});
        for (const char* name : {"AC_CODE", "AC_OMSCHRIJVING", "AC_DISCIMUS", "AC_KALENDER", "AC_LEERLING",
                                 "AC_VERIFICATIEREGISTER", "AC_KLEUR", "AC_VOORRANG", "AC_FLAGS", "AC_RECORDTYPE",
                                 "AC_INSTELLING_FK"})
            dataSet.FieldByName(S(name))->SetRequired(true);
        // These three fields hold capitals: a typed "ab" is stored as "AB" by UpperCase.
        for (const char* name : {"AC_CODE", "AC_ZEROZU", "AC_DISCIMUS"})
            dataSet.FieldByName(S(name))->OnChange = [this](TField& field) { UpperCase(field); };
        UpdateControls();
    };
    CDSAfwCodes->AfterScroll = [this](TDataSet&) { UpdateControls(); };
    // The defaults make a new code one of the institution's own ("U"), so it can be deleted and
    // its fields stay enabled.
    CDSAfwCodes->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AC_RECORDTYPE"))->SetAsString(S("U"));
        dataSet.FieldByName(S("AC_VERIFICATIEREGISTER"))->SetAsString(S("-"));
        dataSet.FieldByName(S("AC_KALENDER"))->SetAsString(S("-"));
        dataSet.FieldByName(S("AC_LEERLING"))->SetAsString(S("+"));
        dataSet.FieldByName(S("AC_ZEROZU"))->SetAsString(S(" "));
        dataSet.FieldByName(S("AC_DISCIMUS"))->SetAsString(S(" "));
        dataSet.FieldByName(S("AC_KLEUR"))->SetAsInteger(cNieuweKleur);
        dataSet.FieldByName(S("AC_VOORRANG"))->SetAsInteger(0);
        // The value 1 has bit 0 (cActiefBit) set, so a new code starts as in use.
        dataSet.FieldByName(S("AC_FLAGS"))->SetAsInteger(1);
        // Taken from the parameter the list was opened with, so the new code falls under the
        // institution on screen.
        dataSet.FieldByName(S("AC_INSTELLING_FK"))->SetValue(CDSAfwCodes->ParamByName(S("IS_ID"))->Value());
    };
    CDSAfwCodes->AfterInsert = [this](TDataSet&) { UpdateControls(); };
    // The narrowed Discimus list lasts as long as the edit or insert: AfterPost and AfterCancel
    // both lift it again. A new way out of an edit must do so too.
    CDSAfwCodes->BeforeEdit = [this](TDataSet&) { SetDiscimusFilter(true); };
    CDSAfwCodes->BeforeInsert = [this](TDataSet&) { SetDiscimusFilter(true); };
    CDSAfwCodes->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    CDSAfwCodes->AfterPost = [this](TDataSet&) { AfterPost(); };
    CDSAfwCodes->AfterCancel = [this](TDataSet&) {
        SetDiscimusFilter(false);
        UpdateControls();
    };
    DSAfwCodes = CreateDataSource(CDSAfwCodes);
    SetMainDataSource(DSAfwCodes);
    SetMasterKey(CDSAfwCodes, S("IS_ID"));

    // Only the institution's own codes may go.
    OnCanDelete = [this](TQumoDBForm&) { return RecordType() == S("U"); };

    // --- controls
    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    auto* tools = Named<QToolBar>(S("TBAfwCodes"), top);
    tools->addActions(RecordActions());
    CBToonAlle = new QCheckBox(S("Toon alle afwezigheidscodes"), top);
    CBToonAlle->setObjectName(S("CBToonAlle"));
    connect(CBToonAlle, &QCheckBox::toggled, this, Guarded([this] { ToonAlleClick(); }));
    topLayout->addWidget(tools);
    topLayout->addWidget(CBToonAlle);
    topLayout->addStretch(1);

    GAfwCodes = new TQumoDBgrid(this);
    GAfwCodes->setObjectName(S("GAfwCodes"));
    GAfwCodes->SetDataSource(DSAfwCodes);
    GAfwCodes->SetColumnOrder({S("AC_CODE"), S("AC_OMSCHRIJVING"), S("AC_DISCIMUS"), S("AC_KALENDER"),
                               S("AC_LEERLING"), S("AC_VERIFICATIEREGISTER"), S("AC_VOORRANG")});

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    const auto label = [&](const char* caption, QWidget* control) {
        auto* l = new QLabel(S(caption), detail);
        l->setBuddy(control);
        form->addRow(l, control);
    };
    EDCode = new TQumoDBEdit(detail);
    EDCode->setObjectName(S("EDCode"));
    EDCode->Bind(DSAfwCodes, S("AC_CODE"));
    label("&Code", EDCode);
    EDOmschrijving = new TQumoDBEdit(detail);
    EDOmschrijving->setObjectName(S("EDOmschrijving"));
    EDOmschrijving->Bind(DSAfwCodes, S("AC_OMSCHRIJVING"));
    label("&Omschrijving", EDOmschrijving);

    CBZerozu = new TQumoDBComboBox(detail);
    CBZerozu->setObjectName(S("CBZerozu"));
    QStringList items;
    QStringList codes;
    // Builds two parallel lists: entry i of items is the text shown, "code (description)", and
    // entry i of codes is the value stored. They must keep the same order and length.
    for (int i = 0; i < Admtypes::AfwezigCodeCount; ++i) {
        const QString code(Admtypes::AfwezigCode[i]);
        items << code + S(" (") + Admtypes::AfwezigCodeDesc[i].toString() + S(")");
        codes << code;
    }
    CBZerozu->SetItems(items, codes);
    CBZerozu->Bind(DSAfwCodes, S("AC_ZEROZU"));
    label("&Zerozu code", CBZerozu);

    auto* discimus = new QWidget(detail);
    auto* discimusLayout = new QHBoxLayout(discimus);
    discimusLayout->setContentsMargins(0, 0, 0, 0);
    CBDiscimus = new QComboBox(discimus);
    CBDiscimus->setObjectName(S("CBDiscimus"));
    LDiscimus = new QLabel(discimus);
    LDiscimus->setObjectName(S("LDiscimus"));
    discimusLayout->addWidget(CBDiscimus);
    discimusLayout->addWidget(LDiscimus, 1);
    label("&Discimus code", discimus);
    FDiscimusLink = std::make_unique<TDBControlLink>(CBDiscimus);
    // The field's text has to be matched with a row of the list, so a change of record rebuilds
    // the combo box and its description label.
    FDiscimusLink->OnDataChange = [this] { LoadDiscimus(); };
    FDiscimusLink->Bind(DSAfwCodes, S("AC_DISCIMUS"));
    // The activated signal comes from a user's choice and not from filling the list, so
    // LoadDiscimus does not write to the record.
    connect(CBDiscimus, &QComboBox::activated, this,
            [this](int index) { RunUserAction([this, index] { DiscimusChosen(index); }); });

    const auto check = [&](const char* name, const char* caption, const char* field) {
        auto* box = Named<TQumoDBCheckBox>(S(name), detail);
        box->setText(S(caption));
        box->Bind(DSAfwCodes, S(field));
        form->addRow(QString(), box);
        return box;
    };
    CBKalender = check("CBKalender", "K&alender", "AC_KALENDER");
    CBLeerling = check("CBLeerling", "&Leerling", "AC_LEERLING");
    CBVerificatieregister = check("CBVerificatieregister", "Veri&ficatieregister", "AC_VERIFICATIEREGISTER");

    SEVoorrang = new QSpinBox(detail);
    SEVoorrang->setObjectName(S("SEVoorrang"));
    SEVoorrang->setRange(-9999, 9999);
    label("Voor&rang", SEVoorrang);
    FVoorrangLink = std::make_unique<TDBControlLink>(SEVoorrang);
    FVoorrangLink->OnDataChange = [this] {
        // setValue emits valueChanged. With FLoading set, that handler returns at once, so
        // scrolling through the records does not put them in edit. A stored priority outside -9999
        // to 9999 is shown clamped, for example 12000 as 9999, but the clamped value is not
        // written back by loading.
        const QScopedValueRollback<bool> loading(FLoading, true);
        SEVoorrang->setValue(FVoorrangLink->Field() ? FVoorrangLink->Field()->AsInteger() : 0);
    };
    FVoorrangLink->Bind(DSAfwCodes, S("AC_VOORRANG"));
    connect(SEVoorrang, &QSpinBox::valueChanged, this, [this](int value) {
        if (FLoading)
            return;
        RunUserAction([this, value] {
            // If the record cannot be edited or the write is refused, the reload puts the field's
            // own value back in the spin box.
            if (!FVoorrangLink->Edit() || !FVoorrangLink->WriteValue(value))
                FVoorrangLink->OnDataChange();
        });
    });

    BKleur = new TColorButton(S("&Kleur"), detail);
    BKleur->setObjectName(S("BKleur"));
    form->addRow(QString(), BKleur);
    FKleurLink = std::make_unique<TDBControlLink>(BKleur);
    FKleurLink->OnDataChange = [this] {
        // Without a field the button falls back to the colour a new code gets.
        BKleur->SetColor(FKleurLink->Field() ? TColor(FKleurLink->Field()->AsInteger()) : cNieuweKleur);
    };
    FKleurLink->Bind(DSAfwCodes, S("AC_KLEUR"));
    BKleur->OnChange = [this] { RunUserAction([this] { KleurChange(); }); };

    CBActief = new TQumoDBCheckFlags(detail);
    CBActief->setObjectName(S("CBActief"));
    CBActief->setText(S("Actief"));
    CBActief->Bind(DSAfwCodes, S("AC_FLAGS"), cActiefBit);
    form->addRow(QString(), CBActief);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    layout->addWidget(GAfwCodes, 1);
    layout->addWidget(detail);
    resize(760, 620);
}

// Defined here because the header only forward-declares TDBControlLink, and a unique_ptr needs the
// complete type to destroy it.
TAfwezigheidscodesForm::~TAfwezigheidscodesForm() = default;

QString TAfwezigheidscodesForm::WarningText()
{
    return S("Indien deze code reeds gebruikt is in het huidige schooljaar,\r\n"
             "dient u de afwezigheden opnieuw te verzamelen voor de leerlingen.");
}

// Both ends count as valid. For 1 September 2024 the result is (P_GELDIGVAN <= '01/09/2024') and
// ('01/09/2024' <= P_GELDIGTOT).
QString TAfwezigheidscodesForm::DiscimusFilter(const QDate& date)
{
    const QString text = date.toString(S("dd/MM/yyyy"));
    return S("(P_GELDIGVAN <= '") + text + S("') and ('") + text + S("' <= P_GELDIGTOT)");
}

void TAfwezigheidscodesForm::InitDataModule()
{
    // The Discimus codes are opened first, so their descriptions are there when the first absence
    // code is shown. The absence codes wait for a master, as they need its institution.
    CDSDiscimus->Open();
    if (CDSAfwCodes->MasterSource() && !CDSAfwCodes->Active())
        CDSAfwCodes->Open();
}

// The type of the current row, or an empty string if the list is closed or empty. The delete check
// then says no, as it asks for "U", while UpdateControls leaves the controls enabled, as it looks
// for "O".
QString TAfwezigheidscodesForm::RecordType() const
{
    if (!CDSAfwCodes->Active() || CDSAfwCodes->IsEmpty())
        return QString();
    return CDSAfwCodes->FieldByName(S("AC_RECORDTYPE"))->AsString();
}

void TAfwezigheidscodesForm::UpdateControls()
{
    // The ties of an official code are the department's.
    const bool eigen = RecordType() != S("O");
    // The description, priority, colour and active mark are not in this list, so they stay enabled
    // for an official code as well.
    for (QWidget* control : std::initializer_list<QWidget*>{EDCode, CBZerozu, CBDiscimus, CBKalender, CBLeerling,
                                                            CBVerificatieregister})
        control->setEnabled(eigen);
    UpdateRecordActions();
}

void TAfwezigheidscodesForm::ToonAlleClick()
{
    CDSAfwCodes->Close();
    CDSAfwCodes->Open();
}

// Runs as OnChange of the code fields. Its own SetAsString fires OnChange again, and FUppercasing
// stops that second call. A value already in capitals is left alone, so it causes no extra change.
void TAfwezigheidscodesForm::UpperCase(TField& field)
{
    if (FUppercasing || !Editing(*CDSAfwCodes))
        return;
    const QString value = field.AsString();
    if (value.isEmpty() || value == value.toUpper())
        return;
    const QScopedValueRollback<bool> guard(FUppercasing, true);
    field.SetAsString(value.toUpper());
}

// Decides before the post whether a warning is due, since the old values are compared with the new
// ones here. A new code gives none. Changing the priority from 0 to 5 does; changing only the
// description or colour does not.
void TAfwezigheidscodesForm::BeforePost(TDataSet& dataSet)
{
    FGiveWarning = false;
    if (dataSet.State() == dsInsert)
        return;
    for (const char* name : {"AC_CODE", "AC_ZEROZU", "AC_VOORRANG", "AC_DISCIMUS"}) {
        TField* field = dataSet.FieldByName(S(name));
        if (field->OldValue().toString() != field->AsString())
            FGiveWarning = true;
    }
}

void TAfwezigheidscodesForm::AfterPost()
{
    // The flag is cleared as it is read, so one post gives at most one message.
    if (std::exchange(FGiveWarning, false))
        Qumodlg::ShowMessage(WarningText());
    SetDiscimusFilter(false);
    UpdateControls();
}

// Pass true while a record is being changed, to offer the codes valid on the work date, and false
// otherwise, so that codes no longer valid still show their description. The combo box is a copy,
// hence the reload after each filter change.
void TAfwezigheidscodesForm::SetDiscimusFilter(bool on)
{
    CDSDiscimus->MaybeApplyFilter(on ? DiscimusFilter(Adminprefs::WerkDatum().date()) : QString());
    LoadDiscimus();
}

// Walks through the filtered rows, refills the combo box and picks up the description of the
// record's code on the way. It moves the cursor of CDSDiscimus, so don't rely on that data set's
// current row. The link may still be null if this runs early; the code then counts as empty.
void TAfwezigheidscodesForm::LoadDiscimus()
{
    const QScopedValueRollback<bool> loading(FLoading, true);
    const QString code = FDiscimusLink && FDiscimusLink->Field() ? FDiscimusLink->Field()->AsString() : QString();
    CBDiscimus->clear();
    QString description;
    if (CDSDiscimus->Active()) {
        for (CDSDiscimus->First(); !CDSDiscimus->Eof(); CDSDiscimus->Next()) {
            const QString rowCode = CDSDiscimus->FieldByName(S("P_CODE"))->AsString();
            const QString rowText = CDSDiscimus->FieldByName(S("P_OMSCHRIJVING"))->AsString();
            CBDiscimus->addItem(rowCode + S(" - ") + rowText, rowCode);
            if (rowCode == code)
                description = rowText;
        }
    }
    // A code that is not in the list gives index -1: nothing is selected and the label is blank,
    // while the field keeps its value.
    CBDiscimus->setCurrentIndex(CBDiscimus->findData(code));
    LDiscimus->setText(description);
}

void TAfwezigheidscodesForm::DiscimusChosen(int index)
{
    if (FLoading || index < 0)
        return;
    // The item's data holds the bare code, without the description in the visible text. After a
    // refusal the reload selects the record's own code again.
    if (!FDiscimusLink->Edit() || !FDiscimusLink->WriteText(CBDiscimus->itemData(index).toString()))
        LoadDiscimus();
}

// The button already shows the new colour at this point, so a refused edit or write has to load
// the field's colour back into it.
void TAfwezigheidscodesForm::KleurChange()
{
    // A code that cannot be edited keeps its colour.
    if (!FKleurLink->Edit() || !FKleurLink->WriteValue(int(BKleur->Color())))
        FKleurLink->OnDataChange();
}
