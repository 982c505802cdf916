/*
 * Offers the administrative groups that suit the option being enrolled and copies the chosen one
 * back into the enrolment data. LoadData opens the dataset for one school year and institution,
 * narrows it with a filter built from the option, and then puts the cursor on a group. The cursor
 * row is the choice: there is no separate selection, so SaveData reads whatever row is current.
 * What SaveData stores, such as the domain and the unofficial flag, is also input to the filter of
 * the next load.
 */
#include "Fradkoadmgroep.h"

#include "Dkoiwoudregels.h"
#include "Newparts.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkobedragberekening.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr auto cAdmGroepProvider = "DSPDKOIWSelectAdmGroep";

} // namespace

TDKOAdmGroepFrame::TDKOAdmGroepFrame(QWidget* parent) : TDKOInschrijvingFrame(parent)
{
    CDSAdmGroep = FData.CreateClientDataSet(S(cAdmGroepProvider), S("CDSAdmGroep"));
    // Set before the first open, so that each reopening by LoadData limits the columns again.
    CDSAdmGroep->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"AG_OPTIEDESCR", "Optie"}, {"AG_CODE", "Code"}, {"AG_OMSCHRIJVING", "Omschrijving"}});
    };
    DSAdmGroep = FData.CreateDataSource(CDSAdmGroep);

    auto* layout = new QVBoxLayout(Inhoud);
    // The grid is made before its label because the label needs it as buddy, yet is added to the
    // layout after it, so it appears underneath and takes the spare height.
    GAdmGroep = Basescreens::NewReadOnlyGrid(Inhoud, "GAdmGroep", DSAdmGroep);
    auto* label = Buddylabel::Label(S("&Administratieve groep:"), GAdmGroep, Inhoud);
    layout->addWidget(label);
    layout->addWidget(GAdmGroep, 1);
}

TDKOAdmGroepFrame::~TDKOAdmGroepFrame() = default;

bool TDKOAdmGroepFrame::GetNextOK()
{
    return CDSAdmGroep->Active() && !CDSAdmGroep->IsEmpty();
}

bool TDKOAdmGroepFrame::GetPreviousOK()
{
    return true;
}

// Without an option the filter is empty. Without an enrolment only the option's own values count;
// the section derived from the birth date also needs a current pupil, and is judged at the
// enrolment's start date.
QString TDKOAdmGroepFrame::GroepFilter() const
{
    Dkoiwoudregels::TAdmGroepKeuze keuze;
    if (!FOptie)
        return QString();
    keuze.GraadID = FOptie->Graad()->ID();
    keuze.LeerjaarID = FOptie->Leerjaar()->ID();
    keuze.SectieID = FOptie->Sectie()->ID();
    keuze.SectieCode = FOptie->Sectie()->Code();
    if (FInschrijving) {
        if (FCurrentLeerling)
            keuze.SectieUitGeboortedatum = Dkobedragberekening::GetSectieFromGeboortedatum(
                Sysutils::DateTimeToQDate(FInschrijving->Van()),
                Sysutils::DateTimeToQDate(FCurrentLeerling->GeboorteDatum()), FInschrijving->Domein()->Code());
        keuze.DomeinCode = FInschrijving->Domein()->Code();
    }
    keuze.NietOfficieel = FOptie->NietOfficieel();
    return Dkoiwoudregels::AdmGroepFilter(keuze);
}

void TDKOAdmGroepFrame::FilterAdmGroep()
{
    CDSAdmGroep->MaybeApplyFilter(GroepFilter());
}

void TDKOAdmGroepFrame::LoadData()
{
    TDKOInschrijvingFrame::LoadData();
    if (!FOptie || !FInschrijving)
        return;
    // Read before Close, while the cursor row is still there; -1 stands for no row.
    const int vorige = CDSAdmGroep->Active() && !CDSAdmGroep->IsEmpty()
                           ? CDSAdmGroep->FieldByName(S("AG_ID"))->AsInteger()
                           : -1;
    CDSAdmGroep->Close();
    // The school year follows from the enrolment's start date, and both parameters must be set
    // before Open.
    CDSAdmGroep->ParamByName(S("SJ_ID"))
        ->SetAsInteger(Dbchecks::GetSchooljaarIDFrom(Sysutils::DateTimeToQDate(FInschrijving->Van())));
    CDSAdmGroep->ParamByName(S("IS_ID"))->SetAsInteger(FInschrijving->Instelling()->ID());
    CDSAdmGroep->Open();
    FilterAdmGroep();
    // The option's stored group wins over the earlier cursor row: with stored 12 and earlier 30
    // the cursor goes to 12, with stored -1 it goes to 30, and with both -1 no row is looked up.
    const int groep = FOptie->Admgroep()->ID() >= 0 ? FOptie->Admgroep()->ID() : vorige;
    if (groep >= 0)
        CDSAdmGroep->LocateID(groep, S("AG_ID"));
}

void TDKOAdmGroepFrame::ResetData()
{
    TDKOInschrijvingFrame::ResetData();
    if (CDSAdmGroep->Active())
        CDSAdmGroep->First();
}

void TDKOAdmGroepFrame::ReloadFromServer()
{
    TDKOInschrijvingFrame::ReloadFromServer();
    Reload(CDSAdmGroep);
}

void TDKOAdmGroepFrame::SaveData()
{
    TDKOInschrijvingFrame::SaveData();
    if (!FOptie || !FInschrijving || !CDSAdmGroep->Active() || CDSAdmGroep->IsEmpty())
        return;
    const auto veld = [this](const char* naam) { return CDSAdmGroep->FieldByName(S(naam)); };
    // A null id becomes -1, which the >= 0 test in LoadData takes as no group.
    const auto id = [&veld](const char* naam) { return veld(naam)->IsNull() ? -1 : veld(naam)->AsInteger(); };
    TReference ref;
    ref.SetID(id("AG_ID"));
    ref.SetDescription(veld("AG_OMSCHRIJVING")->AsString());
    ref.SetCode(veld("AG_CODE")->AsString());
    FOptie->SetAdmgroep(&ref);
    ref.SetID(id("AG_DKOOPTIE_FKP"));
    ref.SetDescription(veld("AG_OPTIEDESCR")->AsString());
    ref.SetCode(veld("AG_OPTIE")->AsString());
    FOptie->SetOptieParam(&ref);
    // The domain belongs to the enrolment, not the option, and is changed in place; its code and
    // description both come from the same column.
    TReference* domein = FInschrijving->Domein();
    domein->SetID(id("AG_DKODOMEIN_FKP"));
    domein->SetDescription(veld("AG_DKODOMEIN")->AsString());
    domein->SetCode(veld("AG_DKODOMEIN")->AsString());
    FOptie->SetTijdelijkProject(veld("AG_TijdelijkProject")->AsString() == QLatin1String("+"));
    // Only the start of the code counts: "9901" is unofficial, "0199" is not.
    FOptie->SetNietOfficieel(veld("AG_CODE")->AsString().startsWith(QLatin1String("99")));
    FOptie->SetBedragNtOfficieel(veld("IAG_BEDRAGNTOFF")->AsCurrency());
    FOptie->SetBedragNtOfficieelRed(veld("IAG_BEDRAGREDUCTIENTOFF")->AsCurrency());
}
