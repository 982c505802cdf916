/*
 * Lets the user choose a municipality by postal code or by name, in two search controls that share
 * one data source and stay on the same GM_ID. The constructor decides once which of two cached
 * datasets feeds them, with or without country. The frame works unbound, or Bind ties it to a
 * dataset field: ShowField then brings the field's value to the controls and WriteChoice takes a
 * choice back. FShowingField keeps the first from setting off the second.
 */
#include "Fraselectgemeente.h"

#include "Adminprefs.h"
#include "rtl/Literal.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Searchcontrol.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr auto cGemeenteProvider = "DSPSelectGemeente";
constexpr auto cGemeenteLandProvider = "DSPSelectGemeenteLand";
constexpr auto cLookupFicheName = "TGemeentenForm";
constexpr auto cDialogTitle = "Selecteer een gemeente";
constexpr auto cUnknownNisCode = "00000";

} // namespace

namespace Fraselectgemeente {
// One value shared by the whole program, returned by reference so that it can be assigned. The
// constructor reads it, so it must be set before a frame is created for that frame to use it.
TQumoFormClass& GemeenteLookupFormClass()
{
    static TQumoFormClass formClass;
    return formClass;
}
} // namespace Fraselectgemeente

TSelectGemeenteFrame::TSelectGemeenteFrame(QWidget* parent) : QWidget(parent)
{
    CDSSelectGemeente_SC_GEMEENTE_FK =
        FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cGemeenteProvider)));
    CDSSelectGemeente_SC_GEMEENTE_FK->SetName(S("Gemeentes"));
    CDSSelectGemeenteLand =
        FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cGemeenteLandProvider)));
    CDSSelectGemeenteLand->SetName(S("Gemeentes met land"));
    // Both datasets get the same setup, as either may be the one shown; setting them up does not
    // open them.
    for (TQumoCachedClientDataSet* dataSet : {CDSSelectGemeente_SC_GEMEENTE_FK, CDSSelectGemeenteLand}) {
        dataSet->SetIDField(S("GM_ID"));
        dataSet->SetReadOnly(true);
        dataSet->SetFilterOptions(foCaseInsensitive);
        dataSet->AfterOpen = [this](TDataSet& ds) { CDSSelectGemeente_SC_GEMEENTE_FKAfterOpen(ds); };
    }

    const TQumoFormClass& lookupClass = Fraselectgemeente::GemeenteLookupFormClass();
    // A valid lookup form class also selects the list with country, whatever the preference says.
    const bool useLand = Adminprefs::GebruikGemeenteLand() || lookupClass.IsValid();
    TDataSet* shown = useLand ? static_cast<TDataSet*>(CDSSelectGemeenteLand) : CDSSelectGemeente_SC_GEMEENTE_FK;
    DSSelectGemeente_SC_GEMEENTE_FK = FData.CreateDataSource(shown);

    LGemeente = new QLabel(S("&Gemeente"), this);
    LGemeente->setObjectName(S("LGemeente"));
    CEPostnummer = new TDBSearchControl(this);
    CEPostnummer->setObjectName(S("CEPostnummer"));
    CEGemeente = new TDBSearchControl(this);
    CEGemeente->setObjectName(S("CEGemeente"));
    LGemeente->setBuddy(CEPostnummer);
    CEPostnummer->SetDataSource(DSSelectGemeente_SC_GEMEENTE_FK, S("GM_ID"), S("GM_POSTNUMMER"));
    CEGemeente->SetDataSource(DSSelectGemeente_SC_GEMEENTE_FK, S("GM_ID"), S("GM_DEELGEMEENTE"));
    for (TDBSearchControl* control : {CEPostnummer, CEGemeente}) {
        control->SetLookupFicheName(S(cLookupFicheName));
        control->SetDialogTitle(S(cDialogTitle));
        if (lookupClass.IsValid())
            control->OnAlternateLookup = [this](QObject* sender, TQumoFormClass& formClass) {
                GetAlternateLookup(sender, formClass);
            };
    }
    // Choosing in one control shows the same municipality in the other.
    CEPostnummer->OnChange = [this] {
        // The test ends the exchange between the two handlers: picking id 7 here sets the other
        // control to 7, and if that raises its OnChange, the ids are already equal.
        if (CEGemeente->GetLookupID() != CEPostnummer->GetLookupID())
            CEGemeente->SetLookupID(CEPostnummer->GetLookupID());
        WriteChoice(CEPostnummer->GetLookupID());
    };
    CEGemeente->OnChange = [this] {
        if (CEPostnummer->GetLookupID() != CEGemeente->GetLookupID())
            CEPostnummer->SetLookupID(CEGemeente->GetLookupID());
        WriteChoice(CEGemeente->GetLookupID());
    };

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LGemeente);
    layout->addWidget(CEPostnummer);
    layout->addWidget(CEGemeente, 1);
    CEPostnummer->setFixedWidth(90);
}

TSelectGemeenteFrame::~TSelectGemeenteFrame() = default;

// The link and its handlers are made on the first call and reused when binding to another field.
// The value is shown at once, without waiting for a data event.
void TSelectGemeenteFrame::Bind(TDataSource* source, const QString& field)
{
    if (!FLink) {
        FLink = std::make_unique<TDBControlLink>(this);
        FLink->OnDataChange = [this] { ShowField(); };
        FLink->OnReadOnlyChange = [this](bool readOnly) {
            CEPostnummer->SetReadOnly(readOnly);
            CEGemeente->SetReadOnly(readOnly);
        };
    }
    FLink->Bind(source, field);
    ShowField();
}

void TSelectGemeenteFrame::ShowField()
{
    if (!FLink)
        return;
    const QVariant value = FLink->Value();
    // An empty field becomes -1, the id that stands for no choice.
    const qint64 id = value.isNull() ? -1 : value.toLongLong();
    // The municipality list is needed to show a name, and to take what the
    // user types or picks: a bound frame reads it at once.
    if (FLink->Field() && !DataSet()->Active())
        DataSet()->Open();
    // Setting the ids can raise OnChange in the controls; without the flag, merely showing a
    // record could put it in edit mode and write to it.
    FShowingField = true;
    CEGemeente->SetLookupID(id);
    CEPostnummer->SetLookupID(id);
    FShowingField = false;
}

// Stores the choice in the bound field; does nothing for an unbound frame or while the field's own
// value is being shown.
void TSelectGemeenteFrame::WriteChoice(qint64 id)
{
    if (!FLink || FShowingField || !FLink->Field())
        return;
    const QVariant current = FLink->Value();
    // An unchanged value is not written: id -1 on an empty field, or id 7 on a field holding 7.
    // This also absorbs the second call when both controls report the same choice, and keeps the
    // record out of edit mode.
    if ((id < 0 && current.isNull()) || (id >= 0 && !current.isNull() && current.toLongLong() == id))
        return;
    // When the link does not allow editing, the field keeps its value.
    if (!FLink->Edit())
        return;
    FLink->WriteValue(id < 0 ? QVariant() : QVariant(id));
}

// The cast relies on the data source pointing at one of the two client datasets made in the
// constructor; a source switched to another kind of dataset would break it.
TQumoClientDataSet* TSelectGemeenteFrame::DataSet() const
{
    return static_cast<TQumoClientDataSet*>(DSSelectGemeente_SC_GEMEENTE_FK->DataSet());
}

void TSelectGemeenteFrame::GetAlternateLookup(QObject*, TQumoFormClass& formClass)
{
    formClass = Fraselectgemeente::GemeenteLookupFormClass();
}

// Runs after either dataset opens: labels the columns, hides the key and looks up the id of the
// row with the unknown NIS code.
void TSelectGemeenteFrame::CDSSelectGemeente_SC_GEMEENTE_FKAfterOpen(TDataSet& dataSet)
{
    const bool land = &dataSet == CDSSelectGemeenteLand;
    struct TLabel
    {
        const char* Field;
        const char* Label;
    };
    static const TLabel labels[] = {{"GM_ID", "ID"},
                                    {"GM_POSTNUMMER", "Postnummer"},
                                    {"GM_DEELGEMEENTE", "Deelgemeente"},
                                    {"GM_NISCODE", "Niscode"},
                                    {"LN_NAAM", "Land"},
                                    {"LN_ISOCODE", "Land ISO code"},
                                    {"LN_NISCODE", "Land Niscode"}};
    // Columns the opened dataset does not have are skipped, so one table serves both lists.
    for (const TLabel& label : labels)
        if (TField* field = dataSet.FindField(S(label.Field)))
            field->SetDisplayLabel(S(label.Label));
    if (land)
        if (TField* field = dataSet.FindField(S("GM_FUSIEGEMEENTE")))
            field->SetDisplayLabel(S("Fusiegemeente"));
    if (TField* id = dataSet.FindField(S("GM_ID")))
        id->SetVisible(false);

    // Reset first, so that a list without such a row leaves -1 and not the id from an earlier
    // open.
    FUnknownID = -1;
    // The row with id 1 and this code is preferred; failing that, the first match on the code
    // alone. The id is read from the row just located.
    if (dataSet.Locate(S("GM_ID;GM_NISCODE"), QVariantList{1, S(cUnknownNisCode)})
        || dataSet.Locate(S("GM_NISCODE"), S(cUnknownNisCode)))
        FUnknownID = dataSet.FieldByName(S("GM_ID"))->AsInteger();
}

void TSelectGemeenteFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        CMEnabledChanged();
    QWidget::changeEvent(event);
}

// Gives both controls the frame's new state. A control that was disabled by itself is therefore
// enabled again when the frame is.
void TSelectGemeenteFrame::CMEnabledChanged()
{
    CEPostnummer->setEnabled(isEnabled());
    CEGemeente->setEnabled(isEnabled());
}
