/*
 * Lists the notifications of one organisational unit, filtered by dates, people, type, status or
 * batch. Fetch checks the dates and opens one of two datasets: the plain selection, or, for the
 * communication failure status, a list prepared by a job in which the user ticks rows to send
 * again. FActiveDataSet points at the list in use and feeds the details tab. While a list is open
 * the filters are locked; Clear closes it and frees them. LevelOf describes the four kinds of
 * unit, and each derived constructor hands its description to SetNiveau once the base constructor
 * has built the screen.
 */
#include "Frmpersonaoverzicht.h"

#include "Personascherm.h"
#include "Adminprefs.h"
#include "Frapersonameldingviewer.h"
#include "Frmpersonaversturen.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "persona/PersonaJobdata.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Personascherm;

namespace {

constexpr auto cCommFoutProvider = "DSPPersonaCommFout";
// The tags sort the controls on the filter panel. Filter controls are locked while a list is open
// and emptied by ResetFilters, fixed ones are locked but keep their value, and resend ones are
// skipped by both and shown or hidden by ShowResendButtons.
constexpr int cTagFilter = 0;
constexpr int cTagVast = 1;
constexpr int cTagResend = -3;
// Bit 1 of PEM_FLAGS: the notification was signed digitally.
constexpr int cDigiSignBit = 1;

// Runs a handler when the watched editor gets the focus.
class TFocusWatcher : public QObject
{
public:
    // The handler must not be empty, since it is called without a check. The parent owns the
    // watcher, so it lives as long as the lookup edit it is made for.
    TFocusWatcher(QObject* parent, std::function<void()> handler) : QObject(parent), FHandler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The handler runs before the editor itself sees the event. The event is then passed on,
        // because returning true here would keep the focus change from the editor.
        if (event->type() == QEvent::FocusIn)
            FHandler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FHandler;
};

// Column order shared by both lists; SetFields puts J_BOOLEAN1 in front of it for the resend list.
// MeldingType, Status, PEM_DIGISIGN and Omgeving are calculated fields, so they must also be added
// to both datasets in the constructor and filled in CalcFields.
const char* const cColumns[] = {"PS_NAAM",          "PS_VOORNAAM",   "PS_STAMBOEKNUMMER", "PS_CODE",
                                "MeldingType",      "Status",        "PEM_DIGISIGN",      "AANGEMAAKTDOOR",
                                "PEM_AANGEMAAKTOP", "IS_CODE",       "VERZONDERDOOR",     "PEM_VERZONDENOP",
                                "PEM_PERSONAMELDINGBATCH_FK", "Omgeving"};

} // namespace

// --- rules

QString TPersonaOverzichtMeldingenBaseForm::CheckDates(const QDate& verzondenVan, const QDate& verzondenTot,
                                                       const QDate& aangemaaktVan, const QDate& aangemaaktTot)
{
    // Returns the first complaint found, or an empty string when the dates will do. One complete
    // range is enough; the other may stay empty.
    if (verzondenVan.isNull() && verzondenTot.isNull() && aangemaaktVan.isNull() && aangemaaktTot.isNull())
        return S("Aangemaakt tussen of verzonden tussen moet een datum bereik hebben");
    // One empty side of a range that is filled counts as too long a range.
    const auto tooLong = [](const QDate& van, const QDate& tot) {
        // An empty range is no filter, so its length does not matter.
        if (van.isNull() && tot.isNull())
            return false;
        // The null tests have to come first: daysTo gives 0 when a date is invalid, which would
        // let a half-filled range pass as a short one. The absolute value leaves reversed dates to
        // the order check below: from 10 March to 1 March is -9 days and counts as 9.
        return van.isNull() || tot.isNull() || std::abs(van.daysTo(tot)) > MaxDagen;
    };
    const QString range = S("Er mogen maximaal %d dagen tussen %s en %s liggen");
    if (tooLong(verzondenVan, verzondenTot))
        return Sysutils::Format(range, {MaxDagen, S("verzonden van"), S("verzonden tot")});
    if (tooLong(aangemaaktVan, aangemaaktTot))
        return Sysutils::Format(range, {MaxDagen, S("aangemaakt van"), S("aangemaakt tot")});
    const QString order = S("%s moet na %s liggen");
    // After the length checks a range is either complete or wholly empty, so the null tests here
    // skip the empty one. Equal dates pass, which allows a range of a single day.
    if (!aangemaaktVan.isNull() && !aangemaaktTot.isNull() && aangemaaktVan > aangemaaktTot)
        return Sysutils::Format(order, {S("aangemaakt tot"), S("aangemaakt van")});
    if (!verzondenVan.isNull() && !verzondenTot.isNull() && verzondenVan > verzondenTot)
        return Sysutils::Format(order, {S("verzonden tot"), S("verzonden van")});
    return QString();
}

// --- the screen

TPersonaOverzichtMeldingenBaseForm::TPersonaOverzichtMeldingenBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Persona"));
    SetTabCaption(S("Overzicht meldingen"));

    // Made without a provider name, because that depends on the level; SetNiveau fills it in. The
    // same goes for the creators, senders and personnel lists below.
    FCDSMeldingen = CreateClientDataSet(QString(), S("CDSMeldingen"));
    FCDSMeldingen->SetIDField(S("PEM_ID"));
    FCDSMeldingen->SetReadOnly(true);
    // The flag asks CalcFields for the type text that also takes PEM_METHOD into account. The
    // failures list further down passes false and gets the plain description.
    FCDSMeldingen->OnCalcFields = [this](TDataSet& ds) { CalcFields(ds, true); };
    FCDSMeldingen->AddCalcField(S("MeldingType"), TFieldType::ftString, 50);
    FCDSMeldingen->AddCalcField(S("Omgeving"), TFieldType::ftString, 10);
    FCDSMeldingen->AddCalcField(S("Status"), TFieldType::ftString, 30);
    FCDSMeldingen->AddCalcField(S("PEM_DIGISIGN"), TFieldType::ftBoolean);

    FCDSCommFout = CreateClientDataSet(S(cCommFoutProvider), S("CDSCommFout"));
    FCDSCommFout->SetIDField(S("J_ID"));
    // The resend grid can be edited so that rows can be ticked. These two handlers keep that from
    // adding or removing rows, as they raise an error before either happens.
    FCDSCommFout->BeforeInsert = [](TDataSet&) { Qumoutils::RaiseClientError(S("Nieuwe rijen kunnen hier niet.")); };
    FCDSCommFout->BeforeDelete = [](TDataSet&) { Qumoutils::RaiseClientError(S("Rijen verwijderen kan hier niet.")); };
    FCDSCommFout->OnCalcFields = [this](TDataSet& ds) { CalcFields(ds, false); };
    FCDSCommFout->AddCalcField(S("MeldingType"), TFieldType::ftString, 50);
    FCDSCommFout->AddCalcField(S("Omgeving"), TFieldType::ftString, 10);
    FCDSCommFout->AddCalcField(S("Status"), TFieldType::ftString, 30);
    FCDSCommFout->AddCalcField(S("PEM_DIGISIGN"), TFieldType::ftBoolean);

    FCDSCreators = CreateClientDataSet(QString(), S("CDSCreators"));
    FCDSCreators->SetIDField(S("U_ID"));
    FCDSCreators->SetReadOnly(true);
    FCDSSenders = CreateClientDataSet(QString(), S("CDSSenders"));
    FCDSSenders->SetIDField(S("U_ID"));
    FCDSSenders->SetReadOnly(true);
    FCDSPersoneel = CreateClientDataSet(QString(), S("CDSPersoneel"));
    FCDSPersoneel->SetIDField(S("PEM_PERSONEEL_FK"));
    FCDSPersoneel->SetReadOnly(true);
    // The sort order and labels are set after each open, when the fields are there. The cast holds
    // because the handler is given to client datasets alone.
    FCDSCreators->AfterOpen = [](TDataSet& ds) {
        static_cast<TQumoClientDataSet&>(ds).SetIndexFieldNames(S("U_NAAM"));
        ds.SetDisplayLabels({{"U_NAAM", "Naam"}, {"U_NAAMVOLLEDIG", "Volledige naam"}});
        ds.HideFields({"U_ID"});
    };
    // The senders list uses the same field names as the creators list, so it takes a copy of the
    // handler.
    FCDSSenders->AfterOpen = FCDSCreators->AfterOpen;
    FCDSPersoneel->AfterOpen = [](TDataSet& ds) {
        static_cast<TQumoClientDataSet&>(ds).SetIndexFieldNames(S("PERSONEELSLID"));
        ds.SetDisplayLabels({{"PS_CODE", "Code"}, {"PERSONEELSLID", "Personeelslid"}});
        ds.HideFields({"PEM_PERSONEEL_FK"});
    };

    FDSMeldingen = CreateDataSource(FCDSMeldingen);
    FDSCommFout = CreateDataSource(FCDSCommFout);
    SetMainDataSource(FDSMeldingen);
    // A starting value, so that UpdateDetails has a dataset to look at before the first fetch;
    // OpenSelection and OpenCommFout change it.
    FActiveDataSet = FCDSMeldingen;

    // OpenSelection and OpenCommFout look this link up by its name to point it at the list in use.
    // They use the result without a check, so the name must stay the same in all three places.
    AddFormLink(S("Personeel Persona"), S("Personeel Persona"), S("TPersonaPersoneelForm"));
    AddFormLink(S("Fiche"), S("&Fiche"), S("TPersoneelFicheForm"));
    AddFormLink(S("Adressen"), S("&Adressen"), S("TPersoneelAdresForm"));
    AddFormLink(S("Gezin"), S("&Gezin"), S("TPersoneelGezinForm"));

    BuildLayout();

    // Set after BuildLayout, since SetFields needs the grids and UpdateDetails the viewer made
    // there. Opening sets up the columns first and then brings buttons and details up to date.
    FCDSMeldingen->AfterOpen = [this](TDataSet& ds) {
        SetFields(ds, false);
        UpdateActions();
        UpdateDetails();
    };
    FCDSCommFout->AfterOpen = [this](TDataSet& ds) {
        SetFields(ds, true);
        UpdateActions();
        UpdateDetails();
    };
    for (TQumoClientDataSet* ds : {FCDSMeldingen, FCDSCommFout}) {
        // A close from any path thus refreshes FListOpen and the buttons. Scrolling moves the
        // details along with the current row.
        ds->AfterClose = [this](TDataSet&) { UpdateActions(); };
        ds->AfterScroll = [this](TDataSet&) { UpdateDetails(); };
    }

    // A month back up to now.
    const QDate today = QDate::currentDate();
    // addMonths falls back to the last day of a shorter month: on 31 March the range starts on the
    // last day of February. The sent range stays empty, which CheckDates accepts because this one
    // is filled.
    FDEAangemaaktVan->SetDate(today.addMonths(-1));
    FDEAangemaaktTot->SetDate(today);
    FPCOverzicht->setCurrentIndex(0);
    UpdateActions();
    resize(1100, 650);
}

TPersonaOverzichtMeldingenBaseForm::~TPersonaOverzichtMeldingenBaseForm() = default;

// Builds a date editor with a clear and a today button, hands the editor back through the
// reference and returns the box around it for the grid. The buttons take their names from the
// editor: deVerzondenTussenVan gives deVerzondenTussenVanWissen and deVerzondenTussenVanVandaag.
QWidget* TPersonaOverzichtMeldingenBaseForm::DateEdit(QWidget* parent, TQumoDBDateEdit*& edit, const char* name,
                                                       const QString& hint)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    edit = Named<TQumoDBDateEdit>(S(name), box);
    edit->setToolTip(hint);
    edit->setPlaceholderText(hint);
    auto* clear = Named<QToolButton>(S(name) + S("Wissen"), box);
    clear->setText(S("X"));
    clear->setToolTip(S("Datum wissen"));
    auto* today = Named<QToolButton>(S(name) + S("Vandaag"), box);
    today->setText(S("Vandaag"));
    // The click handlers outlive this call, so they capture a local copy of the pointer and not
    // the reference parameter. With the editor as context object the connections end when it is
    // destroyed.
    TQumoDBDateEdit* e = edit;
    connect(clear, &QToolButton::clicked, e, Guarded([e] { e->SetDate(QDate()); }));
    connect(today, &QToolButton::clicked, e, Guarded([e] { e->SetDate(QDate::currentDate()); }));
    row->addWidget(edit, 1);
    row->addWidget(clear);
    row->addWidget(today);
    // The box goes on the list and not the editor, so that disabling it locks the editor and both
    // buttons together. ResetFilters therefore can't recognise the dates by this entry and clears
    // them by hand.
    box->setProperty("tag", cTagFilter);
    FPanelControls << box;
    return box;
}

void TPersonaOverzichtMeldingenBaseForm::BuildLayout()
{
    FPanel = Named<QWidget>(S("PNFilter"), this);
    auto* grid = new QGridLayout(FPanel);
    // Gives a control its tag and puts it on FPanelControls, the list that SetFiltering and
    // ResetFilters walk through. A control left off it would stay usable while a list is open.
    const auto tagged = [this](QWidget* w, int tag) {
        w->setProperty("tag", tag);
        FPanelControls << w;
        return w;
    };
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, FPanel);
        l->setBuddy(buddy);
        return l;
    };

    FLLevel = Named<QLabel>(S("LLevel"), FPanel);
    QFont bold = FLLevel->font();
    bold.setBold(true);
    FLLevel->setFont(bold);
    FLEMeldingenVan = Named<TQumoLookupEdit>(S("LEMeldingenVan"), FPanel);
    FLLevel->setBuddy(FLEMeldingenVan->Editor());
    tagged(FLEMeldingenVan, cTagVast);
    grid->addWidget(FLLevel, 0, 0);
    grid->addWidget(FLEMeldingenVan, 0, 1, 1, 3);

    QWidget* vVan = DateEdit(FPanel, FDEVerzondenVan, "deVerzondenTussenVan", S("verzonden van"));
    QWidget* vTot = DateEdit(FPanel, FDEVerzondenTot, "deVerzondenTussenTot", S("verzonden tot"));
    QWidget* aVan = DateEdit(FPanel, FDEAangemaaktVan, "deAangemaaktTussenVan", S("aangemaakt van"));
    QWidget* aTot = DateEdit(FPanel, FDEAangemaaktTot, "deAangemaaktTussenTot", S("aangemaakt tot"));
    grid->addWidget(label(S("Verzonden tussen"), FDEVerzondenVan), 1, 0);
    grid->addWidget(vVan, 1, 1);
    grid->addWidget(vTot, 1, 2);
    grid->addWidget(label(S("Aangemaakt tussen"), FDEAangemaaktVan), 2, 0);
    grid->addWidget(aVan, 2, 1);
    grid->addWidget(aTot, 2, 2);

    // Makes one lookup filter with its label in the next column. This lambda may capture by
    // reference as it is used within BuildLayout alone, but the handlers it installs run later and
    // so capture the form and the dataset by value.
    const auto lookup = [&](const char* name, const QString& text, TQumoClientDataSet* ds,
                            const QString& idField, const QString& displayField, int row, int column) {
        auto* le = Named<TQumoLookupEdit>(S(name), FPanel);
        le->SetLookupDataSet(ds, idField, displayField);
        le->SetSearchTitle(text);
        tagged(le, cTagFilter);
        // The list is read again for the unit whenever the user comes to it.
        le->Editor()->installEventFilter(new TFocusWatcher(le, [this, ds] { RefreshLookupList(ds); }));
        // Dropping the list down refreshes it as well, since the editor may have had the focus
        // since before the unit was changed. The argument is left untouched.
        le->OnDropDown = [this, ds](qint64&) { RefreshLookupList(ds); };
        grid->addWidget(label(text, le->Editor()), row, column);
        grid->addWidget(le, row, column + 1);
        return le;
    };
    FLEAangemaaktDoor = lookup("LEAangemaaktDoor", S("Aangemaakt door"), FCDSCreators, S("U_ID"), S("U_NAAM"), 3, 0);
    FLEVerzondenDoor = lookup("LEVerzondenDoor", S("Verzonden door"), FCDSSenders, S("U_ID"), S("U_NAAM"), 3, 2);
    FLEPersoneel = lookup("LEPersoneel", S("Personeelslid"), FCDSPersoneel, S("PEM_PERSONEEL_FK"),
                          S("PERSONEELSLID"), 4, 0);

    FCBTypeMelding = Named<Personascherm::TLeegbareCombo>(S("cbTypeMelding"), FPanel);
    // Items are added in the order of the enum, because the index of the chosen item is passed on
    // as the type number. A sorted or shortened list would filter on the wrong type.
    for (int i = 0; i < PersonaTypes::EnumCount<TPersonaMeldingTypes>; ++i)
        FCBTypeMelding->addItem(Omschrijving(i));
    // Qt selects the first item added to an empty combo box. Index -1 undoes that, so that the
    // screen starts without a type filter.
    FCBTypeMelding->setCurrentIndex(-1);
    tagged(FCBTypeMelding, cTagFilter);
    grid->addWidget(label(S("Type melding"), FCBTypeMelding), 4, 2);
    grid->addWidget(FCBTypeMelding, 4, 3);
    FCBStatus = Named<Personascherm::TLeegbareCombo>(S("cbStatus"), FPanel);
    // Here too the index is the status number. Fetch compares it with StatusCommunicatieFout to
    // choose between the two lists.
    for (int i = 0; i < PersonaTypes::EnumCount<TPersonaMeldingStatus>; ++i)
        FCBStatus->addItem(PersonaTypes::cPersonaMeldingStatus[TPersonaMeldingStatus(i)].toString());
    FCBStatus->setCurrentIndex(-1);
    tagged(FCBStatus, cTagFilter);
    grid->addWidget(label(S("Status"), FCBStatus), 5, 0);
    grid->addWidget(FCBStatus, 5, 1);
    FEBatchID = Named<QLineEdit>(S("eBatchID"), FPanel);
    // Nine digits at most keep the number within an int: the largest, 999999999, is below
    // 2147483647. An empty text is allowed and means no batch filter.
    FEBatchID->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]{0,9}")), FEBatchID));
    tagged(FEBatchID, cTagFilter);
    grid->addWidget(label(S("Batch ID"), FEBatchID), 5, 2);
    grid->addWidget(FEBatchID, 5, 3);

    FAOphalen = Named<QAction>(S("AOphalen"), S("&Ophalen"), this);
    addAction(FAOphalen);
    FAFilterLeeg = Named<QAction>(S("AFilterLeegMaken"), S("Filter leeg maken"), this);
    addAction(FAFilterLeeg);
    auto* buttons = new QHBoxLayout;
    FBOphalen = Named<QPushButton>(S("BOphalen"), FAOphalen->text(), FPanel);
    tagged(FBOphalen, cTagVast);
    FBFilterLeeg = Named<QPushButton>(S("BFilterLeegMaken"), FAFilterLeeg->text(), FPanel);
    tagged(FBFilterLeeg, cTagVast);
    FBSelectAll = Named<QPushButton>(S("BSelectieAlles"), S("Selectie alles"), FPanel);
    tagged(FBSelectAll, cTagResend);
    FBSelectNone = Named<QPushButton>(S("BSelectieNiets"), S("Selectie niets"), FPanel);
    tagged(FBSelectNone, cTagResend);
    FBMarkeren = Named<QPushButton>(S("BMarkeren"), S("Geselecteerde markeren als te verzenden"), FPanel);
    tagged(FBMarkeren, cTagResend);
    // The row of buttons sits on the filter panel, so the resend buttons share it with the fetch
    // button and are hidden until there are failures to show.
    for (QPushButton* b : {FBOphalen, FBFilterLeeg, FBSelectAll, FBSelectNone, FBMarkeren})
        buttons->addWidget(b);
    buttons->addStretch(1);
    grid->addLayout(buttons, 6, 0, 1, 4);
    ShowResendButtons(false);

    FPCOverzicht = Named<QTabWidget>(S("PCOverzicht"), this);
    FViews = Named<QStackedWidget>(S("TSOverzicht"), FPCOverzicht);
    FViewSelection = Schermdelen::Grid(FViews, "ViewSelection", FDSMeldingen);
    FViewResend = Schermdelen::Grid(FViews, "ViewResend", FDSCommFout);
    // The tick column is bound to J_BOOLEAN1. The grid has to be writable for it; SetFields makes
    // the other fields read-only.
    FViewResend->SetCheckField(S("J_BOOLEAN1"));
    FViewResend->SetReadOnly(false);
    FViews->addWidget(FViewSelection);
    FViews->addWidget(FViewResend);
    FPCOverzicht->addTab(FViews, S("Overzicht"));
    auto* details = Named<QWidget>(S("TSDetails"), FPCOverzicht);
    auto* detailsLayout = new QVBoxLayout(details);
    FLDetails = Named<QLabel>(S("LDetails"), details);
    FViewer = Named<TPersonaMeldingViewerFrame>(S("fraViewer"), details);
    detailsLayout->addWidget(FLDetails);
    detailsLayout->addWidget(FViewer, 1);
    FPCOverzicht->addTab(details, S("Details"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPanel);
    layout->addWidget(FPCOverzicht, 1);

    FLEMeldingenVan->OnChange = [this] { UpdateActions(); };
    // One action does both jobs: it closes the list when one is open and fetches otherwise.
    // FListOpen is kept by UpdateActions, which also changes the caption to match.
    connect(FAOphalen, &QAction::triggered, this, Guarded([this] {
                if (FListOpen)
                    Clear();
                else
                    Fetch();
            }));
    connect(FAFilterLeeg, &QAction::triggered, this, Guarded([this] { ResetFilters(); }));
    // The buttons go through the actions, so a click and a shortcut follow the same path. A
    // disabled action does not fire, whatever the state of its button.
    connect(FBOphalen, &QPushButton::clicked, FAOphalen, &QAction::trigger);
    connect(FBFilterLeeg, &QPushButton::clicked, FAFilterLeeg, &QAction::trigger);
    connect(FBSelectAll, &QPushButton::clicked, this, Guarded([this] { SelectAll(true); }));
    connect(FBSelectNone, &QPushButton::clicked, this, Guarded([this] { SelectAll(false); }));
    connect(FBMarkeren, &QPushButton::clicked, this, Guarded([this] { MarkToSend(); }));
    // Connected after the tabs are added, because adding the first tab already changes the current
    // index. From here on, a switch to the details tab loads the viewer.
    connect(FPCOverzicht, &QTabWidget::currentChanged, this, [this] { UpdateDetails(); });
}

// Fits the screen to one level. It needs the datasets and controls of the base constructor, and
// must run before InitDataModule, which opens the lookup dataset created here. It should run once
// per form, as each call creates another CDSLookup.
void TPersonaOverzichtMeldingenBaseForm::SetNiveau(const TPersonaOverzichtNiveau& niveau)
{
    FNiveau = niveau;
    SetCaption(niveau.Caption);
    SetRightsKey(ClassName());
    SetDefaultBrowserForm(niveau.DefaultBrowser);
    SetDefaultBrowserFilters(niveau.DefaultBrowserFilters);
    FLLevel->setText(niveau.LabelText);
    FCDSLookup = CreateClientDataSet(niveau.ListProvider, S("CDSLookup"));
    FCDSLookup->SetIDField(niveau.KeyField);
    FLEMeldingenVan->SetLookupDataSet(FCDSLookup, niveau.KeyField, niveau.LabelField);
    FLEMeldingenVan->SetSearchTitle(niveau.LabelText);
    FCDSMeldingen->SetProvName(niveau.MeldingenProvider);
    FCDSCreators->SetProvName(niveau.CreatorsProvider);
    FCDSSenders->SetProvName(niveau.SendersProvider);
    FCDSPersoneel->SetProvName(niveau.PersoneelProvider);
}

void TPersonaOverzichtMeldingenBaseForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // The level goes along because it carries the parameters, filter and columns of the list of
    // units next to its provider.
    Personaniveau::OpenLijst(*FCDSLookup, FNiveau);
}

void TPersonaOverzichtMeldingenBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    SetLookupMaster(master);
}

void TPersonaOverzichtMeldingenBaseForm::SetLookupMaster(TDataSource* master)
{
    // The master is checked against the level before the lookup takes its unit from it.
    // UpdateActions follows because the fetch button depends on whether a unit is chosen.
    Personaniveau::ControleerMaster(master, FNiveau);
    Adminprefs::InitInstellingLookup(FLEMeldingenVan, master);
    UpdateActions();
}

// Gives a freshly opened list its labels, hidden fields, formats and column order. Both lists must
// deliver the fields named here, since the results of FieldByName are used without a check.
void TPersonaOverzichtMeldingenBaseForm::SetFields(TDataSet& ds, bool resend)
{
    if (resend)
        ds.SetDisplayLabels({{"J_BOOLEAN1", "?"}});
    ds.SetDisplayLabels({{"PS_NAAM", "Naam"},
                         {"PS_VOORNAAM", "Voornaam"},
                         {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                         {"PS_CODE", "Code"},
                         {"MeldingType", "Type melding"},
                         {"Status", "Status"},
                         {"PEM_DIGISIGN", "DigiSign"},
                         {"AANGEMAAKTDOOR", "Aangemaakt door"},
                         {"PEM_AANGEMAAKTOP", "Aangemaakt op"},
                         {"IS_CODE", "Instelling"},
                         {"VERZONDERDOOR", "Verzonden door"},
                         {"PEM_VERZONDENOP", "Verzonden op"},
                         {"PEM_PERSONAMELDINGBATCH_FK", "Batch ID"},
                         {"Omgeving", "Omgeving"}});
    // The resend list names no one who made or sent the messages.
    if (resend)
        ds.HideFields({"J_ID", "AANGEMAAKTDOOR", "VERZONDERDOOR"});
    ds.HideFields({"PS_ID", "PEM_ID", "PEM_FLAGS", "PEM_HANDTEKENINGVAN_FK", "PEM_INSTELLING_FK",
                   "PEM_OMGEVING", "PEM_STATUS", "PEM_TYPEMELDING", "PEM_VERANDERDDOOR", "PEM_VERANDERDOP",
                   "PEM_METHOD"});
    ds.FieldByName(S("PEM_AANGEMAAKTOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
    ds.FieldByName(S("PEM_VERZONDENOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
    ds.FieldByName(S("MeldingType"))->SetDisplayWidth(30);
    QStringList order;
    // The tick column comes first in the resend list. The loop compares names without regard to
    // case, so a provider that spells J_BOOLEAN1 differently still leaves the tick editable.
    if (resend) {
        order << S("J_BOOLEAN1");
        // Only the tick is the user's.
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName().compare(S("J_BOOLEAN1"), Qt::CaseInsensitive) != 0)
                ds.Fields(i)->SetReadOnly(true);
    }
    for (const char* c : cColumns)
        order << S(c);
    // Fields that are hidden may still be in the order: the resend list hides AANGEMAAKTDOOR and
    // VERZONDERDOOR but uses the same cColumns.
    TQumoDBgrid* grid = resend ? FViewResend : FViewSelection;
    grid->SetColumnOrder(order);
}

// Fills the four calculated fields of the current row from the numbers stored with it. It serves
// both datasets, so a change here shows in both lists.
void TPersonaOverzichtMeldingenBaseForm::CalcFields(TDataSet& ds, bool methodLabel)
{
    const int type = FieldInt(&ds, "PEM_TYPEMELDING");
    ds.FieldByName(S("MeldingType"))
        ->SetAsString(methodLabel
                          ? TPersonaVersturenMeldingenBaseForm::MeldingtypeText(type, FieldInt(&ds, "PEM_METHOD"))
                          : Omschrijving(type));
    // A number outside the enum gives an empty text and not a lookup past the end of the table.
    // The status below is treated the same way.
    const int env = FieldInt(&ds, "PEM_OMGEVING");
    ds.FieldByName(S("Omgeving"))
        ->SetAsString(env >= 0 && env < PersonaTypes::EnumCount<TEnvironment>
                          ? PersonaTypes::cPersonaEnvironments[TEnvironment(env)].Code.toString()
                          : QString());
    const int status = FieldInt(&ds, "PEM_STATUS");
    ds.FieldByName(S("Status"))
        ->SetAsString(status >= 0 && status < PersonaTypes::EnumCount<TPersonaMeldingStatus>
                          ? PersonaTypes::cPersonaMeldingStatus[TPersonaMeldingStatus(status)].toString()
                          : QString());
    // Shifts the wanted bit to the end and masks off the rest. Flags 2 or 3 give 1, so signed;
    // flags 1 give 0, and flags 4 shift to 2, which also masks to 0.
    ds.FieldByName(S("PEM_DIGISIGN"))->SetAsBoolean((FieldInt(&ds, "PEM_FLAGS") >> cDigiSignBit) & 1);
}

// The key of the chosen unit, or -1 when none is chosen; UpdateActions keeps fetching disabled in
// that case.
qint64 TPersonaOverzichtMeldingenBaseForm::UnitID() const
{
    return FLEMeldingenVan->GetLookupID();
}

int TPersonaOverzichtMeldingenBaseForm::BatchID() const
{
    bool ok = false;
    const int id = FEBatchID->text().trimmed().toInt(&ok);
    // An empty field does not convert and gives -1, the same value the other filters use for no
    // choice. A text such as 007 gives 7.
    return ok ? id : -1;
}

void TPersonaOverzichtMeldingenBaseForm::UpdateActions()
{
    if (!FAOphalen)
        return;
    // Derived from the datasets themselves, so it can't drift from what is open. The caption and
    // the fetch or clear choice both follow from it.
    FListOpen = FCDSMeldingen->Active() || FCDSCommFout->Active();
    FAOphalen->setText(FListOpen ? S("&Leeg maken") : S("&Ophalen"));
    // Clearing must stay possible without a unit; fetching needs one.
    FAOphalen->setEnabled(FListOpen || UnitID() != -1);
    FBOphalen->setText(FAOphalen->text());
    FBOphalen->setEnabled(FAOphalen->isEnabled());
    FAFilterLeeg->setEnabled(!FCDSMeldingen->Active());
    FBFilterLeeg->setEnabled(FAFilterLeeg->isEnabled() && !FListOpen);
}

void TPersonaOverzichtMeldingenBaseForm::SetFiltering(bool enabled)
{
    // Locking covers the fixed controls too, among them the unit and the fetch button, while the
    // resend buttons stay usable. Callers therefore run UpdateActions afterwards to set the fetch
    // button right again.
    for (QWidget* w : std::as_const(FPanelControls))
        if (w->property("tag").toInt() != cTagResend)
            w->setEnabled(enabled);
}

void TPersonaOverzichtMeldingenBaseForm::ShowResendButtons(bool visible)
{
    for (QPushButton* b : {FBSelectAll, FBSelectNone, FBMarkeren})
        b->setVisible(visible);
}

void TPersonaOverzichtMeldingenBaseForm::Fetch()
{
    // Both lists are closed first, so that at most one is open after a fetch, whichever status is
    // chosen.
    FCDSMeldingen->Close();
    FCDSCommFout->Close();
    const QString fout = CheckDates(FDEVerzondenVan->Date(), FDEVerzondenTot->Date(), FDEAangemaaktVan->Date(),
                                    FDEAangemaaktTot->Date());
    if (!fout.isEmpty()) {
        Qumodlg::MessageDlg(fout, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        // The filters have not been locked yet at this point, so the user can correct the dates
        // straight away.
        UpdateActions();
        return;
    }
    // Communication failures can be sent again and need the list made by the job; other statuses,
    // and no status at all, use the plain selection.
    if (FCBStatus->currentIndex() == StatusCommunicatieFout)
        OpenCommFout();
    else
        OpenSelection();
    // Locks the filters so that they keep matching the rows on screen. This also disables the
    // fetch button, which now serves to clear the list, so it is enabled again below.
    SetFiltering(false);
    UpdateActions();
    FBOphalen->setEnabled(true);
}

void TPersonaOverzichtMeldingenBaseForm::OpenSelection()
{
    // Set before Open, because AfterOpen calls UpdateDetails, which reads FActiveDataSet. Set
    // later, the details would be looked up in the previous list.
    FActiveDataSet = FCDSMeldingen;
    FindFormLink(S("Personeel Persona"))->MasterSource = FDSMeldingen;
    ShowResendButtons(false);
    // An empty date clears the parameter, so that no value from an earlier fetch stays behind.
    const auto date = [this](const char* name, const QDate& value, int plus) {
        TParam* p = FCDSMeldingen->ParamByName(S(name));
        if (value.isNull())
            p->Clear();
        else
            p->SetAsDate(value.addDays(plus));
    };
    FCDSMeldingen->ParamByName(S("SOURCEID"))->SetAsLargeInt(UnitID());
    date("VerzondenVan", FDEVerzondenVan->Date(), 0);
    // The upper bounds go out one day later than chosen: 31 March is passed as 1 April. As the
    // parameter is a date without a time, this leaves room for moments during the last day itself.
    // The lower bounds need no shift.
    date("VerzondenTot", FDEVerzondenTot->Date(), 1);
    date("AangemaaktVan", FDEAangemaaktVan->Date(), 0);
    date("AangemaaktTot", FDEAangemaaktTot->Date(), 1);
    // Lookups, combo boxes and the batch number without a choice all go out as -1. They are set on
    // each fetch, so an emptied filter replaces the value of the previous one.
    FCDSMeldingen->ParamByName(S("AangemaaktDoor"))->SetAsLargeInt(FLEAangemaaktDoor->GetLookupID());
    FCDSMeldingen->ParamByName(S("VerzondenDoor"))->SetAsLargeInt(FLEVerzondenDoor->GetLookupID());
    FCDSMeldingen->ParamByName(S("PS_ID"))->SetAsLargeInt(FLEPersoneel->GetLookupID());
    FCDSMeldingen->ParamByName(S("TypeMelding"))->SetAsInteger(FCBTypeMelding->currentIndex());
    FCDSMeldingen->ParamByName(S("MeldingStatus"))->SetAsInteger(FCBStatus->currentIndex());
    FCDSMeldingen->ParamByName(S("BatchID"))->SetAsInteger(BatchID());
    FCDSMeldingen->Open();
    FViews->setCurrentWidget(FViewSelection);
}

// Packs the filters into the JSON request for the job that collects the failures. A new filter has
// to be added both here and in OpenSelection, since the two lists get their criteria separately.
QString TPersonaOverzichtMeldingenBaseForm::RequestJson() const
{
    // A date becomes midnight at its start, and an empty date stays an empty moment.
    const auto moment = [](const QDate& d) { return d.isNull() ? QDateTime() : QDateTime(d, QTime(0, 0)); };
    TPersonaOverzichtMeldingenJObdataRequest request;
    request.SetMeldingenVan(MeldingenVan());
    // The request holds 32-bit keys, so the lookup keys are narrowed. The -1 for no choice
    // survives this unchanged.
    request.SetMeldingenVanID(qint32(UnitID()));
    request.SetVerzondenVan(moment(FDEVerzondenVan->Date()));
    request.SetVerzondenTot(moment(FDEVerzondenTot->Date()));
    request.SetAangemaaktVan(moment(FDEAangemaaktVan->Date()));
    request.SetAangemaaktTot(moment(FDEAangemaaktTot->Date()));
    request.SetAangemaaktDoor(qint32(FLEAangemaaktDoor->GetLookupID()));
    request.SetVerzondenDoor(qint32(FLEVerzondenDoor->GetLookupID()));
    request.SetPSID(qint32(FLEPersoneel->GetLookupID()));
    request.SetTypeMelding(FCBTypeMelding->currentIndex());
    request.SetMeldingStatus(FCBStatus->currentIndex());
    request.SetBatchID(BatchID());
    return request.ToJsonString(true);
}

void TPersonaOverzichtMeldingenBaseForm::OpenCommFout()
{
    FActiveDataSet = FCDSCommFout;
    FindFormLink(S("Personeel Persona"))->MasterSource = FDSCommFout;
    const QString json = RequestJson();
    // The form keeps one job number for as long as it is open. The first fetch asks for it, and
    // later ones clean the job's previous data before preparing it again under the same number.
    if (FJobID != 0)
        CleanJob(JobCommFouten, FJobID, QVariant());
    else
        FJobID = GetJobID();
    PrepareJob(JobCommFouten, FJobID, CreateJobData({json}));
    // The job must be prepared before the open, as the dataset is selected by this job number.
    FCDSCommFout->ParamByName(S("JOBID"))->SetAsInteger(FJobID);
    FCDSCommFout->Open();
    FViews->setCurrentWidget(FViewResend);
    ShowResendButtons(true);
}

void TPersonaOverzichtMeldingenBaseForm::Clear()
{
    FCDSMeldingen->Close();
    FCDSCommFout->Close();
    ShowResendButtons(false);
    // Unlocking enables the fetch button as well, even without a unit, so UpdateActions has to
    // come after it. The details are refreshed by hand because closing a dataset does not do that
    // here.
    SetFiltering(true);
    UpdateActions();
    UpdateDetails();
}

void TPersonaOverzichtMeldingenBaseForm::ResetFilters()
{
    // The date editors sit inside tagged boxes that match none of the casts below, so they are
    // cleared separately. The unit has the fixed tag and keeps its value.
    for (TQumoDBDateEdit* e : {FDEVerzondenVan, FDEVerzondenTot, FDEAangemaaktVan, FDEAangemaaktTot})
        e->SetDate(QDate());
    for (QWidget* w : std::as_const(FPanelControls)) {
        if (w->property("tag").toInt() != cTagFilter)
            continue;
        if (auto* le = dynamic_cast<TQumoLookupEdit*>(w))
            le->SetLookupID(-1);
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            cb->setCurrentIndex(-1);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
    }
}

void TPersonaOverzichtMeldingenBaseForm::SelectAll(bool ticked)
{
    if (!FCDSCommFout->Active())
        return;
    // Posts a tick that is still being edited, so that the row is out of edit state before all
    // rows are changed.
    if (FCDSCommFout->State() == dsEdit)
        FCDSCommFout->Post();
    FCDSCommFout->SetSelectedField(S("J_BOOLEAN1"), ticked);
}

void TPersonaOverzichtMeldingenBaseForm::MarkToSend()
{
    if (!FCDSCommFout->Active())
        return;
    // A tick leaves its row in edit state until the row is left. Posting it puts the last tick in
    // the dataset before the job runs.
    if (FCDSCommFout->State() == dsEdit || FCDSCommFout->State() == dsInsert)
        FCDSCommFout->Post();
    ExecuteJob(JobCommFouten, FJobID, QVariant());
    // Closes the list after the job, as its rows show the state from before. If posting or the job
    // throws, this line is not reached and the list stays open.
    Clear();
}

// Reads a filter list again for the chosen unit. Without a provider name, so before SetNiveau has
// run, there is nothing to read.
void TPersonaOverzichtMeldingenBaseForm::RefreshLookupList(TQumoClientDataSet* ds)
{
    if (!ds || ds->ProvName().isEmpty())
        return;
    ds->RefreshParam(S("SOURCEID"), UnitID());
}

void TPersonaOverzichtMeldingenBaseForm::UpdateDetails()
{
    if (!FViewer)
        return;
    const bool details = FPCOverzicht->currentIndex() == 1;
    TQumoClientDataSet* ds = FActiveDataSet;
    // The viewer is loaded only while the details tab is in front, so scrolling through the list
    // does not fetch a message for each row. Switching tabs calls this method again and loads the
    // current row. ID 0 empties the viewer.
    if (!details || !ds || !ds->Active() || ds->IsEmpty()) {
        FViewer->SetPemID(0);
        FLDetails->clear();
        return;
    }
    FLDetails->setText(Sysutils::Format(
        S("%s %s: %s"), {FieldText(ds, "PS_NAAM"), FieldText(ds, "PS_VOORNAAM"), FieldText(ds, "MeldingType")}));
    FViewer->SetPemID(FieldInt(ds, "PEM_ID"));
}

TCloseQueryResult TPersonaOverzichtMeldingenBaseForm::CloseQuery()
{
    // A job number of 0 means that no failures were asked for, so there is nothing to clean. The
    // result is the same in both cases; the ticks are not offered for saving.
    if (FJobID != 0)
        RunUserAction([this] { CleanJob(JobCommFouten, FJobID, QVariant()); });
    return TCloseQueryResult::cqDiscard;
}

// --- the four levels

namespace {

// Builds the description of one level. Members that a case leaves out keep their defaults:
// ListParams is set for the group of institutions alone, ListFilter for the scholengemeenschap and
// DefaultBrowserFilters for the single institution.
TPersonaOverzichtNiveau LevelOf(TMeldingenVan level)
{
    TPersonaOverzichtNiveau n;
    n.Level = level;
    switch (level) {
    case TMeldingenVan::mvInstelling:
        n.Caption = S("PS Persona Overzicht meldingen per instelling");
        n.LabelText = S("Instelling");
        n.KeyField = S("IS_ID");
        n.LabelField = S("IS_NAAMGEBRUIKER");
        n.ListProvider = S("DSPSelectInstellingSchool");
        n.Columns = {{S("IS_CODE"), S("Code")}, {S("IS_NAAMGEBRUIKER"), S("Naam gebruiker")}};
        n.DefaultBrowser = S("TPersonaBrowseInstellingenForm");
        n.DefaultBrowserFilters = {S("Persona")};
        n.MasterError = S("Kon de bovenliggende instelling niet bepalen");
        break;
    case TMeldingenVan::mvInstellingGroep:
        n.Caption = S("PS Persona Overzicht meldingen per instellingsgroep");
        n.LabelText = S("Instellingsgroep");
        n.KeyField = S("IG_ID");
        n.LabelField = S("IG_NAAM");
        n.ListProvider = S("DSPBrowseInstellingGroep");
        n.ListParams = {{S("IG_TYPE"), -1}, {S("IG_SCHOOLJAAR_FK"), -1}};
        n.Columns = {{S("IG_NAAM"), S("Naam")}, {S("IG_CODE"), S("Code")}};
        n.DefaultBrowser = S("TPersoneelBrowseInstellingsgroepForm");
        n.MasterError = S("Kon de bovenliggende instellingsgroep niet bepalen");
        break;
    case TMeldingenVan::mvScholenGemeenschap:
        n.Caption = S("PS Persona Overzicht meldingen per scholengemeenschap");
        n.LabelText = S("Scholengemeenschap");
        n.KeyField = S("SG_ID");
        n.LabelField = S("SG_NAAMGEBRUIKER");
        n.ListProvider = S("DSPOScholenGemeenschap");
        // "Geen onbekende scholengemeenschap"
        n.ListFilter = S("SG_ID <> 0");
        n.Columns = {{S("SG_NUMMER"), QString()}, {S("SG_NAAMGEBRUIKER"), QString()}, {S("SG_NAAMOFFICIEEL"), QString()}};
        n.DefaultBrowser = S("TZerozuBrowseSGForm");
        n.MasterError = S("Kon de bovenliggende scholengemeenschap niet bepalen");
        break;
    case TMeldingenVan::mvInrichtendeMacht:
        n.Caption = S("PS Persona Overzicht meldingen per inrichtende macht");
        n.LabelText = S("Inrichtende macht");
        n.KeyField = S("IM_ID");
        n.LabelField = S("IM_NAAMGEBRUIKER");
        n.ListProvider = S("DSPIMOverzicht");
        n.Columns = {{S("IM_CODE"), QString()}, {S("IM_NAAMGEBRUIKER"), QString()}};
        n.DefaultBrowser = S("TPersoneelBrowseIMForm");
        n.MasterError = S("Kon de bovenliggende inrichtende macht niet bepalen");
        break;
    }
    // Indexed by the enum value, so the codes must stand in the order of TMeldingenVan, and a new
    // level needs an entry here as well as a case above. The code ends the four provider names: IG
    // gives DSPSelectPersonaMeldingenPerIG.
    static const char* const codes[] = {"IS", "IG", "SG", "IM"};
    const QString code = S(codes[int(level)]);
    n.MeldingenProvider = S("DSPSelectPersonaMeldingenPer") + code;
    n.CreatorsProvider = S("DSPSelectPersonaMeldingCreators") + code;
    n.SendersProvider = S("DSPSelectPersonaMeldingSenders") + code;
    n.PersoneelProvider = S("DSPSelectPersoneelVanMeldingenPer") + code;
    return n;
}

} // namespace

// The four forms differ in their level alone. SetNiveau is called in the constructor body, when
// the base part with its datasets and controls is complete.
TPersonaOverzichtMeldingenPerISForm::TPersonaOverzichtMeldingenPerISForm(QWidget* parent)
    : TPersonaOverzichtMeldingenBaseForm(parent)
{
    SetNiveau(LevelOf(TMeldingenVan::mvInstelling));
}

TPersonaOverzichtMeldingenPerIGForm::TPersonaOverzichtMeldingenPerIGForm(QWidget* parent)
    : TPersonaOverzichtMeldingenBaseForm(parent)
{
    SetNiveau(LevelOf(TMeldingenVan::mvInstellingGroep));
}

TPersonaOverzichtMeldingenPerSGForm::TPersonaOverzichtMeldingenPerSGForm(QWidget* parent)
    : TPersonaOverzichtMeldingenBaseForm(parent)
{
    SetNiveau(LevelOf(TMeldingenVan::mvScholenGemeenschap));
}

TPersonaOverzichtMeldingenPerIMForm::TPersonaOverzichtMeldingenPerIMForm(QWidget* parent)
    : TPersonaOverzichtMeldingenBaseForm(parent)
{
    SetNiveau(LevelOf(TMeldingenVan::mvInrichtendeMacht));
}
