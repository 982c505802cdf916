#include "Dlgvwocursistnotificaties.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr auto cProvider = "DSPSelectCursistNotificaties";
constexpr int cVerwerktBit = 1;
} // namespace

TVWOCursistNotificatiesForm::TVWOCursistNotificatiesForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Overzicht notificaties"));
    setWindowTitle(S("Overzicht notificaties"));
    FNotificaties = CreateClientDataSet(S(cProvider), S("CDSNotificaties"));
    FNotificaties->SetIDField(S("VDS_ID"));
    FNotificaties->SetChangedByField(S("VDS_VERANDERDDOOR"));
    FNotificaties->SetChangedOnField(S("VDS_VERANDERDOP"));
    FNotificaties->AddCalcField(S("VERWERKT"), TFieldType::ftString, 1);
    FNotificaties->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    FNotificaties->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    FNotificaties->OnCalcFields = [this](TDataSet& dataSet) {
        const bool verwerkt = (dataSet.FieldByName(S("VDS_FLAGS"))->AsInteger() & cVerwerktBit) != 0;
        dataSet.FieldByName(S("VERWERKT"))->SetAsString(verwerkt ? S("+") : S("-"));
        dataSet.FieldByName(S("SC_ID"))->SetAsInteger(FSCID);
        dataSet.FieldByName(S("IS_ID"))->SetAsInteger(FISID);
    };
    FNotificaties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VERWERKT", "Verwerkt?"},
                                  {"VWA_OMSCHRIJVING", "Omschrijving"},
                                  {"VDS_STUDIEBEWIJSCODE", "Code"},
                                  {"VDS_EINDDATUMLAATSTEMODULE", "Einddatum laatste module"},
                                  {"VDS_INSCHRIJVINGSDATUM", "Inschrijvingsdatum"},
                                  {"VDS_CREATIETIJDSTIP", "Signaal gecreëerd op"},
                                  {"VDS_EERSTEOPLEIDINGSVARIANT", "Eerste opleidingsvariant"},
                                  {"EERSTEVOO", "Omschrijving eerste opleidingsvariant"},
                                  {"VDS_TWEEDEOPLEIDINGSVARIANT", "Tweede opleidingsvariant"},
                                  {"TWEEDEVOO", "Omschrijving tweede opleidingsvariant"},
                                  {"VDS_STUDIEBEWIJSOMSCHRIJVING", "Studiebewijs"},
                                  {"VDS_SIGNAALID", "Signaal ID"}});
        dataSet.HideFields({"VDS_ID", "VDS_SCHOOL_FK", "VDS_INSZ", "VDS_SIGNAALTYPE_FK", "VDS_FLAGS",
                            "VDS_VERANDERDDOOR", "VDS_VERANDERDOP", "SC_ID", "IS_ID"});
        for (const char* name : {"VDS_EINDDATUMLAATSTEMODULE", "VDS_INSCHRIJVINGSDATUM"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FNotificaties->AfterScroll = [this](TDataSet&) { ToonVerwerkt(); };
    FDSNotificaties = CreateDataSource(FNotificaties);
    SetMainDataSource(FDSNotificaties);

    FGrid = Named<TQumoDBgrid>(S("GRNotificaties"), this);
    FGrid->SetDataSource(FDSNotificaties);
    FVerwerkt = Named<QCheckBox>(S("CBVerwerkt"), S("Verwerkt?"), this);
    connect(FVerwerkt, &QCheckBox::clicked, this, Guarded([this] { SetVerwerkt(FVerwerkt->isChecked()); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FVerwerkt);
    resize(1000, 420);
}

void TVWOCursistNotificatiesForm::init(int ISID, int SCID, const QString& INSZ, TDMQumo* dataModule)
{
    FISID = ISID;
    FSCID = SCID;
    FDataModule = dataModule;
    FNotificaties->Close();
    FNotificaties->ParamByName(S("SC_ID"))->SetAsInteger(SCID);
    FNotificaties->ParamByName(S("INSZ"))->SetAsString(INSZ);
    FNotificaties->Open();
    FNotificaties->First();
    ToonVerwerkt();
}

void TVWOCursistNotificatiesForm::ToonVerwerkt()
{
    const QSignalBlocker blocker(FVerwerkt);
    const bool rij = FNotificaties->Active() && !FNotificaties->IsEmpty();
    FVerwerkt->setEnabled(rij);
    FVerwerkt->setChecked(rij && (FNotificaties->FieldByName(S("VDS_FLAGS"))->AsInteger() & cVerwerktBit) != 0);
}

void TVWOCursistNotificatiesForm::SetVerwerkt(bool verwerkt)
{
    if (!FNotificaties->Active() || FNotificaties->IsEmpty())
        return;
    TField* flags = FNotificaties->FieldByName(S("VDS_FLAGS"));
    const int waarde = verwerkt ? (flags->AsInteger() | cVerwerktBit) : (flags->AsInteger() & ~cVerwerktBit);
    if (FNotificaties->State() == dsBrowse)
        FNotificaties->Edit();
    flags->SetAsInteger(waarde);
    try {
        FNotificaties->Post();
    } catch (...) {
        FNotificaties->Cancel();
        ToonVerwerkt();
        throw;
    }
    ToonVerwerkt();
}
