/*
 * Sets up the dataset, data source and report of a participant's free-field screen, and gives
 * derived screens factories for editors already bound to that source. The base constructor makes
 * the source before a derived constructor can call a factory, so an editor can bind at once. The
 * caption tables get their connection later, in InitDataModule, and the captions are applied
 * through the derived SetCaptions when the screen is shown.
 */
#include "Frmcursistvrijveldbasis.h"

#include "Screenrights.h"
#include "Veldrijen.h"
#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace {

constexpr auto cProvider = "DSPLeerlingVrijvelden";
constexpr auto cVeldCaptions = "LLVVC";
constexpr auto cVlagCaptions = "LLFVC";

} // namespace

TCursistVrijveldBasisForm::TCursistVrijveldBasisForm(QWidget* parent, const char* caption,
                                                     const char* browser, const char* fiche)
    : TQumoDBForm(parent)
{
    SetCaption(S(caption));
    SetTabCaption(S("Vrije Velden"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(browser));
    FCDS = CreateClientDataSet(S(cProvider), S("CDSVrijvelden"));
    FCDS->SetIDField(S("LL_ID"));
    FCDS->SetChangedByField(S("LL_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("LL_VERANDERDOP"));
    // The labels are put on again after each open. The handler captures nothing, so it works only
    // on the dataset it is handed.
    FCDS->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 1; i <= 10; ++i)
            dataSet.FieldByName(S("LL_VRIJVELD%1").arg(i))->SetDisplayLabel(S("Vrij veld %1").arg(i));
        for (int i = 1; i <= 5; ++i)
            dataSet.FieldByName(S("LL_VRIJPARAM%1_FKP").arg(i))
                ->SetDisplayLabel(S("Vrije parameter %1").arg(i));
        dataSet.SetDisplayLabels({{"LL_NUMMERPLAAT", "&Kenteken voertuig"}, {"LL_URL", "&URL"}});
    };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    // The participant has exactly one row.
    Screenrights::NoInsertOrDelete(*this);
    FVeldCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cVeldCaptions)));
    FVlagCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cVlagCaptions)));
    AddReportDef(S("Fiche"), S(fiche), true);
}

TQumoDBEdit* TCursistVrijveldBasisForm::VrijVeld(QWidget* parent, int nummer)
{
    auto* editor = Named<TQumoDBEdit>(S("EDVRIJVELD%1").arg(nummer), parent);
    editor->setMaxLength(50);
    editor->Bind(FDS, S("LL_VRIJVELD%1").arg(nummer));
    return editor;
}

TQumoParamLookupCombo* TCursistVrijveldBasisForm::VrijeParameter(QWidget* parent, int nummer)
{
    auto* combo = Named<TQumoParamLookupCombo>(S("LCVRIJPARAM%1").arg(nummer), parent);
    combo->SetParamType(S("LLVP%1").arg(nummer));
    combo->Bind(FDS, S("LL_VRIJPARAM%1_FKP").arg(nummer));
    return combo;
}

void TCursistVrijveldBasisForm::VeldRij(QWidget* parent, QFormLayout* rijen, const char* veld,
                                        const char* naam, int lengte)
{
    auto* editor = Named<TQumoDBEdit>(S(naam), parent);
    editor->setMaxLength(lengte);
    editor->Bind(FDS, S(veld));
    Veldrijen::Rij(*rijen, parent, FDS, veld, editor);
}

TQumoDBCheckFlags* TCursistVrijveldBasisForm::Vlag(QWidget* parent, int bit)
{
    auto* box = Named<TQumoDBCheckFlags>(S("CBVLAG%1").arg(bit), parent);
    // The ampersand marks the shortcut digit. Flag 10 takes 0, because 1 already belongs to flag
    // 1.
    box->setText(bit == 10 ? S("Vlag 1&0") : S("Vlag &%1").arg(bit));
    box->Bind(FDS, S("LL_FLAGS"), bit);
    // Boxes are listed in the order they are made, so a second call for the same bit would list
    // two boxes.
    FVlaggen << box;
    return box;
}

QToolButton* TCursistVrijveldBasisForm::VernieuwKnop(QWidget* parent)
{
    auto* vernieuw = Named<QToolButton>(S("BVernieuwBenamingen"), parent);
    vernieuw->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
    vernieuw->setToolTip(S("Benamingen vrije velden ophalen"));
    connect(vernieuw, &QToolButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));
    return vernieuw;
}

void TCursistVrijveldBasisForm::InitDataModule()
{
    FVeldCaptions->SetConnection(GetConnection());
    FVlagCaptions->SetConnection(GetConnection());
    // Without a master browser the screen opens its own dataset. With one, nothing is opened here.
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
}

void TCursistVrijveldBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Runs after the base has handled the event, and again on every later show, so SetCaptions
    // must bear being repeated.
    RunUserAction([this] { SetCaptions(); });
}

void TCursistVrijveldBasisForm::DoOnGetPrintParams(QStringList& params)
{
    // With a closed or empty dataset there is no LL_ID to read, so the parameter is left out and
    // only the base's are added.
    if (FCDS->Active() && !FCDS->IsEmpty())
        params << S("LL_ID=") + FCDS->FieldByName(S("LL_ID"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

QWidget* TCursistVrijveldBasisForm::VrijeVeldenPagina(QWidget* parent, const char* labelNaam, bool buddy)
{
    auto* teksten = Named<QWidget>(S("TSVrijeVelden"), parent);
    auto* velden = new QFormLayout(teksten);
    for (int i = 1; i <= 10; ++i) {
        auto* editor = VrijVeld(teksten, i);
        // `labelNaam` must contain "%1", or the ten labels would not get distinct names.
        auto* label = Named<QLabel>(S(labelNaam).arg(i), S("Vrij veld %1").arg(i), teksten);
        // addRow sets a buddy only for labels it makes from text itself, so a ready-made label
        // stays without one unless it is set here.
        if (buddy)
            label->setBuddy(editor);
        velden->addRow(label, editor);
    }
    return teksten;
}

void TCursistVrijveldBasisForm::VlaggenRooster(QWidget* parent, QGridLayout* rooster)
{
    for (int bit = 1; bit <= 10; ++bit)
        rooster->addWidget(Vlag(parent, bit), (bit - 1) % 5, (bit - 1) / 5);
}
