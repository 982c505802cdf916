#include "Frmdoelgroeptoewijzing.h"

#include "Adminprefs.h"
#include "Frmhoofdgroepbasis.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {

constexpr int cJobArtikelen = 201;
constexpr int cJobKlasgroepen = 210;
constexpr auto cArtikelRijen = "DSPARTargetGroup";
constexpr auto cKlasgroepRijen = "DSPGrpTargetGroup";
constexpr auto cRubrieken = "DSPRubrieken";
constexpr auto cInstellingen = "DSPInstellingen";
constexpr auto cInstellingenVwo = "DSPInstellingenVwo";
constexpr auto cSchooljaren = "DSPFactSchooljaren";

// The first row's id into the look-up; nothing when there are no rows.
void StartOnFirst(TQumoClientDataSet* dataSet, TQumoLookupEdit* lookup, const char* idField)
{
    dataSet->First();
    lookup->SetLookupID(dataSet->Eof() ? -1 : dataSet->FieldByName(S(idField))->AsInteger());
}

} // namespace

// --- articles

TArtToTGSCForm::TArtToTGSCForm(QWidget* parent)
    : TToewijzingBasisForm(parent, cJobArtikelen, S(cArtikelRijen))
{
    SetCaption(S("Toewijzing artikelen aan doelgroep"));
    SetGroup(S(Pricelistconst::Groep));
    CDSRubrieken = CreateClientDataSet(S(cRubrieken), S("CDSRubrieken"));
    CDSRubrieken->SetReadOnly(true);
    CDSToewijzing->AfterOpen = [afterOpen = CDSToewijzing->AfterOpen](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Toewijzing"}, {"AR_CODE", "Code"}, {"AR_DESCRIPTION", "Omschrijving"}});
        dataSet.HideFields({"J_ID"});
        afterOpen(dataSet);
    };
    LERubriek = new TQumoLookupEdit(this);
    LERubriek->setObjectName(S("LERubriek"));
    LERubriek->SetLookupDataSet(CDSRubrieken, S("AG_ID"), S("AG_CODE"));
    LERubriek->SetSearchTitle(S("Selecteer een rubriek"));
    LERubriek->OnChange = [this] { ChoiceChanged(); };
    auto* keuze = new QFormLayout;
    keuze->addRow(S("Rubriek"), LERubriek);
    ChoiceLayout()->addLayout(keuze);
}

void TArtToTGSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TToewijzingBasisForm::DoSetMasterBrowser(master);
    // The rubrics of the master's main group, the first one chosen.
    const int hoofdgroep = Hoofdgroepbasis::MasterMainGroupID(*this);
    if (CDSRubrieken->Active())
        CDSRubrieken->RefreshParam(S("MG_ID"), hoofdgroep);
    else {
        CDSRubrieken->ParamByName(S("MG_ID"))->SetValue(hoofdgroep);
        CDSRubrieken->Open();
    }
    StartOnFirst(CDSRubrieken, LERubriek, "AG_ID");
    UpdateButtons();
}

QVariantList TArtToTGSCForm::JobValues() const
{
    if (LERubriek->GetLookupID() < 0)
        Qumoutils::RaiseClientError(S("Kies eerst een rubriek."));
    const int doelgroep = MasterID();
    if (doelgroep < 0)
        Qumoutils::RaiseClientError(S("Er is geen doelgroep gekozen."));
    return {int(LERubriek->GetLookupID()), doelgroep};
}

bool TArtToTGSCForm::CanFetch() const
{
    return LERubriek->GetLookupID() >= 0;
}

QString TArtToTGSCForm::MasterKeyField() const
{
    return S("GR_ID");
}

// --- class groups and classes

TGrpToTGSCForm::TGrpToTGSCForm(QWidget* parent)
    : TGrpToTGSCForm(parent, S("Toewijzing klasgroepen aan doelgroepen"), S("L"), S(cInstellingen))
{
}

TGrpToTGSCForm::TGrpToTGSCForm(QWidget* parent, const QString& caption, const QString& kind,
                               const QString& institutions)
    : TToewijzingBasisForm(parent, cJobKlasgroepen, S(cKlasgroepRijen))
    , FKind(kind)
{
    SetCaption(caption);
    SetGroup(S(Pricelistconst::Groep));
    // The provider lists the kind asked for in one of its four places.
    const QStringList places{S("L"), S("O"), S("V"), S("D")};
    const QStringList params{S("IDENGROUP"), S("IDENGROUP2"), S("IDENGROUP3"), S("IDENGROUP4")};
    for (int i = 0; i < places.size(); ++i)
        CDSToewijzing->ParamByName(params.at(i))->SetValue(places.at(i) == kind ? kind : S("X"));
    CDSToewijzing->AfterOpen = [kind, afterOpen = CDSToewijzing->AfterOpen](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Toewijzing"},
                                  {"J_TEXT1", "Code"},
                                  {"J_TEXT2", "Omschrijving"},
                                  {"KL_OMSCHRIJVING", "Klas"},
                                  {"VWK_OMSCHRIJVING", "Omschrijving klas"},
                                  {"VWK_VAN", "Van"},
                                  {"VWK_TOT", "Tot"}});
        dataSet.HideFields({"J_ID"});
        if (kind == QLatin1String("V"))
            dataSet.HideFields({"KL_OMSCHRIJVING"});
        else
            dataSet.HideFields({"VWK_OMSCHRIJVING", "VWK_VAN", "VWK_TOT"});
        afterOpen(dataSet);
    };
    CDSInstellingen = CreateClientDataSet(institutions, S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    // The unknown institution is no choice.
    CDSInstellingen->MaybeApplyFilter(S("IS_CODE <> '?'"));
    CDSSchooljaren = CreateClientDataSet(S(cSchooljaren), S("CDSSchooljaren"));
    CDSSchooljaren->SetReadOnly(true);
    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    LEInstelling->OnChange = [this] { ChoiceChanged(); };
    LESchooljaar = new TQumoLookupEdit(this);
    LESchooljaar->setObjectName(S("LESchooljaar"));
    LESchooljaar->SetLookupDataSet(CDSSchooljaren, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    LESchooljaar->SetSearchTitle(S("Selecteer een schooljaar"));
    LESchooljaar->OnChange = [this] { ChoiceChanged(); };
    auto* keuze = new QFormLayout;
    keuze->addRow(S("Instelling"), LEInstelling);
    keuze->addRow(S("Schooljaar"), LESchooljaar);
    ChoiceLayout()->addLayout(keuze);
}

void TGrpToTGSCForm::InitDataModule()
{
    TToewijzingBasisForm::InitDataModule();
    CDSInstellingen->Open();
    StartOnFirst(CDSInstellingen, LEInstelling, "IS_ID");
    CDSSchooljaren->Open();
    const int werkjaar = Adminprefs::WerkJaarID();
    if (werkjaar >= 0 && CDSSchooljaren->LocateID(werkjaar, S("SJ_ID")))
        LESchooljaar->SetLookupID(werkjaar);
    UpdateButtons();
}

QVariantList TGrpToTGSCForm::JobValues() const
{
    if (LEInstelling->GetLookupID() < 0)
        Qumoutils::RaiseClientError(S("Kies eerst een instelling."));
    if (LESchooljaar->GetLookupID() < 0)
        Qumoutils::RaiseClientError(S("Kies eerst een schooljaar."));
    const int doelgroep = MasterID();
    if (doelgroep < 0)
        Qumoutils::RaiseClientError(S("Er is geen doelgroep gekozen."));
    return {int(LEInstelling->GetLookupID()), int(LESchooljaar->GetLookupID()), FKind, doelgroep};
}

bool TGrpToTGSCForm::CanFetch() const
{
    return LEInstelling->GetLookupID() >= 0 && LESchooljaar->GetLookupID() >= 0;
}

QString TGrpToTGSCForm::MasterKeyField() const
{
    return S("GR_ID");
}

TGrpToTGSCKForm::TGrpToTGSCKForm(QWidget* parent)
    : TGrpToTGSCForm(parent, S("Toewijzing klassen aan doelgroepen"), S("O"), S(cInstellingen))
{
}

TGrpToTGSCVForm::TGrpToTGSCVForm(QWidget* parent)
    : TGrpToTGSCForm(parent, S("Toewijzing klassen aan doelgroepen"), S("V"), S(cInstellingenVwo))
{
}

TGrpToTGSCDForm::TGrpToTGSCDForm(QWidget* parent)
    : TGrpToTGSCForm(parent, S("Toewijzing klassen aan doelgroepen"), S("D"), S(cInstellingen))
{
}
