/*
 * Shows parameter types beside the values of the selected type and guards what may be changed.
 * CDSParamDescr is the master and CDSParameter its detail: opening the types selects the initial
 * code and then opens the values. As the cursor moves through the values, UpdateEditors enables
 * the edit boxes by the value's record type, and the OnCan handlers judge editing, deleting and
 * inserting by the same kind of letter. The search box either jumps to a matching description or,
 * with the filter button down, narrows the type list.
 */
#include "Frmisparams.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Schoolorgutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

constexpr auto cTypesProvider = "DSPISParamDescr";
constexpr auto cWaardenProvider = "DSPISParameter";
// The filter button's glyph, shared by the screens.
constexpr int cFilterGlyph = 7;

// The length test matters: contains() is true for an empty string, so without it a missing record
// type would enable every editor. It also refuses longer texts such as "UV". The comparison is
// case-sensitive.
bool OneOf(const QString& letter, const char* letters)
{
    return letter.size() == 1 && QString::fromLatin1(letters).contains(letter);
}

} // namespace

TISParamsForm::TISParamsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Keuzelijsten parameters per instelling"));
    SetTabCaption(S("Parameters"));
    SetGroup(S("Parameters"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));

    CDSParamDescr = CreateClientDataSet(S(cTypesProvider), S("CDSParamDescr"));
    CDSParamDescr->SetReadOnly(true);
    CDSParamDescr->Sort(S("IP_CODE"));
    // The initial code is located before the values are opened, so that they open for the right
    // type. On a reopening the values may still be active, and they are then not opened again.
    // CDSParameter is created further down, so the types must not be opened before the constructor
    // has got there.
    CDSParamDescr->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IP_CODE", "Type"}, {"IP_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"IP_RECORDTYPE", "IID"});
        LocateInitialCode();
        if (!CDSParameter->Active())
            CDSParameter->Open();
    };
    // Uses LBeschikbaar, which is created later in this constructor; another reason not to open
    // the types any earlier.
    CDSParamDescr->AfterScroll = [this](TDataSet& dataSet) {
        LBeschikbaar->setText(S("Beschikbare waarden voor ") + dataSet.FieldByName(S("IP_OMSCHRIJVING"))->AsString());
    };
    DSParamDescr = CreateDataSource(CDSParamDescr);
    SetMasterKey(CDSParamDescr, S("IS_ID"));

    CDSParameter = CreateClientDataSet(S(cWaardenProvider), S("CDSParameter"));
    CDSParameter->SetIDField(S("IP_ID"));
    CDSParameter->Sort(S("IP_CODE"));
    // Ties the values to both the code and the IID of the selected type, so a code alone does not
    // determine which values are shown.
    CDSParameter->SetMasterdataSource(DSParamDescr, S("ip_Code=IP_CODE;IID=IID"));
    CDSParameter->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IP_CODE", "Code"}, {"IP_OMSCHRIJVING", "Omschrijving"}, {"IP_EXTRA", "Extra"}});
        dataSet.HideFields({"IP_ID", "IP_TYPE", "IP_RECORDTYPE", "IP_INSTELLING_FK", "IP_VERANDERDDOOR",
                            "IP_VERANDERDOP"});
        Schoolorgutils::SetRequired(dataSet, {"IP_CODE", "IP_RECORDTYPE", "IP_INSTELLING_FK"});
    };
    // A new value takes its type, institution and record type from the selected type row. Under a
    // type "U" it becomes a "U" value, which can be edited and deleted; under a type "V" it can be
    // edited but not deleted.
    CDSParameter->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IP_TYPE"))->SetValue(CDSParamDescr->FieldByName(S("IP_CODE"))->Value());
        dataSet.FieldByName(S("IP_INSTELLING_FK"))->SetValue(CDSParamDescr->FieldByName(S("IID"))->Value());
        dataSet.FieldByName(S("IP_RECORDTYPE"))->SetAsString(TypeRecordType());
    };
    CDSParameter->AfterScroll = [this](TDataSet&) { UpdateEditors(); };
    // An insert changes the current value too, so the editors must follow the letter of the new
    // row.
    CDSParameter->AfterInsert = [this](TDataSet&) { UpdateEditors(); };
    DSParameter = CreateDataSource(CDSParameter);
    SetMainDataSource(DSParameter);

    // A value of type "O" is the server's own; only values of type "U" may
    // go; a type "X" takes no new values.
    OnCanEdit = [this](TQumoDBForm&) { return !ValueRecordType().isEmpty() && ValueRecordType() != S("O"); };
    OnCanDelete = [this](TQumoDBForm&) { return ValueRecordType() == S("U"); };
    OnCanInsert = [this](TQumoDBForm&) { return TypeRecordType() != S("X"); };

    SetFieldsToParams({S("IS_ID")});
    AddReportDef(S("Overzicht parametertypes"), S("oiparams.arf"));
    AddReportDef(S("Overzicht waarden voor parameter"), S("fiparam.arf"), true);
    // The + binds more tightly than <<, so exactly two entries are added. Type ABC with IID 12
    // gives "P_TYPE=ABC" and "IS_ID=12".
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("P_TYPE=") + CDSParamDescr->FieldByName(S("IP_CODE"))->AsString()
               << S("IS_ID=") + CDSParamDescr->FieldByName(S("IID"))->AsString();
    };

    // --- controls
    EFilter = new QLineEdit(this);
    EFilter->setObjectName(S("EFilter"));
    EFilter->setFixedHeight(24);
    SBFilter = new TQumoSpeedButton(this);
    SBFilter->setObjectName(S("SBFilter"));
    SBFilter->setCheckable(true);
    // Starts disabled because the search box is still empty; EFilterChange enables it from three
    // characters on.
    SBFilter->setEnabled(false);
    SBFilter->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(cFilterGlyph)))));
    SBFilter->setToolTip(S("Filteren"));
    connect(EFilter, &QLineEdit::textChanged, this, Guarded([this] { EFilterChange(); }));
    SBFilter->OnClick = Guarded([this] { SBFilterClick(); });

    GParamDescr = Schermdelen::Grid(this, "GParamDescr", DSParamDescr);
    GParameter = Schermdelen::Grid(this, "GParameter", DSParameter);
    LBeschikbaar = new QLabel(this);
    LBeschikbaar->setObjectName(S("LBeschikbaar"));

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    auto* search = new QHBoxLayout();
    search->addWidget(EFilter);
    search->addWidget(SBFilter);
    leftLayout->addLayout(search);
    leftLayout->addWidget(GParamDescr);

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    auto* tools = Named<QToolBar>(S("TBParameter"), right);
    tools->addActions(RecordActions());
    rightLayout->addWidget(tools);
    rightLayout->addWidget(LBeschikbaar);
    rightLayout->addWidget(GParameter);
    auto* form = new QFormLayout();
    EDCode = Schoolorgutils::AddEdit(form, right, "EDCode", DSParameter, "IP_CODE", "&Code");
    EDOmschrijving = Schoolorgutils::AddEdit(form, right, "EDOmschrijving", DSParameter, "IP_OMSCHRIJVING", "&Omschrijving");
    EDExtra = Schoolorgutils::AddEdit(form, right, "EDExtra", DSParameter, "IP_EXTRA", "Ex&tra");
    rightLayout->addLayout(form);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

TISParamsForm::~TISParamsForm() = default;

// Opens the types once a master is present; without one nothing happens. The values are not opened
// here, as the AfterOpen handler of the types does that.
void TISParamsForm::InitDataModule()
{
    if (CDSParamDescr->MasterSource() && !CDSParamDescr->Active())
        CDSParamDescr->Open();
}

QString TISParamsForm::TypeRecordType() const
{
    if (!CDSParamDescr->Active() || CDSParamDescr->IsEmpty())
        return QString();
    return CDSParamDescr->FieldByName(S("IP_RECORDTYPE"))->AsString();
}

// Gives an empty string when there is no current value. OnCanEdit and OnCanDelete then refuse, and
// UpdateEditors disables all three boxes.
QString TISParamsForm::ValueRecordType() const
{
    if (!CDSParameter->Active() || CDSParameter->IsEmpty())
        return QString();
    return CDSParameter->FieldByName(S("IP_RECORDTYPE"))->AsString();
}

// With "U" or "V" all three boxes are enabled, with "E" the description and the extra field, with
// "A" the description alone and with "I" the extra field alone. Other letters, such as "O", enable
// none.
void TISParamsForm::UpdateEditors()
{
    const QString type = ValueRecordType();
    EDCode->setEnabled(OneOf(type, "UV"));
    EDOmschrijving->setEnabled(OneOf(type, "AEUV"));
    EDExtra->setEnabled(OneOf(type, "EIUV"));
    UpdateRecordActions();
}

// May be called before the types are open: the code is kept, and the AfterOpen handler locates it
// later.
void TISParamsForm::SetInitialcode(const QString& code)
{
    FInitialCode = code;
    LocateInitialCode();
}

void TISParamsForm::LocateInitialCode()
{
    if (FInitialCode.isEmpty() || !CDSParamDescr->Active())
        return;
    CDSParamDescr->Locate(S("IP_CODE"), QVariant(FInitialCode),
                          TLocateOptions(loCaseInsensitive) | loPartialKey);
}

// With the button down, each change of the text refilters the list. Otherwise the list is sorted
// on description, a filter that was left is removed and the cursor jumps to the first partial
// match. The sort stays on description afterwards.
void TISParamsForm::EFilterChange()
{
    const QString text = EFilter->text();
    SBFilter->setEnabled(text.size() > 2);
    if (SBFilter->Down()) {
        ApplyFilter(text);
        return;
    }
    // Without the filter the list is searched on its description.
    if (CDSParamDescr->IndexFieldNames() != S("IP_OMSCHRIJVING"))
        CDSParamDescr->Sort(S("IP_OMSCHRIJVING"));
    CDSParamDescr->SetFiltered(false);
    CDSParamDescr->SetFilter(QString());
    if (!text.isEmpty() && CDSParamDescr->Active())
        CDSParamDescr->Locate(S("IP_OMSCHRIJVING"), QVariant(text), TLocateOptions(loCaseInsensitive) | loPartialKey);
}

// Releasing the button goes through EFilterChange, which removes the filter and resumes searching
// with the same text.
void TISParamsForm::SBFilterClick()
{
    if (SBFilter->Down())
        ApplyFilter(EFilter->text());
    else
        EFilterChange();
}

// Filters from three characters on. Quotes are doubled so that they do not end the literal: d'or
// becomes '%d''or%'. In "%%1%" the outer percent signs are wildcards and %1 is the placeholder,
// and the single arg() fills both places.
void TISParamsForm::ApplyFilter(const QString& text)
{
    if (text.size() > 2) {
        QString quoted = text;
        quoted.replace(S("'"), S("''"));
        CDSParamDescr->SetFilter(S("IP_CODE LIKE '%%1%' OR IP_OMSCHRIJVING LIKE '%%1%'").arg(quoted));
        CDSParamDescr->SetFilterOptions(TFilterOptions(foCaseInsensitive));
        CDSParamDescr->SetFiltered(true);
        return;
    }
    // Reached with fewer than three characters, for instance when "abc" is shortened to "ab" while
    // the button is down. The button is released as well, so that the next keystroke searches
    // instead of filtering.
    CDSParamDescr->SetFiltered(false);
    CDSParamDescr->SetFilter(QString());
    SBFilter->SetDown(false);
    SBFilter->setEnabled(false);
}
