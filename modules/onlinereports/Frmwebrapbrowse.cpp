/*
 * Two browse lists that leave most work to their base forms and set captions, group, provider and
 * parameters in the constructors. The entity list also shows a school year code, looked up in a
 * second data set.
 */
#include "Frmwebrapbrowse.h"

#include "Adminprefs.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

namespace {

constexpr auto cGroep = "Web rapporten";
// Institution groups of the report cards.
constexpr int cTypeRapporten = 2;

} // namespace

TBrowseWebRapInstellingsgroepForm::TBrowseWebRapInstellingsgroepForm(QWidget* parent)
    : TBrowseInstellingsgroepForm(parent)
{
    SetCaption(S("Web rapporten: Overzicht entiteiten rapporten"));
    SetTabCaption(S("Entiteiten"));
    SetGroup(S(cGroep));
    SetParamValue(S("IG_TYPE"), cTypeRapporten);
    FSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectSchooljaar"));
    FSchooljaren->SetReadOnly(true);
    CDSBrowse()->AddLookupField(S("IG_SCHOOLJAAR"), TFieldType::ftString, 5, S("IG_SCHOOLJAAR_FK"), FSchooljaren,
                                S("SJ_ID"), S("SJ_CODE"));
    SetColumns({{S("IG_CODE"), S("Code")}, {S("IG_NAAM"), S("Naam")}, {S("IG_SCHOOLJAAR"), S("Schooljaar")}});
}

void TBrowseWebRapInstellingsgroepForm::InitDataModule()
{
    // The lookup field IG_SCHOOLJAAR reads its codes from this set, so it is opened before the
    // base initialises.
    FSchooljaren->Open();
    TBrowseInstellingsgroepForm::InitDataModule();
}

int TBrowseWebRapInstellingsgroepForm::GetSchooljaarID()
{
    // The guard lets this be called before InitDataModule has opened the years as well as after
    // it.
    if (!FSchooljaren->Active())
        FSchooljaren->Open();
    return Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Adminprefs::WerkDatum().date());
}

TWebRapBrowseInstellingForm::TWebRapBrowseInstellingForm(QWidget* parent)
    : TBrowseInstellingenForm(parent, S("DSPWebRapBrowseInstelling"))
{
    SetCaption(S("Web rapporten: Overzicht Instellingen"));
    SetGroup(S(cGroep));
    SetFieldsToParams({S("IS_ID")});
}
