/*
 * Changes one field for the pupils of ticked class groups through server jobs. Job 13 lists the
 * groups; job 10 applies the change and can run again with another field while that list stands.
 * The choice goes from table to field to editor page: a table gets a field list that is built once
 * and kept, a field picks the page that suits its type, and Execute reads the value from that
 * page. FTableName, FFieldName, FBitNumber and FContents carry the choice between these steps.
 * Cancel cleans the jobs and unlocks institution and date.
 */
#include "Frmklassikaalwijzigen.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "comn/Qumoflags.h"
#include "comn/Qumoutils.h"
#include "db/Datadictionary.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "types/Admflags.h"
#include "types/Klassikaalvelden.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace {

// The low 31 bits, which keeps the masks made from it non-negative in a signed 32-bit int.
constexpr int cAlleBits = 0x7FFFFFFF;

// The exception's class name, as the message of a failing field choice
// shows it.
QString KlasseVan(const std::exception& e)
{
    int status = 0;
    // The demangler allocates the name, so it has to be released with free, which also accepts the
    // null of a failed call. After a failure the raw type name is returned.
    char* naam = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    const QString result = status == 0 && naam ? QString::fromLatin1(naam) : QString::fromLatin1(typeid(e).name());
    std::free(naam);
    return result;
}

QString Boodschap(const std::exception& e)
{
    // Exception gives its text directly through Message(). For other exceptions the bytes of
    // what() are decoded from the local 8-bit encoding.
    if (const auto* fout = dynamic_cast<const Exception*>(&e))
        return fout->Message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

TWijzigKlassikaalForm::TWijzigKlassikaalForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Klassikaal gegevens wijzigen"));
    SetTabCaption(S("Klassikaal wijzigen"));
    SetHelpContext(600120);
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    CDSSelectKlassikaal = CreateClientDataSet(S("DSPKlasgroepSelector"));
    CDSSelectKlassikaal->SetIDField(S("J_ID"));
    CDSSelectKlassikaal->SetCheckField(S("J_BOOLEAN1"));
    CDSSelectKlassikaal->SetIndexFieldNames(S("J_SHORTTEXT1"));
    CDSSelectKlassikaal->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                                  {"J_SHORTTEXT1", "Klas"},
                                  {"J_SHORTTEXT2", "Groep"},
                                  {"J_LONGTEXT1", "Klas omschrijving"},
                                  {"J_LONGTEXT2", "Groep omschrijving"},
                                  {"VP_CODE", "Vestiging Code"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            const QString name = field->FieldName();
            field->SetVisible(QStringList{"J_BOOLEAN1", "J_SHORTTEXT1", "J_SHORTTEXT2", "J_LONGTEXT1", "J_LONGTEXT2",
                                          "VP_CODE"}
                                  .contains(name));
            field->SetReadOnly(name != QLatin1String("J_BOOLEAN1"));
        }
        // Comes after the loop because it overrules it: the two group columns made visible there
        // are hidden again when the preference leaves class groups out.
        const bool groepen = Adminprefs::ToonKlasGroepen();
        dataSet.FieldByName(S("J_SHORTTEXT2"))->SetVisible(groepen);
        dataSet.FieldByName(S("J_LONGTEXT2"))->SetVisible(groepen);
    };
    FDSSelectKlassikaal = CreateDataSource(CDSSelectKlassikaal);
    FDSSelectKlassikaal->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSSelectKlassikaal);

    CDSParamLookup = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>());
    CDSParamLookup->SetIndexFieldNames(S("P_CODE"));
    CDSISParamLookup = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    CDSLookup = CreateClientDataSet(QString(), S("CDSLookup"));
    CDSLLFlagDescriptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LLFVC")));
    CDSIUFlagDescriptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("IUFVC")));

    using Basescreens::NewAction;
    FAPrepareExecute = NewAction(this, S("&Voorbereiden"), S("APrepareExecute"), [this] { PrepareExecute(); });
    FACancel = NewAction(this, S("&Annuleren"), S("ACancel"), [this] { Cancel(); });
    FAAll = NewAction(this, S("&Alles"), S("AAll"), [this] { SelectAll(true); });
    FANothing = NewAction(this, S("&Niets"), S("ANothing"), [this] { SelectAll(false); });
    FAPrepareExecute->setIcon(Basescreens::AdminIcon(abmRefreshCaption));
    FACancel->setIcon(Basescreens::AdminIcon(abmStop));
    FAAll->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FANothing->setIcon(Basescreens::AdminIcon(abmSelectNone));

    // Institution and date.
    FTopPanel = Named<QWidget>(S("PTop"), this);
    FLEInstelling = Named<TQumoLookupEdit>(S("LEinstelling"), FTopPanel);
    FLEInstelling->SetLookupDataSet(CDSSelectIS, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    FDEDatum = Basescreens::DateBox(FTopPanel, S("DEDatum"));
    FDEDatum->SetDate(Adminprefs::WerkDatum().date());
    // Refreshing the buttons is enough here: the date box is disabled while a list is prepared, so
    // the user cannot change the date under a prepared job.
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    auto* top = new QFormLayout(FTopPanel);
    auto* instellingLabel = new QLabel(S("&Instelling"), FTopPanel);
    instellingLabel->setBuddy(FLEInstelling);
    top->addRow(instellingLabel, FLEInstelling);
    auto* datumLabel = new QLabel(S("Op &datum:"), FTopPanel);
    datumLabel->setBuddy(FDEDatum);
    top->addRow(datumLabel, FDEDatum);

    FGrid = Named<TQumoDBgrid>(S("GRKlasgroepen"), this);
    FGrid->SetDataSource(FDSSelectKlassikaal);
    FGrid->SetCheckField(S("J_BOOLEAN1"));

    // Table, field and value.
    FCBTable = Named<QComboBox>(S("CBTable"), this);
    for (const auto& [caption, table] : Klassikaalvelden::Tabellen())
        FCBTable->addItem(caption, table);
    // Adding the first item makes it current. This sets the box back to no choice before the
    // signal is connected, so the screen starts without a table and TableChange does not run.
    FCBTable->setCurrentIndex(-1);
    connect(FCBTable, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { TableChange(); }); });
    FCBField = Named<QComboBox>(S("CBField"), this);
    connect(FCBField, &QComboBox::currentIndexChanged, this, [this] { FieldChange(); });

    // Connected to clicked, so only a click by the user runs OptionClick. Code that checks one of
    // these buttons must set the enabled states itself.
    const auto radio = [this](const char* caption, const char* name) {
        auto* button = Named<QRadioButton>(S(name), S(caption), this);
        connect(button, &QRadioButton::clicked, this, Guarded([this] { OptionClick(); }));
        return button;
    };
    FRBWaarde = radio("Deze &waarde:", "RBWaarde");
    FRBLeegmaken = radio("&Leegmaken", "RBLeegmaken");
    // Radio buttons under one parent would exclude one another as a single set. The button groups
    // split them into three independent choices: what to write, which records to change, and flag
    // on or off.
    auto* waardeGroep = new QButtonGroup(this);
    waardeGroep->addButton(FRBWaarde);
    waardeGroep->addButton(FRBLeegmaken);
    FRBWaarde->setChecked(true);
    FRBAlle = radio("A&lle records aanpassen", "RBAlle");
    FRBLeeg = radio("Alleen le&ge velden opvullen", "RBLeeg");
    FRBMetWaarde = radio("Alleen records met &waarde:", "RBMetWaarde");
    auto* recordGroep = new QButtonGroup(this);
    recordGroep->addButton(FRBAlle);
    recordGroep->addButton(FRBLeeg);
    recordGroep->addButton(FRBMetWaarde);
    FRBAlle->setChecked(true);
    FRBAan = Named<QRadioButton>(S("RBAan"), S("Aan"), this);
    FRBUit = Named<QRadioButton>(S("RBUit"), S("Uit"), this);
    auto* vlagGroep = new QButtonGroup(this);
    vlagGroep->addButton(FRBAan);
    vlagGroep->addButton(FRBUit);
    FRBUit->setChecked(true);
    // The mask for "Aan" has only the chosen bit set; the one for "Uit" has the bits of cAlleBits
    // without it. FBitNumber is -1 when no flag is chosen, and max() keeps that negative number
    // away from the bit functions.
    connect(FRBAan, &QRadioButton::clicked, this,
            Guarded([this] { FFlagMask = Qumoflags::SetBit(0, std::max(FBitNumber, 0)); }));
    connect(FRBUit, &QRadioButton::clicked, this,
            Guarded([this] { FFlagMask = Qumoflags::ClearBit(cAlleBits, std::max(FBitNumber, 0)); }));

    const char* const achtervoegsel[2] = {"Waarde", "Selectie"};
    QStackedWidget* paginas[2] = {nullptr, nullptr};
    // Round 0 builds the editors for the new value, round 1 the same set for the value that
    // selects records. The order of addWidget must match the pg constants, because ChooseField and
    // PageValue use those as page indexes.
    for (int i = 0; i < 2; ++i) {
        const QString suffix = S(achtervoegsel[i]);
        auto* pc = Named<QStackedWidget>(S("PC") + suffix, this);
        FETekst[i] = Named<QLineEdit>(S("ETekst") + suffix, pc);
        FLECode[i] = Named<TQumoLookupEdit>(S("LECode") + suffix, pc);
        FDEWaarde[i] = Basescreens::DateBox(pc, S("DE") + suffix);
        FSEGetal[i] = Named<QDoubleSpinBox>(S("SEGetal") + suffix, pc);
        FSEGetal[i]->setRange(-999999999.0, 999999999.0);
        FLESleutel[i] = Named<TQumoLookupEdit>(S("LESleutel") + suffix, pc);
        pc->addWidget(FETekst[i]);
        pc->addWidget(FLECode[i]);
        pc->addWidget(FDEWaarde[i]);
        pc->addWidget(FSEGetal[i]);
        pc->addWidget(FLESleutel[i]);
        paginas[i] = pc;
    }
    FPCWaarde = paginas[0];
    FPCSelectie = paginas[1];
    auto* vlagPagina = new QWidget(FPCWaarde);
    auto* vlagLayout = new QHBoxLayout(vlagPagina);
    vlagLayout->addWidget(FRBAan);
    vlagLayout->addWidget(FRBUit);
    vlagLayout->addStretch(1);
    FPCWaarde->addWidget(vlagPagina);
    // The selection value has no flag page: it shows the text page.
    FPCSelectie->setEnabled(false);

    auto* velden = new QFormLayout();
    auto* tabelLabel = new QLabel(S("Gegevens &uit"), this);
    tabelLabel->setBuddy(FCBTable);
    velden->addRow(tabelLabel, FCBTable);
    auto* veldLabel = new QLabel(S("&Veld"), this);
    veldLabel->setBuddy(FCBField);
    velden->addRow(veldLabel, FCBField);
    velden->addRow(FRBWaarde, FPCWaarde);
    velden->addRow(FRBLeegmaken);
    velden->addRow(FRBAlle);
    velden->addRow(FRBLeeg);
    velden->addRow(FRBMetWaarde, FPCSelectie);

    FBPrepare = Basescreens::ActionButton(this, FAPrepareExecute, S("BPrepareExecute"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FAAll, S("BAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FANothing, S("BNothing")));
    knoppen->addStretch(1);
    knoppen->addWidget(FBPrepare);
    knoppen->addWidget(Basescreens::ActionButton(this, FACancel, S("BCancel")));

    auto* midden = new QHBoxLayout();
    midden->addWidget(FGrid, 1);
    auto* wijziging = new QGroupBox(S("Wijziging"), this);
    wijziging->setLayout(velden);
    midden->addWidget(wijziging, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTopPanel);
    layout->addLayout(midden, 1);
    layout->addLayout(knoppen);
    resize(980, 600);
    UpdateActions();
}

TWijzigKlassikaalForm::~TWijzigKlassikaalForm() = default;

const std::vector<std::unique_ptr<TFieldInfo>>* TWijzigKlassikaalForm::FieldList(const QString& table) const
{
    // Looked up in upper case, the form in which BuildFieldList stores the key. Null means that no
    // list has been built for the table yet.
    const auto it = FFieldLists.find(table.toUpper());
    return it == FFieldLists.end() ? nullptr : &it->second;
}

void TWijzigKlassikaalForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    else
        FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    UpdateActions();
}

void TWijzigKlassikaalForm::UpdateActions()
{
    if (!FBPrepare)
        return;
    const bool rijen = CDSSelectKlassikaal->Active() && !CDSSelectKlassikaal->IsEmpty();
    // Processing needs a job, rows and a chosen field; preparing needs only an institution and a
    // valid date, so the field may be chosen before or after it.
    if (FPrepared)
        FAPrepareExecute->setEnabled(FJobID != -1 && rijen && !FTableName.isEmpty() && !FFieldName.isEmpty());
    else
        FAPrepareExecute->setEnabled(FInstellingID >= 0 && FDEDatum->Date().isValid());
    FACancel->setEnabled(FJobID != -1);
    FAAll->setEnabled(rijen);
    FANothing->setEnabled(rijen);
}

void TWijzigKlassikaalForm::InstellingChange()
{
    FInstellingID = FLEInstelling->GetLookupID();
    // Holds when no institution is chosen or its row is not found. ChooseField looks at the first
    // digit only, and this 9 passes its test for 3 or higher.
    FHoofdstructuur = S("999");
    if (FInstellingID >= 0) {
        if (!CDSSelectIS->Active())
            CDSSelectIS->Open();
        if (CDSSelectIS->Locate(S("IS_ID"), FInstellingID))
            FHoofdstructuur = CDSSelectIS->FieldByName(S("SC_HOOFDSTRUCTUUR"))->AsString();
    }
    UpdateActions();
}

void TWijzigKlassikaalForm::SetPrepared(bool prepared)
{
    FPrepared = prepared;
    Basescreens::SetTag(*FBPrepare, prepared ? 1 : 0);
    FAPrepareExecute->setText(prepared ? S("&Verwerken") : S("&Voorbereiden"));
    // The button shows the icon text.
    FAPrepareExecute->setIconText(FAPrepareExecute->text());
    // The group list belongs to one institution and date, and Execute sends both again with the
    // change. Locking the panel keeps them equal to what was prepared until Cancel.
    FTopPanel->setEnabled(!prepared);
    UpdateActions();
}

void TWijzigKlassikaalForm::PrepareExecute()
{
    if (FPrepared)
        Execute();
    else
        Prepare();
}

void TWijzigKlassikaalForm::Prepare()
{
    TCursorGuard wacht;
    FJobID = GetJobID();
    FJob10Ran = false;
    const QDate datum = FDEDatum->Date();
    // Job 13 must have made the rows for this ID before the dataset opens on them. SetPrepared
    // comes last, so an exception on the way leaves the button on its first step.
    ExecuteJob(JobKlasgroepSelectielijst, FJobID, CreateJobData({FInstellingID, datum, 0, S("-")}));
    CDSSelectKlassikaal->Close();
    CDSSelectKlassikaal->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSSelectKlassikaal->ParamByName(S("J_TYPERECORD"))->SetValue(0);
    CDSSelectKlassikaal->Open();
    SetPrepared(true);
}

// Turns the editor on the given page into the value the job gets; selection picks the second set
// of editors. A lookup without a choice and an invalid date become a null QVariant, but an empty
// text box gives an empty string.
QVariant TWijzigKlassikaalForm::PageValue(int page, bool selection) const
{
    const int i = selection ? 1 : 0;
    switch (page) {
    case pgTekst:
        return FETekst[i]->text();
    case pgCode: {
        const qint64 id = FLECode[i]->GetLookupID();
        return id == -1 ? QVariant() : QVariant(id);
    }
    case pgDatum: {
        const QDate date = FDEWaarde[i]->Date();
        return date.isValid() ? QVariant(date) : QVariant();
    }
    // The spin box holds a double for both number types. A decimal field sends that double,
    // another number field the rounded 64-bit integer, so 12.0 goes out as 12. FContents comes
    // from ChooseField.
    case pgGetal:
        return FContents == Datadictionary::fcDecimal ? QVariant(FSEGetal[i]->value())
                                                      : QVariant(qRound64(FSEGetal[i]->value()));
    case pgSleutel: {
        const qint64 id = FLESleutel[i]->GetLookupID();
        return id == -1 ? QVariant() : QVariant(id);
    }
    case pgVlag:
        return selection ? QVariant() : QVariant(FFlagMask);
    }
    return {};
}

void TWijzigKlassikaalForm::Execute()
{
    TCursorGuard wacht;
    // The job works with the ticks as the server has them, so a row still in edit is posted first
    // and the changes are then sent.
    if (CDSSelectKlassikaal->State() == dsEdit || CDSSelectKlassikaal->State() == dsInsert)
        CDSSelectKlassikaal->Post();
    CDSSelectKlassikaal->ApplyUpdates(0);
    const int page = FPCWaarde->currentIndex();
    const bool vlag = page == pgVlag;
    // 0 changes all records, 1 only those where the field is empty, 2 only those that hold the
    // selection value.
    const int keuze = FRBMetWaarde->isChecked() ? 2 : FRBLeeg->isChecked() ? 1 : 0;
    // The values go by position, so their order must stay as it is. Filling empty text fields with
    // "A" gives institution, date, table, field, "A", 1, null, null. The seventh is filled only
    // for choice 2, the eighth only for a flag, where it says on or off beside the mask in the
    // fifth.
    const QVariantList data{FInstellingID,
                            FDEDatum->Date(),
                            FTableName,
                            FFieldName,
                            FRBLeegmaken->isChecked() ? QVariant() : PageValue(page, false),
                            keuze,
                            keuze == 2 ? PageValue(FPCSelectie->currentIndex(), true) : QVariant(),
                            vlag ? QVariant(FRBAan->isChecked()) : QVariant()};
    // Set before the call, so that Cancel also cleans job 10 when it failed halfway.
    FJob10Ran = true;
    ExecuteJob(JobKlassikaalWijzigen, FJobID, CreateJobData(data));
    // Reached only when ExecuteJob did not throw. The job and the list stay open, so the next
    // change can use the same ticks.
    Qumodlg::MessageDlg(S("De leerlingrecords werden zonder fouten aangepast."), mtInformation, {mbOK}, 0);
}

void TWijzigKlassikaalForm::Cancel()
{
    if (FJobID == -1)
        return;
    // The ID is copied and the member cleared before anything else, so an UpdateActions during the
    // closes finds no job and a further Cancel returns at once.
    const int job = FJobID;
    FJobID = -1;
    CDSSelectKlassikaal->Close();
    CDSParamLookup->Close();
    CDSISParamLookup->Close();
    // The list came from job 13; job 10 only acted, but it is cleaned too
    // when it ran.
    CleanJob(JobKlasgroepSelectielijst, job, QVariant());
    if (FJob10Ran)
        CleanJob(JobKlassikaalWijzigen, job, QVariant());
    FJob10Ran = false;
    SetPrepared(false);
}

void TWijzigKlassikaalForm::SelectAll(bool selected)
{
    if (!CDSSelectKlassikaal->Active() || CDSSelectKlassikaal->IsEmpty())
        return;
    CDSSelectKlassikaal->SetSelectedField(S("J_BOOLEAN1"), selected);
}

QString TWijzigKlassikaalForm::FlagCaption(const QString& flagField, int bit)
{
    const QString veld = flagField.toUpper();
    const QStringList& standaard = veld == QLatin1String("LL_FLAGS")    ? Admflags::LeerlingFlags()
                                   : veld == QLatin1String("LL_FLAGS2") ? Admflags::LeerlingFlags2()
                                   : veld == QLatin1String("LB_FLAGS")  ? Admflags::LoopbaanFlags()
                                                                        : Admflags::InUitFlags();
    // Bits count from 1 and the list from 0, so bit 1 takes entry 0. Past the end value() gives an
    // empty string; if no description replaces it, TableChange shows the field name.
    const QString caption = standaard.value(bit - 1);
    // The LL and IU flag fields have a description list that can overrule the standard caption.
    // LB_FLAGS has none and keeps the standard one.
    TQumoParamClientDataset* lijst = nullptr;
    if (veld == QLatin1String("LL_FLAGS") || veld == QLatin1String("LL_FLAGS2"))
        lijst = CDSLLFlagDescriptions;
    else if (veld == QLatin1String("IU_FLAGS"))
        lijst = CDSIUFlagDescriptions;
    if (!lijst)
        return caption;
    if (!lijst->Active())
        lijst->Open();
    const QString code = S("VLAG%1").arg(bit);
    for (lijst->First(); !lijst->Eof(); lijst->Next()) {
        if (lijst->FieldByName(S("P_CODE"))->AsString().trimmed().toUpper() != code)
            continue;
        const QString eigen = lijst->FieldByName(S("P_OMSCHRIJVING"))->AsString();
        // A description whose only letters are "vlag" counts as not filled in: "Vlag 3" leaves
        // VLAG and the standard caption is used, while "Vlag sport" leaves VLAGSPORT and is
        // returned as it was typed.
        QString letters;
        for (const QChar c : eigen)
            if (c.isLetter())
                letters += c.toUpper();
        if (!eigen.trimmed().isEmpty() && letters != QLatin1String("VLAG"))
            return eigen;
        break;
    }
    return caption;
}

std::vector<std::unique_ptr<TFieldInfo>>& TWijzigKlassikaalForm::BuildFieldList(const QString& table)
{
    const QString sleutel = table.toUpper();
    // A list is built once per table and then reused. The items of FCBField hold indexes into it,
    // so its order must not change later. A flag description altered afterwards does not reach a
    // list that already exists.
    auto it = FFieldLists.find(sleutel);
    if (it != FFieldLists.end())
        return it->second;
    // The parents' captions name the parent fields.
    if (auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo())) {
        session->GetVaderCaption();
        session->GetMoederCaption();
    }
    QStringList velden = Datadictionary::GetTableFieldList(table);
    // Runs from the end to the start so that removeAt does not shift entries still to be visited.
    for (qsizetype i = velden.size() - 1; i >= 0; --i) {
        const QString veld = velden.at(i).toUpper();
        // Besides the fields never offered, this drops keys for which ChooseField would have no
        // source: an _FK field without an entry and an _FKP field without a parameter type. A name
        // ending in _FKP does not end in _FK, so the two tests do not overlap.
        const bool weg = Klassikaalvelden::NooitAangeboden(veld)
                         || (veld.endsWith(QLatin1String("_FK")) && Klassikaalvelden::ForeignKeyEntry(veld).isEmpty())
                         || (veld.endsWith(QLatin1String("_FKP")) && Datadictionary::FindParamType(veld).isEmpty());
        if (weg)
            velden.removeAt(i);
    }
    std::vector<std::unique_ptr<TFieldInfo>> lijst;
    for (const QString& veld : std::as_const(velden))
        lijst.push_back(std::make_unique<TFieldInfo>(veld));
    // A flag field is offered bit by bit, so several entries can share one field name. FBitNumber
    // tells them apart; code that reads the list takes a value of 0 or higher as the sign of a
    // flag.
    for (const Klassikaalvelden::TFlagVeld& flag : Klassikaalvelden::FlagVelden(table))
        for (int bit = 1; bit <= flag.LaatsteBit; ++bit) {
            if (!Klassikaalvelden::FlagBitAangeboden(flag.Veld, bit))
                continue;
            auto info = std::make_unique<TFieldInfo>(flag.Veld);
            info->FFlagName = FlagCaption(flag.Veld, bit);
            info->FBitNumber = bit;
            lijst.push_back(std::move(info));
        }
    const auto tekst = [](const TFieldInfo& info) {
        if (info.FBitNumber >= 0)
            return info.FFlagName;
        const QString naam = Datadictionary::GetFieldDisplayName(info.FFieldName);
        return naam.isEmpty() ? info.FFieldName : naam;
    };
    // Sorted on captions in the order of the user's language, so flags and ordinary fields end up
    // mixed. The stable sort keeps equal captions in the order in which they were built.
    std::stable_sort(lijst.begin(), lijst.end(), [&tekst](const auto& a, const auto& b) {
        return QString::localeAwareCompare(tekst(*a), tekst(*b)) < 0;
    });
    return FFieldLists.emplace(sleutel, std::move(lijst)).first->second;
}

void TWijzigKlassikaalForm::TableChange()
{
    const QString table = FCBTable->currentData().toString();
    // Choosing the current table again changes nothing, so the chosen field and the entered value
    // survive.
    if (table.isEmpty() || table == FTableName)
        return;
    FTableName = table;
    const auto& lijst = BuildFieldList(table);
    // Filling an empty combo box makes its first item current, which would run FieldChange for a
    // field nobody chose. The blocker keeps the box quiet until the index is back at -1.
    const QSignalBlocker stil(FCBField);
    FCBField->clear();
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const TFieldInfo& info = *lijst.at(i);
        QString naam = info.FBitNumber >= 0 ? info.FFlagName : Datadictionary::GetFieldDisplayName(info.FFieldName);
        if (naam.isEmpty())
            naam = info.FFieldName;
        FCBField->addItem(naam, static_cast<int>(i));
    }
    FCBField->setCurrentIndex(-1);
    // FieldChange did not see the box being emptied, so the old choice is cleared by hand. The
    // empty name keeps processing disabled until a field is chosen.
    FFieldName.clear();
    FBitNumber = -1;
    UpdateActions();
}

void TWijzigKlassikaalForm::FieldChange()
{
    const auto* lijst = FieldList(FTableName);
    // Without a current item the data are invalid and toInt() would give 0, the first entry; -1
    // makes the next test return instead.
    const int index = FCBField->currentData().isValid() ? FCBField->currentData().toInt() : -1;
    if (!lijst || index < 0 || index >= static_cast<int>(lijst->size()))
        return;
    const TFieldInfo& info = *lijst->at(static_cast<std::size_t>(index));
    // Bits of one flag field share its name, so the bit is compared too; otherwise a move from bit
    // 1 to bit 2 would pass for no change.
    if (info.FFieldName == FFieldName && info.FBitNumber == FBitNumber)
        return;
    // An EAbort ends the choice without a message, so its handler stands before the general one.
    // Other errors are shown as class name and text.
    try {
        ChooseField(info);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        Qumodlg::MessageDlg(KlasseVan(e) + S(" error raised, with message: ") + Boodschap(e), mtError, {mbOK}, 0);
    }
    UpdateActions();
}

void TWijzigKlassikaalForm::ChooseField(const TFieldInfo& info)
{
    const QString veld = info.FFieldName.toUpper();
    // A foreign-key field without entry cannot be chosen: refuse before
    // anything changes.
    if (veld.endsWith(QLatin1String("_FK")) && Klassikaalvelden::ForeignKeyEntry(veld).isEmpty())
        Qumoutils::RaiseClientError(S("Kan niet beslissen hoe veld \"%1\" te selecteren.").arg(info.FFieldName));
    FFieldName = info.FFieldName;
    FBitNumber = info.FBitNumber;
    const bool vlag = info.FBitNumber >= 0;
    // A flag is only switched on or off, for all records, so emptying, filling empty fields and
    // matching a value are not offered for it.
    FRBLeegmaken->setEnabled(!vlag);
    FRBLeeg->setEnabled(!vlag);
    FRBMetWaarde->setEnabled(!vlag);
    if (vlag) {
        // Matches "Uit", which is checked further on. setChecked does not fire clicked, so the
        // handler of that button does not set this mask.
        FFlagMask = Qumoflags::ClearBit(cAlleBits, info.FBitNumber);
        FRBLeegmaken->setChecked(false);
        FRBLeeg->setChecked(false);
        FRBMetWaarde->setChecked(false);
    }
    // Cleared for each new field, because only the last branch fills FContents and only the _FKP
    // branch fills FCodeType.
    FContents = -1;
    FCodeType.clear();
    int page = pgTekst;
    if (Klassikaalvelden::IsFlagVeld(veld)) {
        page = pgVlag;
        FRBUit->setChecked(true);
    } else if (veld.endsWith(QLatin1String("_FKP"))) {
        page = pgCode;
        QString type = Datadictionary::FindParamType(veld);
        TQumoParamClientDataset* codes = nullptr;
        // Types of class INST are looked up for one institution and need IS_ID as well; the other
        // types come from the general list.
        if (Datadictionary::GetParamClass(type) == QLatin1String("INST")) {
            CDSISParamLookup->Close();
            CDSISParamLookup->ParamByName(S("P_TYPE"))->SetValue(type);
            CDSISParamLookup->ParamByName(S("IS_ID"))->SetValue(FInstellingID);
            codes = CDSISParamLookup;
        } else {
            // From first digit 3 upward the type FINB is replaced by FINS: "311" looks up FINS and
            // "211" keeps FINB. An empty structure keeps it too, because a null QChar is not a
            // digit.
            const QChar eerste = FHoofdstructuur.isEmpty() ? QChar() : FHoofdstructuur.at(0);
            if (type.toUpper() == QLatin1String("FINB") && eerste.isDigit() && eerste.digitValue() >= 3)
                type = S("FINS");
            CDSParamLookup->SetParamType(type);
            codes = CDSParamLookup;
        }
        FCodeType = type;
        codes->Open();
        // Value and selection share one dataset and so offer the same codes. -1 removes a choice
        // left from an earlier field.
        for (TQumoLookupEdit* edit : FLECode) {
            edit->SetLookupDataSet(codes, S("P_ID"), S("P_CODE"));
            edit->SetLookupID(-1);
        }
    } else if (veld.endsWith(QLatin1String("_FK"))) {
        page = pgSleutel;
        // The entry is a comma-separated text: provider first, key field second, shown field last.
        // "A,B,C" opens A, stores B and shows C; with two parts the key field is also the one
        // shown.
        const QStringList entry = Klassikaalvelden::ForeignKeyEntry(veld).split(QLatin1Char(','));
        CDSLookup->Close();
        CDSLookup->SetProvName(entry.value(0));
        CDSLookup->Open();
        for (TQumoLookupEdit* edit : FLESleutel) {
            edit->SetLookupDataSet(CDSLookup, entry.value(1), entry.constLast());
            edit->SetLookupID(-1);
        }
    } else {
        FContents = Datadictionary::GetFieldContentsType(FTableName + S(".") + veld);
        switch (FContents) {
        case Datadictionary::fcInteger:
            page = pgGetal;
            // The same spin boxes serve both number types, so decimals and step are set at each
            // choice: 0 and 1 for an integer, 2 and 0.1 for a decimal.
            for (QDoubleSpinBox* box : FSEGetal) {
                box->setDecimals(0);
                box->setSingleStep(1);
                box->setValue(0);
            }
            break;
        case Datadictionary::fcText:
            page = pgTekst;
            for (QLineEdit* edit : FETekst)
                edit->clear();
            break;
        case Datadictionary::fcDate:
            page = pgDatum;
            for (TQumoDBDateEdit* edit : FDEWaarde)
                edit->SetDate(QDate::currentDate());
            break;
        case Datadictionary::fcDecimal:
            page = pgGetal;
            for (QDoubleSpinBox* box : FSEGetal) {
                box->setDecimals(2);
                box->setSingleStep(0.1);
                box->setValue(0);
            }
            break;
        default:
            Qumoutils::RaiseClientError(S("Kan niet beslissen hoe veld \"%1\" te selecteren.").arg(info.FFieldName));
        }
    }
    FPCWaarde->setCurrentIndex(page);
    FPCSelectie->setCurrentIndex(page == pgVlag ? pgTekst : page);
    // A new field starts again from "this value" and "all records", with the value editor open and
    // the selection editor closed to match.
    FRBWaarde->setChecked(true);
    FRBAlle->setChecked(true);
    FPCWaarde->setEnabled(true);
    FPCSelectie->setEnabled(false);
}

void TWijzigKlassikaalForm::OptionClick()
{
    FPCWaarde->setEnabled(FRBWaarde->isChecked());
    const bool vlag = FBitNumber >= 0;
    // Emptying a field and filling only empty fields do not go together. A click on "Leegmaken"
    // disables FRBLeeg, and if that was checked the choice moves to all records, so Execute sends
    // 0 instead of 1.
    FRBLeeg->setEnabled(FPCWaarde->isEnabled() && !vlag);
    if (!FRBLeeg->isEnabled() && FRBLeeg->isChecked())
        FRBAlle->setChecked(true);
    FPCSelectie->setEnabled(FRBMetWaarde->isChecked());
}

bool TWijzigKlassikaalForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Cancel cleans the jobs only once the base form has agreed to close; after a refusal the user
    // can go on with the prepared list.
    RunUserAction([this] { Cancel(); });
    return true;
}
