/*
 * Lets the user pick a municipality by narrowing and searching the data set of the caller itself,
 * not a copy. Init remembers the caller's filter, Refilter joins it with the country, the typed
 * text and the user's own filter, and FormHide puts it back when the window hides. Typed text
 * moves the cursor in search mode and becomes part of the filter in filter mode. BNewClick has a
 * municipality abroad made by a server job, finds it in the refreshed list and closes the window
 * with it.
 */
#include "Frmlookupgemeente.h"

#include "Adminprefs.h"
#include "Fraselectgemeente.h"
#include "Frmnieuwegemeente.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLandProvider = "DSPSelectLand";
constexpr auto cGemeenteProvider = "DSPGemeente";
constexpr auto cBelgie = "00150";
constexpr int cJobBuitenlandseGemeente = 245;
constexpr int cLnNietAlsGeboorteplaats = 1;
constexpr int cLnNietAlsDomicilie = 2;

// The library starts with the plain look-up in the pickers.
const bool cLoaded = [] {
    // Runs when the library is loaded, so a program that wants the extended window has to switch
    // it on after that.
    Frmlookupgemeente::SetUseExtendedGemeenteLookup(false);
    return true;
}();

} // namespace

namespace Frmlookupgemeente {

void SetUseExtendedGemeenteLookup(bool value)
{
    // One shared slot holds the choice for the pickers: an empty form class stands for the plain
    // look-up, and GetUseExtendedGemeenteLookup reads the setting back by testing whether the
    // class is valid.
    Fraselectgemeente::GemeenteLookupFormClass() = value ? FormClass<TLookupGemeenteForm>() : TQumoFormClass();
}

bool GetUseExtendedGemeenteLookup()
{
    return Fraselectgemeente::GemeenteLookupFormClass().IsValid();
}

} // namespace Frmlookupgemeente

TLookupGemeenteForm::TLookupGemeenteForm(QWidget* parent)
    : TCustomLookupForm(parent)
    , FDatum(Adminprefs::WerkDatum().date())
{
    Q_UNUSED(cLoaded);
    SetCaption(S("Gemeente zoeken"));

    // FData takes over ownership of the data set; FLand is a plain pointer for use in this form
    // and must not be deleted.
    FLand = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cLandProvider)));
    FLand->SetName(S("CDSland"));
    FLand->SetIDField(S("LN_ID"));
    FLand->SetReadOnly(true);
    FLand->AddCalcField(S("LN_NTGAlsGebGemeente"), TFieldType::ftBoolean);
    FLand->AddCalcField(S("LN_NTGALSDOMICILIE"), TFieldType::ftBoolean);
    FLand->OnCalcFields = [](TDataSet& dataSet) {
        // Both marks are bits of one number: flags 1 sets only the birthplace field, flags 2 only
        // the domicile field and flags 3 both.
        const int flags = dataSet.FieldByName(S("LN_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("LN_NTGAlsGebGemeente"))->SetAsBoolean((flags & cLnNietAlsGeboorteplaats) != 0);
        dataSet.FieldByName(S("LN_NTGALSDOMICILIE"))->SetAsBoolean((flags & cLnNietAlsDomicilie) != 0);
    };
    FLand->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LN_ISOCODE", "ISO-Code"},
                                  {"LN_NISCODE", "NIS-Code"},
                                  {"LN_NAAM", "Naam"},
                                  {"LN_AANVANGSDATUM", "Van"},
                                  {"LN_EINDDATUM", "Tot"},
                                  {"LN_RECORDTYPE", "Recordtype"},
                                  {"LN_FLAGS", "Vlaggen"},
                                  {"LN_NTGAlsGebGemeente", "Niet toegelaten als geb. gemeente"},
                                  {"LN_NTGALSDOMICILIE", "Niet toegelaten als domicilie"}});
        dataSet.HideFields({"LN_ID"});
    };
    // Belgium is chosen with its own box; the other countries as they are
    // valid on the date (for a place of birth: admitted as one).
    FLand->SetFilter(S("(LN_NISCODE<>'00150')"));
    FLand->SetFiltered(true);
    // Works next to the text filter above: a country has to pass both. An empty start or end date
    // leaves that side open, and the bounds count as valid, so a country that ends on FDatum
    // itself still shows and one that ended the day before does not. FDatum is read while
    // filtering, so a change of it needs a RefreshFilter, as in SetDatum.
    FLand->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const TField* van = dataSet.FieldByName(S("LN_AANVANGSDATUM"));
        const TField* tot = dataSet.FieldByName(S("LN_EINDDATUM"));
        accept = (van->IsNull() || van->AsDate() <= FDatum) && (tot->IsNull() || tot->AsDate() >= FDatum);
        if (accept && DoFilterNtgGeboorteLanden)
            accept = (dataSet.FieldByName(S("LN_FLAGS"))->AsInteger() & cLnNietAlsGeboorteplaats) == 0;
    };
    FLandSource = FData.CreateDataSource(FLand);

    // Tool bar: search or filter mode, and the free filter.
    auto* tools = new QToolBar(this);
    FLocateFilter = Named<QToolButton>(S("TBLocateFilter"), tools);
    FLocateFilter->setToolTip(S("Zoeken of filteren"));
    connect(FLocateFilter, &QToolButton::clicked, this, Guarded([this] { SetFiltering(!FFiltering); }));
    tools->addWidget(FLocateFilter);
    FFilterButton = Named<QToolButton>(S("TBFilter"), tools);
    FFilterButton->setText(S("Filter"));
    FFilterButton->setToolTip(S("Filter"));
    connect(FFilterButton, &QToolButton::clicked, this, Guarded([this] { TBFilterClick(); }));
    tools->addWidget(FFilterButton);

    FCode = Named<QLineEdit>(S("ECode"), this);
    FGemeente = Named<QLineEdit>(S("EGemeente"), this);
    auto* codeLabel = new QLabel(S("&Postnummer"), this);
    codeLabel->setBuddy(FCode);
    auto* gemeenteLabel = new QLabel(S("&Gemeente"), this);
    gemeenteLabel->setBuddy(FGemeente);
    for (QLineEdit* edit : {FCode, FGemeente}) {
        edit->installEventFilter(this);
        // The signal textEdited fires for typing but not for setText or clear. Emptying the other
        // edit on focus therefore starts no search, and TypeInto has to start its own.
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
            RunUserAction([&] { SearchOrFilter(text, edit == FCode); });
        });
    }

    auto* landen = new QGroupBox(S("Alleen gemeentes in"), this);
    FBelgie = Named<QCheckBox>(S("CBBelgie"), S("&België"), landen);
    FBuitenland = Named<QCheckBox>(S("CBBuitenland"), S("B&uitenland"), landen);
    FLandSearch = Named<TDBSearchControl>(S("LELand"), landen);
    FLandSearch->SetDataSource(FLandSource, S("LN_ID"), S("LN_ISOCODE"));
    FLandSearch->SetDialogTitle(S("Selecteer een land"));
    FLandSearch->setEnabled(false);
    FLandNaam = Named<QLabel>(S("LLand"), landen);
    FLandSearch->OnChange = [this] { RunUserAction([this] { LandChanged(); }); };
    connect(FBelgie, &QCheckBox::toggled, this, [this](bool checked) {
        // Unchecking the other box first runs that box's own handler, which disables the country
        // search and the button for a new municipality. Both boxes may be off, which means no
        // limit on the country.
        if (checked)
            FBuitenland->setChecked(false);
        RunUserAction([this] { FilterLanden(); });
    });
    connect(FBuitenland, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            FBelgie->setChecked(false);
        // Has to come before UpdateBNew, which reads whether the country search is enabled.
        FLandSearch->setEnabled(checked);
        UpdateBNew();
        RunUserAction([this] { FilterLanden(); });
    });
    auto* landenLayout = new QHBoxLayout(landen);
    landenLayout->addWidget(FBelgie);
    landenLayout->addWidget(FBuitenland);
    landenLayout->addWidget(FLandSearch);
    landenLayout->addWidget(FLandNaam, 1);

    FGrid = Named<TQumoDBgrid>(S("Gdata"), this);
    SetRefreshGrid(FGrid);
    FGrid->SetReadOnly(true);
    FGrid->OnDblClick = [this] { SetModalResult(mrOk); };

    auto* edits = new QGridLayout();
    edits->addWidget(codeLabel, 0, 0);
    edits->addWidget(FCode, 0, 1);
    edits->addWidget(gemeenteLabel, 0, 2);
    edits->addWidget(FGemeente, 0, 3);
    edits->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout();
    FNew = Basescreens::AddButton(this, buttons, S("&Nieuwe buitenlandse gemeente..."), S("BNew"));
    FNew->setToolTip(S("Maak een nieuwe buitenlandse gemeente voor een land van \r\nrecordtype O"));
    FNew->setEnabled(false);
    connect(FNew, &QPushButton::clicked, this, Guarded([this] { BNewClick(); }));
    buttons->addStretch();
    FOk = Basescreens::AddButton(this, buttons, S("&Ok"), S("BOk"), true);
    FAnnuleren = Basescreens::AddButton(this, buttons, S("&Annuleren"), S("BAnnuleren"));
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(edits);
    layout->addWidget(landen);
    layout->addWidget(FGrid, 1);
    layout->addLayout(buttons);
    UpdateImages();
    resize(640, 480);
}

TLookupGemeenteForm::~TLookupGemeenteForm() = default;

// Gives null without a source, and also when the source holds a data set of another class, so
// callers that can run early test the result.
TQumoClientDataSet* TLookupGemeenteForm::SourceDataSet() const
{
    return Source() ? dynamic_cast<TQumoClientDataSet*>(Source()->DataSet()) : nullptr;
}

// --- the look-up window's slots

QString TLookupGemeenteForm::GetEditFilter()
{
    return EditFilter.Text();
}

void TLookupGemeenteForm::SetEditFilter(const QString& filter)
{
    // The text is kept twice: EditFilter holds what the dialog and GetEditFilter show, FUserFilter
    // what Refilter applies. Both are set here to stay equal.
    EditFilter.SetText(filter);
    FUserFilter = filter;
    Refilter();
}

void TLookupGemeenteForm::RestoreGridColumns(const QStringList& columns)
{
    RestoreGridColumnsOf(*FGrid, columns);
}

void TLookupGemeenteForm::SaveGridColumns(QStringList& columns)
{
    SaveGridColumnsOf(*FGrid, columns);
}

void TLookupGemeenteForm::Init(TDataSource* source, const QString& displayField, const QString& keyField,
                               const QString& addNewFormName)
{
    // The arguments are checked before anything is changed, so a wrong call leaves the window as
    // it was. Case does not matter: gm_id passes as well as GM_ID.
    if (keyField.compare(S("GM_ID"), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseClientError(S("Verkeerde waarde voor keyfield (%s), alleen GM_ID is toegestaan"), {keyField});
    if (displayField.compare(S("GM_POSTNUMMER"), Qt::CaseInsensitive) != 0
        && displayField.compare(S("GM_DEELGEMEENTE"), Qt::CaseInsensitive) != 0)
        Qumoutils::RaiseClientError(
            S("Verkeerde waarde voor displayfield (%s), alleen GM_POSTNUMMER of GM_DEELGEMEENTE is toegestaan"),
            {displayField});
    auto* gemeenten = source ? dynamic_cast<TQumoClientDataSet*>(source->DataSet()) : nullptr;
    if (!gemeenten)
        Qumoutils::RaiseClientError(S("Kan geen connectie met server instellen !"));
    TCustomLookupForm::Init(source, displayField, keyField, addNewFormName);
    FDisplayField = displayField;
    // The countries, the new id and the job go to the server of the list.
    SetConnection(gemeenten->GetConnection());
    FLand->SetConnection(gemeenten->GetConnection());
    FLand->Open();

    // With the signals blocked, resetting the boxes does not filter a list that may not be open
    // yet. It also means that their handlers do not run, so the country search is disabled by hand
    // below and FilterLanden is called once at the end.
    const QSignalBlocker belgie(FBelgie);
    const QSignalBlocker buitenland(FBuitenland);
    FBelgie->setChecked(false);
    FBuitenland->setChecked(false);
    FLandSearch->setEnabled(false);
    FLastEdit = displayField.compare(S("GM_POSTNUMMER"), Qt::CaseInsensitive) == 0 ? FCode : FGemeente;
    FLastEdit->setFocus();

    gemeenten->Open();
    FKeyField = gemeenten->FieldByName(S("GM_ID"));
    // Must be saved before FilterLanden runs, because from then on the data set carries the
    // combined filter of this window and the caller's own could no longer be read from it.
    OldFilter = gemeenten->Filter();
    OldFiltered = gemeenten->Filtered();
    if (FirstInit) {
        FirstInit = false;
        FGrid->SetDataSource(source);
    }
    FilterLanden();
    UpdateBNew();
}

void TLookupGemeenteForm::PositionKeyValue(const QVariant& value)
{
    if (TQumoClientDataSet* gemeenten = SourceDataSet(); gemeenten && gemeenten->Active())
        gemeenten->Locate(S("GM_ID"), value);
}

void TLookupGemeenteForm::PositionKeyPress(QChar key)
{
    // A key that arrives before the window is visible is handed to RememberKeyPress; in a visible
    // window it goes straight into an edit.
    if (isVisible())
        ReplayKeyPress(key);
    else
        RememberKeyPress(key);
}

void TLookupGemeenteForm::ReplayKeyPress(QChar key)
{
    // The key goes to the edit that belongs to the field the picker displays, and replaces the
    // text that was in it.
    QLineEdit* edit = FDisplayField.compare(S("GM_POSTNUMMER"), Qt::CaseInsensitive) == 0 ? FCode : FGemeente;
    TypeInto(edit, QString(key));
}

void TLookupGemeenteForm::ShowEmptyValue()
{
    FCode->clear();
    FGemeente->clear();
    if (TQumoClientDataSet* gemeenten = SourceDataSet(); gemeenten && gemeenten->Active())
        gemeenten->First();
}

QString TLookupGemeenteForm::SearchField()
{
    return FDisplayField;
}

void TLookupGemeenteForm::SetDatum(const QDate& datum)
{
    FDatum = datum;
    // A closed list needs nothing here, since its rows are filtered with the new date when it
    // opens.
    if (FLand->Active())
        FLand->RefreshFilter();
}

// --- filtering

void TLookupGemeenteForm::Refilter()
{
    // The caller's filter takes part only if it was switched on, so rows the caller had shut out
    // stay out while the window is used. Blank parts are skipped below; when nothing is left the
    // filter is empty and the list shows in full.
    QStringList parts{FUserFilter, FLandFilter, FTypedFilter, OldFiltered ? OldFilter : QString()};
    if (DoFilterNtgGeboorteLanden)
        parts << S("(NOT(LN_NTGALSGeboorteLand = True))");
    QString filter;
    for (const QString& part : std::as_const(parts)) {
        if (part.trimmed().isEmpty())
            continue;
        // Each further part wraps what is already there: A and B give ((A)) AND(B), and a third
        // part gives (((A)) AND(B)) AND(C). The brackets keep an OR inside one part from reaching
        // into the others.
        if (!filter.isEmpty())
            filter = QLatin1Char('(') + filter + S(") AND");
        filter += QLatin1Char('(') + part + QLatin1Char(')');
    }
    TDataSet* gemeenten = Source() ? Source()->DataSet() : nullptr;
    if (auto* client = dynamic_cast<TQumoClientDataSet*>(gemeenten)) {
        client->MaybeApplyFilter(filter);
    } else if (gemeenten) {
        // Filtering goes off before the text is emptied, and in the other branch the new text is
        // in place before filtering goes on, so a plain data set is not switched on with a text
        // that no longer holds.
        if (filter.isEmpty()) {
            gemeenten->SetFiltered(false);
            gemeenten->SetFilter(QString());
        } else {
            gemeenten->SetFilter(filter);
            gemeenten->SetFiltered(true);
        }
    }
    UpdateImages();
}

void TLookupGemeenteForm::FilterLanden()
{
    // Three cases: the Belgian box gives Belgium, the box for abroad gives the chosen country by
    // its FNisCode or, with none chosen, everything but Belgium, and no box gives no limit.
    // FNisCode must therefore be up to date before this runs.
    if (FBelgie->isChecked())
        FLandFilter = S("LN_NISCODE='00150'");
    else if (FBuitenland->isChecked())
        FLandFilter = LandID() < 0 ? S("LN_NISCODE<>'00150'") : Sysutils::Format(S("LN_NISCODE='%s'"), {FNisCode});
    else
        FLandFilter.clear();
    Refilter();
    // A new filter can move the cursor, so in search mode the typed text is looked up again. In
    // filter mode the text is already part of the filter.
    if (!FFiltering)
        SearchAgain();
}

void TLookupGemeenteForm::SearchAgain()
{
    // The postcode goes first when it has text. Otherwise the name is used even if it is empty,
    // which then clears the typed part of the filter.
    if (!FCode->text().isEmpty())
        SearchOrFilter(FCode->text(), true);
    else
        SearchOrFilter(FGemeente->text(), false);
}

void TLookupGemeenteForm::SearchOrFilter(const QString& text, bool byPostcode)
{
    const QString field = byPostcode ? S("GM_POSTNUMMER") : S("GM_DEELGEMEENTE");
    TQumoClientDataSet* gemeenten = SourceDataSet();
    if (!gemeenten)
        return;
    // The list is sorted on the field being searched, so rows with similar values stand together.
    // The comparison avoids a new sort at every keystroke.
    if (gemeenten->IndexFieldNames().compare(field, Qt::CaseInsensitive) != 0)
        gemeenten->Sort(field);
    if (FFiltering) {
        // In filter mode the text may stand anywhere in the field. Typing d'Or in the name edit
        // gives GM_DEELGEMEENTE LIKE '%d''Or%'; the quote is doubled because a single one would
        // end the string in the filter. Empty text drops this part.
        FTypedFilter = text.isEmpty() ? QString()
                                      : field + S(" LIKE '%") + QString(text).replace(QLatin1Char('\''), S("''"))
                                            + S("%'");
        Refilter();
    } else {
        // The typed part is removed first, so the search runs over the rows that the other parts
        // let through. Unlike filter mode it matches from the start of the field: "gen" finds Gent
        // but not Hagen. Empty text leaves the cursor where it is.
        FTypedFilter.clear();
        Refilter();
        if (!text.isEmpty())
            gemeenten->Locate(field, text, TLocateOptions(loPartialKey | loCaseInsensitive));
    }
}

void TLookupGemeenteForm::SetFiltering(bool filtering)
{
    FFiltering = filtering;
    UpdateImages();
    // The text of the edit used last is handled again in the new mode, so it changes at once from
    // a cursor position into a filter, or back.
    if (FLastEdit == FCode)
        SearchOrFilter(FCode->text(), true);
    else
        SearchOrFilter(FGemeente->text(), false);
}

void TLookupGemeenteForm::UpdateImages()
{
    FLocateFilterImage = FFiltering ? ImageFilterMode : ImageSearchMode;
    // The icon reports the user's own filter alone; a country or typed text leaves it at off.
    FFilterImage = FUserFilter.trimmed().isEmpty() ? ImageFilterOff : ImageFilterOn;
    FLocateFilter->setIcon(style()->standardIcon(FFiltering ? QStyle::SP_FileDialogListView
                                                            : QStyle::SP_FileDialogContentsView));
    FLocateFilter->setText(FFiltering ? S("Filteren") : S("Zoeken"));
    FFilterButton->setIcon(style()->standardIcon(FFilterImage == ImageFilterOn ? QStyle::SP_DialogApplyButton
                                                                               : QStyle::SP_FileDialogDetailedView));
}

void TLookupGemeenteForm::TBFilterClick()
{
    TQumoClientDataSet* gemeenten = SourceDataSet();
    if (!gemeenten)
        return;
    // When the dialog is left without accepting, the filter in force stays as it is.
    if (!EditFilter.Execute(this, *gemeenten))
        return;
    FUserFilter = EditFilter.Text();
    Refilter();
}

// --- countries

int TLookupGemeenteForm::LandID() const
{
    // A negative value means that no country is chosen, and callers test for that before they use
    // the id.
    return int(FLandSearch->GetLookupID());
}

void TLookupGemeenteForm::LandChanged()
{
    // Cleared first, so that removing the choice leaves no code or name of the previous country.
    // FilterLanden comes last because it builds its condition from FNisCode.
    FNisCode.clear();
    FLandNaam->clear();
    if (LandID() >= 0 && FLand->LocateID(LandID())) {
        FNisCode = FLand->FieldByName(S("LN_NISCODE"))->AsString();
        FLandNaam->setText(FLand->FieldByName(S("LN_NAAM"))->AsString());
    }
    UpdateBNew();
    FilterLanden();
}

void TLookupGemeenteForm::UpdateBNew()
{
    // The tests run from left to right, so the list is searched only when it is open. LocateID
    // also moves it to the chosen country, and the two reads below depend on that row. A country
    // of record type O with flags 2 enables the button; with flags 1 or 3 it stays disabled.
    bool enabled = FLandSearch->isEnabled() && LandID() >= 0 && FLand->Active() && FLand->LocateID(LandID());
    if (enabled)
        enabled = FLand->FieldByName(S("LN_RECORDTYPE"))->AsString() == QLatin1String("O")
            && (FLand->FieldByName(S("LN_FLAGS"))->AsInteger() & cLnNietAlsGeboorteplaats) == 0;
    FNew->setEnabled(enabled);
}

// --- a new municipality abroad

void TLookupGemeenteForm::BNewClick()
{
    // The second test also puts the country list on the chosen row, from which the name is read
    // next.
    if (!FNew->isEnabled() || !FLand->LocateID(LandID()))
        return;
    const QString land = FLand->FieldByName(S("LN_NAAM"))->AsString();
    QString naam = FGemeente->text();
    QString postcode = FCode->text();
    int id = -1;
    // Comes back with a fresh dialog holding the last name and postcode for as long as adding
    // fails, so the user can correct them. Cancelling the dialog or the question leaves the method
    // with the window still open.
    for (;;) {
        TNieuweGemeenteForm dialog(this);
        dialog.SetLand(land);
        dialog.SetGemeente(naam);
        dialog.SetPostCode(postcode);
        const bool ok = dialog.ShowModal() == mrOk;
        naam = dialog.Gemeente();
        postcode = dialog.PostCode();
        if (!ok)
            return;
        const TAddResult result = AddGemeente(naam, postcode, id);
        if (result == TAddResult::arCancelled)
            return;
        if (result == TAddResult::arAdded)
            break;
    }
    TQumoClientDataSet* gemeenten = SourceDataSet();
    if (!gemeenten->LocateID(id, S("GM_ID"))) {
        // What was typed to find it may hide the new row.
        FTypedFilter.clear();
        Refilter();
    }
    // The country, the user's filter and the caller's filter are still in force here, so a row
    // that one of them hides ends in this error too.
    if (!gemeenten->LocateID(id, S("GM_ID")))
        Qumoutils::RaiseClientError(S("Interne fout: Kon de toegevoegde gemeente \"%s\" met ID %d lokaal niet terugvinden!"),
                                    {naam, id});
    SetModalResult(mrOk);
}

// The arguments go both ways. If the user accepts the existing municipality, its name, postcode
// and id replace the typed ones and the result is arAdded although nothing was created: the caller
// only needs an id to find. Answering no goes on to create the new one, and any other answer
// cancels.
TLookupGemeenteForm::TAddResult TLookupGemeenteForm::AddGemeente(QString& naam, QString& postcode, int& id)
{
    QString bestaandeNaam;
    QString bestaandePostcode;
    int bestaandID = -1;
    if (HaveGemeente(naam, bestaandID, bestaandeNaam, bestaandePostcode)) {
        const QString vraag = Sysutils::Format(
            S("De toe te voegen gemeente:\r\n\"%s\"\r\nbestaat reeds of lijkt sterk op de bestaande gemeente\r\n\"%s\"."
              "\r\nWilt u de reeds bestaande gemeente gebruiken ?"),
            {naam, bestaandeNaam});
        switch (Qumodlg::MessageDlg(vraag, mtConfirmation, mbYesNoCancel)) {
        case mrYes:
            naam = bestaandeNaam;
            postcode = bestaandePostcode;
            id = bestaandID;
            return TAddResult::arAdded;
        case mrNo:
            break;
        default:
            return TAddResult::arCancelled;
        }
    }
    return CreateGemeente(naam, postcode, id) ? TAddResult::arAdded : TAddResult::arFailed;
}

bool TLookupGemeenteForm::HaveGemeente(const QString& naam, int& id, QString& bestaandeNaam,
                                       QString& bestaandePostcode)
{
    TQumoClientDataSet* gemeenten = SourceDataSet();
    const QString gezocht = Dbchecks::MakeSortName(naam);
    for (gemeenten->First(); !gemeenten->Eof(); gemeenten->Next()) {
        const QString deelgemeente = gemeenten->FieldByName(S("GM_DEELGEMEENTE"))->AsString();
        // Both sides are compared by sort name, and of the listed name only the part before the
        // first bracket counts: "Nes (Ameland)" is compared as "Nes". A name without a bracket is
        // compared whole. The first match ends the walk and leaves the cursor on it.
        if (Dbchecks::MakeSortName(deelgemeente.section(QLatin1Char('('), 0, 0).trimmed()) == gezocht) {
            id = gemeenten->FieldByName(S("GM_ID"))->AsInteger();
            bestaandeNaam = deelgemeente;
            bestaandePostcode = gemeenten->FieldByName(S("GM_POSTNUMMER"))->AsString();
            return true;
        }
    }
    return false;
}

QString TLookupGemeenteForm::NewPostcode()
{
    // Every postcode of the list, the rows the filter hides included.
    TQumoClientDataSet* gemeenten = SourceDataSet();
    QSet<QString> bekend;
    const bool filtered = gemeenten->Filtered();
    // The grid is kept still while the cursor walks the unfiltered list. On both ways out the
    // filter is put back before the controls are enabled again, so the grid does not show the
    // hidden rows, and an error cannot leave the controls disabled.
    gemeenten->DisableControls();
    try {
        gemeenten->SetFiltered(false);
        for (gemeenten->First(); !gemeenten->Eof(); gemeenten->Next())
            bekend.insert(gemeenten->FieldByName(S("GM_POSTNUMMER"))->AsString().toUpper());
        gemeenten->SetFiltered(filtered);
    } catch (...) {
        gemeenten->SetFiltered(filtered);
        gemeenten->EnableControls();
        throw;
    }
    gemeenten->EnableControls();
    const QString iso = FLand->FieldByName(S("LN_ISOCODE"))->AsString();
    // Takes the first free number for the country: with ISO code FR it tries "FR 000001", then "FR
    // 000002" if that one is known. Case is ignored on both sides. The country list must be on the
    // chosen row, which CreateGemeente sees to.
    for (int teller = 1;; ++teller) {
        const QString postcode = iso + Sysutils::Format(S(" %.6d"), {teller});
        if (!bekend.contains(postcode.toUpper()))
            return postcode;
    }
}

bool TLookupGemeenteForm::CreateGemeente(const QString& naam, QString& postcode, int& id)
{
    if (!FLand->LocateID(LandID()))
        return false;
    // The generated postcode is written back to the caller, so it appears in the dialog if the job
    // fails and the dialog comes back.
    if (postcode.trimmed().isEmpty())
        postcode = NewPostcode();
    const int landID = LandID();
    // The id is asked from the server beforehand and sent along with the job, so it is known here
    // without reading it back from the result.
    id = int(GetConnection()->GetNewID(S(cGemeenteProvider)));
    const QString result =
        ExecuteJob(cJobBuitenlandseGemeente, -1, CreateJobData({id, naam, postcode, landID}));
    // An empty result means success. Otherwise it is a message whose first character is left off
    // before it is shown, and false makes BNewClick offer the dialog again.
    if (!result.isEmpty()) {
        Qumodlg::MessageDlg(result.mid(1), mtWarning, mbOK);
        return false;
    }
    // The job writes on the server, so the list is refreshed here for BNewClick to find the new
    // row in it.
    RefreshSource();
    return true;
}

// --- the window

void TLookupGemeenteForm::showEvent(QShowEvent* event)
{
    // The countries valid now, whatever the date was when the window last
    // showed.
    if (FLand->OwnConnection())
        RunUserAction([this] {
            FLand->Close();
            FLand->Open();
            // Closing and opening loses the row, so the chosen country is looked up again.
            if (LandID() >= 0)
                FLand->LocateID(LandID());
        });
    TCustomLookupForm::showEvent(event);
}

void TLookupGemeenteForm::hideEvent(QHideEvent* event)
{
    RunUserAction([this] { FormHide(); });
    TCustomLookupForm::hideEvent(event);
}

void TLookupGemeenteForm::FormHide()
{
    TQumoClientDataSet* gemeenten = SourceDataSet();
    if (!gemeenten || !gemeenten->Active())
        return;
    // The id and the bookmark are taken before the filter changes, because that can move the
    // cursor and the chosen row would be lost for the caller. An empty list gives no id and a
    // bookmark of 0.
    const QVariant id = gemeenten->IsEmpty() ? QVariant() : gemeenten->FieldByName(S("GM_ID"))->Value();
    const TBookmark mark = gemeenten->IsEmpty() ? 0 : gemeenten->GetBookmark();
    if (OldFiltered) {
        gemeenten->SetFilter(OldFilter);
        gemeenten->SetFiltered(true);
    } else {
        // Filtering is switched off before the text goes back, so a caller that had a filter text
        // without using it gets exactly that state again.
        gemeenten->SetFiltered(false);
        gemeenten->SetFilter(OldFilter);
    }
    // The id is tried first, and the bookmark serves when no row with that id is found. With a
    // bookmark of 0 there was no row to return to.
    if (!id.isNull() && gemeenten->Locate(S("GM_ID"), id))
        return;
    if (mark == 0)
        return;
    try {
        gemeenten->GotoBookmark(mark);
    } catch (const Exception&) {
        Qumoutils::RaiseClientError(S("Kon de vorige filter niet terugplaatsen"));
    }
}

void TLookupGemeenteForm::TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->setText(text);
    // The cursor goes behind the text, so the keys that follow a replayed one are added after it.
    edit->setCursorPosition(int(text.size()));
    // Set here as well as on focus, since no focus event comes if the edit already had the focus
    // or the window is not active yet.
    FLastEdit = edit;
    RunUserAction([&] { SearchOrFilter(text, edit == FCode); });
}

bool TLookupGemeenteForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && (edit == FCode || edit == FGemeente)) {
        if (event->type() == QEvent::FocusIn) {
            // Entering one edit empties the other.
            FLastEdit = edit;
            (edit == FCode ? FGemeente : FCode)->clear();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            TQumoClientDataSet* gemeenten = SourceDataSet();
            // The arrow keys move through the list while the focus stays in the edit, so the user
            // can type and choose without leaving it. Returning true keeps the key from the edit;
            // without an open list it is passed on as usual.
            if ((key == Qt::Key_Down || key == Qt::Key_Up) && gemeenten && gemeenten->Active()) {
                if (key == Qt::Key_Down)
                    gemeenten->Next();
                else
                    gemeenten->Prior();
                return true;
            }
        }
    }
    return TCustomLookupForm::eventFilter(watched, event);
}
