/*
 * Lists the pupils in a read-only grid and opens the tabs of the pupil card for the current row,
 * by a double click or by a toolbar button per tab. The constructor builds the data set, the
 * links, the reports and the grid. InitDataModule then marks which links have a screen to open,
 * adds a button for each offered link and opens the list. Both steps walk the same table of links,
 * so their names have to agree.
 */
#include "Frmleerlingoverzicht.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPSelectLeerling";

// The tabs of the card: link name and screen.
constexpr std::pair<const char*, const char*> cLinks[] = {
    {"Hoofd", "TLeerlingFicheForm"},
    {"Gezin", "TLeerlingGezinForm"},
    {"Adres", "TLeerlingAdresForm"},
    {"In-uitschrijvingen", "TInUitschrijvingForm"},
    {"Loopbaan", "TLoopbaanForm"},
    {"Overzicht studiebewijzen", "TLeerlingStudiebewijzenForm"},
    {"Vervoer", "TLeerlingVervoerForm"},
    {"Vrije velden", "TLeerlingVrijveldForm"},
    {"Memo", "TLeerlingMemoForm"},
    {"IQ testen", "TLeerlingIQTestForm"},
    {"Contact", "TLeerlingFicheContactForm"},
};

} // namespace

TLeerlingOverzichtForm::TLeerlingOverzichtForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Overzicht alle leerlingen"));
    SetTabCaption(S("Leerling Overzicht"));
    // The group the pupil search is offered in.
    SetGroup(S("Leerlingen"));
    FLeerlingen = CreateClientDataSet(S(cProvider), S("CDSLeerlingen"));
    FLeerlingen->SetIDField(S("LL_ID"));
    TDataSource* source = CreateDataSource(FLeerlingen);
    SetMainDataSource(source);
    // The list is read only, the card opened from it is not.
    FLeerlingen->SetReadOnly(true);
    // The flag is true for "Hoofd" alone, so renaming that entry in cLinks means changing this
    // comparison too.
    for (const auto& [name, form] : cLinks)
        AddFormLink(S(name), S(name), S(form), S(name) == QLatin1String("Hoofd"));
    SetFieldsToParams({S("LL_ID")});
    SetStatusFields({S("LL_VOORNAAM"), S("LL_NAAM"), S("LL_GEBOORTEDATUM")});
    AddReportDef(S("Fiche"), S("LLFiche.arf"), true);
    AddReportDef(S("Overzicht Adressen"), S("LLOAdr.arf"));

    auto* tools = new QToolBar(this);
    tools->addAction(RecordAction(S("AVernieuwen")));
    tools->addAction(RecordAction(S("AAfdrukken")));
    tools->addSeparator();
    // Kept so that InitDataModule can append the link buttons behind the separator.
    FLinkBar = tools;
    FGrid = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGrid->SetDataSource(source);
    FGrid->SetSearchField(S("LL_NAAM"));
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(FGrid);
    resize(700, 500);
}

TLeerlingOverzichtForm::~TLeerlingOverzichtForm() = default;

// The constructor has added a link for each entry of cLinks, which is why the result of
// FindFormLink can be used directly here.
void TLeerlingOverzichtForm::InitDataModule()
{
    // A button per tab of the card that a loaded module serves.
    for (const auto& [name, form] : cLinks)
        FindFormLink(S(name))->Available = FormManager().FindFormDef(S(form)) != nullptr;
    // Availability has been set for the whole table by now, before the offered links are asked
    // for.
    for (const TQumoFormLink* link : OfferedFormLinks()) {
        QAction* action = FLinkBar->addAction(link->Caption);
        action->setObjectName(S("ALink_") + link->Name);
        // The handler keeps a copy of the link's name rather than the link itself. With a closed
        // or empty list a click does nothing, as there is no pupil to open the card for.
        connect(action, &QAction::triggered, this, Guarded([this, name = link->Name] {
                    if (FLeerlingen->Active() && !FLeerlingen->IsEmpty())
                        OpenFormLink(name);
                }));
    }
    // The settings below address fields of the list by name, so they come after Open.
    FLeerlingen->Open();
    FLeerlingen->SetDisplayLabels({{"LL_ID", "ID"},
                                   {"LL_NAAM", "Naam"},
                                   {"LL_VOORNAAM", "Voornaam"},
                                   {"LL_GESLACHT", "Geslacht"},
                                   {"LL_GEBOORTEDATUM", "Geboortedatum"}});
    FLeerlingen->HideFields({"LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_VERANDERDDOOR", "LL_VERANDERDOP"});
    FLeerlingen->FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
}
