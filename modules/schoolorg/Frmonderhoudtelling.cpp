/*
 * Lists the count documents of one institution, date and set of types, and has a server job delete
 * them. The form switches between two states, held in whether FSelectie is enabled: while
 * choosing, BOphalen fetches the list; once the list is shown, the choices are locked and the same
 * button deletes. BLeegmaken closes the list and returns to choosing. UpdateButtons derives the
 * enabled state of both buttons from that one flag and must run after each change to the choices
 * or the state.
 */
#include "Frmonderhoudtelling.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Schoolorgutils.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

constexpr auto cDocumentenProvider = "DSPOnderhoudTelling";
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cTypesProvider = "DSPTellingDocumentTypes";
constexpr int cJobOnderhoudTellingen = 182;

} // namespace

TOnderhoudTellingenForm::TOnderhoudTellingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Zerozu Tellingen verwijderen"));
    SetTabCaption(S("Onderhoud zendingen"));
    // The department's institution list is not part of every installation;
    // without it the screen chooses its institution itself.
    if (FormManager().FindFormDef(S("TInstellingenDepartementForm")))
        SetDefaultBrowserForm(S("TInstellingenDepartementForm"));

    FCDSInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSTypes = CreateClientDataSet(S(cTypesProvider), S("CDSTypes"));
    FCDSTypes->SetReadOnly(true);
    FCDSDocumenten = CreateClientDataSet(S(cDocumentenProvider), S("CDSDocumenten"));
    FCDSDocumenten->SetReadOnly(true);
    // DC_ID and DC_TYPE_FKP are hidden from the grid but must stay in the dataset: the filter that
    // Ophalen sets tests DC_Type_FKP.
    FCDSDocumenten->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"DC_DATUM", "Datum"}, {"Type", "Type"}, {"DC_MAGBEWERKT", "Foutief"},
                             {"DC_OMSCHRIJVING", "Omschrijving"}});
        ds.HideFields({"DC_ID", "DC_TYPE_FKP"});
        ds.FieldByName(S("DC_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    auto* bron = CreateDataSource(FCDSDocumenten);
    SetMainDataSource(bron);

    // Parent of all the choice widgets, so disabling this one widget locks institution, date,
    // types and check box together.
    FSelectie = Named<QWidget>(S("PSelectie"), this);
    auto* selectie = new QFormLayout(FSelectie);
    FLEInstelling = Schermdelen::Keuze(FSelectie, "LEInstelling", FCDSInstellingen, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { UpdateButtons(); };
    selectie->addRow(S("&Instelling"), FLEInstelling);
    FDEDatum = Named<QDateEdit>(S("DEDatum"), FSelectie);
    FDEDatum->setDisplayFormat(S("dd/MM/yyyy"));
    FDEDatum->setCalendarPopup(true);
    // The date is set before dateChanged is connected: the handler runs UpdateButtons, which uses
    // FBOphalen and FBLeegmaken, still null at this point.
    FDEDatum->setDate(Adminprefs::WerkDatum().date());
    connect(FDEDatum, &QDateEdit::dateChanged, this, [this] { UpdateButtons(); });
    selectie->addRow(S("Tellingen voor"), FDEDatum);
    FCLBTypes = Named<QListWidget>(S("CLBTypes"), FSelectie);
    // Rebuilds FTypeIDs from the whole list on each tick or untick, so the ids stand in list order
    // and not in the order of clicking.
    connect(FCLBTypes, &QListWidget::itemChanged, this, [this] {
        FTypeIDs.clear();
        for (int i = 0; i < FCLBTypes->count(); ++i)
            if (FCLBTypes->item(i)->checkState() == Qt::Checked)
                FTypeIDs << FCLBTypes->item(i)->data(Qt::UserRole).toInt();
        UpdateButtons();
    });
    selectie->addRow(S("Telling types"), FCLBTypes);
    FCBCorrecteNiet =
        Named<QCheckBox>(S("CBCorrecteNiet"), S("Correcte zendingen niet verwijderen"), FSelectie);
    FCBCorrecteNiet->setChecked(true);
    selectie->addRow(QString(), FCBCorrecteNiet);

    auto* grid = Schermdelen::Grid(this, "GDocumenten", bron);

    auto* knoppen = new QWidget(this);
    auto* knoppenLayout = new QHBoxLayout(knoppen);
    FBOphalen = Schermdelen::Knop(knoppen, S("Ophalen"), "BOphalen", [this] { BOphalenClick(); });
    FBLeegmaken = Schermdelen::Knop(knoppen, S("Leegmaken"), "BLeegmaken", [this] { BLeegmakenClick(); });
    knoppenLayout->addStretch();
    knoppenLayout->addWidget(FBOphalen);
    knoppenLayout->addWidget(FBLeegmaken);

    Schoolorgutils::StackLayout(this, {FSelectie, grid, knoppen});
    UpdateButtons();
}

TOnderhoudTellingenForm::~TOnderhoudTellingenForm() = default;

void TOnderhoudTellingenForm::InitDataModule()
{
    FCDSInstellingen->Open();
    FCDSTypes->Open();
    // Adding an item and setting its flags, state and data would each emit itemChanged, and every
    // one would rebuild FTypeIDs and the buttons from a half-filled list.
    FCLBTypes->blockSignals(true);
    FCLBTypes->clear();
    for (FCDSTypes->First(); !FCDSTypes->Eof(); FCDSTypes->Next()) {
        auto* item = new QListWidgetItem(FCDSTypes->FieldByName(S("P_CODE"))->AsString() + S(" ") +
                                             FCDSTypes->FieldByName(S("P_OMSCHRIJVING"))->AsString(),
                                         FCLBTypes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The id travels with the item under Qt::UserRole; the itemChanged handler reads it back
        // from there, so both places must use the same role.
        item->setData(Qt::UserRole, FCDSTypes->FieldByName(S("P_ID"))->AsInteger());
    }
    FCLBTypes->blockSignals(false);
    if (Adminprefs::VoorkeurInstelling() > 0)
        FLEInstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
    UpdateButtons();
}

QString TOnderhoudTellingenForm::TypeIDs() const
{
    TIDList ids;
    for (int id : FTypeIDs)
        ids.Add(id);
    return ids.GetAsString();
}

// While choosing, BOphalen needs an institution (a negative id counts as none), a valid date and
// at least one type. With the list shown it needs at least one row to delete, and BLeegmaken is
// the way back.
void TOnderhoudTellingenForm::UpdateButtons()
{
    const bool selecting = FSelectie->isEnabled();
    if (selecting)
        FBOphalen->setEnabled(FLEInstelling->GetLookupID() >= 0 && FDEDatum->date().isValid() &&
                              !FTypeIDs.isEmpty());
    else
        FBOphalen->setEnabled(FCDSDocumenten->Active() && !FCDSDocumenten->IsEmpty());
    FBLeegmaken->setEnabled(!selecting);
}

void TOnderhoudTellingenForm::BOphalenClick()
{
    if (FSelectie->isEnabled())
        Ophalen();
    else
        Verwijderen();
}

// Institution and date go to the provider as parameters; types and the faulty-only choice are
// applied as a filter on the dataset. The dataset is closed first, so that Open fetches with the
// new parameters.
void TOnderhoudTellingenForm::Ophalen()
{
    if (FLEInstelling->GetLookupID() < 0 || FTypeIDs.isEmpty())
        return;
    FCDSDocumenten->Close();
    FCDSDocumenten->ParamByName(S("IS_ID"))->SetValue(int(FLEInstelling->GetLookupID()));
    FCDSDocumenten->ParamByName(S("Datum"))->SetValue(FDEDatum->date());
    // With types 3 and 17 ticked and the check box on, the filter becomes "(DC_Type_FKP in (3,17))
    // AND DC_MagBewerkt = '+'". An empty type list would give "in ()", which the test at the top
    // prevents.
    QString filter = S("(DC_Type_FKP in (%1))").arg(TypeIDs());
    if (FCBCorrecteNiet->isChecked())
        filter += S(" AND DC_MagBewerkt = '+'");
    FCDSDocumenten->SetFilter(filter);
    FCDSDocumenten->SetFiltered(true);
    FCDSDocumenten->Open();
    // From here the choices can't change, so what Verwijderen sends is what the list was fetched
    // with.
    FSelectie->setEnabled(false);
    FBOphalen->setText(S("Verwijderen"));
    UpdateButtons();
}

// The job receives the choices themselves, not the ids of the listed rows. A new condition in the
// filter of Ophalen therefore has to reach the job data too, or list and deletion would differ.
void TOnderhoudTellingenForm::Verwijderen()
{
    if (!FCDSDocumenten->Active() || FCDSDocumenten->IsEmpty())
        return;
    // One run for one action: the one-shot job id.
    ExecuteJob(cJobOnderhoudTellingen, -1,
               CreateJobData({int(FLEInstelling->GetLookupID()), FDEDatum->date(), TypeIDs(),
                              Qumoutils::Boolchars(FCBCorrecteNiet->isChecked())}));
    BLeegmakenClick();
}

// Also the last step of Verwijderen, so that a list that was handed to the job can't be submitted
// a second time.
void TOnderhoudTellingenForm::BLeegmakenClick()
{
    FCDSDocumenten->Close();
    FBOphalen->setText(S("Ophalen"));
    FSelectie->setEnabled(true);
    UpdateButtons();
}
