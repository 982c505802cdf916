/*
 * Shows a staff member's pay lines over a period, puts the coded fields of the current line into
 * words, compares with another month and keeps a note with a line. Opening the list reads the
 * period boxes into its parameters and then sets titles, pages and totals. Each move to another
 * line runs Scrolled, which refreshes the descriptions through the Betalingcodes functions.
 * FFilterChanged and FVergelijkChanged record that the boxes have changed since the last fetch and
 * enable the two fetch actions. FSoortSO remembers which of the two page sets is visible.
 */
#include "pay/Frmpersoneelbetalinginmaand.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPPersoneelBetalingInMaand";
constexpr auto cNotitieProvider = "DSPSchoolListingLijnExtra";

// A number read from a field's text; `standaard` when it is none.
int Getal(const TField* field, int standaard)
{
    // The whole trimmed text must be a number: " 7 " gives 7, while "7a" and an empty field give
    // standaard. The callers pass a fallback that has no description, so unreadable input ends as
    // an empty box.
    bool ok = false;
    const int value = field->AsString().trimmed().toInt(&ok);
    return ok ? value : standaard;
}

// Nothing is trimmed here, so blanks count as text. A numeric field that holds only blanks passes
// this test and then gets the fallback of Getal.
bool HeeftTekst(const TField* field)
{
    return !field->IsNull() && !field->AsString().isEmpty();
}

// The character at a 1-based position; null when the text is too short.
QChar Teken(const QString& text, int positie)
{
    // Position 3 of "1254" is index 2, the '5'. The null character returned for a short text
    // equals none of the table keys, so the lookups end in an empty description. positie must be
    // at least 1, as 0 would read index -1.
    return text.size() >= positie ? text.at(positie - 1) : QChar();
}

// One row of a table from number to description. The tables are searched from the front, so the
// order of rows would matter only if a number occurred twice.
struct TCode
{
    int Value;
    const char* Text;
};

// The array is taken by reference, so its length N comes from the table itself and a row can be
// added without adjusting a count. A number that is not in the table gives a null QString, which a
// text box shows as empty.
template <std::size_t N>
QString Zoek(const TCode (&table)[N], int value)
{
    for (const TCode& code : table)
        if (code.Value == value)
            return S(code.Text);
    return {};
}

// The same kind of row keyed by one character, for codes that sit at a fixed position in the
// SLD_ALLERLEI text. Keys are characters and not numbers: '0', not 0.
struct TTeken
{
    char Key;
    const char* Text;
};

// Searches as Zoek does, with the key widened to a QChar for the comparison. Keys must therefore
// stay within Latin-1.
template <std::size_t N>
QString ZoekTeken(const TTeken (&table)[N], QChar key)
{
    for (const TTeken& t : table)
        if (key == QLatin1Char(t.Key))
            return S(t.Text);
    return {};
}

// Lets a 5x code and its 6x partner be handled as one case, such as 55 and 65 in BetalingsCode and
// the Regeling functions.
bool In(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// The titles of the pay line's fields.
void Titels(TDataSet& dataSet)
{
    static const std::pair<const char*, const char*> titels[] = {
        {"SLD_ID", "Id"},
        {"SLD_VERANDERDOP", "Veranderd op"},
        {"SLD_PERSONEEL_FK", "Id Personeelslid"},
        {"SLD_SCHOOL_FK", "Id instelling"},
        {"SLD_BETALINGNUMMER", "Nummer betaling"},
        {"SLD_SO", "SO"},
        {"SLD_DA", "DA"},
        {"SLD_KANTLO", "Kantlo"},
        {"SLD_TEKBEG", "Tekbeg"},
        {"SLD_CODE", "Code"},
        {"SLD_CODESTOCKBER", "Code stockber"},
        {"SLD_ERROR", "Error"},
        {"SLD_PERIODEVAN", "Periode van"},
        {"SLD_PERIODETOT", "Periode tot"},
        {"SLD_PERIODETR", "Periode TR"},
        {"SLD_SOC", "SOC"},
        {"SLD_FU", "FU"},
        {"SLD_INDEX", "Index"},
        {"SLD_PTLCODE", "Code PTL"},
        {"SLD_PTLKINDEREN", "Kinderen PTL"},
        {"SLD_BS", "BS"},
        {"SLD_BAREMA", "Barema"},
        {"SLD_CATPERS", "Personeelscategorie"},
        {"SLD_PERCENTAGE", "Percentage"},
        {"SLD_CAR", "Car"},
        {"SLD_ANCIENMAAND", "Maanden anciënniteit"},
        {"SLD_ANCIENJAAR", "Jaren anciënniteit"},
        {"SLD_ANCIENBEP", "Bep anciënniteit"},
        {"SLD_OPDRACHTTELLER", "Opdrachtteller"},
        {"SLD_OPDRACHTNOEMER", "Opdrachtnoemer"},
        {"SLD_NRAGENT", "Nr agent"},
        {"SLD_C5565", "C5565"},
        {"SLD_TEKBER", "Tekber"},
        {"SLD_JAARWEDDE", "Jaarwedde"},
        {"SLD_BRUTOMAANDWEDDE", "Bruto maandwedde"},
        {"SLD_NATURA", "Natura"},
        {"SLD_HAARDSTANDTOELAGE", "Haard- en standtoelage"},
        {"SLD_FOP", "FOP"},
        {"SLD_RSZ", "RSZ"},
        {"SLD_TAKS", "Taks"},
        {"SLD_NBVKIND", "NBV/KIND"},
        {"SLD_TOTAALNETTO", "Totaal netto"},
        {"SLD_BELASTBAAR", "Belastbaar"},
        {"SLD_VAREJTVAKG", "VAR-EJT/VAKG"},
        {"SLD_PERCENTTAKS", "Percent taks"},
        {"SLD_IND", "Ind"},
        {"SLD_EINDDATUM", "Einddatum"},
        {"SLD_DATUMMUTATIE", "Datum mutatie"},
        {"SLD_SOORTMUTATIE", "Soort mutatie"},
        {"SLD_ALLERLEI", "Allerlei"},
        {"SLD_V105", "V105"},
        {"SLD_V106", "V106"},
        {"SLD_OA", "OA"},
        {"SLD_V0", "V0"},
        {"SLD_SCHOOLNR", "Instellingsnummer"},
        {"SLD_HOOFDSTRUCTUUR", "Hoofdstructuur"},
        {"SLD_VERANDERDDOOR", "Veranderd door"},
        {"SLD_OUDNUMMERMAAND", "Oud nummer maand"},
        {"SLD_OUDNUMMERJAAR", "Oud nummer jaar"},
        {"SLD_BETALINGSJAAR", "Jaar betaling"},
        {"SLD_BETALINGSMAAND", "Maand betaling"},
        {"SLD_TITULARIS", "Titularis"},
        {"SLD_REKENINGNUMMER", "Rekeningnummer"},
        {"SLD_JAARWEDDE100", "Jaarwedde-100"},
        {"SLD_CAO", "CAO"},
        {"SLD_REST", "REST"},
        {"SLD_OUDNUMMERNR", "Oudnummernr"},
        {"SLD_GESCHIL", "Geschil"},
        {"SLD_WSHOOFDDOSSIER", "ws hoofddossier"},
        {"SLD_WSDET", "ws det"},
        {"SLD_STRWS", "srt ws"},
        {"SLD_STATUTAIR", "Statutair"},
        {"SLD_SCHOOLGEO", "Geografisch nummer"},
        {"IS_CODE", "Code instelling"},
        {"IS_NAAMGEBRUIKER", "Naam instelling"},
        {"SLD_FLAGS", "Vlaggen"}};
    // Both the main list and the comparison list run this after they open. FindField is tested for
    // null, so a title whose field the provider does not deliver is passed over.
    for (const auto& [veld, titel] : titels)
        if (TField* field = dataSet.FindField(S(veld)))
            field->SetDisplayLabel(S(titel));
}

// These boxes are not bound to a field: Beschrijvingen has to fill them again for every line.
QLineEdit* Beschrijving(QWidget* parent, const char* name)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    edit->setReadOnly(true);
    return edit;
}

QLabel* Label(QWidget* parent, const char* name)
{
    auto* label = Named<QLabel>(S(name), parent);
    return label;
}

} // namespace

// --- the pay office's codes --------------------------------------------------

namespace Betalingcodes {

// The numbers 1 and 3 to 6 have no row and give no text, just like the -1 that Beschrijvingen
// passes for an unreadable value.
QString AncienniteitBepaling(int value)
{
    static const TCode table[] = {
        {0, "Gewoon geval"},
        {2, "Beperking anciënniteit voor geco's"},
        {7, "Beperking anciënniteit bij onvolledige opdracht"},
        {8, "De opgegeven anciënniteit wordt aangenomen"},
        {9, "Beperking anciënniteit bij onvolledige opdracht en 10 of meer jaren dienst"},
    };
    return Zoek(table, value);
}

QString FunctieStatuut(int value)
{
    static const char* const table[] = {"",
                                        "Hoofdambt tijdelijk 300ste",
                                        "Hoofdambt tijdelijk 10de",
                                        "Hoofdambt stagair",
                                        "Hoofdambt definitief",
                                        "Bijambt tijdelijk 300ste",
                                        "Bijambt tijdelijk 10de",
                                        "Bijambt stagair",
                                        "Bijambt definitief",
                                        "Cumul"};
    // The code is itself the index, so these bounds must follow the ten entries of the table: 4
    // gives "Hoofdambt definitief", while 10 or -1 would read outside the array without the test.
    // Code 0 has an empty entry and shows nothing.
    return value >= 0 && value <= 9 ? S(table[value]) : QString();
}

// Different codes can share a text, as 76 and 81 do, so a description cannot be turned back into
// its code.
QString SocialeZekerheid(int value)
{
    static const TCode table[] = {
        {0, "Betaald per 12de"},
        {3, "Betaald per 300ste"},
        {4, "Betaald per 300ste, inhouding FOP"},
        {5, "Betaald per 12de, inhouding FOP"},
        {6, "Betaald per 12de, inhouding WK-staat"},
        {76, "Betaald per 12de, inhouding geneeskundig. verzorging, uitkeringen, werkloosheid, pensioenen"},
        {81, "Betaald per 12de, inhouding geneeskundig. verzorging, uitkeringen, werkloosheid, pensioenen"},
        {83, "Betaald per 300ste, inhouding geneeskundig. verzorging, uitkeringen, werkloosheid, pensioenen"},
        {90, "Betaald per 12de, inhouding geneeskundig. verzorging"},
        {95, "Betaald per 12de, inhouding FOP, inhouding geneeskundig. verzorging"},
        {96, "Betaald per 12de, inhouding FOP, inhouding WK-staat, inhouding geneeskundig. verzorging"},
    };
    return Zoek(table, value);
}

// Code 6 has no row and shows as empty. One result serves both page sets: Beschrijvingen puts it
// in FEBSOMSCH as well as in FLBSOmschrijving.
QString BurgerlijkeStaat(int value)
{
    static const TCode table[] = {
        {0, "Ongehuwd met haardgeld"}, {1, "Ongehuwd"},         {2, "Gehuwd"},
        {3, "Weduwe of weduwnaar"},    {4, "Gescheiden"},       {5, "Feitelijk gescheiden"},
        {7, "Ongehuwde geestelijke"},  {8, "Gehuwde geestelijke"}, {9, "Gehuwd met haardgeld"},
    };
    return Zoek(table, value);
}

// The comparison is exact and looks at upper and lower case. Blanks around the code have to be
// removed by the caller, as Beschrijvingen does; the same holds for HoofdBijambt.
QString Herkomst(const QString& code)
{
    if (code == QLatin1String("EPD"))
        return S("Elektronisch Personeelsdossier");
    if (code == QLatin1String("HIST"))
        return S("Historiek");
    if (code == QLatin1String("BER"))
        return S("Berekening");
    if (code == QLatin1String("VEU"))
        return S("Vakantiegeld, Eindejaarstoelage");
    return {};
}

QString HoofdBijambt(const QString& code)
{
    if (code == QLatin1String("H"))
        return S("Hoofdambt");
    if (code == QLatin1String("B"))
        return S("Bijbetrekking");
    if (code == QLatin1String("O"))
        return S("Overwerk");
    if (code == QLatin1String("S"))
        return S("Speciaal hoofdambt");
    return {};
}

// 99 has a row of its own, so "not applicable" is shown as such, while a number without a row
// leaves the label empty.
QString ATO(int value)
{
    static const TCode table[] = {
        {1, "Tijdelijk niet-vacant ambt"}, {2, "Tijdelijk vacant ambt"}, {3, "Proeftijd"}, {4, "Vastbenoemd"},
        {8, "Contractueel Interimaris"},   {9, "Contractueel"},          {99, "NVT"},
    };
    return Zoek(table, value);
}

QString PersoneelsCategorie(int value)
{
    static const TCode table[] = {
        {1, "Werklieden"},
        {2, "Administratief personeel"},
        {3, "Onderwijzend personeel"},
        {4, "Bestuurspersoneel"},
        {5, "Wetenschappelijk personeel"},
        {6, "Opvoedend hulppersoneel"},
        {7, "Paramedisch personeel"},
        {9, "CLB-personeel"},
        {99, "Niet van toepassing"},
    };
    return Zoek(table, value);
}

// Expects the second character of SLD_ALLERLEI. Only '0' and '8' have a text; any other character,
// the null one of a short text included, gives a null QString.
QString VolledigeOpdracht(QChar c)
{
    if (c == u'0')
        return S("Geen volledige opdracht per stamNR in periode");
    if (c == u'8')
        return S("Wel volledige opdracht per stamNR in periode");
    return {};
}

// Turns the payment code into the number by which the tables are chosen: "05" and "5" both give 5.
// Text that is no number gives -1, which no branch of BetalingsCode, Regeling1 or Regeling2
// accepts, so their descriptions stay empty.
int Selector(const QString& code)
{
    bool ok = false;
    const int value = code.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// The selector picks the table, and one character of allerlei the row. Selector 51 with "120"
// reads the third character, '0', and gives "Regeling kinderbijslag/kraamgeld"; selector 57 with
// "1206" reads the fourth, '6', and gives "Regeling SZ vermindering lage lonen". Selectors such as
// 3 or 58 need no character at all. The position that counts differs per branch, so a new table
// has to pass the right one to ZoekTeken.
QString BetalingsCode(int selector, const QString& allerlei)
{
    const QChar c3 = Teken(allerlei, 3);
    const QChar c4 = Teken(allerlei, 4);
    if (In(selector, {3, 4}))
        return S("Maandwedde");
    if (selector == 5)
        return S("Achterstallen RC");
    if (selector == 6)
        return S("Terugvorderingen");
    if (In(selector, {50, 60}))
        return S("Toelage voor overwerk");
    if (In(selector, {51, 61})) {
        static const TTeken t[] = {{'0', "Regeling kinderbijslag/kraamgeld"},
                                   {'5', "Regeling kinderbijslag/kraamgeld (afhouding)"},
                                   {'7', "Kraamgeld betaald na geboorte"}};
        return ZoekTeken(t, c3);
    }
    if (In(selector, {52, 62})) {
        static const TTeken t[] = {{'2', "Regeling bijwedden DHOS-diplomas"}, {'3', "Regeling toelage hogere aard"}};
        return ZoekTeken(t, c4);
    }
    if (In(selector, {54, 64}))
        return S("Regularisaties van wedden");
    if (In(selector, {55, 65})) {
        // This case needs both characters, so it comes before the table, which has no '0'. "1250"
        // ends here, while "1254" goes on to the table and gives "FOP te storten voor
        // huisbewaarders".
        if (c3 == u'5' && c4 == u'0')
            return S("Bijz. tijd. bijdrage");
        static const TTeken t[] = {{'1', "Voordelen in natura (recht-geniet)"},
                                   {'2', "Voordelen in natura (recht-geniet niet)"},
                                   {'3', "Voordelen in natura (geen recht-geniet)"},
                                   {'4', "FOP te storten voor huisbewaarders"},
                                   {'5', "Toelage reis- en verblijfskosten"},
                                   {'6', "Begrafeniskosten"},
                                   {'7', "Compensatie/recuperatie-procedure voor automatische regularisaties"},
                                   {'8', "Bijz. bijdrage sociale zekerheid"}};
        return ZoekTeken(t, c4);
    }
    if (In(selector, {57, 67})) {
        static const TTeken t[] = {{'0', "Inhouding FOP of taks"},
                                   {'6', "Regeling SZ vermindering lage lonen"},
                                   {'7', "Regeling SZ ponderatiegevallen"},
                                   {'8', "Regeling solidariteits-bijdrage"}};
        return ZoekTeken(t, c4);
    }
    if (In(selector, {58, 68}))
        return S("Regularisatie SZ-bedragen");
    if (In(selector, {59, 69})) {
        static const TTeken t[] = {{'0', "Regularisatie vakantie-gezinsvakantiegeld"},
                                   {'5', "Afhouding op verlofgeld"},
                                   {'7', "Verlofgeld niet in aanmerking te nemen bij herberekening"}};
        return ZoekTeken(t, c3);
    }
    return {};
}

namespace {

// The row of the regulation tables: the wage codes below 50 share row 0.
int RegelingRij(int selector)
{
    // 3 and 49 become 0 and 55 stays 55. A negative selector is kept as it is, so an unreadable
    // code (-1) does not get the descriptions of the ordinary wages.
    return selector >= 0 && selector < 50 ? 0 : selector;
}

} // namespace

// Every branch reads the third character. Selector 3 with "1220" goes to row 0, where '2' gives
// "1/2 dag staking". Rows without a branch, such as 52 and 57, give an empty text.
QString Regeling1(int selector, const QString& allerlei)
{
    const QChar c3 = Teken(allerlei, 3);
    const int rij = RegelingRij(selector);
    if (rij == 0) {
        static const TTeken t[] = {{'0', "Gewone regeling"},         {'1', "1 dag staking"},
                                   {'2', "1/2 dag staking"},         {'3', "1 uur staking"},
                                   {'5', "Gewone regeling  niet KB 36"}, {'6', "Gewone regeling  wel KB 36"},
                                   {'9', "Reaffectatie"}};
        return ZoekTeken(t, c3);
    }
    if (In(rij, {50, 60})) {
        static const TTeken t[] = {{'0', "Codes 50-60 Berekend door weddedienst zelf"},
                                   {'7', "Codes 15-16 berekend volgens nieuw systeem"}};
        return ZoekTeken(t, c3);
    }
    if (In(rij, {51, 61})) {
        static const TTeken t[] = {
            {'0', "Regeling kindergeld"}, {'5', "Toepassing KB35"}, {'7', "Kraamgeld betaald na geboorte"}};
        return ZoekTeken(t, c3);
    }
    if (In(rij, {54, 64})) {
        static const TTeken t[] = {{'0', "Gewone regeling"},
                                   {'1', "Staking"},
                                   {'2', "EJT"},
                                   {'5', "Vergoeding voor inspecteurs"},
                                   {'6', "Mobiliteitstoelage"},
                                   {'7', "Arbeidsongeval"},
                                   {'9', "EJT negeren bij herberekening EJT"}};
        return ZoekTeken(t, c3);
    }
    if (In(rij, {55, 65})) {
        static const TTeken t[] = {{'5', "Toepassing KB36"},
                                   {'7', "Compensatie/recuperatie-procedure voor automatische regularisaties"},
                                   {'8', "Procedure \"NEGA\""}};
        return ZoekTeken(t, c3);
    }
    if (In(rij, {58, 68}))
        return c3 == u'2' ? S("Eindejaarstoelage") : QString();
    if (In(rij, {59, 69}))
        return c3 == u'7' ? S("Verlofgeld niet in aanmerking te nemen bij herberekening") : QString();
    return {};
}

// Reads the fourth character, except for rows 50 and 60, which read the third. Selector 3 with
// "1205" goes to row 0, where '5' gives "Bijzonder verlof vanaf 50 jaar". Rows 51, 54, 58 and 59
// have texts in Regeling1 only.
QString Regeling2(int selector, const QString& allerlei)
{
    const QChar c3 = Teken(allerlei, 3);
    const QChar c4 = Teken(allerlei, 4);
    const int rij = RegelingRij(selector);
    if (rij == 0) {
        static const TTeken t[] = {
            {'0', "Normaal geval"},
            {'1', "Tijdelijk bijambt bij overgangsmaatregel"},
            {'2', "Tijdelijk bijambt bij afwijking"},
            {'3', "Tijdelijk gewerkt in de vakantie"},
            {'4', "Tijdelijk minimumleeftijd niet bereikt op 30.6 van huidig schooljaar"},
            {'5', "Bijzonder verlof vanaf 50 jaar"},
            {'6', "Wachtgeld voorafgaand aan pensioen"},
            {'7', "Afwezigheid voor verminderde prestaties"},
            {'8', "Kleuterleidsters indienst op 1.9.93 en minimumleeftijd bereikt in barema 121 en niet bereikt in "
                  "barema 141"}};
        return ZoekTeken(t, c4);
    }
    if (In(rij, {50, 60}))
        return c3 == u'7' ? S("Staking") : QString();
    if (In(rij, {55, 65})) {
        static const TTeken t[] = {
            {'0', "Normaal geval"},
            {'1', "Voordelen in natura (recht-geniet)"},
            {'2', "Voordelen in natura (recht-geniet niet)"},
            {'3', "Voordelen in natura (geen recht-geniet)"},
            {'4', "FOP te storten voor huisbewaarder"},
            {'5', "Reis en verblijfskosten"},
            {'6', "Begrafeniskosten"},
            {'7', "Compensatie/recuperatie-procedure voor automat. regular. 05/06 of 06 en NEGA's"},
            {'8', "Bijzondere bijdrage sociale zekerheid"}};
        return ZoekTeken(t, c4);
    }
    if (In(rij, {57, 67})) {
        static const TTeken t[] = {{'0', "Inhouding FOP of taks"},
                                   {'6', "Regeling SZ vermindering lage lonen"},
                                   {'7', "Regeling SZ ponderatiegevallen"},
                                   {'8', "Regeling Solidariteits-bijdrage"}};
        return ZoekTeken(t, c4);
    }
    return {};
}

// Adds up gross and net by walking the whole dataset, so it moves the cursor: afterwards the first
// row is current, whatever row was current before. Empty amounts are left out of the sum: 100,
// null and 50 give 150. A closed dataset gives two zero totals.
QString Totalen(TDataSet& dataSet)
{
    Currency bruto;
    Currency netto;
    if (dataSet.Active()) {
        // Bound controls are held still during the walk, or the grid would follow every row. The
        // return to the first row comes before EnableControls, so they see only the final
        // position.
        dataSet.DisableControls();
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            const TField* b = dataSet.FieldByName(S("SLD_BRUTOMAANDWEDDE"));
            const TField* n = dataSet.FieldByName(S("SLD_TOTAALNETTO"));
            if (!b->IsNull())
                bruto = bruto + b->AsCurrency();
            if (!n->IsNull())
                netto = netto + n->AsCurrency();
        }
        dataSet.First();
        dataSet.EnableControls();
    }
    return S("Totaal Bruto: ") + Sysutils::CurrToStr(bruto) + S("  Totaal Netto: ") + Sysutils::CurrToStr(netto);
}

} // namespace Betalingcodes

// --- the screen ----------------------------------------------------------------

namespace {

// A page of read-only boxes on fields of the pay line.
class TVeldenPagina
{
public:
    // Holds plain pointers and owns nothing: the form layout belongs to the page it is made on.
    // The helper can therefore go out of scope at the end of the constructor while the page and
    // its rows live on.
    TVeldenPagina(QWidget* page, TDataSource* source) : FPage(page), FSource(source), FLayout(new QFormLayout(page)) {}

    void Veld(const char* field, const char* caption, QWidget* extra = nullptr)
    {
        // The object name is ED plus what follows the first underscore: SLD_BETALINGSJAAR gives
        // EDBETALINGSJAAR. Without an underscore indexOf gives -1, mid then starts at 0 and the
        // whole field name is used.
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(field).mid(S(field).indexOf(u'_') + 1), FPage);
        edit->Bind(FSource, S(field));
        edit->setReadOnly(true);
        if (!extra) {
            FLayout->addRow(S(caption), edit);
            return;
        }
        // The extra widget was made with the form as its parent. Adding this row to the page's
        // layout moves it to the page, so it appears and disappears with the tab. A widget can
        // therefore serve as extra in one row only.
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(extra, 1);
        FLayout->addRow(S(caption), row);
    }
    void Rij(const char* caption, QWidget* widget) { FLayout->addRow(S(caption), widget); }
    QFormLayout* Layout() const { return FLayout; }

private:
    QWidget* FPage;
    TDataSource* FSource;
    QFormLayout* FLayout;
};

// Index and month differ by one: index 0 is month 1 and index 11 is month 12. The box starts
// without a choice, index -1, which Maand reports as 0.
QComboBox* MaandBox(QWidget* parent, const char* name)
{
    auto* box = Named<QComboBox>(S(name), parent);
    for (int maand = 1; maand <= 12; ++maand)
        box->addItem(QString::number(maand));
    box->setCurrentIndex(-1);
    return box;
}

// The starting value 0 stands for "no year": the end year then follows the start year, and
// PaginaGekozen may fill in the comparison year.
QSpinBox* JaarBox(QWidget* parent, const char* name)
{
    auto* box = Named<QSpinBox>(S(name), parent);
    box->setRange(0, 9999);
    return box;
}

} // namespace

TPersoneelBetalingInMaandForm::TPersoneelBetalingInMaandForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart overzicht betalingen per maand"));
    SetTabCaption(S("Betalingen"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));

    FBetalingen = CreateClientDataSet(S(cProvider), S("CDSPersoneelBetalingInMaand"));
    // The period is read at every open, whoever opens the list. A missing end falls back on the
    // start: year 2024 and month 5 with an empty end ask for 2024/5 up to 2024/5. Year and month
    // fall back separately, so an end year of 2025 without an end month gives 2025/5 as the end.
    FBetalingen->BeforeOpen = [this](TDataSet&) {
        const int jaar = FSEJaar->value();
        const int maand = Maand(FCBMaand);
        SetParams(FBetalingen, jaar, maand, FSETotJaar->value() != 0 ? FSETotJaar->value() : jaar,
                  FCBTotMaand->currentIndex() >= 0 ? Maand(FCBTotMaand) : maand);
    };
    FBetalingen->AfterOpen = [this](TDataSet& dataSet) {
        Titels(dataSet);
        // Only the school's two check marks can change.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            if (dataSet.Fields(i)->FieldName() != QLatin1String("SLD_FLAGS"))
                dataSet.Fields(i)->SetReadOnly(true);
        AfterOpenLijst();
    };
    FBetalingen->AfterScroll = [this](TDataSet&) { Scrolled(); };
    FBetalingenSource = CreateDataSource(FBetalingen);
    SetMainDataSource(FBetalingenSource);
    // The same PS_ID parameter decides in InitDataModule whether the list can open, and it is
    // copied to the comparison list and the print parameters.
    SetMasterKey(FBetalingen, S("PS_ID"));
    Screenrights::NoInsertOrDelete(*this);

    // The comparison uses the same provider through a dataset of its own, so fetching another
    // month leaves the main list and its current line alone. It gets no master key here;
    // RefreshLijstBetalingVergelijk hands it the staff member.
    FVergelijk = CreateClientDataSet(S(cProvider), S("CDSPersoneelBetalingVoorMaand"));
    FVergelijk->SetReadOnly(true);
    FVergelijk->AfterOpen = [this](TDataSet& dataSet) {
        Titels(dataSet);
        FEvergelijktotalen->setText(Betalingcodes::Totalen(dataSet));
    };

    FNotitie = CreateClientDataSet(S(cNotitieProvider), S("CDSSchoolListingLijnExtra"));
    FNotitie->SetIDField(S("SLE_ID"));
    FNotitie->SetParamToFields(false);
    // A new note gets its two references here: the pay line from the parameter with which Scrolled
    // opened the notes, the listing from the current pay line. They belong together because
    // Scrolled sets that parameter anew on each move to an SL line.
    FNotitie->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("SLE_SCHOOLLISTINGDETAIL_FK"))->SetValue(FNotitie->ParamByName(S("SLD_ID"))->Value());
        dataSet.FieldByName(S("SLE_SCHOOLLISTING_FK"))
            ->SetValue(FBetalingen->FieldByName(S("SLD_SCHOOLLISTING_FK"))->Value());
        dataSet.FieldByName(S("SLE_FLAGS"))->SetAsInteger(0);
    };
    FNotitieSource = CreateDataSource(FNotitie);
    // Starting, posting or cancelling a note changes which note actions are allowed, so they are
    // worked out again at each state change.
    FNotitieSource->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    // --- the period
    auto* top = Named<QWidget>(S("PTop"), this);
    auto* periode = new QHBoxLayout(top);
    FSEJaar = JaarBox(top, "SEJaar");
    FCBMaand = MaandBox(top, "CBMaand");
    FSETotJaar = JaarBox(top, "SETotJaar");
    FCBTotMaand = MaandBox(top, "CBTotMaand");
    const auto label = [top](const char* caption, QWidget* buddy) {
        auto* l = new QLabel(S(caption), top);
        l->setBuddy(buddy);
        return l;
    };
    periode->addWidget(label("&Jaar", FSEJaar));
    periode->addWidget(FSEJaar);
    periode->addWidget(label("&Maand", FCBMaand));
    periode->addWidget(FCBMaand);
    periode->addWidget(label("&Tot jaar", FSETotJaar));
    periode->addWidget(FSETotJaar);
    periode->addWidget(label("T&ot Maand", FCBTotMaand));
    periode->addWidget(FCBTotMaand);
    FAOphalen = Basescreens::NewAction(this, S("&Hernieuwen"), S("AOphalen"), [this] { RefreshLijstBetalingInMaand(); });
    periode->addWidget(Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));
    FETotalen = Named<QLineEdit>(S("ETotalen"), top);
    FETotalen->setReadOnly(true);
    periode->addWidget(FETotalen, 1);

    FGrid = Schermdelen::Grid(this, "GRBetalingen", FBetalingenSource);

    // --- the pages of the school listing
    FPages = Named<QTabWidget>(S("PCDetails"), this);
    const auto pagina = [this](const char* name) {
        auto* page = Named<QWidget>(S(name), FPages);
        return page;
    };
    // The description widgets are made before the pages, because Veld takes them as an argument
    // when it lays out the row.
    FEOmsCode = Beschrijving(this, "EOmsCode");
    FEcodeVollOpdr = Beschrijving(this, "EcodeVollOpdr");
    FEomschVollOpdr = Beschrijving(this, "EomschVollOpdr");
    FEReg1 = Beschrijving(this, "EReg1");
    FEReg2 = Beschrijving(this, "EReg2");
    FEfunctieStatuut = Beschrijving(this, "EfunctieStatuut");
    FESocOmschr = Beschrijving(this, "ESocOmschr");
    FEBSOMSCH = Beschrijving(this, "EBSOMSCH");
    FEANCIENBEP = Beschrijving(this, "EANCIENBEP");
    FLBSOmschrijving = Label(this, "LBSOmschrijving");
    FLHerkomstOmschrijving = Label(this, "LHerkomstOmschrijving");
    FLHBOOmschrijving = Label(this, "LHBOOmschrijving");
    FLDOOmschrijving = Label(this, "LDOOmschrijving");
    FLATOOmschrijving = Label(this, "LATOOmschrijving");
    FLCatpersOmschrijving = Label(this, "LCatpersOmschrijving");

    QWidget* d1 = pagina("TSDetail1");
    TVeldenPagina p1(d1, FBetalingenSource);
    p1.Veld("IS_CODE", "Instelling");
    p1.Veld("IS_NAAMGEBRUIKER", "Naam instelling");
    p1.Veld("SLD_SCHOOLNR", "Instellingsnummer");
    p1.Veld("SLD_BETALINGSJAAR", "Jaar betaling");
    p1.Veld("SLD_BETALINGSMAAND", "Maand betaling");
    p1.Veld("SLD_BETALINGNUMMER", "Nummer betaling");
    p1.Veld("SLD_CODE", "Code van de betaling", FEOmsCode);
    p1.Veld("SLD_PERIODEVAN", "Periode van");
    p1.Veld("SLD_PERIODETOT", "Periode tot");
    p1.Veld("SLD_ALLERLEI", "Allerlei");
    // Neither box in this row is bound to a field: both are filled from the second character of
    // SLD_ALLERLEI. That is why the row is put together by hand and not by Veld.
    auto* voll = new QHBoxLayout;
    voll->addWidget(FEcodeVollOpdr);
    voll->addWidget(FEomschVollOpdr, 1);
    p1.Layout()->addRow(S("Volledige opdracht"), voll);
    p1.Rij("Reg1", FEReg1);
    p1.Rij("Reg2", FEReg2);

    QWidget* d2 = pagina("TSDetail2");
    TVeldenPagina p2(d2, FBetalingenSource);
    p2.Veld("SLD_FU", "Functie en statuut", FEfunctieStatuut);
    p2.Veld("SLD_SOC", "SOC", FESocOmschr);
    p2.Veld("SLD_BS", "Burgerlijke staat", FEBSOMSCH);
    p2.Veld("SLD_BAREMA", "Barema");
    p2.Veld("SLD_CATPERS", "Personeelscategorie");
    p2.Veld("SLD_PERCENTAGE", "Percentage");
    p2.Veld("SLD_ANCIENJAAR", "Jaren anciënniteit");
    p2.Veld("SLD_ANCIENMAAND", "Maanden anciënniteit");
    p2.Veld("SLD_ANCIENBEP", "Bep anciënniteit", FEANCIENBEP);
    p2.Veld("SLD_OPDRACHTTELLER", "Opdrachtteller");
    p2.Veld("SLD_OPDRACHTNOEMER", "Opdrachtnoemer");

    QWidget* d3 = pagina("TSDetail3");
    TVeldenPagina p3(d3, FBetalingenSource);
    p3.Veld("SLD_JAARWEDDE", "Jaarwedde");
    p3.Veld("SLD_BRUTOMAANDWEDDE", "Bruto maandwedde");
    p3.Veld("SLD_NATURA", "Natura");
    p3.Veld("SLD_HAARDSTANDTOELAGE", "Haard- en standtoelage");
    p3.Veld("SLD_FOP", "FOP");
    p3.Veld("SLD_RSZ", "RSZ");
    p3.Veld("SLD_TAKS", "Taks");
    p3.Veld("SLD_NBVKIND", "NBV/KIND");
    p3.Veld("SLD_BELASTBAAR", "Belastbaar");
    p3.Veld("SLD_TOTAALNETTO", "Totaal netto");

    QWidget* d4 = pagina("TSDetail4");
    TVeldenPagina p4(d4, FBetalingenSource);
    p4.Veld("SLD_TITULARIS", "Titularis");
    p4.Veld("SLD_REKENINGNUMMER", "Rekeningnummer");
    p4.Veld("SLD_EINDDATUM", "Einddatum");
    p4.Veld("SLD_DATUMMUTATIE", "Datum mutatie");
    p4.Veld("SLD_SOORTMUTATIE", "Soort mutatie");
    p4.Veld("SLD_HOOFDSTRUCTUUR", "Hoofdstructuur");
    p4.Veld("SLD_STATUTAIR", "Statutair");
    p4.Veld("SLD_SCHOOLGEO", "Geografisch nummer");

    QWidget* vergelijken = pagina("TSVergelijken");
    auto* vLayout = new QVBoxLayout(vergelijken);
    auto* vRij = new QHBoxLayout;
    FCBAndereMaand = MaandBox(vergelijken, "CBAndereMaand");
    FEAnderJaar = JaarBox(vergelijken, "EAnderJaar");
    auto* lMaand = new QLabel(S("&Maand"), vergelijken);
    lMaand->setBuddy(FCBAndereMaand);
    auto* lJaar = new QLabel(S("&Jaar"), vergelijken);
    lJaar->setBuddy(FEAnderJaar);
    vRij->addWidget(lMaand);
    vRij->addWidget(FCBAndereMaand);
    vRij->addWidget(lJaar);
    vRij->addWidget(FEAnderJaar);
    FAOphalenVergelijk =
        Basescreens::NewAction(this, S("&Ophalen"), S("AOphalenVergelijk"), [this] { RefreshLijstBetalingVergelijk(); });
    vRij->addWidget(Basescreens::ActionButton(this, FAOphalenVergelijk, S("BOphalenVergelijk")));
    FEvergelijktotalen = Named<QLineEdit>(S("Evergelijktotalen"), vergelijken);
    FEvergelijktotalen->setReadOnly(true);
    vRij->addWidget(FEvergelijktotalen, 1);
    vLayout->addLayout(vRij);
    auto* vGrid = Named<TQumoDBgrid>(S("GRVergelijk"), vergelijken);
    vGrid->SetDataSource(CreateDataSource(FVergelijk));
    vLayout->addWidget(vGrid, 1);

    QWidget* notities = pagina("TSNotities");
    auto* nLayout = new QVBoxLayout(notities);
    auto* memo = Schermdelen::Veld<TQumoDBMemo>(notities, "MOPMERKING", FNotitieSource, "SLE_OPMERKING");
    auto* lMemo = new QLabel(S("Opmerking"), notities);
    nLayout->addWidget(lMemo);
    nLayout->addWidget(memo, 1);
    // The two marks stand on the page of the notes but belong to the pay line: they are bound to
    // FBetalingenSource and share SLD_FLAGS, the one field that AfterOpen leaves writable.
    // NotitieBewaren posts the note only, not these marks.
    auto* vlag0 = Schermdelen::Vlag(notities, "CBFlag0", S("Nagekeken"), FBetalingenSource, "SLD_FLAGS", 0);
    auto* vlag1 = Schermdelen::Vlag(notities, "CBFlag1", S("Extra informatie nodig"), FBetalingenSource,
                                    "SLD_FLAGS", 1);
    nLayout->addWidget(vlag0);
    nLayout->addWidget(vlag1);
    FANieuweNotitie = Basescreens::NewAction(this, S("&Nieuwe notitie"), S("ANieuweNotitie"), [this] { NieuweNotitie(); });
    FANotitieBewaren = Basescreens::NewAction(this, S("Notitie &bewaren"), S("ANotitieBewaren"), [this] { NotitieBewaren(); });
    auto* nKnoppen = new QHBoxLayout;
    nKnoppen->addWidget(Basescreens::ActionButton(this, FANieuweNotitie, S("BNieuweNotitie")));
    nKnoppen->addWidget(Basescreens::ActionButton(this, FANotitieBewaren, S("BNotitieBewaren")));
    nKnoppen->addStretch(1);
    nLayout->addLayout(nKnoppen);

    // --- the pages of the second layout
    QWidget* so1 = pagina("TSSODetail1");
    TVeldenPagina s1(so1, FBetalingenSource);
    s1.Veld("IS_CODE", "Instelling");
    s1.Veld("IS_NAAMGEBRUIKER", "Naam instelling");
    // A field can appear in both page sets under another caption: SLD_REKENINGNUMMER is
    // "Rekeningnummer" in the first set and "IBAN" here. Each page has its own box on the field,
    // so a caption can be changed in one set without touching the other.
    s1.Veld("SLD_REKENINGNUMMER", "IBAN");
    s1.Veld("SLD_BETALINGSMAAND", "Maand betaling");
    s1.Veld("SLD_BETALINGSJAAR", "Jaar betaling");
    s1.Veld("SLD_PERIODEVAN", "Periode van");
    s1.Veld("SLD_PERIODETOT", "Periode tot");
    s1.Veld("SLD_PTLKINDEREN", "Personen ten laste");
    s1.Veld("SLD_BS", "Burgerlijke staat", FLBSOmschrijving);
    s1.Veld("SLD_HERKOMST", "Herkomst", FLHerkomstOmschrijving);
    s1.Veld("SLD_SALARISCOMPONENT", "Salariscomponent");

    QWidget* so2 = pagina("TSSODetail2");
    TVeldenPagina s2(so2, FBetalingenSource);
    s2.Veld("SLD_ATO", "ATO", FLATOOmschrijving);
    s2.Veld("SLD_BAREMA", "Barema");
    s2.Veld("SLD_CATPERS", "Personeelscategorie", FLCatpersOmschrijving);
    s2.Veld("SLD_OPDRACHTTELLER", "Opdrachtteller");
    s2.Veld("SLD_OPDRACHTNOEMER", "Opdrachtnoemer");
    s2.Veld("SLD_ANCIENJAAR", "Jaren anciënniteit");
    s2.Veld("SLD_BEDRAG", "Bedrag");
    s2.Veld("SLD_STAKING", "Staking");
    s2.Veld("SLD_HBO", "HBO", FLHBOOmschrijving);
    s2.Veld("SLD_LOONRECHT", "Loonrecht");
    s2.Veld("SLD_HERKENNING", "Herkenning");
    s2.Veld("SLD_DO", "Dienstonderbreking", FLDOOmschrijving);

    QWidget* so3 = pagina("TSSODetail3");
    TVeldenPagina s3(so3, FBetalingenSource);
    s3.Veld("SLD_BRUTOMAANDWEDDE", "Bruto");
    s3.Veld("SLD_JAARWEDDE", "Jaarwedde");
    s3.Veld("SLD_SOCAFH", "Sociale afhoudingen");
    s3.Veld("SLD_RSZ", "RSZ");
    s3.Veld("SLD_WB", "Werkbonus");
    s3.Veld("SLD_FOP", "FOP");
    s3.Veld("SLD_BELASTBAAR", "Belastbaar");
    s3.Veld("SLD_TAKS", "Bedrijfsvoorheffing");
    s3.Veld("SLD_BBSZ", "BBSZ");
    s3.Veld("SLD_NBVKIND", "Niet belastbare vergoeding");
    s3.Veld("SLD_TOTAALNETTO", "Netto");

    // These lists decide which pages ToonPaginas shows and hides together. The first page of each
    // is the one selected after a switch, so their order matters.
    FSLPages = {d1, d2, d3, d4, vergelijken, notities};
    FSOPages = {so1, so2, so3};
    // One name for each entry of FSLPages, in the same order. The loop runs over the pages, so a
    // page added there without a name here would read past the end of this array.
    const char* const slNamen[] = {"Detail 1", "Detail 2", "Detail 3", "Detail 4", "Vergelijken", "Notities"};
    for (int i = 0; i < FSLPages.size(); ++i)
        FPages->addTab(FSLPages.at(i), S(slNamen[i]));
    // The second set counts from 1 again, so both sets have a "Detail 1"; ToonPaginas shows only
    // one set at a time.
    for (int i = 0; i < FSOPages.size(); ++i)
        FPages->addTab(FSOPages.at(i), S("Detail %1").arg(i + 1));
    ToonPaginas(false);
    // Connected after the tabs are added and one set is hidden, so building the pages does not run
    // PaginaGekozen while the period boxes still have no values.
    connect(FPages, &QTabWidget::currentChanged, this, [this] { PaginaGekozen(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FPages, 1);
    resize(1000, 760);

    SetSaveOnPrint(true);
    AddReportDef(S("Overzicht"), S("PS_BetPeriode.arf"), true);

    // The month before the work date's month.
    const QDate werk = Adminprefs::WerkDatum().date();
    // Counting back from the first of the month lets the year change along with the month: a work
    // date of 15 January 2024 gives 1 December 2023, so the year box gets 2023 and the month box
    // index 11.
    const QDate vorige = QDate(werk.year(), werk.month(), 1).addMonths(-1);
    FSEJaar->setValue(vorige.year());
    FCBMaand->setCurrentIndex(vorige.month() - 1);
    // Connected after the starting values are set, so that those do not count as a change of the
    // period.
    for (QSpinBox* box : {FSEJaar, FSETotJaar})
        connect(box, &QSpinBox::valueChanged, this, [this] { SetFilterChanged(); });
    for (QComboBox* box : {FCBMaand, FCBTotMaand})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { SetFilterChanged(); });
    // Changing either comparison box only marks the fetched month as outdated; the rows stay until
    // "Ophalen" is chosen.
    const auto vergelijkGewijzigd = [this] {
        FVergelijkChanged = true;
        UpdateActions();
    };
    connect(FEAnderJaar, &QSpinBox::valueChanged, this, vergelijkGewijzigd);
    connect(FCBAndereMaand, &QComboBox::currentIndexChanged, this, vergelijkGewijzigd);
    // The first open takes the period as it now stands, so there is nothing to renew yet. The
    // comparison has not been fetched at all, so its action starts enabled.
    FFilterChanged = false;
    FVergelijkChanged = true;
    UpdateActions();
}

TPersoneelBetalingInMaandForm::~TPersoneelBetalingInMaandForm() = default;

void TPersoneelBetalingInMaandForm::InitDataModule()
{
    // Without a staff member there is nothing to ask for, so the list stays closed. A list that is
    // already open is not fetched again here.
    if (!FBetalingen->Active() && !FBetalingen->ParamByName(S("PS_ID"))->IsNull())
        FBetalingen->Open();
    UpdateActions();
}

void TPersoneelBetalingInMaandForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateActions();
}

TCloseQueryResult TPersoneelBetalingInMaandForm::CloseQuery()
{
    // A note still being typed is cancelled, not posted, before the base class handles the
    // closing; NotitieBewaren is what stores it.
    if (FNotitie->Active() && (FNotitie->State() == dsEdit || FNotitie->State() == dsInsert))
        FNotitie->Cancel();
    return TQumoDBForm::CloseQuery();
}

void TPersoneelBetalingInMaandForm::DoOnGetPrintParams(QStringList& params)
{
    // Takes the values from the dataset's parameters and not from the boxes, so after a change of
    // period without a new fetch the report still matches the rows on screen. The start of the
    // period goes out under two pairs of names, jaar and maand as well as VanafJaar and
    // VanafMaand, with the same values.
    const auto param = [this](const char* name) { return FBetalingen->ParamByName(S(name))->Value().toString(); };
    params << S("jaar=") + param("jaar") << S("maand=") + param("maand") << S("PS_ID=") + param("PS_ID")
           << S("TotJaar=") + param("Totjaar") << S("TotMaand=") + param("Totmaand")
           << S("VanafJaar=") + param("jaar") << S("VanafMaand=") + param("maand");
    params << S("Totalen=") + FETotalen->text();
    TQumoDBForm::DoOnGetPrintParams(params);
}

int TPersoneelBetalingInMaandForm::Maand(const QComboBox* box) const
{
    // The month comes from the text of the item: index 4 shows "5" and gives 5. No choice gives 0,
    // which is no month, so BeforeOpen checks the index itself before it uses the end month.
    return box->currentIndex() >= 0 ? box->currentText().toInt() : 0;
}

void TPersoneelBetalingInMaandForm::SetFilterChanged()
{
    // Only enables "Hernieuwen"; the rows on screen stay as they are until the user asks for the
    // new period.
    FFilterChanged = true;
    UpdateActions();
}

// Fills the four period parameters that both lists share. PS_ID is not among them and has to be
// set separately.
void TPersoneelBetalingInMaandForm::SetParams(TQumoClientDataSet* dataSet, int jaar, int maand, int totJaar,
                                              int totMaand)
{
    dataSet->ParamByName(S("jaar"))->SetValue(jaar);
    dataSet->ParamByName(S("maand"))->SetValue(maand);
    dataSet->ParamByName(S("Totjaar"))->SetValue(totJaar);
    dataSet->ParamByName(S("Totmaand"))->SetValue(totMaand);
}

void TPersoneelBetalingInMaandForm::RefreshLijstBetalingInMaand()
{
    // Closing and opening again runs BeforeOpen, which picks up the new period. The flag is
    // cleared only after the open has succeeded; if that throws, "Hernieuwen" stays enabled for
    // another try.
    FBetalingen->Close();
    FBetalingen->Open();
    FFilterChanged = false;
    UpdateActions();
}

void TPersoneelBetalingInMaandForm::RefreshLijstBetalingVergelijk()
{
    FVergelijk->Close();
    const int maand = Maand(FCBAndereMaand);
    // Start and end are the same, so the comparison covers a single month: 2023 and month 4 ask
    // for 2023/4 up to 2023/4.
    SetParams(FVergelijk, FEAnderJaar->value(), maand, FEAnderJaar->value(), maand);
    FVergelijk->ParamByName(S("PS_ID"))->SetValue(FBetalingen->ParamByName(S("PS_ID"))->Value());
    FVergelijk->Open();
    FVergelijkChanged = false;
    UpdateActions();
}

void TPersoneelBetalingInMaandForm::AfterOpenLijst()
{
    // The current line after opening decides the page set. ToonPaginas is called even when the set
    // stays the same, which brings the user back to its first page. An empty list has no
    // SOORTLISTING to go by, so the pages stay as they were.
    if (!FBetalingen->IsEmpty()) {
        const bool so = FBetalingen->FieldByName(S("SOORTLISTING"))->AsString().compare(S("SO"), Qt::CaseInsensitive) == 0;
        ToonPaginas(so);
        // Recorded at once, so that the Scrolled call below does not switch the pages a second
        // time for the same kind of line.
        FSoortSO = so ? 1 : 0;
    }
    FETotalen->setText(Betalingcodes::Totalen(*FBetalingen));
    // Called explicitly once Totalen has left the cursor on the first row, so that the
    // descriptions belong to that row.
    Scrolled();
}

void TPersoneelBetalingInMaandForm::ToonPaginas(bool so)
{
    // Tabs are hidden, not removed: indexOf keeps finding every page, and the order of the tabs
    // stays the same however often the sets change.
    for (QWidget* page : std::as_const(FSLPages))
        FPages->setTabVisible(FPages->indexOf(page), !so);
    for (QWidget* page : std::as_const(FSOPages))
        FPages->setTabVisible(FPages->indexOf(page), so);
    // The page that was open may just have been hidden, so a page of the visible set is selected.
    // This can emit currentChanged and so run PaginaGekozen.
    FPages->setCurrentWidget(so ? FSOPages.first() : FSLPages.first());
}

void TPersoneelBetalingInMaandForm::Scrolled()
{
    // Without a current line there are no values to describe and no note to look up; only the
    // actions are brought up to date.
    if (!FBetalingen->Active() || FBetalingen->IsEmpty()) {
        UpdateActions();
        return;
    }
    // Notes are loaded for SL lines only. The order counts: an unfinished note is cancelled first,
    // so moving to another line without NotitieBewaren drops its text; then the notes close, get
    // the SLD_ID of the new line as parameter and open again.
    if (FBetalingen->FieldByName(S("SOORTLISTING"))->AsString() == S("SL")) {
        if (FNotitie->Active() && (FNotitie->State() == dsEdit || FNotitie->State() == dsInsert))
            FNotitie->Cancel();
        FNotitie->Close();
        FNotitie->ParamByName(S("SLD_ID"))->SetValue(FBetalingen->FieldByName(S("SLD_ID"))->Value());
        FNotitie->Open();
    }
    Beschrijvingen();
    const int so =
        FBetalingen->FieldByName(S("SOORTLISTING"))->AsString().compare(S("SO"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    // The pages change only when the kind of line does, so the tab the user has chosen stays open
    // while moving through lines of one kind.
    if (so != FSoortSO) {
        ToonPaginas(so == 1);
        FSoortSO = so;
    }
    UpdateActions();
}

void TPersoneelBetalingInMaandForm::Beschrijvingen()
{
    TDataSet& ds = *FBetalingen;
    const TField* code = ds.FieldByName(S("SLD_CODE"));
    const TField* allerleiVeld = ds.FieldByName(S("SLD_ALLERLEI"));
    const QString allerlei = allerleiVeld->AsString();
    // Code "55" with allerlei "1254" gives selector 55. FEOmsCode then shows "FOP te storten voor
    // huisbewaarders" from the fourth character, FEReg1 "Toepassing KB36" from the third, and
    // FEReg2 "FOP te storten voor huisbewaarder" from the fourth.
    const int selector = Betalingcodes::Selector(code->AsString());
    // Without "allerlei" the line has no codes to describe: nothing of the
    // previous line stays.
    if (HeeftTekst(allerleiVeld)) {
        FEOmsCode->setText(Betalingcodes::BetalingsCode(selector, allerlei));
        FEReg1->setText(Betalingcodes::Regeling1(selector, allerlei));
        FEReg2->setText(Betalingcodes::Regeling2(selector, allerlei));
        const QChar c2 = Teken(allerlei, 2);
        // A null character would still make a string of one character, so a text of fewer than two
        // characters is turned into an empty box here.
        FEcodeVollOpdr->setText(c2.isNull() ? QString() : QString(c2));
        const QString voll = Betalingcodes::VolledigeOpdracht(c2);
        if (!voll.isNull())
            FEomschVollOpdr->setText(voll);
    } else {
        for (QLineEdit* e : {FEOmsCode, FEReg1, FEReg2, FEcodeVollOpdr, FEomschVollOpdr})
            e->clear();
    }
    const TField* ancien = ds.FieldByName(S("SLD_ANCIENBEP"));
    FEANCIENBEP->setText(HeeftTekst(ancien) ? Betalingcodes::AncienniteitBepaling(Getal(ancien, -1)) : QString());
    const TField* fu = ds.FieldByName(S("SLD_FU"));
    // The fallback for an unreadable number differs with the table: 0 has an empty entry in
    // FunctieStatuut, while the functions that use Zoek get -1, which none of their tables
    // contains.
    FEfunctieStatuut->setText(HeeftTekst(fu) ? Betalingcodes::FunctieStatuut(Getal(fu, 0)) : QString());
    FESocOmschr->setText(Betalingcodes::SocialeZekerheid(Getal(ds.FieldByName(S("SLD_SOC")), -1)));
    const QString bs = Betalingcodes::BurgerlijkeStaat(Getal(ds.FieldByName(S("SLD_BS")), -1));
    FEBSOMSCH->setText(bs);
    FLBSOmschrijving->setText(bs);
    FLHerkomstOmschrijving->setText(Betalingcodes::Herkomst(ds.FieldByName(S("SLD_HERKOMST"))->AsString().trimmed()));
    FLHBOOmschrijving->setText(Betalingcodes::HoofdBijambt(ds.FieldByName(S("SLD_HBO"))->AsString().trimmed()));
    FLDOOmschrijving->clear();
    FLATOOmschrijving->setText(Betalingcodes::ATO(Getal(ds.FieldByName(S("SLD_ATO")), -1)));
    FLCatpersOmschrijving->setText(Betalingcodes::PersoneelsCategorie(Getal(ds.FieldByName(S("SLD_CATPERS")), -1)));
}

void TPersoneelBetalingInMaandForm::PaginaGekozen()
{
    // Year 0 marks the comparison month as not yet chosen. The first change of page fills it in,
    // whichever page is opened; from then on the boxes keep their values, also when the period
    // above changes.
    if (FEAnderJaar->value() != 0)
        return;
    const int maand = Maand(FCBMaand);
    // Proposes the month before the start of the period. Month 5 gives index 3, shown as "4", in
    // the same year; month 1 gives index 11, December, of the year before.
    FEAnderJaar->setValue(maand == 1 ? FSEJaar->value() - 1 : FSEJaar->value());
    FCBAndereMaand->setCurrentIndex(maand == 1 ? 11 : maand - 2);
    FVergelijkChanged = true;
    UpdateActions();
}

bool TPersoneelBetalingInMaandForm::KanNotitieToevoegen() const
{
    // The order of the tests matters: the list must be open and have a line before SOORTLISTING is
    // read. IsEmpty holds a line to one note, and the dsInsert test also rules out a second one
    // while the first is being typed and not yet stored.
    return FBetalingen->Active() && !FBetalingen->IsEmpty()
           && FBetalingen->FieldByName(S("SOORTLISTING"))->AsString() == S("SL") && FNotitie->Active()
           && FNotitie->IsEmpty() && FNotitie->State() != dsInsert;
}

void TPersoneelBetalingInMaandForm::NieuweNotitie()
{
    // Tests again what enables the action, so that the limit of one note per line does not rest on
    // the state of the button alone.
    if (!KanNotitieToevoegen())
        Qumoutils::RaiseClientError(S("Deze betalingslijn heeft al een notitie."));
    FNotitie->Append();
    UpdateActions();
}

void TPersoneelBetalingInMaandForm::NotitieBewaren()
{
    // Posts only while a note is being edited or added; in any other state the call just refreshes
    // the actions.
    if (FNotitie->Active() && (FNotitie->State() == dsEdit || FNotitie->State() == dsInsert))
        FNotitie->Post();
    UpdateActions();
}

void TPersoneelBetalingInMaandForm::UpdateActions()
{
    // FAOphalen is the first of the four actions the constructor makes. While it is null there is
    // nothing to enable, so an early call does nothing. Only this one is tested, so nothing may
    // call UpdateActions between its creation and that of the last of the four.
    if (!FAOphalen)
        return;
    FAOphalen->setEnabled(FFilterChanged);
    FAOphalenVergelijk->setEnabled(FVergelijkChanged);
    FANieuweNotitie->setEnabled(KanNotitieToevoegen());
    // Saving is offered only while the note has an edit to post, the same states in which
    // NotitieBewaren acts.
    FANotitieBewaren->setEnabled(FNotitie->Active()
                                 && (FNotitie->State() == dsEdit || FNotitie->State() == dsInsert));
}
