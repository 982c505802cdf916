#include "Fradkoiwinschrijvinglog.h"

#include "Dmdkoinschrijf.h"
#include "Dmdkoinschrijfnd.h"
#include "Newparts.h"
#include "pupils/Dkoinschrijving.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr auto cAllesCorrect =
    "Alles is correct verlopen. \r\n\r\nU kan nu verdere bewerkingen uitvoeren voor deze leerling door de schermen "
    "te kiezen in de lijst.\r\n\r\nNadat u dit tabblad hebt verlaten (door leeg te maken) kan u hier geen gebruik "
    "meer van maken.";
constexpr auto cMetFouten =
    "Er zijn fouten opgetreden bij het verwerken van de inschrijving.\r\n\r\nU kan nu verdere bewerkingen uitvoeren "
    "voor deze leerling door de schermen te kiezen in de lijst.\r\n\r\nNadat u dit tabblad hebt verlaten (door leeg "
    "te maken) kan u hier geen gebruik meer van maken.";
constexpr auto cInschrijvingsfiche = "Inschrijvingsfiche";
constexpr auto cMiFareKaart = "MiFare kaart";

QLabel* Label(const char* naam, const char* tekst, QWidget* ouder)
{
    auto* label = Named<QLabel>(S(naam), S(tekst), ouder);
    label->setWordWrap(true);
    return label;
}

} // namespace

template <class B>
TDKOInschrijvingLogBase<B>::TDKOInschrijvingLogBase(bool nieuwDecreet, QWidget* parent)
    : B(parent), FNieuwDecreet(nieuwDecreet)
{
    auto* layout = new QVBoxLayout(this->Inhoud);
    MLog = new QPlainTextEdit(this->Inhoud);
    MLog->setObjectName(S("MLog"));
    MLog->setReadOnly(true);
    layout->addWidget(MLog, 1);

    PMetFouten = new QWidget(this->Inhoud);
    PMetFouten->setObjectName(S("PMetFouten"));
    auto* fouten = new QHBoxLayout(PMetFouten);
    LMetFouten = Label("LMetFouten", cMetFouten, PMetFouten);
    fouten->addWidget(LMetFouten, 1);
    layout->addWidget(PMetFouten);

    PAllesCorrect = new QWidget(this->Inhoud);
    PAllesCorrect->setObjectName(S("PAllesCorrect"));
    auto* correct = new QHBoxLayout(PAllesCorrect);
    SBZetes = Named<QPushButton>(S("SBZetes"), S(cMiFareKaart), PAllesCorrect);
    correct->addWidget(SBZetes);
    LAllesCorrect = Label("LAllesCorrect", cAllesCorrect, PAllesCorrect);
    correct->addWidget(LAllesCorrect, 1);
    layout->addWidget(PAllesCorrect);
    QObject::connect(SBZetes, &QPushButton::clicked, this, TQumoForm::Guarded([this] { SBZetesClick(); }));

    PMetFouten->hide();
    PAllesCorrect->hide();
}

template <class B>
TDKOInschrijvingLogBase<B>::~TDKOInschrijvingLogBase() = default;

template <class B>
void TDKOInschrijvingLogBase<B>::GetNextCaption(QString& text)
{
    text = S("Nieuwe Leerling");
}

template <class B>
void TDKOInschrijvingLogBase<B>::GetSpecialCaption(QString& text)
{
    text = S("Nieuw domein");
}

template <class B>
void TDKOInschrijvingLogBase<B>::InitFrame()
{
    B::InitFrame();
    FClearLog = true;
}

template <class B>
void TDKOInschrijvingLogBase<B>::SetMasterBrowser(TDataSource* master)
{
    B::SetMasterBrowser(master);
    auto* ds = master ? dynamic_cast<TQumoClientDataSet*>(master->DataSet()) : nullptr;
    FRS = ds ? ds->GetConnection() : nullptr;
}

template <class B>
void TDKOInschrijvingLogBase<B>::SetUserID(int id)
{
    B::SetUserID(id);
    if (FDM)
        FDM->SetUserID(id);
}

template <class B>
void TDKOInschrijvingLogBase<B>::SetOnGenStam(TDKOGenStamboekEvent event)
{
    FOnGenStamboek = std::move(event);
    if (FDM)
        FDM->FonGenStam = FOnGenStamboek;
}

template <class B>
void TDKOInschrijvingLogBase<B>::SetOnBroerZus(TDKOBroerZusEvent event)
{
    FOnBroerZus = std::move(event);
    if (FDM)
        FDM->FOnBroerZus = FOnBroerZus;
}

template <class B>
std::shared_ptr<TCustomQumoConnection> TDKOInschrijvingLogBase<B>::Connectie() const
{
    if (FRS)
        return FRS;
    // Without a master browser the wizard works on its screen's connection.
    for (QWidget* w = this->parentWidget(); w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w))
            return form->GetConnection();
    return nullptr;
}

template <class B>
std::unique_ptr<TDKOInschrijfNDDataModule> TDKOInschrijvingLogBase<B>::NieuweModule() const
{
    std::unique_ptr<TDKOInschrijfNDDataModule> module;
    if (FNieuwDecreet)
        module = std::make_unique<TDKOInschrijfNDDataModule>();
    else
        module = std::make_unique<TDKOInschrijfDataModule>();
    module->SetUserID(this->FUID);
    module->InitConnection(Connectie());
    module->FCUS = this->FAlleLeerlingen;
    return module;
}

template <class B>
void TDKOInschrijvingLogBase<B>::ToonLog()
{
    MLog->setPlainText(FLog.join(u'\n'));
}

template <class B>
void TDKOInschrijvingLogBase<B>::Schrijf(const QString& regel)
{
    FLog << regel;
    ToonLog();
}

template <class B>
void TDKOInschrijvingLogBase<B>::LoadData()
{
    // 1.
    B::LoadData();
    PMetFouten->hide();
    PAllesCorrect->hide();
    FBusy = true;
    std::unique_ptr<TDKOInschrijfNDDataModule> module;
    const auto klaar = qScopeGuard([this, &module] {
        // 5.
        FBusy = false;
        FDM = nullptr;
        module.reset();
        ToonLog();
    });
    // 2.
    module = FNieuwDecreet ? std::make_unique<TDKOInschrijfNDDataModule>()
                           : std::unique_ptr<TDKOInschrijfNDDataModule>(std::make_unique<TDKOInschrijfDataModule>());
    FDM = module.get();
    if (FClearLog)
        FLog.clear();
    // 3.
    module->FonGenStam = FOnGenStamboek;
    module->SetUserID(this->FUID);
    module->FUEx = FUpdateExisting;
    module->InitConnection(Connectie());
    module->FCUS = this->FAlleLeerlingen;
    module->FOnBroerZus = FOnBroerZus;
    // 4.
    QList<TDKOLeerling*> leerlingen;
    if (this->FCurrentLeerling)
        leerlingen << this->FCurrentLeerling;
    else if (this->FAlleLeerlingen)
        for (int i = 0; i < this->FAlleLeerlingen->Count(); ++i)
            leerlingen << this->FAlleLeerlingen->GetLeerling(i);
    for (TDKOLeerling* leerling : std::as_const(leerlingen)) {
        module->FCU = leerling;
        const bool gelukt = module->DoSubScribe(FLog);
        ToonLog();
        if (gelukt) {
            PAllesCorrect->show();
            SBZetes->setEnabled(TMiFareCard::MiFareAvailable());
            SBZetes->setToolTip(SBZetes->isEnabled() ? QString() : S(Mifare::NotAvailableText));
            if (FOnPrint && FPrint) {
                Schrijf(S("Afdrukken inschrijvingsfiche"));
                FOnPrint(S(cInschrijvingsfiche), {});
            }
        } else {
            PMetFouten->show();
        }
    }
}

template <class B>
void TDKOInschrijvingLogBase<B>::SBZetesClick()
{
    TDKOLeerling* leerling = this->FCurrentLeerling;
    if (!leerling || leerling->ID() <= 0)
        return;
    // 1.
    Schrijf(S("Inlezen kaartnummer"));
    int antwoord = mrNo;
    QString kaart;
    {
        MFC.SetActive(true);
        const auto uit = qScopeGuard([this] { MFC.SetActive(false); });
        MFC.StartCard();
        try {
            kaart = MFC.GetCardID();
            antwoord = Qumodlg::QuestionDlg(
                S(cMiFareKaart),
                S("Het lezen van de MiFare ID is gelukt.\r\nU kan indien U wenst de kaart bedrukken met de "
                  "leerlinggegevens."),
                mtConfirmation,
                {{mrYes, S("Ja, druk leerlingegegevens af")}, {mrNo, S("Neen, de kaart uit het toestel werpen.")}}, 0);
        } catch (...) {
            MFC.EndCard(true);
            throw;
        }
        MFC.EndCard(antwoord != mrYes);
    }
    // 2.
    Schrijf(S("Kaart aan leerling koppelen."));
    {
        std::unique_ptr<TDKOInschrijfNDDataModule> module = NieuweModule();
        module->FCU = leerling;
        module->RegisterCard(kaart, 1);
    }
    // 3.
    const TDKOInschrijving* ins = this->FInschrijving;
    if (antwoord == mrYes && leerling->Inschrijvingen()->Count() > 0 && ins && ins->Opties()->Count() > 0) {
        Schrijf(S("Kaart bedrukken."));
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        std::unique_ptr<TPrintOptionsGuard> opties;
        if (pm) {
            // The card printer: a print of its own, with the printer dialog;
            // where the program prints to a file, the card goes there too.
            const QString bestand = pm->Options().OutputFileName;
            opties = std::make_unique<TPrintOptionsGuard>(*pm, false);
            pm->Options().ShowPrinterSetup = true;
            pm->Options().OutputFileName = bestand;
        }
        const TDKOOptie* eerste = ins->Opties()->GetOptie(0);
        const TDKOInschrijving* vanOptie = eerste->DKOInschrijving() ? eerste->DKOInschrijving() : ins;
        if (FOnPrint)
            FOnPrint(S(cMiFareKaart), {S("LL_ID=%1").arg(leerling->ID()), S("SC_ID=%1").arg(vanOptie->School()->ID())});
    }
    // 4.
    Schrijf(S("Klaar."));
}

template class TDKOInschrijvingLogBase<TDKOInschrijvingNDFrame>;
template class TDKOInschrijvingLogBase<TDKOInschrijvingFrame>;

TDKOInschrijvingLogNDFrame::TDKOInschrijvingLogNDFrame(QWidget* parent) : TDKOInschrijvingLogBase(true, parent) {}
TDKOInschrijvingLogNDFrame::~TDKOInschrijvingLogNDFrame() = default;

TDKOInschrijvingLogFrame::TDKOInschrijvingLogFrame(QWidget* parent) : TDKOInschrijvingLogBase(false, parent) {}
TDKOInschrijvingLogFrame::~TDKOInschrijvingLogFrame() = default;
