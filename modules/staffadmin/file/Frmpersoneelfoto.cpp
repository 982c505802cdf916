/*
 * Fills in the staff side of a general screen for assigning photos: the provider, the PS_ fields,
 * the drag types and a selector for the institution. The base class owns the grids, the dataset of
 * photo holders and the assigning itself. A choice in the selector runs InstellingChanged, which
 * reopens the staff for that institution and the work date, and the report gets the same two
 * values. The constructor makes the dataset first, then the selector and the folder row, and lets
 * MaakScherm lay them out last.
 */
#include "file/Frmpersoneelfoto.h"

#include "Adminprefs.h"
#include "Fotogrid.h"
#include "Pstabs.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr auto cPersoneelProvider = "DSPPersoneelFoto";
constexpr auto cInstellingProvider = "DSPSelectIS";

TFotoGridBasisForm::TGridOpzet PersoneelFotoGrid()
{
    return {S("Personeel"), S("\r\n"), true};
}

TFotoToekennenBasisForm::TToekenOpzet PersoneelToekennen()
{
    TFotoToekennenBasisForm::TToekenOpzet opzet;
    opzet.Veld = S("PS_");
    // What a drag carries: the picture's name, or the staff member's row.
    opzet.FotoMime = S("application/x-qumo-foto");
    opzet.HouderMime = S("application/x-qumo-personeel");
    opzet.SleepOpNaam = true;
    opzet.KastVerslag = true;
    return opzet;
}

} // namespace

namespace Frmpersoneelfoto {

TFotoGridMaat FotoGridMaat(int aantal)
{
    return Fotogrid::GridMaat(aantal);
}

bool InFotoMap(const QString& folder, const QString& fotoMap)
{
    return Fotogrid::InFotoMap(folder, fotoMap);
}

} // namespace Frmpersoneelfoto

TPersoneelFotoForm::TPersoneelFotoForm(QWidget* parent)
    : TFotoToekennenBasisForm(parent, PersoneelFotoGrid(), PersoneelToekennen())
{
    SetCaption(S("PS Foto's toekennen"));
    SetTabCaption(S("Fotos toewijzen"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    // The staff dataset has to exist before the selector is made, because the selector's callback
    // closes and opens it.
    MaakHouders(S(cPersoneelProvider), S("CDSPersoneel"), new TPersoneelFotoManager(this));
    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    FKeuze = std::make_unique<Pstabs::TInstellingKeuze>(selectie, FInstellingen, [this] { InstellingChanged(); });
    FLEInstelling = FKeuze->Lookup();
    auto* form = new QFormLayout(selectie);
    form->addRow(FKeuze->Caption(), FKeuze->Row());
    QWidget* map = MapRow(selectie, false);
    DEpics->setObjectName(S("EDMap"));
    auto* mapLabel = new QLabel(S("&Map"), selectie);
    mapLabel->setBuddy(DEpics);
    form->addRow(mapLabel, map);
    form->addRow(QString(), CBShowPictures);

    // The staff grid and DGPics are first used after this call; the tab order then runs from the
    // staff to the pictures.
    MaakScherm(selectie, S("GRPersoneel"));
    DGPics->setObjectName(S("GRFotos"));
    QWidget::setTabOrder(HouderGrid(), DGPics);
    // The tool bar shows the actions without their accelerators.
    AUitKast->setIconText(QString());
    ANaarKast->setIconText(QString());
    AddReportDef(S("Lijst met foto"), S("oPSLijstFoto.arf"), true);
    resize(980, 680);
    SetRowCols();
}

// Defined here, where Pstabs.h is included: the header just declares TInstellingKeuze, and the
// unique_ptr needs the complete type to delete it.
TPersoneelFotoForm::~TPersoneelFotoForm() = default;

// The unchecked cast holds because the constructor hands MaakHouders a TPersoneelFotoManager;
// another manager class there would break it.
TPersoneelFotoManager* TPersoneelFotoForm::FotoManager() const
{
    return static_cast<TPersoneelFotoManager*>(FotoBeheer());
}

void TPersoneelFotoForm::HoudersGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"PS_FOTO", "Foto"}});
    dataSet.HideFields({"PS_ID"});
}

void TPersoneelFotoForm::SetKeuzeEnabled(bool enabled)
{
    FLEInstelling->setEnabled(enabled);
}

void TPersoneelFotoForm::InitDataModule()
{
    if (!FLEInstelling->LookupDataSet()->Active())
        FLEInstelling->LookupDataSet()->Open();
}

void TPersoneelFotoForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base class handles the master first; then the lookup gets its starting institution from
    // it.
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

void TPersoneelFotoForm::InstellingChanged()
{
    const qint64 id = FKeuze->ToonNaam();
    // Closed in every case, so the staff of the previous institution never stay on screen. With ID
    // 7 the list reopens with IS_ID 7; with 0 or less it stays closed.
    FHouders->Close();
    if (id > 0) {
        FHouders->ParamByName(S("IS_ID"))->SetValue(id);
        FHouders->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
        FHouders->Open();
    }
    UpdateActions();
}

void TPersoneelFotoForm::DoOnGetPrintParams(QStringList& params)
{
    // The report takes its parameters as "name=value" texts, for example "IS_ID=7". The date goes
    // through TDateTime to DateToStr, and the base class gets the list after these two are added.
    params << S("IS_ID=%1").arg(FLEInstelling->GetLookupID())
           << S("WerkDatum=%1").arg(Sysutils::DateToStr(Sysutils::QDateToDateTime(Adminprefs::WerkDatum().date())));
    TQumoDBForm::DoOnGetPrintParams(params);
}

TSettingsFrameClass TPersoneelFotoForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TPSFotoSettingsFrame>(S("TPSFotoSettingsFrame"));
}

// --- the preference page

TPSFotoSettingsFrame::TPSFotoSettingsFrame(QWidget* parent) : TFotoBasisSettingsFrame(parent, 16, 2000) {}
