/*
 * Lists refunds to participants of one institution over a receipt period and turns the ticked ones
 * into a bank payment file, Belgian CODA or European SEPA XML. Ophalen fills the dataset, the tabs
 * and the date filter narrow it, and ticks collect in FSelectie by VWB_ID, apart from the rows.
 * Betaalopdracht lifts the filter, asks for account and file details, writes the file and then has
 * Markeer stamp the payments. A file whose stamping fails is removed again. Many methods walk the
 * one shared dataset cursor, so they note the current VWB_ID and go back to it.
 */
#include "Frmvwoterugbetalingen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dlgcodaextragegevens.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "db/Connection.h"
#include "checks/Bankiban.h"
#include "checks/Controles.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "formats/Bankwaarden.h"
#include "formats/Coda128.h"
#include "formats/Sepaoverschrijving.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Textcut.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr auto cTerugbetalingenProvider = "DSPVWOTerugbetalingen";
constexpr auto cInstellingProvider = "DSPISFiche";
constexpr auto cUsersProvider = "DSPUsers";
// Not opened here: NotifyEvent compares it with an event's sender to learn that participant data
// changed.
constexpr auto cCursistFicheProvider = "DSPVWOCursistFiche";
constexpr auto cMethodeType = "BETW";
constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegmaken = "Leegmaken";
constexpr auto cVorige = "Vorige";
// Bit in VWB_FLAGS that Markeer clears once a payment has gone into a file.
constexpr int cNogTeOntvangen = 1;
constexpr int cMaxDagen = 365;

// Date notation for the filter expressions built in SetBetwtypes and FilterTerugbetalingen; both
// must write dates the same way.
QString DatumTekst(const QDate& date) { return date.toString(S("dd/MM/yyyy")); }

using Veldtekst::Veld;

using Buddylabel::Label;

} // namespace

// Builds datasets first, then controls, then signal connections. The order matters: the handlers
// call UpdateKnoppen, which reads nearly all of the controls, so the dataset events that lead to
// it are also hooked up near the end.
TVWOTerugbetalingenForm::TVWOTerugbetalingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Terugbetalingen"));
    SetTabCaption(S("Terugbetalingen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    FTerugbetalingen = CreateClientDataSet(S(cTerugbetalingenProvider), S("CDSTerugbetalingen"));
    // Markeer posts a whole batch of rows and applies them itself in one call, so a failure can
    // still cancel the batch as a whole.
    FTerugbetalingen->SetAutoCommit(false);
    FTerugbetalingen->SetIDField(S("VWB_ID"));
    FTerugbetalingen->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    // The four calculated fields exist on the client alone and are filled by CalcTerugbetaling.
    // VWB_SELECTED mirrors FSelectie, so the ticks are no part of the payment record and are never
    // sent to the server as a change.
    FTerugbetalingen->AddCalcField(S("VWB_SELECTED"), TFieldType::ftBoolean);
    FTerugbetalingen->AddCalcField(S("VWB_ABS_BEDRAG"), TFieldType::ftCurrency);
    FTerugbetalingen->AddCalcField(S("VWB_ONTVANGENDOORINFO"), TFieldType::ftString, 120);
    FTerugbetalingen->AddCalcField(S("VWB_INCODADOORINFO"), TFieldType::ftString, 120);
    FTerugbetalingen->OnCalcFields = [this](TDataSet& ds) { CalcTerugbetaling(ds); };
    FTerugbetalingen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"VOO_CODE", "Code opleidingsvariant"},
                             {"VOO_OMSCHRIJVING", "Opleidingsvariant"},
                             {"VWB_ONTVANGENOP", "Ontvangen op"},
                             {"VWB_BEDRAG", "Bedrag"},
                             {"VWB_ABS_BEDRAG", "Terug te betalen"},
                             {"VP_CODE", "Vestigingsplaats"},
                             {"VP_NAAM", "Naam vestigingsplaats"},
                             {"LL_BANKREKENING", "Rekeningnummer"},
                             {"LL_BANKREKENINGBIC", "BIC"},
                             {"VWB_INCODAOP", "Opgenomen in coda op"},
                             {"VWB_ONTVANGENDOORINFO", "Ontvangen door"},
                             {"VWB_INCODADOORINFO", "Opgenomen in coda door"}});
        // Hidden from the user but still needed: the address fields go into the SEPA file, the
        // user ids feed the two calculated name columns, and VWB_ID is the key for ticks and
        // cursor restores.
        ds.HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "VOO_ID", "VWB_ID", "VP_ID", "LA_STRAAT",
                       "LA_STRAATNR", "LA_STRAATBUS", "GM_POSTNUMMER", "GM_DEELGEMEENTE", "LN_ISOCODE",
                       "VWB_VERANDERDDOOR", "VWB_VERANDERDOP", "VWB_FLAGS", "VWB_ONTVANGENDOOR", "VWB_INCODADOOR",
                       "VWB_SELECTED"});
        for (const char* veld : {"VWB_BEDRAG", "VWB_ABS_BEDRAG"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("#,##0.00"));
    };
    FDSTerugbetalingen = CreateDataSource(FTerugbetalingen);
    SetMainDataSource(FDSTerugbetalingen);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    Screenrights::NoRecordChanges(*this);

    FBetw = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cMethodeType)));
    FBetw->SetIndexFieldNames(S("P_CODE"));
    FInstellingData = CreateClientDataSet(S(cInstellingProvider), S("CDSInstelling"));
    FInstellingData->SetReadOnly(true);
    FUsers = CreateClientDataSet(S(cUsersProvider), S("CDSUsers"));
    FUsers->SetReadOnly(true);
    FUsers->SetIDField(S("U_ID"));

    AddFormLink(S("Fiche cursist"), S("Fiche cursist"), S("TVWOFicheCursistForm"), true);
    SetFieldsToParams({S("LL_ID")});

    // --- controls
    auto* boven = new QGridLayout();
    // This callback can reach UpdateKnoppen while the buttons below are still to be created, hence
    // the null test at the start of that method.
    FInstelling = Vwoinstellingkeuze::Keuze(this, S("SC_ID"), [this] { UpdateKnoppen(); });
    boven->addWidget(Label(S("&Instelling"), FInstelling), 0, 0);
    boven->addWidget(FInstelling, 0, 1, 1, 3);
    FBegin = Basescreens::DateBox(this, S("DEBegin"));
    FEind = Basescreens::DateBox(this, S("DEEind"));
    boven->addWidget(Label(S("Ontvangen op &van"), FBegin), 1, 0);
    boven->addWidget(FBegin, 1, 1);
    boven->addWidget(Label(S("t&ot"), FEind), 1, 2);
    boven->addWidget(FEind, 1, 3);
    FBetaalwijzen = Named<QListWidget>(S("CLBBetaalwijzen"), this);
    FBetaalwijzen->setMaximumHeight(110);
    boven->addWidget(Label(S("Betaal&wijzen"), FBetaalwijzen), 0, 4);
    boven->addWidget(FBetaalwijzen, 1, 4, 3, 1);
    FOphalen = Named<QPushButton>(S("BOphalen"), S(cOphalen), this);
    boven->addWidget(FOphalen, 0, 5);
    FType = Named<QComboBox>(S("CBType"), this);
    FType->addItems({S("Belgische"), S("Europese")});
    boven->addWidget(Label(S("T&ype"), FType), 2, 0);
    boven->addWidget(FType, 2, 1);
    FMarkeer = Basescreens::DateBox(this, S("DEMarkeer"));
    boven->addWidget(Label(S("Aanduiden als opgenomen in coda op"), FMarkeer), 2, 2);
    boven->addWidget(FMarkeer, 2, 3);
    FFilterdatum = Basescreens::DateBox(this, S("DEFilterdatum"));
    boven->addWidget(Label(S("Opgenomen in &coda op"), FFilterdatum), 3, 0);
    boven->addWidget(FFilterdatum, 3, 1);
    FFilteren = Named<QPushButton>(S("BFilteren"), S("&Filteren"), this);
    boven->addWidget(FFilteren, 3, 2);
    boven->setColumnStretch(6, 1);

    FPaginas = Named<QTabBar>(S("PCRekening"), this);
    FPaginas->addTab(S("Met rekeningnummer"));
    FPaginas->addTab(S("Zonder rekeningnummer"));

    FGrid = Named<TQumoDBgrid>(S("GRTerugbetalingen"), this);
    FGrid->SetDataSource(FDSTerugbetalingen);
    // The grid keeps its ticks in FSelectie by VWB_ID. Because of that a tick survives sorting,
    // filtering and reopening the dataset, and a row hidden by the filter can still be ticked.
    FGrid->SetCheckList(&FSelectie, S("VWB_ID"));
    FGrid->OnGetSortField = [this](QString& fieldName) { Dbchecks::DoLeerlingSortField(FTerugbetalingen, fieldName); };
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* knoppen = new QHBoxLayout();
    FAlles = Named<QPushButton>(S("BAlles"), S("A&lles selecteren"), this);
    FNiets = Named<QPushButton>(S("BNiets"), S("&Niets selecteren"), this);
    FBetaalopdracht = Named<QPushButton>(S("BBetaalopdracht"), S("&Betaalopdracht"), this);
    knoppen->addWidget(FAlles);
    knoppen->addWidget(FNiets);
    knoppen->addStretch();
    knoppen->addWidget(FBetaalopdracht);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FPaginas);
    layout->addWidget(FGrid, 1);
    layout->addLayout(knoppen);

    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    connect(FFilteren, &QPushButton::clicked, this, Guarded([this] { FilterTerugbetalingen(); }));
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    connect(FBetaalopdracht, &QPushButton::clicked, this, Guarded([this] { Betaalopdracht(); }));
    // Rows without an account number cannot be paid through a file, so on their tab the grid is
    // read-only and cannot be ticked. The filter has to follow the tab, because both tabs show the
    // same dataset.
    connect(FPaginas, &QTabBar::currentChanged, this, [this] {
        RunUserAction([this] {
            FGrid->SetReadOnly(FPaginas->currentIndex() == pZonderRekening);
            FilterTerugbetalingen();
        });
    });
    // The end date decides which payment methods are on offer, so the list is rebuilt on each
    // change of its text. That clears the ticks in it, which is why the buttons are updated
    // afterwards.
    connect(FEind, &QLineEdit::textChanged, this, [this] {
        RunUserAction([this] {
            SetBetwtypes();
            UpdateKnoppen();
        });
    });
    connect(FBegin, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    connect(FMarkeer, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    connect(FFilterdatum, &QLineEdit::editingFinished, this, Guarded([this] { FilterTerugbetalingen(); }));
    connect(FBetaalwijzen, &QListWidget::itemChanged, this, [this] { UpdateKnoppen(); });
    // The handler is connected after the items were added, so filling the box does not overwrite
    // CodaType. The item order is a contract: index 0 is the Belgian file, index 1 the European
    // one, and the same number is kept in the settings.
    connect(FType, &QComboBox::currentIndexChanged, this, [this](int index) {
        FCodagegevens.CodaType = index;
        UpdateKnoppen();
    });
    FTerugbetalingen->AfterScroll = [this](TDataSet&) { UpdateKnoppen(); };
    FTerugbetalingen->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };

    // Starts in the empty state. It must come after all controls exist, since it enables or
    // disables them and ends in UpdateKnoppen.
    EnableControls(false);
}

// SetBetwtypes walks FBetw and leaves the list empty while that dataset is closed, so the open
// comes first.
void TVWOTerugbetalingenForm::InitDataModule()
{
    FBetw->Open();
    FUsers->Open();
    SetBetwtypes();
}

void TVWOTerugbetalingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    UpdateKnoppen();
}

// Keeps the last file details in a subsection of their own, section plus ".Vorige", so the next
// payment dialog can start from them after a restart.
void TVWOTerugbetalingenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString vorige = section + QLatin1Char('.') + S(cVorige);
    ini.WriteString(vorige, S("Bestand"), FCodagegevens.bestandsnaam);
    ini.WriteString(vorige, S("Rekening"), FCodagegevens.rekeningnr);
    ini.WriteString(vorige, S("BIC"), FCodagegevens.BIC);
    ini.WriteString(vorige, S("Mededeling"), FCodagegevens.mededeling);
    ini.WriteInteger(vorige, S("Type"), FCodagegevens.CodaType);
}

void TVWOTerugbetalingenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString vorige = section + QLatin1Char('.') + S(cVorige);
    MoveOldSettings(ini, S(cVorige), vorige, {S("Bestand"), S("Rekening"), S("BIC"), S("Mededeling"), S("Type")});
    FCodagegevens.bestandsnaam = ini.ReadString(vorige, S("Bestand"), QString());
    FCodagegevens.rekeningnr = ini.ReadString(vorige, S("Rekening"), QString());
    FCodagegevens.BIC = ini.ReadString(vorige, S("BIC"), QString());
    FCodagegevens.mededeling = ini.ReadString(vorige, S("Mededeling"), QString());
    const int type = ini.ReadInteger(vorige, S("Type"), 0);
    // The stored number may be anything, so all but 1 fall back to 0, the Belgian type. The value
    // is then a valid index for the combo box.
    FCodagegevens.CodaType = type == 1 ? 1 : 0;
    FType->setCurrentIndex(FCodagegevens.CodaType);
}

// Reopens the list when a participant record was changed elsewhere, so that the next file uses the
// new account number. The ticks live in FSelectie and outlast the close. An empty list gives -1 as
// current id, and then no row is searched for afterwards.
void TVWOTerugbetalingenForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TQumoDBForm::NotifyEvent(event);
    // A participant file changed: its account or address may have.
    if (event.Sender.compare(S(cCursistFicheProvider), Qt::CaseInsensitive) != 0 || !FTerugbetalingen->Active())
        return;
    const qint64 huidig = FTerugbetalingen->IsEmpty() ? -1 : FTerugbetalingen->FieldByName(S("VWB_ID"))->AsLargeInt();
    FTerugbetalingen->Close();
    FTerugbetalingen->Open();
    if (huidig > 0)
        FTerugbetalingen->Locate(S("VWB_ID"), huidig);
    // A changed account number can move a row from one tab to the other, so the filter is set
    // again on the fresh data.
    FilterTerugbetalingen();
}

// The chosen school's SC_ID, or -1 when nothing is chosen; zero and negative ids count as nothing
// chosen.
int TVWOTerugbetalingenForm::SCID() const
{
    const qint64 id = FInstelling->GetLookupID();
    return id > 0 ? int(id) : -1;
}

// Translates the chosen SC_ID into the IS_ID that the server queries take. It uses the lookup's
// current row when that is the chosen school, and otherwise searches the list by key. The result
// is -1 without a choice, with a closed list, with either field absent, or when the key is not
// found.
int TVWOTerugbetalingenForm::ISID() const
{
    TDataSet* lijst = FInstelling->LookupDataSet();
    if (SCID() < 0 || !lijst || !lijst->Active())
        return -1;
    TField* sc = lijst->FindField(S("SC_ID"));
    TField* is = lijst->FindField(S("IS_ID"));
    if (!sc || !is)
        return -1;
    if (sc->AsInteger() == SCID())
        return is->AsInteger();
    const QVariant gevonden = lijst->Lookup(S("SC_ID"), SCID(), S("IS_ID"));
    return gevonden.isNull() ? -1 : gevonden.toInt();
}

// Fills the calculated columns of one row. It reads FSelectie and FUsers, so a change in either
// shows after the row is calculated again; Selecteer refreshes the dataset for that reason.
void TVWOTerugbetalingenForm::CalcTerugbetaling(TDataSet& ds)
{
    const qint64 id = ds.FieldByName(S("VWB_ID"))->AsLargeInt();
    ds.FieldByName(S("VWB_SELECTED"))->SetAsBoolean(FSelectie.Contains(int(id)));
    const TField* bedrag = ds.FieldByName(S("VWB_BEDRAG"));
    // Payments may be stored as negative amounts while a transfer needs a positive one, so the
    // sign is dropped: -25.50 becomes 25.50. A null amount becomes 0, which DoXML and CreateXML
    // treat as nothing to pay.
    Currency waarde = bedrag->IsNull() ? Currency(0) : Currency::FromDouble(bedrag->AsFloat());
    if (waarde < Currency(0))
        waarde = Currency::FromRaw(-waarde.Raw());
    ds.FieldByName(S("VWB_ABS_BEDRAG"))->SetAsCurrency(waarde);
    // Full name for a user id. Empty when the field is null, the user list is not open yet, or the
    // id is unknown.
    const auto gebruiker = [this](const TField* veld) {
        if (veld->IsNull() || !FUsers->Active())
            return QString();
        const QVariant naam = FUsers->Lookup(S("U_ID"), veld->AsInteger(), S("U_NAAMVOLLEDIG"));
        return naam.isNull() ? QString() : naam.toString();
    };
    ds.FieldByName(S("VWB_ONTVANGENDOORINFO"))->SetAsString(gebruiker(ds.FieldByName(S("VWB_ONTVANGENDOOR"))));
    // The name is shown together with a coda date; without that date the stored user id is
    // ignored.
    ds.FieldByName(S("VWB_INCODADOORINFO"))
        ->SetAsString(ds.FieldByName(S("VWB_INCODAOP"))->IsNull() ? QString()
                                                                  : gebruiker(ds.FieldByName(S("VWB_INCODADOOR"))));
}

// Rebuilds the tick list of payment methods, with FSLTypes as a parallel list of their ids: item i
// belongs to id i, which Ophalen depends on. Both are therefore cleared and filled together. Ticks
// set before are lost.
void TVWOTerugbetalingenForm::SetBetwtypes()
{
    FBetaalwijzen->clear();
    FSLTypes.clear();
    if (!FBetw->Active())
        return;
    const QDate begin = FBegin->Date();
    const QDate eind = FEind->Date();
    QString filter;
    // Keeps each method whose validity overlaps the period, even partly. With a period of
    // 15/12/2020 to 15/01/2021, a method valid from 01/01/2020 to 31/12/2020 stays, because it
    // starts before the end and ends after the begin. Until both dates are valid the filter is
    // empty and all methods are listed.
    if (begin.isValid() && eind.isValid())
        filter = S("(P_GELDIGVAN <= '") + DatumTekst(eind) + S("') AND (P_GELDIGTOT >= '") + DatumTekst(begin)
                 + S("')");
    FBetw->MaybeApplyFilter(filter);
    for (FBetw->First(); !FBetw->Eof(); FBetw->Next()) {
        auto* item = new QListWidgetItem(Veld(*FBetw, "P_CODE") + S(" - ") + Veld(*FBetw, "P_OMSCHRIJVING"),
                                         FBetaalwijzen);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        FSLTypes << FBetw->FieldByName(S("P_ID"))->AsInteger();
    }
    FBetw->First();
}

// Raises an error on a period the server should not be asked for. Equal dates pass. The limit
// counts days between the dates: 01/01/2023 to 01/01/2024 is 365 and passes, one day more is
// refused. Missing dates return quietly, as UpdateKnoppen keeps the button off without them.
void TVWOTerugbetalingenForm::Checks()
{
    const QDate begin = FBegin->Date();
    const QDate eind = FEind->Date();
    if (!begin.isValid() || !eind.isValid())
        return;
    if (begin > eind)
        Qumoutils::RaiseClientError(S("Einddatum ontvangen op moet groter zijn dan begindatum ontvangen op"));
    if (begin.daysTo(eind) > cMaxDagen)
        Qumoutils::RaiseClientError(
            S("Verschil tussen einddatum ontvangen op en begindatum ontvangen op is meer dan 365 dagen"));
}

// Switches between two states: choosing what to fetch, and working on what was fetched. The
// criteria are locked while a list is loaded, so they keep describing the rows on screen. The same
// button fetches or empties, and FOpgehaald tells OphalenClick which.
void TVWOTerugbetalingenForm::EnableControls(bool opgehaald)
{
    FOpgehaald = opgehaald;
    for (QWidget* w : std::initializer_list<QWidget*>{FInstelling, FBegin, FEind, FBetaalwijzen})
        w->setEnabled(!opgehaald);
    for (QWidget* w : std::initializer_list<QWidget*>{FType, FMarkeer, FFilterdatum})
        w->setEnabled(opgehaald);
    FOphalen->setText(S(opgehaald ? cLeegmaken : cOphalen));
    UpdateKnoppen();
}

// Derives every button state from the controls and the dataset. The action methods test these same
// states again (Ophalen, Selecteer and Betaalopdracht return when their button is disabled), so a
// condition changed here also changes when the action itself may run.
void TVWOTerugbetalingenForm::UpdateKnoppen()
{
    if (!FOphalen)
        return;
    bool aangevinkt = false;
    for (int i = 0; i < FBetaalwijzen->count(); ++i)
        aangevinkt = aangevinkt || FBetaalwijzen->item(i)->checkState() == Qt::Checked;
    const bool open = FTerugbetalingen->Active();
    // Emptying is always possible; fetching needs a school, at least one ticked payment method and
    // both dates.
    FOphalen->setEnabled(FOpgehaald || (SCID() > 0 && aangevinkt && FBegin->Date().isValid() && FEind->Date().isValid()));
    const bool metRekening = FPaginas->currentIndex() == pMetRekening;
    const bool rijen = open && !FTerugbetalingen->IsEmpty();
    FAlles->setEnabled(metRekening && rijen);
    FNiets->setEnabled(metRekening && rijen);
    FFilteren->setEnabled(open);
    // A payment file needs visible rows on the tab with account numbers and a valid marking date,
    // because Markeer writes that date in each paid row. It does not require a tick.
    FBetaalopdracht->setEnabled(rijen && FType->currentIndex() >= 0 && metRekening && FMarkeer->Date().isValid());
}

void TVWOTerugbetalingenForm::OphalenClick()
{
    if (FOpgehaald)
        Leegmaken();
    else
        Ophalen();
}

void TVWOTerugbetalingenForm::Ophalen()
{
    if (!FOphalen->isEnabled())
        return;
    Checks();
    QStringList ids;
    // Index i points at the same method in both lists; the second bound guards the lookup in
    // FSLTypes.
    for (int i = 0; i < FBetaalwijzen->count() && i < FSLTypes.size(); ++i)
        if (FBetaalwijzen->item(i)->checkState() == Qt::Checked)
            ids << QString::number(FSLTypes.at(i));
    Qumostatus::TCursorGuard wacht;
    FSelectie.Clear();
    FTerugbetalingen->Close();
    // The old filter belongs to the previous list. It is dropped before opening and set anew at
    // the end, once the tab is known.
    FTerugbetalingen->MaybeApplyFilter(QString());
    FTerugbetalingen->ParamByName(S("IS_ID"))->SetValue(ISID());
    FTerugbetalingen->ParamByName(S("BETW"))->SetValue(ids.join(u','));
    FTerugbetalingen->ParamByName(S("BEGINDATUM"))->SetValue(QDateTime(FBegin->Date(), QTime(0, 0)));
    // The end is the last millisecond of the day, so a payment received in the afternoon of the
    // end date is still included.
    FTerugbetalingen->ParamByName(S("EINDDATUM"))->SetValue(QDateTime(FEind->Date(), QTime(23, 59, 59, 999)));
    FTerugbetalingen->Open();
    EnableControls(true);
    // Changing the tab emits a signal that sets the grid and filter too, but not when this tab was
    // already current. The two steps after it cover that case.
    FPaginas->setCurrentIndex(pMetRekening);
    FGrid->SetReadOnly(false);
    FilterTerugbetalingen();
}

// Back to the choosing state. The ticks must go with the rows: ids left in FSelectie would show as
// ticked if a later fetch returned the same payments.
void TVWOTerugbetalingenForm::Leegmaken()
{
    FTerugbetalingen->Close();
    FSelectie.Clear();
    EnableControls(false);
}

// Shows the rows of the current tab. On the tab with account numbers an empty filter date means
// payments not yet in a file, and a date means those stamped with that day, for instance to make
// their file again. The other tab ignores the date.
void TVWOTerugbetalingenForm::FilterTerugbetalingen()
{
    if (!FTerugbetalingen->Active())
        return;
    QString filter;
    if (FPaginas->currentIndex() == pZonderRekening) {
        filter = S("(LL_BANKREKENING is null)");
    } else {
        filter = S("(LL_BANKREKENING is not null)");
        const QDate datum = FFilterdatum->Date();
        if (datum.isValid())
            filter += S(" and (VWB_INCODAOP = '") + DatumTekst(datum) + S("')");
        else
            filter += S(" and (VWB_INCODAOP is null)");
    }
    FTerugbetalingen->MaybeApplyFilter(filter);
    UpdateKnoppen();
}

// Ticks or unticks the rows the current filter shows; ticks on hidden rows stay as they were. The
// cursor returns to the row where the user was.
void TVWOTerugbetalingenForm::Selecteer(bool selected)
{
    if (!FAlles->isEnabled())
        return;
    const qint64 huidig = FTerugbetalingen->FieldByName(S("VWB_ID"))->AsLargeInt();
    for (FTerugbetalingen->First(); !FTerugbetalingen->Eof(); FTerugbetalingen->Next()) {
        const int id = FTerugbetalingen->FieldByName(S("VWB_ID"))->AsInteger();
        // Removes the id until it is no longer found, so that adding it next leaves exactly one
        // entry, also when the row was ticked already.
        while (FSelectie.Remove(id) >= 0) {
        }
        if (selected)
            FSelectie.Add(id);
    }
    FTerugbetalingen->Locate(S("VWB_ID"), huidig);
    // No record changed, just FSelectie, so the calculated tick column has to be worked out again.
    FTerugbetalingen->Refresh();
    FGrid->viewport()->update();
}

bool TVWOTerugbetalingenForm::ItemsSelected() const { return FSelectie.Count() > 0; }

// The ticked ids in the current sort order, as a separate list. Callers can thus move the cursor
// or edit rows while going through it. It sees filtered rows only and leaves the cursor at the
// end, so a caller who needs the old row must note it beforehand.
QList<qint64> TVWOTerugbetalingenForm::Aangevinkt()
{
    QList<qint64> ids;
    for (FTerugbetalingen->First(); !FTerugbetalingen->Eof(); FTerugbetalingen->Next()) {
        const qint64 id = FTerugbetalingen->FieldByName(S("VWB_ID"))->AsLargeInt();
        if (FSelectie.Contains(int(id)))
            ids << id;
    }
    return ids;
}

// Runs the whole payment: checks, dialog, file, marking. Each way out, a cancelled dialog or an
// exception included, empties the list, so the user fetches again before a next file and then sees
// the new coda dates.
void TVWOTerugbetalingenForm::Betaalopdracht()
{
    if (!FBetaalopdracht->isEnabled())
        return;
    // Whatever happens, the list closes and the selection is free again.
    const auto nadien = qScopeGuard([this] { Leegmaken(); });
    // Aangevinkt and Locate must reach all ticked rows, including those ticked under another
    // filter date. It also keeps rows in view in Markeer: with "VWB_INCODAOP is null" still
    // active, a row would drop out as soon as it got its date.
    FTerugbetalingen->MaybeApplyFilter(QString());
    const bool europees = FType->currentIndex() == 1;
    FCodagegevens.CodaType = europees ? 1 : 0;
    if (europees && !CheckBankrekening(true))
        return;
    if (!getCodaExtraGegevens(europees))
        return;
    if (europees)
        DoXML();
    else
        MaakCoda();
}

// A European transfer here needs the BIC of each receiver. All names without one are gathered into
// a single message, so the user can complete them in one go. The Belgian file does not use a BIC
// and passes at once.
bool TVWOTerugbetalingenForm::CheckBankrekening(bool europees)
{
    if (!europees)
        return true;
    QString namen;
    const qint64 huidig = FTerugbetalingen->FieldByName(S("VWB_ID"))->AsLargeInt();
    for (qint64 id : Aangevinkt()) {
        FTerugbetalingen->Locate(S("VWB_ID"), id);
        if (Veld(*FTerugbetalingen, "LL_BANKREKENINGBIC").trimmed().isEmpty())
            namen += S("\n") + Veld(*FTerugbetalingen, "LL_NAAM") + S(" ") + Veld(*FTerugbetalingen, "LL_VOORNAAM");
    }
    FTerugbetalingen->Locate(S("VWB_ID"), huidig);
    if (namen.isEmpty())
        return true;
    Qumodlg::ShowMessage(S("Volgende cursisten hebben geen BIC code:") + namen);
    return false;
}

// Asks for account, BIC, file name and message, starting from the previous answers. FCodagegevens
// changes only on OK, so a cancelled dialog leaves the remembered values alone. When
// OnCodaExtraGegevens is set it answers in place of the modal dialog.
bool TVWOTerugbetalingenForm::getCodaExtraGegevens(bool europees)
{
    TCodaExtraGegevensForm dialoog(this);
    dialoog.setWindowFlags(Qt::Dialog);
    dialoog.SetConnection(GetConnection());
    dialoog.InitDialog(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    dialoog.CBType()->setCurrentIndex(europees ? 1 : 0);
    dialoog.SetEuropees(europees);
    dialoog.SetInstelling(ISID());
    if (dialoog.CDSRekeningen() && !dialoog.CDSRekeningen()->Active())
        dialoog.CDSRekeningen()->Open();
    dialoog.SetRekening(FCodagegevens.rekeningnr);
    dialoog.SetBIC(FCodagegevens.BIC);
    dialoog.SetBestandsnaam(FCodagegevens.bestandsnaam);
    dialoog.SetMededeling(FCodagegevens.mededeling);
    const int antwoord = OnCodaExtraGegevens ? OnCodaExtraGegevens(dialoog) : dialoog.ShowModal();
    if (antwoord != mrOk)
        return false;
    FCodagegevens.BIC = dialoog.GetBIC();
    FCodagegevens.bestandsnaam = dialoog.GetBestandsnaam();
    FCodagegevens.rekeningnr = dialoog.Getrekening();
    FCodagegevens.mededeling = dialoog.GetMededeling();
    return true;
}

// Checks the account number of each ticked participant. CheckIban reports a bad one by raising, so
// a scope guard puts the cursor back in that case too.
void TVWOTerugbetalingenForm::CheckIBANNrs()
{
    const qint64 huidig = FTerugbetalingen->FieldByName(S("VWB_ID"))->AsLargeInt();
    const auto terug = qScopeGuard([this, huidig] { FTerugbetalingen->Locate(S("VWB_ID"), huidig); });
    for (qint64 id : Aangevinkt()) {
        FTerugbetalingen->Locate(S("VWB_ID"), id);
        Bankiban::CheckIban(Veld(*FTerugbetalingen, "LL_BANKREKENING").trimmed());
    }
}

// Forces the extension .XML and asks before overwriting. The dot is searched after the last slash
// or backslash, so a dot in a folder name does no harm: "C:/map.1/coda.txt" becomes
// "C:/map.1/coda.XML". The first dot counts, so "a.b.txt" becomes "a.XML". The new name is kept in
// FCodagegevens even when the user declines.
bool TVWOTerugbetalingenForm::CheckBestand()
{
    QString naam = FCodagegevens.bestandsnaam;
    const int map = std::max(naam.lastIndexOf(QLatin1Char('/')), naam.lastIndexOf(QLatin1Char('\\')));
    const int punt = naam.indexOf(QLatin1Char('.'), map + 1);
    naam = (punt >= 0 ? naam.left(punt) : naam) + S(".XML");
    FCodagegevens.bestandsnaam = naam;
    if (QFileInfo::exists(naam)
        && Qumodlg::MessageDlg(S("Het bestand bestaat reeds. Overschrijven?"), mtWarning, mbYesNo) != mrYes)
        return false;
    return true;
}

void TVWOTerugbetalingenForm::openinstellingsdata()
{
    FInstellingData->Close();
    FInstellingData->ParamByName(S("IS_ID"))->SetValue(ISID());
    FInstellingData->Open();
}

// Copies the payer's name and address from the open institution record into members for CreateXML,
// so openinstellingsdata must run first. A blank user-given name falls back to the school's name.
void TVWOTerugbetalingenForm::getinstellingsdata()
{
    TDataSet& d = *FInstellingData;
    fnaam = Veld(d, "IS_NAAMGEBRUIKER");
    if (fnaam.trimmed().isEmpty())
        fnaam = Veld(d, "SC_NAAM").trimmed();
    fstraat = Veld(d, "SC_STRAAT").trimmed() + S(" ") + Veld(d, "SC_STRAATNR");
    fgemeente = Veld(d, "GM_DEELGEMEENTE").trimmed();
    fland = Veld(d, "LN_ISOCODE").trimmed();
    fpostnr = Veld(d, "GM_POSTNUMMER").trimmed();
    finstnr = Veld(d, "SC_INSTELLINGSNUMMER").trimmed();
}

// Does all checks before anything is written: own IBAN and BIC, the participants' IBANs, whether
// any amount is above zero, and the overwrite question. It also sets fiban and the institution
// members that CreateXML reads, so CreateXML cannot be called on its own.
void TVWOTerugbetalingenForm::DoXML()
{
    // The whole compact IBAN: a foreign one is longer than a Belgian one.
    fiban = Bankiban::TrimIban(FCodagegevens.rekeningnr);
    Bankiban::CheckIban(fiban);
    Controles::ControleBic(FCodagegevens.BIC.trimmed(), S("Rekening ") + FCodagegevens.rekeningnr, true);
    CheckIBANNrs();
    bool overschrijving = false;
    const qint64 huidig = FTerugbetalingen->FieldByName(S("VWB_ID"))->AsLargeInt();
    for (qint64 id : Aangevinkt()) {
        FTerugbetalingen->Locate(S("VWB_ID"), id);
        overschrijving = overschrijving || FTerugbetalingen->FieldByName(S("VWB_ABS_BEDRAG"))->AsCurrency() != Currency(0);
    }
    FTerugbetalingen->Locate(S("VWB_ID"), huidig);
    if (!overschrijving) {
        Qumodlg::ShowMessage(S("Er zijn geen terugbetalingen om in het bestand op te nemen."));
        return;
    }
    if (!CheckBestand())
        return;
    openinstellingsdata();
    getinstellingsdata();
    CreateXML(FCodagegevens.bestandsnaam);
}

// Builds the transfers in memory, saves the file, then marks the payments. In this order a failed
// save leaves the payments unmarked.
void TVWOTerugbetalingenForm::CreateXML(const QString& fileName)
{
    Qumostatus::TCursorGuard wacht;
    TSepaOverschrijvingBestand sepa;
    sepa.Inspringing = 2;
    const QString naam = QFileInfo(fileName).fileName();
    const int punt = naam.indexOf(QLatin1Char('.'));
    // The writer cuts every text to its field and refuses what the bank
    // cannot take, naming the transfer.
    sepa.MsgId = punt >= 0 ? naam.left(punt) : naam;
    sepa.Aanmaak = QDateTime::currentDateTime();
    sepa.Initiator = fnaam;
    sepa.PmtInfId = finstnr;
    sepa.Uitvoering = QDate::currentDate();
    sepa.Debiteur = fnaam;
    sepa.DebiteurAdres.Land = fland;
    if (!fstraat.trimmed().isEmpty())
        sepa.DebiteurAdres.Lijnen << fstraat.trimmed();
    if (!fgemeente.isEmpty())
        sepa.DebiteurAdres.Lijnen << (fpostnr + S(" ") + fgemeente).trimmed();
    sepa.DebiteurIban = fiban.trimmed();
    sepa.DebiteurBic = FCodagegevens.BIC.trimmed();
    const QList<qint64> ids = Aangevinkt();
    const qint64 huidig = FTerugbetalingen->FieldByName(S("VWB_ID"))->AsLargeInt();
    // Counts the transfers written, not the ticked rows: zero amounts are skipped before it goes
    // up.
    int volgnummer = 0;
    for (qint64 id : ids) {
        FTerugbetalingen->Locate(S("VWB_ID"), id);
        TDataSet& d = *FTerugbetalingen;
        const Currency bedrag = d.FieldByName(S("VWB_ABS_BEDRAG"))->AsCurrency();
        if (bedrag == Currency(0))
            continue;
        ++volgnummer;
        TSepaOverschrijving o;
        // The number keeps the reference unique when one participant gets several refunds: LL_ID
        // 4711 as second transfer gives "4711-2".
        o.EndToEndId = Veld(d, "LL_ID") + S("-") + QString::number(volgnummer);
        o.Bedrag = bedrag;
        o.Bic = Veld(d, "LL_BANKREKENINGBIC").trimmed();
        o.Naam = (Veld(d, "LL_NAAM") + S(" ") + Veld(d, "LL_VOORNAAM")).trimmed();
        o.Adres.Land = Veld(d, "LN_ISOCODE").trimmed();
        o.Adres.Lijnen << (Veld(d, "LA_STRAAT") + S(" ") + Veld(d, "LA_STRAATNR") + S(" ") + Veld(d, "LA_STRAATBUS")).trimmed()
                       << (Veld(d, "GM_POSTNUMMER").trimmed() + S(" ") + Veld(d, "GM_DEELGEMEENTE")).trimmed();
        o.Iban = Veld(d, "LL_BANKREKENING");
        if (!FCodagegevens.mededeling.trimmed().isEmpty())
            o.Mededeling = FCodagegevens.mededeling;
        sepa.Overschrijvingen << o;
    }
    FTerugbetalingen->Locate(S("VWB_ID"), huidig);
    sepa.SaveToFile(fileName);
    try {
        // The list still holds the rows skipped for a zero amount, so those are marked as well and
        // leave the list of open refunds.
        Markeer(ids);
    } catch (...) {
        // A file whose payments were not marked would be paid twice.
        QFile::remove(fileName);
        throw;
    }
    if (sepa.Vervangen() > 0)
        Qumodlg::ShowMessage(Bankwaarden::VervangenMelding(sepa.Vervangen()));
}

// Builds the Belgian file: one opening record, one or two records per payment and a closing
// record. They are created in file order. All account numbers are converted while building in
// memory, so an exception there comes before the file and before any marking.
void TVWOTerugbetalingenForm::MaakCoda()
{
    // Every check first: a wrong account stops the file before anything is
    // marked.
    const QString bban = Bankiban::IBANtoBBank(FCodagegevens.rekeningnr);
    openinstellingsdata();
    TDataSet& inst = *FInstellingData;
    const QString& m = FCodagegevens.mededeling;
    // A record holds 53 characters of the message, so a longer text continues in a second record
    // per payment. Text beyond that second part is not written.
    const QString mededeling1 = Textcut::Cut(m, 53);
    const QString mededeling2 = Textcut::Cut(Textcut::Rest(m, 53), 53);

    TCodaZending zending;
    auto* bericht = new TCodaBericht(&zending);
    auto* begin = TZendingLijn::Create<TCodaBeginOpname>(&zending, bericht);
    begin->SetDatumOpmaak(QDate::currentDate());
    // A Belgian account number starts with its three-digit bank code: 539007547034 gives 539.
    begin->SetCodenummerBank(TNumeric3(bban.left(3).toInt()));
    begin->SetNaam(Textcut::Cut(Veld(inst, "IS_NAAMGEBRUIKER"), 26));
    QString adres = Veld(inst, "SC_STRAAT") + S(" ") + Veld(inst, "SC_STRAATNR");
    if (!inst.FieldByName(S("SC_STRAATBUS"))->IsNull())
        adres += S("/") + Veld(inst, "SC_STRAATBUS");
    begin->SetAdres(Textcut::Cut(adres, 26));
    begin->SetLokaliteit(Textcut::Cut(Veld(inst, "GM_DEELGEMEENTE"), 22));
    begin->SetPostnummer(Veld(inst, "GM_POSTNUMMER").left(4));
    begin->SetRekeningNummer(bban.toLongLong());

    const QList<qint64> ids = Aangevinkt();
    const qint64 huidig = FTerugbetalingen->FieldByName(S("VWB_ID"))->AsLargeInt();
    int volgnummer = 0;
    for (qint64 id : ids) {
        FTerugbetalingen->Locate(S("VWB_ID"), id);
        TDataSet& d = *FTerugbetalingen;
        // Both records of one payment carry the same number, so it goes up per payment and not per
        // record.
        ++volgnummer;
        auto* een = TZendingLijn::Create<TCodaGegevensOpname1>(&zending, bericht);
        een->SetVolgnummer(TNumeric4(volgnummer));
        een->SetAardcode(3);
        een->SetRekeningNummer(Bankiban::IBANtoBBank(Veld(d, "LL_BANKREKENING")).toLongLong());
        const Currency bedrag = d.FieldByName(S("VWB_ABS_BEDRAG"))->AsCurrency();
        // Adding 50 before the integer division by 100 rounds to the nearest unit instead of
        // cutting off: raw 123450 gives 1235, raw 123449 gives 1234. This holds because
        // VWB_ABS_BEDRAG is never negative.
        een->SetBedrag((bedrag.Raw() + 50) / 100);
        een->SetBegunstigde(Textcut::Cut((Veld(d, "LL_NAAM") + S(" ") + Veld(d, "LL_VOORNAAM")), 26));
        een->SetMededeling(mededeling1);
        if (!mededeling2.isEmpty()) {
            auto* twee = TZendingLijn::Create<TCodaGegevensOpname2>(&zending, bericht);
            twee->SetVolgnummer(TNumeric4(volgnummer));
            twee->SetMededeling(mededeling2);
        }
    }
    FTerugbetalingen->Locate(S("VWB_ID"), huidig);
    auto* eind = TZendingLijn::Create<TCodaEindOpname>(&zending, bericht);
    eind->SetAfgever(0);
    // The reference is the file name without its folder, cut at 12 characters: "terugbetaling.txt"
    // becomes "terugbetalin".
    eind->Setreferte(QFileInfo(FCodagegevens.bestandsnaam).fileName().left(12));
    const QString pad = FCodagegevens.bestandsnaam;
    zending.SaveToFile(pad);
    try {
        // As with the XML file, the file may stay only if its payments were marked; otherwise the
        // same refunds would be offered for payment again.
        Markeer(ids);
    } catch (...) {
        QFile::remove(pad);
        throw;
    }
}

// Stamps the payments with the chosen coda date and the user, and applies them together. Rows that
// are not found are skipped. On any error the pending changes are cancelled and the exception goes
// on to the caller, which relies on it to remove the file.
void TVWOTerugbetalingenForm::Markeer(const QList<qint64>& ids)
{
    const QDate datum = FMarkeer->Date();
    const int gebruiker = GetConnection() ? GetConnection()->UserID() : -1;
    try {
        for (qint64 id : ids) {
            if (!FTerugbetalingen->Locate(S("VWB_ID"), id))
                continue;
            FTerugbetalingen->Edit();
            FTerugbetalingen->FieldByName(S("VWB_INCODAOP"))->SetValue(datum);
            FTerugbetalingen->FieldByName(S("VWB_INCODADOOR"))->SetAsInteger(gebruiker);
            TField* vlaggen = FTerugbetalingen->FieldByName(S("VWB_FLAGS"));
            // Clears the one flag and keeps the others: 5 becomes 4, and 4 stays 4.
            vlaggen->SetAsInteger(vlaggen->AsInteger() & ~cNogTeOntvangen);
            FTerugbetalingen->Post();
        }
        // The argument 0 tolerates no errors. A failed update comes back as a count, so it is
        // turned into an exception to reach the handler below.
        if (FTerugbetalingen->ApplyUpdates(0) > 0)
            Qumoutils::RaiseServerError(S("De betalingen konden niet aangeduid worden."));
    } catch (...) {
        FTerugbetalingen->CancelUpdates();
        throw;
    }
}
