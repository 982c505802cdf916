/*
 * Queries logged calls for one institution and a period, and shows them in a grid that several
 * lists share. AddLijsten gives each kind of call its own dataset and radio button; a single data
 * source is switched between the datasets. Ophalen passes the criteria to the active list and
 * opens it, Leegmaken closes it again. While that list is open, UpdateKnoppen locks the criteria,
 * so that they keep matching the rows shown. A double click on a row opens its history in a
 * dialog.
 */
#include "Frmvwodavincicallsbase.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Departementutils.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TVWODavinciCallsBaseForm::TVWODavinciCallsBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
    using Buddylabel::Label;
    auto* layout = new QVBoxLayout(this);
    auto* selectie = new QGridLayout();
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    // The lookup starts without a dataset; DoSetMasterBrowser passes the edit to
    // InitInstellingLookup.
    FLEInstelling->SetLookupDataSet(nullptr, S("SC_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { UpdateKnoppen(); };
    selectie->addWidget(Label(S("&Instelling"), FLEInstelling), 0, 0);
    selectie->addWidget(FLEInstelling, 0, 1);
    FDEVan = Named<QDateTimeEdit>(S("DEVan"), this);
    FDEVan->setDisplayFormat(S("dd/MM/yyyy HH:mm:ss"));
    FDEVan->setCalendarPopup(true);
    FDETot = Named<QDateTimeEdit>(S("DETot"), this);
    FDETot->setDisplayFormat(S("dd/MM/yyyy HH:mm:ss"));
    FDETot->setCalendarPopup(true);
    selectie->addWidget(Label(S("Va&n"), FDEVan), 1, 0);
    selectie->addWidget(FDEVan, 1, 1);
    selectie->addWidget(Label(S("&Tot"), FDETot), 2, 0);
    selectie->addWidget(FDETot, 2, 1);
    FRGSoort = Named<QGroupBox>(S("RGSoort"), S("Toon calls van..."), this);
    // Installs the layout that AddLijsten later fetches with FRGSoort->layout() to add the radio
    // buttons.
    new QVBoxLayout(FRGSoort);
    selectie->addWidget(FRGSoort, 0, 2, 3, 1);
    FBOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    selectie->addWidget(FBOphalen, 0, 3);
    selectie->addWidget(FBLeegmaken, 1, 3);
    selectie->setColumnStretch(4, 1);
    layout->addLayout(selectie);

    FGrid = Named<TQumoDBgrid>(S("GRCalls"), this);
    FGrid->OnDblClick = Guarded([this] { ToonCalls(); });
    layout->addWidget(FGrid, 1);

    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    for (QDateTimeEdit* edit : {FDEVan, FDETot})
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this] { UpdateKnoppen(); });
    // The default period runs from one second past midnight today until now. The change signals
    // are already connected, so setting the dates also updates the buttons.
    FDEVan->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 1)));
    FDETot->setDateTime(QDateTime::currentDateTime());
}

// May be called more than once; numbering goes on from the lists already there. The position in
// FLijsten must equal the position in FSoorten, because Soort() finds a button's index and
// KiesSoort uses it to pick the dataset. A third list becomes CDSCalls2 with button RBSoort2.
void TVWODavinciCallsBaseForm::AddLijsten(const QList<TLijst>& lijsten)
{
    for (const TLijst& def : lijsten) {
        const int soort = int(FLijsten.size());
        TQumoClientDataSet* ds = CreateClientDataSet(def.Provider, S("CDSCalls%1").arg(soort));
        ds->SetReadOnly(true);
        if (!def.Sortering.isEmpty())
            ds->SetIndexFieldNames(def.Sortering);
        ds->AddCalcField(S("WC_STATUS"), TFieldType::ftString, 30);
        ds->AddCalcField(S("WC_FOUT"), TFieldType::ftString, 30);
        ds->AddCalcField(S("WC_TYPE"), TFieldType::ftString, 50);
        // Turns the raw status, error and type codes into readable text for the grid; the codes
        // themselves are left as they are.
        ds->OnCalcFields = [](TDataSet& d) {
            d.FieldByName(S("WC_STATUS"))->SetValue(TDepUtils::StatusString(d.FieldByName(S("WC_CALLSTATUS"))->AsString()));
            d.FieldByName(S("WC_FOUT"))
                ->SetValue(TDepUtils::FoutcodeString(d.FieldByName(S("WC_CALLFOUTCODE"))->AsString()));
            d.FieldByName(S("WC_TYPE"))
                ->SetValue(TDavinciUtils::DavinciCallTypeToString(d.FieldByName(S("WC_CALLTYPE"))->AsInteger()));
        };
        ds->AfterOpen = [this, soort](TDataSet& d) { ZetVelden(d, soort); };
        FLijsten << ds;

        auto* knop = Named<QRadioButton>(S("RBSoort%1").arg(FSoorten.size()), def.Item, FRGSoort);
        FRGSoort->layout()->addWidget(knop);
        connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
            // A switch makes two buttons toggle, one off and one on; only the one going on acts,
            // so the list is chosen once.
            if (aan)
                RunUserAction([this] { KiesSoort(); });
        });
        FSoorten << knop;
    }
    if (!FDSActief && !FLijsten.isEmpty()) {
        // Set before the first button is checked, so that the KiesSoort this triggers finds its
        // list already active and returns.
        FActief = FLijsten.first();
        FDSActief = CreateDataSource(FActief);
        SetMainDataSource(FDSActief);
        FGrid->SetDataSource(FDSActief);
        FSoorten.first()->setChecked(true);
    }
    UpdateKnoppen();
}

// Answers 0 when no button is checked, also when there are no lists at all; KiesSoort then gets a
// null list from value() and stops.
int TVWODavinciCallsBaseForm::Soort() const
{
    for (int i = 0; i < FSoorten.size(); ++i)
        if (FSoorten.at(i)->isChecked())
            return i;
    return 0;
}

// Any id that is not positive becomes -1, which keeps Ophalen disabled.
int TVWODavinciCallsBaseForm::SCID() const
{
    const qint64 id = FLEInstelling->GetLookupID();
    return id > 0 ? int(id) : -1;
}

void TVWODavinciCallsBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateKnoppen();
}

void TVWODavinciCallsBaseForm::KiesSoort()
{
    TQumoClientDataSet* lijst = FLijsten.value(Soort());
    if (!lijst || lijst == FActief)
        return;
    FActief = lijst;
    // The grid stays bound to the same data source; only the dataset behind it changes.
    FDSActief->SetDataSet(FActief);
    if (FActief->Active())
        ToonKolommen(Soort());
    UpdateKnoppen();
}

void TVWODavinciCallsBaseForm::Ophalen()
{
    // The button's state doubles as the check on the criteria, so a direct call cannot query with
    // an invalid period or without an institution.
    if (!FActief || !FBOphalen->isEnabled())
        return;
    // The button stays enabled while a list is open, so this may be a repeat; closing first makes
    // Open run the query again with the parameters set below.
    FActief->Close();
    FActief->ParamByName(S("SC_ID"))->SetAsInteger(SCID());
    FActief->ParamByName(S("BEGINDATUM"))->SetValue(FDEVan->dateTime());
    FActief->ParamByName(S("EINDDATUM"))->SetValue(FDETot->dateTime());
    FActief->Open();
    ToonKolommen(Soort());
    UpdateKnoppen();
}

// Closing the list is what unlocks the institution, the dates and the choice of kind.
void TVWODavinciCallsBaseForm::Leegmaken()
{
    if (FActief)
        FActief->Close();
    UpdateKnoppen();
}

void TVWODavinciCallsBaseForm::ToonCalls()
{
    if (!FActief || !FActief->Active() || FActief->IsEmpty())
        return;
    const THistoriek h = Historiek();
    // An empty provider means there is no history to show for this row, and the double click does
    // nothing.
    if (!h.Provider.isEmpty())
        TDepartementCallsDialog::ShowCalls(this, h.Header, h.Provider, h.Params);
}

void TVWODavinciCallsBaseForm::UpdateKnoppen()
{
    // The lookup's OnChange is set before this button is created, so a change during construction
    // could arrive here too early.
    if (!FBOphalen)
        return;
    const bool open = FActief && FActief->Active();
    const QDateTime van = FDEVan->dateTime();
    const QDateTime tot = FDETot->dateTime();
    // The end must be strictly later than the start: 08:00:00 to 08:00:00 on one day leaves the
    // button disabled.
    FBOphalen->setEnabled(SCID() > 0 && van > QDateTime(QDate(1899, 12, 30), QTime(0, 0)) && tot > van);
    FBLeegmaken->setEnabled(open);
    FLEInstelling->setEnabled(!open);
    FDEVan->setEnabled(!open);
    FDETot->setEnabled(!open);
    FRGSoort->setEnabled(!open);
}
