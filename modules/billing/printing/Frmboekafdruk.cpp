/*
 * Base of the print screens that start from a chosen book. The constructor makes the datasets, the
 * derived screen then adds the rows it wants with the VoegToe methods, and HangAanBoeken connects
 * them to the book list of the calling screen. After that a book choice runs through
 * CDetailboekChange, which refreshes the cached id and attributes and then hands over to
 * NaBoekKeuze. The school year steers the account periods in the same way through
 * ESchooljaarChange.
 */
#include "printing/Frmboekafdruk.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Velden.h"

#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cTekstenProvider = "DSPTextInvoicesType";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cMeegeleverd = ":/billing/reports";

using Velden::Edit;
using Velden::Paar;

} // namespace

TBoekAfdrukForm::TBoekAfdrukForm(QWidget* parent, bool eigenPagina)
    : TQumoDBForm(parent)
{
    // With a page of its own the choice can be moved into another container, as the mailings do
    // with their tab. Otherwise FSelectie stays unset and Pagina answers the form itself.
    if (eigenPagina) {
        FSelectie = Named<QWidget>(S("TSSelectie"), this);
    }
    CDSADossier = CreateClientDataSet(S(cDossierProvider), S("CDSADossier"));
    CDSADossier->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(CDSADossier));
    CDSTeksten = CreateClientDataSet(S(cTekstenProvider), S("CDSTeksten"));
    CDSTeksten->SetReadOnly(true);
    CDSTeksten->ParamByName(S("P_CODE"))->SetValue(S("V"));
    // Set in AfterOpen because the labels belong to the fields of the open dataset, and this
    // dataset is opened again when its master changes.
    CDSTeksten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TX_CODE", "Code"}, {"TX_DESCRIPTION", "Omschrijving"}});
    };
    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"}});
    };
}

QWidget* TBoekAfdrukForm::Pagina()
{
    return FSelectie ? FSelectie : static_cast<QWidget*>(this);
}

void TBoekAfdrukForm::VoegDetailboekToe(QWidget* ouder, QFormLayout* form)
{
    LUDetailboek = new TQumoLookupEdit(ouder);
    LUDetailboek->setObjectName(S("LUDetailboek"));
    LUDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    // The lookup has no rows yet; HangAanBoeken supplies them. A derived class that sets OnChange
    // again must call this handler too, or the cached book goes stale.
    LUDetailboek->OnChange = [this] { CDetailboekChange(); };
    LBDetailboek = new QLabel(ouder);
    LBDetailboek->setObjectName(S("LBDetailboek"));
    form->addRow(S("Detailboek"), Paar(ouder, LUDetailboek, LBDetailboek));
}

void TBoekAfdrukForm::VoegMededelingToe(QWidget* ouder, QFormLayout* form)
{
    LUMededeling = new TQumoLookupEdit(ouder);
    LUMededeling->setObjectName(S("LUMededeling"));
    LUMededeling->SetLookupDataSet(CDSTeksten, S("TX_ID"), S("TX_CODE"));
    LUMededeling->SetRecordForm(S("TfTextInvoiceForm"));
    form->addRow(S("Bijkomende mededeling"), LUMededeling);
}

void TBoekAfdrukForm::VoegSchooljaarToe(QWidget* ouder, QFormLayout* form)
{
    EDSchooljaar = Edit(ouder, "EDSchooljaar");
    // textChanged also fires when code sets the text, so a restored school year is followed like a
    // typed one. The handler works on LURekeningperiode, so that row has to exist before the text
    // first changes.
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] { ESchooljaarChange(); }));
    form->addRow(S("Schooljaar"), EDSchooljaar);
}

void TBoekAfdrukForm::VoegRekeningperiodeToe(QWidget* ouder, QFormLayout* form)
{
    // std::tie stores the returned pair in the two members, lookup first and label second.
    std::tie(LURekeningperiode, LBRekeningperiode) =
        Velden::KeuzeMetOmschrijving(ouder, "LURekeningperiode", "LBRekeningperiode", CDSRekeningen, "AC_ID",
                                     "AC_CODE", "AC_DESCRIPTION", "TfRekeningForm");
    form->addRow(S("Rekeningperiode"), Paar(ouder, LURekeningperiode, LBRekeningperiode));
}

// Makes the edits without placing them; the layout is left to the caller. The filter installed
// here sends their key presses through eventFilter.
void TBoekAfdrukForm::MaakJaarMaand(QWidget* ouder)
{
    EDJaarVan = Edit(ouder, "EDJaarVan");
    EDMaandVan = Edit(ouder, "EDMaandVan");
    EDJaarTot = Edit(ouder, "EDJaarTot");
    EDMaandTot = Edit(ouder, "EDMaandTot");
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot})
        edit->installEventFilter(this);
}

// The four keys are the ones LeesJaarMaand reads, so a name must change in both. MaakJaarMaand
// must have run before either.
void TBoekAfdrukForm::SchrijfJaarMaand(TCustomIniFile& ini, const QString& section) const
{
    ini.WriteString(section, S("JaarVan"), EDJaarVan->text());
    ini.WriteString(section, S("MaandVan"), EDMaandVan->text());
    ini.WriteString(section, S("JaarTot"), EDJaarTot->text());
    ini.WriteString(section, S("MaandTot"), EDMaandTot->text());
}

void TBoekAfdrukForm::LeesJaarMaand(TCustomIniFile& ini, const QString& section, const QString& jaarVan,
                                    const QString& maandVan, const QString& jaarTot, const QString& maandTot)
{
    // The passed texts apply where the section holds no value yet. setText does not pass the key
    // filter, so stored text other than digits arrives unchanged and is left to the check before
    // printing.
    EDJaarVan->setText(ini.ReadString(section, S("JaarVan"), jaarVan));
    EDMaandVan->setText(ini.ReadString(section, S("MaandVan"), maandVan));
    EDJaarTot->setText(ini.ReadString(section, S("JaarTot"), jaarTot));
    EDMaandTot->setText(ini.ReadString(section, S("MaandTot"), maandTot));
}

QString TBoekAfdrukForm::BoekVeld(const char* field) const
{
    return Boekafdruk::BoekVeld(FBoeken.DataSet(), field);
}

void TBoekAfdrukForm::HangAanBoeken(TDataSource* master, TQumoClientDataSet* volger)
{
    // Without a master the lookup and the main group source are cleared instead of left on an
    // earlier list. LUDetailboek is used unchecked, so VoegDetailboekToe must come first.
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    LUDetailboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    FBoeken.Hook(master, [this](TDataSet& dataSet) { DetailBoekenAfterOpen(dataSet); });
    FDSMainGroup = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    // The texts and the account periods follow the main group of the book list; a screen with one
    // more dependent dataset passes it as `volger`.
    if (volger)
        Hoofdgroep::Volg(FDSMainGroup, {CDSTeksten, CDSRekeningen, volger});
    else
        Hoofdgroep::Volg(FDSMainGroup, {CDSTeksten, CDSRekeningen});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
}

void TBoekAfdrukForm::CDetailboekChange()
{
    const qint64 id = LUDetailboek->GetLookupID();
    // The attributes are read again for another book, not when the same one is confirmed. With -1
    // the id is reset, but FBoek keeps the values read last, so test the id before using them.
    if (id != FDetailboekId) {
        FDetailboekId = id;
        if (id != -1)
            LeesBoekAttributen();
    }
    // This text and the attributes come from the current row of the book list, not from a search
    // on the id, so the list must stand on the chosen book.
    LBDetailboek->setText(id != -1 ? BoekVeld("DB_DESCRIPTION") : QString());
    NaBoekKeuze();
}

void TBoekAfdrukForm::LeesBoekAttributen()
{
    FBoek = Boekafdruk::LeesBoek(FBoeken.DataSet());
}

void TBoekAfdrukForm::ESchooljaarChange()
{
    // False means there is nothing to rebind; otherwise the lookup is attached again to the
    // account periods of the new school year.
    if (!Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, LURekeningperiode, EDSchooljaar->text()))
        return;
    LURekeningperiode->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
}

bool TBoekAfdrukForm::eventFilter(QObject* watched, QEvent* event)
{
    // The year and month edits take digits and backspace only.
    if (Boekafdruk::WeigerToets(watched, event, {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot}))
        return true;
    return TQumoDBForm::eventFilter(watched, event);
}

QString TBoekAfdrukForm::RapportBestand(const QString& bestand) const
{
    // Has to come before the manager is asked for. Without a manager the file name goes back
    // unchanged; with one, the manager chooses between the report file and the one shipped in the
    // resources.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}
