#include "Dmdkoinschrijfnd.h"

#include "pupils/Dkoinschrijving.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

namespace {
constexpr auto cInuitProvider = "DSPDKOInuits";
}

TDKOInschrijfNDDataModule::TDKOInschrijfNDDataModule()
    : FInuit(std::make_unique<TQumoClientDataSet>(S(cInuitProvider)))
{
}

TDKOInschrijfNDDataModule::~TDKOInschrijfNDDataModule() = default;

void TDKOInschrijfNDDataModule::InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FInuit->SetConnection(connection);
}

void TDKOInschrijfNDDataModule::FillInuit(TDKOInschrijvingen& lijst, int leerlingID, int schoolID, int instellingID)
{
    FInuit->Close();
    FInuit->ParamByName(S("LL_ID"))->SetAsInteger(leerlingID);
    FInuit->SetFilter(S("IU_SCHOOL_FK=%1").arg(schoolID));
    FInuit->SetFiltered(true);
    FInuit->Open();
    for (FInuit->First(); !FInuit->Eof(); FInuit->Next()) {
        TDKOInschrijving* inschrijving = lijst.Add();
        inschrijving->SetID(FInuit->FieldByName(S("IU_ID"))->AsInteger());
        inschrijving->SetDIU_ID(FInuit->FieldByName(S("DIU_ID"))->AsInteger());
        inschrijving->SetVan(Sysutils::QDateToDateTime(FInuit->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate()));
        inschrijving->SetTot(Sysutils::QDateToDateTime(FInuit->FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate()));
        inschrijving->SetStamboekNummer(FInuit->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString());
        inschrijving->Setflags(FInuit->FieldByName(S("IU_FLAGS"))->AsInteger());
        inschrijving->School()->SetID(schoolID);
        inschrijving->Instelling()->SetID(instellingID);
    }
    FInuit->Close();
}
