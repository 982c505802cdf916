/*
 * One base form does the work for all remap screens; a subclass supplies a TRemapCodeDef with its
 * providers, fields and texts, and may narrow the rows through RijPast. The constructor builds two
 * datasets on the same selection provider, one grid for each, and a third dataset for the remap
 * itself. InitDataModule switches the filters on, opens both lists and then calls LijstenGeopend.
 * From then on scrolling, filtering and the delete box all lead to Bijwerken, which enables the
 * run action by MagUitvoeren. Uitvoeren tests that same condition again, passes the ids of the two
 * current rows to the server and reloads the lists if the old row was deleted.
 */
#include "Frmremapcode.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using Remapregels::TRemapRegel;

// FDef keeps bare character pointers, so the definition must consist of string literals or other
// text that outlives the form. RijPast is virtual and is reached only through the filter handler;
// filtering starts in InitDataModule, when the subclass is fully constructed.
TRemapCodeForm::TRemapCodeForm(QWidget* parent, TRemapCodeDef def) : TQumoDBForm(parent), FDef(std::move(def))
{
    SetGroup(S("Onderhoud server"));
    SetCaption(S(FDef.Caption));
    SetTabCaption(S(FDef.Caption));

    const auto maakSelectie = [this](const char* naam, bool oud) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(FDef.SelectieProvider), S(naam));
        cds->SetReadOnly(true);
        cds->SetIndexFieldNames(S(FDef.Order));
        cds->OnFilterRecord = [this, oud](TDataSet& dataSet, bool& accept) { accept = RijPast(dataSet, oud); };
        // All fields are hidden first and the listed columns shown again. A field such as GM_ID
        // thus stays out of the grid but can still be read by MagUitvoeren. A listed column that
        // the provider does not deliver is skipped.
        cds->AfterOpen = [this](TDataSet& dataSet) {
            for (int i = 0; i < dataSet.FieldCount(); ++i)
                dataSet.Fields(i)->SetVisible(false);
            for (const auto& [veld, titel] : std::as_const(FDef.Kolommen))
                if (TField* field = dataSet.FindField(S(veld))) {
                    field->SetDisplayLabel(S(titel));
                    field->SetVisible(true);
                }
            Bijwerken();
        };
        // The current row of either list is the choice, so every move of a cursor can change
        // whether the remap is allowed.
        cds->AfterScroll = [this](TDataSet&) { Bijwerken(); };
        return cds;
    };
    FFrom = maakSelectie("CDSFrom", true);
    FTo = maakSelectie("CDSTo", false);
    FRemap = CreateClientDataSet(S(FDef.RemapProvider), S("CDSRemap"));
    FRemap->SetReadOnly(true);
    // Must precede MaakLijst, which gives the left grid the main data source.
    TDataSource* van = CreateDataSource(FFrom);
    SetMainDataSource(van);

    auto* balk = Named<QToolBar>(S("TBActies"), this);
    auto* vulling = new QWidget(balk);
    vulling->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    balk->addWidget(vulling);
    FUitvoeren = balk->addAction(S("&Uitvoeren"));
    FUitvoeren->setObjectName(S("AUitvoeren"));
    connect(FUitvoeren, &QAction::triggered, this, Guarded([this] { Uitvoeren(); }));

    FKop = Named<QWidget>(S("PKop"), this);
    auto* kop = new QHBoxLayout(FKop);
    kop->setContentsMargins(0, 0, 0, 0);
    // Takes no room until VoegKopToe puts something in it.
    FKop->hide();

    FSplitter = Named<QSplitter>(S("SPLijsten"), this);
    FPaneelVan = Named<QWidget>(S("PVan"), FSplitter);
    FPaneelNaar = Named<QWidget>(S("PNaar"), FSplitter);
    MaakLijst(FPaneelVan, FFrom, "DBGVan", FLabelVan, FDef.LabelVan);
    MaakLijst(FPaneelNaar, FTo, "DBGNaar", FLabelNaar, FDef.LabelNaar);
    FSplitter->addWidget(FPaneelVan);
    FSplitter->addWidget(FPaneelNaar);

    FVerwijderen = Named<QCheckBox>(S("CBVerwijderen"), S(FDef.Verwijderen), this);
    // Ticked before the signal is connected, so no handler runs yet; the Bijwerken at the end of
    // the constructor takes the box into account.
    FVerwijderen->setChecked(true);
    connect(FVerwijderen, &QCheckBox::toggled, this, Guarded([this] { Bijwerken(); }));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(balk);
    layout->addWidget(FKop);
    layout->addWidget(FSplitter, 1);
    layout->addWidget(FVerwijderen);
    Bijwerken();
}

// Comparing dataSet with FFrom decides which side is built: the label's object name and the data
// source follow from it. The label goes back through the reference into FLabelVan or FLabelNaar.
// Label and grid take layout positions 0 and 1, and MaakFilter counts on that.
TQumoDBgrid* TRemapCodeForm::MaakLijst(QWidget* paneel, TQumoClientDataSet* dataSet, const char* naam,
                                       QLabel*& label, const char* tekst)
{
    auto* v = new QVBoxLayout(paneel);
    v->setContentsMargins(0, 0, 0, 0);
    label = Named<QLabel>(dataSet == FFrom ? S("LVan") : S("LNaar"), S(tekst), paneel);
    v->addWidget(label);
    auto* grid = Named<TQumoDBgrid>(S(naam), paneel);
    grid->SetDataSource(dataSet == FFrom ? MainDataSource() : CreateDataSource(dataSet));
    // Makes the "&" shortcut in the label's text move the focus to the grid.
    label->setBuddy(grid);
    v->addWidget(grid, 1);
    return grid;
}

void TRemapCodeForm::VoegKopToe(QWidget* widget)
{
    FKop->layout()->addWidget(widget);
    FKop->show();
}

// Adds a filter edit with a checkable action to one list. The text counts only while the action is
// checked: typing "Gent" merely enables the action, Enter or the button switches the filter on,
// and from then on each keystroke filters again. The panel must already have its layout from
// MaakLijst.
QAction* TRemapCodeForm::MaakFilter(QWidget* paneel, QLineEdit*& edit, const char* naam)
{
    auto* rij = new QWidget(paneel);
    auto* h = new QHBoxLayout(rij);
    h->setContentsMargins(0, 0, 0, 0);
    edit = Named<QLineEdit>(S("EFilter%1").arg(S(naam)), rij);
    edit->setPlaceholderText(S("Filter"));
    auto* actie = Named<QAction>(S("AFilter%1").arg(S(naam)), S("&Filter"), this);
    actie->setCheckable(true);
    actie->setEnabled(false);
    auto* knop = Named<QToolButton>(S("BFilter%1").arg(S(naam)), rij);
    knop->setDefaultAction(actie);
    h->addWidget(edit, 1);
    h->addWidget(knop);
    // Below the label, above the grid.
    static_cast<QVBoxLayout*>(paneel->layout())->insertWidget(1, rij);
    QLineEdit* e = edit;
    connect(edit, &QLineEdit::textChanged, this, Guarded([this, e, actie] {
                const bool tekst = !e->text().isEmpty();
                // Emptying the edit switches the filter off before the action is disabled;
                // otherwise it would stay checked with no way for the user to uncheck it.
                if (!tekst)
                    actie->setChecked(false);
                actie->setEnabled(tekst);
                Herfilter();
            }));
    // Enter only switches the filter on: on an action already checked, setChecked(true) changes
    // nothing and emits no toggled.
    connect(edit, &QLineEdit::returnPressed, this, Guarded([e, actie] {
                if (!e->text().isEmpty())
                    actie->setChecked(true);
            }));
    connect(actie, &QAction::toggled, this, Guarded([this] { Herfilter(); }));
    return actie;
}

// Called from the constructor of a screen that wants filters, after the base constructor has made
// the panels. On the other screens the four filter pointers stay null.
void TRemapCodeForm::MaakFilters()
{
    FFilterActieVan = MaakFilter(FPaneelVan, FFilterVan, "Van");
    FFilterActieNaar = MaakFilter(FPaneelNaar, FFilterNaar, "Naar");
}

// Returns an empty text in three cases: the screen has no filters, the action is off, or nothing
// was typed. The null test has to come before isChecked for the first of these.
QString TRemapCodeForm::FilterTekst(bool oud) const
{
    QAction* actie = oud ? FFilterActieVan : FFilterActieNaar;
    QLineEdit* edit = oud ? FFilterVan : FFilterNaar;
    return actie && edit && actie->isChecked() ? edit->text() : QString();
}

// Runs over both lists whichever condition changed, and passes over a list that is not open yet.
// The closing Bijwerken is needed because filtering can leave another row, or none, as the current
// one.
void TRemapCodeForm::Herfilter()
{
    for (TQumoClientDataSet* cds : {FFrom, FTo}) {
        if (!cds->Active())
            continue;
        // Setting it again applies the changed condition.
        cds->SetFiltered(false);
        cds->SetFiltered(true);
    }
    Bijwerken();
}

// The filters are switched on before opening, so RijPast already applies to the first load.
// LijstenGeopend comes after both Open calls, so an override may use either list.
void TRemapCodeForm::InitDataModule()
{
    FFrom->SetFiltered(true);
    FTo->SetFiltered(true);
    FFrom->Open();
    FTo->Open();
    LijstenGeopend();
    Bijwerken();
}

// Without a current old row there is nothing to replace, so an empty left list refuses outright.
// An empty right list does not: the new id becomes 0 and the screen's rule decides on that. Record
// type and code are trimmed, so padding blanks do not affect the rule.
bool TRemapCodeForm::MagUitvoeren() const
{
    if (!FFrom->Active() || FFrom->IsEmpty() || !FTo->Active())
        return false;
    const int oud = FFrom->FieldByName(S(FDef.IDField))->AsInteger();
    const int nieuw = FTo->IsEmpty() ? 0 : FTo->FieldByName(S(FDef.IDField))->AsInteger();
    return Remapregels::MagUitvoeren(FDef.Regel, oud, nieuw,
                                     FFrom->FieldByName(S(FDef.RecordTypeField))->AsString().trimmed(),
                                     FFrom->FieldByName(S(FDef.CodeField))->AsString().trimmed(),
                                     FVerwijderen->isChecked(), GetUID());
}

// The dataset handlers are attached before the run action and the delete box exist; the null tests
// let this be called at any moment of the construction.
void TRemapCodeForm::Bijwerken()
{
    if (FUitvoeren && FFrom && FTo && FVerwijderen)
        FUitvoeren->setEnabled(MagUitvoeren());
}

// Opening FRemap is what runs the remap on the server; the result is not read and the dataset is
// closed at once. With old id 12, new id 40 and the box ticked the parameters are OldId=12,
// NewId=40 and DeleteOld=1. An error raised by Open leaves the method before the lists are
// refreshed.
void TRemapCodeForm::Uitvoeren()
{
    if (!MagUitvoeren())
        return;
    const bool verwijderen = FVerwijderen->isChecked();
    // Closed before its parameters change, so the Open below really sends a new request.
    FRemap->Close();
    FRemap->ParamByName(S("OldId"))->SetValue(FFrom->FieldByName(S(FDef.IDField))->AsInteger());
    FRemap->ParamByName(S("NewId"))->SetValue(FTo->FieldByName(S(FDef.IDField))->AsInteger());
    FRemap->ParamByName(S("DeleteOld"))->SetValue(verwijderen ? 1 : 0);
    FRemap->Open();
    FRemap->Close();
    // Both lists show the same table, so a deleted row has to disappear from the left and the
    // right. Without a delete their rows are the same as before.
    if (verwijderen) {
        FFrom->Refresh();
        FTo->Refresh();
    }
    Bijwerken();
}

// --- the six remaps

TRemapGemeenteForm::TRemapGemeenteForm(QWidget* parent)
    : TRemapCodeForm(parent, {"Onderhoud gemeentes",
                              "DSPSelectRemapGemeente",
                              "DSPRemapGemeente",
                              "GM_ID",
                              "GM_POSTNUMMER",
                              "GM_RECORDTYPE",
                              "GM_POSTNUMMER",
                              {{"GM_FUSIEGEMEENTE", "Fusiegemeente"},
                               {"GM_DEELGEMEENTE", "Deelgemeente"},
                               {"GM_POSTCODE", "Postcode"},
                               {"GM_POSTNUMMER", "Postnummer"},
                               {"GM_NISCODE", "NIS code"},
                               {"LN_NISCODE", "NIS code land"},
                               {"LN_NAAM", "Land"},
                               {"LN_ISOCODE", "ISO code"},
                               {"GM_RECORDTYPE", "Type"}},
                              "Vervang deze &gemeente",
                              "Door deze ge&meente",
                              "&Oude gemeente verwijderen",
                              TRemapRegel::rrA})
{
    MaakFilters();
}

// Each list is tested against its own filter text, so the left can show one name while the right
// shows another. The rule gets both the sub-municipality and the merged municipality.
bool TRemapGemeenteForm::RijPast(TDataSet& dataSet, bool oud)
{
    return Remapregels::GemeentePast(FilterTekst(oud), dataSet.FieldByName(S("GM_DEELGEMEENTE"))->AsString(),
                                     dataSet.FieldByName(S("GM_FUSIEGEMEENTE"))->AsString());
}

// Needs nothing beyond the definition: there is no filter row, and the inherited RijPast accepts
// every row in both lists.
TRemapAmbtForm::TRemapAmbtForm(QWidget* parent)
    : TRemapCodeForm(parent, {"Onderhoud ambten",
                              "DSPSelectRemapAmbt",
                              "DSPRemapAmbt",
                              "AM_ID",
                              "AM_CODE",
                              "AM_RECORDTYPE",
                              "AM_CODE",
                              {{"AM_CODE", "Code"}, {"AM_OMSCHRIJVING", "Omschrijving"}, {"AM_RECORDTYPE", "Type"}},
                              "Vervang dit &ambt",
                              "Door dit a&mbt",
                              "&Oud ambt verwijderen",
                              TRemapRegel::rrA})
{
}

TRemapOffVakForm::TRemapOffVakForm(QWidget* parent)
    : TRemapCodeForm(parent, {"Onderhoud officiële vakken",
                              "DSPSelectRemapOffVak",
                              "DSPRemapOffVak",
                              "OV_ID",
                              "OV_CODE",
                              "OV_RECORDTYPE",
                              "OV_CODE",
                              {{"OV_CODE", "Code"},
                               {"OV_OMSCHRIJVING", "Omschrijving"},
                               {"OV_BEGINDATUM", "Geldig van"},
                               {"OV_EINDDATUM", "Geldig tot"},
                               {"OV_RUBRICERING", "Rubricering"},
                               {"OV_RECORDTYPE", "Type"}},
                              "Vervang dit officiële va&k",
                              "Door dit o&fficiële vak",
                              "&Oud officieel vak verwijderen",
                              TRemapRegel::rrA})
{
}

// Sorted on two fields, so groups with the same AG_CODE are ordered by their P_CODE, which is also
// shown as a column to tell them apart.
TRemapAdmGroepForm::TRemapAdmGroepForm(QWidget* parent)
    : TRemapCodeForm(parent, {"Onderhoud administratieve groepen",
                              "DSPSelectRemapAdmgroep",
                              "DSPRemapAdmGroep",
                              "AG_ID",
                              "AG_CODE",
                              "AG_RECORDTYPE",
                              "AG_CODE;P_CODE",
                              {{"AG_CODE", "Code"},
                               {"P_CODE", "Hoofdstructuur"},
                               {"AG_OMSCHRIJVING", "Omschrijving"},
                               {"AG_GELDIGVAN", "Geldig van"},
                               {"AG_GELDIGTOT", "Geldig tot"},
                               {"AG_RECORDTYPE", "Type"}},
                              "Vervang deze administratieve groep",
                              "Door deze administratieve groep",
                              "&Oude administratieve groep verwijderen",
                              TRemapRegel::rrB})
{
}

// The test holds for the left list only, so an official group can still be chosen as the
// replacement. A type stored as "O " is trimmed to "O" and is left out as well.
bool TRemapAdmGroepForm::RijPast(TDataSet& dataSet, bool oud)
{
    // An official group is never the one replaced.
    return !oud || dataSet.FieldByName(S("AG_RECORDTYPE"))->AsString().trimmed() != QLatin1String("O");
}

// Follows rule rrB, like the administrative groups, but places no condition of its own on the
// rows.
TRemapOffEenheidForm::TRemapOffEenheidForm(QWidget* parent)
    : TRemapCodeForm(parent, {"Onderhoud officiele eenheden",
                              "DSPSelectRemapEenheid",
                              "DSPRemapOffEenheid",
                              "OE_ID",
                              "OE_CODE",
                              "OE_RECORDTYPE",
                              "OE_CODE",
                              {{"OE_CODE", "Code"},
                               {"OE_NAAM", "Naam"},
                               {"AG_CODE", "Adm. groep"},
                               {"AG_OMSCHRIJVING", "Omschrijving adm. groep"},
                               {"OE_RECORDTYPE", "Type"}},
                              "Vervang deze o&fficiële eenheid",
                              "Door deze offici&ele eenheid",
                              "&Oude eenheid verwijderen",
                              TRemapRegel::rrB})
{
}

// The label and checkbox texts in this definition do not last: KiesSoort, called at the end of the
// constructor, replaces them with those of the chosen kind.
TRemapOffModuleForm::TRemapOffModuleForm(QWidget* parent)
    : TRemapCodeForm(parent, {"Onderhoud officiele modules",
                              "DSPSelectRemapModule",
                              "DSPRemapModule",
                              "MO_ID",
                              "MO_CODE",
                              "MO_RECORDTYPE",
                              "MO_CODE",
                              {{"MO_CODE", "Code"},
                               {"MO_OMSCHRIJVING", "Omschrijving"},
                               {"MO_RECORDTYPE", "Type record"},
                               {"MO_TYPE", "Type"},
                               {"MO_BEGINDATUM", "Begindatum"},
                               {"MO_EINDDATUM", "Einddatum"}},
                              "Vervang deze module",
                              "Door deze module",
                              "&Oude module verwijderen",
                              TRemapRegel::rrA})
{
    auto* groep = Named<QGroupBox>(S("GBToonEnkel"), S("Toon enkel"), this);
    auto* h = new QHBoxLayout(groep);
    FModules = Named<QRadioButton>(S("RBModules"), S("Modules"), groep);
    FModules->setChecked(true);
    FOpleidingen = Named<QRadioButton>(S("RBOpleidingen"), S("Opleidingen"), groep);
    h->addWidget(FModules);
    h->addWidget(FOpleidingen);
    h->addStretch(1);
    VoegKopToe(groep);
    connect(FModules, &QRadioButton::clicked, this, Guarded([this] { KiesSoort(); }));
    connect(FOpleidingen, &QRadioButton::clicked, this, Guarded([this] { KiesSoort(); }));
    // FOpen is still false here, so this call sets the texts and leaves the unopened lists alone.
    KiesSoort();
}

bool TRemapOffModuleForm::RijPast(TDataSet& dataSet, bool)
{
    // Rows pass unconditionally while the lists are being opened; the choice takes effect when
    // LijstenGeopend filters again.
    if (!FOpen)
        return true;
    // The same kind applies to both lists, so a module is offered only modules as its replacement
    // and a training only trainings.
    const int soort = FOpleidingen->isChecked() ? Remapregels::MoTypeOpleiding : Remapregels::MoTypeModule;
    return dataSet.FieldByName(S("MO_TYPE"))->AsInteger() == soort;
}

void TRemapOffModuleForm::LijstenGeopend()
{
    // Must be set before KiesSoort, which would otherwise skip Herfilter and leave both kinds in
    // the lists.
    FOpen = true;
    KiesSoort();
}

void TRemapOffModuleForm::KiesSoort()
{
    const Remapregels::TOpschriften opschriften = Remapregels::ModuleOpschriften(FOpleidingen->isChecked());
    LVan()->setText(opschriften.Van);
    LNaar()->setText(opschriften.Naar);
    CBVerwijderen()->setText(opschriften.Verwijderen);
    if (FOpen)
        Herfilter();
}

// Divides the width anew at each resize, so a position the user dragged the splitter to is lost
// then. With a width of 1000 and a handle of 4 the left gets 1000 / 2 - 4 = 496 and the right 1000
// - 4 - 496 = 500. The lower bound of 0 keeps a very narrow window from giving negative sizes.
void TRemapOffModuleForm::resizeEvent(QResizeEvent* event)
{
    TRemapCodeForm::resizeEvent(event);
    // The old rows take half of the width, less the splitter's.
    const int breedte = std::max(0, event->size().width() / 2 - Splitter()->handleWidth());
    Splitter()->setSizes({breedte, std::max(0, event->size().width() - Splitter()->handleWidth() - breedte)});
}
