/*
 * Fills a combo box from the rows of a dataset and keeps the chosen item and the dataset's current
 * row in step. Item index i stands for record number i + 1, and FLoading marks changes the combo
 * makes itself, so that neither side answers the other. The frame supplies the dataset, whose
 * calculated "Omschrijving" field is the text shown and whose KG_ID is the key. ApplySettings
 * picks the calculation that composes the text; the caller then sets the parameters and opens the
 * dataset, and the combo follows through its data source watch.
 */
#include "Fradropdownklasgroep.h"

#include "Adminprefs.h"
#include "rtl/Literal.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr auto cKlasGroepProvider = "DSPSelectKlasGroep";

// Trimmed, so that padding in a stored code or description leaves no gaps in the composed text.
QString Trimmed(TDataSet& dataSet, const char* field)
{
    return dataSet.FieldByName(S(field))->AsString().trimmed();
}
} // namespace

namespace Fradropdownklasgroep {
QString rsKlas()
{
    return S("Klas");
}
QString rsKlasGroep()
{
    return S("Klasgroep");
}
} // namespace Fradropdownklasgroep

// --- TKlasGroepLookupCombo ---------------------------------------------------------------

TKlasGroepLookupCombo::TKlasGroepLookupCombo(QWidget* parent)
    : QComboBox(parent), FWatch(std::make_unique<TDataSourceWatch>())
{
    FWatch->OnEvent = [this](TDataEvent event, TField*) {
        // The combo's own moves of the dataset, in Reload and in the index handler below, come
        // back here as events and must not start another round.
        if (FLoading)
            return;
        if (event == deDataSetScroll || event == deRecordChange) {
            TDataSet* dataSet = FWatch->DataSet();
            FLoading = true;
            // Record 1 is item 0; a closed or empty dataset has no current row and shows no
            // choice.
            setCurrentIndex(dataSet && dataSet->Active() && !dataSet->IsEmpty() ? dataSet->RecNo() - 1 : -1);
            FLoading = false;
        } else if (event != deFieldChange && event != deCheckBrowseMode && event != deUpdateRecord) {
            // Events other than a move or an edit in progress may mean other rows, so the list is
            // rebuilt.
            Reload();
        }
    };
    FWatch->OnSourceGone = [this] { clear(); };
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        TDataSet* dataSet = FWatch->DataSet();
        // Index -1 (no choice) has no row to go to, so the dataset stays where it is.
        if (FLoading || !dataSet || !dataSet->Active() || index < 0)
            return;
        FLoading = true;
        // Record numbers count from 1: choosing the third item, index 2, moves to record 3.
        dataSet->SetRecNo(index + 1);
        FLoading = false;
    });
}

TKlasGroepLookupCombo::~TKlasGroepLookupCombo() = default;

void TKlasGroepLookupCombo::SetListSource(TDataSource* source, const QString& keyField, const QString& listField)
{
    // The field names go in before the source, so that a Reload set off by the new source already
    // reads the right fields.
    FKeyField = keyField;
    FListField = listField;
    FWatch->SetSource(source);
    Reload();
}

// Rebuilds the items by walking the whole dataset, then returns to the row that was current. A
// closed dataset, or one lacking either field, leaves the list empty.
void TKlasGroepLookupCombo::Reload()
{
    // Clearing, and adding the first item to an empty combo, change the current index; without the
    // flag the index handler would move the dataset in the middle of the walk.
    FLoading = true;
    clear();
    TDataSet* dataSet = FWatch->DataSet();
    if (dataSet && dataSet->Active() && dataSet->FindField(FListField) && dataSet->FindField(FKeyField)) {
        const TBookmark mark = dataSet->GetBookmark();
        dataSet->DisableControls();
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            addItem(dataSet->FieldByName(FListField)->AsString(), dataSet->FieldByName(FKeyField)->AsLargeInt());
        // The walk ends past the last row, so the earlier row has to be looked up again.
        if (dataSet->BookmarkValid(mark))
            dataSet->GotoBookmark(mark);
        // Done while FLoading is still set, so that an event raised here does not start a second
        // Reload.
        dataSet->EnableControls();
        setCurrentIndex(dataSet->IsEmpty() ? -1 : dataSet->RecNo() - 1);
    }
    FLoading = false;
}

qint64 TKlasGroepLookupCombo::GetLookupID() const
{
    return currentIndex() < 0 ? -1 : currentData().toLongLong();
}

// An id that is not in the list gives index -1, which clears the choice but leaves the dataset's
// row alone. The rows must be loaded before an id can be found.
void TKlasGroepLookupCombo::SetLookupID(qint64 id)
{
    setCurrentIndex(findData(id));
}

// --- TDropdownKlasGroepFrame -------------------------------------------------------------

TDropdownKlasGroepFrame::TDropdownKlasGroepFrame(QWidget* parent) : QWidget(parent)
{
    KlasGroepLabel = Fradropdownklasgroep::rsKlasGroep();
    CDSKLASGROEP = FData.CreateClientDataSet(S(cKlasGroepProvider));
    CDSKLASGROEP->SetReadOnly(true);
    CDSKLASGROEP->SetFilterOptions(foCaseInsensitive);
    CDSKLASGROEP->AddCalcField(S("Omschrijving"), TFieldType::ftString, 152)->SetDisplayWidth(152);
    // The class group text is the default until ApplySettings is called.
    CDSKLASGROEP->OnCalcFields = [this](TDataSet& dataSet) { CalcKlasgroepFields(dataSet); };
    CDSKLASGROEP->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Klas omschrijving"},
                                  {"KG_CODE", "Klasgroep"},
                                  {"KG_OMSCHRIJVING", "Klasgroep omschrijving"},
                                  {"KG_VAKKENPAKKET_FK", "VakkenPakketID"},
                                  {"KG_ID", "KlasgroepID"}});
        // Hidden from display only: the combo still reads KG_ID by name as its key.
        dataSet.HideFields({"KG_VAKKENPAKKET_FK", "KG_ID"});
    };
    DSKlasGroep = FData.CreateDataSource(CDSKLASGROEP);

    LLEKLASGROEP = new QLabel(KlasGroepLabel, this);
    LLEKLASGROEP->setObjectName(S("LLEKLASGROEP"));
    LLEKLASGROEP->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EKlasgroep = new TKlasGroepLookupCombo(this);
    EKlasgroep->setObjectName(S("EKlasgroep"));
    EKlasgroep->SetListSource(DSKlasGroep, S("KG_ID"), S("Omschrijving"));
    LLEKLASGROEP->setBuddy(EKlasgroep);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LLEKLASGROEP);
    layout->addWidget(EKlasgroep, 1);
}

TDropdownKlasGroepFrame::~TDropdownKlasGroepFrame() = default;

void TDropdownKlasGroepFrame::ApplySettings()
{
    const bool groepen = Adminprefs::ToonKlasGroepen();
    if (groepen)
        CDSKLASGROEP->OnCalcFields = [this](TDataSet& dataSet) { CalcKlasgroepFields(dataSet); };
    else
        CDSKLASGROEP->OnCalcFields = [this](TDataSet& dataSet) { CalcKlasFields(dataSet); };
    KlasGroepLabel = groepen ? Fradropdownklasgroep::rsKlasGroep() : Fradropdownklasgroep::rsKlas();
    LLEKLASGROEP->setText(KlasGroepLabel);
    // Rows already read carry text composed by the previous handler; the refresh has them
    // calculated again.
    if (CDSKLASGROEP->Active())
        CDSKLASGROEP->Refresh();
}

void TDropdownKlasGroepFrame::CalcKlasFields(TDataSet& dataSet)
{
    // Both values go into one arg call, so a "%1" or "%2" inside a description is kept as text and
    // not filled in.
    dataSet.FieldByName(S("Omschrijving"))
        ->SetAsString(QStringLiteral("%1 - %2").arg(Trimmed(dataSet, "KL_CODE"), Trimmed(dataSet, "KL_OMSCHRIJVING")));
}

void TDropdownKlasGroepFrame::CalcKlasgroepFields(TDataSet& dataSet)
{
    // The places are, in order, class code, group code, group description and, in brackets, class
    // description.
    dataSet.FieldByName(S("Omschrijving"))
        ->SetAsString(QStringLiteral("%1 %2 - %3 (%4)")
                          .arg(Trimmed(dataSet, "KL_CODE"), Trimmed(dataSet, "KG_CODE"),
                               Trimmed(dataSet, "KG_OMSCHRIJVING"), Trimmed(dataSet, "KL_OMSCHRIJVING")));
}
