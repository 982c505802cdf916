#include "Frmvwodavincicalls.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Format.h"
#include "types/Departementutils.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct TLijstDef
{
    const char* Item;
    const char* Provider;
    const char* Sortering;
};

const TLijstDef cLijsten[] = {
    {"Cursisten", "DSPDavinciCallsPersoon", ""},
    {"Aanmeldingen", "DSPDavinciCallsAanmeldingen", "VWK_CODE;LL_NAAM;LL_VOORNAAM;WC_LAATSTECALL"},
    {"Plaatsingen", "DSPDavinciCallsPlaatsingen", "VWK_CODE;LL_NAAM;LL_VOORNAAM;WC_LAATSTECALL"},
    {"Participaties", "DSPDavinviCallsParticipaties", "VWK_CODE;LL_NAAM;LL_VOORNAAM;IMV_AFKORTING;VWL_DATUM"},
};

const QStringList& Kolommen(int soort)
{
    static const QStringList cursisten = {
        S("LL_NAAM"),       S("LL_VOORNAAM"),    S("LL_RIJKSREGISTERNR"),     S("LL_GEBOORTEDATUM"),
        S("ID_DATA_FK"),    S("WC_TYPE"),        S("WC_STATUS"),              S("WC_FOUT"),
        S("WC_AANMAAKOP"),  S("WC_EERSTECALL"),  S("WC_LAATSTECALL"),         S("PS_RIJKSREGISTERNUMMER"),
        S("PS_NAAM"),       S("PS_VOORNAAM"),    S("WC_ID"),                  S("WC_DISCIMUSID_FK")};
    static const QStringList loopbanen = {
        S("VWK_CODE"),      S("VWK_OMSCHRIJVING"), S("LL_NAAM"),         S("LL_VOORNAAM"),    S("LL_RIJKSREGISTERNR"),
        S("LL_GEBOORTEDATUM"), S("VL_VAN"),       S("VL_TOT"),           S("VOO_OMSCHRIJVING"), S("IMV_AFKORTING"),
        S("IMV_OMSCHRIJVING"), S("WC_TYPE"),      S("WC_STATUS"),        S("WC_FOUT"),        S("WC_AANMAAKOP"),
        S("WC_EERSTECALL"), S("WC_LAATSTECALL"),  S("PS_RIJKSREGISTERNUMMER"), S("PS_NAAM"), S("PS_VOORNAAM"),
        S("WC_ID"),         S("ID_ID"),           S("ID_DATA_FK")};
    static const QStringList participaties = {
        S("VWK_CODE"),      S("VWK_OMSCHRIJVING"), S("LL_NAAM"),        S("LL_VOORNAAM"),    S("LL_RIJKSREGISTERNR"),
        S("LL_GEBOORTEDATUM"), S("IMV_AFKORTING"), S("IMV_OMSCHRIJVING"), S("VWL_DATUM"),    S("VWL_VANUUR"),
        S("VWL_TOTUUR"),    S("VWA_CODE"),        S("WC_TYPE"),          S("WC_FOUT"),        S("WC_STATUS"),
        S("WC_AANMAAKOP"),  S("WC_EERSTECALL"),   S("WC_LAATSTECALL"),   S("PS_RIJKSREGISTERNUMMER"), S("PS_NAAM"),
        S("PS_VOORNAAM"),   S("WC_ID"),           S("ID_ID"),            S("ID_DATA_FK")};
    if (soort == TVWODavinciCallsForm::skCursisten)
        return cursisten;
    if (soort == TVWODavinciCallsForm::skParticipaties)
        return participaties;
    return loopbanen;
}

// A caption whose mnemonic moves to its control.
using Buddylabel::Label;

} // namespace

TVWODavinciCallsForm::TVWODavinciCallsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Davinci: overzicht calls"));
    SetTabCaption(S("Overzicht calls"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingenDavinciForm"));

    for (int i = 0; i < 4; ++i) {
        TQumoClientDataSet* ds = CreateClientDataSet(S(cLijsten[i].Provider), S("CDSCalls%1").arg(i));
        ds->SetReadOnly(true);
        if (*cLijsten[i].Sortering)
            ds->SetIndexFieldNames(S(cLijsten[i].Sortering));
        ds->AddCalcField(S("WC_STATUS"), TFieldType::ftString, 30);
        ds->AddCalcField(S("WC_FOUT"), TFieldType::ftString, 30);
        ds->AddCalcField(S("WC_TYPE"), TFieldType::ftString, 50);
        ds->OnCalcFields = [](TDataSet& d) {
            d.FieldByName(S("WC_STATUS"))->SetValue(TDepUtils::StatusString(d.FieldByName(S("WC_CALLSTATUS"))->AsString()));
            d.FieldByName(S("WC_FOUT"))
                ->SetValue(TDepUtils::FoutcodeString(d.FieldByName(S("WC_CALLFOUTCODE"))->AsString()));
            d.FieldByName(S("WC_TYPE"))
                ->SetValue(TDavinciUtils::DavinciCallTypeToString(d.FieldByName(S("WC_CALLTYPE"))->AsInteger()));
        };
        ds->AfterOpen = [this, i](TDataSet& d) { ZetVelden(d, i); };
        FLijsten << ds;
    }
    FActief = FLijsten.first();
    FDSActief = CreateDataSource(FActief);
    SetMainDataSource(FDSActief);

    auto* layout = new QVBoxLayout(this);
    auto* selectie = new QGridLayout();
    FLEInstelling = new TQumoLookupEdit(this);
    FLEInstelling->setObjectName(S("LEInstelling"));
    FLEInstelling->SetLookupDataSet(nullptr, S("SC_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { UpdateKnoppen(); };
    selectie->addWidget(Label(S("&Instelling"), FLEInstelling), 0, 0);
    selectie->addWidget(FLEInstelling, 0, 1);
    FDEVan = new QDateTimeEdit(this);
    FDEVan->setObjectName(S("DEVan"));
    FDEVan->setDisplayFormat(S("dd/MM/yyyy HH:mm:ss"));
    FDEVan->setCalendarPopup(true);
    FDETot = new QDateTimeEdit(this);
    FDETot->setObjectName(S("DETot"));
    FDETot->setDisplayFormat(S("dd/MM/yyyy HH:mm:ss"));
    FDETot->setCalendarPopup(true);
    selectie->addWidget(Label(S("Va&n"), FDEVan), 1, 0);
    selectie->addWidget(FDEVan, 1, 1);
    selectie->addWidget(Label(S("&Tot"), FDETot), 2, 0);
    selectie->addWidget(FDETot, 2, 1);
    FRGSoort = new QGroupBox(S("Toon calls van..."), this);
    FRGSoort->setObjectName(S("RGSoort"));
    auto* soorten = new QVBoxLayout(FRGSoort);
    for (const TLijstDef& def : cLijsten) {
        auto* knop = new QRadioButton(S(def.Item), FRGSoort);
        knop->setObjectName(S("RBSoort%1").arg(FSoorten.size()));
        soorten->addWidget(knop);
        connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
            if (aan)
                RunUserAction([this] { KiesSoort(); });
        });
        FSoorten << knop;
    }
    selectie->addWidget(FRGSoort, 0, 2, 3, 1);
    FBOphalen = new QPushButton(S("&Ophalen"), this);
    FBOphalen->setObjectName(S("BOphalen"));
    FBLeegmaken = new QPushButton(S("&Leegmaken"), this);
    FBLeegmaken->setObjectName(S("BLeegmaken"));
    selectie->addWidget(FBOphalen, 0, 3);
    selectie->addWidget(FBLeegmaken, 1, 3);
    selectie->setColumnStretch(4, 1);
    layout->addLayout(selectie);

    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(S("GRCalls"));
    FGrid->SetDataSource(FDSActief);
    FGrid->OnDblClick = Guarded([this] { ToonCalls(); });
    layout->addWidget(FGrid, 1);

    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    for (QDateTimeEdit* edit : {FDEVan, FDETot})
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this] { UpdateKnoppen(); });

    FDEVan->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 1)));
    FDETot->setDateTime(QDateTime::currentDateTime());
    FSoorten.first()->setChecked(true);
    UpdateKnoppen();
}

void TVWODavinciCallsForm::ZetVelden(TDataSet& ds, int soort)
{
    ds.SetDisplayLabels({{"WC_ID", "Id webservicecall"},
                         {"WC_AANMAAKOP", "Aanmaakop"},
                         {"WC_CALLTYPE", "Calltype"},
                         {"WC_CALLSTATUS", "Callstatus"},
                         {"WC_CALLFOUTCODE", "Callfoutcode"},
                         {"WC_EERSTECALL", "Eerstecall"},
                         {"WC_LAATSTECALL", "Laatstecall"},
                         {"PS_RIJKSREGISTERNUMMER", "Rijksregisternummer verzender"},
                         {"PS_NAAM", "Naam verzender"},
                         {"PS_VOORNAAM", "Voornaam verzender"},
                         {"ID_TYPE", "Type"},
                         {"ID_STATUSOBJECT", "Statusobject"},
                         {"LL_NAAM", "Naam"},
                         {"LL_VOORNAAM", "Voornaam"},
                         {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                         {"LL_GEBOORTEDATUM", "Geboortedatum"},
                         {"WC_STATUS", "Status"},
                         {"WC_FOUT", "Resultaat"},
                         {"WC_TYPE", "Soort call"}});
    switch (soort) {
    case skCursisten:
        ds.SetDisplayLabels({{"ID_DATA_FK", "Leerling ID"}});
        break;
    case skAanmeldingen:
    case skPlaatsingen:
        ds.SetDisplayLabels({{"ID_DATA_FK", "Loopbaan ID"},
                             {"VL_VAN", "Van"},
                             {"VL_TOT", "Tot"},
                             {"VMV_CODE", "Module var Code"},
                             {"VOO_OMSCHRIJVING", "Opleidingsvariant"},
                             {"VWK_CODE", "Klascode"},
                             {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                             {"IMV_AFKORTING", "Ing. modulevar afkorting"},
                             {"IMV_OMSCHRIJVING", "ing. modulevar omschrijving"}});
        break;
    default:
        ds.SetDisplayLabels({{"ID_DATA_FK", "Participatie ID"},
                             {"VWK_CODE", "Klas code"},
                             {"IMV_AFKORTING", "Ing. mod. var. afkorting"},
                             {"IMV_OMSCHRIJVING", "Ing. mod. var.  omschrijving"},
                             {"VWL_DATUM", "Les datum"},
                             {"VWL_VANUUR", "Vanuur"},
                             {"VWL_TOTUUR", "Totuur"},
                             {"VWA_CODE", "Participatie code"}});
        ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
        ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
        break;
    }
    const QStringList& kolommen = Kolommen(soort);
    for (int i = 0; i < ds.FieldCount(); ++i)
        ds.Fields(i)->SetVisible(kolommen.contains(ds.Fields(i)->FieldName()));
    if (&ds == FActief)
        FGrid->SetColumnOrder(kolommen);
}

int TVWODavinciCallsForm::Soort() const
{
    for (int i = 0; i < FSoorten.size(); ++i)
        if (FSoorten.at(i)->isChecked())
            return i;
    return skCursisten;
}

int TVWODavinciCallsForm::SCID() const
{
    const qint64 id = FLEInstelling->GetLookupID();
    return id > 0 ? int(id) : -1;
}

void TVWODavinciCallsForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateKnoppen();
}

void TVWODavinciCallsForm::KiesSoort()
{
    TQumoClientDataSet* lijst = FLijsten.value(Soort());
    if (!lijst || lijst == FActief)
        return;
    FActief = lijst;
    FDSActief->SetDataSet(FActief);
    if (FActief->Active())
        FGrid->SetColumnOrder(Kolommen(Soort()));
    UpdateKnoppen();
}

void TVWODavinciCallsForm::Ophalen()
{
    if (!FBOphalen->isEnabled())
        return;
    FActief->Close();
    FActief->ParamByName(S("SC_ID"))->SetAsInteger(SCID());
    FActief->ParamByName(S("BEGINDATUM"))->SetValue(FDEVan->dateTime());
    FActief->ParamByName(S("EINDDATUM"))->SetValue(FDETot->dateTime());
    FActief->Open();
    FGrid->SetColumnOrder(Kolommen(Soort()));
    UpdateKnoppen();
}

void TVWODavinciCallsForm::Leegmaken()
{
    FActief->Close();
    UpdateKnoppen();
}

TVWODavinciCallsForm::THistoriek TVWODavinciCallsForm::Historiek() const
{
    THistoriek h;
    if (!FActief->Active() || FActief->IsEmpty())
        return h;
    const auto veld = [this](const char* naam) { return FActief->FieldByName(S(naam))->AsString(); };
    const int soort = Soort();
    if (soort == skParticipaties) {
        h.Provider = S("DSPDavinciSynPart");
        h.Header = Sysutils::Format(S("Davinci communicatie voor cursist %s %s, modulevar %s, datum %s"),
                                    {veld("LL_NAAM"), veld("LL_VOORNAAM"), veld("IMV_AFKORTING"),
                                     FActief->FieldByName(S("VWL_DATUM"))->AsDate().toString(S("dd/MM/yyyy"))});
    } else {
        h.Provider = soort == skCursisten ? S("DSPDavinciPersoon") : S("DSPDavinciAanmelding");
        h.Header = Sysutils::Format(S("Davinci communicatie voor cursist %s %s"), {veld("LL_NAAM"), veld("LL_VOORNAAM")});
    }
    h.Params = S("SC_ID=") + QString::number(SCID()) + S(",ID_ID=") + veld("ID_ID");
    return h;
}

void TVWODavinciCallsForm::ToonCalls()
{
    const THistoriek h = Historiek();
    if (h.Provider.isEmpty())
        return;
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(this, TDepartementCallsDialog::StaticClassName());
    auto* dialog = dynamic_cast<TDepartementCallsDialog*>(form.data());
    if (!dialog)
        return;
    dialog->SetHeader(h.Header);
    try {
        dialog->InitData(DMQumo(), h.Provider, h.Params);
    } catch (...) {
        delete dialog;
        throw;
    }
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
    if (form)
        form->deleteLater();
}

void TVWODavinciCallsForm::UpdateKnoppen()
{
    if (!FBOphalen)
        return;
    const bool open = FActief && FActief->Active();
    const QDateTime van = FDEVan->dateTime();
    const QDateTime tot = FDETot->dateTime();
    FBOphalen->setEnabled(SCID() > 0 && van > QDateTime(QDate(1899, 12, 30), QTime(0, 0)) && tot > van);
    FBLeegmaken->setEnabled(open);
    FLEInstelling->setEnabled(!open);
    FDEVan->setEnabled(!open);
    FDETot->setEnabled(!open);
    FRGSoort->setEnabled(!open);
}
