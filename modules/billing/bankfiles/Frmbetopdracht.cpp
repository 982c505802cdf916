/*
 * Takes outgoing payments from a proposal to a bank file and, when asked, to a booking. The
 * choices of the first tab feed job 224, whose rows open in the second tab, where the user ticks
 * and corrects them. Both file buttons then follow one path: save the edits, check the ticked
 * rows, write the file, and let Boek run job 206 and print. FJobId ties the steps together, since
 * the jobs, the result set, the clean-up and the report all select by it. The overrides of the
 * base form keep the derived fields and the buttons in step with the chosen books.
 */
#include "bankfiles/Frmbetopdracht.h"

#include "bankfiles/Bankschermvelden.h"
#include "bankfiles/Betopdrachtbestand.h"
#include "bankfiles/Sepadomicilbestand.h"
#include "books/Boekafsluiting.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "checks/Bankiban.h"
#include "checks/Controles.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Velden::Paar;

constexpr int cJobVoorbereiding = 224;
constexpr int cJobBetalingen = 206;
// The sizes follow from the highest position used: 12 gives positions 0 to 11, all filled by
// AVoorbereidExecute, and 19 gives 0 to 18, of which Boek fills a part and leaves the others as
// null values. A new position needs a larger size here first.
constexpr int cWaarden224 = 12;
constexpr int cWaarden206 = 19;
// Goes in the last position of job 206. The direct debits run the same job with modes 1 to 3, so
// this value is what sets the payment orders apart.
constexpr int cModeBetaalopdrachten = 4;
constexpr int cRecordBetaling = 1;
constexpr auto cResultaatProvider = "DSPResBetOpdracht";
constexpr auto cAdresProvider = "DSPABetOpdrachtAdres";
constexpr auto cSectie = "Betalingsopdracht";
constexpr auto cRapport = "Betalingsopdracht";
constexpr auto cRapportBestand = "BetOpdracht.arf";
constexpr auto cFormaat = "##,###,###,##0.00";

using namespace Bankschermvelden;

} // namespace

// The list offers types 5 and 6, the two that WerkBij accepts as the invoice or credit-note book,
// and type 9 for the financial book.
ToDetailboekSelBetOpdrachtForm::ToDetailboekSelBetOpdrachtForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("9"))
{
    Benoem(S("Fact : Betalingen-Betalingsopdrachten : Detailboeken"), S("Betalingsopdrachten"));
}

TBetOpdrachtForm::TBetOpdrachtForm(QWidget* parent)
    : TBankopdrachtForm(parent, {cSectie, cRapport, cJa, cOpScherm, false})
{
    SetCaption(S("Fact : Betalingen-Betalingsopdrachten : aanmaak"));
    SetGroup(S("Betalingsopdrachten"));
    SetTabCaption(S("Aanmaak"));
    SetDefaultBrowserForm(S("ToDetailboekSelBetOpdrachtForm"));

    {
        // There is no drive C here: the print manager's export folder.
        Appqumoglue::MaybeInitAppPrint();
        const TPrintManager* manager = Printmanager::PrintManager();
        const QString export_ = manager ? manager->ExportDir() : QString();
        // Without a print manager, or with one that has no export folder, the user's home folder
        // is the start. ZetBestandsnaam pastes the file name straight behind this path.
        FExportMap = MetScheiding(!export_.isEmpty() ? export_ : QDir::homePath());
    }

    MaakResultaat(S(cResultaatProvider), [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "S"},
                             {"J_TEXT1", "Naam"},
                             {"J_TEXT2", "Voornaam"},
                             {"J_CURRENCY2", "Over te schrijven"},
                             {"J_TEXT7", "Totaal document"},
                             {"J_CURRENCY3", "Betaald"},
                             {"J_CURRENCY5", "Verschil"},
                             {"J_CURRENCY4", "Openstaande"},
                             {"J_LONGTEXT3", "Mededeling"},
                             {"J_TEXT3", "Gestructureerde mededeling"},
                             {"J_TEXT5", "Bankrekening"},
                             {"J_TEXT8", "Bic"},
                             {"CD_YEAR", "Jaar"},
                             {"CD_MONTH", "Maand"},
                             {"CD_DOCUMENT", "Document"},
                             {"J_LONGTEXT1", "Klasgroep"},
                             {"DB_CODE", "Detailboek"},
                             {"J_CURRENCY1", "Bedrag"},
                             {"J_INTEGER1", "CD_ID"},
                             {"J_INTEGER2", "ID_ID"},
                             {"J_TEXT6", "Naam sortering"},
                             {"J_TEXT4", "Voornaam sortering"}});
        // Titles are given to more columns than are shown: the ids, the names for sorting and two
        // of the amounts have a title but stay hidden.
        const QStringList getoond{S("J_BOOLEAN1"), S("J_TEXT1"),    S("J_TEXT2"),     S("J_CURRENCY2"),
                                  S("J_TEXT7"),    S("J_CURRENCY3"), S("J_CURRENCY5"), S("J_LONGTEXT3"),
                                  S("J_TEXT3"),    S("J_TEXT5"),    S("J_TEXT8"),     S("CD_YEAR"),
                                  S("CD_MONTH"),   S("CD_DOCUMENT"), S("J_LONGTEXT1"), S("DB_CODE")};
        // The account, the BIC and the structured message can be retyped here, so what the job
        // proposed is not final and both file buttons check these values again.
        const QStringList bewerkbaar{S("J_BOOLEAN1"), S("J_CURRENCY2"), S("J_LONGTEXT3"),
                                     S("J_TEXT3"),    S("J_TEXT5"),     S("J_TEXT8")};
        // The loop runs over the fields the provider delivers, not over the lists above. A column
        // added on the server therefore stays hidden and read-only until it is named in them.
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* field = ds.Fields(i);
            field->SetVisible(getoond.contains(field->FieldName(), Qt::CaseInsensitive));
            if (!bewerkbaar.contains(field->FieldName(), Qt::CaseInsensitive))
                field->SetReadOnly(true);
        }
        // The three parts of the format are for positive, negative and zero amounts: two decimals,
        // the same behind a minus sign, and a bare 0. An amount column that is absent is skipped.
        for (const char* bedrag : {"J_CURRENCY1", "J_CURRENCY2", "J_CURRENCY3", "J_CURRENCY4", "J_CURRENCY5"})
            if (TField* field = ds.FindField(S(bedrag)))
                field->SetDisplayFormat(S("0.00;'-'0.00;0"));
    });
    // The addresses have their own data set, so looking one up leaves the row the user stands on
    // in the result alone.
    CDSAdres = CreateClientDataSet(S(cAdresProvider), S("CDSAdres"));
    CDSAdres->SetReadOnly(true);

    // The order of the calls from here on is the order of the rows on the tab, because each call
    // adds its rows at the end of the form.
    QFormLayout* form = BouwAlgemeen();
    QWidget* algemeen = form->parentWidget();
    VoegFactuurboekToe(form, S("Detailboek facturen/creditnota's"));
    cbBeperkenTotDetailboek =
        new QCheckBox(S("Facturen en betalingen beperken tot geselecteerde detailboeken"), algemeen);
    cbBeperkenTotDetailboek->setObjectName(S("cbBeperkenTotDetailboek"));
    cbBeperkenTotDetailboek->setToolTip(
        S("Indien dit vinkje niet aangevinkt is worden de facturen en betalingen in de hoofdgroep bekeken"));
    cbBeperkenTotDetailboek->setChecked(true);
    form->addRow(QString(), cbBeperkenTotDetailboek);
    VoegFinancieelToe(form);
    DEDatumOpmaak = Velden::Datum(algemeen, "DEDatumOpmaak");
    form->addRow(S("Datum opmaak"), DEDatumOpmaak);
    DEDatumUitvoering = Velden::Datum(algemeen, "DEDatumUitvoering");
    form->addRow(S("Datum uitvoering"), DEDatumUitvoering);
    // WerkBij also touches BBelgisch, which is created further down. No date may be set between
    // this connection and the end of the constructor; showEvent sets the first ones.
    for (QDateEdit* veld : {DEDatumOpmaak, DEDatumUitvoering})
        connect(veld, &QDateEdit::dateChanged, this, [this] { WerkBij(); });
    VoegBestandToe(form);
    connect(BVoorbereid, &QPushButton::clicked, this, Guarded([this] { AVoorbereidExecute(); }));

    LAantal = new QLabel;
    LAantal->setObjectName(S("LAantal"));
    QHBoxLayout* knoppen = BouwResultaat(S("Documenten"), LAantal);
    QWidget* resultaat = GRResultaat->parentWidget();
    BEuropees = Velden::Knop(resultaat, "BEuropees", "Aanmaak E&uropees");
    BBelgisch = Velden::Knop(resultaat, "BBelgisch", "Aanmaak Bel&gisch");
    // Stays off until WerkBij finds the choices complete, and from then on follows the state of
    // "Voorbereiding".
    BBelgisch->setEnabled(false);
    knoppen->addWidget(BEuropees);
    knoppen->addWidget(BBelgisch);
    connect(BEuropees, &QPushButton::clicked, this, Guarded([this] { BEuropeesClick(); }));
    connect(BBelgisch, &QPushButton::clicked, this, Guarded([this] { BBelgischClick(); }));

    AddReportDef(S(cRapport), S(cRapportBestand), true);
    resize(860, 600);
}

// Judges by length alone, not by country or digits. "BE12345678901234" has 16 characters and gives
// "345678901234", without the country code and the two check digits. An empty answer means that
// AVoorbereidExecute skips its check of the Belgian account.
QString TBetOpdrachtForm::Bban(const QString& iban)
{
    if (iban.size() == 12)
        return iban;
    if (iban.size() == 16)
        return iban.mid(4, 12);
    return QString();
}

// The set-up runs once, at the first show; later shows keep what the user filled in. The books are
// chosen last, because the next document is looked up for the year and month that are set just
// before.
void TBetOpdrachtForm::showEvent(QShowEvent* event)
{
    TBankopdrachtForm::showEvent(event);
    if (!EersteKeerGetoond())
        return;
    // Both lists get their full length here, filled with null values, because the later code
    // assigns by position and never appends.
    FJobData224 = QVariantList(cWaarden224);
    FJobData206 = QVariantList(cWaarden206);
    FinancieelGekozen();
    const QDate vandaag = Vandaag();
    EJaar->setText(QString::number(vandaag.year()));
    EMaand->setText(QString::number(vandaag.month()));
    DEDatumOpmaak->setDate(vandaag);
    DEDatumUitvoering->setDate(vandaag);
    KiesEersteBoeken(6);
}
void TBetOpdrachtForm::ZetBestandsnaam()
{
    // The name is the book code, eight digits for the day and the extension; quotes in the code
    // are dropped. A second batch of the same book on the same day gets the same name, which the
    // file buttons meet with their question about overwriting.
    const QString naam =
        QString(FFactuurboekCode + Vandaag().toString(S("yyyyMMdd"))).remove(QLatin1Char('"')) + S(".XML");
    EBestand->setText(MetScheiding(FExportMap) + naam);
}

// FBban is derived from FIban, so the base must have split the account before it calls this.
// Without a book the three holder fields become empty, and AVoorbereidExecute refuses to start on
// empty ones.
void TBetOpdrachtForm::FinancieelboekGelezen(const TDataSet* boeken)
{
    FBban = Bban(FIban);
    FCreditor = boeken ? Tekst(*boeken, "DB_CREDITOR") : QString();
    FCreditorStreet = boeken ? Tekst(*boeken, "DB_CREDITORSTREET") : QString();
    FCreditorTown = boeken ? Tekst(*boeken, "DB_CREDITORTOWN") : QString();
}
// Only switches the booking fields on or off; their contents stay, so choosing "Ja" again brings
// back the same year, month and document.
void TBetOpdrachtForm::FinancieelGekozen()
{
    for (QLineEdit* veld : {EJaar, EMaand, EDocument})
        veld->setEnabled(Boeken());
    WerkBij();
}
void TBetOpdrachtForm::WerkBij()
{
    // Trimmed, so that an account without a BIC leaves no blank at the end. DoOnGetPrintParams
    // takes this text over into the title of the list.
    LDBankrekening->setText((FIban + QLatin1Char(' ') + FBic).trimmed());
    bool mogelijk = false;
    // The message is renewed only when everything is filled in; with a field still empty the
    // buttons go off and the last message stays. The invoice book is judged first, so its message
    // comes before one about the financial book.
    if (AlgemeenIngevuld() && DEDatumOpmaak->date().isValid() && DEDatumUitvoering->date().isValid()) {
        QString melding;
        if (FFactuurboekType != 5 && FFactuurboekType != 6)
            melding = S("Wil een detailboek facturen of creditnota's selecteren !!!");
        else
            melding = FinancieelMelding();
        LDBoodschap->setText(melding);
        mogelijk = melding.isEmpty();
    }
    FVoorbereidMogelijk = mogelijk;
    BVoorbereid->setEnabled(mogelijk);
    BBelgisch->setEnabled(mogelijk);
}

// A pending edit is cancelled before the job's rows go, so that it cannot be saved afterwards to a
// row that no longer exists. With FJobId still 0 there is nothing to clean up.
void TBetOpdrachtForm::Vernieuw()
{
    if (CDSResultaat->Active() && CDSResultaat->State() != dsBrowse)
        CDSResultaat->Cancel();
    if (FJobId != 0)
        CleanJob(cJobVoorbereiding, FJobId, CreateJobData(FJobData224));
}

void TBetOpdrachtForm::AVoorbereidExecute()
{
    // Judges the choices afresh, so that a call that does not come from the button is held to the
    // same conditions.
    WerkBij();
    if (!FVoorbereidMogelijk)
        return;
    // FVoorbereid is set when a proposal has rows and cleared when a file button goes on to write.
    // Any answer but yes leaves the earlier proposal and its corrections in place.
    if (FVoorbereid
        && Qumodlg::MessageDlg(S("Wat zopas is voorbereid, is nog niet verwerkt. Verder ?"), mtWarning, mbYesNo)
               != mrYes)
        return;
    if (!FBban.isEmpty())
        Controles::ControleBankrekening(FBban, S("BE"), S("B"), true);
    // The holder's name, street and town go into both kinds of file as the ordering party. The
    // test stands before Vernieuw, so a refusal here does not cost the user an earlier proposal.
    if (FCreditor.isEmpty() || FCreditorStreet.isEmpty() || FCreditorTown.isEmpty()) {
        Qumodlg::ShowMessage(S("Gelieve de adresgegevens van de opdrachtgever volledig in te vullen (zie "
                               "titularisgegevens in definitie detailboek financieel)"));
        return;
    }
    Vernieuw();
    // Hidden before the job runs, so that a run that fails or finds nothing leaves no tab with old
    // rows in view.
    PCMain->setTabVisible(1, false);
    FJobData224[0] = FFactuurboekId;
    FJobData224[1] = Getal(EJaarFrom);
    FJobData224[2] = Getal(EMaandFrom);
    FJobData224[3] = Getal(EJaarTo);
    FJobData224[4] = Getal(EMaandTo);
    // The lookup answers -1 when no account is chosen; the job gets 0 for that.
    FJobData224[5] = CRekening->GetLookupID() != -1 ? CRekening->GetLookupID() : 0;
    FJobData224[6] = FFactuurboekType;
    FJobData224[7] = FTypeIden;
    FJobData224[8] = CDSRekeningen->ParamByName(S("MG_ID"))->AsInteger();
    FJobData224[9] = 1;
    // The tick travels as a number: -1 limits the search to the chosen book, 0 lets the job look
    // at the whole main group.
    FJobData224[10] = cbBeperkenTotDetailboek->isChecked() ? -1 : 0;
    FJobData224[11] = FFinancieelboekId;
    {
        // The block ends the busy cursor before the message box further down can appear.
        Qumostatus::TCursorGuard cursor;
        ExecuteJob(cJobVoorbereiding, FJobId, CreateJobData(FJobData224));
        // The set is closed first because parameters count only at the next opening; left open, it
        // would go on showing the rows of the earlier run.
        CDSResultaat->Close();
        CDSResultaat->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        CDSResultaat->ParamByName(S("J_TYPERECORD"))->SetValue(cRecordBetaling);
        CDSResultaat->Open();
    }
    if (!CDSResultaat->IsEmpty()) {
        FVoorbereid = true;
        PCMain->setTabVisible(1, true);
        PCMain->setCurrentIndex(1);
        LAantal->setText(QString::number(CDSResultaat->RecordCount()));
    } else {
        LAantal->setText(S("0"));
        Qumodlg::ShowMessage(
            S("Er zijn geen documenten gevonden die in aanmerking komen voor een betalingsopdracht."));
    }
}

// Takes the first row of type "O" and ignores the others. When there is none, the address comes
// back as it was constructed, without a message. An empty typeIden is looked up as "L".
TBetOpdrachtAdres TBetOpdrachtForm::HaalLeerlingAdres(int iden, const QString& typeIden)
{
    TBetOpdrachtAdres adres;
    CDSAdres->Close();
    CDSAdres->ParamByName(S("LL_ID"))->SetValue(iden);
    CDSAdres->ParamByName(S("TYPEIDEN"))->SetValue(typeIden.isEmpty() ? S("L") : typeIden);
    CDSAdres->Open();
    for (CDSAdres->First(); !CDSAdres->Eof(); CDSAdres->Next()) {
        if (Tekst(*CDSAdres, "TYPEADRES") != QLatin1String("O"))
            continue;
        // Joining with blanks and then simplifying takes care of missing parts: "Dorp", "5" and an
        // empty box number give "Dorp 5", with no blank left at the end.
        adres.Lijn = (Tekst(*CDSAdres, "LA_STRAAT") + QLatin1Char(' ') + Tekst(*CDSAdres, "LA_STRAATNR")
                      + QLatin1Char(' ') + Tekst(*CDSAdres, "LA_STRAATBUS"))
                         .simplified();
        adres.Postnummer = Tekst(*CDSAdres, "POSTNUMMER");
        adres.Gemeente = Tekst(*CDSAdres, "GEMEENTE");
        adres.Land = Tekst(*CDSAdres, "LN_ISOCODE");
        break;
    }
    CDSAdres->Close();
    return adres;
}

namespace {

// Every row of the result, the payable ones with their payee's address.
QList<TBetOpdrachtRij> Rijen(TQumoClientDataSet& ds, TBetOpdrachtForm& form)
{
    QList<TBetOpdrachtRij> rijen;
    if (!ds.Active())
        return rijen;
    // The place is kept and restored, so that the grid stands on the same row after the walk
    // through the set.
    const TBookmark plaats = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next())
        rijen.append(TBetOpdrachtRij::Lees(ds));
    ds.GotoBookmark(plaats);
    // The addresses follow in a second loop, with one query for each payable row; rows that are
    // not payable keep an empty address and cost no query.
    for (TBetOpdrachtRij& rij : rijen)
        if (rij.Betaalbaar())
            rij.Adres = form.HaalLeerlingAdres(rij.Iden, rij.TypeIden);
    return rijen;
}

QString Doc(const TBetOpdrachtRij& rij)
{
    return S(" (Doc ") + QString::number(rij.Document) + QLatin1Char(')');
}

} // namespace

void TBetOpdrachtForm::BEuropeesClick()
{
    // Must come first: the rows are read from the data set below, and an edit not yet saved would
    // be missing from the file.
    PasToe();
    Bankiban::CheckIban(FIban);
    Controles::ControleBic(FBic, FFinancieelboekCode, true);
    // A closed month stops the batch only when it is to be booked; a file without booking may
    // still be made.
    if (Boeken() && FinancieelAfgesloten())
        return;
    QList<TBetOpdrachtRij> rijen = Rijen(*CDSResultaat, *this);
    FTelDetail = 0;
    // The count takes the payable rows, the checks take the ticked ones. The first wrong row ends
    // the whole run, and at that point nothing has been written or booked.
    for (const TBetOpdrachtRij& rij : std::as_const(rijen)) {
        if (rij.Betaalbaar())
            ++FTelDetail;
        if (!rij.Geselecteerd)
            continue;
        Bankiban::CheckIban(rij.Rekening.trimmed());
        const QString structured = rij.Gestructureerd.trimmed();
        // An empty structured message is allowed. A filled one is reduced to its digits, which
        // must pass the test that BBelgischClick also uses for account numbers.
        if (!structured.isEmpty() && !TBetOpdrachtBestand::Belgisch(TBetOpdrachtBestand::Cijfers(structured))) {
            Qumodlg::ShowMessage(S("Gestructureerde mededeling niet correct") + Doc(rij));
            return;
        }
        Controles::ControleBic(rij.Bic.trimmed(), rij.Naam.trimmed() + QLatin1Char(' ') + rij.Voornaam.trimmed(),
                               true);
    }
    const QString pad = EBestand->text();
    if (QFileInfo::exists(pad)
        && Qumodlg::MessageDlg(S("Het bestand bestaat reeds. Overschrijven ?"), mtWarning, mbYesNo) != mrYes)
        return;
    // Set only after the question about overwriting, so that a no leaves the batch name and the
    // prepared state as they were.
    FUniek = TSepaDomicilBestand::BatchNaam(FBestand);
    FVoorbereid = false;
    TBetOpdrachtBestand bestand;
    bestand.Uniek = FUniek;
    bestand.TelDetail = FTelDetail;
    bestand.Creditor = FCreditor;
    bestand.CreditorStreet = FCreditorStreet;
    bestand.CreditorTown = FCreditorTown;
    bestand.BankrekeningIBAN = FIban;
    bestand.BIC = FBic;
    bestand.Uitvoering = DEDatumUitvoering->date();
    bestand.Rijen = rijen;
    {
        Qumostatus::TCursorGuard cursor;
        // The grid lets go of the result while the file is written and must get it back on both
        // ways out, or it would stay empty. The exception goes on, so Boek is not reached without
        // a finished file.
        GRResultaat->SetDataSource(nullptr);
        try {
            bestand.CreateXML(pad);
        } catch (...) {
            GRResultaat->SetDataSource(DSResultaat);
            throw;
        }
        GRResultaat->SetDataSource(DSResultaat);
    }
    Boek();
}

void TBetOpdrachtForm::BBelgischClick()
{
    PasToe();
    if (Boeken() && FinancieelAfgesloten())
        return;
    QList<TBetOpdrachtRij> rijen = Rijen(*CDSResultaat, *this);
    FTelDetail = 0;
    for (const TBetOpdrachtRij& rij : std::as_const(rijen)) {
        if (rij.Betaalbaar())
            ++FTelDetail;
        if (!rij.Geselecteerd)
            continue;
        // This format takes Belgian accounts of 12 digits. Twelve digits are used as they are;
        // "BE12 3456 7890 1234" has the digits 12345678901234 and loses the first two, giving
        // 345678901234. Anything else leaves rekening empty and is refused with its document
        // number.
        const QString tekst = rij.Rekening.trimmed();
        const QString digits = TBetOpdrachtBestand::Cijfers(tekst);
        QString rekening;
        if (digits.size() == 12)
            rekening = digits;
        else if (tekst.startsWith(QLatin1String("BE")))
            rekening = digits.mid(2, 12);
        if (rekening.isEmpty() || !TBetOpdrachtBestand::Belgisch(rekening)) {
            Qumodlg::ShowMessage(S("Bankrekening niet correct") + Doc(rij));
            return;
        }
        const QString structured = rij.Gestructureerd.trimmed();
        if (!structured.isEmpty() && !TBetOpdrachtBestand::Belgisch(TBetOpdrachtBestand::Cijfers(structured))) {
            Qumodlg::ShowMessage(S("Gestructureerde mededeling niet correct") + Doc(rij));
            return;
        }
    }
    QString pad = QString(EBestand->text()).remove(QLatin1Char('"'));
    if (pad.endsWith(QLatin1String("XML"), Qt::CaseInsensitive)) {
        // Only the extension: a point in a folder name stays.
        const int punt = pad.lastIndexOf(QLatin1Char('.'));
        // The point must lie inside the file name. "/uit/F1.XML" has 11 characters and a name of
        // 6, so the point at 7 passes the limit of 4 and the result is "/uit/F1.B01". In
        // "/a.b/XML" the point at 2 lies before the limit of 4 and the path stays.
        if (punt > pad.size() - 1 - ZonderMap(pad).size())
            pad = pad.left(punt) + S(".B01");
    }
    EBestand->setText(pad);
    if (QFileInfo::exists(pad)
        && Qumodlg::MessageDlg(S("Het bestand bestaat reeds. Overschrijven ?"), mtWarning, mbYesNo) != mrYes)
        return;
    FVoorbereid = false;
    // Unlike the European file, this one takes the 12-digit account, the date of drawing up and
    // the file name, and no batch name or number of rows.
    TBetOpdrachtBestand bestand;
    bestand.Creditor = FCreditor;
    bestand.CreditorStreet = FCreditorStreet;
    bestand.CreditorTown = FCreditorTown;
    bestand.BankrekeningIBAN = FIban;
    bestand.BankrekeningBBAN = FBban;
    bestand.Uitvoering = DEDatumUitvoering->date();
    bestand.Opmaak = DEDatumOpmaak->date();
    bestand.Bestand = FBestand;
    bestand.Rijen = rijen;
    {
        Qumostatus::TCursorGuard cursor;
        GRResultaat->SetDataSource(nullptr);
        try {
            bestand.MaakBestandBBAN(pad);
        } catch (...) {
            GRResultaat->SetDataSource(DSResultaat);
            throw;
        }
        GRResultaat->SetDataSource(DSResultaat);
    }
    Boek();
}

// Runs after the file is complete. Without booking only the print remains, and the user stays on
// the result tab.
void TBetOpdrachtForm::Boek()
{
    if (Boeken()) {
        FJobData206[7] = FFinancieelboekId;
        FJobData206[8] = Getal(EJaar);
        FJobData206[9] = Getal(EMaand);
        FJobData206[10] = DEDatumUitvoering->date();
        FJobData206[11] = Getal(EDocument);
        FJobData206[13] = FBestand;
        FJobData206[14] = false;
        FJobData206[15] = false;
        FJobData206[16] = FTypeIden;
        FJobData206[18] = cModeBetaalopdrachten;
        // A failed job gets the same return to the first tab, with the next document read again,
        // but the exception goes on, so no list is printed for a batch that was not booked.
        try {
            Qumostatus::TCursorGuard cursor;
            ExecuteJob(cJobBetalingen, FJobId, CreateJobData(FJobData206));
        } catch (...) {
            LaatsteDocument();
            PCMain->setCurrentIndex(0);
            throw;
        }
        // The booking used up the document number on the screen, so the next one is fetched before
        // another batch can start.
        LaatsteDocument();
        PCMain->setCurrentIndex(0);
    }
    if (CAfdruk->currentIndex() != cGeenAfdruk)
        Afdruk();
}

void TBetOpdrachtForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    QString titel = S("Betalingsopdracht ") + FBestand + S(" - ") + FFinancieelboekCode + QLatin1Char(' ')
                    + LDBankrekening->text();
    // The book code is added only when the file name does not show it already: for book FA, a name
    // that begins with FA gets nothing extra, while "betaling" is followed by " - FA".
    if (!FBestand.startsWith(FFactuurboekCode))
        titel += S(" - ") + FFactuurboekCode;
    params << S("J_JOBID=") + QString::number(FJobId) << S("Formaat=") + S(cFormaat)
           << S("Titel=") + Omrekening::VervangAccent(titel);
}

