/*
 * Base for screens that edit one pupil's family record, with siblings and address choices
 * following it. Opening the family dataset binds its fields and then opens the dependent lists;
 * scrolling it only reports the change and updates the actions. Derived screens name their address
 * fields in the constructor and afterwards ask for lookups and sibling actions, which are found
 * again by field or object name. Adding a sibling runs through the dataset's insert event, which
 * shows a picker and drops the new row if nothing is chosen.
 */
#include "Frmleerlinggezinbase.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Frmovernamebroerzus.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>

#include <memory>

namespace {

constexpr auto cGezinProvider = "DSPLeerlingGezin";
constexpr auto cBroerZusProvider = "DSPLeerlingBroerZus";
constexpr auto cAdressenProvider = "DSPSelectAdressenExtra";
constexpr auto cNationaliteitProvider = "DSPSelectNationaliteit";

} // namespace

TLeerlingGezinBaseForm::TLeerlingGezinBaseForm(QWidget* parent, std::initializer_list<TAdresLijst> adresLijsten)
    : TQumoDBForm(parent)
{
    FCDSLeerlingGezin = CreateClientDataSet(S(cGezinProvider), S("CDSLeerlingGezin"));
    FCDSLeerlingGezin->SetIDField(S("LL_ID"));
    FCDSLeerlingGezin->SetChangedByField(S("LL_VERANDERDDOOR"));
    FCDSLeerlingGezin->SetChangedOnField(S("LL_VERANDERDOP"));
    FDSLeerlingGezin = CreateDataSource(FCDSLeerlingGezin);
    SetMainDataSource(FDSLeerlingGezin);
    SetMasterKey(FCDSLeerlingGezin, S("LL_ID"));
    // The order matters: the siblings' BeforeOpen reads LL_ID from this dataset, so they can open
    // only once it is open itself. GezinChanged and UpdateActions come last and find the details
    // already loaded.
    FCDSLeerlingGezin->AfterOpen = [this](TDataSet& dataSet) {
        BindFields(dataSet);
        // The siblings, the screen's own details and the address lists
        // follow the pupil.
        if (!FCDSBroerZus->Active())
            FCDSBroerZus->Open();
        OpenDetails();
        for (const auto& [field, adressen] : std::as_const(FAdresLijsten))
            if (!adressen->Active())
                adressen->Open();
        GezinChanged();
        UpdateActions();
    };
    FCDSLeerlingGezin->AfterScroll = [this](TDataSet&) {
        GezinChanged();
        UpdateActions();
    };

    FCDSBroerZus = CreateClientDataSet(S(cBroerZusProvider), S("CDSLeerlingBroerZus"));
    FCDSBroerZus->SetIDField(S("BZ_ID"));
    // The query has a second pupil parameter besides the LL_ID of the master link; it is filled
    // from the current family record at each opening.
    FCDSBroerZus->BeforeOpen = [this](TDataSet&) {
        FCDSBroerZus->ParamByName(S("LL_ID2"))->SetValue(FCDSLeerlingGezin->FieldByName(S("LL_ID"))->Value());
    };
    FCDSBroerZus->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_ID", "ID"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"LL_GESLACHT", "Geslacht"}});
        dataSet.HideFields({"BZ_ID", "BZ_VANLL_FK", "BZ_NAARLL_FK", "BZ_VERANDERDDOOR", "BZ_VERANDERDOP", "LL_NAAMSORT",
                            "LL_VOORNAAMSORT"});
    };
    // The picker hangs on the insert event, so a row added in any way, not just through
    // AddBroerZus, asks for a pupil. Editing asks only when FKiesBijWijzigen is set.
    FCDSBroerZus->AfterInsert = [this](TDataSet& dataSet) { BroerZusKiezen(dataSet); };
    FCDSBroerZus->AfterEdit = [this](TDataSet& dataSet) {
        if (FKiesBijWijzigen)
            BroerZusKiezen(dataSet);
    };
    FCDSBroerZus->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    FDSBroerZus = CreateDataSource(FCDSBroerZus);
    FCDSBroerZus->SetMasterdataSource(FDSLeerlingGezin, S("LL_ID"));

    // One separate dataset per address field, as each has its own filter on the pupil's addresses.
    // The field name is the key under which AdresLookup finds the list, so the derived screen must
    // name a field here before it asks for its lookup.
    for (const TAdresLijst& lijst : adresLijsten) {
        TQumoClientDataSet* adressen = CreateClientDataSet(S(cAdressenProvider), S("CDS_") + S(lijst.Field));
        adressen->SetIDField(S("LA_ID"));
        adressen->SetReadOnly(true);
        // Calculated on the client and used by AdresLookup as the display text, so the name must
        // stay the same in both places.
        adressen->AddCalcField(S("omschrijving"), TFieldType::ftString, 250);
        adressen->OnCalcFields = [](TDataSet& dataSet) {
            dataSet.FieldByName(S("omschrijving"))->SetAsString(AdresOmschrijving(dataSet));
        };
        // Copied into a QString that the lambda captures by value: the handler runs long after the
        // constructor's list is gone.
        const QString filter = S(lijst.Filter);
        adressen->AfterOpen = [adressen, filter](TDataSet&) {
            adressen->Sort(S("LA_TYPEADRES;LA_STRAAT;GM_POSTNUMMER"));
            adressen->MaybeApplyFilter(filter);
        };
        adressen->SetMasterdataSource(FDSLeerlingGezin, S("LL_ID"));
        FAdresLijsten << std::pair{S(lijst.Field), adressen};
    }

    OnGetPrintParams = [this](TQumoForm&, QStringList& params) { GetPrintParams(params); };
    // The family row is the pupil's own: it is edited, never added or
    // removed here.
    Screenrights::NoInsertOrDelete(*this);
}

TLeerlingGezinBaseForm::~TLeerlingGezinBaseForm() = default;

// Type, street and number, then the box after a slash if there is one, then postcode and
// municipality. Type "Thuis", Kerkstraat 5, box 2, 9000 Gent gives "Thuis: Kerkstraat 5/2,    9000
// Gent"; without a box the "/2" is left out.
QString TLeerlingGezinBaseForm::AdresOmschrijving(const TDataSet& dataSet)
{
    QString text = S("%1: %2 %3")
                       .arg(dataSet.FieldByName(S("LA_TYPEADRES"))->AsString(),
                            dataSet.FieldByName(S("LA_STRAAT"))->AsString(),
                            dataSet.FieldByName(S("LA_STRAATNR"))->AsString());
    const QString bus = dataSet.FieldByName(S("LA_STRAATBUS"))->AsString();
    if (!bus.isEmpty())
        text += S("/") + bus;
    return S("%1,    %2 %3")
        .arg(text, dataSet.FieldByName(S("GM_POSTNUMMER"))->AsString(),
             dataSet.FieldByName(S("GM_DEELGEMEENTE"))->AsString());
}

TQumoClientDataSet* TLeerlingGezinBaseForm::AdresLijst(const QString& field) const
{
    for (const auto& [name, dataSet] : FAdresLijsten)
        if (name == field)
            return dataSet;
    return nullptr;
}

QAction* TLeerlingGezinBaseForm::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

// The action is a child of the form, which thus owns it. FActions makes it findable through
// Action(), and addAction lets a shortcut on it work within the form.
QAction* TLeerlingGezinBaseForm::NieuweActie(const char* name, const QString& text, std::function<void()> run)
{
    auto* action = Named<QAction>(S(name), text, this);
    connect(action, &QAction::triggered, this, Guarded(std::move(run)));
    FActions << action;
    addAction(action);
    return action;
}

std::pair<QAction*, QAction*> TLeerlingGezinBaseForm::CreateBroerZusActies(const QString& toevoegen,
                                                                          const QString& verwijderen)
{
    // UpdateActions looks up both actions by these object names; under another name it would
    // return early and leave them both as they are.
    QAction* add = NieuweActie("AAddBrotherSister", toevoegen, [this] { AddBroerZus(); });
    add->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmAdd))));
    QAction* remove = NieuweActie("ADeleteBrotherSister", verwijderen, [this] { DeleteBroerZus(); });
    remove->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmDelete))));
    return {add, remove};
}

TQumoLookupEdit* TLeerlingGezinBaseForm::NationaliteitLookup(const char* field, const char* name)
{
    auto* lookup = Named<TQumoLookupEdit>(S(name), this);
    // Each call makes a list of its own, named after the field, so two nationality fields do not
    // share a current record. It is kept in FNationaliteiten and not opened here.
    TQumoClientDataSet* lijst = CreateClientDataSet(S(cNationaliteitProvider), S("CDSSelectNationaliteit_") + S(field));
    FNationaliteiten << lijst;
    lookup->SetLookupDataSet(lijst, S("NA_ID"), S("NA_OMSCHRIJVING"));
    lookup->Bind(FDSLeerlingGezin, S(field));
    return lookup;
}

TQumoLookupEdit* TLeerlingGezinBaseForm::AdresLookup(const char* field, const char* name)
{
    auto* lookup = Named<TQumoLookupEdit>(S(name), this);
    // AdresLijst returns null for a field that was not given to the constructor.
    lookup->SetLookupDataSet(AdresLijst(S(field)), S("LA_ID"), S("omschrijving"));
    lookup->Bind(FDSLeerlingGezin, S(field));
    return lookup;
}

void TLeerlingGezinBaseForm::TrimWhileTyping(QLineEdit* editor)
{
    // textEdited fires for user input only, so the setText below does not call this again. As
    // setText moves the cursor to the end, the position is put back, capped at the new length:
    // "Jan " with the cursor at 4 becomes "Jan" with the cursor at 3.
    connect(editor, &QLineEdit::textEdited, editor, [editor](const QString& text) {
        if (text != text.trimmed()) {
            const int pos = editor->cursorPosition();
            editor->setText(text.trimmed());
            editor->setCursorPosition(std::min(pos, int(editor->text().size())));
        }
    });
}

// --- brothers and sisters ---------------------------------------------------------------

void TLeerlingGezinBaseForm::AddBroerZus()
{
    if (!FCDSBroerZus->Active())
        FCDSBroerZus->Open();
    // Append fires AfterInsert, so the picker has already been shown and the row filled or
    // cancelled when this returns.
    FCDSBroerZus->Append();
}

void TLeerlingGezinBaseForm::DeleteBroerZus()
{
    // Asked as every delete of the program is ("Wil je dit record
    // verwijderen?", unless the user switched the question off).
    if (ConfirmDelete(*FCDSBroerZus))
        FCDSBroerZus->Delete();
}

// Lets the user pick the sibling for a row that is already in insert or edit state. The row is
// filled but not posted here.
void TLeerlingGezinBaseForm::BroerZusKiezen(TDataSet& dataSet)
{
    std::unique_ptr<TQumoForm> form(
        FormManager().CreateForm(this, TOvernameBroerZusForm::StaticClassName(), nullptr, GetConnection()));
    auto* picker = dynamic_cast<TOvernameBroerZusForm*>(form.get());
    bool gekozen = false;
    if (picker != nullptr) {
        // The unique_ptr owns the form; deletion on close would destroy it a second time and make
        // the picker unreadable after ShowModal.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        const int llID = FCDSLeerlingGezin->FieldByName(S("LL_ID"))->AsInteger();
        picker->SetLLID(llID);
        // -1 means that no pupil was picked, so OK alone is not enough.
        if (picker->ShowModal() == mrOk && picker->BroerZusID() != -1) {
            gekozen = true;
            // The link runs from this pupil to the chosen one: pupil 12 picking 34 stores 12 and
            // 34, and LL_ID becomes 34, the sibling's ID. The name fields are copied along so that
            // the row can show the sibling at once.
            dataSet.FieldByName(S("BZ_VANLL_FK"))->SetAsInteger(llID);
            dataSet.FieldByName(S("BZ_NAARLL_FK"))->SetAsInteger(picker->BroerZusID());
            dataSet.FieldByName(S("LL_ID"))->SetAsInteger(picker->BroerZusID());
            dataSet.FieldByName(S("LL_NAAM"))->SetAsString(picker->Naam());
            dataSet.FieldByName(S("LL_VOORNAAM"))->SetAsString(picker->Voornaam());
            dataSet.FieldByName(S("LL_GESLACHT"))->SetAsString(picker->Geslacht());
            dataSet.FieldByName(S("LL_VOORNAAMSORT"))->SetAsString(picker->VoornaamSort());
            dataSet.FieldByName(S("LL_NAAMSORT"))->SetAsString(picker->NaamSort());
        }
    }
    // A new link without a chosen pupil goes; an edited one stays as the
    // user left it.
    if (!gekozen && dataSet.State() == dsInsert)
        dataSet.Cancel();
}

void TLeerlingGezinBaseForm::UpdateActions()
{
    QAction* add = Action(S("AAddBrotherSister"));
    QAction* remove = Action(S("ADeleteBrotherSister"));
    // A screen that has not called CreateBroerZusActies has no such actions, and the dataset
    // events call this all the same.
    if (add == nullptr || remove == nullptr)
        return;
    const bool open = FCDSLeerlingGezin->Active() && !FCDSLeerlingGezin->IsEmpty();
    add->setEnabled(open);
    remove->setEnabled(open && FCDSBroerZus->Active() && !FCDSBroerZus->IsEmpty());
}

// --- prints -----------------------------------------------------------------------------

void TLeerlingGezinBaseForm::GetPrintParams(QStringList& params)
{
    // Taken from the query parameter and not from the record, so it does not depend on a current
    // row.
    params << S("LL_ID=%1").arg(FCDSLeerlingGezin->ParamByName(S("LL_ID"))->Value().toString());
    TDataSource* source = FindDataSourceWithField(MainDataSource(), S("IS_ID"));
    // -1 is printed as the institution when no source has IS_ID, its dataset is closed or the
    // field is null; the parameter itself is always present.
    QString instelling = S("-1");
    if (source != nullptr && source->DataSet() != nullptr && source->DataSet()->Active()) {
        TField* field = source->DataSet()->FindField(S("IS_ID"));
        if (field != nullptr && !field->IsNull())
            instelling = field->AsString();
    }
    params << S("IS_ID=%1").arg(instelling);
}
