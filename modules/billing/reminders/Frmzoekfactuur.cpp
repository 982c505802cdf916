/*
 * Lets the user search for invoices on one page and tick the right ones on a second page. The
 * criteria are packed into the list FJobData and handed to a job; the rows that job leaves under
 * fJobId are then read through CDSJobData and shown in the grid. Opening the result page is what
 * starts the search, whether by the Start button or by a click on the tab. Ticks stay pending in
 * CDSJobData until OK applies them or Cancel drops them. The first show of the screen must come
 * before a search, because it presets the criteria and opens the list of detail books.
 */
#include "reminders/Frmzoekfactuur.h"
#include "Screenrights.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "reminders/Aanmaningregels.h"

#include "Adminprefs.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Textutils.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// CleanJob and ExecuteJob must both get this number, together with the same fJobId, so that a new
// search replaces the rows of the one before.
constexpr int cJobZoekFactuur = 270;
// Position of the result tab, fixed by the order of the addTab calls in the constructor. A tab put
// in front of it shifts this index.
constexpr int cPaginaResultaat = 1;
// Index of "Ja" in the lists JaNee fills. The search and the stored settings both work with this
// index and not with the text.
constexpr int cJa = 0;
constexpr auto cInstellingen = "Zoekfactuur";

using Velden::Edit;

// "Ja" has to be added first to get index cJa. Qt selects the first item added to an empty combo,
// so a new one starts on "Ja", including those in rows that are hidden.
QComboBox* JaNee(QWidget* parent, const char* name)
{
    auto* combo = Named<QComboBox>(S(name), parent);
    combo->addItems({S("Ja"), S("Nee")});
    return combo;
}

using Velden::Paar;

} // namespace

// Only builds and connects; no dataset is opened here. The parameters are filled in the BeforeOpen
// hooks, so the job number, main group and bank account count as they are at the moment of
// opening, not of construction.
TZoekFactuurForm::TZoekFactuurForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Boekh : Zoek factuur"));
    SetGroup(S("Zoek factuur"));

    CDSJobData = CreateClientDataSet(S("DSPZoekFactuur3"), S("CDSJobData"));
    CDSJobData->SetIDField(S("J_ID"));
    // The ticks are posted at once and reach the job's rows on "&OK".
    CDSJobData->SetAutoCommit(false);
    // Runs at each open, and TSResultaatShow reopens after each search. The query has two job
    // parameters and both get the same number.
    CDSJobData->BeforeOpen = [this](TDataSet&) {
        CDSJobData->ParamByName(S("J_JOBID"))->SetValue(fJobId);
        CDSJobData->ParamByName(S("J_JOBID2"))->SetValue(fJobId);
    };
    // The labels, formats and read-only flags are set again after each open, since the fields can
    // only be reached once the dataset is open.
    CDSJobData->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                             {"DB_CODE", "Detailboek"},
                             {"CD_YEAR", "Jaar"},
                             {"CD_MONTH", "Maand"},
                             {"CD_DOCUMENT", "Document"},
                             {"CD_SUMTOTAL", "Totaal"},
                             {"BETAALD", "Betaald"},
                             {"VERSCHIL", "Verschil"},
                             {"DB_TYPEIDEN", "T"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LA_STRAAT", "Straat"},
                             {"LA_STRAATNR", "Nr"},
                             {"LA_STRAATBUS", "Bus"},
                             {"GM_POSTNUMMER", "Postnr"},
                             {"GM_DEELGEMEENTE", "Gemeente"},
                             {"LL_ID", "Code"},
                             {"LL_BANKREKENING", "Bankrekening"},
                             {"LL_MOEDERNAAM", "Moeder/Partner"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_SHORTTEXT1", "J_INTEGER1", "J_INTEGER2",
                       "J_INTEGER3", "CD_ID"});
        // The three parts of the format are for positive, negative and zero amounts: 12.5 shows
        // with two decimals, -3 as -3 with two decimals, and nothing due as a bare 0.
        for (const char* bedrag : {"CD_SUMTOTAL", "BETAALD", "VERSCHIL"})
            ds.FieldByName(S(bedrag))->SetDisplayFormat(S("0.00;'-'0.00;0"));
        // Leaves the tick as the one field that can be edited. The rest of the row describes the
        // document that was found and must not go along as a change when OK applies the updates.
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName().compare(S("J_BOOLEAN1"), Qt::CaseInsensitive) != 0)
                ds.Fields(i)->SetReadOnly(true);
    };
    // Throwing from these two hooks ends the insert or delete before a row changes. The set of
    // rows is decided by the job; the user only ticks.
    CDSJobData->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CDSJobData->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    // Must come before the grid is built, because GRResultaat takes its source from
    // MainDataSource().
    SetMainDataSource(CreateDataSource(CDSJobData));
    Screenrights::NoInsertOrDelete(*this);

    CDSDetailboekSel4 = CreateClientDataSet(S("DSPDetailboekSel4"), S("CDSDetailboekSel4"));
    CDSDetailboekSel4->SetReadOnly(true);
    // The bank account is bound twice because the query has two parameters for it. A later change
    // of main group or account shows only after this dataset is opened again.
    CDSDetailboekSel4->BeforeOpen = [this](TDataSet&) {
        CDSDetailboekSel4->ParamByName(S("DB_MAINGROUP_FK"))->SetValue(fMG_ID);
        CDSDetailboekSel4->ParamByName(S("DB_BANKACCOUNTFIRM_FK"))->SetValue(fBankrekeningID);
        CDSDetailboekSel4->ParamByName(S("DB_BANKACCOUNTFIRM_FK2"))->SetValue(fBankrekeningID);
    };
    CDSDetailboekSel4->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"DB_CODE", "Code"},
                             {"DB_DESCRIPTION", "Omschrijving"},
                             {"IP_OMSCHRIJVING", "Bankrekening"},
                             {"DB_TYPEIDEN", "Kenmerk"}});
    };

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    auto* selectie = new QWidget(PCMain);
    auto* form = new QFormLayout;
    CBOpenstaande = JaNee(selectie, "CBOpenstaande");
    form->addRow(S("Enkel openstaande"), CBOpenstaande);
    EDDocument = Edit(selectie, "EDDocument");
    form->addRow(S("Document"), EDDocument);
    LUDetailboek = new TQumoLookupEdit(selectie);
    LUDetailboek->setObjectName(S("LUDetailboek"));
    LUDetailboek->SetLookupDataSet(CDSDetailboekSel4, S("DB_ID"), S("DB_CODE"));
    LUDetailboek->SetSearchTitle(S("Detailboeken met bankrekening in overeenstemming met financieel detailboek"));
    LBDetailboek = new QLabel(selectie);
    LBDetailboek->setObjectName(S("LBDetailboek"));
    // The order of the tests matters: -1 means no book is chosen, the dataset may still be closed
    // before the first show, and LocateID moves to the record whose description is then read. If
    // one of them fails the label is emptied, so it never keeps the description of an earlier
    // book.
    LUDetailboek->OnChange = [this] {
        const qint64 id = LUDetailboek->GetLookupID();
        LBDetailboek->setText(id != -1 && CDSDetailboekSel4->Active() && CDSDetailboekSel4->LocateID(id, S("DB_ID"))
                                  ? CDSDetailboekSel4->FieldByName(S("DB_DESCRIPTION"))->AsString()
                                  : QString());
    };
    form->addRow(S("Detailboek"), Paar(selectie, LUDetailboek, LBDetailboek));
    EDJaarVanaf = Edit(selectie, "EDJaarVanaf");
    EDMaandVanaf = Edit(selectie, "EDMaandVanaf");
    EDJaarTot = Edit(selectie, "EDJaarTot");
    EDMaandTot = Edit(selectie, "EDMaandTot");
    form->addRow(S("Vanaf jaar en maand"), Paar(selectie, EDJaarVanaf, EDMaandVanaf));
    form->addRow(S("Tot met jaar en maand"), Paar(selectie, EDJaarTot, EDMaandTot));
    EDBedrag = Edit(selectie, "EDBedrag");
    form->addRow(S("Bedrag factuur"), EDBedrag);
    EDAfwijking = Edit(selectie, "EDAfwijking");
    LBBedragen = new QLabel(selectie);
    LBBedragen->setObjectName(S("LBBedragen"));
    form->addRow(S("% Afwijking"), Paar(selectie, EDAfwijking, LBBedragen));
    EDPostnr = Edit(selectie, "EDPostnr");
    EDGemeente = Edit(selectie, "EDGemeente");
    form->addRow(S("Postnr / gemeente"), Paar(selectie, EDPostnr, EDGemeente));
    form->addRow(QString(), new QLabel(S("(eventueel deel, idem ook voor volgende velden)"), selectie));
    EDStraat = Edit(selectie, "EDStraat");
    form->addRow(S("Straat"), EDStraat);
    EDNaam = Edit(selectie, "EDNaam");
    form->addRow(S("Naam"), EDNaam);
    EDVoornaam = Edit(selectie, "EDVoornaam");
    form->addRow(S("Voornaam"), EDVoornaam);
    EDMoeder = Edit(selectie, "EDMoeder");
    form->addRow(S("Moeder en/of partner"), EDMoeder);
    EDBankrekening = Edit(selectie, "EDBankrekening");
    form->addRow(S("Bankrekening"), EDBankrekening);
    CBHeropbouwen = JaNee(selectie, "CBHeropbouwen");
    form->addRow(S("Resultaat heropbouwen"), CBHeropbouwen);
    CBLeerlingen = JaNee(selectie, "CBLeerlingen");
    form->addRow(S("Leerlingen"), CBLeerlingen);
    CBPersoneel = JaNee(selectie, "CBPersoneel");
    form->addRow(S("Personeel"), CBPersoneel);
    CBCvo = JaNee(selectie, "CBCvo");
    form->addRow(S("Cvo-cursisten"), CBCvo);
    CBVwo = JaNee(selectie, "CBVwo");
    form->addRow(S("Vwo-cursisten"), CBVwo);
    CBDko = JaNee(selectie, "CBDko");
    form->addRow(S("Dko-leerlingen"), CBDko);
    // These rows start hidden and showEvent brings back those that fit the type of school. Hiding
    // a row leaves the value of its combo alone, and TSResultaatShow reads that value all the
    // same.
    for (QComboBox* combo : {CBCvo, CBVwo, CBDko})
        form->setRowVisible(combo, false);
    BStart = new QPushButton(S("&Start"), selectie);
    BStart->setObjectName(S("BStart"));
    auto* selectieLayout = new QVBoxLayout(selectie);
    selectieLayout->addLayout(form);
    selectieLayout->addWidget(BStart);
    selectieLayout->addStretch(1);
    PCMain->addTab(selectie, S("Selectie"));

    auto* resultaat = new QWidget(PCMain);
    auto* resultaatLayout = new QVBoxLayout(resultaat);
    GRResultaat = new TQumoDBgrid(resultaat);
    GRResultaat->setObjectName(S("GRResultaat"));
    GRResultaat->SetDataSource(MainDataSource());
    GRResultaat->SetCheckField(S("J_BOOLEAN1"));
    resultaatLayout->addWidget(GRResultaat, 1);
    auto* knoppen = new QHBoxLayout;
    BAlles = new QPushButton(S("Selectie &alles"), resultaat);
    BAlles->setObjectName(S("BAlles"));
    BNiets = new QPushButton(S("Selectie &niets"), resultaat);
    BNiets->setObjectName(S("BNiets"));
    BOK = new QPushButton(S("&OK"), resultaat);
    BOK->setObjectName(S("BOK"));
    BAnnuleren = new QPushButton(S("Ann&uleren"), resultaat);
    BAnnuleren->setObjectName(S("BAnnuleren"));
    knoppen->addWidget(BAlles);
    knoppen->addWidget(BNiets);
    knoppen->addStretch(1);
    knoppen->addWidget(BOK);
    knoppen->addWidget(BAnnuleren);
    resultaatLayout->addLayout(knoppen);
    PCMain->addTab(resultaat, S("Resultaat"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    // The same six edits are listed in eventFilter. A new digits-only edit has to be added in both
    // places, since the filter passes on the keys of edits it doesn't know.
    for (QLineEdit* edit : {EDMaandVanaf, EDJaarVanaf, EDMaandTot, EDJaarTot, EDDocument, EDPostnr})
        edit->installEventFilter(this);
    for (QLineEdit* edit : {EDBedrag, EDAfwijking})
        connect(edit, &QLineEdit::textChanged, this, [this] { BerekenBedragen(); });
    connect(BStart, &QPushButton::clicked, this, Guarded([this] { BStartClick(); }));
    // Clicking the tab runs the search just as Start does. The signal is connected after the tabs
    // are added, so building the pages doesn't reach this code.
    connect(PCMain, &QTabWidget::currentChanged, this, Guarded([this] {
                if (PCMain->currentIndex() == cPaginaResultaat)
                    TSResultaatShow();
            }));
    connect(BAlles, &QPushButton::clicked, this, Guarded([this] { BAlleGroepenClick(true); }));
    connect(BNiets, &QPushButton::clicked, this, Guarded([this] { BAlleGroepenClick(false); }));
    connect(BOK, &QPushButton::clicked, this, Guarded([this] { ButOKClick(); }));
    connect(BAnnuleren, &QPushButton::clicked, this, Guarded([this] {
                // Cancelling keeps the job's rows as they were.
                if (CDSJobData->Active())
                    CDSJobData->CancelUpdates();
                SetModalResult(mrCancel);
                close();
            }));
}

QString TZoekFactuurForm::SettingsSection() const
{
    return S(cInstellingen);
}

void TZoekFactuurForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The presets below are for the first show only. Without this test, hiding and showing the
    // screen again would overwrite what the user has typed.
    if (FGetoond)
        return;
    FGetoond = true;
    if (Adminprefs::TypeSchool() == tsSocialePromotie) {
        for (QComboBox* combo : {CBCvo, CBVwo})
            if (auto* form = PCMain->widget(0)->findChild<QFormLayout*>())
                form->setRowVisible(combo, true);
    } else if (Adminprefs::TypeSchool() == tsDKO) {
        if (auto* form = PCMain->widget(0)->findChild<QFormLayout*>())
            form->setRowVisible(CBDko, true);
    }
    // One slot for each criterion TSResultaatShow fills, numbered 0 to 21. They start as empty
    // variants.
    FJobData = QVariantList(22);
    // A lone comma means there is no preset. Otherwise the parts are name, mother or partner, and
    // kind: "A,B,P" puts A in EDNaam and B in EDMoeder, then sets personnel to "Ja" and pupils to
    // "Nee". Any other third part does the reverse. With "A" alone, EDMoeder and both combos keep
    // their value.
    if (fFactuur != QLatin1String(",")) {
        const QStringList delen = fFactuur.split(QLatin1Char(','));
        EDNaam->setText(delen.value(0));
        if (delen.size() > 1)
            EDMoeder->setText(delen.at(1));
        if (delen.size() > 2) {
            const bool personeel = delen.at(2) == QLatin1String("P");
            CBLeerlingen->setCurrentIndex(personeel ? 1 : 0);
            CBPersoneel->setCurrentIndex(personeel ? 0 : 1);
        }
    }
    // Makes the first visit to the result page run the job instead of showing rows that were
    // already there.
    CBHeropbouwen->setCurrentIndex(cJa);
    if (!CDSDetailboekSel4->Active())
        CDSDetailboekSel4->Open();
    // The label is otherwise refreshed only when one of the amount edits changes, so it needs a
    // first fill here.
    BerekenBedragen();
}

// Empty or unreadable text counts as zero. This runs at every keystroke in the amount edits, where
// a half-typed number must not raise an error.
Currency TZoekFactuurForm::Bedrag(const QLineEdit* edit) const
{
    return Sysutils::StrToCurrDef(edit->text().trimmed(), Currency());
}

void TZoekFactuurForm::BerekenBedragen()
{
    LBBedragen->setText(Zoekfactuurregels::BedragenTekst(Bedrag(EDBedrag), Bedrag(EDAfwijking)));
}

// Switching the page already triggers the search through currentChanged, so calling it here as
// well would run it twice. When the result page is already in front no such signal comes, and the
// direct call is needed.
void TZoekFactuurForm::BStartClick()
{
    if (PCMain->currentIndex() == cPaginaResultaat)
        TSResultaatShow();
    else
        PCMain->setCurrentIndex(cPaginaResultaat);
}

// With "Resultaat heropbouwen" on "Nee" the job is neither cleaned nor run, and the existing rows
// are simply read again. With it on "Ja" the old result is cleaned first, then the job runs if at
// least one population is on "Ja".
void TZoekFactuurForm::TSResultaatShow()
{
    TCursorGuard cursor;
    if (CBHeropbouwen->currentIndex() == cJa) {
        // The slots below are written by index, which needs a list of full length even if
        // showEvent has not made one yet.
        if (FJobData.size() != 22)
            FJobData = QVariantList(22);
        CleanJob(cJobZoekFactuur, fJobId, CreateJobData(FJobData));
        const bool populatie = CBLeerlingen->currentIndex() == cJa || CBPersoneel->currentIndex() == cJa
                               || CBCvo->currentIndex() == cJa || CBVwo->currentIndex() == cJa
                               || CBDko->currentIndex() == cJa;
        if (populatie) {
            // The position in the list is the only thing that identifies a criterion to the job,
            // so slots can't be reordered or removed here alone.
            FJobData[0] = EDNaam->text().trimmed();
            FJobData[1] = EDVoornaam->text().trimmed();
            FJobData[2] = EDMoeder->text().trimmed();
            FJobData[3] = LUDetailboek->GetLookupID() != -1 ? LUDetailboek->GetLookupID() : -1;
            FJobData[4] = Zoekfactuurregels::Periode(EDJaarVanaf->text(), EDMaandVanaf->text());
            FJobData[5] = Zoekfactuurregels::Periode(EDJaarTot->text(), EDMaandTot->text());
            // A number too large for an integer fails here, as it would
            // anywhere the search runs.
            FJobData[6] = EDDocument->text().trimmed().isEmpty() ? -1 : Sysutils::StrToInt(EDDocument->text().trimmed());
            FJobData[7] = CBOpenstaande->currentIndex() == cJa;
            const Currency bedrag = Bedrag(EDBedrag);
            const Currency afwijking = Bedrag(EDAfwijking);
            // Either value is enough to have the bounds calculated, so an amount of 100 with no
            // deviation still goes through BerekenBedragen. With both at zero the bounds are
            // passed as 0 and 0.
            if (bedrag != Currency() || afwijking != Currency()) {
                const Zoekfactuurregels::Bedragen b = Zoekfactuurregels::BerekenBedragen(bedrag, afwijking);
                FJobData[8] = b.Laag.ToDouble();
                FJobData[9] = b.Hoog.ToDouble();
            } else {
                FJobData[8] = 0.0;
                FJobData[9] = 0.0;
            }
            FJobData[10] = EDStraat->text().trimmed();
            FJobData[11] = EDPostnr->text().trimmed();
            FJobData[12] = EDGemeente->text().trimmed();
            FJobData[13] = EDBankrekening->text().trimmed();
            FJobData[14] = CBLeerlingen->currentIndex() == cJa;
            FJobData[15] = CBPersoneel->currentIndex() == cJa;
            FJobData[16] = CBCvo->currentIndex() == cJa;
            FJobData[17] = CBVwo->currentIndex() == cJa;
            FJobData[18] = CBDko->currentIndex() == cJa;
            // The same main group and bank account that limit the choice of detail books are
            // passed to the job.
            FJobData[19] = fMG_ID;
            FJobData[20] = fBankrekeningID;
            FJobData[21] = 1;
            ExecuteJob(cJobZoekFactuur, fJobId, CreateJobData(FJobData));
        }
    }
    // The job writes its rows outside this dataset, so they appear only after a fresh open. This
    // is also done when no job ran, so that the grid follows the clean-up.
    CDSJobData->Close();
    CDSJobData->Open();
}

// Sets or clears the ticks through the dataset, which doesn't commit by itself. Like a single
// tick, they wait for OK.
void TZoekFactuurForm::BAlleGroepenClick(bool aan)
{
    Groepselectie::ZetAlles(*CDSJobData, aan);
}

// The dataset is still closed if the result page was never opened. There is then nothing to apply,
// and the screen just closes with mrOk.
void TZoekFactuurForm::ButOKClick()
{
    if (CDSJobData->Active())
        CDSJobData->ApplyUpdates(0);
    SetModalResult(mrOk);
    close();
}

bool TZoekFactuurForm::eventFilter(QObject* watched, QEvent* event)
{
    // The period, document and postcode edits take digits and backspace only.
    if (event->type() == QEvent::KeyPress
        && (watched == EDMaandVanaf || watched == EDJaarVanaf || watched == EDMaandTot || watched == EDJaarTot
            || watched == EDDocument || watched == EDPostnr)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Compares with '0' to '9' instead of asking Qt for a digit, which would also accept the
        // digits of other scripts.
        const bool cijfer = text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
        // Returning true swallows the key, so typing "a" never reaches the edit. Keys without
        // text, such as the arrows, pass.
        if (!cijfer && key->key() != Qt::Key_Backspace && !text.isEmpty())
            return true;
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// Keeps the start of the period and the "Ja"/"Nee" choices as combo indexes. The end of the
// period, the amounts and the address and name fields are not kept, and CBHeropbouwen is left out
// because showEvent sets it anyway.
void TZoekFactuurForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("JaarVanaf"), EDJaarVanaf->text());
    ini.WriteString(section, S("MaandVanaf"), EDMaandVanaf->text());
    ini.WriteInteger(section, S("Leerlingen"), CBLeerlingen->currentIndex());
    ini.WriteInteger(section, S("Personeel"), CBPersoneel->currentIndex());
    ini.WriteInteger(section, S("Cvo"), CBCvo->currentIndex());
    ini.WriteInteger(section, S("Vwo"), CBVwo->currentIndex());
    ini.WriteInteger(section, S("Dko"), CBDko->currentIndex());
    ini.WriteInteger(section, S("Openstaande"), CBOpenstaande->currentIndex());
}

// The key names must match those written by DoSaveQumoFormSettings. A key that is absent gives an
// empty period, or index 0, which is "Ja", for a combo.
void TZoekFactuurForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    EDJaarVanaf->setText(ini.ReadString(section, S("JaarVanaf"), QString()));
    EDMaandVanaf->setText(ini.ReadString(section, S("MaandVanaf"), QString()));
    CBLeerlingen->setCurrentIndex(ini.ReadInteger(section, S("Leerlingen"), 0));
    CBPersoneel->setCurrentIndex(ini.ReadInteger(section, S("Personeel"), 0));
    CBCvo->setCurrentIndex(ini.ReadInteger(section, S("Cvo"), 0));
    CBVwo->setCurrentIndex(ini.ReadInteger(section, S("Vwo"), 0));
    CBDko->setCurrentIndex(ini.ReadInteger(section, S("Dko"), 0));
    CBOpenstaande->setCurrentIndex(ini.ReadInteger(section, S("Openstaande"), 0));
}
