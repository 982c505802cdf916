#include "Frmsynchroniseermijnleerlingen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Mijnleerlingen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseMijnGroepenInstellingen";
constexpr auto cGroepenProvider = "DSPMijnGroepenInschool";
constexpr auto cLeerlingenProvider = "DSPMijnLeerlingenInschool";

QString GroepSoort(int soort)
{
    switch (soort) {
    case 0:
        return S("Klas");
    case 1:
        return S("Klasgroep");
    case 2:
        return S("Leseenheid");
    case 3:
        return S("Leerlinggroep");
    default:
        return QString();
    }
}

} // namespace

TWaitForm::TWaitForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Even geduld"));
    setModal(false);
    FLabel = Named<QLabel>(S("LMessage"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLabel);
}

QString TWaitForm::M() const
{
    return FLabel->text();
}

void TWaitForm::SetM(const QString& message)
{
    FLabel->setText(message);
    const int breedte = FLabel->fontMetrics().horizontalAdvance(message) + FLabel->x() + 8;
    if (width() < breedte)
        resize(breedte, height());
}

TSynchroniseerMijnLeerlingenForm::TSynchroniseerMijnLeerlingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Mijn leerlingen synchroniseren"));
    SetTabCaption(S("Mijn leerlingen synchroniseren"));
    Screenrights::NoRecordChanges(*this);

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->AfterOpen = [this](TDataSet& dataSet) {
        // One institution is chosen and fetched at once.
        if (dataSet.RecordCount() == 1) {
            dataSet.First();
            KiesInstelling(dataSet.FieldByName(S("IS_ID"))->AsInteger());
            Ophalen();
        }
    };
    FDSInstellingen = CreateDataSource(FInstellingen);
    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetReadOnly(true);
    FGroepen->SetIndexFieldNames(S("KL_CODE;CODE"));
    FGroepen->AddCalcField(S("FA_TYPEOmschrijving"), TFieldType::ftString, 20);
    FLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    FLeerlingen->SetReadOnly(true);
    FLeerlingen->SetIndexFieldNames(S("KL_CODE;KG_CODE;LL_NAAM;LL_VOORNAAM"));
    FLeerlingen->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 120);
    for (TQumoClientDataSet* lijst : {FGroepen, FLeerlingen})
        for (int rol = 1; rol <= 16; ++rol)
            lijst->AddCalcField(S("FA_ROL%1").arg(rol), TFieldType::ftBoolean);
    const auto rollen = [](TDataSet& dataSet) {
        const int masker = dataSet.FieldByName(S("FA_EXTRADATA"))->AsInteger();
        for (int rol = 1; rol <= 16; ++rol)
            dataSet.FieldByName(S("FA_ROL%1").arg(rol))->SetAsBoolean((masker & (1 << rol)) != 0);
    };
    FGroepen->OnCalcFields = [rollen](TDataSet& dataSet) {
        rollen(dataSet);
        dataSet.FieldByName(S("FA_TYPEOmschrijving"))->SetAsString(GroepSoort(dataSet.FieldByName(S("FA_SOURCE3_FK"))->AsInteger()));
    };
    FLeerlingen->OnCalcFields = [rollen](TDataSet& dataSet) {
        rollen(dataSet);
        dataSet.FieldByName(S("LL_OMSCHRIJVING"))
            ->SetAsString((dataSet.FieldByName(S("LL_VOORNAAM"))->AsString() + u' ' + dataSet.FieldByName(S("LL_NAAM"))->AsString()
                           + S(" (") + dataSet.FieldByName(S("KL_CODE"))->AsString() + u')')
                              .left(120));
    };
    for (TQumoClientDataSet* lijst : {FGroepen, FLeerlingen})
        lijst->AfterOpen = [this](TDataSet& dataSet) { ZetRolTitels(dataSet); };

    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->OnChange = [this] { RunUserAction([this] { KiesInstelling(int(FInstelling->GetLookupID())); }); };
    FOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    FSynchroniseren = Named<QPushButton>(S("BSynchroniseren"), S("&Synchroniseren"), this);
    connect(FSynchroniseren, &QPushButton::clicked, this, Guarded([this] { Synchroniseren(); }));

    auto* tabs = Named<QTabWidget>(S("PCMijn"), this);
    auto* groepen = Named<TQumoDBgrid>(S("GRGroepen"), tabs);
    groepen->SetDataSource(CreateDataSource(FGroepen));
    groepen->SetReadOnly(true);
    tabs->addTab(groepen, S("Groepen"));
    auto* leerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), tabs);
    TDataSource* leerlingenBron = CreateDataSource(FLeerlingen);
    leerlingen->SetDataSource(leerlingenBron);
    leerlingen->SetReadOnly(true);
    tabs->addTab(leerlingen, S("Leerlingen"));
    SetMainDataSource(leerlingenBron);

    auto* boven = new QHBoxLayout();
    boven->addWidget(new QLabel(S("Instelling"), this));
    boven->addWidget(FInstelling, 1);
    boven->addWidget(FOphalen);
    boven->addWidget(FSynchroniseren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(tabs, 1);
    KnoppenBijwerken();
}

void TSynchroniseerMijnLeerlingenForm::InitDataModule()
{
    const int gebruiker = GetConnection()->UserID();
    FInstellingen->ParamByName(S("U_ID"))->SetValue(gebruiker);
    FLeerlingen->ParamByName(S("U_ID"))->SetValue(gebruiker);
    for (const char* naam : {"U_ID", "U2_ID", "U3_ID", "U4_ID", "U5_ID"})
        FGroepen->ParamByName(S(naam))->SetValue(gebruiker);
    FInstellingen->Open();
    if (FInstellingen->RecordCount() != 1)
        Adminprefs::InitInstellingLookup(FInstelling, FDSInstellingen);
}

void TSynchroniseerMijnLeerlingenForm::KiesInstelling(int instellingID)
{
    FInstellingID = instellingID;
    const QVariant school = instellingID >= 0 ? FInstellingen->Lookup(S("IS_ID"), QVariant(instellingID), S("SC_ID")) : QVariant();
    FSchoolID = school.isNull() ? -1 : school.toInt();
    if (FInstelling->GetLookupID() != instellingID)
        FInstelling->SetLookupID(instellingID);
    FGroepen->Close();
    FLeerlingen->Close();
    KnoppenBijwerken();
}

void TSynchroniseerMijnLeerlingenForm::KnoppenBijwerken()
{
    const bool gekend = FInstellingID >= 0 && FSchoolID >= 0;
    FOphalen->setEnabled(gekend);
    FSynchroniseren->setEnabled(gekend);
}

void TSynchroniseerMijnLeerlingenForm::Ophalen()
{
    FLeerlingen->Close();
    FLeerlingen->ParamByName(S("SC_ID"))->SetValue(FSchoolID);
    FLeerlingen->Open();
    FGroepen->Close();
    for (const char* naam : {"IS_ID", "IS2_ID", "IS3_ID", "IS4_ID", "IS5_ID"})
        FGroepen->ParamByName(S(naam))->SetValue(FInstellingID);
    FGroepen->Open();
}

void TSynchroniseerMijnLeerlingenForm::ZetRolTitels(TDataSet& dataSet)
{
    auto* sessie = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    TLVSRollen* rollen = sessie != nullptr ? sessie->GetLVSRollen() : nullptr;
    for (int rol = 1; rol <= 16; ++rol)
        dataSet.FieldByName(S("FA_ROL%1").arg(rol))->SetVisible(false);
    if (rollen == nullptr)
        return;
    for (int i = 0; i < rollen->Count(); ++i) {
        const TLVSRol* rol = rollen->GetR(i);
        if (rol == nullptr || rol->LVRID() < 1 || rol->LVRID() > 16)
            continue;
        TField* veld = dataSet.FieldByName(S("FA_ROL%1").arg(rol->LVRID()));
        veld->SetDisplayLabel(rol->Description());
        veld->SetGridCaption(rol->Code());
        veld->SetVisible(true);
    }
}

void TSynchroniseerMijnLeerlingenForm::Synchroniseren()
{
    const int voor = FLeerlingen->Active() ? FLeerlingen->RecordCount() : -1;
    auto* sessie = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    const int personeel = sessie != nullptr ? sessie->GetmijnpersoneelID() : -1;
    {
        TWaitForm wacht(this);
        wacht.SetM(S("Mijn leerlingen worden bijgewerkt"));
        wacht.show();
        QApplication::processEvents();
        const auto sluit = qScopeGuard([&wacht] { wacht.close(); });
        ExecuteJob(JobMijnLeerlingen, -1,
                   CreateJobData({GetConnection()->UserID(), FInstellingID, FSchoolID, personeel, -1, 49,
                                  Adminprefs::WerkDatum().date(), QString(), QString()}));
    }
    if (FLeerlingen->Active()) {
        FLeerlingen->Refresh();
        Qumodlg::ShowMessage(S("Mijn leerlingen bijgewerkt. Aantal leerlingen :\nVoor bijwerken: %1\nNa bijwerken: %2")
                                 .arg(voor)
                                 .arg(FLeerlingen->RecordCount()));
    } else {
        Qumodlg::ShowMessage(S("Mijn leerlingen werden bijgewerkt"));
    }
}
