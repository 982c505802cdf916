/*
 * Pairs a staff member without a user with a user without a staff member, by writing the user's ID
 * into the staff row and posting it. Choosing an institution closes the staff list and opens it
 * again for that institution, while the list of users is the same for all. After a link neither
 * list is fetched again: the IDs of the pair join two growing filters that hide them. The row
 * numbers are read before filtering and restored afterwards, so the user can go on from the same
 * place.
 */
#include "Frmpersoneellinkuser.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cPersoneelProvider = "DSPPersoneelLinkUser";
constexpr auto cGebruikersProvider = "DSPSelectUsersNotLinked";

// Builds the list for an IN filter without a leading comma: an empty list and 5 give "5", and
// adding 8 gives "5,8".
QString AddID(const QString& list, qint64 id)
{
    return list.isEmpty() ? QString::number(id) : list + QLatin1Char(',') + QString::number(id);
}

} // namespace

TPersoneelLinkUserForm::TPersoneelLinkUserForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra Gebruiker koppelen aan PS fiche"));
    SetTabCaption(S("Personeel link gebruiker"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectIS"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Naam"}});
        dataSet.FieldByName(S("IS_CODE"))->SetVisible(true);
        dataSet.FieldByName(S("IS_NAAMGEBRUIKER"))->SetVisible(true);
    };

    FPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    FPersoneel->SetIDField(S("PS_ID"));
    FPersoneel->BeforeOpen = [this](TDataSet&) {
        // The staff are asked for at the work date, whereas the users below are asked for with
        // today's date. iIS_ID must be set before the dataset is opened.
        FPersoneel->ParamByName(S("Datum"))->SetValue(Adminprefs::WerkDatum().date());
        FPersoneel->ParamByName(S("IS_ID"))->SetValue(iIS_ID);
    };
    FPersoneel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"}});
        dataSet.HideFields({"PS_ID", "PS_USER_FK"});
    };
    // Another institution: the staff linked before are shown again.
    FPersoneel->AfterClose = [this](TDataSet&) {
        // The hidden IDs and the filter built from them go together; clearing just one would bring
        // the old rows back into the next filter. sFilterUser is left alone, because the users do
        // not depend on the institution.
        sFilterPers.clear();
        FPersoneel->MaybeApplyFilter(QString());
    };
    FDSPersoneel = CreateDataSource(FPersoneel);
    SetMainDataSource(FDSPersoneel);

    FGebruikers = CreateClientDataSet(S(cGebruikersProvider), S("CDSGebruikers"));
    FGebruikers->SetIDField(S("U_ID"));
    // The link is stored on the staff row, so the users are never changed here.
    FGebruikers->SetReadOnly(true);
    FGebruikers->BeforeOpen = [this](TDataSet&) {
        FGebruikers->ParamByName(S("GeldigTOT"))->SetValue(QDate::currentDate());
    };
    FGebruikers->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"U_NAAM", "Gebruiker"},
                                  {"U_NAAMVOLLEDIG", "Naam volledig"},
                                  {"U_GELDIGTOT", "Geldig tot"},
                                  {"U_LAATSTELOGIN", "Laatste login"}});
        dataSet.HideFields({"U_ID"});
    };
    FDSGebruikers = CreateDataSource(FGebruikers);

    FInstelling = Named<TQumoCustomLookupEdit>(S("LEInstelling"), this);
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    FInstelling->SetSearchTitle(S("Instelling"));
    FInstelling->OnChange = [this] { RunUserAction([this] { InstellingChanged(); }); };

    FKoppel =
        Named<QAction>(S("AKoppel"), QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmLeftRightArrow))),
                       S("Koppel"), this);
    FKoppel->setToolTip(S("Koppel personeelslid aan gebruiker"));
    connect(FKoppel, &QAction::triggered, this, Guarded([this] { Koppel(); }));
    auto* tools = new QToolBar(this);
    tools->addAction(FKoppel);

    FPersoneelPanel = Named<QWidget>(S("PPersoneel"), this);
    auto* links = new QVBoxLayout(FPersoneelPanel);
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(new QLabel(S("Personeel zonder koppeling naar gebruiker"), FPersoneelPanel));
    FGridPersoneel = Named<TQumoDBgrid>(S("DBGPersoneel"), FPersoneelPanel);
    FGridPersoneel->SetReadOnly(true);
    FGridPersoneel->SetDataSource(FDSPersoneel);
    links->addWidget(FGridPersoneel, 1);
    auto* rechts = new QVBoxLayout();
    rechts->addWidget(new QLabel(S("Niet gekoppelde gebruikers"), this));
    FGridGebruikers = Named<TQumoDBgrid>(S("DBGGebruikers"), this);
    FGridGebruikers->SetReadOnly(true);
    FGridGebruikers->SetDataSource(FDSGebruikers);
    rechts->addWidget(FGridGebruikers, 1);

    auto* instelling = new QHBoxLayout();
    auto* label = new QLabel(S("&Instelling"), this);
    label->setBuddy(FInstelling);
    instelling->addWidget(label);
    instelling->addWidget(FInstelling);
    instelling->addStretch();
    instelling->addWidget(tools);
    auto* lijsten = new QHBoxLayout();
    lijsten->addWidget(FPersoneelPanel);
    lijsten->addLayout(rechts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(instelling);
    layout->addLayout(lijsten, 1);
    UpdateActions();
}

TPersoneelLinkUserForm::~TPersoneelLinkUserForm() = default;

void TPersoneelLinkUserForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The lists are opened before an institution is chosen, because the lookup edit finds its rows
    // in FInstellingen. Lists that are open already are not fetched again when the master changes.
    if (!FInstellingen->Active())
        FInstellingen->Open();
    if (!FGebruikers->Active())
        FGebruikers->Open();
    // The master screen's institution is the first choice.
    if (TDataSource* source = FindDataSourceWithField(master, S("IS_ID")); source && source->DataSet()
        && source->DataSet()->Active() && !source->DataSet()->IsEmpty())
        FInstelling->SetLookupID(source->DataSet()->FieldByName(S("IS_ID"))->AsInteger());
    UpdateActions();
}

void TPersoneelLinkUserForm::showEvent(QShowEvent* event)
{
    // Covers showing the form without a master having been set, in which case nothing has opened
    // the lists yet.
    if (!FInstellingen->Active())
        RunUserAction([this] {
            FInstellingen->Open();
            FGebruikers->Open();
        });
    TQumoDBForm::showEvent(event);
    // The staff panel gets half the width plus 40 pixels: at 1000 wide, 920 / 2 + 80 = 540. The
    // users' list takes the rest by its stretch factor.
    FPersoneelPanel->setFixedWidth((width() - 80) / 2 + 80);
}

void TPersoneelLinkUserForm::InstellingChanged()
{
    const qint64 id = FInstelling->GetLookupID();
    // Choosing the same institution again does nothing, so the staff list keeps its position and
    // the pairs linked so far stay hidden.
    if (id == iIS_ID)
        return;
    // Set before the reopening, because BeforeOpen passes it as a parameter. A negative ID means
    // no institution: the staff list is then just closed.
    iIS_ID = id;
    FPersoneel->Close();
    if (iIS_ID >= 0)
        FPersoneel->Open();
    UpdateActions();
}

void TPersoneelLinkUserForm::UpdateActions()
{
    // Only looks at whether both lists are open. Empty lists are caught in Koppel, so the action
    // can be enabled and still do nothing.
    FKoppel->setEnabled(FPersoneel->Active() && FGebruikers->Active());
}

// Goes back to a row number after a filter has shortened the list. If row 5 of 5 was hidden, 4
// rows are left and row 4 becomes current; if it was row 2, the number stays 2 and the next row
// has moved up into it. An empty list has no row to go to.
void TPersoneelLinkUserForm::KeepPosition(TQumoClientDataSet& dataSet, int recNo)
{
    if (dataSet.IsEmpty())
        return;
    dataSet.SetRecNo(qMin(recNo, dataSet.RecordCount()));
}

void TPersoneelLinkUserForm::Koppel()
{
    if (!FPersoneel->Active() || FPersoneel->IsEmpty() || !FGebruikers->Active() || FGebruikers->IsEmpty())
        return;
    const QString crlf = S("\r\n");
    const QString text = S("Personeelslid \"") + FPersoneel->FieldByName(S("PS_NAAM"))->AsString() + QLatin1Char(' ')
        + FPersoneel->FieldByName(S("PS_VOORNAAM"))->AsString() + S("\" (")
        + FPersoneel->FieldByName(S("PS_CODE"))->AsString() + S(") ") + crlf + crlf + S("koppelen met gebruiker")
        + crlf + crlf + QLatin1Char('"') + FGebruikers->FieldByName(S("U_NAAMVOLLEDIG"))->AsString() + S("\" (")
        + FGebruikers->FieldByName(S("U_NAAM"))->AsString() + QLatin1Char(')');
    if (Qumodlg::MessageDlg(text, mtConfirmation, {mbOK, mbCancel}, 0) != mrOk)
        return;
    // Both IDs are read before the post and the filters, while the current rows are still the pair
    // that the user confirmed.
    const qint64 userID = FGebruikers->FieldByName(S("U_ID"))->AsInteger();
    const qint64 staffID = FPersoneel->FieldByName(S("PS_ID"))->AsInteger();
    // A refused post is cancelled and the error thrown on. The filters are changed further down,
    // so after a failure both rows are still shown and can be tried again.
    FPersoneel->Edit();
    FPersoneel->FieldByName(S("PS_USER_FK"))->SetValue(userID);
    try {
        FPersoneel->Post();
    } catch (...) {
        FPersoneel->Cancel();
        throw;
    }

    // Read before the filters are applied, since filtering removes the current row and changes the
    // numbering.
    const int userRec = FGebruikers->RecNo();
    const int staffRec = FPersoneel->RecNo();
    sFilterUser = AddID(sFilterUser, userID);
    sFilterPers = AddID(sFilterPers, staffID);
    // After users 5 and 8 the filter reads (NOT (U_ID IN (5,8))). The whole filter is replaced
    // each time, which is why the list has to hold all the earlier IDs as well.
    FGebruikers->MaybeApplyFilter(S("(NOT (U_ID IN (") + sFilterUser + S(")))"));
    FPersoneel->MaybeApplyFilter(S("(NOT (PS_ID IN (") + sFilterPers + S(")))"));
    KeepPosition(*FGebruikers, userRec);
    KeepPosition(*FPersoneel, staffRec);
    UpdateActions();
}
