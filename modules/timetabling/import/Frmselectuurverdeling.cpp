/*
 * Shows the hour distributions in a grid and hands back the id of the chosen row. Setting the
 * institution or the school year runs the query again through Herlaad, while the row to hide is
 * left out by a filter on the client. The school years are loaded into a separate copy that
 * supplies the year column of the grid, so they have to be open before the distributions are.
 */
#include "Frmselectuurverdeling.h"

#include "Schermdelen.h"
#include "Modaleknoppen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cUurverdelingenProvider = "DSPSelectUurVerdeling";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cRights = "TLesVerdelingForm";

} // namespace

// The copy is made in the initialiser list because the look-up field below receives a plain
// pointer to it; the form remains the owner.
TSelectuurVerdelingForm::TSelectuurVerdelingForm(QWidget* parent)
    : TQumoDBForm(parent), FSchooljarenKopie(std::make_unique<TDataSet>())
{
    SetCaption(S("Selecteer een uurverdeling"));
    SetRightsKey(S(cRights));

    CDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    // Refills the copy at each opening, closing it first so that the old rows don't remain.
    CDSSchooljaren->AfterOpen = [this](TDataSet&) {
        FSchooljarenKopie->Close();
        FSchooljarenKopie->LoadFromPacket(CDSSchooljaren->ToPacket());
    };
    CDSUurverdelingen = CreateClientDataSet(S(cUurverdelingenProvider), S("CDSUurverdelingen"));
    // Finds the row whose SJ_ID equals UV_SCHOOLJAAR_FK and shows its SJ_CODE.
    CDSUurverdelingen->AddLookupField(S("UV_SCHOOLJAAR"), TFieldType::ftString, 9, S("UV_SCHOOLJAAR_FK"),
                                      FSchooljarenKopie.get(), S("SJ_ID"), S("SJ_CODE"));
    // Herlaad reopens the data set for each change, so labels and hidden fields are set after each
    // opening. UV_ID is only hidden, as Ok still reads it.
    CDSUurverdelingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"UV_SCHOOLJAAR", "Schooljaar"},
                                  {"UV_OMSCHRIJVING", "Omschrijving"},
                                  {"UV_ACTIEF", "Actief"},
                                  {"UV_VERSLEUTELD", "Vergrendeld"}});
        dataSet.HideFields({"UV_ID", "UV_SCHOOLJAAR_FK"});
    };
    DSUurverdelingen = CreateDataSource(CDSUurverdelingen);
    SetMainDataSource(DSUurverdelingen);

    auto* layout = new QVBoxLayout(this);
    GUurverdelingen = Schermdelen::Grid(this, "GUurverdelingen", DSUurverdelingen);
    GUurverdelingen->SetColumnOrder({S("UV_SCHOOLJAAR"), S("UV_OMSCHRIJVING"), S("UV_ACTIEF"), S("UV_VERSLEUTELD")});
    GUurverdelingen->OnDblClick = Guarded([this] { Ok(); });
    layout->addWidget(GUurverdelingen, 1);
    CBLeegmaken = Named<QCheckBox>(S("CBLeegmaken"), S("&Huidige uurverdeling leegmaken"), this);
    layout->addWidget(CBLeegmaken);

    Modaleknoppen::AddOkAnnuleren(*this, layout, [this] { Ok(); });
}

void TSelectuurVerdelingForm::InitDataModule()
{
    CDSSchooljaren->Open();
}

// Queries at once with the school year known so far; while that is still -1, the list holds all
// years until SetSJID narrows it.
void TSelectuurVerdelingForm::SetISID(int id)
{
    FISID = id;
    Herlaad();
}

void TSelectuurVerdelingForm::SetSJID(int id)
{
    FSJID = id;
    Herlaad();
}

// Needs no new query: 12 gives the filter "(UV_ID<>12)". For -1 a filter text is set too, but
// filtering is switched off.
void TSelectuurVerdelingForm::SetHideID(int id)
{
    CDSUurverdelingen->SetFilter(QString::asprintf("(UV_ID<>%d)", id));
    CDSUurverdelingen->SetFiltered(id != -1);
}

bool TSelectuurVerdelingForm::HuidigeLeegmaken() const
{
    return CBLeegmaken->isChecked();
}

void TSelectuurVerdelingForm::Herlaad()
{
    // A caller may set an id before InitDataModule has run, and the look-up needs its school years
    // by then.
    if (!CDSSchooljaren->Active())
        CDSSchooljaren->Open();
    CDSUurverdelingen->Close();
    CDSUurverdelingen->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSUurverdelingen->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    // The value -1 is passed on as SJ_ID as well; FilterSJ tells the query whether to use it, 0
    // for all years and 1 for one.
    CDSUurverdelingen->ParamByName(S("FilterSJ"))->SetValue(FSJID == -1 ? 0 : 1);
    CDSUurverdelingen->Open();
}

// Shared by the button and a double click on the grid. With no row to choose it does nothing: the
// dialog stays open and FUVID keeps its value.
void TSelectuurVerdelingForm::Ok()
{
    if (!CDSUurverdelingen->Active() || CDSUurverdelingen->IsEmpty())
        return;
    FUVID = CDSUurverdelingen->FieldByName(S("UV_ID"))->AsInteger();
    SetModalResult(mrOk);
}
