/*
 * Runs the screen that checks, prints, mails and exports childcare tax attests for one main group.
 * The master browser supplies that group, after which a job reserves a number and fills the list
 * of detail books. Printing, mailing and the Belcotax export then follow one path: validate the
 * input, clean the old job rows, refill FJobData, execute the job and open data sets on the job
 * number. FJobId, FJobData and the mailer's sending state are shared by these routes. While a
 * mailing runs, the print hooks reuse the prepared rows instead of making new ones.
 */
#include "attest/Frmopvang.h"
#include "criteria/Velden.h"

#include "Adminprefs.h"
#include "Frmzoekleerling.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "formats/Belcotax.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Job number given to ExecuteJob and CleanJob alike, so filling and cleaning address the same job.
constexpr int cJobOpvang = 223;
// Size of FJobData. Slots 0 to 41 are addressed by fixed number in BoekenLijst and VulJobData, so
// a new value needs a new slot at the end and a higher count here.
constexpr int cWaarden = 42;
constexpr auto cMeegeleverd = ":/billing/reports";
constexpr auto cInstellingen = "Attest";
constexpr auto cFiscaalAttest = "Fiscaal attest";
// Same text as the fourth entry of cRapporten. The mailer gets it as the report to attach, and its
// opening words are what ActieVoorRapport and DoPrint test for.
constexpr auto cAttestPerKlasgroep = "Fiscaal attest (per klasgroep)";
constexpr auto cFoutenTab = " We tonen de fouten op het 'Belcotax XML: errors' tabblad.";
// Stands for "no date" in every field made by Datum. It is a real date, so code that stores or
// prints such a field has to compare with it first when it wants an empty result.
const QDate cNuldatum(1899, 12, 30);

// Setting names of the sender fields. Position i belongs to cAfzenderLabels[i] and EAfzender[i],
// and VulAfzender and MaakBelcotax count on the same order. Renaming a key loses the value users
// have stored under it.
constexpr const char* cAfzenderSleutels[10] = {
    "BelcotaxOndernemingsnummer", "BelcotaxNaam", "BelcotaxStraat", "BelcotaxNummer", "BelcotaxBus",
    "BelcotaxPostcode", "BelcotaxGemeente", "BelcotaxTelefoon", "BelcotaxEmail", "BelcotaxContactpersoon"};
constexpr const char* cAfzenderLabels[10] = {"Ondernemingsnummer", "Naam", "Straat", "Nr.", "Bus", "Postcode",
                                            "Gemeente", "Telefoonnummer", "Email", "Contactpersoon"};
// Labels for both address blocks on the "Gegevens vak I" tab, so the childcare and certification
// lists below keep this order: name, number, street, house number, postcode, town.
constexpr const char* cAdresLabels[6] = {"Naam", "KBO nr.", "Straat", "Nr", "Postcode", "Gemeente"};
constexpr const char* cOpvangSleutels[6] = {"AdresVak1OpvangNaam",  "AdresVak1OpvangKBO",      "AdresVak1OpvangStraat",
                                            "AdresVak1OpvangNr",    "AdresVak1OpvangPostcode", "AdresVak1OpvangGemeente"};
// These names serve twice: as setting keys and as report parameter names. The childcare address
// has a separate list for each of the two uses.
constexpr const char* cCertSleutels[6] = {"Vak1CertificeringNaam",  "Vak1CertificeringKBO",
                                          "Vak1CertificeringStraat", "Vak1CertificeringNr",
                                          "Vak1CertificeringPostcode", "Vak1CertificeringGemeente"};
constexpr const char* cOpvangParams[6] = {"Vak1OpvangNaam", "Vak1OpvangKBO", "Vak1OpvangStraat",
                                          "Vak1OpvangNr", "Vak1OpvangPostcode", "Vak1OpvangGemeente"};

// One printable report: the name shown to the user and the report file behind it.
struct TRapport
{
    const char* Naam;
    const char* Bestand;
};
// Two groups of four share the same four files; the suffix in the name decides the sort order.
// Other methods read meaning from the names: the opening words select the job action,
// "alfabetisch" selects the sort, and "Fiscaal attest" switches on the mail filter. Changing a
// name therefore changes behaviour.
constexpr TRapport cRapporten[] = {
    {"Controlelijst dagen opvang per kind (per klasgroep)", "OpvangDag.arf"},
    {"Controlelijst per kind per artikel gegroepeerd (per klasgroep)", "OpvangGrp.arf"},
    {"Controlelijst per kind per artikel gedetailleerd (per klasgroep)", "OpvangDet.arf"},
    {"Fiscaal attest (per klasgroep)", "OpvangAttest.arf"},
    {"Controlelijst dagen opvang per kind (alfabetisch)", "OpvangDag.arf"},
    {"Controlelijst per kind per artikel gegroepeerd (alfabetisch)", "OpvangGrp.arf"},
    {"Controlelijst per kind per artikel gedetailleerd (alfabetisch)", "OpvangDet.arf"},
    {"Fiscaal attest (alfabetisch)", "OpvangAttest.arf"},
};

QLineEdit* Edit(QWidget* parent, const QString& name)
{
    auto* edit = Named<QLineEdit>(name, parent);
    return edit;
}

using Velden::Knop;

// Index 0 is yes and index 1 is no, and the rest of the code tests currentIndex() == 0 for yes.
// The box starts at no.
QComboBox* JaNee(QWidget* parent, const char* name)
{
    auto* combo = Named<QComboBox>(S(name), parent);
    combo->addItems({S("Ja"), S("Nee")});
    combo->setCurrentIndex(1);
    return combo;
}

// Gives a date field that can look empty. Qt shows the special text whenever the date equals the
// minimum, so setting both to cNuldatum leaves a blank field. The text is one space because Qt
// treats an empty string as "no special text"; readers of text() have to trim it.
QDateEdit* Datum(QWidget* parent, const QString& name)
{
    auto* edit = Named<QDateEdit>(name, parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    edit->setMinimumDate(cNuldatum);
    edit->setSpecialValueText(S(" "));
    edit->setDate(cNuldatum);
    return edit;
}

// An empty field reaches the job as 30/12/1899, not as a null value.
QVariant DatumWaarde(const QDateEdit* edit)
{
    return edit->date() == cNuldatum ? QVariant(cNuldatum) : QVariant(edit->date());
}

// Enterprise numbers: no dots, at most ten characters.
void OndernemingsnummerRegel(QLineEdit* edit)
{
    // Dots go first and the cut to ten comes after. "0123.456.789" becomes "0123456789"; cutting
    // first would leave "0123.456.7" and end as "01234567".
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        QString zonder = text;
        zonder.remove(QLatin1Char('.'));
        zonder = zonder.left(10);
        // setText fires textChanged again. The second pass finds nothing left to change and stops
        // here, which is what ends the recursion.
        if (zonder != text)
            edit->setText(zonder);
    });
}

// Amounts: digits and "," only.
void BedragRegel(QLineEdit* edit)
{
    // The field owns the validator. It restrains typing but not setText, and it accepts an empty
    // field or several commas, so TestBedrag still has to parse the amount.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9,]*")), edit));
}

// The program's own Exception carries its text as a QString; other exceptions only offer what(),
// which is read as UTF-8.
QString Foutmelding(const std::exception& e)
{
    if (const auto* fout = dynamic_cast<const Exception*>(&e))
        return fout->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

// Data sets come first because the grids and callbacks refer to them. The tabs are then added in
// the order that the pg constants count them; inserting a tab halfway shifts the page that every
// setCurrentIndex and setTabVisible call reaches.
TOpvangForm::TOpvangForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Afdruk-Fiscaal attest opvang-Fiscaal attest opvang"));
    SetGroup(S("Fiscaal attest opvang"));
    SetTabCaption(S("Fiscaal attest automatisch"));
    SetDefaultBrowserForm(S("ToHoofdGroepSelForm"));
    FMailer = Screenmailer::Create(*this);

    CDSBoeken = CreateClientDataSet(S("DSPBkh"), S("CDSBoeken"));
    CDSBoeken->SetIDField(S("J_ID"));
    CDSBoeken->SetIndexFieldNames(S("J_ID"));
    CDSBoeken->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                             {"DB_CODE", "Code"},
                             {"DB_DESCRIPTION", "Omschrijving"},
                             {"TYPEDETAILBOEK", "Type"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "DB_ID", "DB_SALESPURCH"});
    };
    auto* dsBoeken = CreateDataSource(CDSBoeken);
    SetMainDataSource(dsBoeken);
    CDSAfgepunt = CreateClientDataSet(S("DSPAllesAfgepunt2"), S("CDSAfgepunt"));
    CDSAfgepunt->SetReadOnly(true);
    CDSDossier = CreateClientDataSet(S("DSPSelDossier"), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSParameters = CreateClientDataSet(S("ParmDropDown"), S("CDSParameters"));
    CDSParameters->SetReadOnly(true);
    // Limits the list to parameter type OPVG. showEvent looks for the maximum day rate in it,
    // under code MXDT.
    CDSParameters->ParamByName(S("P_TYPE"))->SetValue(S("OPVG"));
    CDSInrichtendeMacht = CreateClientDataSet(S("DSPSelectIMFromMainGroup"), S("CDSInrichtendeMacht"));
    CDSInrichtendeMacht->SetReadOnly(true);
    CDSFiche = CreateClientDataSet(S("DSPSelectJobdataFiche28186"), S("CDSFiche"));
    CDSFiche->SetReadOnly(true);
    CDSKind = CreateClientDataSet(S("DSPZoekLeerlingID"), S("CDSKind"));
    CDSKind->SetReadOnly(true);
    CDSMail = CreateClientDataSet(S("DSPSelectMailOpvang"), S("CDSMail"));
    CDSMail->SetReadOnly(true);
    CDSMail->AddCalcField(S("LL_SELECTED"), TFieldType::ftString, 1);
    // The mark is not stored in the data. It is derived from FGeselecteerd by J_ID, so a change to
    // that set shows up in the grid only after the data set recalculates, which is why the
    // selection methods call Refresh.
    CDSMail->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("LL_SELECTED"))
            ->SetValue(FGeselecteerd.contains(ds.FieldByName(S("J_ID"))->AsLargeInt()) ? S("+") : S("-"));
    };
    CDSMail->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"LL_SELECTED", "Selectie"},
                             {"VOLGNR", "Volgnr"},
                             {"LL_NAAM", "Naam kind"},
                             {"LL_VOORNAAM", "Voornaam kind"},
                             {"LL_LASTENDRAGER_NAAM", "Naam lastendrager"},
                             {"LL_LASTENDRAGER_VOORNAAM", "Voornaam lastendrager"},
                             {"LL_LASTENDRAGER_EMAIL", "E-mail lastendrager"}});
        // J_INTEGER2 is hidden from the user but still needed: DoPrint passes it as the KIND
        // parameter when it prints the attachment of a mail.
        ds.HideFields({"J_ID", "J_INTEGER2"});
    };
    // This data set and CDSLijnen feed the reports. DoPrint opens them on the job number and
    // ExtraReportDataSets hands them over.
    CDSAttest = CreateClientDataSet(S("DSPJBOpvangAttest"), S("CDSAttest"));
    CDSAttest->SetReadOnly(true);
    CDSLijnen = CreateClientDataSet(S("DSPJBOpvangLijnen"), S("CDSLijnen"));
    CDSLijnen->SetReadOnly(true);

    // The address comparison picks out the first entry, so just that report is registered with
    // true. It works because r is a reference; a copy would have a different address.
    for (const TRapport& r : cRapporten)
        AddReportDef(S(r.Naam), S(r.Bestand), &r == &cRapporten[0]);

    auto* layout = new QVBoxLayout(this);
    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    layout->addWidget(PCMain);

    // 0 "Detailboeken"
    auto* p0 = new QWidget(PCMain);
    auto* l0 = new QVBoxLayout(p0);
    GRBoeken = new TQumoDBgrid(p0);
    GRBoeken->setObjectName(S("GRBoeken"));
    GRBoeken->SetDataSource(dsBoeken);
    // Flips the selection of a book. Anything other than "+", an empty value included, becomes
    // "+". Posting at once means the row is stored before a job runs.
    GRBoeken->OnDblClick = Guarded([this] {
        if (!CDSBoeken->Active() || CDSBoeken->IsEmpty())
            return;
        CDSBoeken->Edit();
        TField* f = CDSBoeken->FieldByName(S("J_BOOLEAN1"));
        f->SetValue(f->AsString() == S("+") ? S("-") : S("+"));
        CDSBoeken->Post();
    });
    l0->addWidget(GRBoeken);
    PCMain->addTab(p0, S("Detailboeken"));

    // 1 "Selecties"
    auto* p1 = new QWidget(PCMain);
    auto* f1 = new QFormLayout(p1);
    EVanJaar = Edit(p1, S("EVanJaar"));
    EVanMaand = Edit(p1, S("EVanMaand"));
    ETotJaar = Edit(p1, S("ETotJaar"));
    ETotMaand = Edit(p1, S("ETotMaand"));
    // Puts two fields side by side, so year and month share one row of the form.
    const auto paar = [p1](QWidget* a, QWidget* b) {
        auto* w = new QWidget(p1);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(b);
        return w;
    };
    f1->addRow(S("Vanaf jaar en maand"), paar(EVanJaar, EVanMaand));
    f1->addRow(S("Tot en met jaar en maand"), paar(ETotJaar, ETotMaand));
    DEAfdruk = Datum(p1, S("DEAfdruk"));
    f1->addRow(S("Datum afdruk"), DEAfdruk);
    auto* posRij = new QWidget(p1);
    auto* posLayout = new QHBoxLayout(posRij);
    posLayout->setContentsMargins(0, 0, 0, 0);
    // Object names and placeholders count from 1 while the array counts from 0: EPos[0] is
    // "EPos1". The setting keys Pos1 to Pos6 follow the same shift.
    for (int i = 0; i < 6; ++i) {
        EPos[i] = Edit(posRij, S("EPos%1").arg(i + 1));
        EPos[i]->setPlaceholderText(QString::number(i + 1));
        posLayout->addWidget(EPos[i]);
    }
    f1->addRow(S("Kenmerk artikelen opvang"), posRij);
    CBOpenstaand = JaNee(p1, "CBOpenstaand");
    f1->addRow(S("Controlelijst inclusief openstaande facturen"), CBOpenstaand);
    CBMaxLeeftijd = JaNee(p1, "CBMaxLeeftijd");
    f1->addRow(S("Controlelijst inclusief beweging > max leeftijd"), CBMaxLeeftijd);
    CBManueel = JaNee(p1, "CBManueel");
    f1->addRow(S("Manuele ingave fiscaal attest"), CBManueel);
    // What counts is the index of the chosen line, not the number in its text. The index is saved
    // in the settings and VulJobData translates it to the value the job expects.
    CBAfdrukAttest = new QComboBox(p1);
    CBAfdrukAttest->setObjectName(S("CBAfdrukAttest"));
    CBAfdrukAttest->addItems(
        {S("1 = Enkel vak I afdrukken"), S("2 = Enkel vak II afdrukken"), S("3 = Vak I en vak II afdrukken")});
    f1->addRow(S("Afdruk fiscaal attest"), CBAfdrukAttest);
    ECode = Edit(p1, S("ECode"));
    EVoornaam = Edit(p1, S("EVoornaam"));
    BZoek = Knop(p1, "BZoek", "Zoek");
    auto* kindRij = new QWidget(p1);
    auto* kindLayout = new QHBoxLayout(kindRij);
    kindLayout->setContentsMargins(0, 0, 0, 0);
    kindLayout->addWidget(new QLabel(S("Code kind of naam"), kindRij));
    kindLayout->addWidget(ECode);
    kindLayout->addWidget(new QLabel(S("Voornaam"), kindRij));
    kindLayout->addWidget(EVoornaam);
    kindLayout->addWidget(BZoek);
    f1->addRow(S("Eén kind selecteren voor afdruk opvangattest"), kindRij);
    CBGemiddeld = new QCheckBox(S("Gemiddeld bedrag per dag gebruiken"), p1);
    CBGemiddeld->setObjectName(S("CBGemiddeld"));
    EGemiddeld = Edit(p1, S("EGemiddeld"));
    BedragRegel(EGemiddeld);
    f1->addRow(CBGemiddeld, EGemiddeld);
    CBMaximum = new QCheckBox(S("Maximumbedrag gebruiken"), p1);
    CBMaximum->setObjectName(S("CBMaximum"));
    EMaximum = Edit(p1, S("EMaximum"));
    BedragRegel(EMaximum);
    f1->addRow(CBMaximum, EMaximum);
    CBOokAfdrukken = new QCheckBox(S("Elektronische fiscale attesten ook afdrukken"), p1);
    CBOokAfdrukken->setObjectName(S("CBOokAfdrukken"));
    f1->addRow(CBOokAfdrukken);
    BVoorbereiden = Knop(p1, "BVoorbereiden", "Voorbereiden mail");
    f1->addRow(BVoorbereiden);
    PCMain->addTab(p1, S("Selecties"));

    // 2 "Overzicht"
    auto* p2 = new QWidget(PCMain);
    auto* l2 = new QVBoxLayout(p2);
    GRMail = new TQumoDBgrid(p2);
    GRMail->setObjectName(S("GRMail"));
    GRMail->SetDataSource(CreateDataSource(CDSMail));
    GRMail->OnDblClick = Guarded([this] { SelecteerRij(!IsGeselecteerd()); });
    l2->addWidget(GRMail);
    auto* knoppen = new QHBoxLayout;
    BAlles = Knop(p2, "BAlles", "Selectie &alles");
    BNiets = Knop(p2, "BNiets", "Selectie &niets");
    BVerzenden = Knop(p2, "BVerzenden", "Verzenden");
    BAnnuleren = Knop(p2, "BAnnuleren", "Annuleren");
    // ActieUpdate decides when each of these buttons is enabled.
    for (QPushButton* b : {BAlles, BNiets, BVerzenden, BAnnuleren})
        knoppen->addWidget(b);
    l2->addLayout(knoppen);
    PBMail = new QProgressBar(p2);
    PBMail->setObjectName(S("PBMail"));
    // Verzenden shows the bar for the length of a mailing and hides it again.
    PBMail->setVisible(false);
    l2->addWidget(PBMail);
    PCMain->addTab(p2, S("Overzicht"));

    // 3 "Gegevens vak I"
    auto* p3 = new QWidget(PCMain);
    auto* f3 = new QFormLayout(p3);
    for (int i = 0; i < 6; ++i) {
        EOpvang[i] = Edit(p3, S("EOpvang%1").arg(i));
        f3->addRow(S(cAdresLabels[i]), EOpvang[i]);
    }
    // Index 1 is the enterprise number in the address order of cAdresLabels.
    OndernemingsnummerRegel(EOpvang[1]);
    CBErkenning = new QComboBox(p3);
    CBErkenning->setObjectName(S("CBErkenning"));
    // The order of these four statements is fixed. The report receives them as Erkend1 to Erkend4
    // and the XML writer gets index plus one, while the settings store the index, so a reordering
    // would silently change the declared recognition.
    CBErkenning->addItems(
        {S("is vergund, erkend, gesubsidieerd of gecontroleerd door of onder toezicht staat van of een kwaliteitslabel "
           "heeft ontvangen van Kind en Gezin / Opgroeien regie, het ‘Office de la Naissance et de l’Enfance’ of de "
           "regering van de Duitstalige Gemeenschap"),
         S("is vergund, erkend, gesubsidieerd of gecontroleerd door de lokale openbare besturen of openbare besturen van "
           "de gemeenschappen of gewesten"),
         S("is vergund, erkend, gesubsidieerd of gecontroleerd door of onder toezicht staat van buitenlandse openbare "
           "instellingen gevestigd in een andere lidstaat van de Europese Economische Ruimte"),
         S("is verbonden met een school gevestigd in de Europese Economische Ruimte of met de inrichtende macht van een "
           "school gevestigd in de Europese Economische Ruimte")});
    // The same default is used when the settings hold no value; see DoRestoreQumoFormSettings.
    CBErkenning->setCurrentIndex(2);
    f3->addRow(S("De instantie die instaat voor de opvang verklaart dat zij"), CBErkenning);
    DEGeldigVan = Datum(p3, S("DEGeldigVan"));
    DEGeldigTot = Datum(p3, S("DEGeldigTot"));
    f3->addRow(S("Attest geldig van"), DEGeldigVan);
    f3->addRow(S("Tot"), DEGeldigTot);
    for (int i = 0; i < 6; ++i) {
        ECertificering[i] = Edit(p3, S("ECertificering%1").arg(i));
        f3->addRow(S(cAdresLabels[i]), ECertificering[i]);
    }
    OndernemingsnummerRegel(ECertificering[1]);
    PCMain->addTab(p3, S("Gegevens vak I"));

    // 4 "Gegevens vak II"
    auto* p4 = new QWidget(PCMain);
    auto* f4 = new QFormLayout(p4);
    EPlaats = Edit(p4, S("EPlaats"));
    DEHandtekening = Datum(p4, S("DEHandtekening"));
    ENaamGemachtigde = Edit(p4, S("ENaamGemachtigde"));
    EHoedanigheid = Edit(p4, S("EHoedanigheid"));
    f4->addRow(S("Gedaan te"), EPlaats);
    f4->addRow(S("Datum handtekening"), DEHandtekening);
    f4->addRow(S("Naam gemachtigde"), ENaamGemachtigde);
    f4->addRow(S("Hoedanigheid gemachtigde"), EHoedanigheid);
    PCMain->addTab(p4, S("Gegevens vak II"));

    // 5 "Manuele ingave periodes"
    auto* p5 = new QWidget(PCMain);
    auto* g5 = new QGridLayout(p5);
    ECode2 = Edit(p5, S("ECode2"));
    EVoornaam2 = Edit(p5, S("EVoornaam2"));
    BZoek2 = Knop(p5, "BZoek2", "Zoek");
    g5->addWidget(new QLabel(S("Code kind of naam"), p5), 0, 0);
    g5->addWidget(ECode2, 0, 1);
    g5->addWidget(new QLabel(S("Voornaam"), p5), 0, 2);
    g5->addWidget(EVoornaam2, 0, 3);
    g5->addWidget(BZoek2, 0, 4);
    ETotaal = Edit(p5, S("ETotaal"));
    ETotaal->addAction(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmCalculator))),
                       QLineEdit::TrailingPosition);
    g5->addWidget(new QLabel(S("Totaal ontvangen bedrag"), p5), 1, 0);
    g5->addWidget(ETotaal, 1, 1);
    const char* koppen[5] = {"Periode opvang vanaf", "tot", "Aantal dagen", "Dagtarief", "Ontvangen bedrag"};
    for (int k = 0; k < 5; ++k)
        g5->addWidget(new QLabel(S(koppen[k]), p5), 2, k);
    // Four period rows, placed from grid row 3 because rows 0 to 2 hold the child, the total and
    // the headings. VulJobData sends all four, filled in or not.
    for (int i = 0; i < 4; ++i) {
        DEVan[i] = Datum(p5, S("DEVan%1").arg(i + 1));
        DETot[i] = Datum(p5, S("DETot%1").arg(i + 1));
        EDagen[i] = Edit(p5, S("EDagen%1").arg(i + 1));
        EDagtarief[i] = Edit(p5, S("EDagtarief%1").arg(i + 1));
        EOntvangen[i] = Edit(p5, S("EOntvangen%1").arg(i + 1));
        g5->addWidget(DEVan[i], 3 + i, 0);
        g5->addWidget(DETot[i], 3 + i, 1);
        g5->addWidget(EDagen[i], 3 + i, 2);
        g5->addWidget(EDagtarief[i], 3 + i, 3);
        g5->addWidget(EOntvangen[i], 3 + i, 4);
    }
    PCMain->addTab(p5, S("Manuele ingave periodes"));

    // 6 "Belcotax XML fiche 281.86"
    auto* p6 = new QWidget(PCMain);
    auto* f6 = new QFormLayout(p6);
    SEInkomstenjaar = new QSpinBox(p6);
    SEInkomstenjaar->setObjectName(S("SEInkomstenjaar"));
    // A spin box starts at its minimum, so it holds 2000 until showEvent puts in last year.
    SEInkomstenjaar->setRange(2000, 2999);
    f6->addRow(S("Inkomstenjaar"), SEInkomstenjaar);
    EBestandsnaam = Edit(p6, S("EBestandsnaam"));
    f6->addRow(S("Bestandsnaam"), EBestandsnaam);
    f6->addRow(new QLabel(
        S("Gegevens opvanginstantie en/of certificeringsinstantie: invullen op tabblad 'Gegevens Vak I'"), p6));
    EAfdelingsnummer = Edit(p6, S("EAfdelingsnummer"));
    // At most four digits, and an empty field is allowed; Controles accepts an empty department
    // number as well.
    EAfdelingsnummer->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]{0,4}")), EAfdelingsnummer));
    f6->addRow(S("Afdelingsnummer"), EAfdelingsnummer);
    for (int i = 0; i < 10; ++i) {
        EAfzender[i] = Edit(p6, S("EAfzender%1").arg(i));
        f6->addRow(S(cAfzenderLabels[i]), EAfzender[i]);
    }
    OndernemingsnummerRegel(EAfzender[0]);
    CBUitDatabase = new QCheckBox(S("Gegevens inrichtende macht uit database invullen"), p6);
    CBUitDatabase->setObjectName(S("CBUitDatabase"));
    f6->addRow(CBUitDatabase);
    BMaakXml = Knop(p6, "BMaakXml", "Maak Belcotax XML");
    f6->addRow(BMaakXml);
    PCMain->addTab(p6, S("Belcotax XML fiche 281.86"));

    // 7 "Belcotax XML: errors"
    auto* p7 = new QWidget(PCMain);
    auto* l7 = new QVBoxLayout(p7);
    LBErrors = new QListWidget(p7);
    LBErrors->setObjectName(S("LBErrors"));
    l7->addWidget(LBErrors);
    auto* f7 = new QFormLayout;
    EErrorBestand = Edit(p7, S("EErrorBestand"));
    f7->addRow(S("Errors opslaan als"), EErrorBestand);
    l7->addLayout(f7);
    BBewaar = Knop(p7, "BBewaar", "Bewaar");
    l7->addWidget(BBewaar);
    PCMain->addTab(p7, S("Belcotax XML: errors"));
    // Both tabs exist from the start so that the page numbers stay constant; they are merely
    // hidden. ManueelGewijzigd and ToonBelcotaxPaginas show them when they apply.
    PCMain->setTabVisible(pgErrors, false);
    PCMain->setTabVisible(pgManueel, false);

    // Handlers are connected after all tabs are built, because many of them touch widgets on
    // several tabs. Connecting earlier would let a default value set during construction reach
    // widgets that do not exist yet.
    connect(BZoek, &QPushButton::clicked, this, Guarded([this] { ZoekKind(); }));
    connect(BZoek2, &QPushButton::clicked, this, Guarded([this] { ZoekKind(); }));
    // editingFinished comes on Enter and also when the field loses focus, even if nothing was
    // typed. CodeVerlaten therefore compares with the current child before it looks anything up.
    connect(ECode, &QLineEdit::editingFinished, this, Guarded([this] { CodeVerlaten(ECode); }));
    connect(ECode2, &QLineEdit::editingFinished, this, Guarded([this] { CodeVerlaten(ECode2); }));
    connect(CBManueel, &QComboBox::currentIndexChanged, this, [this] { ManueelGewijzigd(); });
    connect(CBGemiddeld, &QCheckBox::toggled, this, [this] { CheckBoxRegels(); });
    connect(CBMaximum, &QCheckBox::toggled, this, [this] { CheckBoxRegels(); });
    connect(SEInkomstenjaar, &QSpinBox::valueChanged, this, [this] { InkomstenjaarGewijzigd(); });
    connect(CBUitDatabase, &QCheckBox::toggled, this, Guarded([this] { VulAfzender(); }));
    connect(BVoorbereiden, &QPushButton::clicked, this, Guarded([this] { VoorbereidenMail(); }));
    connect(BAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    connect(BNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    connect(BVerzenden, &QPushButton::clicked, this, Guarded([this] { Verzenden(); }));
    connect(BAnnuleren, &QPushButton::clicked, this, Guarded([this] { AnnulerenMail(); }));
    connect(BMaakXml, &QPushButton::clicked, this, Guarded([this] { MaakBelcotax(); }));
    connect(BBewaar, &QPushButton::clicked, this, Guarded([this] { BewaarErrors(); }));
    for (QLineEdit* e : {EVanJaar, EVanMaand, ETotJaar, ETotMaand})
        connect(e, &QLineEdit::textChanged, this, [this] { ActieUpdate(); });
    // Follows the master browser. Scrolling, a changed record, a refreshed data set and a new
    // layout can each mean another main group; other events are ignored. The source is fetched
    // anew because it may be gone by the time an event arrives.
    FMasterBron.OnEvent = [this](TDataEvent event, TField*) {
        TDataSource* bron = FMasterBron.Source();
        if (bron && (event == deRecordChange || event == deDataSetChange || event == deDataSetScroll
                     || event == deLayoutChange))
            Guarded([this, bron] { MasterGewijzigd(*bron, nullptr); })();
    };
    // No signal has fired yet, so the dependent fields and buttons get their first state by hand.
    CheckBoxRegels();
    ActieUpdate();
}

// Out of line for the mass mailer, whose class the header only declares.
TOpvangForm::~TOpvangForm() = default;

// Turns the rate text into whole cents without floating point. The first comma or dot starts the
// decimals, and characters that are not digits are skipped. "12,5" gives 12 and "5", padded to
// "50", so 1250; "15" gives 1500; an empty text gives 0.
int TOpvangForm::MaxDagtariefInCent(const QString& text)
{
    int geheel = 0;
    QString decimalen;
    bool inDecimalen = false;
    bool scheiding = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (!inDecimalen) {
                inDecimalen = true;
                scheiding = true;
            }
            continue;
        }
        if (!c.isDigit())
            continue;
        if (inDecimalen)
            decimalen += c;
        else
            geheel = geheel * 10 + c.digitValue();
    }
    // Without a separator the digits are whole euros.
    if (!scheiding)
        return geheel * 100;
    // One decimal means tenths: the "5" of "12,5" is fifty cents, not five.
    if (decimalen.size() == 1)
        decimalen += QLatin1Char('0');
    // Further decimals are cut, not rounded: "13,456" becomes 1345. With nothing after the
    // separator, toInt yields 0 and "12," becomes 1200.
    decimalen = decimalen.left(2);
    return geheel * 100 + decimalen.toInt();
}

// Translates a report name to the action number that goes in slot 39 of the job data. It compares
// the beginning of the name, so the class group and the alphabetical version of a report share an
// action. The tax attest has two: 6 for manual entry and 5 otherwise. An unknown name gives 1, the
// action that BoekenLijst uses for the book list.
int TOpvangForm::ActieVoorRapport(const QString& reportName, bool manueel)
{
    if (reportName.startsWith(S("Controlelijst per kind per artikel gedetailleerd")))
        return 2;
    if (reportName.startsWith(S("Controlelijst per kind per artikel gegroepeerd")))
        return 3;
    if (reportName.startsWith(S("Controlelijst dagen opvang per kind")))
        return 4;
    if (reportName.startsWith(S(cFiscaalAttest)))
        return manueel ? 6 : 5;
    return 1;
}

// Proposes the XML file name for an income year. An empty field gets a name in the export folder.
// A name that already begins with "kinderopvang" keeps its folder and gets the new year:
// kinderopvang-2022.xml with 2023 becomes kinderopvang-2023.xml in the same place. For a name that
// begins otherwise there is no proposal and the result is empty.
QString TOpvangForm::BestandsnaamVoorstel(const QString& current, int jaar, const QString& exportFolder)
{
    const QString naam = S("kinderopvang-%1.xml").arg(jaar);
    if (current.trimmed().isEmpty())
        return QDir(exportFolder).filePath(naam);
    const QFileInfo info(current);
    if (!info.fileName().startsWith(S("kinderopvang")))
        return QString();
    return QDir(info.path()).filePath(naam);
}

// Printing is initialised first so that the print manager can exist. Without a manager the user's
// home folder serves as the export folder.
QString TOpvangForm::ExportMap() const
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ExportDir() : QDir::homePath();
}

// Qt sends this event each time the window appears. FGetoond limits the set-up to the first time,
// so hiding and showing the screen keeps what the user has entered.
void TOpvangForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    CBOpenstaand->setCurrentIndex(1);
    CBMaxLeeftijd->setCurrentIndex(1);
    CBManueel->setCurrentIndex(1);
    DEAfdruk->setDate(QDate::currentDate());
    // With signals on, setValue would run InkomstenjaarGewijzigd as well. The name is proposed
    // once, explicitly, which also covers the case where the year does not change.
    SEInkomstenjaar->blockSignals(true);
    SEInkomstenjaar->setValue(QDate::currentDate().year() - 1);
    SEInkomstenjaar->blockSignals(false);
    EBestandsnaam->setText(BestandsnaamVoorstel(EBestandsnaam->text(), SEInkomstenjaar->value(), ExportMap()));
    CDSParameters->Close();
    CDSParameters->Open();
    // Stays empty when there is no MXDT row; VulJobData then sends a maximum of 0 cents.
    FMaxDagtarief.clear();
    if (CDSParameters->Locate(S("P_CODE"), S("MXDT")))
        FMaxDagtarief = CDSParameters->FieldByName(S("P_EXTRA"))->AsString().trimmed();
    // Without main groups the screen works on main group 0.
    if (!MasterBrowserSource() && FHoofdgroep == -1) {
        CDSDossier->Close();
        CDSDossier->Open();
        if (!CDSDossier->IsEmpty() && CDSDossier->FieldByName(S("DS_USEMAINGROUP"))->AsString() == S("-")) {
            // Group 0 replaces the -1 that means "no group yet", since BoekenLijst refuses
            // negative numbers.
            FHoofdgroep = 0;
            BoekenLijst();
        }
    }
    // Setting the combo to the index it already had sends no signal, so the tabs are brought in
    // line here.
    ManueelGewijzigd();
}

// Attaches to whichever data source behind the master has an MG_ID field, or to none when the
// master is taken away. The current record is handled at once, because an event arrives only when
// something changes later.
void TOpvangForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMasterBron.SetSource(master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr);
    if (TDataSource* bron = FMasterBron.Source()) {
        if (TQumoForm* browse = GetMasterBrowserForm())
            browse->SetGroup(Group());
        Guarded([this, bron] { MasterGewijzigd(*bron, nullptr); })();
    }
}

// Takes over the main group of the master's current record. A change to a single field is ignored,
// and a closed or empty master leaves the last group in place.
void TOpvangForm::MasterGewijzigd(TDataSource& source, TField* field)
{
    if (field)
        return;
    TDataSet* ds = source.DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    const qint64 groep = ds->FieldByName(S("MG_ID"))->AsLargeInt();
    if (TField* code = ds->FindField(S("MG_CODE")))
        FHoofdgroepCode = code->AsString();
    // Events repeat for the same record. Rebuilding the book list cleans the job, which throws
    // away the selected books, so it happens only when the group really changes. The sender data
    // below is refreshed each time.
    if (groep != FHoofdgroep) {
        FHoofdgroep = groep;
        BoekenLijst();
    }
    VulAfzender();
}

// Fills the list of detail books for the current main group and then warns about payments not
// linked to an invoice. It is also the place where the job number and the job data list come into
// being, so the other routes depend on it having run; TestDetailboek enforces that by demanding
// selected books.
void TOpvangForm::BoekenLijst()
{
    if (FHoofdgroep < 0)
        return;
    // The number is reserved once and then reused for the life of the form. Later calls clear the
    // rows of the previous group instead.
    if (FJobId == -1) {
        FJobId = GetJobID();
        // Makes 42 empty values, so every slot can be assigned by index. The three slots set below
        // get the same "not used" values that VulJobData writes later.
        FJobData = QVariantList(cWaarden);
        FJobData[36] = -1;
        FJobData[40] = S("-1");
        FJobData[41] = S("-1");
    } else {
        SchoonJob(1);
    }
    FJobData[4] = FHoofdgroep;
    FJobData[38] = Adminprefs::WerkDatum().date();
    // The working date of the administration is used here, which need not be today's date.
    FJobData[39] = 1;
    // The job writes its rows first; CDSBoeken then reads them back by job number. Reversing the
    // two would show an empty or outdated list.
    ExecuteJob(cJobOpvang, FJobId, CreateJobData(FJobData));
    CDSBoeken->Close();
    CDSBoeken->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSBoeken->Open();

    CDSAfgepunt->Close();
    CDSAfgepunt->ParamByName(S("DB_MAINGROUP_FK"))->SetValue(FHoofdgroep);
    CDSAfgepunt->Open();
    // Without open payments no message appears.
    if (CDSAfgepunt->IsEmpty())
        return;
    QString lijst;
    Currency som;
    // Builds one line per book for the message and adds up the total at the same time.
    for (CDSAfgepunt->First(); !CDSAfgepunt->Eof(); CDSAfgepunt->Next()) {
        const Currency totaal = CDSAfgepunt->FieldByName(S("TOTAAL"))->AsCurrency();
        lijst += S("(") + CDSAfgepunt->FieldByName(S("DB_CODE"))->AsString() + S(" : ") +
                 Sysutils::FormatCurr(S("#,##0.00"), totaal) + S(")\n");
        som += totaal;
    }
    // Main group 0 is the situation without main groups, so that version of the sentence leaves
    // out the code.
    const QString begin = FHoofdgroep == 0
                              ? S("Opgelet : er zijn nog betalingen die niet verwijzen naar een factuur of creditnota")
                              : S("Opgelet : binnen hoofdgroep %1 zijn er nog betalingen die niet verwijzen naar een "
                                  "factuur of creditnota")
                                    .arg(FHoofdgroepCode);
    // The second arg works on its own sentence before the pieces are joined, so a percent sign in
    // a group or book code cannot be taken for a placeholder.
    Qumodlg::ShowMessage(begin +
                         S(" voor een totaal bedrag van %1 EUR. Zie het programma Betalingen-Per betaling-Afdruk "
                           "openstaande betalingen.\n\n")
                             .arg(Sysutils::FormatCurr(S("#,##0.00"), som)) +
                         S("Gelieve eventueel eerst af te punten.\n\n") + lijst);
}

// Removes rows of this job. The action in slot 39 tells the job which clean-up is meant: 1 for a
// new book list or closing, 2 before printing, 5 around mailing and export. The slot keeps that
// value afterwards, so a new action has to be set before the next ExecuteJob, as VulJobData does.
void TOpvangForm::SchoonJob(int actie)
{
    if (FJobId == -1)
        return;
    FJobData[39] = actie;
    CleanJob(cJobOpvang, FJobId, CreateJobData(FJobData));
}

// Reports a failed check and returns false in every case, so a caller can write "return
// Faal(...)". The page is opened before the focus is set, because a field on a hidden page cannot
// show it. The message comes last, leaving the user in the right field when it closes.
bool TOpvangForm::Faal(const QString& message, int page, QWidget* focus)
{
    PCMain->setCurrentIndex(page);
    if (focus)
        focus->setFocus();
    Qumodlg::ShowMessage(message);
    return false;
}

// Checks an optional amount; with the box unchecked the field is not looked at. Dots become
// commas, "12.50" turning into "12,50", and the result is written back because VulJobData sends
// the text of the field.
bool TOpvangForm::TestBedrag(QCheckBox* box, QLineEdit* edit, const QString& naam, bool gemiddeld)
{
    if (!box->isChecked())
        return true;
    QString tekst = edit->text();
    tekst.replace(QLatin1Char('.'), QLatin1Char(','));
    edit->setText(tekst);
    Currency bedrag;
    try {
        bedrag = Sysutils::StrToCurr(tekst);
    } catch (const std::exception& e) {
        return Faal(S("Ongeldig %1 (%2)").arg(naam, Foutmelding(e)), pgSelecties, edit);
    }
    // Currency() is zero, so zero itself is refused too.
    if (bedrag <= Currency())
        return Faal(S("Het %1 moet groter zijn dan nul").arg(naam), pgSelecties, edit);
    // The average may not exceed the legal day rate on the first day of the start month: 2023 and
    // 3 give 01/03/2023. An unreadable year or month skips this comparison, which is why Controles
    // validates the period before it asks for this test.
    if (gemiddeld) {
        int jaar = 0, maand = 0;
        if (Sysutils::TryStrToInt(EVanJaar->text().trimmed(), jaar) &&
            Sysutils::TryStrToInt(EVanMaand->text().trimmed(), maand) && maand >= 1 && maand <= 12) {
            const QDate dag(jaar, maand, 1);
            const Currency max = Admtypes::ZoekMaxDagtariefKinderopvang(dag);
            if (bedrag > max)
                return Faal(S("Het gemiddeld bedrag per dag mag niet groter zijn dan het maximum dagtarief (%1 op %2)")
                                .arg(Sysutils::FormatCurr(S("0.00"), max), dag.toString(S("dd/MM/yyyy"))),
                            pgSelecties, edit);
        }
    }
    return true;
}

// Checks shared by printing, mailing and the export, so the XML file name must be valid even for a
// paper print. It stops at the first problem. Most failures return false, but a wrong extension
// raises an error instead.
bool TOpvangForm::Controles()
{
    const QString naam = EBestandsnaam->text();
    // The comparison is case-sensitive: a name ending in .XML is refused.
    if (!naam.endsWith(S(".xml")) || QFileInfo(naam).suffix() != S("xml")) {
        PCMain->setCurrentIndex(pgBelcotax);
        EBestandsnaam->setFocus();
        Qumoutils::RaiseClientError(S("Bestandsnaam moet .xml extensie hebben"));
    }
    if (const QString afd = EAfdelingsnummer->text().trimmed(); !afd.isEmpty()) {
        try {
            Sysutils::StrToInt(afd);
        } catch (const std::exception& e) {
            return Faal(S("Ongeldig %1 (%2)").arg(S("afdelingsnummer"), Foutmelding(e)), pgBelcotax, EAfdelingsnummer);
        }
    }
    if (!TestBedrag(CBMaximum, EMaximum, S("maximumbedrag"), false))
        return false;
    // The end of the period is checked before its start, so a mistake in both is reported for the
    // end first.
    const std::pair<QLineEdit*, QLineEdit*> paren[2] = {{ETotJaar, ETotMaand}, {EVanJaar, EVanMaand}};
    for (const auto& [jaar, maand] : paren) {
        try {
            Sysutils::StrToInt(jaar->text().trimmed());
        } catch (const std::exception& e) {
            return Faal(S("Ongeldig jaar (%1)").arg(Foutmelding(e)), pgSelecties, jaar);
        }
        int m = 0;
        try {
            m = Sysutils::StrToInt(maand->text().trimmed());
        } catch (const std::exception& e) {
            return Faal(S("Ongeldige maand (%1)").arg(Foutmelding(e)), pgSelecties, maand);
        }
        if (m < 1 || m > 12)
            return Faal(S("Ongeldige maand"), pgSelecties, maand);
    }
    // Comes last on purpose: the average is compared with the rate of the start month, which the
    // loop above has just validated.
    return TestBedrag(CBGemiddeld, EGemiddeld, S("gemiddeld bedrag per dag"), true);
}

// Checks that the period is complete and runs forward. Empty fields stop at once; in the later
// steps each wrong field gets its own message.
bool TOpvangForm::TestPeriode()
{
    for (QLineEdit* e : {EVanJaar, EVanMaand, ETotJaar, ETotMaand})
        if (e->text().trimmed().isEmpty()) {
            Faal(S("Gelieve 'Vanaf jaar en maand ' en 'Tot met jaar en maand' volledig in te vullen"), pgSelecties, e);
            return false;
        }
    bool goed = true;
    int waarden[4] = {0, 0, 0, 0};
    QLineEdit* edits[4] = {EVanJaar, EVanMaand, ETotJaar, ETotMaand};
    // No early exit, so several unreadable fields are all reported and the last of them keeps the
    // focus. The values are compared only when all four could be read.
    for (int i = 0; i < 4; ++i) {
        try {
            waarden[i] = Sysutils::StrToInt(edits[i]->text().trimmed());
        } catch (const std::exception& e) {
            goed = Faal(Foutmelding(e), pgSelecties, edits[i]);
        }
    }
    if (!goed)
        return false;
    // Positions 1 and 3 are the months; 0 and 2 are the years.
    for (int i : {1, 3})
        if (waarden[i] < 1 || waarden[i] > 12)
            goed = Faal(S("Maand is niet correct ingevuld"), pgSelecties, edits[i]);
    // Months count only within the same year. From 11/2022 to 2/2023 is accepted on the year
    // alone, 5/2023 to 3/2023 is refused, and a period of a single month is allowed.
    if (waarden[2] < waarden[0])
        goed = Faal(S("'Vanaf' jaar > 'Tot met' jaar"), pgSelecties, ETotJaar);
    else if (waarden[2] == waarden[0] && waarden[3] < waarden[1])
        goed = Faal(S("'Vanaf' jaar en maand > 'Tot met' jaar en maand"), pgSelecties, ETotMaand);
    return goed;
}

// Manual entry concerns one child, so a tax attest in that mode needs a chosen child. Control
// lists and automatic attests pass.
bool TOpvangForm::TestManueel(const QString& naam)
{
    if (!naam.startsWith(S(cFiscaalAttest)) || CBManueel->currentIndex() != 0)
        return true;
    if (FKind != -1)
        return true;
    return Faal(S("Gelieve een leerling te selecteren op het tabblad 'Manuele ingave...'"), pgManueel, ECode2);
}

// Requires at least one financial and one sales book among the selected rows. As a side effect it
// puts the selected codes in FTitel, which AfdrukParameters later prints as the second title.
bool TOpvangForm::TestDetailboek()
{
    // An edit still open in the grid is posted first, so that the loop and the job see the latest
    // selection.
    if (CDSBoeken->Active() && (CDSBoeken->State() == dsEdit || CDSBoeken->State() == dsInsert))
        CDSBoeken->Post();
    QStringList codes;
    // Type "9" counts as a financial book and any other type as a sales book.
    bool financieel = false, verkoop = false;
    if (CDSBoeken->Active()) {
        // The loop moves through the whole data set. The bookmark brings the user's row back, and
        // the disabled controls keep the grid from scrolling along.
        const TBookmark plaats = CDSBoeken->GetBookmark();
        CDSBoeken->DisableControls();
        for (CDSBoeken->First(); !CDSBoeken->Eof(); CDSBoeken->Next()) {
            if (CDSBoeken->FieldByName(S("J_BOOLEAN1"))->AsString() != S("+"))
                continue;
            codes << CDSBoeken->FieldByName(S("DB_CODE"))->AsString();
            (CDSBoeken->FieldByName(S("TYPEDETAILBOEK"))->AsString() == S("9") ? financieel : verkoop) = true;
        }
        CDSBoeken->GotoBookmark(plaats);
        CDSBoeken->EnableControls();
    }
    // Codes are joined in list order, for example "A1, B2".
    FTitel = codes.join(S(", "));
    // The three tests stand apart, so with nothing selected the user gets all three messages in
    // turn.
    bool goed = true;
    if (codes.isEmpty())
        goed = Faal(S("Gelieve een detailboek te selecteren"), pgDetailboeken, GRBoeken);
    if (!financieel)
        goed = Faal(S("Gelieve minstens één financieel detailboek te selecteren"), pgDetailboeken, GRBoeken);
    if (!verkoop)
        goed = Faal(S("Gelieve minstens één detailboek verkopen te selecteren"), pgDetailboeken, GRBoeken);
    return goed;
}

// Fills all 42 slots for the next ExecuteJob. The period must have passed TestPeriode, as StrToInt
// raises an error on bad text, and BoekenLijst must have sized the list. Call it after SchoonJob,
// which leaves its own action in slot 39.
void TOpvangForm::VulJobData(const QString& naam, bool belcotax)
{
    const bool manueel = CBManueel->currentIndex() == 0;
    FJobData[0] = Sysutils::StrToInt(EVanJaar->text().trimmed());
    FJobData[1] = Sysutils::StrToInt(EVanMaand->text().trimmed());
    FJobData[2] = Sysutils::StrToInt(ETotJaar->text().trimmed());
    FJobData[3] = Sysutils::StrToInt(ETotMaand->text().trimmed());
    FJobData[4] = FHoofdgroep;
    for (int i = 0; i < 6; ++i)
        FJobData[5 + i] = EPos[i]->text();
    // An empty maximum rate arrives as 0.
    FJobData[11] = MaxDagtariefInCent(FMaxDagtarief);
    FJobData[12] = CBMaxLeeftijd->currentIndex() == 0;
    FJobData[13] = CBOpenstaand->currentIndex() == 0;
    const int deel = CBAfdrukAttest->currentIndex();
    FJobData[14] = belcotax ? 2 : deel == 0 ? 3 : deel == 1 ? 0 : 2;
    // Each period spreads over five slots. Period i = 1 uses 17 and 18 for its dates, 24 for the
    // days, 28 for the rate and 32 for the amount. Days and rate travel as text, but an amount
    // that is empty or unreadable becomes 0.
    for (int i = 0; i < 4; ++i) {
        FJobData[15 + 2 * i] = DatumWaarde(DEVan[i]);
        FJobData[16 + 2 * i] = DatumWaarde(DETot[i]);
        FJobData[23 + i] = EDagen[i]->text();
        FJobData[27 + i] = EDagtarief[i]->text();
        FJobData[31 + i] = Sysutils::StrToFloatDef(EOntvangen[i]->text(), 0);
    }
    FJobData[35] = Sysutils::StrToFloatDef(ETotaal->text(), 0);
    // The XML file covers all children, so a child chosen for printing is left out of the job by
    // sending -1.
    FJobData[36] = belcotax ? -1 : FKind;
    FJobData[37] = FKindNaamSort;
    FJobData[38] = Adminprefs::WerkDatum().date();
    int actie = ActieVoorRapport(naam, manueel);
    // The export uses the automatic attest, also when the screen stands on manual entry.
    if (belcotax && actie == 6)
        actie = 5;
    FJobData[39] = actie;
    // "-1" tells the job that the limit is not in use; text left behind in a disabled field is
    // thus ignored.
    FJobData[40] = CBGemiddeld->isChecked() ? EGemiddeld->text() : S("-1");
    FJobData[41] = CBMaximum->isChecked() ? EMaximum->text() : S("-1");
}

// Builds the "name=value" lines for the report. Names must match what the report files ask for.
// Free text goes through MakeReportParam, while dates and numbers are added directly.
QStringList TOpvangForm::AfdrukParameters(const QString& reportName)
{
    QStringList p;
    p << S("J_JobId=") + QString::number(FJobId);
    p << S("Datum=") + DEAfdruk->text();
    p << S("Jaar=") + EVanJaar->text();
    for (int i = 0; i < 6; ++i)
        p << S(cOpvangParams[i]) + S("=") + Omrekening::MakeReportParam(EOpvang[i]->text());
    // At most one of Erkend1 to Erkend4 is "+"; with index 2 chosen that is Erkend3.
    for (int i = 0; i < 4; ++i)
        p << S("Erkend%1=").arg(i + 1) + (CBErkenning->currentIndex() == i ? S("+") : S("-"));
    // Trimming turns the single space of an empty date field into an empty value.
    p << S("GeldigVan=") + DEGeldigVan->text().trimmed();
    p << S("GeldigTot=") + DEGeldigTot->text().trimmed();
    // The added space means that even an empty certification field gives the report a value of one
    // character.
    for (int i = 0; i < 6; ++i)
        p << S(cCertSleutels[i]) + S("=") + Omrekening::MakeReportParam(ECertificering[i]->text()) + S(" ");
    p << S("GemachtigdeHandtekeningPlaats=") + Omrekening::MakeReportParam(EPlaats->text());
    p << S("GemachtigdeHandtekeningDatum=") + DEHandtekening->date().toString(S("dd/MM/yyyy"));
    p << S("GemachtigdeNaam=") + Omrekening::MakeReportParam(ENaamGemachtigde->text());
    p << S("GemachtigdeHoedanigheid=") + Omrekening::MakeReportParam(EHoedanigheid->text());
    p << S("Titel=") + Omrekening::MakeReportParam(reportName);
    p << S("Titel2=") + Omrekening::MakeReportParam(FTitel);
    // Uses the same "alfabetisch" test as the sort in DoPrint. Keep the two alike, or the order
    // the report expects will differ from the order of the rows.
    p << S("J_Text6LL_NaamSort=") +
             (reportName.contains(S("alfabetisch")) ? S("LL_NaamSort") : S("J_Text6, LL_NaamSort"));
    return p;
}

// Prepares the job rows for a print. The checks run from cheap to broad and stop at the first
// failure; the old rows are then cleaned before new ones are made, so a second print does not find
// those of the first.
bool TOpvangForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // A mailing run prints from the rows its preparation made.
    if (FMailer->Sending())
        return true;
    if (!Controles() || !TestPeriode() || !TestManueel(reportName) || !TestDetailboek())
        return false;
    SchoonJob(2);
    VulJobData(reportName, false);
    ExecuteJob(cJobOpvang, FJobId, CreateJobData(FJobData));
    return true;
}

// FRapport was set by DoPrint, since this hook does not receive the report name itself.
void TOpvangForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    params << AfdrukParameters(FRapport);
}

// The print manager gets the chance to choose between a report file of its own and the one built
// into the program under the resource path. Without a manager the plain name is returned.
QString TOpvangForm::GetReportFileName(const QString& reportName)
{
    const QString bestand = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

// Opens the attest and line data on the job rows and then lets the base class print. The report
// name is stored first because the parameter hook needs it. Outside a mailing, -1 and two empty
// names ask for all attests.
void TOpvangForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName)
{
    FRapport = reportName;
    // The payer of the mail being sent, or every attest; those that go out
    // by mail stay off the paper print unless asked for.
    int kind = -1;
    QString naam, voornaam;
    if (FMailer->Sending() && CDSMail->Active() && !CDSMail->IsEmpty()) {
        kind = CDSMail->FieldByName(S("J_INTEGER2"))->AsInteger();
        naam = CDSMail->FieldByName(S("LL_LASTENDRAGER_NAAM"))->AsString();
        voornaam = CDSMail->FieldByName(S("LL_LASTENDRAGER_VOORNAAM"))->AsString();
    }
    // Rows meant for mail are included while mailing, when the user ticked the box, or for a
    // control list. Only a paper print of the tax attest with the box unticked sends 0.
    const bool metMail = FMailer->Sending() || CBOokAfdrukken->isChecked() || !reportName.startsWith(S(cFiscaalAttest));
    // J_ID closes both orders, so children with the same name keep a fixed sequence.
    const QString volgorde = reportName.contains(S("alfabetisch")) ? S("LL_NAAMSORT;J_ID") : S("J_TEXT6;LL_NAAMSORT;J_ID");
    CDSAttest->Close();
    CDSAttest->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSAttest->ParamByName(S("KIND"))->SetValue(kind);
    CDSAttest->ParamByName(S("LDNAAM"))->SetValue(naam);
    CDSAttest->ParamByName(S("LDVOORNAAM"))->SetValue(voornaam);
    CDSAttest->ParamByName(S("METMAIL"))->SetValue(metMail ? 1 : 0);
    CDSAttest->Open();
    CDSAttest->Sort(volgorde);
    CDSAttest->First();
    CDSLijnen->Close();
    CDSLijnen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSLijnen->Open();
    // Attests and lines get the same order, so the report meets the lines in the sequence of the
    // attests they belong to.
    CDSLijnen->Sort(volgorde);
    CDSLijnen->First();
    TQumoDBForm::DoPrint(reportName, mode, format, fileName);
}

// Makes both data sets known to the report besides those of the base class.
QList<TDataSet*> TOpvangForm::ExtraReportDataSets() const
{
    return {CDSAttest, CDSLijnen};
}

// Central place for changing the chosen child. It keeps FKind, the fields on both tabs and the
// name in the tooltips equal, so automatic and manual entry refer to the same child. An id of -1
// means no child and empties the code fields.
void TOpvangForm::ZetKind(int id, const QString& naam, const QString& voornaam, const QString& naamSort)
{
    FKind = id;
    if (id != -1)
        FKindNaamSort = naamSort;
    const QString code = id == -1 ? QString() : QString::number(id);
    for (QLineEdit* e : {ECode, ECode2}) {
        // Signals are held back so that filling in the code does not look like typing by the user.
        e->blockSignals(true);
        e->setText(id == -1 ? QString() : naam.isEmpty() ? code : code);
        e->blockSignals(false);
    }
    EVoornaam->setText(voornaam);
    EVoornaam2->setText(voornaam);
    ECode->setToolTip(naam);
    ECode2->setToolTip(naam);
}

// Looks up a child by number and takes over its names. A number without a match clears the choice,
// so an old child cannot stay selected behind a wrong code.
void TOpvangForm::KiesKind(int id)
{
    CDSKind->Close();
    CDSKind->ParamByName(S("LL_ID"))->SetValue(id);
    CDSKind->Open();
    if (CDSKind->IsEmpty()) {
        ZetKind(-1, QString(), QString(), QString());
        return;
    }
    ZetKind(CDSKind->FieldByName(S("LL_ID"))->AsInteger(), CDSKind->FieldByName(S("LL_NAAM"))->AsString(),
            CDSKind->FieldByName(S("LL_VOORNAAM"))->AsString(), CDSKind->FieldByName(S("LL_NAAMSORT"))->AsString());
}

// Both search buttons end up here. The open tab decides which pair of fields gives the search
// window its starting values, and ZetKind then fills both pairs.
void TOpvangForm::ZoekKind()
{
    const bool manuelePagina = PCMain->currentIndex() == pgManueel;
    TZoekLeerlingForm zoek(this);
    // The window lives on the stack, so Qt must not delete it when it closes; the results are also
    // read after that moment.
    zoek.setAttribute(Qt::WA_DeleteOnClose, false);
    zoek.SetConnection(GetConnection());
    zoek.fNaam = (manuelePagina ? ECode2 : ECode)->text();
    zoek.fVoornaam = (manuelePagina ? EVoornaam2 : EVoornaam)->text();
    // Cancelling, or closing without a choice, keeps the current child.
    if (zoek.ShowModal() != mrOk || zoek.ZfLL_ID == -1)
        return;
    ZetKind(zoek.ZfLL_ID, zoek.ZfNaam, zoek.ZfVoornaam, zoek.ZfNaamSort);
}

// Handles a code the user typed. An empty field clears the child, and the number of the current
// child needs no new lookup. Text that is not a whole number is looked up as -1.
void TOpvangForm::CodeVerlaten(QLineEdit* edit)
{
    const QString code = edit->text().trimmed();
    if (code.isEmpty()) {
        ZetKind(-1, QString(), QString(), QString());
        return;
    }
    if (FKind != -1 && code == QString::number(FKind))
        return;
    bool ok = false;
    const int id = code.toInt(&ok);
    KiesKind(ok ? id : -1);
}

// Manual entry and the Belcotax export exclude each other, so one tab appears when the other goes.
// The errors tab depends on the Belcotax tab being visible and is therefore updated last.
void TOpvangForm::ManueelGewijzigd()
{
    const bool manueel = CBManueel->currentIndex() == 0;
    PCMain->setTabVisible(pgManueel, manueel);
    PCMain->setTabVisible(pgBelcotax, !manueel);
    ToonBelcotaxPaginas();
}

// Shows the errors tab only when there are errors and the export tab itself is available.
void TOpvangForm::ToonBelcotaxPaginas()
{
    PCMain->setTabVisible(pgErrors, !FErrors.isEmpty() && PCMain->isTabVisible(pgBelcotax));
}

// The maximum amount can be used only together with the average amount, so clearing the average
// also clears and locks the maximum.
void TOpvangForm::CheckBoxRegels()
{
    const bool gemiddeld = CBGemiddeld->isChecked();
    EGemiddeld->setEnabled(gemiddeld);
    CBMaximum->setEnabled(gemiddeld);
    // Unchecking fires toggled and runs this method once more. That inner run finds the box
    // unchecked, so it goes no deeper, and both runs end with the same state.
    if (!gemiddeld && CBMaximum->isChecked())
        CBMaximum->setChecked(false);
    EMaximum->setEnabled(gemiddeld && CBMaximum->isChecked());
}

void TOpvangForm::InkomstenjaarGewijzigd()
{
    EBestandsnaam->setText(BestandsnaamVoorstel(EBestandsnaam->text(), SEInkomstenjaar->value(), ExportMap()));
}

// Derives the state of the buttons and the overview tab from the form's fields. Call it after each
// change to FOverzichtOpen, FGeselecteerd or the period, as nothing else refreshes them.
void TOpvangForm::ActieUpdate()
{
    bool gevuld = true;
    for (QLineEdit* e : {EVanJaar, EVanMaand, ETotJaar, ETotMaand})
        gevuld = gevuld && !e->text().trimmed().isEmpty();
    // A new preparation is blocked while an overview is open, because it would replace the job
    // rows that the overview shows.
    BVoorbereiden->setEnabled(gevuld && !FOverzichtOpen);
    const bool rijen = FOverzichtOpen && CDSMail->Active() && !CDSMail->IsEmpty();
    BAlles->setEnabled(rijen);
    BNiets->setEnabled(rijen);
    BVerzenden->setEnabled(rijen && !FGeselecteerd.isEmpty() && !FMailer->Sending());
    BAnnuleren->setEnabled(FOverzichtOpen);
    PCMain->setTabEnabled(pgOverzicht, FOverzichtOpen);
}

bool TOpvangForm::IsGeselecteerd() const
{
    return CDSMail->Active() && !CDSMail->IsEmpty() &&
           FGeselecteerd.contains(CDSMail->FieldByName(S("J_ID"))->AsLargeInt());
}

// Marks or unmarks the current row. Refresh recalculates the visible mark, and Locate returns to
// the row in case the refresh moved the cursor.
void TOpvangForm::SelecteerRij(bool aan)
{
    if (!CDSMail->Active() || CDSMail->IsEmpty())
        return;
    const qint64 id = CDSMail->FieldByName(S("J_ID"))->AsLargeInt();
    if (aan)
        FGeselecteerd.insert(id);
    else
        FGeselecteerd.remove(id);
    CDSMail->Refresh();
    CDSMail->Locate(S("J_ID"), id);
    ActieUpdate();
}

// Starts from an empty set, so the set holds exactly the rows of the open overview or nothing. The
// grid ends on its first row.
void TOpvangForm::SelecteerAlles(bool aan)
{
    FGeselecteerd.clear();
    if (aan && CDSMail->Active())
        for (CDSMail->First(); !CDSMail->Eof(); CDSMail->Next())
            FGeselecteerd.insert(CDSMail->FieldByName(S("J_ID"))->AsLargeInt());
    if (CDSMail->Active()) {
        CDSMail->Refresh();
        CDSMail->First();
    }
    ActieUpdate();
}

// Makes the attests that can be mailed and opens the overview. The mailer is tested first, so a
// user without a suitable mail type is stopped before any job work is done.
void TOpvangForm::VoorbereidenMail()
{
    if (!FMailer->HasDirectMailer(S("Elektronisch versturen van opvangattesten kan enkel met volgende types:")))
        return;
    if (!Controles() || !TestPeriode() || !TestManueel(S(cFiscaalAttest)) || !TestDetailboek())
        return;
    SchoonJob(5);
    VulJobData(S(cFiscaalAttest), false);
    ExecuteJob(cJobOpvang, FJobId, CreateJobData(FJobData));
    // Row numbers from an earlier preparation say nothing about the new rows.
    FGeselecteerd.clear();
    CDSMail->Close();
    CDSMail->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSMail->Open();
    // With nothing to send, FOverzichtOpen stays false and the overview remains closed.
    if (CDSMail->IsEmpty()) {
        CDSMail->Close();
        Qumodlg::ShowMessage(S("Er zijn geen opvangattesten die aan uw selectie voldoen."));
        PCMain->setCurrentIndex(pgSelecties);
        return;
    }
    // ActieUpdate enables the overview tab, so it runs before the switch to that tab.
    FOverzichtOpen = true;
    ActieUpdate();
    PCMain->setCurrentIndex(pgOverzicht);
}

// Ends a mailing, both for the cancel button and after Verzenden. It closes the data set before
// the job rows behind it are removed, and then makes a new preparation possible.
void TOpvangForm::AnnulerenMail()
{
    FOverzichtOpen = false;
    FGeselecteerd.clear();
    CDSMail->Close();
    SchoonJob(5);
    ActieUpdate();
    PCMain->setCurrentIndex(pgSelecties);
}

// Sends one mail per selected row, with the attest as a PDF attachment. Creating the attachment
// prints a report through this same form, so the sending state and the current row of CDSMail
// steer DoBeforePrint and DoPrint meanwhile.
void TOpvangForm::Verzenden()
{
    if (FMailer->Sending() || FGeselecteerd.isEmpty())
        return;
    // The row numbers are collected beforehand, in the order of the grid, because the loop below
    // moves the cursor itself.
    QList<qint64> rijen;
    for (CDSMail->First(); !CDSMail->Eof(); CDSMail->Next())
        if (FGeselecteerd.contains(CDSMail->FieldByName(S("J_ID"))->AsLargeInt()))
            rijen << CDSMail->FieldByName(S("J_ID"))->AsLargeInt();
    // Its destructor restores the screen and the mailer on every way out, also when a mail raises
    // an error.
    struct TEinde
    {
        TOpvangForm* Form;
        ~TEinde()
        {
            Form->PBMail->setVisible(false);
            Form->FMailer->StopSending();
            Qumostatus::PopCursor();
        }
    };
    // The attachments are printed while sending: the switch of fonts in
    // exported PDF files comes back as it was, also when a mail fails.
    struct TLettertypes
    {
        bool Waarde = Reportoutput::ExportEmbeddedFonts();
        ~TLettertypes() { Reportoutput::SetExportEmbeddedFonts(Waarde); }
    } lettertypes;
    Qumostatus::PushCursor();
    // From here on DoBeforePrint skips its checks and keeps the prepared rows, and DoPrint limits
    // itself to one payer.
    FMailer->StartSending();
    {
        // This block ends the sending state before AnnulerenMail runs, since that method updates
        // buttons which look at it.
        TEinde einde{this};
        PBMail->setMaximum(static_cast<int>(rijen.size()));
        PBMail->setValue(0);
        PBMail->setVisible(true);
        for (const qint64 id : std::as_const(rijen)) {
            // Besides supplying the mail texts, the current row tells DoPrint whose attest to
            // print. A row that can no longer be found is skipped.
            if (!CDSMail->Locate(S("J_ID"), id))
                continue;
            // Reads from the current row at the moment of the call, so it belongs after Locate.
            const auto veld = [this](const char* naam) { return CDSMail->FieldByName(S(naam))->AsString(); };
            const QString volgnr = veld("VOLGNR");
            const QString naam = veld("LL_NAAM").trimmed();
            const QString voornaam = veld("LL_VOORNAAM").trimmed();
            FMailer->Addrecipient(veld("LL_LASTENDRAGER_EMAIL"), veld("LL_LASTENDRAGER_VOORNAAM"),
                                  veld("LL_LASTENDRAGER_NAAM"), true);
            FMailer->SetSubject(S("Opvangattest %1 - %2 %3").arg(volgnr, naam, voornaam));
            FMailer->SetBody({S("Beste,"), QString(),
                              S("Gelieve in bijlage het opvangattest te vinden voor %1 %2").arg(naam, voornaam),
                              QString(), S("Datum: %1").arg(DEAfdruk->text()),
                              S("Volgnr van het fiscaal attest: %1").arg(volgnr)});
            // Prints the attest for this row as PDF and adds it under the attest's own sequence
            // number: number 12 gives Opvangattest-12.pdf.
            FMailer->CreateAtt(S(cAttestPerKlasgroep), S("PDF"), false, S("opv"), S("Opvangattest-%1.pdf").arg(volgnr));
            // The example is shown until the user has confirmed it, so normally just for the first
            // mail. Without confirmation the whole run stops before this mail is sent.
            if (!FMailer->ExampleConfirmed())
                FMailer->ShowExample(true, true);
            if (!FMailer->ExampleConfirmed())
                break;
            FMailer->SendMail();
            PBMail->setValue(PBMail->value() + 1);
            // Lets the progress bar repaint, but holds back clicks and keys so the user cannot
            // start something else on the form halfway through.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        FMailer->ShowMailResult(S("Opvangattesten"));
    }
    // The overview closes after the run, whether or not every selected mail went out.
    AnnulerenMail();
}

// Puts back the sender data read from the settings, without reading the settings file again.
void TOpvangForm::LaadAfzenderUitInstellingen()
{
    for (int i = 0; i < 10; ++i)
        EAfzender[i]->setText(FAfzenderInstellingen[i]);
}

// Fills the sender fields from one of two sources: the saved settings, or the governing body of
// the main group. For the database the fields are emptied first, so missing data shows as empty
// and not as leftovers of another group.
void TOpvangForm::VulAfzender()
{
    if (!CBUitDatabase->isChecked()) {
        LaadAfzenderUitInstellingen();
        return;
    }
    for (QLineEdit* e : EAfzender)
        e->clear();
    if (FHoofdgroep < 0)
        return;
    CDSInrichtendeMacht->Close();
    CDSInrichtendeMacht->ParamByName(S("MG_ID"))->SetValue(FHoofdgroep);
    CDSInrichtendeMacht->Open();
    if (CDSInrichtendeMacht->IsEmpty())
        return;
    // Nine columns in the order of EAfzender[0] to [8]. The tenth field, the contact person, comes
    // from the loop below.
    const char* velden[9] = {"IM_ONDERNEMINGSNUMMER", "IM_NAAMOFFICIEEL", "IM_STRAAT", "IM_STRAATNR", "IM_STRAATBUS",
                             "IM_POSTNUMMER", "IM_GEMEENTE", "IM_TELEFOON", "IM_EMAIL"};
    for (int i = 0; i < 9; ++i)
        EAfzender[i]->setText(CDSInrichtendeMacht->FieldByName(S(velden[i]))->AsString());
    // The address comes from the first record, but the contact is searched through all records.
    // The first one of type VERTIM or VOLMIN wins; if there is none the field stays empty.
    for (CDSInrichtendeMacht->First(); !CDSInrichtendeMacht->Eof(); CDSInrichtendeMacht->Next()) {
        const QString type = CDSInrichtendeMacht->FieldByName(S("MC_TYPE"))->AsString();
        if (type == S("VERTIM") || type == S("VOLMIN")) {
            EAfzender[9]->setText(CDSInrichtendeMacht->FieldByName(S("MC_NAAM"))->AsString() + S("  ") +
                                  CDSInrichtendeMacht->FieldByName(S("MC_VOORNAAM"))->AsString());
            break;
        }
    }
}

// Makes the Belcotax file: checks, fresh job rows, then a writer that gets the sender, the
// childcare organisation and the certifying body. The job rows are needed only for the file and
// are cleaned at the end.
void TOpvangForm::MaakBelcotax()
{
    if (!TestDetailboek() || !Controles())
        return;
    if (!TestPeriode())
        return;
    SchoonJob(5);
    VulJobData(S(cFiscaalAttest), true);
    ExecuteJob(cJobOpvang, FJobId, CreateJobData(FJobData));
    bool gemaakt = false;
    {
        TBelcoTax writer;
        writer.SetBelcotaxJobID(FJobId);
        writer.SetInkomstenjaar(SEInkomstenjaar->value());
        writer.SetFileName(EBestandsnaam->text());
        writer.SetTaalcode(S("1"));
        // Index 0 to 3 becomes code 1 to 4.
        writer.SetCertificatie(CBErkenning->currentIndex() + 1);
        writer.SetCertificatieNaam(ECertificering[0]->text());
        writer.SetCertificatieOndernemingsnummer(ECertificering[1]->text());
        writer.SetCertificatieStraat(ECertificering[2]->text());
        writer.SetCertificatieNummer(ECertificering[3]->text());
        writer.SetCertificatiePostcode(ECertificering[4]->text());
        writer.SetCertificatieGemeente(ECertificering[5]->text());
        TVerzendingBeginRecord v;
        v.AanmaakDatum = QDate::currentDate();
        v.Ondernemingsnummer = EAfzender[0]->text();
        v.Naam = EAfzender[1]->text();
        v.Straat = EAfzender[2]->text();
        v.Nummer = EAfzender[3]->text();
        v.Bus = EAfzender[4]->text();
        v.Postcode = EAfzender[5]->text();
        v.Gemeente = EAfzender[6]->text();
        v.Telefoon = EAfzender[7]->text();
        v.Email = EAfzender[8]->text();
        v.Contactpersoon = EAfzender[9]->text();
        writer.SetVerzendingBeginRecord(v);
        // The organisation comes from the "Gegevens vak I" tab. Index 1 of that address is the
        // enterprise number and index 2 the street, following cAdresLabels.
        TAangifteBeginRecord a;
        a.Ondernemingsnummer = EOpvang[1]->text();
        a.Afdelingsnummer = EAfdelingsnummer->text();
        a.Naam = EOpvang[0]->text();
        a.Straat = EOpvang[2]->text();
        a.Nummer = EOpvang[3]->text();
        a.Postcode = EOpvang[4]->text();
        a.Gemeente = EOpvang[5]->text();
        writer.SetAangifteBeginRecord(a);
        // Errors of an earlier attempt are dropped before the writer adds new ones; this list
        // later decides about the tab, the save button and the message.
        FErrors.clear();
        CDSFiche->Close();
        CDSFiche->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        // The data set is handed over closed, with just its job number filled in. The result and
        // the error list are separate outcomes: a file can be made while some fiches failed.
        gemaakt = writer.CreateBelcotaxXML(TBelcotaxType::btKinderopvang, *CDSFiche, FErrors);
    }
    // The list keeps its selected line and its top line where it can.
    const int geselecteerd = LBErrors->currentRow();
    // Taken before the list is cleared, because clearing loses both positions.
    const QModelIndex boven = LBErrors->indexAt(QPoint(0, 0));
    const int bovenste = boven.isValid() ? boven.row() : -1;
    LBErrors->clear();
    LBErrors->addItems(FErrors);
    // The errors tab has to be visible before it can be opened further down.
    ToonBelcotaxPaginas();
    BBewaar->setEnabled(!FErrors.isEmpty());
    if (FErrors.isEmpty()) {
        Qumodlg::ShowMessage(S("Het bestand werd met succes aangemaakt."));
    } else {
        QString voorstel = BestandsnaamVoorstel(EBestandsnaam->text(), SEInkomstenjaar->value(), ExportMap());
        // Proposes a text file next to the XML: kinderopvang-2023.xml gives
        // kinderopvang-2023_Errors.txt.
        voorstel.replace(S(".xml"), S("_Errors.txt"));
        EErrorBestand->setText(voorstel);
        PCMain->setCurrentIndex(pgErrors);
        LBErrors->setCurrentRow(geselecteerd >= 0 && geselecteerd < LBErrors->count() ? geselecteerd : 0);
        if (bovenste >= 0 && bovenste < LBErrors->count())
            LBErrors->scrollToItem(LBErrors->item(bovenste), QAbstractItemView::PositionAtTop);
        else
            LBErrors->scrollToTop();
        Qumodlg::ShowMessage((gemaakt ? S("Niet alle fiches konden gemaakt worden.")
                                      : S("De belcotax-XML kon niet gemaakt worden.")) +
                             S(cFoutenTab));
    }
    SchoonJob(5);
}

// Writes the errors one per line as UTF-8. QSaveFile replaces the target only when commit
// succeeds, so a failed write leaves an existing file as it was.
void TOpvangForm::BewaarErrors()
{
    if (FErrors.isEmpty())
        return;
    QSaveFile bestand(EErrorBestand->text());
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Text))
        Qumoutils::RaiseClientError(S("Kan het bestand %1 niet schrijven.").arg(EErrorBestand->text()));
    bestand.write((FErrors.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!bestand.commit())
        Qumoutils::RaiseClientError(S("Kan het bestand %1 niet schrijven.").arg(EErrorBestand->text()));
    Qumodlg::ShowMessage(S("Errorlijst succesvol bewaard"));
}

// A running mailing blocks closing, because its loop still uses the widgets and job rows of this
// form. Otherwise the rows are cleaned first, if a job was ever made.
bool TOpvangForm::CanClose()
{
    if (FMailer->Sending())
        return false;
    if (FJobId != -1)
        SchoonJob(1);
    return TQumoDBForm::CanClose();
}

QString TOpvangForm::SettingsSection() const
{
    return S(cInstellingen);
}

// Stores the input for the next session. DoRestoreQumoFormSettings reads the same keys, so a
// change in one needs the same change in the other.
void TOpvangForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The base class uses the section it is given; the fields of this screen go to the fixed
    // section "Attest".
    const QString s = S(cInstellingen);
    ini.WriteString(s, S("JaarVan"), EVanJaar->text());
    ini.WriteString(s, S("JaarTot"), ETotJaar->text());
    ini.WriteString(s, S("MaandVan"), EVanMaand->text());
    ini.WriteString(s, S("MaandTot"), ETotMaand->text());
    for (int i = 0; i < 6; ++i)
        ini.WriteString(s, S("Pos%1").arg(i + 1), EPos[i]->text());
    ini.WriteInteger(s, S("AfdrukAttest"), CBAfdrukAttest->currentIndex());
    ini.WriteString(s, S("Afdelingsnummer"), EAfdelingsnummer->text());
    ini.WriteBool(s, S("GemiddeldBedragGebruiken"), CBGemiddeld->isChecked());
    ini.WriteString(s, S("GemiddeldBedrag"), EGemiddeld->text());
    ini.WriteBool(s, S("MaximumBedragGebruiken"), CBMaximum->isChecked());
    ini.WriteBool(s, S("CBMaximumBedrag"), CBMaximum->isEnabled());
    ini.WriteBool(s, S("EMaximumBedrag"), EMaximum->isEnabled());
    ini.WriteString(s, S("MaximumBedrag"), EMaximum->text());
    for (int i = 0; i < 6; ++i)
        ini.WriteString(s, S(cOpvangSleutels[i]), EOpvang[i]->text());
    ini.WriteInteger(s, S("Erkenning"), CBErkenning->currentIndex());
    // An empty date is stored as an empty text, so 30/12/1899 does not end up in the settings.
    ini.WriteString(s, S("GeldigVan"), DEGeldigVan->date() == cNuldatum ? QString() : DEGeldigVan->text());
    ini.WriteString(s, S("GeldigTot"), DEGeldigTot->date() == cNuldatum ? QString() : DEGeldigTot->text());
    for (int i = 0; i < 6; ++i)
        ini.WriteString(s, S(cCertSleutels[i]), ECertificering[i]->text());
    ini.WriteString(s, S("HandtekeningGemachtigdePlaats"), EPlaats->text());
    // Written in a fixed format, the one that the restore method parses.
    ini.WriteString(s, S("HandtekeningGemachtigdeDatum"), DEHandtekening->date().toString(S("dd/MM/yyyy")));
    ini.WriteString(s, S("NaamGemachtigde"), ENaamGemachtigde->text());
    ini.WriteString(s, S("HoedanigheidGemachtigde"), EHoedanigheid->text());
    for (int i = 0; i < 10; ++i)
        ini.WriteString(s, S(cAfzenderSleutels[i]), EAfzender[i]->text());
}

// Reads the settings back. On first use the period is the whole of last year, months 1 to 12. The
// order matters in places, because setting a check box fires handlers that change other fields.
void TOpvangForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString s = S(cInstellingen);
    const QString vorigJaar = QString::number(QDate::currentDate().year() - 1);
    EVanJaar->setText(ini.ReadString(s, S("JaarVan"), vorigJaar));
    ETotJaar->setText(ini.ReadString(s, S("JaarTot"), vorigJaar));
    EVanMaand->setText(ini.ReadString(s, S("MaandVan"), S("1")));
    ETotMaand->setText(ini.ReadString(s, S("MaandTot"), S("12")));
    for (int i = 0; i < 6; ++i)
        EPos[i]->setText(ini.ReadString(s, S("Pos%1").arg(i + 1), QString()));
    CBAfdrukAttest->setCurrentIndex(ini.ReadInteger(s, S("AfdrukAttest"), 0));
    EAfdelingsnummer->setText(ini.ReadString(s, S("Afdelingsnummer"), QString()));
    CBGemiddeld->setChecked(ini.ReadBool(s, S("GemiddeldBedragGebruiken"), false));
    EGemiddeld->setText(ini.ReadString(s, S("GemiddeldBedrag"), QString()));
    // Has to follow the average box. Checking the maximum runs CheckBoxRegels, which would clear
    // it again if the average were still unchecked.
    CBMaximum->setChecked(ini.ReadBool(s, S("MaximumBedragGebruiken"), false));
    CBMaximum->setEnabled(ini.ReadBool(s, S("CBMaximumBedrag"), CBMaximum->isEnabled()));
    EMaximum->setEnabled(ini.ReadBool(s, S("EMaximumBedrag"), EMaximum->isEnabled()));
    EMaximum->setText(ini.ReadString(s, S("MaximumBedrag"), QString()));
    for (int i = 0; i < 6; ++i)
        EOpvang[i]->setText(ini.ReadString(s, S(cOpvangSleutels[i]), QString()));
    CBErkenning->setCurrentIndex(ini.ReadInteger(s, S("Erkenning"), 2));
    // An empty text leaves the field on the "no date" value it got from Datum.
    if (const QString v = ini.ReadString(s, S("GeldigVan"), QString()); !v.isEmpty())
        DEGeldigVan->setDate(QDate::fromString(v, S("dd/MM/yyyy")));
    if (const QString v = ini.ReadString(s, S("GeldigTot"), QString()); !v.isEmpty())
        DEGeldigTot->setDate(QDate::fromString(v, S("dd/MM/yyyy")));
    for (int i = 0; i < 6; ++i)
        ECertificering[i]->setText(ini.ReadString(s, S(cCertSleutels[i]), QString()));
    EPlaats->setText(ini.ReadString(s, S("HandtekeningGemachtigdePlaats"), QString()));
    {
        // A missing or unreadable date gives an invalid QDate, and then today is used as the date
        // of signature.
        const QDate d = QDate::fromString(ini.ReadString(s, S("HandtekeningGemachtigdeDatum"), QString()), S("dd/MM/yyyy"));
        DEHandtekening->setDate(d.isValid() ? d : QDate::currentDate());
    }
    ENaamGemachtigde->setText(ini.ReadString(s, S("NaamGemachtigde"), QString()));
    EHoedanigheid->setText(ini.ReadString(s, S("HoedanigheidGemachtigde"), QString()));
    // The sender values go to memory and not to the fields, so they can be put back when the user
    // switches the database option off.
    for (int i = 0; i < 10; ++i)
        FAfzenderInstellingen[i] = ini.ReadString(s, S(cAfzenderSleutels[i]), QString());
    // Runs after the loop above, because it copies those values to the fields unless the database
    // option is on.
    VulAfzender();
    // Run last, so the two check boxes have the final word on which amount fields are enabled.
    CheckBoxRegels();
    ActieUpdate();
}
