/*
 * Adds a mailing to a print screen: prepare rows with a server job, tick them, send them, and
 * return to the choice. The derived screen calls MaakMailer, MaakSelectie and MaakOverzicht while
 * it is built, and supplies the steps themselves through the virtual methods. CDSOverzicht holds
 * the prepared rows and FGekozen the ticked ids; WerkBij derives the state of the buttons from
 * these two, the mailer and APrepareUpdate, and so has to run after a change to them.
 */
#include "printing/Boekmaildeel.h"
#include "printing/Frmprintdoccsc.h"
#include "printing/Frmprintlev.h"
#include "printing/Mailoverzicht.h"

#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Owns: the mass mailer and the address test, freed with the screen.
template<class Basis>
TBoekMailDeel<Basis>::~TBoekMailDeel() = default;

template<class Basis>
bool TBoekMailDeel<Basis>::Bezig() const
{
    // Needs the mailer, so MaakMailer must have run before the first WerkBij that finds ticked
    // rows.
    return FMailer->Sending();
}

template<class Basis>
void TBoekMailDeel<Basis>::MaakMailer()
{
    FMailer = Screenmailer::Create(*this);
    CDSMailteksten = this->CreateClientDataSet(S("DSPDetailboekMailteksten"), S("CDSMailteksten"));
    CDSMailteksten->SetReadOnly(true);
}

template<class Basis>
QVBoxLayout* TBoekMailDeel<Basis>::MaakSelectie()
{
    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    auto* selectie = new QWidget(PCMain);
    auto* selectieLayout = new QVBoxLayout(selectie);
    // FSelectie comes from the print screen and must exist by now; it moves with its controls onto
    // this page.
    this->FSelectie->setParent(selectie);
    selectieLayout->addWidget(this->FSelectie);
    return selectieLayout;
}

template<class Basis>
void TBoekMailDeel<Basis>::MaakOverzicht(const QString& sleutel, const QString& ongeldig)
{
    // CDSOverzicht and BTVoorbereiden are not made in this method, so the derived screen must have
    // set both before calling it.
    const Mailoverzicht::TTabblad tab =
        Mailoverzicht::Maak(PCMain, this->CreateDataSource(CDSOverzicht), &FGekozen, sleutel, ongeldig);
    GROverzicht = tab.Grid;
    BTVerzenden = tab.Verzenden;
    BTAlles = tab.Alles;
    BTNiets = tab.Niets;
    PBVerzenden = tab.Voortgang;
    BTAnnuleren = tab.Annuleren;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    QObject::connect(BTVoorbereiden, &QPushButton::clicked, this, this->Guarded([this] { Voorbereiden(); }));
    QObject::connect(BTVerzenden, &QPushButton::clicked, this, this->Guarded([this] { Verzenden(); }));
    QObject::connect(BTAlles, &QPushButton::clicked, this, this->Guarded([this] { SelecteerAlles(true); }));
    QObject::connect(BTNiets, &QPushButton::clicked, this, this->Guarded([this] { SelecteerAlles(false); }));
    QObject::connect(BTAnnuleren, &QPushButton::clicked, this, this->Guarded([this] { InitForm(); }));
    // A change in the grid can change what is ticked, and BTVerzenden depends on that.
    QObject::connect(&GROverzicht->Model(), &QAbstractItemModel::dataChanged, this, [this] { WerkBij(); });
    // The print's own handler is kept and called inside the new one, because it does the print's
    // work for a new book. The id is read before and after it, so choosing the same book again
    // does not run BoekGekozen, while the buttons are refreshed either way.
    const auto vorigeBoek = this->LUDetailboek->OnChange;
    this->LUDetailboek->OnChange = [this, vorigeBoek] {
        const qint64 oud = this->DetailboekId();
        if (vorigeBoek)
            vorigeBoek();
        if (this->DetailboekId() != oud)
            BoekGekozen();
        WerkBij();
    };
}

template<class Basis>
void TBoekMailDeel<Basis>::LeesMailteksten()
{
    // The templates are not in the browse's book list.
    CDSMailteksten->Close();
    CDSMailteksten->ParamByName(S("DB_ID"))->SetValue(this->DetailboekId());
    CDSMailteksten->Open();
    // A book without a row clears both texts, so those of the previous book cannot end up in a
    // mail.
    FMailTitel = CDSMailteksten->IsEmpty() ? QString() : CDSMailteksten->FieldByName(S("DB_MAILTITEL"))->AsString();
    FMailInhoud = CDSMailteksten->IsEmpty() ? QString() : CDSMailteksten->FieldByName(S("DB_MAILINHOUD"))->AsString();
    CDSMailteksten->Close();
}

template<class Basis>
bool TBoekMailDeel<Basis>::LeesOverzicht(const std::function<void()>& job)
{
    // The choices are kept whenever the screen prepares.
    this->SaveFormSettings();
    {
        // The inner block ends the guard before OverzichtNaOpenen runs.
        TCursorGuard cursor;
        job();
        // The ticks belong to the previous rows and are dropped once the job has succeeded. If it
        // throws, the old rows and ticks stay; failure leaves as an exception, not as a false
        // result.
        FGekozen.Clear();
        CDSOverzicht->Close();
        CDSOverzicht->Open();
    }
    OverzichtNaOpenen();
    WerkBij();
    return true;
}

template<class Basis>
void TBoekMailDeel<Basis>::WerkBij()
{
    // APrepareUpdate is pure virtual here, so this method cannot be called from the constructor of
    // this class.
    BTVoorbereiden->setEnabled(APrepareUpdate());
    const bool rijen = CDSOverzicht->Active() && !CDSOverzicht->IsEmpty();
    BTAlles->setEnabled(rijen);
    BTNiets->setEnabled(rijen);
    BTVerzenden->setEnabled(rijen && !FGekozen.IsEmpty() && !Bezig());
}

template<class Basis>
void TBoekMailDeel<Basis>::InitForm()
{
    CDSOverzicht->Close();
    FGekozen.Clear();
    // -1 means that no job was prepared, so there is nothing to clean on the server.
    if (this->FJobId != -1)
        this->CleanJob(FJob, this->FJobId, this->CreateJobData(this->FJobData));
    PCMain->setCurrentIndex(0);
    WerkBij();
}

// The method bodies stand in this source file, so other sources can link just the bases
// instantiated here. A mailing on another print screen needs its own line.
template class TBoekMailDeel<TPrintDocCSCForm>;
template class TBoekMailDeel<TPrintLevForm>;
