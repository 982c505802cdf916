/*
 * Shows the LED answer stored for one student as a tree of certificates that can be narrowed by
 * supplier and authenticity, and consults LED again when that answer is missing or too old.
 * Opening the dataset drives the screen: AfterOpen fills the supplier box and the tree, refreshes
 * the action and queues one age check for the student. The check and the button both end in
 * RaadpleegLED, which runs the modal dialog and then reopens the dataset, so a new answer comes in
 * along the same path. A preference page switches the automatic check on or off through a flag
 * kept on the form.
 */
#include "Frmvwocursistled.h"

#include "Dlgvworaadpleegled.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr auto cLEDProvider = "DSPVWOSelectLeerlingLED";
constexpr auto cOldSection = "Settings";
constexpr auto cControleKey = "ControleLED";
// The comparison is strict: an answer of 30 days old is still accepted, one of 31 days is
// consulted again.
constexpr int cMaxDagen = 30;
} // namespace

TVWOCURSISTLEDFORM::TVWOCURSISTLEDFORM(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Studiebewijzen LED databank"));
    SetTabCaption(S("Studiebewijzen LED"));
    FLED = CreateClientDataSet(S(cLEDProvider), S("CDSLED"));
    FLED->SetIDField(S("LL_ID"));
    FLED->AddCalcField(S("LLNAAMCOMPLEET"), TFieldType::ftString, 82);
    FLED->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LLNAAMCOMPLEET"))
            ->SetAsString(dataSet.FieldByName(S("LL_NAAM"))->AsString() + S(" ")
                          + dataSet.FieldByName(S("LL_VOORNAAM"))->AsString());
    };
    FLED->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LED_DATUMRAADPLEGING", "Laatste raadpleging"},
                                  {"LLNAAMCOMPLEET", "LED gegevens voor"}});
        dataSet.FieldByName(S("LED_DATUMRAADPLEGING"))->SetDisplayFormat(S("dd/mm/yyyy"));
        AfterOpen();
    };
    // The document goes with the rows it was read from.
    FLED->BeforeClose = [this](TDataSet&) { FXML = QDomDocument(); };
    // BepaalINSZ reads the current row, so the action has to be judged again whenever that row
    // changes.
    FLED->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    SetMasterKey(FLED, S("LL_ID"));
    FDSLED = CreateDataSource(FLED);
    SetMainDataSource(FDSLED);

    FARaadpleeg = Named<QAction>(S("ARaadpleegLED"), S("Raadpleeg &LED databank"), this);
    // Stays off until UpdateActions has seen the rights, the institution and a usable number.
    FARaadpleeg->setEnabled(false);
    connect(FARaadpleeg, &QAction::triggered, this, Guarded([this] { RaadpleegLED(); }));

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGridLayout;
    auto* laatste = new QLabel(S("Laatste raadpleging:"), this);
    auto* datum = Named<TQumoDBEdit>(S("EDDatumRaadpleging"), this);
    datum->Bind(FDSLED, S("LED_DATUMRAADPLEGING"));
    datum->setReadOnly(true);
    auto* voor = new QLabel(S("LED gegevens voor:"), this);
    auto* naam = Named<TQumoDBEdit>(S("EDNaamCompleet"), this);
    naam->Bind(FDSLED, S("LLNAAMCOMPLEET"));
    naam->setReadOnly(true);
    auto* knop = Named<QToolButton>(S("BRaadpleegLED"), this);
    // As default action it also gives the button its text and enabled state, so UpdateActions only
    // has to touch the action.
    knop->setDefaultAction(FARaadpleeg);
    knop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    kop->addWidget(laatste, 0, 0);
    kop->addWidget(datum, 0, 1);
    kop->addWidget(voor, 1, 0);
    kop->addWidget(naam, 1, 1);
    kop->addWidget(knop, 0, 2, 2, 1);
    kop->setColumnStretch(1, 1);
    layout->addLayout(kop);

    auto* filter = Named<QGroupBox>(S("GBFilter"), S("Filter studiebewijzen..."), this);
    auto* filterLayout = new QHBoxLayout(filter);
    CBAuthentiek = new QCheckBox(S("Toon enkel authentieke studiebewijzen"), filter);
    CBAuthentiek->setObjectName(S("CBAuthentiek"));
    auto* leverancier = new QLabel(S("Leverancier"), filter);
    CBLeverancier = new QComboBox(filter);
    CBLeverancier->setObjectName(S("CBLeverancier"));
    leverancier->setBuddy(CBLeverancier);
    filterLayout->addWidget(CBAuthentiek);
    filterLayout->addWidget(leverancier);
    filterLayout->addWidget(CBLeverancier, 1);
    layout->addWidget(filter);

    FTree = Named<QTreeWidget>(S("TVBewijzen"), this);
    FTree->setHeaderHidden(true);
    layout->addWidget(FTree, 1);

    // A supplier filters once one is chosen; the box always does.
    connect(CBLeverancier, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when the box has no selection, and then there is no supplier to filter
        // on.
        if (index >= 0)
            RunUserAction([this] { Filter(); });
    });
    connect(CBAuthentiek, &QCheckBox::toggled, this, Guarded([this] { Filter(); }));
}

void TVWOCURSISTLEDFORM::DoSetMasterBrowser(TDataSource* master)
{
    // The institution of the list the tab sits under.
    // The source may go before the tab: it then forgets it.
    *FISDS = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    // The callback holds only a weak reference to the shared pointer cell. If the form has gone
    // first, lock() yields nothing and no freed memory is written; otherwise the cell becomes null
    // and MasterISID returns 0.
    if (*FISDS)
        (*FISDS)->AddFreeNotification([weak = std::weak_ptr<TDataSource*>(FISDS)](TDataSource&) {
            if (const auto ref = weak.lock())
                *ref = nullptr;
        });
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateActions();
}

// Gives 0 for every case without a usable institution: no source, a closed dataset, a missing
// field or a null value. UpdateActions relies on this by asking for a value above 0.
int TVWOCURSISTLEDFORM::MasterISID() const
{
    const TDataSource* source = *FISDS;
    if (!source || !source->DataSet() || !source->DataSet()->Active())
        return 0;
    const TField* field = source->DataSet()->FindField(S("IS_ID"));
    return field && !field->IsNull() ? field->AsInteger() : 0;
}

QString TVWOCURSISTLEDFORM::BepaalINSZ() const
{
    if (!FLED->Active() || FLED->IsEmpty())
        return QString();
    const QString rr = FLED->FieldByName(S("LL_RIJKSREGISTERNR"))->AsString();
    const QString bis = FLED->FieldByName(S("LL_BISNUMMER"))->AsString();
    // The national register number goes before the bis number, and only the length is tested. With
    // an rr of 11 characters bis is ignored; with an empty rr and a bis of 11 characters bis is
    // used; if neither has 11 the result is empty and the action stays off.
    return rr.size() == 11 ? rr : bis.size() == 11 ? bis : QString();
}

void TVWOCURSISTLEDFORM::UpdateActions()
{
    const int schrijven = RightInsert | RightEdit | RightDelete;
    // One of the three write rights is enough, but the institution and the number are both
    // required as well.
    FARaadpleeg->setEnabled((RightsMask() & schrijven) != 0 && MasterISID() > 0 && !BepaalINSZ().isEmpty());
}

void TVWOCURSISTLEDFORM::AfterOpen()
{
    ToonAntwoord();
    UpdateActions();
    const int id = FLED->IsEmpty() ? 0 : FLED->FieldByName(S("LL_ID"))->AsInteger();
    // RaadpleegLED reopens the dataset and so comes back here with the same id; this test keeps
    // that from starting another check. Only the last id is kept: opening students 5, 8 and 5
    // again queues three checks.
    if (id == 0 || id == FGecontroleerd)
        return;
    FGecontroleerd = id;
    // After the opening has finished: the consultation is a modal dialog.
    QTimer::singleShot(0, this, [this, id] {
        // The dataset may have closed or moved to another student before the timer fires, so the
        // check runs only if the row is still the one it was queued for.
        if (FLED->Active() && !FLED->IsEmpty() && FLED->FieldByName(S("LL_ID"))->AsInteger() == id)
            RunUserAction([this] { Controle(); });
    });
}

int TVWOCURSISTLEDFORM::Ouderdom(const QDate& raadpleging, const QDate& today)
{
    // Days from the consultation to today, with -1 for a date that is empty or invalid: 1 March to
    // 31 March gives 30.
    return raadpleging.isValid() ? int(raadpleging.daysTo(today)) : -1;
}

void TVWOCURSISTLEDFORM::Controle()
{
    if (!FDoeControleLED)
        return;
    const QDate datum = FLED->FieldByName(S("LED_DATUMRAADPLEGING"))->AsDate();
    const int dagen = Ouderdom(datum, QDate::currentDate());
    // No answer yet counts as too old.
    if (dagen == -1 || dagen > cMaxDagen)
        RaadpleegLED();
}

void TVWOCURSISTLEDFORM::ToonAntwoord()
{
    {
        // Clearing and filling the box changes its index, which would run Filter halfway through.
        // Signals are blocked here and at the refill, and Filter is called once explicitly
        // afterwards.
        const QSignalBlocker blocker(CBLeverancier);
        CBLeverancier->clear();
    }
    FTree->setUpdatesEnabled(false);
    FTree->clear();
    FXML = QDomDocument();
    FXML.appendChild(FXML.createProcessingInstruction(S("xml"), S("version=\"1.0\"")));
    const QString data = FLED->IsEmpty() ? QString() : FLED->FieldByName(S("LED_DATA"))->AsString();
    if (!data.isEmpty()) {
        FXML.setContent(data);
        {
            const QSignalBlocker blocker(CBLeverancier);
            // Adding items to an empty combo box selects the first one, so the Filter call below
            // starts with that entry's text.
            CBLeverancier->addItems(Vwoled::Leveranciers(data));
        }
        try {
            Filter();
        } catch (...) {
            // Without this a failing Filter would leave the tree with painting switched off.
            FTree->setUpdatesEnabled(true);
            throw;
        }
    }
    FTree->setUpdatesEnabled(true);
}

void TVWOCURSISTLEDFORM::Filter()
{
    // Read again from the stored answer each time.
    const QString data = FLED->Active() && !FLED->IsEmpty() ? FLED->FieldByName(S("LED_DATA"))->AsString() : QString();
    if (data.isEmpty()) {
        FTree->clear();
        return;
    }
    Vwoled::VulBoom(*FTree, Vwoled::Filter(data, CBLeverancier->currentText(), CBAuthentiek->isChecked()));
}

void TVWOCURSISTLEDFORM::RaadpleegLED()
{
    if (!FLED->Active() || FLED->IsEmpty())
        return;
    FINSZ = BepaalINSZ();
    {
        // The inner block destroys the dialog before the dataset it was filled from is closed and
        // reopened.
        TVWORaadpleegLEDForm dialog(this);
        dialog.SetConnection(GetConnection());
        dialog.Init(FINSZ, FLED->FieldByName(S("LL_NAAM"))->AsString(), FLED->FieldByName(S("LL_VOORNAAM"))->AsString(),
                    FLED->FieldByName(S("LL_ID"))->AsInteger(), MasterISID(), DMQumo());
        dialog.ShowModal();
    }
    // What the consultation stored.
    FLED->Close();
    // Done however the dialog ended. The reopening runs AfterOpen, which rebuilds the supplier box
    // and the tree from the stored answer.
    FLED->Open();
}

TSettingsFrameClass TVWOCURSISTLEDFORM::SettingsFrameClass() const
{
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TVWOCursistLEDPrefsFrame(parent); }));
}

void TVWOCURSISTLEDFORM::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S(cControleKey), FDoeControleLED);
}

void TVWOCURSISTLEDFORM::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the ReadBool below, which looks only in the form's own section.
    MoveOldSettings(ini, S(cOldSection), section, {S(cControleKey)});
    // The check is on when the key is absent.
    FDoeControleLED = ini.ReadBool(section, S(cControleKey), true);
}

// --- the preference page

TVWOCursistLEDPrefsFrame::TVWOCursistLEDPrefsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("TVWOCursistLEDPrefsFrame"));
    auto* layout = new QVBoxLayout(this);
    // The 30 days in this caption are plain text, not taken from cMaxDagen, so the two must be
    // changed together.
    FControle =
        Named<QCheckBox>(S("CBControleLED"), S("&Controle op nieuwe LED indien ouder dan 30 dagen"), this);
    layout->addWidget(FControle);
    layout->addStretch(1);
}

QString TVWOCursistLEDPrefsFrame::GetTabCaption()
{
    return S("VWO: cursist LED databank");
}

void TVWOCursistLEDPrefsFrame::Load()
{
    if (auto* screen = FormAs<TVWOCURSISTLEDFORM>())
        FControle->setChecked(screen->DoeControleLED());
}

bool TVWOCursistLEDPrefsFrame::Modified()
{
    auto* screen = FormAs<TVWOCURSISTLEDFORM>();
    // Without a screen to compare with, nothing counts as modified.
    return screen && FControle->isChecked() != screen->DoeControleLED();
}

void TVWOCursistLEDPrefsFrame::Save()
{
    // Only hands the choice to the form; DoSaveQumoFormSettings is what writes the flag to the ini
    // file.
    if (auto* screen = FormAs<TVWOCURSISTLEDFORM>())
        screen->SetDoeControleLED(FControle->isChecked());
}
