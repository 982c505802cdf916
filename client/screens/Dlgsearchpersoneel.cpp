/*
 * Lets the user pick one staff member from a list whose provider depends on the search scope.
 * ChooseProvider turns the scope and the check box into a provider name and a parameter name, and
 * OpenDataset reopens the list with them, so the two are called in that order. The buttons only
 * set the modal result; the getters read the current row of the data set, also after the dialog
 * has closed.
 */
#include "Dlgsearchpersoneel.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupfilter.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInDienst = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cInDienstIM = "DSPSelectHuidigPersoneelInDienstIM";
constexpr auto cPersoneelIM = "DSPBrowsePersoneelIM";
constexpr auto cPersoneelSG = "DSPBrowsePersoneelSG";

} // namespace

TSearchPersoneelDialog::TSearchPersoneelDialog(QWidget* parent) : TQumoDBForm(parent)
{
    // Build has to come first, since ChooseProvider reads the check box it makes. The list stays
    // closed here, so GetP answers the initial -1 until OpenDataset is called.
    Build();
    ChooseProvider();
}

TSearchPersoneelDialog::TSearchPersoneelDialog(QWidget* owner, TSearchPersoneelDialogSearchType aSearchEntitytype,
                                               int aSearchEntityID, int aPSID, const QDate& aWerkdatum,
                                               std::shared_ptr<TCustomQumoConnection> aServer)
    : TQumoDBForm(owner)
    , FPSID(aPSID)
    , FWerkDatum(aWerkdatum)
    , FSearchID(aSearchEntityID)
    , FSearchType(aSearchEntitytype)
{
    // Set before Build creates the data set. Without a connection from the caller the form keeps
    // the one it has.
    if (aServer)
        SetConnection(std::move(aServer));
    Build();
    ChooseProvider();
    OpenDataset();
}

TSearchPersoneelDialog::~TSearchPersoneelDialog() = default;

void TSearchPersoneelDialog::Build()
{
    SetCaption(S("Personeelslid zoeken"));
    FPersoneel = CreateClientDataSet(QString(), S("CDSPersoneel"));
    FPersoneel->SetIDField(S("PS_ID"));
    FPersoneel->SetReadOnly(true);
    FPersoneel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_NAAM", "Naam"}});
        dataSet.HideFields({"PS_ID"});
        // Not every provider delivers these fields, so each is looked up with FindField and
        // skipped when it is absent.
        for (const char* hidden : {"PS_RIJKSREGISTERNUMMER", "PS_USER_FK", "PS_EMAIL", "PS_GEBOORTEDATUM", "PS_GESLACHT",
                                   "PS_FLAGS", "PERSONASTATUS"})
            if (TField* field = dataSet.FindField(QString::fromLatin1(hidden)))
                field->SetVisible(false);
    };
    TDataSource* source = CreateDataSource(FPersoneel);
    SetMainDataSource(source);

    FFilter = new TLookupFilterFrame(this);
    FFilter->LFilter()->setText(S("&Naam"));
    FFilter->SetDataSource(source, S("PS_NAAM"));
    FGrid = Named<TQumoDBgrid>(S("DBGPersoneel"), this);
    FGrid->SetDataSource(source);
    FGrid->OnDblClick = [this] {
        // A closed or empty list has no row to choose, so a double click on it leaves the dialog
        // open.
        if (FPersoneel->Active() && !FPersoneel->IsEmpty())
            SetModalResult(mrOk);
    };
    FZoekInIM = Named<QCheckBox>(S("CBZoekInIM"), S("Zoeken in personeel inrichtende macht"), this);
    // Ticking the box changes the provider name, which OpenDataset then finds different from the
    // open one; called the other way round, it would see no change and return.
    connect(FZoekInIM, &QCheckBox::toggled, this, Guarded([this] {
                ChooseProvider();
                OpenDataset();
            }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFilter);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FZoekInIM);
    // Supplies the two buttons, so the connections have to follow it.
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(560, 460);
}

void TSearchPersoneelDialog::ChooseProvider()
{
    switch (FSearchType) {
    case stInstelling:
        // The check box changes only the provider. The parameter stays IS_ID, so the wider list is
        // also asked for with the id of the institution.
        FProviderName = S(FZoekInIM->isChecked() ? cInDienstIM : cInDienst);
        FSearchIDParamName = S("IS_ID");
        break;
    case stInrichtendeMacht:
        FProviderName = S(cPersoneelIM);
        FSearchIDParamName = S("IM_ID");
        break;
    case stScholengemeenschap:
        FProviderName = S(cPersoneelSG);
        FSearchIDParamName = S("SG_ID");
        break;
    }
    FZoekInIM->setVisible(FSearchType == stInstelling && !FHideSearchIM);
}

void TSearchPersoneelDialog::SetHideSearchIM(bool hide)
{
    FHideSearchIM = hide;
    // Only the visibility changes; the tick, and with it the chosen provider, stays as it was.
    FZoekInIM->setVisible(FSearchType == stInstelling && !FHideSearchIM);
}

void TSearchPersoneelDialog::OpenDataset()
{
    // Comparing the provider is enough, because the id and the date are set at construction and do
    // not change afterwards.
    if (FPersoneel->Active() && FPersoneel->ProvName() == FProviderName)
        return;
    FPersoneel->Close();
    // The three fields of the lists in service come with those providers'
    // rows and are hidden; the other lists do not have them.
    FPersoneel->SetProvName(FProviderName);
    // The parameters belong to the provider, so they are fetched after its name is set and filled
    // in before Open.
    FPersoneel->FetchParams();
    TParam* id = FPersoneel->ParamByName(FSearchIDParamName);
    if (FSearchID >= 1)
        id->SetValue(FSearchID);
    else
        id->Clear();
    // WerkDatum and Actief are optional: a provider without them is opened all the same. The id
    // parameter is fetched with ParamByName because it is expected in every provider.
    if (TParam* datum = FPersoneel->FindParam(S("WerkDatum"))) {
        if (FWerkDatum.isValid())
            datum->SetValue(FWerkDatum);
        else
            datum->Clear();
    }
    if (TParam* actief = FPersoneel->FindParam(S("Actief")))
        actief->SetValue(S("+"));
    FPersoneel->Open();
    // Skipped for 0 and -1. FPSID keeps the caller's value, so after a change of list the search
    // is again for that staff member and not for the row last selected.
    if (FPSID > 0)
        FPersoneel->LocateID(FPSID, S("PS_ID"));
}

QString TSearchPersoneelDialog::CurrentText(const char* fieldName) const
{
    // No open list, no row or no such field all give an empty text, so the getters can be called
    // with any of the providers.
    if (!FPersoneel->Active() || FPersoneel->IsEmpty())
        return QString();
    const TField* field = FPersoneel->FindField(QString::fromLatin1(fieldName));
    return field ? field->AsString() : QString();
}

int TSearchPersoneelDialog::GetP() const
{
    if (!FPersoneel->Active())
        return FPSID;
    return FPersoneel->IsEmpty() ? 0 : FPersoneel->FieldByName(S("PS_ID"))->AsInteger();
}

QString TSearchPersoneelDialog::GetPN() const
{
    return CurrentText("PS_NAAM");
}

QString TSearchPersoneelDialog::GetPVN() const
{
    return CurrentText("PS_VOORNAAM");
}

QString TSearchPersoneelDialog::GetRRNR() const
{
    return CurrentText("PS_RIJKSREGISTERNUMMER");
}

int TSearchPersoneelDialog::GetUserFK() const
{
    // An empty text converts to 0, which covers a list without this field.
    return CurrentText("PS_USER_FK").toInt();
}

QString TSearchPersoneelDialog::GetPMail() const
{
    return CurrentText("PS_EMAIL");
}
