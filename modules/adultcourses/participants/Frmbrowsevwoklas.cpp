#include "Frmbrowsevwoklas.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmbrowsevwoklascursisten.h"
#include "Frmdaterange.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "types/Admtypesperiodes.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPBrowseVWOKlas";
constexpr auto cZoekProvider = "DSPVWOZoekCursusNR";
constexpr auto cSettings = ".Settings";

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(date));
}

} // namespace

TBrowseVWOKlasForm::TBrowseVWOKlasForm(QWidget* parent) : TBrowseVWOKlasForm(parent, S(cProvider)) {}

TBrowseVWOKlasForm::TBrowseVWOKlasForm(QWidget* parent, const QString& providerName)
    : TBrowseBasisForm(parent, providerName, S("VWK_ID"))
{
    SetCaption(S("VWO: Cursist Overzicht klassen"));
    SetTabCaption(S("Overzicht klassen"));
    SetDefaultBrowserForm(S("TBrowseVWOCursInstellingForm"));
    SetMasterKey(CDSBrowse(), S("SC_ID"));
    SetColumns({{S("VWK_CODE"), S("Klas code")},
                {S("VWK_OMSCHRIJVING"), S("Klas omschrijving")},
                {S("VWK_VAN"), S("Van")},
                {S("VWK_TOT"), S("Tot")},
                {S("LK_CODE"), S("Lokaal code")},
                {S("LK_OMSCHRIJVING"), S("Lokaal omschrijving")}});
    SetSortField(S("VWK_CODE"));
    FZoekCursus = CreateClientDataSet(S(cZoekProvider), S("CDSZoekCursusNR"));
    AddFormLink(S("Cursisten"), S("Cursisten"), S("TBrowseVWOKlasCursistenForm"), true);
    AddFormLink(S("Klas"), S("Klas"), S("TVWOKLASFORM"));
    SetFieldsToParams({S("VWK_ID")});
    AddReportDef(S("Klaslijst"), S("VWOCursistenlijst.arf"));
    AddReportDef(S("Telefoon lijst"), S("VWOKlaslijst.arf"));
    AddReportDef(S("Email lijst"), S("VWOKlaslijst.arf"));
    AddReportDef(S("Blanco aanwezigheidslijst"), S("VWOAanwezigheidslijst.arf"));
    AddReportDef(S("Klassen aantallen"), S("VWOklasaantal.arf"));
    AddReportDef(S("Aanwezigheidslijst"), S("VWO_Aanwezigheidslijst.arf"));
    AddReportDef(S("Aanwezigheidslijst AlleKlassen"), S("VWO_Aanwezigheidslijst_AlleKlassen.arf"));
    AddReportDef(S("Lesuren cursist"), S("VWOLesurenCursist.arf"));
    AddReportDef(S("Overzicht resultaten"), S("vwo_uitval.arf"));
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    if (session && session->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal)
        AddReportDef(S("edusoperklas"), S("LL_VWOEdusoperklas.arf"));

    // The period and the search above the grid.
    auto* top = new QWidget(this);
    top->setObjectName(S("PNPeriode"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    FPeriodeLabel = new QLabel(top);
    FPeriodeLabel->setObjectName(S("LPeriode"));
    topLayout->addWidget(FPeriodeLabel, 1);
    FFilterButton = new QToolButton(top);
    FFilterButton->setObjectName(S("SBFilter"));
    FFilterButton->setText(S("Zet filter..."));
    FFilterButton->setToolTip(S("Zet filter..."));
    FFilterButton->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(7)))));
    FFilterButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FFilterButton->setPopupMode(QToolButton::InstantPopup);
    FPeriodeMenu = new QMenu(FFilterButton);
    FPeriodeMenu->setObjectName(S("PMPeriode"));
    auto* periodes = new QActionGroup(FPeriodeMenu);
    const struct
    {
        const char* Name;
        const char* Caption;
        TKlasPeriode Periode;
    } items[] = {{"miSchooljaar", "School&jaar", kpSchooljaar},
                 {"mi1steSemester", "1&ste semester", kp1steSemester},
                 {"mi2deSemester", "2&de semester", kp2deSemester},
                 {"miHuidig", "&Huidig", kpHuidig},
                 {"miPeriode", "&Periode", kpCustom},
                 {"miVolgend", "&Volgend schooljaar", kpVolgend},
                 {"miVorig", "V&orig schooljaar", kpVorig}};
    for (const auto& item : items) {
        QAction* action = FPeriodeMenu->addAction(S(item.Caption));
        action->setObjectName(S(item.Name));
        action->setCheckable(true);
        periodes->addAction(action);
        const TKlasPeriode periode = item.Periode;
        connect(action, &QAction::triggered, this, Guarded([this, periode] { KiesPeriode(periode); }));
        FPeriodeItems << action;
    }
    FPeriodeItems.first()->setChecked(true);
    connect(FPeriodeMenu, &QMenu::aboutToShow, this, [this] {
        for (int i = 0; i < FPeriodeItems.size(); ++i)
            FPeriodeItems.at(i)->setChecked(i == int(FPeriode));
    });
    FFilterButton->setMenu(FPeriodeMenu);
    topLayout->addWidget(FFilterButton);
    FZoekButton = new QToolButton(top);
    FZoekButton->setObjectName(S("SBZoek"));
    FZoekButton->setText(S("Zoek"));
    FZoekButton->setToolTip(S("Zoek op cursusnummer"));
    FZoekButton->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(10)))));
    FZoekButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(FZoekButton, &QToolButton::clicked, this, Guarded([this] { Zoek(); }));
    topLayout->addWidget(FZoekButton);
    MainLayout()->insertWidget(0, top);

    ZetPeriode(kpSchooljaar);
    ShowLinkBar();
}

// --- the period

void TBrowseVWOKlasForm::ZetPeriode(TKlasPeriode periode)
{
    FPeriode = periode;
    if (periode != kpCustom)
        Admtypes::GetKlasPeriodeDatums(periode, Adminprefs::WerkDatum().date(), FBeginDatum, FEindDatum);
    FPeriodeLabel->setText(PeriodeTekst());
}

QString TBrowseVWOKlasForm::PeriodeTekst() const
{
    switch (FPeriode) {
    case kpSchooljaar:
        return S("Alle klassen in huidig schooljaar");
    case kpVolgend:
        return S("Alle klassen in volgend schooljaar");
    case kpVorig:
        return S("Alle klassen in vorig schooljaar");
    default:
        break;
    }
    if (FBeginDatum != FEindDatum)
        return S("Klassen gedurende periode %1 tot %2").arg(Datum(FBeginDatum), Datum(FEindDatum));
    return S("Klassen op datum %1").arg(Datum(FBeginDatum));
}

void TBrowseVWOKlasForm::KiesPeriode(TKlasPeriode periode)
{
    if (periode == kpCustom) {
        TDateRangeForm dialog(this);
        dialog.SetCaption(S("Klassen in periode"));
        dialog.SetDatum(0, FBeginDatum);
        dialog.SetDatum(1, FEindDatum);
        if (dialog.ShowModal() != mrOk) {
            // The menu's tick goes back to the period that stays.
            for (int i = 0; i < FPeriodeItems.size(); ++i)
                FPeriodeItems.at(i)->setChecked(i == int(FPeriode));
            return;
        }
        FBeginDatum = dialog.GetDatum(0);
        FEindDatum = dialog.GetDatum(1);
    }
    ZetPeriode(periode);
    if (CDSBrowse()->Active()) {
        CDSBrowse()->Close();
        CDSBrowse()->Open();
    }
}

void TBrowseVWOKlasForm::CDSBrowseVWOKlasBeforeOpen(TDataSet* dataSet)
{
    auto* ds = dynamic_cast<TQumoClientDataSet*>(dataSet);
    if (!ds)
        return;
    if (TParam* param = ds->FindParam(S("BeginDatum")))
        param->SetValue(FBeginDatum);
    if (TParam* param = ds->FindParam(S("EindDatum")))
        param->SetValue(FEindDatum);
}

void TBrowseVWOKlasForm::DoBeforeOpen()
{
    CDSBrowseVWOKlasBeforeOpen(CDSBrowse());
}

// --- the search by course number

TDataSource* TBrowseVWOKlasForm::Instelling() const
{
    TDataSource* master = MasterBrowserSource();
    return master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
}

void TBrowseVWOKlasForm::Zoek()
{
    QString nummer;
    if (!Qumodlg::InputQuery(S("Geef het cursusnummer in..."), S("Cursusnummer:"), nummer))
        return;
    ZoekCursus(nummer);
}

void TBrowseVWOKlasForm::ZoekCursus(const QString& cursusNummer)
{
    TDataSource* instelling = Instelling();
    if (!instelling || !instelling->DataSet()->Active() || instelling->DataSet()->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen instelling ID gevonden"));
    bool ok = false;
    const qlonglong imvID = cursusNummer.trimmed().toLongLong(&ok, 16);
    if (!ok || imvID <= 0)
        Qumoutils::RaiseClientError(S("Ongeldig cursusnummer: %1").arg(cursusNummer));
    TQumoClientDataSet& zoek = *FZoekCursus;
    zoek.Close();
    zoek.ParamByName(S("IMV_ID"))->SetValue(imvID);
    zoek.ParamByName(S("IS_ID"))->SetValue(instelling->DataSet()->FieldByName(S("IS_ID"))->Value());
    zoek.Open();
    if (zoek.IsEmpty())
        Qumoutils::RaiseClientError(S("Er zijn voor het geselecteerde schooljaar geen cursussen beschikbaar"));
    if (!zoek.Locate(S("IMV_ID"), imvID))
        Qumoutils::RaiseClientError(
            S("Cursusnummer %1 werd niet gevonden in schooljaar %2").arg(cursusNummer).arg(FBeginDatum.year()));
    const QVariant klas = zoek.FieldByName(S("VWK_ID"))->Value();
    TQumoClientDataSet* ds = CDSBrowse();
    if (ds->Active() && ds->Locate(S("VWK_ID"), klas))
        return;
    if (FPeriode != kpSchooljaar) {
        ZetPeriode(kpSchooljaar);
        ds->Close();
        ds->Open();
        if (ds->Locate(S("VWK_ID"), klas))
            return;
    }
    Qumoutils::RaiseClientError(S("Kon cursusnummer %1 niet vinden in de getoonde lijst").arg(cursusNummer));
}

// --- printing

bool TBrowseVWOKlasForm::DoBeforePrint(const QString& reportName)
{
    FRapport = reportName;
    return TBrowseBasisForm::DoBeforePrint(reportName);
}

void TBrowseVWOKlasForm::DoOnGetPrintParams(QStringList& params)
{
    TDataSource* instelling = Instelling();
    const QString isID = instelling && instelling->DataSet()->Active() && !instelling->DataSet()->IsEmpty()
                             ? instelling->DataSet()->FieldByName(S("IS_ID"))->AsString()
                             : S("-1");
    params << S("IS_ID=") + isID << S("BEGINDATUM=") + KorteDatum(FBeginDatum)
           << S("EINDDATUM=") + KorteDatum(FEindDatum)
           << S("lijsttype=%1").arg(TBrowseVWOKlasCursistenForm::LijstType(FRapport));
    TDataSet* ds = CDSBrowse();
    if (ds->Active() && !ds->IsEmpty())
        params << S("SC_ID=") + ds->FieldByName(S("SC_ID"))->AsString()
               << S("SJ_ID=") + ds->FieldByName(S("SJ_ID"))->AsString();
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

// --- settings

void TBrowseVWOKlasForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoSaveQumoFormSettings(ini, section);
    Admtypes::SavePeriode(ini, section + S(cSettings), FPeriode, FBeginDatum, FEindDatum);
}

void TBrowseVWOKlasForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoRestoreQumoFormSettings(ini, section);
    TKlasPeriode periode = FPeriode;
    QDate begin = FBeginDatum;
    QDate eind = FEindDatum;
    Admtypes::RestorePeriode(ini, section + S(cSettings), periode, begin, eind);
    FBeginDatum = begin;
    FEindDatum = eind;
    // Restoring applies the period at once.
    ZetPeriode(periode);
    if (CDSBrowse()->Active()) {
        CDSBrowse()->Close();
        CDSBrowse()->Open();
    }
}
