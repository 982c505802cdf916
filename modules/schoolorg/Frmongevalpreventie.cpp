/*
 * Edits a school-accident declaration over several tabs, with its insurer invoices in a grid and a
 * small dialog to add or change one. Most widgets are bound straight to CDSFiche, but the radio
 * buttons are not: Laden sets them from the record, the Kies methods react to clicks, and the
 * yes/no answers reach their fields only in BeforePost. Field change handlers keep dependent
 * fields and widgets in step, and several of them stay quiet while FSettingFlags is true. Invoices
 * hang on the record by RO_ID, so the record is opened, and stored, before them.
 */
#include "Frmongevalpreventie.h"

#include "Schermdelen.h"
#include "Dmqumoadmin.h"
#include "Frmarbeidsongeval.h"
#include "Schoolorgutils.h"
#include "checks/Bankiban.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

using Ongevalfiche::DateEdit;
using Ongevalfiche::Edit;
using Ongevalfiche::Memo;

namespace {

constexpr auto cFactuurProvider = "DSPOngevalFactuur";
constexpr auto cFactuurDlgProvider = "DSPOngevalFactuurDlg";
// The database option holding the fixed policy number of the city's
// custom work (mtVendal).
constexpr auto cVendalPolisParam = "AOPPOLIS";

constexpr auto cFoutPercentage = "Percentage arbeidsongeschiktheid moet tussen 0 en 100 liggen.";
constexpr auto cFoutOnderbreking = "Datum \"onderbroken op\" mag niet na datum \"werk hervat op\" liggen.";

// Bits of RO_PREVENTIEFLAGS.
constexpr int cGewoneFunctie = 0;
// The five incapacity choices occupy bits 2 to 6 in the order of the radio buttons: button i
// belongs to bit 2 + i, so "Blijvende", button 3, is bit 5. Laden and KiesOngeschikt both count on
// this, so the range and the list of captions must change together.
constexpr int cEersteOngeschikt = 2;
constexpr int cBlijvende = 5;
constexpr int cLaatsteOngeschikt = 6;

// Gives null when DMQumo() is null or another kind of data module; callers test the result before
// using it.
TQumoAdminDataModule* Session()
{
    return dynamic_cast<TQumoAdminDataModule*>(DMQumo());
}

// Flags are numbered from 0. A field value of 40 has bits 3 and 5 set, so Bit gives true for 3 and
// false for 4.
bool Bit(TDataSet& ds, const char* field, int bit)
{
    return (ds.FieldByName(S(field))->AsInteger() & (1 << bit)) != 0;
}

// The declaration's flags stand four to a column.
QGroupBox* FlagGroup(QWidget* parent, const char* title, TDataSource* source, const char* field, const char* prefix,
                     std::initializer_list<Ongevalfiche::TFlag> flags)
{
    return Ongevalfiche::FlagGroup(parent, title, source, field, prefix, flags, 4);
}

// These radio buttons have no data source of their own. Whoever adds one must set it when a record
// loads and store the choice on a click or before posting.
QRadioButton* Radio(QWidget* parent, QButtonGroup* group, const char* name, const char* caption, int id)
{
    auto* button = Named<QRadioButton>(S(name), S(caption), parent);
    group->addButton(button, id);
    return button;
}

QLabel* Mark(QWidget* parent, const char* text)
{
    auto* label = new QLabel(S(text), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Runs an action when its widget gains or loses the focus, or gets Escape.
class TFocusHook : public QObject
{
public:
    // The hook becomes a child of the widget and is deleted with it, which is why callers can
    // create one with new and keep no pointer.
    TFocusHook(QWidget* widget, std::function<void(QEvent::Type)> action) : QObject(widget), FAction(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    // Focus events are reported and then go on to the widget as usual. Escape is reported as
    // KeyPress and ends here, so neither the widget nor a parent acts on it. One action receives
    // all three types and has to test which one it got.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            FAction(event->type());
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            FAction(QEvent::KeyPress);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QEvent::Type)> FAction;
};

} // namespace

// --- TOngevalPreventieForm

TOngevalPreventieForm::TOngevalPreventieForm(QWidget* parent) : TOngevalFicheForm(parent)
{
    SetCaption(S("Struc Ongeval Preventie"));
    SetTabCaption(S("Ongeval preventie"));
    SetGroup(S("Structuur"));
    SetSaveOnPrint(true);

    CreateInfo();

    // DSFiche comes into being here and the widgets below bind to it, so this call has to stay
    // ahead of the tabs.
    CreateFiche();
    // Formats and field handlers are attached after each opening, when the fields can be looked up
    // by name. The handlers touch widgets made later in this constructor, which is fine as long as
    // the dataset is not opened before the constructor ends.
    CDSFiche->AfterOpen = [this](TDataSet& ds) {
        for (const char* name : {"RO_ONGEVALDATUM", "RO_OPGESTELDOP", "RO_PREVENTIEONDERBROKENOP",
                                 "RO_PREVENTIEWERKHERVATOP"})
            ds.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const char* name : {"RO_ONGEVALTIJD", "RO_PREVENTIETIJDSTIPONDERBROKEN"})
            ds.FieldByName(S(name))->SetDisplayFormat(S("hh:nn"));
        ds.FieldByName(S("RO_PREVENTIEFLAGS"))->OnChange = [this](TField&) { PreventieFlagsChanged(); };
        // An empty percentage is accepted, and so are the limits 0 and 100 themselves; -1 and 101
        // raise the error.
        ds.FieldByName(S("RO_PREVENTIEONGESCHIKTPERCENT"))->OnValidate = [](TField& field) {
            if (!field.IsNull() && (field.AsInteger() < 0 || field.AsInteger() > 100))
                Qumoutils::RaiseClientError(S(cFoutPercentage));
        };
        for (const char* name : {"RO_PREVENTIEONDERBROKENOP", "RO_PREVENTIEWERKHERVATOP"})
            ds.FieldByName(S(name))->OnChange = [this](TField&) { OnderbrekingChanged(); };
        ds.FieldByName(S("RO_ONGEVALDATUM"))->OnChange = [this](TField&) { OngevalDatumChanged(); };
        // Bit 3 is the "Andere" box of the "Op weg" group further down. The bit numbers in this
        // handler and the next two must match the flag lists of those groups.
        ds.FieldByName(S("RO_OPWEGFLAGS"))->OnChange = [this](TField&) {
            ToggleText("RO_OPWEGFLAGS", 3, FOpWegAndere);
        };
        ds.FieldByName(S("RO_VERZBIJLAGENFLAGS"))->OnChange = [this](TField&) {
            ToggleText("RO_VERZBIJLAGENFLAGS", 5, FBijlagenAndere);
        };
        ds.FieldByName(S("RO_OMSTANDIGHEIDSFLAGS"))->OnChange = [this](TField&) {
            ToggleText("RO_OMSTANDIGHEIDSFLAGS", 5, FOmstandigheidAndere);
        };
        TField* iban = ds.FieldByName(S("RO_KOSTENIBAN"));
        // Shows an IBAN in its formatted form only if the check finds nothing wrong, that is,
        // returns an empty message. An incorrect or empty value is shown as it is stored.
        iban->OnGetText = [](TField& field, QString& text, bool) {
            const QString value = field.AsString();
            text = !value.isEmpty() && Bankiban::TryCheckIban(value).isEmpty() ? Bankiban::FormatIban(value) : value;
        };
        // Counterpart of the display above: the typed text goes through TrimIban before it is
        // stored, so the formatting is not meant to end up in the field.
        iban->OnSetText = [](TField& field, const QString& text) { field.SetAsString(Bankiban::TrimIban(text)); };
        iban->OnValidate = [](TField& field) {
            const QString value = field.AsString();
            // An empty account number is allowed; the check would otherwise make the IBAN
            // compulsory.
            if (value.isEmpty())
                return;
            const QString fout = Bankiban::TryCheckIban(value);
            if (!fout.isEmpty())
                Qumoutils::RaiseClientError(S("Verkeerd bankrekeningnummer: ") + fout);
        };
        iban->OnChange = [this](TField&) { IbanChanged(); };
    };
    // Radio buttons and enabled states don't follow the record by themselves, so they are set
    // again each time the dataset moves to a record.
    CDSFiche->AfterScroll = [this](TDataSet&) { Laden(); };
    CDSFiche->BeforePost = [this](TDataSet& ds) { BeforePost(ds); };

    CDSFacturen = CreateClientDataSet(S(cFactuurProvider), S("CDSFacturen"));
    CDSFacturen->SetIDField(S("OAF_ID"));
    CDSFacturen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"OAF_OPNEMEN", "Opnemen"},
                             {"OAF_BEDRAG", "Bedrag"},
                             {"OAF_DATUMFACTUUR", "Datum Factuur"},
                             {"OAF_DATUMAANMAAK", "Datum aanmaak"}});
        ds.HideFields({"OAF_ID", "OAF_ARBEIDSONGEVALPREVENTIE_FK", "OAF_VERANDERDDOOR", "OAF_VERANDERDOP"});
        ds.FieldByName(S("OAF_BEDRAG"))->SetDisplayFormat(S("0.00"));
        for (const char* name : {"OAF_DATUMFACTUUR", "OAF_DATUMAANMAAK"})
            ds.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateFactuurKnoppen();
    };
    CDSFacturen->AfterScroll = [this](TDataSet&) { UpdateFactuurKnoppen(); };
    DSFacturen = CreateDataSource(CDSFacturen);

    AddReportDef(S("Aangifte schoolongeval"), S("AangifteSchoolOngeval.arf"), true);
    AddReportDef(S("Geneeskundig attest"), S("GeneeskundigAttest.arf"));
    AddReportDef(S("Aangifte voor verzekeraar"), S("AangifteVerzekeraar.arf"));
    // With no open record the parameter is still passed, as "RO_ID=" with nothing behind it.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("RO_ID=%1").arg(CDSFiche->Active() ? CDSFiche->FieldByName(S("RO_ID"))->AsString() : QString());
    };

    auto* tools = CreateRecordToolBar(S("TBFiche"));
    auto* kop = new QWidget(this);
    auto* kopLayout = new QFormLayout(kop);
    AddKopVelden(kopLayout, kop);

    auto* pages = Named<QTabWidget>(S("PCFiche"), this);

    // --- part I
    {
        auto* page = new QWidget(pages);
        auto* v = new QVBoxLayout(page);
        v->addWidget(Mark(page, "IN TE VULLEN DOOR DE SCHOOL"));
        auto* slachtoffer = new QGroupBox(S("Slachtoffer"), page);
        auto* form = new QFormLayout(slachtoffer);
        Edit(form, slachtoffer, "EDNaam", DSFiche, "RO_PERSOONNAAM", "&Naam");
        Edit(form, slachtoffer, "EDVoornaam", DSFiche, "RO_PERSOONVOORNAAM", "&Voornaam");
        Ongevalfiche::Geslacht(form, slachtoffer, DSFiche);
        v->addWidget(slachtoffer);
        // The bits are spread and the order is that of the screen: the first box is bit 5 and is
        // named CBPersoon5. The number, not the position, decides what is stored.
        v->addWidget(FlagGroup(page, "Functie", DSFiche, "RO_PERSOONFLAGS", "CBPersoon",
                               {{5, "Cursist/Leerling"}, {2, "Stagiair"}, {12, "Vrijwilliger"}, {13, "Derden"}}));
        auto* rest = new QFormLayout;
        v->addLayout(rest);
        Memo(rest, page, "MMOngeval", DSFiche, "RO_ONGEVALOMSCHRIJVING", "Beschrijving van het ongeval");
        Edit(rest, page, "EDLetsel", DSFiche, "RO_LETSELOMSCHRIJVING", "Letsel");
        Edit(rest, page, "EDLetselPlaats", DSFiche, "RO_LETSELPLAATS", "Plaats op het lichaam");
        // RO_LETSELFLAGS is shared: bits 1 to 3 here, 5 to 8 under "Letsels" and 9 and 10 for the
        // expected days off in part III. Code that writes one of these sets has to leave the
        // others alone.
        v->addWidget(FlagGroup(page, "Verzorging", DSFiche, "RO_LETSELFLAGS", "CBLetsel",
                               {{1, "Spoedopname"}, {2, "Huisarts"}, {3, "EHBO Intern"}}));
        auto* gegevens = new QGroupBox(S("Gegevens over het ongeval"), page);
        auto* g = new QFormLayout(gegevens);
        DateEdit(g, gegevens, "EDOngevalDatum", DSFiche, "RO_ONGEVALDATUM", "Datum van het ongeval");
        auto* tijd = Edit(g, gegevens, "EDOngevalTijd", DSFiche, "RO_ONGEVALTIJD", "Tijdstip");
        // Escape empties the time.
        new TFocusHook(tijd, [this](QEvent::Type type) {
            // The hook also calls this when the focus comes or goes; without the test, merely
            // tabbing through the field would wipe the time.
            if (type == QEvent::KeyPress)
                Guarded([this] {
                    // The record may still be in browse state, as Escape is no edit; it has to be
                    // in edit before a field can be cleared. Guarded returns a callable, and the
                    // closing () runs it at once.
                    EnsureEdit();
                    CDSFiche->FieldByName(S("RO_ONGEVALTIJD"))->Clear();
                })();
        });
        v->addWidget(gegevens);
        v->addWidget(FlagGroup(page, "Tijdens", DSFiche, "RO_TIJDENSFLAGS", "CBTijdens",
                               {{1, "Theorielessen"},
                                {2, "Uitstap"},
                                {3, "Praktijklessen"},
                                {4, "Stage"},
                                {5, "Les L.O."},
                                {6, "Speeltijd"}}));
        v->addWidget(FlagGroup(page, "Vervoermiddel", DSFiche, "RO_VERVOERMIDDELFLAGS", "CBVervoer",
                               {{1, "Fiets"}, {2, "Auto"}, {3, "Bus"}, {4, "Trein"}, {5, "Tram"}, {6, "Motorfiets"}}));
        v->addWidget(FlagGroup(page, "Op weg", DSFiche, "RO_OPWEGFLAGS", "CBOpWeg",
                               {{1, "Naar school"}, {2, "Van school"}, {3, "Andere"}}));
        auto* f = new QFormLayout;
        v->addLayout(f);
        FOpWegAndere = Edit(f, page, "EDOpWegAndere", DSFiche, "RO_OPWEGANDERE", "Andere weg");
        pages->addTab(page, S("Ongevalsaangifte deel I"));
    }

    // --- part II
    {
        auto* page = new QWidget(pages);
        auto* v = new QVBoxLayout(page);
        v->addWidget(Mark(page, "IN TE VULLEN DOOR DE SCHOOL"));
        auto* form = new QFormLayout;
        v->addLayout(form);
        Memo(form, page, "MMGetuigen", DSFiche, "RO_GETUIGEN", "Getuigen");
        Memo(form, page, "MMBetrokkenen", DSFiche, "RO_BETROKKENEN", "Betrokkenen die niet tot de school behoren");
        FPVGroup = new QButtonGroup(page);
        RBPVJa = Radio(page, FPVGroup, "RBPVJa", "Ja", 1);
        RBPVNee = Radio(page, FPVGroup, "RBPVNee", "Nee", 0);
        auto* pv = new QHBoxLayout;
        pv->addWidget(RBPVJa);
        pv->addWidget(RBPVNee);
        form->addRow(S("Werd er een proces verbaal opgesteld?"), pv);
        EDPVNummer = Edit(form, page, "EDPVNummer", DSFiche, "RO_PVNUMMER", "PV nummer AN");
        // Qt emits clicked for a user's click but not for setChecked, so SetChecked can fill the
        // buttons during loading without KiesPV putting the record in edit. The toggled signal
        // would not make that distinction.
        connect(RBPVJa, &QRadioButton::clicked, this, Guarded([this] { KiesPV(true); }));
        connect(RBPVNee, &QRadioButton::clicked, this, Guarded([this] { KiesPV(false); }));
        FZiekenfondsGroup = new QButtonGroup(page);
        RBZiekenfondsJa = Radio(page, FZiekenfondsGroup, "RBZiekenfondsJa", "Ja", 1);
        RBZiekenfondsNee = Radio(page, FZiekenfondsGroup, "RBZiekenfondsNee", "Nee", 0);
        auto* zf = new QHBoxLayout;
        zf->addWidget(RBZiekenfondsJa);
        zf->addWidget(RBZiekenfondsNee);
        form->addRow(S("Aangesloten bij het ziekenfonds?"), zf);
        EDRedenZiekenfonds = Edit(form, page, "EDRedenZiekenfonds", DSFiche, "RO_REDENGEENZIEKENFONDS", "Zo neen, reden");
        connect(RBZiekenfondsJa, &QRadioButton::clicked, this, Guarded([this] { KiesZiekenfonds(true); }));
        connect(RBZiekenfondsNee, &QRadioButton::clicked, this, Guarded([this] { KiesZiekenfonds(false); }));
        auto* kosten = new QGroupBox(S("Aan wie dienen de kosten terugbetaald?"), page);
        auto* k = new QFormLayout(kosten);
        Edit(k, kosten, "EDKostenNaam", DSFiche, "RO_KOSTENNAAM", "Naam");
        Edit(k, kosten, "EDKostenVoornaam", DSFiche, "RO_KOSTENVOORNAAM", "Voornaam");
        Edit(k, kosten, "EDKostenIBAN", DSFiche, "RO_KOSTENIBAN", "IBAN");
        Edit(k, kosten, "EDKostenBIC", DSFiche, "RO_KOSTENBIC", "BIC");
        v->addWidget(kosten);
        auto* opgesteld = new QGroupBox(S("Opgesteld door"), page);
        auto* o = new QFormLayout(opgesteld);
        Edit(o, opgesteld, "EDOpgesteldNaam", DSFiche, "RO_OPGESTELDDOORNAAM", "Naam");
        Edit(o, opgesteld, "EDOpgesteldVoornaam", DSFiche, "RO_OPGESTELDDOORVOORNAAM", "Voornaam");
        DateEdit(o, opgesteld, "EDOpgesteldOp", DSFiche, "RO_OPGESTELDOP", "Op");
        v->addWidget(opgesteld);
        pages->addTab(page, S("Ongevalsaangifte deel II"));
    }

    // --- part III
    {
        auto* page = new QWidget(pages);
        auto* v = new QVBoxLayout(page);
        v->addWidget(Mark(page, "IN TE VULLEN DOOR DE SCHOOL"));
        // The button ids repeat the bits in RO_LETSELFLAGS, 9 for fewer than four days and 10 for
        // four or more. KiesVerlet and Laden use the same two numbers.
        FVerletGroup = new QButtonGroup(page);
        RBMinder4 = Radio(page, FVerletGroup, "RBMinder4", "< 4 dagen", 9);
        RBMeer4 = Radio(page, FVerletGroup, "RBMeer4", "≥ 4 dagen", 10);
        auto* verlet = new QGroupBox(S("Verwacht aantal dagen verlet"), page);
        auto* vl = new QHBoxLayout(verlet);
        vl->addWidget(RBMinder4);
        vl->addWidget(RBMeer4);
        v->addWidget(verlet);
        connect(RBMinder4, &QRadioButton::clicked, this, Guarded([this] { KiesVerlet(true); }));
        connect(RBMeer4, &QRadioButton::clicked, this, Guarded([this] { KiesVerlet(false); }));
        auto* letsels = FlagGroup(page, "Letsels", DSFiche, "RO_LETSELFLAGS", "CBLetsels",
                                  {{5, "Verbranding"}, {6, "Breuk"}, {7, "Amputatie"}, {8, "Andere"}});
        v->addWidget(letsels);
        v->addWidget(FlagGroup(page, "Omstandigheid", DSFiche, "RO_OMSTANDIGHEIDSFLAGS", "CBOmstandigheid",
                               {{1, "Werken met machine"},
                                {2, "Werken met handgereedschap (elektrisch of mechanisch)"},
                                {3, "Val van hoogte (>1m)"},
                                {4, "Aanraking elektriciteit"},
                                {5, "Andere:"}}));
        auto* f = new QFormLayout;
        v->addLayout(f);
        FOmstandigheidAndere = Edit(f, page, "EDOmstandigheidAndere", DSFiche, "RO_OMSTANDIGHEIDANDERE", "Andere");
        auto* ernstig = Named<TQumoDBCheckFlags>(S("CBErnstig"), page);
        ernstig->setText(S("Ander ongeval dat als ernstig aangevoeld wordt, maar waarvan geen specifiek letsel of "
                           "omstandigheid kan worden aangeduid"));
        ernstig->Bind(DSFiche, S("RO_ONGEVALFLAGS"), 7);
        f->addRow(ernstig);
        Edit(f, page, "EDPreventieAdviseur", DSFiche, "RO_NAAMPREVENTIEADVISEUR", "Preventie adviseur");
        pages->addTab(page, S("Ongevalsaangifte deel III"));
    }

    // --- insurer
    {
        auto* page = new QWidget(pages);
        auto* v = new QVBoxLayout(page);
        v->addWidget(Mark(page, "VOORBEHOUDEN VOOR DE CENTRALE ADMINISTRATIE"));
        auto* form = new QFormLayout;
        v->addLayout(form);
        EDPolisnummer = Edit(form, page, "EDPolisnummer", DSFiche, "RO_VERZPOLISNR", "Polisnummer");
        Edit(form, page, "EDDossierVerzekeraar", DSFiche, "RO_DOSSIERNRVERZ", "Dossiernummer verzekeraar");
        // Not for typing: Laden and OngevalDatumChanged compute this number from the accident date
        // and the record id.
        auto* intern = Edit(form, page, "EDDossierIntern", DSFiche, "RO_DOSSIERNRINTERN", "Dossiernummer intern");
        intern->setReadOnly(true);
        v->addWidget(FlagGroup(page, "Bijlagen verzekeringsformulier", DSFiche, "RO_VERZBIJLAGENFLAGS", "CBBijlage",
                               {{1, "Ongevalsaangifte"},
                                {2, "Geneeskundige attesten"},
                                {3, "Facturen"},
                                {4, "Proces Verbaal"},
                                {5, "Andere"}}));
        auto* f2 = new QFormLayout;
        v->addLayout(f2);
        FBijlagenAndere = Edit(f2, page, "EDBijlagenAndere", DSFiche, "RO_VERZBIJLAGENANDERE", "Andere bijlage");
        auto* facturen = new QGroupBox(S("Facturen"), page);
        auto* fv = new QVBoxLayout(facturen);
        auto* grid = Schermdelen::Grid(facturen, "GRFacturen", DSFacturen);
        // Entering the invoices stores the record; leaving them an invoice
        // being changed.
        new TFocusHook(grid, [this](QEvent::Type type) {
            Guarded([this, type] {
                // An invoice refers to the record by RO_ID, so pending changes to the record are
                // posted when the grid gains the focus. Qt also sends FocusIn when the window
                // becomes active again; the state test makes that harmless if nothing is pending.
                // On FocusOut only an invoice in edit or insert is posted, as Post needs one of
                // those states.
                if (type == QEvent::FocusIn && CDSFiche->Active() && CDSFiche->State() != dsBrowse)
                    CDSFiche->Post();
                else if (type == QEvent::FocusOut
                         && (CDSFacturen->State() == dsEdit || CDSFacturen->State() == dsInsert))
                    CDSFacturen->Post();
            })();
        });
        fv->addWidget(grid);
        auto* knoppen = new QHBoxLayout;
        auto* toevoegen = Named<QPushButton>(S("BFactuurToevoegen"), S("Factuur toevoegen"), facturen);
        BFactuurVerwijder = new QPushButton(S("Verwijder"), facturen);
        BFactuurVerwijder->setObjectName(S("BFactuurVerwijder"));
        BFactuurWijzig = new QPushButton(S("Wijzig"), facturen);
        BFactuurWijzig->setObjectName(S("BFactuurWijzig"));
        connect(toevoegen, &QPushButton::clicked, this, Guarded([this] { BFactuurToevoegenClick(); }));
        connect(BFactuurVerwijder, &QPushButton::clicked, this, Guarded([this] { BFactuurVerwijderClick(); }));
        connect(BFactuurWijzig, &QPushButton::clicked, this, Guarded([this] { BFactuurWijzigClick(); }));
        knoppen->addWidget(toevoegen);
        knoppen->addWidget(BFactuurVerwijder);
        knoppen->addWidget(BFactuurWijzig);
        fv->addLayout(knoppen);
        v->addWidget(facturen);
        auto* f3 = new QFormLayout;
        v->addLayout(f3);
        Memo(f3, page, "MMExtraInfo", DSFiche, "RO_VERZEXTRAINFO", "Extra info");
        pages->addTab(page, S("Informatie voor verzekeraar"));
    }

    // --- prevention service
    {
        auto* page = new QWidget(pages);
        auto* v = new QVBoxLayout(page);
        v->addWidget(Mark(page, "IN TE VULLEN DOOR DE INTERNE DIENST PREVENTIE EN BESCHERMING"));
        auto* form = new QFormLayout;
        v->addLayout(form);
        Edit(form, page, "EDActiviteit", DSFiche, "RO_PREVENTIEACTIVITEIT", "Activiteit afdeling");
        auto* gewoon = Schermdelen::Vlag(page, "CBGewoneFunctie", S("Tijdens gewone functie"), DSFiche,
                                         "RO_PREVENTIEFLAGS", cGewoneFunctie);
        form->addRow(gewoon);
        // Applies only when the accident did not happen in the usual function, so its enabled
        // state is the reverse of bit 0; Laden and PreventieFlagsChanged both set it.
        EDBezigheid = Edit(form, page, "EDBezigheid", DSFiche, "RO_PREVENTIEBEZIGHEID", "Zo nee, bezigheid");
        auto* art = Schermdelen::Vlag(page, "CBArtikel", S("Art. 2 lid 3, 2 - wet 1967"), DSFiche,
                                      "RO_PREVENTIEFLAGS", 1);
        form->addRow(art);
        // Each row yields a text edit and a code edit side by side, such as EDPreventieSW and
        // EDPreventieCodeSW. The field names are written out in full because they don't follow one
        // pattern: compare RO_PREVENTIECODESW with RO_PREVENTIELETSELCODE.
        const struct
        {
            const char* Text;
            const char* Field;
            const char* Code;
            const char* Name;
        } velden[] = {{"Soort werk", "RO_PREVENTIESW", "RO_PREVENTIECODESW", "SW"},
                      {"Afwijkende gebeurtenis", "RO_PREVENTIEAG", "RO_PREVENTIECODEAG", "AG"},
                      {"Betrokken voorwerp", "RO_PREVENTIEBV", "RO_PREVENTIECODEBV", "BV"},
                      {"Wijze verwonding", "RO_PREVENTIEWV", "RO_PREVENTIECODEWV", "WV"},
                      {"Verwond deel", "RO_PREVENTIEVD", "RO_PREVENTIECODEVD", "VD"},
                      {"&Letsel", "RO_PREVENTIELETSEL", "RO_PREVENTIELETSELCODE", "Letsel"}};
        for (const auto& veld : velden) {
            auto* rij = new QHBoxLayout;
            auto* tekst = Named<TQumoDBEdit>(S("EDPreventie") + S(veld.Name), page);
            tekst->Bind(DSFiche, S(veld.Field));
            auto* code = Named<TQumoDBEdit>(S("EDPreventieCode") + S(veld.Name), page);
            code->Bind(DSFiche, S(veld.Code));
            rij->addWidget(tekst);
            rij->addWidget(new QLabel(S("Code"), page));
            rij->addWidget(code);
            form->addRow(S(veld.Text), rij);
        }
        auto* gevolgen = new QGroupBox(S("Gevolgen"), page);
        auto* gl = new QVBoxLayout(gevolgen);
        gl->addWidget(new QLabel(S("Arbeidsongeschiktheid"), gevolgen));
        FOngeschiktGroup = new QButtonGroup(gevolgen);
        const char* keuzes[] = {"Geen tijdelijke, geen prothesen", "Geen tijdelijke, wel prothesen", "Tijdelijke",
                                "Blijvende, percentage: ", "Overlijden"};
        // The loop index is at once the group id, the position in RBOngeschikt and the distance
        // from bit 2. The click handler captures it by value, since the loop variable is gone by
        // the time of a click.
        for (int i = 0; i < 5; ++i) {
            auto* rb = Radio(gevolgen, FOngeschiktGroup, "", keuzes[i], i);
            // Radio is given an empty name because the name depends on the index: RBOngeschikt0 to
            // RBOngeschikt4.
            rb->setObjectName(S("RBOngeschikt%1").arg(i));
            RBOngeschikt << rb;
            connect(rb, &QRadioButton::clicked, this, Guarded([this, i] { KiesOngeschikt(i); }));
            // Only the permanent incapacity has a percentage, so its edit shares a row with that
            // radio button.
            if (i == 3) {
                auto* rij = new QHBoxLayout;
                rij->addWidget(rb);
                EDPercentage = Schermdelen::Veld<TQumoDBEdit>(gevolgen, "EDPercentage", DSFiche,
                                                              "RO_PREVENTIEONGESCHIKTPERCENT");
                rij->addWidget(EDPercentage);
                gl->addLayout(rij);
            } else {
                gl->addWidget(rb);
            }
        }
        v->addWidget(gevolgen);
        auto* onderbreking = new QGroupBox(S("Werkonderbreking"), page);
        auto* ol = new QFormLayout(onderbreking);
        DateEdit(ol, onderbreking, "EDOnderbrokenOp", DSFiche, "RO_PREVENTIEONDERBROKENOP", "Onderbroken op");
        Edit(ol, onderbreking, "EDTijdstipOnderbroken", DSFiche, "RO_PREVENTIETIJDSTIPONDERBROKEN", "Tijdstip");
        DateEdit(ol, onderbreking, "EDWerkHervatOp", DSFiche, "RO_PREVENTIEWERKHERVATOP", "Werk &hervat op");
        // OnderbrekingChanged writes this duration whenever one of the two dates changes, over a
        // value typed here.
        EDDuur = Edit(ol, onderbreking, "EDDuur", DSFiche, "RO_PREVENTIEONDERBROKENDUUR", "Duur");
        ol->addRow(new QLabel(S("dag(en)"), onderbreking));
        const struct
        {
            const char* Text;
            const char* CodeText;
            const char* Field;
            const char* Code;
            const char* Name;
        } oorzaken[] = {{"Oor&zaak", "Code (&7)", "RO_PREVENTIEOORZAAK", "RO_PREVENTIEOORZAAKCODE", "Oorzaak"},
                        {"V&orm", "Code (&8)", "RO_PREVENTIEVORM", "RO_PREVENTIEVORMCODE", "Vorm"}};
        for (const auto& o : oorzaken) {
            auto* rij = new QHBoxLayout;
            auto* tekst = Named<TQumoDBEdit>(S("EDPreventie") + S(o.Name), onderbreking);
            tekst->Bind(DSFiche, S(o.Field));
            auto* code = Named<TQumoDBEdit>(S("EDPreventieCode") + S(o.Name), onderbreking);
            code->Bind(DSFiche, S(o.Code));
            rij->addWidget(tekst);
            rij->addWidget(new QLabel(S(o.CodeText), onderbreking));
            rij->addWidget(code);
            ol->addRow(S(o.Text), rij);
        }
        v->addWidget(onderbreking);
        pages->addTab(page, S("Preventie"));
    }

    Schoolorgutils::StackLayout(this, {tools, kop, pages});
}

TOngevalPreventieForm::~TOngevalPreventieForm() = default;

void TOngevalPreventieForm::InitDataModule()
{
    TQumoAdminDataModule* session = Session();
    // Must be settled before the base class call, which may open the record at once: Laden reads
    // FIsVendal to fill and lock the policy number. Without a session it is false.
    FIsVendal = session && session->GetDBParams().Maatwerktype() == TMaatwerktype::mtVendal;
    TOngevalFicheForm::InitDataModule();
}

// The order matters: the invoices need the RO_ID of the record, so CDSFiche is opened before their
// parameter is set. Each dataset is closed first, because this runs again for another document and
// has to fetch anew. If the document has no record, the invoices are asked for with -1.
void TOngevalPreventieForm::OpenDatasets()
{
    CDSFiche->Close();
    CDSInfo->Close();
    CDSInfo->Open();
    CDSFiche->Open();
    CDSFacturen->Close();
    CDSFacturen->ParamByName(S("RO_ID"))->SetValue(CDSFiche->IsEmpty() ? QVariant(-1)
                                                                       : CDSFiche->FieldByName(S("RO_ID"))->Value());
    CDSFacturen->Open();
}

// Checks the given button and unchecks the rest; null leaves the whole group without a choice,
// which Laden uses for values that are neither "+" nor "-".
void TOngevalPreventieForm::SetChecked(QButtonGroup* group, QRadioButton* button)
{
    // An exclusive group has no way back to "none" but this.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(b == button);
    // Switched back on so that the user's clicks exclude each other again.
    group->setExclusive(true);
}

// Brings everything that isn't data-bound in line with the current record. Enabled states are set
// here directly, because the change handlers run on a change of a field and not when a record is
// merely shown. Most steps only read; step 4 and 5 may put the record in edit.
void TOngevalPreventieForm::Laden()
{
    TDataSet& ds = *CDSFiche;
    // While this is true, PreventieFlagsChanged, OngevalDatumChanged and ToggleText return at
    // once, so a write made during loading can't clear dependent fields or start another
    // computation.
    FSettingFlags = true;
    if (ds.IsEmpty())
        return;
    // 1. The sickness fund: no choice on a record opened right after it was made.
    if (FEerst) {
        // Shown without a choice even if RO_ZIEKENFONDS holds a value. FEerst is dropped right
        // away, so the next record that loads shows its stored answer.
        SetChecked(FZiekenfondsGroup, nullptr);
        FEerst = false;
    } else {
        const QString zf = ds.FieldByName(S("RO_ZIEKENFONDS"))->AsString();
        SetChecked(FZiekenfondsGroup, zf == S("+") ? RBZiekenfondsJa : zf == S("-") ? RBZiekenfondsNee : nullptr);
    }
    EDRedenZiekenfonds->setEnabled(RBZiekenfondsNee->isChecked());
    // 2. The police report.
    const QString pv = ds.FieldByName(S("RO_PV"))->AsString();
    SetChecked(FPVGroup, pv == S("+") ? RBPVJa : pv == S("-") ? RBPVNee : nullptr);
    EDPVNummer->setEnabled(RBPVJa->isChecked());
    // 3. The texts of the other choices.
    FOpWegAndere->setEnabled(Bit(ds, "RO_OPWEGFLAGS", 3));
    FBijlagenAndere->setEnabled(Bit(ds, "RO_VERZBIJLAGENFLAGS", 5));
    FOmstandigheidAndere->setEnabled(Bit(ds, "RO_OMSTANDIGHEIDSFLAGS", 5));
    // 4. The internal file number and the date it was drawn up: written only
    // where they differ, so that opening a record leaves it as it was.
    const QString dossier = Arbeidsongeval::DossierNummer(ds.FieldByName(S("RO_ONGEVALDATUM"))->AsDate(),
                                                          ds.FieldByName(S("RO_ID"))->AsLargeInt());
    // An empty computed number is not written, so it can't erase a number that is already there.
    const bool dossierAnders = !dossier.isEmpty() && ds.FieldByName(S("RO_DOSSIERNRINTERN"))->AsString() != dossier;
    const bool opgesteldLeeg = ds.FieldByName(S("RO_OPGESTELDOP"))->IsNull();
    // 5. The city's custom work fills an empty policy number.
    QString polis;
    if (FIsVendal) {
        if (TQumoAdminDataModule* session = Session())
            polis = session->GetDBParams().GetParam(S(cVendalPolisParam)).toString();
    }
    // A policy number already in the record is kept, even if it differs from the database option;
    // an empty option fills in nothing.
    const bool polisLeeg = FIsVendal && !polis.isEmpty() && ds.FieldByName(S("RO_VERZPOLISNR"))->AsString().isEmpty();
    // One test for all three values, so the record enters edit at most once and stays in browse if
    // nothing has to be written. Otherwise merely looking at a record would leave it with changes
    // to store.
    if (dossierAnders || opgesteldLeeg || polisLeeg) {
        EnsureEdit();
        if (dossierAnders)
            ds.FieldByName(S("RO_DOSSIERNRINTERN"))->SetAsString(dossier);
        if (opgesteldLeeg)
            ds.FieldByName(S("RO_OPGESTELDOP"))->SetAsDate(QDate::currentDate());
        if (polisLeeg)
            ds.FieldByName(S("RO_VERZPOLISNR"))->SetAsString(polis);
    }
    // In this custom work the number comes from the database option, so the user can't type over
    // it.
    EDPolisnummer->setEnabled(!FIsVendal);
    // 6. The incapacity.
    QRadioButton* keuze = nullptr;
    // Stops at the lowest bit that is set. Flags of 33 (bits 0 and 5) select button 3,
    // "Blijvende"; if bits 4 and 6 were both set, bit 4 would win and button 2 be shown. With none
    // of the five set, keuze stays null and the group is left without a choice.
    for (int bit = cEersteOngeschikt; bit <= cLaatsteOngeschikt && !keuze; ++bit)
        if (Bit(ds, "RO_PREVENTIEFLAGS", bit))
            keuze = RBOngeschikt.at(bit - cEersteOngeschikt);
    SetChecked(FOngeschiktGroup, keuze);
    EDPercentage->setEnabled(Bit(ds, "RO_PREVENTIEFLAGS", cBlijvende));
    // 7. The days off.
    SetChecked(FVerletGroup, Bit(ds, "RO_LETSELFLAGS", 9)    ? RBMinder4
                             : Bit(ds, "RO_LETSELFLAGS", 10) ? RBMeer4
                                                             : nullptr);
    // 8. The occupation outside the usual function.
    EDBezigheid->setEnabled(!Bit(ds, "RO_PREVENTIEFLAGS", cGewoneFunctie));
    FSettingFlags = false;
}

// Acts in browse state only. A record already in edit or insert is left as it is, so callers can
// use this freely before each write.
void TOngevalPreventieForm::EnsureEdit()
{
    if (CDSFiche->State() == dsBrowse)
        CDSFiche->Edit();
}

// The only place where the two yes/no answers go from the radio buttons to the record. No choice
// at all is stored like "Nee", as "-", and so comes back as "Nee" the next time the record loads.
// The text that doesn't fit the answer is cleared: the reason for no sickness fund on "Ja", the
// report number on anything but "Ja".
void TOngevalPreventieForm::BeforePost(TDataSet& ds)
{
    if (RBZiekenfondsJa->isChecked()) {
        ds.FieldByName(S("RO_ZIEKENFONDS"))->SetAsString(S("+"));
        ds.FieldByName(S("RO_REDENGEENZIEKENFONDS"))->Clear();
    } else {
        ds.FieldByName(S("RO_ZIEKENFONDS"))->SetAsString(S("-"));
    }
    if (RBPVJa->isChecked()) {
        ds.FieldByName(S("RO_PV"))->SetAsString(S("+"));
    } else {
        ds.FieldByName(S("RO_PV"))->SetAsString(S("-"));
        ds.FieldByName(S("RO_PVNUMMER"))->Clear();
    }
}

void TOngevalPreventieForm::KiesPV(bool ja)
{
    // The answer itself isn't written until BeforePost. Putting the record in edit is what makes a
    // click on the button count as a change to be posted.
    EnsureEdit();
    EDPVNummer->setEnabled(ja);
    if (!ja)
        CDSFiche->FieldByName(S("RO_PVNUMMER"))->Clear();
}

void TOngevalPreventieForm::KiesZiekenfonds(bool ja)
{
    // Needed for the same reason as in KiesPV, with the text the other way round: here "Nee" is
    // the answer that asks for an explanation.
    EnsureEdit();
    EDRedenZiekenfonds->setEnabled(!ja);
    if (ja)
        CDSFiche->FieldByName(S("RO_REDENGEENZIEKENFONDS"))->Clear();
}

// Replaces bits 9 and 10 and keeps the rest of RO_LETSELFLAGS. From 34 (bits 1 and 5), fewer than
// four days gives 34 + 512 = 546; choosing the other button then gives 34 + 1024 = 1058. Written
// straight to the field, so BeforePost has nothing to do for it.
void TOngevalPreventieForm::KiesVerlet(bool minder)
{
    EnsureEdit();
    TField* flags = CDSFiche->FieldByName(S("RO_LETSELFLAGS"));
    int value = flags->AsInteger() & ~((1 << 9) | (1 << 10));
    value |= minder ? (1 << 9) : (1 << 10);
    flags->SetAsInteger(value);
}

// Clears bits 2 to 6 and sets the one chosen, so at most one incapacity is stored. With flags 5
// (bits 0 and 2) and choice 3, clearing leaves 1 and setting bit 5 gives 33; bit 0, the usual
// function, survives. A choice outside 0 to 4 leaves all five off.
void TOngevalPreventieForm::KiesOngeschikt(int keuze)
{
    EnsureEdit();
    TField* flags = CDSFiche->FieldByName(S("RO_PREVENTIEFLAGS"));
    int value = flags->AsInteger();
    for (int bit = cEersteOngeschikt; bit <= cLaatsteOngeschikt; ++bit)
        value &= ~(1 << bit);
    if (keuze >= 0 && keuze <= cLaatsteOngeschikt - cEersteOngeschikt)
        value |= 1 << (cEersteOngeschikt + keuze);
    // The new value is built up locally and written once, so the field's OnChange sees the final
    // flags and not a moment without a choice. That handler, PreventieFlagsChanged, also switches
    // the percentage edit on or off.
    flags->SetAsInteger(value);
    if (!(value & (1 << cBlijvende)))
        CDSFiche->FieldByName(S("RO_PREVENTIEONGESCHIKTPERCENT"))->Clear();
}

// Runs for the check boxes as well as for KiesOngeschikt, as both change the same field. A detail
// that no longer applies is both disabled and emptied: the occupation when bit 0 is on, the
// percentage when bit 5 is off. Disabling alone would leave the old value in the record.
void TOngevalPreventieForm::PreventieFlagsChanged()
{
    if (FSettingFlags)
        return;
    TDataSet& ds = *CDSFiche;
    const bool gewoon = Bit(ds, "RO_PREVENTIEFLAGS", cGewoneFunctie);
    EDBezigheid->setEnabled(!gewoon);
    if (gewoon)
        ds.FieldByName(S("RO_PREVENTIEBEZIGHEID"))->Clear();
    const bool blijvend = Bit(ds, "RO_PREVENTIEFLAGS", cBlijvende);
    EDPercentage->setEnabled(blijvend);
    if (!blijvend)
        ds.FieldByName(S("RO_PREVENTIEONGESCHIKTPERCENT"))->Clear();
}

// Runs on a change to either date, so it often finds only one filled in; the duration is then
// emptied and no error raised.
void TOngevalPreventieForm::OnderbrekingChanged()
{
    TDataSet& ds = *CDSFiche;
    TField* duur = ds.FieldByName(S("RO_PREVENTIEONDERBROKENDUUR"));
    const QDate van = ds.FieldByName(S("RO_PREVENTIEONDERBROKENOP"))->AsDate();
    const QDate tot = ds.FieldByName(S("RO_PREVENTIEWERKHERVATOP"))->AsDate();
    if (!van.isValid() || !tot.isValid()) {
        duur->Clear();
        return;
    }
    if (van > tot) {
        // Cleared before the error is raised, since the raise leaves the method: otherwise the
        // duration of the earlier dates would stay beside the new ones.
        duur->Clear();
        Qumoutils::RaiseClientError(S(cFoutOnderbreking));
    }
    // Counts from the day of the interruption up to, but not including, the day of resuming: the
    // 3rd to the 10th gives 7, and the same day twice gives 0.
    duur->SetAsInteger(int(van.daysTo(tot)));
}

// The internal file number depends on the accident date, so it is computed anew here. Unlike Laden
// it is written without a comparison, as the record is changing anyway.
void TOngevalPreventieForm::OngevalDatumChanged()
{
    if (FSettingFlags)
        return;
    EnsureEdit();
    const QString dossier = Arbeidsongeval::DossierNummer(CDSFiche->FieldByName(S("RO_ONGEVALDATUM"))->AsDate(),
                                                          CDSFiche->FieldByName(S("RO_ID"))->AsLargeInt());
    CDSFiche->FieldByName(S("RO_DOSSIERNRINTERN"))->SetAsString(dossier);
}

// Derives the BIC from the IBAN. Emptying the IBAN empties the BIC too, but if there is no bank
// data or no code is found, the BIC already in the record stays, so one typed by hand isn't lost.
void TOngevalPreventieForm::IbanChanged()
{
    TField* bic = CDSFiche->FieldByName(S("RO_KOSTENBIC"));
    const QString iban = CDSFiche->FieldByName(S("RO_KOSTENIBAN"))->AsString();
    if (iban.isEmpty()) {
        bic->Clear();
        return;
    }
    TQumoAdminDataModule* session = Session();
    TIBANData* banken = session ? session->GetIBanData() : nullptr;
    if (!banken)
        return;
    const QString code = banken->BIBANToBIC(iban);
    if (!code.isEmpty())
        bic->SetAsString(code);
}

// Enables the free text beside an "Andere" box while its bit is on, and empties the text when the
// bit goes off. Nothing happens while a record loads: Laden sets these edits itself.
void TOngevalPreventieForm::ToggleText(const char* flagsField, int bit, TQumoDBEdit* edit)
{
    if (FSettingFlags || !edit)
        return;
    const bool aan = Bit(*CDSFiche, flagsField, bit);
    edit->setEnabled(aan);
    if (!aan) {
        // Any edit other than the first two is taken to be FOmstandigheidAndere. A further text
        // needs its own branch here, or switching its box off would empty RO_OMSTANDIGHEIDANDERE.
        const char* veld = edit == FOpWegAndere         ? "RO_OPWEGANDERE"
                           : edit == FBijlagenAndere    ? "RO_VERZBIJLAGENANDERE"
                                                        : "RO_OMSTANDIGHEIDANDERE";
        CDSFiche->FieldByName(S(veld))->Clear();
    }
}

// Change and delete need a current invoice. The button for adding is left out, as it works on an
// empty list too.
void TOngevalPreventieForm::UpdateFactuurKnoppen()
{
    const bool heeft = CDSFacturen->Active() && !CDSFacturen->IsEmpty();
    BFactuurWijzig->setEnabled(heeft);
    BFactuurVerwijder->setEnabled(heeft);
}

void TOngevalPreventieForm::BFactuurToevoegenClick()
{
    // A changed or new record is stored before the dialog opens, so that the invoice refers to an
    // RO_ID that has been posted.
    if (CDSFiche->State() != dsBrowse)
        CDSFiche->Post();
    auto dialog = std::make_unique<TOngevalFactuurDialog>(this);
    // The unique_ptr owns the dialog. If Qt also deleted it on closing, it would be destroyed
    // twice, and its result could not be read after ShowModal.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // Init opens the dialog's dataset, so the connection has to be there first.
    dialog->SetConnection(GetConnection());
    dialog->Init(CDSFiche->FieldByName(S("RO_ID"))->AsLargeInt(), -1);
    // Comes after Init, which has put the dataset in insert; the date is only a proposal and can
    // be changed in the dialog.
    dialog->CDSFactuur->FieldByName(S("OAF_DATUMAANMAAK"))->SetAsDate(QDate::currentDate());
    // The dialog posts through its own dataset, so the grid doesn't show the new invoice until it
    // is fetched again. After cancelling there is nothing to fetch.
    if (dialog->ShowModal() == mrOk)
        CDSFacturen->Refresh();
}

void TOngevalPreventieForm::BFactuurWijzigClick()
{
    if (!CDSFacturen->Active() || CDSFacturen->IsEmpty())
        return;
    auto dialog = std::make_unique<TOngevalFactuurDialog>(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->SetConnection(GetConnection());
    // Passing an existing OAF_ID instead of -1 makes the dialog open that invoice for editing.
    dialog->Init(CDSFiche->FieldByName(S("RO_ID"))->AsLargeInt(),
                 CDSFacturen->FieldByName(S("OAF_ID"))->AsLargeInt());
    if (dialog->ShowModal() == mrOk)
        CDSFacturen->Refresh();
}

void TOngevalPreventieForm::BFactuurVerwijderClick()
{
    if (!CDSFacturen->Active() || CDSFacturen->IsEmpty())
        return;
    CDSFacturen->Delete();
    // After the last invoice is deleted, the change and delete buttons have to go off.
    UpdateFactuurKnoppen();
}

// --- TOngevalFactuurDialog

TOngevalFactuurDialog::TOngevalFactuurDialog(QWidget* parent) : TQumoDBForm(parent)
{
    // Caption and button text start out for a new invoice; Init changes both when an existing one
    // is opened.
    SetCaption(S("Factuur toevoegen"));
    CDSFactuur = CreateClientDataSet(S(cFactuurDlgProvider), S("CDSFactuur"));
    CDSFactuur->SetIDField(S("OAF_ID"));
    CDSFactuur->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"OAF_BEDRAG", "Bedrag"},
                             {"OAF_OPNEMEN", "Opnemen"},
                             {"OAF_DATUMFACTUUR", "Datum Factuur"},
                             {"OAF_DATUMAANMAAK", "Datum aanmaak"}});
        // All four fields are compulsory, so Init and the callers give the new record a start
        // value for two of them, and the user supplies amount and invoice date.
        Schoolorgutils::SetRequired(ds, {"OAF_BEDRAG", "OAF_OPNEMEN", "OAF_DATUMFACTUUR", "OAF_DATUMAANMAAK"});
    };
    DSFactuur = CreateDataSource(CDSFactuur);
    SetMainDataSource(DSFactuur);

    auto* form = new QFormLayout;
    Edit(form, this, "EDBedrag", DSFactuur, "OAF_BEDRAG", "Bedrag");
    CBOpnemen = new TQumoDBCheckBox(this);
    CBOpnemen->setObjectName(S("CBOpnemen"));
    CBOpnemen->setText(S("Opnemen in aangifte"));
    CBOpnemen->Bind(DSFactuur, S("OAF_OPNEMEN"));
    form->addRow(CBOpnemen);
    DateEdit(form, this, "EDDatumFactuur", DSFactuur, "OAF_DATUMFACTUUR", "Datum Factuur");
    DateEdit(form, this, "EDDatumAanmaak", DSFactuur, "OAF_DATUMAANMAAK", "Datum aanmaak");
    BOK = new QPushButton(S("Toevoegen"), this);
    BOK->setObjectName(S("BOK"));
    BAnnuleren = new QPushButton(S("Annuleren"), this);
    BAnnuleren->setObjectName(S("BAnnuleren"));
    connect(BOK, &QPushButton::clicked, this, Guarded([this] { BOKClick(); }));
    connect(BAnnuleren, &QPushButton::clicked, this, Guarded([this] { BAnnulerenClick(); }));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(BOK);
    knoppen->addWidget(BAnnuleren);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(knoppen);
}

TOngevalFactuurDialog::~TOngevalFactuurDialog() = default;

// An oafID of -1 means a new invoice; anything else opens that invoice and puts it in edit. Call
// it once the connection is set and before ShowModal. Afterwards the dataset is in insert or edit,
// which BOKClick relies on when it writes fields and posts.
void TOngevalFactuurDialog::Init(qint64 roID, qint64 oafID)
{
    FROID = roID;
    FOAFID = oafID;
    CDSFactuur->Close();
    CDSFactuur->ParamByName(S("OAF_ID"))->SetValue(oafID);
    CDSFactuur->Open();
    if (oafID == -1) {
        CDSFactuur->Insert();
        // A new invoice is included in the declaration unless the user unticks the box.
        CDSFactuur->FieldByName(S("OAF_OPNEMEN"))->SetAsString(S("+"));
    } else {
        SetCaption(S("Factuur wijzigen"));
        BOK->setText(S("Wijzigen"));
        CDSFactuur->Edit();
    }
}

void TOngevalFactuurDialog::BOKClick()
{
    // An unticked box is written out as "-", so the compulsory field holds a definite answer
    // whatever the box itself left in it.
    if (!CBOpnemen->isChecked())
        CDSFactuur->FieldByName(S("OAF_OPNEMEN"))->SetAsString(S("-"));
    // Ties a new invoice to its accident record. An existing one keeps the link it has.
    if (FOAFID == -1)
        CDSFactuur->FieldByName(S("OAF_ARBEIDSONGEVALPREVENTIE_FK"))->SetAsLargeInt(FROID);
    CDSFactuur->Post();
    // Set only after Post: if posting throws, this line isn't reached, and the dialog stays open
    // with the input still in it.
    SetModalResult(mrOk);
}

void TOngevalFactuurDialog::BAnnulerenClick()
{
    // The pending insert or edit is dropped before closing, so nothing of it is stored; the result
    // mrCancel tells the caller not to refresh its list.
    CDSFactuur->Cancel();
    CDSFactuur->Close();
    SetModalResult(mrCancel);
}
