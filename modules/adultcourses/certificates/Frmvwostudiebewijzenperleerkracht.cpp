/*
 * Awards certificates for the class a teacher has selected in his own class list, which acts as
 * the master browser. The form follows that list's current row until a job exists, and its job
 * data carries one class id and two option bits.
 */
#include "Frmvwostudiebewijzenperleerkracht.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QDateEdit>

using namespace Vwogetuigschriftingroep;

TVWOStudiebewijzenToekennenPerLeerkrachtForm::TVWOStudiebewijzenToekennenPerLeerkrachtForm(QWidget* parent)
    : TVWOGetuigschriftInGroepForm(parent, TSoort::Leerkracht)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal studiebewijzen toekennen per leerkracht"));
    SetTabCaption(S("Studiebewijzen toekennen per leerkracht"));
    SetRightsKey(S("TVWOStudiebewijzenToekennenPerLeerkrachtForm"));
    SetDefaultBrowserForm(S("TBrowseVWOKlasStudiebewijzenLeerkrachtForm"));
}

bool TVWOStudiebewijzenToekennenPerLeerkrachtForm::RijSelecteerbaar() const
{
    // Awarded before, also provisionally: never again from here.
    TQumoClientDataSet* rijen = CDSRijen();
    return rijen->Active() && !rijen->IsEmpty() && rijen->FieldByName(S("J_BOOLEAN2"))->AsString() == QLatin1String("-");
}

QVariant TVWOStudiebewijzenToekennenPerLeerkrachtForm::MaakJobData() const
{
    // An id that is not above 0 is sent as -1. The options add up: the first box gives 1, the
    // second 2, both together 3.
    return CreateJobData({InstellingID(), FKlas->GetLookupID() > 0 ? FKlas->GetLookupID() : -1,
                          FModVar->GetLookupID() > 0 ? FModVar->GetLookupID() : -1, FDatum->date(),
                          (FDeelcert->isChecked() ? 1 : 0) | (FAndere->isChecked() ? 2 : 0), true});
}

void TVWOStudiebewijzenToekennenPerLeerkrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOGetuigschriftInGroepForm::DoSetMasterBrowser(master);
    // The class is the current one of the teacher's class list.
    TDataSet* klassen = master->DataSet();
    FKlas->SetLookupDataSet(klassen, S("VWK_ID"), S("VWK_CODE"));
    if (!FKlasLijst)
        FKlasLijst = CreateDataSource(klassen);
    const auto volg = [this, klassen] {
        // While a job is present the class stays fixed, so the rows keep belonging to the class
        // they were prepared for.
        if (FJobID > 0)
            return;
        const qint64 klas =
            klassen->Active() && !klassen->IsEmpty() ? klassen->FieldByName(S("VWK_ID"))->AsLargeInt() : -1;
        // Data changes also arrive without a move to another class; comparing the ids keeps
        // KlasGewijzigd from running for those. An empty or closed list counts as -1.
        if (klas != FKlas->GetLookupID()) {
            FKlas->SetLookupID(klas);
            KlasGewijzigd();
        }
    };
    FKlasLijst->OnDataChange = [volg](TDataSource&, TField*) { volg(); };
    // The handler reacts to later changes only, so the current row is taken over once here.
    volg();
}
