/*
 * Edits the rooms of an institution in a grid with two tabs, one for the main data and one for
 * free fields and parameters. The constructor attaches the record and field handlers;
 * DoSetMasterBrowser then ties the lookup sets to the institution and renames the captions.
 * Choosing a location copies its code and name into the room record and narrows the spaces on
 * offer through a filter on the shared CDSKamers. That filter is lifted again when an edit or
 * insert starts and after a post. LK_FLAGS holds the reservable and active marks as bits, and a
 * reservable room without a linked space is refused before posting.
 */
#include "Frmlokaal.h"

#include "Schermdelen.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

constexpr auto cLokaalProvider = "DSPLokaal";
constexpr auto cVestigingProvider = "DSPSelectVPPerIS";
constexpr auto cKamerProvider = "DSPSelectKamer";
// Masks within LK_FLAGS: 2 is active, 1 is reservable, 3 is both. They correspond to bits 0 and 1,
// the numbers passed to Vlag for the two check boxes, so masks and bit numbers must change
// together.
constexpr int cReserveerbaar = 1;
constexpr int cActief = 2;

} // namespace

TLokaalForm::TLokaalForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Instellingen lokalen"));
    SetTabCaption(S("Lokalen"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));

    CDSVestigingen = CreateClientDataSet(S(cVestigingProvider), S("CDSVestigingen"));
    CDSVestigingen->SetReadOnly(true);
    CDSKamers = CreateClientDataSet(S(cKamerProvider), S("CDSKamers"));
    CDSKamers->SetReadOnly(true);
    CDSLKVVC = Schoolorgutils::CreateISParam(*this, "LKVVC", "CDSLKVVC");
    CDSVrijParam1 = Schoolorgutils::CreateISParam(*this, "LKVP1", "CDSVrijParam1");
    CDSVrijParam2 = Schoolorgutils::CreateISParam(*this, "LKVP2", "CDSVrijParam2");

    CDSLokaal = CreateClientDataSet(S(cLokaalProvider), S("CDSLokaal"));
    CDSLokaal->SetIDField(S("LK_ID"));
    CDSLokaal->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VP_CODE", "Vestiging"},
                                  {"LK_CODE", "Code"},
                                  {"LK_OMSCHRIJVING", "Omschrijving"},
                                  {"LK_PLAATSEN", "Aantal plaatsen"},
                                  {"LK_TELEFOON", "Telefoon"},
                                  {"LK_KAMER", "Ruimte"},
                                  {"LK_ACTIEF", "Actief"},
                                  {"LK_KAMER_FK", "Ruimte in gebouw"}});
        // Everything is hidden first, so a field added to the provider later stays out of the grid
        // until it is named in the list below.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"VP_CODE", "LK_CODE", "LK_OMSCHRIJVING", "LK_PLAATSEN", "LK_KAMER", "LK_ACTIEF"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        Schoolorgutils::SetRequired(dataSet, {"LK_VESTIGINGSPLAATS_FK", "LK_CODE", "LK_FLAGS"});
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("LK_TELEFOON")));
        // Field handlers are attached after opening, when the fields can be found by name.
        dataSet.FieldByName(S("LK_VESTIGINGSPLAATS_FK"))->OnChange = [this](TField&) { LocationChanged(); };
        // The active mark follows its bit.
        dataSet.FieldByName(S("LK_FLAGS"))->OnChange = [](TField& field) {
            // LK_ACTIEF is the column shown in the grid, while the check box edits LK_FLAGS. Flags
            // 3 gives 3 & 2 = 2, so active; flags 1 gives 0, so not active. A read-only field is
            // left as it is.
            TField* actief = field.DataSet()->FieldByName(S("LK_ACTIEF"));
            if (!actief->ReadOnly())
                actief->SetAsBoolean((field.AsInteger() & cActief) != 0);
        };
    };
    CDSLokaal->OnNewRecord = [](TDataSet& dataSet) {
        // A new room is active and cannot be reserved.
        dataSet.FieldByName(S("LK_FLAGS"))->SetAsInteger(cActief);
    };
    // A filter left from an earlier location choice would hide spaces belonging to the record now
    // being edited, so every edit and insert starts with the full list.
    CDSLokaal->BeforeEdit = [this](TDataSet&) { RemoveSpaceFilter(); };
    CDSLokaal->BeforeInsert = [this](TDataSet&) { RemoveSpaceFilter(); };
    CDSLokaal->BeforePost = [this](TDataSet& dataSet) { CDSLokaalBeforePost(dataSet); };
    CDSLokaal->AfterPost = [this](TDataSet&) { RemoveSpaceFilter(); };
    DSLokaal = CreateDataSource(CDSLokaal);
    SetMainDataSource(DSLokaal);
    SetMasterKey(CDSLokaal, S("IS_ID"));
    SetFieldsToParams({S("LK_ID")});

    AddFormLink(S("Reservatie"), S("Reservatie"), S("TLokaalReservatieForm"));
    // The link is registered above but switched off here; the lookup has to follow AddFormLink and
    // its result is checked for null.
    if (TQumoFormLink* link = FindFormLink(S("Reservatie")))
        link->Available = false;
    AddReportDef(S("Fiche"), S("FLK.arf"), true);
    AddReportDef(S("Lijst lokalen"), S("OLK.arf"));
    AddReportDef(S("Lijst lokalen per Instelling"), S("OInstLK.arf"));
    AddReportDef(S("Lijst lokalen per Vestigingsplaats"), S("OVPLK.arf"));
    // The institution key comes from the parameter of the locations query, not from FInstelling,
    // and is left out while that query is closed.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        if (CDSVestigingen->Active())
            params << S("IS_ID=") + CDSVestigingen->ParamByName(S("IS_ID"))->AsString();
    };

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBLokaal"));
    auto* grid = Schermdelen::Grid(this, "GLokaal", DSLokaal);
    PCLokaal = new QTabWidget(this);
    PCLokaal->setObjectName(S("PCLokaal"));
    auto* fiche = new QWidget(PCLokaal);
    auto* ficheLayout = new QFormLayout(fiche);
    // Shows the location's code but stores its VP_ID in the room. Changing it triggers
    // LocationChanged through the field's OnChange.
    auto* vestiging = Schermdelen::Keuze(fiche, "LEVestiging", CDSVestigingen, "VP_ID", "VP_CODE");
    vestiging->Bind(DSLokaal, S("LK_VESTIGINGSPLAATS_FK"));
    ficheLayout->addRow(S("&Vestigingsplaats"), vestiging);
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDCode", DSLokaal, "LK_CODE", "&Code");
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDOmschrijving", DSLokaal, "LK_OMSCHRIJVING", "&Omschrijving");
    auto* plaatsen = Schoolorgutils::AddEdit(ficheLayout, fiche, "EDPlaatsen", DSLokaal, "LK_PLAATSEN", "&Aantal plaatsen");
    plaatsen->setMaxLength(3);
    // Together with the length limit this keeps input to whole numbers from 0 to 999: a minus sign
    // or a fourth digit cannot be typed. The edit owns the validator as its parent.
    plaatsen->setValidator(new QIntValidator(0, 999, plaatsen));
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDTelefoon", DSLokaal, "LK_TELEFOON", "&Telefoon");
    auto* kamer = Schermdelen::Keuze(fiche, "LEKamer", CDSKamers, "GK_ID", "GK_CODE");
    kamer->Bind(DSLokaal, S("LK_KAMER_FK"));
    ficheLayout->addRow(S("&Ruimte in gebouw"), kamer);
    auto* reserveerbaar =
        Schermdelen::Vlag(fiche, "CBReserveerbaar", S("Lokaal beschikbaar maken in reservatiesysteem"),
                          DSLokaal, "LK_FLAGS", 0);
    ficheLayout->addRow(QString(), reserveerbaar);
    auto* actief = Schermdelen::Vlag(fiche, "CBActief", S("Actief"), DSLokaal, "LK_FLAGS", 1);
    ficheLayout->addRow(QString(), actief);
    PCLokaal->addTab(fiche, S("&Fiche"));

    auto* vrij = new QWidget(PCLokaal);
    auto* vrijLayout = new QGridLayout(vrij);
    // Free fields take grid rows 0 to 2; the parameters below continue at i + 2, so rows 3 and 4.
    // Adding a free field means shifting that offset too.
    for (int i = 1; i <= 3; ++i)
        Schoolorgutils::AddFreeField(vrijLayout, i - 1, S("Veld%1").arg(i), S("Veld%1").arg(i), DSLokaal,
                                     S("LK_VRIJVELD%1").arg(i));
    // The order must match the field numbers: params[0] feeds LK_VRIJPARAM1_FKP and params[1]
    // feeds LK_VRIJPARAM2_FKP.
    TQumoClientDataSet* params[] = {CDSVrijParam1, CDSVrijParam2};
    for (int i = 1; i <= 2; ++i)
        Schoolorgutils::AddFreeParam(vrijLayout, i + 2, S("Parm%1").arg(i), S("Parm%1").arg(i), params[i - 1], DSLokaal,
                                     S("LK_VRIJPARAM%1_FKP").arg(i));
    PCLokaal->addTab(vrij, S("&Vrije velden"));

    Schoolorgutils::StackLayout(this, {tools, grid, PCLokaal});
}

TLokaalForm::~TLokaalForm() = default;

void TLokaalForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    // The five lookup sets are tied to the institution here; the rooms themselves are linked by
    // SetMasterKey in the constructor.
    Schoolorgutils::FollowInstelling(FInstelling, {CDSVestigingen, CDSKamers, CDSLKVVC, CDSVrijParam1, CDSVrijParam2});
    // Captions come from CDSLKVVC, so this step follows the call that ties that set to the
    // institution. Without an institution the captions from the constructor remain.
    if (FInstelling)
        Schoolorgutils::ApplyLabelCaptions(*PCLokaal, *CDSLKVVC, S("Kon label met naam %s niet vinden"));
}

// Runs when the location key of a room changes, and brings the copied location fields and the
// choice of spaces in line with it.
void TLokaalForm::LocationChanged()
{
    TField* vestiging = CDSLokaal->FieldByName(S("LK_VESTIGINGSPLAATS_FK"));
    // The tests run in this order so that Locate is reached just for a filled key and an open set.
    // Locate moves the cursor of CDSVestigingen, and the two lines below read from that row.
    const bool found = !vestiging->IsNull() && CDSVestigingen->Active()
        && CDSVestigingen->Locate(S("VP_ID"), vestiging->Value());
    // Code and name are copied so the grid shows the new location before the record is posted.
    // With no match both are cleared, rather than keeping those of the previous location.
    CDSLokaal->FieldByName(S("VP_CODE"))->SetValue(found ? CDSVestigingen->FieldByName(S("VP_CODE"))->Value() : QVariant());
    CDSLokaal->FieldByName(S("VP_NAAM"))->SetValue(found ? CDSVestigingen->FieldByName(S("VP_NAAM"))->Value() : QVariant());
    // Only the spaces reached from the chosen location are offered.
    if (vestiging->IsNull()) {
        // No location means no restriction: the full list of spaces is offered.
        RemoveSpaceFilter();
    } else {
        // Location 12 gives the filter "VP_ID = 12". This also applies when the location was not
        // found above, as it depends on the key alone.
        CDSKamers->SetFilter(S("VP_ID = %1").arg(vestiging->AsLargeInt()));
        CDSKamers->SetFiltered(true);
    }
}

void TLokaalForm::RemoveSpaceFilter()
{
    // Filtering is switched off before the text is cleared. Calling this without an active filter
    // changes nothing, which lets three record events share it.
    CDSKamers->SetFiltered(false);
    CDSKamers->SetFilter(QString());
}

void TLokaalForm::CDSLokaalBeforePost(TDataSet& dataSet)
{
    // Flags 3 without a space gives 3 & 1 = 1 and is refused; flags 2 passes without one, since
    // the space is optional for a room that cannot be reserved.
    if ((dataSet.FieldByName(S("LK_FLAGS"))->AsInteger() & cReserveerbaar) != 0
        && dataSet.FieldByName(S("LK_KAMER_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Er moet een gekoppelde ruimte zijn als het lokaal gereserveerd moet kunnen worden."));
}
