/*
 * Shows one staff member's classes as two lists, those on offer and those assigned, and lets a
 * selection manager copy rows from the first into the second. A table of provider, parameter and
 * field names chooses between the two variants, so one constructor and one set of methods serve
 * both. Opening the assigned rows drives the rest: the master's fields are looked up, the
 * parameters set, lists of another institution closed, and then the type list and the available
 * list opened. The chosen type filters the assigned rows and is stored in a new one. What the user
 * starts goes through one wrapper, which cancels a half-made row on failure and brings buttons and
 * titles up to date.
 */
#include "Frmpersoneelklascontactpersoon.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cTypes = "TPKP";

QIcon Glyph(TAdminBitmapType type)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(type)));
}

} // namespace

// The kinds live in the class (protected); the two definitions are here.
struct TKlasCPKinds
{
    static const TPersoneelKlasContactPersoonForm::TKind& Ordinary()
    {
        // The form keeps a reference to its kind, not a copy, so the kind has to outlive it; a
        // function-local static does. The values are positional and must follow the field order of
        // TKind: RowsProvider to RowsDescription describe the assigned rows, ListProvider to
        // ListDescription the available classes.
        static const TPersoneelKlasContactPersoonForm::TKind kind{
            false,       "DSPPersoneelKlasContactpersoon", "KC_ID",  "KC_KLAS_FK", "KC_PERSONEEL_FK", "KC_PERSOON",
            "KC_TYPE_FKP", "KL_CODE", "KL_OMSCHRIJVING", "DSPSelectKLasPerSJenSI", "KL_ID", "KL_CODE",
            "KL_OMSCHRIJVING"};
        return kind;
    }
    static const TPersoneelKlasContactPersoonForm::TKind& VWO()
    {
        // Same field order as the ordinary kind. The leading true switches on the search box, the
        // row counts and the parameters that give a period instead of a work year.
        static const TPersoneelKlasContactPersoonForm::TKind kind{
            true,         "DSPPersoneelVWOKlasContactPersoon", "VKC_ID", "VKC_VWOKLAS_FK", "VKC_PERSONEEL_FK",
            "VKC_PERSOON", "VKC_TYPE_FKP", "VWK_CODE", "VWK_OMSCHRIJVING", "DSPSelectVWOKlasInJaar", "VWK_ID",
            "VWK_CODE",    "VWK_OMSCHRIJVING"};
        return kind;
    }
};

// Passes the ordinary kind to the shared constructor, which sets no captions itself; each variant
// sets its own once the shared part is done.
TPersoneelKlasContactPersoonForm::TPersoneelKlasContactPersoonForm(QWidget* parent)
    : TPersoneelKlasContactPersoonForm(parent, TKlasCPKinds::Ordinary())
{
    SetCaption(S("PS Steekkaart Contactpersoon voor klassen"));
    SetTabCaption(S("Contactpersoon voor klassen"));
}

// Sets up datasets and events first, then the manager, and the widgets last, because each step
// uses what the one before it made. The kind is held by reference and must live as long as the
// form.
TPersoneelKlasContactPersoonForm::TPersoneelKlasContactPersoonForm(QWidget* parent, const TKind& kind)
    : TQumoDBForm(parent), FKind(kind), FManager(std::make_unique<TRecSelectionManager>())
{
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelPerInstellingForm"));

    // The kinds of contact person of the master's institution.
    FTypes = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    FTypes->SetName(S("CDSTypes"));
    FTypes->ParamByName(S("P_Type"))->SetValue(S(cTypes));
    FTypes->SetReadOnly(true);
    FTypes->BeforeOpen = [this](TDataSet&) {
        // Before a master has been resolved there is no institution field, and -1 is passed
        // instead of following a null pointer.
        FTypes->ParamByName(S("IS_ID"))->SetValue(fIS_ID ? fIS_ID->Value() : QVariant(-1));
    };
    FTypes->AfterOpen = [this](TDataSet& dataSet) {
        // Everything is hidden first and two fields are shown again, so another field that the
        // provider delivers does not turn up in the lookup list.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(S("P_CODE"))->SetVisible(true);
        dataSet.FieldByName(S("P_OMSCHRIJVING"))->SetVisible(true);
        // The first kind is chosen.
        dataSet.First();
        // With no types at all the lookup gets -1. UpdateActions takes an ID below zero as no
        // type, so the two add actions stay disabled.
        FType->SetLookupID(dataSet.IsEmpty() ? -1 : dataSet.FieldByName(S("P_ID"))->AsInteger());
    };
    FDSTypes = CreateDataSource(FTypes);

    FList = CreateClientDataSet(S(FKind.ListProvider), S("CDSBeschikbaar"));
    FList->SetIDField(S(FKind.ListKey));
    FList->SetReadOnly(true);
    // For the VWO kind SetListParams copies the period from the parameters of FRows, so FRows has
    // to be opened, or at least prepared, before this list.
    FList->BeforeOpen = [this](TDataSet&) { SetListParams(); };
    FList->AfterOpen = [this](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{FKind.ListCode, "Klas"}, {FKind.ListDescription, "Omschrijving"}});
        dataSet.FieldByName(S(FKind.ListCode))->SetVisible(true);
        dataSet.FieldByName(S(FKind.ListDescription))->SetVisible(true);
        UpdateTitles();
    };
    FList->AfterScroll = [this](TDataSet&) {
        UpdateTitles();
        UpdateActions();
    };
    FDSList = CreateDataSource(FList);

    FRows = CreateClientDataSet(S(FKind.RowsProvider), S("CDSToegekend"));
    FRows->SetIDField(S(FKind.RowsKey));
    // The part of the key before the first underscore is the table's prefix: KC_ID gives KC and so
    // KC_VERANDERDDOOR, VKC_ID gives VKC_VERANDERDDOOR. A new kind needs a RowsKey of the same
    // shape for this to work.
    FRows->SetChangedByField(S(FKind.RowsKey).section(QLatin1Char('_'), 0, 0) + S("_VERANDERDDOOR"));
    FRows->SetChangedOnField(S(FKind.RowsKey).section(QLatin1Char('_'), 0, 0) + S("_VERANDERDOP"));
    // ResolveMaster goes first because SetRowParams reads fIS_ID without a null test. When a
    // master field is not found the error is raised here, before the rows are opened.
    FRows->BeforeOpen = [this](TDataSet&) {
        ResolveMaster();
        SetRowParams();
    };
    FRows->AfterOpen = [this](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{FKind.RowsCode, "Klas"}, {FKind.RowsDescription, "Omschrijving"}});
        dataSet.FieldByName(S(FKind.RowsCode))->SetVisible(true);
        dataSet.FieldByName(S(FKind.RowsDescription))->SetVisible(true);
        // Opening the types selects the first one in their AfterOpen. If they are still open,
        // SetRowParams found them to be of the same institution; the user's choice then stays and
        // TypeChanged has to put its filter on the newly opened rows.
        if (!FTypes->Active())
            FTypes->Open();
        else
            TypeChanged();
        // Opened after the rows, whose parameters it borrows. SetRowParams has closed it already
        // if the institution changed.
        if (!FList->Active())
            FList->Open();
        UpdateTitles();
        UpdateActions();
    };
    FRows->AfterScroll = [this](TDataSet&) {
        UpdateTitles();
        UpdateActions();
    };
    // A new assignment: the staff member, the chosen kind and the full name.
    FRows->OnNewRecord = [this](TDataSet& dataSet) {
        // These are the values the manager does not copy from the list: staff member, type and
        // full name. The full name is PS_NAAM, a space and PS_VOORNAAM, in that order.
        dataSet.FieldByName(S(FKind.RowsStaff))->SetValue(FRows->ParamByName(S("PS_ID"))->Value());
        dataSet.FieldByName(S(FKind.RowsType))->SetValue(FType->GetLookupID());
        dataSet.FieldByName(S(FKind.RowsPerson))
            ->SetAsString(fPS_NAAM->AsString() + QLatin1Char(' ') + fPS_VOORNAAM->AsString());
    };
    FDSRows = CreateDataSource(FRows);
    SetMainDataSource(FDSRows);
    SetMasterKey(FRows, S("PS_ID"));
    SetSaveOnPrint(true);
    AddReportDef(S("Overzicht contactpersoon binnen klassen"), S("PS_OKlasCP.arf"), true);

    FManager->SetListDatasource(FDSList);
    FManager->SetSelectionDatasource(FDSRows);
    FManager->SetUniqueListKey(S(FKind.ListKey));
    // A pair runs from the available list to the assigned row. For the ordinary kind KL_ID goes
    // into KC_KLAS_FK, while KL_CODE and KL_OMSCHRIJVING fill the two columns that the right-hand
    // grid shows.
    FManager->AddCopyField(S(FKind.ListKey), S(FKind.RowsClass));
    FManager->AddCopyField(S(FKind.ListCode), S(FKind.RowsCode));
    FManager->AddCopyField(S(FKind.ListDescription), S(FKind.RowsDescription));
    // Each row goes to the server as it is added, without a question.
    FManager->AfterSelect = [](TDataSet&, TDataSet& selection) {
        // Posts just a row that is still being entered. If the post raises an error, the row stays
        // in that state and Run cancels it.
        if (selection.State() == dsInsert || selection.State() == dsEdit)
            selection.Post();
    };

    // Has to come last: the widgets bind to the datasets and data sources made above, and Build
    // ends by asking the manager what is allowed.
    Build();
}

// Defined here and not in the header because the header only declares TRecSelectionManager, and a
// unique_ptr needs the complete type to delete its object.
TPersoneelKlasContactPersoonForm::~TPersoneelKlasContactPersoonForm() = default;

void TPersoneelKlasContactPersoonForm::Build()
{
    FType = Named<TQumoCustomLookupEdit>(S("LCBType"), this);
    FType->SetLookupDataSet(FTypes, S("P_ID"), S("P_CODE"));
    FType->SetSearchTitle(S("Type contactpersoon"));
    // The change goes through Run, as the actions do, so an error while filtering is handled in
    // the same way.
    FType->OnChange = [this] { Run([this] { TypeChanged(); }); };
    auto* typeLabel = new QLabel(S("&Type contactpersoon"), this);
    typeLabel->setBuddy(FType);

    const auto action = [this](const char* name, const char* caption, TAdminBitmapType glyph) {
        auto* a = Named<QAction>(S(name), Glyph(glyph), S(caption), this);
        return a;
    };
    FAdd = action("AToevoegen", "Toevoegen", ABMRIGHTARROW);
    FRemove = action("AVerwijderen", "Verwijderen", ABMLEFTARROW);
    FAddAll = action("AAllesToevoegen", "Alle klassen toevoegen", ABMDOUBLERIGHTARROW);
    FRemoveAll = action("AAllesVerwijderen", "Alle klassen verwijderen", ABMDOUBLELEFTARROW);
    connect(FAdd, &QAction::triggered, this, [this] { Run([this] { FManager->SelectCurrent(); }); });
    connect(FRemove, &QAction::triggered, this, [this] { Run([this] { FManager->UnSelectCurrent(); }); });
    connect(FAddAll, &QAction::triggered, this, [this] { Run([this] { FManager->SelectAll(); }); });
    connect(FRemoveAll, &QAction::triggered, this, [this] { Run([this] { FManager->UnSelectAll(); }); });

    FAvailableTitle = Named<QLabel>(S("LBeschikbaar"), S("Beschikbare klassen"), this);
    FAssignedTitle = Named<QLabel>(S("LToegekend"), S("Toegekend aan klassen"), this);

    FGridList = Named<TQumoDBgrid>(S("DBGBeschikbaar"), this);
    FGridList->SetReadOnly(true);
    FGridList->SetDataSource(FDSList);
    FGridList->OnDblClick = [this] { Run([this] { FManager->SelectCurrent(); }); };
    FGridRows = Named<TQumoDBgrid>(S("DBGToegekend"), this);
    FGridRows->SetReadOnly(true);
    FGridRows->SetDataSource(FDSRows);

    auto* links = new QVBoxLayout();
    links->addWidget(FAvailableTitle);
    // Only the VWO kind gets the search box; for the other kind FFilter stays null.
    if (FKind.VWO) {
        // Finds a class by its description, else by its code.
        FFilter = Named<QLineEdit>(S("EFilter"), this);
        FFilter->setPlaceholderText(S("Zoeken"));
        connect(FFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
            Run([this, text] {
                // Clearing the box leaves the current row where it is. The search moves the row in
                // the list and hides nothing.
                if (!FList->Active() || text.isEmpty())
                    return;
                if (!FList->Locate(S(FKind.ListDescription), text, {loCaseInsensitive, loPartialKey}))
                    FList->Locate(S(FKind.ListCode), text, {loCaseInsensitive, loPartialKey});
            });
        });
        links->addWidget(FFilter);
    }
    links->addWidget(FGridList, 1);
    auto* knoppen = new QVBoxLayout();
    knoppen->addStretch();
    for (QAction* a : {FAdd, FRemove, FAddAll, FRemoveAll}) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(a);
        // The button's name comes from the action's name with its first letter replaced:
        // AToevoegen becomes BToevoegen. Renaming an action therefore renames its button.
        button->setObjectName(S("B") + a->objectName().mid(1));
        knoppen->addWidget(button);
    }
    knoppen->addStretch();
    auto* rechts = new QVBoxLayout();
    rechts->addWidget(FAssignedTitle);
    rechts->addWidget(FGridRows, 1);
    auto* lijsten = new QHBoxLayout();
    lijsten->addLayout(links, 1);
    lijsten->addLayout(knoppen);
    lijsten->addLayout(rechts, 1);
    auto* type = new QHBoxLayout();
    type->addWidget(typeLabel);
    type->addWidget(FType);
    type->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(type);
    layout->addLayout(lijsten, 1);
    UpdateActions();
}

// Runs one user action. On success titles and buttons are refreshed; on failure a row still in
// insert or edit state is cancelled first, the buttons are refreshed, and the error is thrown on
// so that RunUserAction still gets it.
void TPersoneelKlasContactPersoonForm::Run(const std::function<void()>& action)
{
    RunUserAction([this, action] {
        try {
            action();
        } catch (...) {
            // A row the server refused goes again, without a question.
            if (FRows->State() == dsInsert || FRows->State() == dsEdit)
                FRows->Cancel();
            UpdateActions();
            throw;
        }
        UpdateTitles();
        UpdateActions();
    });
}

void TPersoneelKlasContactPersoonForm::DoSetMasterBrowser(TDataSource* master)
{
    // The three fields belong to datasets of the previous master. They are cleared before the base
    // class switches, so nothing uses them during the change; ResolveMaster fills them again
    // before the rows open.
    fIS_ID = nullptr;
    fPS_NAAM = nullptr;
    fPS_VOORNAAM = nullptr;
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Looks up each field separately along the master chain, so the institution and the names may come
// from different datasets. The pointers are borrowed from those datasets and must not be kept past
// a change of master.
void TPersoneelKlasContactPersoonForm::ResolveMaster()
{
    const auto field = [this](const char* name, const char* error) {
        TDataSource* source = FindDataSourceWithField(MasterBrowserSource(), S(name));
        if (!source || !source->DataSet())
            Qumoutils::RaiseClientError(S(error));
        return source->DataSet()->FieldByName(S(name));
    };
    fIS_ID = field("IS_ID", "Geen INSTELLING-ID gevonden");
    fPS_NAAM = field("PS_NAAM", "Geen NAAM personeelslid gevonden");
    fPS_VOORNAAM = field("PS_VOORNAAM", "Geen VOORNAAM personeelslid gevonden");
}

void TPersoneelKlasContactPersoonForm::SetRowParams()
{
    FRows->ParamByName(S("IS_ID"))->SetValue(fIS_ID->Value());
    if (FKind.VWO) {
        // The VWO rows are chosen by period: the start and end of the school year in which the
        // work date falls. The ordinary rows are chosen by the ID of the work year.
        const QDate werkDatum = Adminprefs::WerkDatum().date();
        FRows->ParamByName(S("BEGINDATUM"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkDatum));
        FRows->ParamByName(S("EINDDATUM"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkDatum));
    } else {
        FRows->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    }
    // The kinds follow the master's institution.
    if (FTypes->Active() && FTypes->ParamByName(S("IS_ID"))->Value() != fIS_ID->Value())
        FTypes->Close();
    // Compares the institution the list was last opened for with the present one. Opened for 12
    // and now 15, it is closed and the AfterOpen of the rows opens it again; still 12, it stays
    // open and is not fetched again.
    if (FList->Active() && FList->ParamByName(S("IS_ID"))->Value() != fIS_ID->Value())
        FList->Close();
}

void TPersoneelKlasContactPersoonForm::SetListParams()
{
    FList->ParamByName(S("IS_ID"))->SetValue(fIS_ID ? fIS_ID->Value() : QVariant(-1));
    if (FKind.VWO) {
        // Takes the period from the rows and does not work it out again, so both lists cover the
        // same school year.
        FList->ParamByName(S("BEGINDATUM"))->SetValue(FRows->ParamByName(S("BEGINDATUM"))->Value());
        FList->ParamByName(S("EINDDATUM"))->SetValue(FRows->ParamByName(S("EINDDATUM"))->Value());
    } else {
        FList->ParamByName(S("STARTDAT"))->SetValue(Adminprefs::WerkDatum().date());
    }
}

// Nothing happens while the rows are closed; their AfterOpen applies the filter later, directly or
// by opening the types.
void TPersoneelKlasContactPersoonForm::TypeChanged()
{
    if (!FRows->Active())
        return;
    // With type 42 the ordinary kind is filtered on KC_TYPE_FKP=42. Without a type the text ends
    // in -1.
    FRows->MaybeApplyFilter(S(FKind.RowsType) + S("=") + QString::number(FType->GetLookupID()));
    UpdateTitles();
    UpdateActions();
}

void TPersoneelKlasContactPersoonForm::UpdateTitles()
{
    // Dataset events can come before Build has made the labels, hence the null test. The ordinary
    // kind keeps its fixed titles; for the VWO kind a closed list counts as 0.
    if (!FKind.VWO || !FAssignedTitle)
        return;
    FAssignedTitle->setText(S("Toegekend aan klassen (") + QString::number(FRows->Active() ? FRows->RecordCount() : 0)
                            + S(")"));
    FAvailableTitle->setText(S("Beschikbare klassen (") + QString::number(FList->Active() ? FList->RecordCount() : 0)
                             + S(")"));
}

void TPersoneelKlasContactPersoonForm::UpdateActions()
{
    // FAdd is null until Build has run, and the dataset events call this too.
    if (!FAdd)
        return;
    // An added row stores the type, so adding needs one; removing does not. ID 0 counts as a type,
    // -1 does not.
    const bool typed = FType && FType->GetLookupID() >= 0;
    FAdd->setEnabled(typed && FManager->GetAllowSelectCurrent());
    FRemove->setEnabled(FManager->GetAllowUnSelectCurrent());
    FAddAll->setEnabled(typed && FManager->GetAllowSelectAll());
    FRemoveAll->setEnabled(FManager->GetAllowUnSelectAll());
}

TPersoneelVWOKlasContactPersoonForm::TPersoneelVWOKlasContactPersoonForm(QWidget* parent)
    : TPersoneelKlasContactPersoonForm(parent, TKlasCPKinds::VWO())
{
    SetCaption(S("PS Steekkaart Contactpersoon voor VWO klassen"));
    SetTabCaption(S("Contactpersoon voor VWO klassen"));
}

// The base class keeps its pointer to the box private, so it is found by its object name; the name
// given in Build has to stay the same.
QLineEdit* TPersoneelVWOKlasContactPersoonForm::EFilter() const
{
    return findChild<QLineEdit*>(S("EFilter"));
}

void TPersoneelKlasContactPersoonForm::DoOnGetPrintParams(QStringList& params)
{
    // An unresolved institution is printed as -1. The base class adds to the same list after
    // these.
    params << S("sj_id=%1").arg(Adminprefs::WerkJaarID())
           << S("is_id=%1").arg(fIS_ID ? fIS_ID->AsInteger() : -1)
           << S("ps_id=%1").arg(FRows->ParamByName(S("PS_ID"))->Value().toInt());
    TQumoDBForm::DoOnGetPrintParams(params);
}
