/*
 * Imports one pupil per server job: the job data carries a JSON text, which is mapped to a record
 * and written to the pupil, address, enrolment, career and career history tables. Static tables
 * pair each record property with a database column, so most fields are handled by walking those
 * lists rather than by code of their own. The steps run from parent to child, because each one
 * needs the id that an earlier one returned. All rows go through one insert-or-update routine,
 * which also logs a job row for what was written. A property counts only when its "di" companion
 * in the record is true, so a column that was not imported stays as it is, while an imported blank
 * usually clears it.
 */
#include "pupils/Csvimportjobs.h"

#include "Embeddedserver.h"
#include "classes/Classes.h"
#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"
#include "pupils/Importleerlingenuitgebreidcommon.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSqlQuery>
#include <QVariantList>

#include <iterator>
#include <span>

namespace {

using namespace Csvimportjobs;

// Used twice: to register the job handler and to demand the insert right before a new row is made.
constexpr auto cRightsKey = "TImportLeerlingenUitgebreidForm";

// How a value of the record goes into its column.
// Plus: a "+"/"-" mark that the record carries as "+", "-", "J" or "N";
// JaNee: a J/N value as typed, written as "+" or "-" and left alone when
// empty.
enum class TKind { Text, Plus, JaNee, Key, Date, DateTime, Number };

// One line of a mapping table; the lists below are walked in order, so adding a field is normally
// a matter of adding a line.
struct TColumn
{
    // Looked up by name in the record, both as such and with "di" in front, so it must match the
    // published property exactly.
    const char* Property;
    // Goes into the SQL text as it stands and also serves as the name of the bound parameter.
    const char* Column;
    // Decides how a blank is treated: most kinds turn it into null, Plus makes it "-", and JaNee
    // drops the column from the write.
    TKind Kind;
};

// The names in LL_NAAM and LL_VOORNAAM also feed the two sort columns, which Leerling() adds
// itself and which therefore have no line here.
constexpr TColumn cLeerling[] = {
    {"Voornaam", "LL_VOORNAAM", TKind::Text},
    {"Naam", "LL_NAAM", TKind::Text},
    {"Geboortedatum", "LL_GEBOORTEDATUM", TKind::Date},
    {"GeboortedatumOnbekend", "LL_GEBOORTEDATUMONGEKEND", TKind::Plus},
    {"Rijksregisternummer", "LL_RIJKSREGISTERNR", TKind::Text},
    {"BisNummer", "LL_BISNUMMER", TKind::Text},
    {"NationaliteitFK", "LL_NATIONALITEIT_FK", TKind::Key},
    {"Roepnaam", "LL_ROEPNAAM", TKind::Text},
    {"AndereNamen", "LL_VOORNAAM2", TKind::Text},
    {"Geslacht", "LL_GESLACHT", TKind::Text},
    {"GeboortegemeenteFK", "LL_GEBOORTEGEMEENTE_FK", TKind::Key},
    {"LeerlingGSM", "LL_GSM", TKind::Text},
    {"LeerlingEmail", "LL_EMAIL", TKind::Text},
    {"Noodtelefoon", "LL_NOODTELEFOON", TKind::Text},
    {"NoodtelefoonBijFKP", "LL_NOODTELEFOONBIJ_FKP", TKind::Key},
    {"BankrekeningnummerLeerling", "LL_BANKREKENING", TKind::Text},
    {"RekeninghouderFKP", "LL_REKENINGHOUDER_FKP", TKind::Key},
    {"MoedertaalFKP", "LL_MOEDERTAAL_FKP", TKind::Key},
    {"ThuistaalFKP", "LL_THUISTAAL_FKP", TKind::Key},
    {"VaderNaam", "LL_VADERNAAM", TKind::Text},
    {"VaderVoornaam", "LL_VADERVOORNAAM", TKind::Text},
    {"VaderEmailadres", "LL_VADEREMAIL", TKind::Text},
    {"VaderGSM", "LL_VADERGSM", TKind::Text},
    {"BeroepVaderFKP", "LL_VADERBEROEP_FKP", TKind::Key},
    {"NationaliteitVaderFK", "LL_VADERNATIONALITEIT_FK", TKind::Key},
    {"BurgerlijkeStaatVaderFKP", "LL_VADERBURGERLIJKESTAAT_FKP", TKind::Key},
    {"MoederNaam", "LL_MOEDERNAAM", TKind::Text},
    {"MoederVoornaam", "LL_MOEDERVOORNAAM", TKind::Text},
    {"MoederEmailadres", "LL_MOEDEREMAIL", TKind::Text},
    {"MoederGSM", "LL_MOEDERGSM", TKind::Text},
    {"BeroepMoederFKP", "LL_MOEDERBEROEP_FKP", TKind::Key},
    {"NationaliteitMoederFK", "LL_MOEDERNATIONALITEIT_FK", TKind::Key},
    {"BurgerlijkeStaatMoederFKP", "LL_MOEDERBURGERLIJKESTAAT_FKP", TKind::Key},
    {"VoogdNaam", "LL_VOOGDNAAM", TKind::Text},
    {"VoogdVoornaam", "LL_VOOGDVOORNAAM", TKind::Text},
    {"VoogdEmailadres", "LL_VOOGDEMAIL", TKind::Text},
    {"VoogdGSM", "LL_VOOGDGSM", TKind::Text},
    {"LeerlingVrijVeld1", "LL_VRIJVELD1", TKind::Text},
    {"LeerlingVrijVeld2", "LL_VRIJVELD2", TKind::Text},
    {"LeerlingVrijVeld3", "LL_VRIJVELD3", TKind::Text},
    {"LeerlingVrijVeld4", "LL_VRIJVELD4", TKind::Text},
    {"LeerlingVrijVeld5", "LL_VRIJVELD5", TKind::Text},
    {"LeerlingVrijVeld6", "LL_VRIJVELD6", TKind::Text},
    {"LeerlingVrijVeld7", "LL_VRIJVELD7", TKind::Text},
    {"LeerlingVrijVeld8", "LL_VRIJVELD8", TKind::Text},
    {"LeerlingVrijVeld9", "LL_VRIJVELD9", TKind::Text},
    {"LeerlingVrijVeld10", "LL_VRIJVELD10", TKind::Text},
    {"LLVrijeParam1FKP", "LL_VRIJPARAM1_FKP", TKind::Key},
    {"LLVrijeParam2FKP", "LL_VRIJPARAM2_FKP", TKind::Key},
    {"LLVrijeParam3FKP", "LL_VRIJPARAM3_FKP", TKind::Key},
    {"LLVrijeParam4FKP", "LL_VRIJPARAM4_FKP", TKind::Key},
    {"LLVrijeParam5FKP", "LL_VRIJPARAM5_FKP", TKind::Key},
    {"VaderRijksregisternummer", "LL_RIJKSREGISTERNRVADER", TKind::Text},
    {"MoederRijksregisternummer", "LL_RIJKSREGISTERNRMOEDER", TKind::Text},
    {"VoogdRijksregisternummer", "LL_RIJKSREGISTERNRVOOGD", TKind::Text},
    {"TypeLastendragerFKP", "LL_LASTENDRAGERTYPE_FKP", TKind::Key},
    {"LastendragerVoornaam", "LL_LASTENDRAGERVOORNAAM", TKind::Text},
    {"LastendragerNaam", "LL_LASTENDRAGER", TKind::Text},
    {"LastendragerRijksregisternummer", "LL_RIJKSREGISTERNRLASTENDRAGER", TKind::Text},
    {"LastendragerCoouderschapPercentage", "LL_COOUDERSCHAPPERCENTAGE", TKind::Number},
};

// An address's columns: street, number, box, municipality, telephone,
// mobile number and e-mail (the values that make an address worth writing),
// then name, salutation and mailing mark.
constexpr TColumn cOfficieelAdres[] = {
    {"OfficieelAdresStraat", "LA_STRAAT", TKind::Text},
    {"OfficieelAdresNummer", "LA_STRAATNR", TKind::Text},
    {"OfficieelAdresBus", "LA_STRAATBUS", TKind::Text},
    {"OfficieelAdresFK", "LA_GEMEENTE_FK", TKind::Key},
    {"OfficieelAdresTelefoon", "LA_TELEFOON", TKind::Text},
    {"OfficieelAdresGSM", "LA_GSM", TKind::Text},
    {"OfficieelAdresEmail", "LA_EMAIL", TKind::Text},
    {"OfficieelAdresNaam", "LA_NAAM", TKind::Text},
    {"AansprekingFKP", "LA_AANSPREKING_FKP", TKind::Key},
    {"OfficieelMailingAdresFacturatie", "LA_MAILING", TKind::Plus},
};

// The first seven lines must keep the same order as in the official address, since Adres() counts
// on positions 0 to 6 for address data and on 0 and 1 for street and number. There is no LA_NAAM
// here: the name is put together from the parent's own name.
constexpr TColumn cVaderAdres[] = {
    {"VaderAdresStraat", "LA_STRAAT", TKind::Text},
    {"VaderAdresNummer", "LA_STRAATNR", TKind::Text},
    {"VaderAdresBus", "LA_STRAATBUS", TKind::Text},
    {"AdresVaderFK", "LA_GEMEENTE_FK", TKind::Key},
    {"VaderAdresTelefoon", "LA_TELEFOON", TKind::Text},
    {"VaderAdresGSM", "LA_GSM", TKind::Text},
    {"VaderAdresEmail", "LA_EMAIL", TKind::Text},
    {"AdresVaderAansprekingFKP", "LA_AANSPREKING_FKP", TKind::Key},
    {"VaderMailingAdresFacturatie", "LA_MAILING", TKind::Plus},
};

// Same layout as the father's list, with the salutation and mailing mark after the seven data
// columns; those two alone do not cause an address to be written.
constexpr TColumn cMoederAdres[] = {
    {"MoederAdresStraat", "LA_STRAAT", TKind::Text},
    {"MoederAdresNummer", "LA_STRAATNR", TKind::Text},
    {"MoederAdresBus", "LA_STRAATBUS", TKind::Text},
    {"AdresMoederFK", "LA_GEMEENTE_FK", TKind::Key},
    {"MoederAdresTelefoon", "LA_TELEFOON", TKind::Text},
    {"MoederAdresGSM", "LA_GSM", TKind::Text},
    {"MoederAdresEmail", "LA_EMAIL", TKind::Text},
    {"AdresMoederAansprekingFKP", "LA_AANSPREKING_FKP", TKind::Key},
    {"MoederMailingAdresFacturatie", "LA_MAILING", TKind::Plus},
};

// Same layout again; a data column added to one of the address lists has to be matched in the
// others, together with cAdresDataColumns.
constexpr TColumn cVoogdAdres[] = {
    {"VoogdAdresStraat", "LA_STRAAT", TKind::Text},
    {"VoogdAdresNummer", "LA_STRAATNR", TKind::Text},
    {"VoogdAdresBus", "LA_STRAATBUS", TKind::Text},
    {"AdresVoogdFK", "LA_GEMEENTE_FK", TKind::Key},
    {"VoogdAdresTelefoon", "LA_TELEFOON", TKind::Text},
    {"VoogdAdresGSM", "LA_GSM", TKind::Text},
    {"VoogdAdresEmail", "LA_EMAIL", TKind::Text},
    {"AdresVoogdAansprekingFKP", "LA_AANSPREKING_FKP", TKind::Key},
    {"VoogdMailingAdresFacturatie", "LA_MAILING", TKind::Plus},
};

// Unlike the parents' lists this one has its own LA_NAAM, because the payer's entry in
// cOuderAdressen names no property to build it from.
constexpr TColumn cLastendragerAdres[] = {
    {"LastendragerAdresStraat", "LA_STRAAT", TKind::Text},
    {"LastendragerAdresNummer", "LA_STRAATNR", TKind::Text},
    {"LastendragerAdresBus", "LA_STRAATBUS", TKind::Text},
    {"LastendragerAdresFK", "LA_GEMEENTE_FK", TKind::Key},
    {"LastendragerAdresTelefoon", "LA_TELEFOON", TKind::Text},
    {"LastendragerAdresGSM", "LA_GSM", TKind::Text},
    {"LastendragerAdresEmail", "LA_EMAIL", TKind::Text},
    {"LastendragerAdresNaam", "LA_NAAM", TKind::Text},
    {"LastendragerAansprekingFKP", "LA_AANSPREKING_FKP", TKind::Key},
    {"LastendragerMailingAdresFacturatie", "LA_MAILING", TKind::Plus},
};

// The columns before these make an address worth writing.
constexpr int cAdresDataColumns = 7;

// One address of the pupil: its type (code of "TPAD"), the pupil's column
// that points to it (none for the official address), the value that says
// the person lives at the pupil's address, and the person's name.
struct TAdres
{
    // Points to one of the static lists above, so it stays valid for the whole run of the program.
    const TColumn* Columns;
    // The array length is lost once the list is held as a pointer, so it is kept beside it.
    int Count;
    // Only goes into the log row; it has no influence on which address is found or written.
    TCSVImportTableType Table;
    // Translated to a PARMTAB id at run time; together with the pupil it identifies the address
    // row.
    const char* TypeCode;
    // Null marks the official address, and several choices in Adres() and AdresID() hang on that
    // test.
    const char* LinkColumn;
    // Null where "lives with the pupil" cannot be said, which skips that branch.
    const char* AlsLeerling;
    // When set, Voornaam must be set too, as both are read together.
    const char* Naam;
    // Follows the family name in LA_NAAM: "Peeters" and "An" become "Peeters An".
    const char* Voornaam;
    // Start of the log message, for example "Vader adres: Kerkstraat 12".
    const char* Label;
};

// Handled before the others, because its id is what a parent living with the pupil is linked to.
constexpr TAdres cOfficieel{cOfficieelAdres, int(std::size(cOfficieelAdres)), ittOfficieelAdres, "O", nullptr,
                            nullptr, nullptr, nullptr, "Officieel adres"};
// The payer's address has no table kind of its own in the log: it is a pupil
// address, logged with the official one's kind.
constexpr TAdres cOuderAdressen[] = {
    {cVaderAdres, int(std::size(cVaderAdres)), ittVaderAdres, "AP", "LL_VADERADRES_FK", "VaderAdresLeerling",
     "VaderNaam", "VaderVoornaam", "Vader adres"},
    {cMoederAdres, int(std::size(cMoederAdres)), ittMoederAdres, "AM", "LL_MOEDERADRES_FK", "MoederAdresLeerling",
     "MoederNaam", "MoederVoornaam", "Moeder adres"},
    {cVoogdAdres, int(std::size(cVoogdAdres)), ittVoogdAdres, "AV", "LL_VOOGDADRES_FK", "VoogdAdresLeerling",
     "VoogdNaam", "VoogdVoornaam", "Voogd adres"},
    {cLastendragerAdres, int(std::size(cLastendragerAdres)), ittOfficieelAdres, "ALA", "LL_LASTENDRAGERADRES_FK",
     nullptr, nullptr, nullptr, "Adres lastendrager"},
};

// A J/N value of the record kept as one bit (1 << Bit) of a flags column.
struct TFlag
{
    // Only "J" and "N" have an effect; other text leaves the stored bit untouched.
    const char* Property;
    // Lines of one list may name different columns; Flags() collects the bits for each column
    // separately.
    const char* Column;
    // Counted from zero, so bit 1 has the value 2 and bit 5 the value 32.
    int Bit;
};

// Two columns are involved here: LL_FLAGS and LL_FLAGS2 both use bit 3, for unrelated properties,
// without getting in each other's way.
constexpr TFlag cLeerlingFlags[] = {
    {"LeerlingVrijVlag1", "LL_FLAGS", 1},        {"LeerlingVrijVlag2", "LL_FLAGS", 2},
    {"LeerlingVrijVlag3", "LL_FLAGS", 3},        {"LeerlingVrijVlag4", "LL_FLAGS", 4},
    {"LeerlingVrijVlag5", "LL_FLAGS", 5},        {"LeerlingVrijVlag6", "LL_FLAGS", 6},
    {"LeerlingVrijVlag7", "LL_FLAGS", 7},        {"LeerlingVrijVlag8", "LL_FLAGS", 8},
    {"LeerlingVrijVlag9", "LL_FLAGS", 9},        {"LeerlingVrijVlag10", "LL_FLAGS", 10},
    {"VaderWenstSMS", "LL_FLAGS", 20},           {"MoederWenstSMS", "LL_FLAGS", 21},
    {"VaderWenstEmails", "LL_FLAGS", 25},        {"MoederWenstEmails", "LL_FLAGS", 26},
    {"VoogdWenstEmails", "LL_FLAGS", 27},        {"WenstElektronischFactuur", "LL_FLAGS", 28},
    {"VoogdWensSMS", "LL_FLAGS2", 3},            {"LastendragerCoouderschap", "LL_FLAGS2", 5},
};

// Bits of IU_FLAGS that are not listed here keep their stored value when an existing enrolment is
// updated.
constexpr TFlag cInschrijvingFlags[] = {
    {"InschrijvingVrijVlag1", "IU_FLAGS", 1},  {"InschrijvingVrijVlag2", "IU_FLAGS", 2},
    {"InschrijvingVrijVlag3", "IU_FLAGS", 3},  {"InschrijvingVrijVlag4", "IU_FLAGS", 4},
    {"InschrijvingVrijVlag5", "IU_FLAGS", 5},  {"InschrijvingVrijVlag6", "IU_FLAGS", 6},
    {"InschrijvingVrijVlag7", "IU_FLAGS", 7},  {"InschrijvingVrijVlag8", "IU_FLAGS", 8},
    {"InschrijvingVrijVlag9", "IU_FLAGS", 9},  {"InschrijvingVrijVlag10", "IU_FLAGS", 10},
    {"ToestemmingPublicatieBeeld", "IU_FLAGS", 15}, {"Indicatorleerling", "IU_FLAGS", 17},
};

// The same two properties are also written to the history row, see the next list.
constexpr TFlag cLoopbaanFlags[] = {
    {"TrekkendeBevolking", "LB_FLAGS", 10},
    {"Thuisloos", "LB_FLAGS", 11},
};

// The bit numbers must stay equal to those in cLoopbaanFlags, since LoopbaanHistoriek() copies
// bits 10 and 11 from the career line without shifting them.
constexpr TFlag cHistoriekFlags[] = {
    {"TrekkendeBevolking", "HI_FLAGS", 10},
    {"Thuisloos", "HI_FLAGS", 11},
};

// The first two also exist on the career line and are written to both places; the itinerant
// profession is written to the history alone.
constexpr TColumn cLoopbaanHistoriek[] = {
    {"FinancierbaarheidFKP", "HI_FINANCIERBAARHEID_FKP", TKind::Key},
    {"VerblijfsregelingFKP", "HI_VERBLIJFSREGELING_FKP", TKind::Key},
    {"RondtrekkendBeroepFKP", "HI_RONDTREKKENDBEROEP_FKP", TKind::Key},
};

// School and enrolment date are what a new enrolment cannot do without; Inschrijving() checks them
// by column name.
constexpr TColumn cInschrijving[] = {
    {"SchoolFK", "IU_SCHOOL_FK", TKind::Key},
    {"DatumInschrijving", "IU_DATUMINSCHRIJVING", TKind::Date},
    {"DatumUitschrijving", "IU_DATUMUITSCHRIJVING", TKind::Date},
    {"Aanmeldingstijdstip", "IU_DATUMAANMELDING", TKind::DateTime},
    {"RedenUitschrijvingFKP", "IU_REDENUITSCHRIJVING_FKP", TKind::Key},
    {"InschrijvingVrijVeld1", "IU_VRIJVELD1", TKind::Text},
    {"InschrijvingVrijVeld2", "IU_VRIJVELD2", TKind::Text},
    {"InschrijvingVrijVeld3", "IU_VRIJVELD3", TKind::Text},
    {"InschrijvingVrijVeld4", "IU_VRIJVELD4", TKind::Text},
    {"InschrijvingVrijVeld5", "IU_VRIJVELD5", TKind::Text},
    {"InschrijvingVrijVeld6", "IU_VRIJVELD6", TKind::Text},
    {"InschrijvingVrijVeld7", "IU_VRIJVELD7", TKind::Text},
    {"InschrijvingVrijVeld8", "IU_VRIJVELD8", TKind::Text},
    {"InschrijvingVrijVeld9", "IU_VRIJVELD9", TKind::Text},
    {"InschrijvingVrijVeld10", "IU_VRIJVELD10", TKind::Text},
    {"IUVrijParam1FKP", "IU_VRIJPARAM1_FKP", TKind::Key},
    {"IUVrijParam2FKP", "IU_VRIJPARAM2_FKP", TKind::Key},
    {"IUVrijParam3FKP", "IU_VRIJPARAM3_FKP", TKind::Key},
    {"IUVrijParam4FKP", "IU_VRIJPARAM4_FKP", TKind::Key},
    {"IUVrijParam5FKP", "IU_VRIJPARAM5_FKP", TKind::Key},
};

// LB_VAN and LB_TOT are both required for a new career line. AnderstaligeNieuwkomer is the one
// JaNee column, so a blank there never overwrites a stored mark.
constexpr TColumn cLoopbaan[] = {
    {"LoopbaanVan", "LB_VAN", TKind::Date},
    {"LoopbaanTot", "LB_TOT", TKind::Date},
    {"KlasgroepFK", "LB_KLASGROEP_FK", TKind::Key},
    {"AdmGroepFK", "LB_ADMGROEP_FK", TKind::Key},
    {"VakkenPakketFK", "LB_VAKKENPAKKET_FK", TKind::Key},
    {"LevensbeschouwingFKP", "LB_LEVENSBESCHOUWING_FKP", TKind::Key},
    {"TypeBOFKP", "LB_TYPEBO_FKP", TKind::Key},
    {"RegimeFKP", "LB_REGIME_FKP", TKind::Key},
    {"FinancierbaarheidFKP", "LB_FINANCIEERBAARHEID_FKP", TKind::Key},
    {"VerblijfsregelingFKP", "LB_VERBLIJFSREGELING_FKP", TKind::Key},
    {"LoopbaanVrijVeld1", "LB_VRIJVELD1", TKind::Text},
    {"LoopbaanVrijVeld2", "LB_VRIJVELD2", TKind::Text},
    {"LoopbaanVrijVeld3", "LB_VRIJVELD3", TKind::Text},
    {"LoopbaanVrijVeld4", "LB_VRIJVELD4", TKind::Text},
    {"LoopbaanVrijVeld5", "LB_VRIJVELD5", TKind::Text},
    {"LBVrijParam1FKP", "LB_VRIJPARAM1_FKP", TKind::Key},
    {"LBVrijParam2FKP", "LB_VRIJPARAM2_FKP", TKind::Key},
    {"LBVrijParam3FKP", "LB_VRIJPARAM3_FKP", TKind::Key},
    {"LBVrijParam4FKP", "LB_VRIJPARAM4_FKP", TKind::Key},
    {"LBVrijParam5FKP", "LB_VRIJPARAM5_FKP", TKind::Key},
    {"LBVrijParam6FKP", "LB_VRIJPARAM6_FKP", TKind::Key},
    {"LBVrijParam7FKP", "LB_VRIJPARAM7_FKP", TKind::Key},
    {"LBVrijParam8FKP", "LB_VRIJPARAM8_FKP", TKind::Key},
    {"LBVrijParam9FKP", "LB_VRIJPARAM9_FKP", TKind::Key},
    {"LBVrijParam10FKP", "LB_VRIJPARAM10_FKP", TKind::Key},
    {"AnderstaligeNieuwkomer", "LB_ANDERSTALIGENIEUWKOMER", TKind::JaNee},
};

// Column values of a row to write, by column name.
using TValues = QMap<QString, QVariant>;

// The map is sorted by column name, so the parameters come out in the same order as the names that
// Write() lists from it.
TParamValues Params(const TValues& values)
{
    TParamValues result;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        result.append({it.key(), it.value()});
    return result;
}

// Carries out the import of one record. It keeps references to the session and the record, so both
// must outlive it.
class TImport
{
public:
    TImport(TEmbeddedSession& session, int jobID, const TImportLLUitgebreidCommonClass& record)
        : FSession(session)
        , FJobID(jobID)
        , FRecord(record)
    {
    }

    // The order matters: the pupil must exist before anything can refer to him, the official
    // address before the parents can be linked to it, and the enrolment, career line and history
    // each hang on the id before them. An id of -1 passed on makes the dependent step do nothing.
    void Run()
    {
        const int llID = Leerling();
        const int officieelID = Adres(llID, cOfficieel, -1);
        for (const TAdres& adres : cOuderAdressen)
            Adres(llID, adres, officieelID);
        const int iuID = Inschrijving(llID);
        const int lbID = Loopbaan(iuID);
        LoopbaanHistoriek(lbID);
    }

private:
    // For "Naam" this reads "diNaam". It tells "not in the import" apart from "imported but
    // empty", which the value alone cannot do.
    bool Imported(const char* property) const
    {
        return Typinfo::GetPropValue(FRecord, S("di") + S(property)).toBool();
    }

    // Does not look at the "di" mark, so callers that care must ask Imported() as well.
    QString Text(const char* property) const
    {
        return Typinfo::GetPropValue(FRecord, S(property)).toString().trimmed();
    }

    // Turns a record value into what the column gets; a null result means that the column is to be
    // emptied.
    QVariant Value(const TColumn& column) const
    {
        const QVariant v = Typinfo::GetPropValue(FRecord, S(column.Property));
        switch (column.Kind) {
        // Blanks alone count as empty and become null rather than an empty string.
        case TKind::Text: {
            const QString text = v.toString().trimmed();
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        // Whole numbers only: "50" gives 50, while "12,5" or "50%" does not convert and gives
        // null.
        case TKind::Number: {
            bool ok = false;
            const int number = v.toString().trimmed().toInt(&ok);
            return ok ? QVariant(number) : QVariant();
        }
        // Always yields a mark: "J" and "+" in either case give "+", and anything else, a blank
        // included, gives "-".
        case TKind::Plus: {
            const QString text = v.toString().trimmed().toUpper();
            return S(text == S("J") || text == S("+") ? "+" : "-");
        }
        // A blank gives null, which Values() takes as "leave the column alone"; of the filled
        // values only "J" gives "+".
        case TKind::JaNee: {
            const QString text = v.toString().trimmed().toUpper();
            return text.isEmpty() ? QVariant() : QVariant(S(text == S("J") ? "+" : "-"));
        }
        // Ids start above zero, so zero or a negative number is stored as null instead of as a
        // reference to nothing.
        case TKind::Key:
            return v.toInt() > 0 ? v : QVariant();
        // Dates travel as numbers, with 0 for "no date".
        case TKind::Date:
            return v.toDouble() == 0 ? QVariant() : QVariant(Sysutils::DateTimeToQDate(v.toDouble()));
        // Same rule as for a date, but the time of day is kept.
        case TKind::DateTime:
            return v.toDouble() == 0 ? QVariant() : QVariant(Sysutils::DateTimeToQDateTime(v.toDouble()));
        }
        return {};
    }

    // The imported columns of the list with their values; a J/N value left
    // empty leaves its column alone.
    TValues Values(const TColumn* columns, int count) const
    {
        // Callers rely on two distinct tests: contains() says that the column was imported,
        // isNull() on its value says that there is nothing in it. A column that is absent also
        // reads as null.
        TValues values;
        for (const TColumn& column : std::span(columns, size_t(count)))
            if (Imported(column.Property)) {
                const QVariant value = Value(column);
                if (column.Kind != TKind::JaNee || !value.isNull())
                    values.insert(S(column.Column), value);
            }
        return values;
    }

    // Takes the length from the array type, so a list and its count cannot drift apart; the
    // address lists use the other overload because TAdres holds them as pointers.
    template <size_t N>
    TValues Values(const TColumn (&columns)[N]) const
    {
        return Values(columns, int(N));
    }

    // The flags columns with the imported J/N values applied to the row's
    // current bits ("J" sets, "N" clears, empty leaves the bit alone); a
    // new row (id -1) starts from none.
    template <size_t N>
    void Flags(TValues& values, const TFlag (&flags)[N], const QString& table, const QString& prefix, int id)
    {
        // Holds the running bits per flags column, so that several marks in one column end up in a
        // single write. Example: stored 6 (bits 1 and 2), flag 1 is "N" and flag 3 is "J": 6
        // becomes 4, then 12.
        QMap<QString, qint64> bits;
        for (const TFlag& flag : flags) {
            const QString text = Text(flag.Property).toUpper();
            // A column is entered in the map only once a usable mark is found, so without one it
            // is neither read nor written.
            if (!Imported(flag.Property) || (text != S("J") && text != S("N")))
                continue;
            const QString column = S(flag.Column);
            // Read the row once per column; reading again for the next flag would discard the bits
            // already applied.
            if (!bits.contains(column)) {
                qint64 current = 0;
                // The bits must start from the stored value, because the update replaces the whole
                // column, including bits that no list mentions.
                if (id > 0) {
                    QSqlQuery q = FSession.Exec(S("SELECT %1 FROM %2 WHERE %3ID = :ID").arg(column, table, prefix),
                                                {{S("ID"), id}});
                    current = q.next() ? q.value(0).toLongLong() : 0;
                }
                bits.insert(column, current);
            }
            // The one is widened before the shift, so that the mask and its complement cover the
            // full 64 bits.
            const qint64 bit = qint64(1) << flag.Bit;
            bits[column] = text == S("J") ? (bits.value(column) | bit) : (bits.value(column) & ~bit);
        }
        for (auto it = bits.cbegin(); it != bits.cend(); ++it)
            values.insert(it.key(), it.value());
    }

    // The id of a code of the general code table; a code the school lacks
    // stops the record.
    QVariant ParmID(const char* type, const char* code)
    {
        // MIN without grouping returns one row even when no code matches, holding null; hence the
        // null test below next to the test for a row. With duplicate codes the lowest id wins.
        QSqlQuery q = FSession.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = :T AND P_CODE = :C"),
                                    {{S("T"), S(type)}, {S("C"), S(code)}});
        if (!q.next() || q.value(0).isNull())
            Qumoutils::RaiseServerError(S("Kan PARMTAB record type '%s', waarde '%s' niet vinden."), {S(type), S(code)});
        return q.value(0);
    }

    // Inserts the row (id -1, with the fixed values) or updates it; the
    // row's id.
    int Write(const QString& table, const QString& prefix, const QString& generator, int id, TValues values,
              const TValues& fixed, TCSVImportTableType logTable, const QString& message)
    {
        // The change stamps are set for inserts and updates alike, and go in last so that they
        // override anything of the same name in values.
        values.insert(prefix + S("VERANDERDDOOR"), FSession.UserName());
        values.insert(prefix + S("VERANDERDOP"), FSession.GetServerDateTime());
        QStringList names;
        TValues params;
        // An update changes just the columns in values; the fixed values are ignored, so for
        // instance an existing enrolment is not moved to another pupil.
        if (id > 0) {
            // An UPDATE on an id that does not exist succeeds without touching a row, so the row
            // is looked up first to report it by table and id.
            QSqlQuery exists = FSession.Exec(S("SELECT 1 FROM %1 WHERE %2ID = :ID").arg(table, prefix), {{S("ID"), id}});
            if (!exists.next())
                Qumoutils::RaiseServerError(S("%s met id %d bestaat niet"), {table, id});
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                // Both occurrences of %1 are replaced by the one argument: LL_NAAM gives "LL_NAAM
                // = :LL_NAAM".
                names << S("%1 = :%1").arg(it.key());
                params.insert(it.key(), it.value());
            }
            // Added to the parameters only and not to the names, so the id is used in the WHERE
            // clause but not assigned.
            params.insert(S("ID"), id);
            FSession.Exec(S("UPDATE %1 SET %2 WHERE %3ID = :ID").arg(table, names.join(S(", ")), prefix), Params(params));
            Log(ietEdit, logTable, message);
            return id;
        }
        // Asked before a generator value is taken, and only for new rows.
        FSession.RequireRight(S(cRightsKey), urInsert);
        // The id is fetched up front rather than read back, so it can be both inserted and
        // returned for use as a foreign key.
        id = int(FSession.NextGeneratorValue(generator));
        // Fixed values only fill gaps: a column already in values keeps what it has, null
        // included. An imported mailing mark "-" thus wins over the default "+" of an official
        // address.
        for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
            if (!values.contains(it.key()))
                values.insert(it.key(), it.value());
        values.insert(prefix + S("ID"), id);
        QStringList placeholders;
        // Names and placeholders are built in one pass, so the two lists of the INSERT stay in
        // step.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            names << it.key();
            placeholders << S(":") + it.key();
        }
        FSession.Exec(S("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(S(", ")), placeholders.join(S(", "))),
                      Params(values));
        Log(ietInsert, logTable, message);
        return id;
    }

    // Adds one row to the job's log, with the time, whether it was an insert or an edit, the kind
    // of table and the message; the text is cut at 255 characters.
    void Log(TInsertOrEditType kind, TCSVImportTableType table, const QString& message)
    {
        FSession.InsertJobRow(JobImportLeerlingenCSV, FJobID, 0,
                              {{S("J_TEXT1"), FSession.GetServerDateTime().toString(S("dd/MM/yyyy HH:mm:ss"))},
                               {S("J_INTEGER1"), int(kind)},
                               {S("J_INTEGER2"), int(table)},
                               {S("J_EXTRALONGTEXT1"), message.left(255)}});
    }

    // Writes the pupil and returns his id. An existing pupil is written even when no field was
    // imported, since the change stamps are set anyway.
    int Leerling()
    {
        TValues values = Values(cLeerling);
        // The sort columns follow the name only when it is imported; otherwise the stored ones
        // still match the stored name.
        if (values.contains(S("LL_NAAM")))
            values.insert(S("LL_NAAMSORT"), values.value(S("LL_NAAM")).toString().toLower());
        if (values.contains(S("LL_VOORNAAM")))
            values.insert(S("LL_VOORNAAMSORT"), values.value(S("LL_VOORNAAM")).toString().toLower());
        // Zero or less means a new pupil, for whom both names must be filled; an existing one may
        // be updated without them.
        const int id = FRecord.LLID();
        if (id <= 0 && (FRecord.Naam().trimmed().isEmpty() || FRecord.Voornaam().trimmed().isEmpty()))
            Qumoutils::RaiseServerError(S("Naam en voornaam van een nieuwe leerling zijn verplicht."));
        // Called before Write() because it adds the flags columns to values, after combining them
        // with the stored bits.
        Flags(values, cLeerlingFlags, S("LEERLING"), S("LL_"), id);
        // The log names the pupil as he is after the import.
        QString voornaam = FRecord.Voornaam().trimmed();
        QString naam = FRecord.Naam().trimmed();
        // A name part that was not imported comes from the database. With only a new first name
        // "An" and stored "Piet Peeters", the log reads "An Peeters".
        if (id > 0 && (!values.contains(S("LL_VOORNAAM")) || !values.contains(S("LL_NAAM")))) {
            QSqlQuery ll = FSession.Exec(S("SELECT LL_VOORNAAM, LL_NAAM FROM LEERLING WHERE LL_ID = :ID"), {{S("ID"), id}});
            if (ll.next()) {
                voornaam = values.contains(S("LL_VOORNAAM")) ? voornaam : ll.value(0).toString();
                naam = values.contains(S("LL_NAAM")) ? naam : ll.value(1).toString();
            }
        }
        return Write(S("LEERLING"), S("LL_"), S("GEN_LEERLING"), id, values, {}, ittLeerling,
                     (voornaam + S(" ") + naam).trimmed());
    }

    // The pupil's current value of a column.
    QVariant LeerlingValue(int llID, const char* column)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; the callers
        // pass names from the constant tables.
        QSqlQuery q = FSession.Exec(S("SELECT %1 FROM LEERLING WHERE LL_ID = :ID").arg(S(column)), {{S("ID"), llID}});
        return q.next() ? q.value(0) : QVariant();
    }

    // Points the pupil's column to an address. An equal link is left alone, and an empty one reads
    // as 0, which differs from a real id. The change stamps are not set here, as Leerling() has
    // already done so in the same run.
    void Link(int llID, const char* column, int laID)
    {
        if (LeerlingValue(llID, column).toInt() == laID)
            return;
        FSession.Exec(S("UPDATE LEERLING SET %1 = :LA_ID WHERE LL_ID = :LL_ID").arg(S(column)),
                      {{S("LA_ID"), laID}, {S("LL_ID"), llID}});
    }

    // The pupil's address of the kind: the one his column points to, else
    // his first one of its type; -1 when he has none.
    int AdresID(int llID, const TAdres& adres, const QVariant& typeID)
    {
        // The link counts only if it leads to an address of this pupil and this type. A father who
        // was linked to the official address has a row of type "O" there, not "AP", so his own new
        // address cannot overwrite the pupil's.
        if (adres.LinkColumn) {
            QSqlQuery q = FSession.Exec(
                S("SELECT LA_ID FROM LEERLINGADRES WHERE LA_ID = :LA_ID AND LA_LEERLING_FK = :LL_ID "
                  "AND LA_TYPEADRES_FKP = :TYPE"),
                {{S("LA_ID"), LeerlingValue(llID, adres.LinkColumn)}, {S("LL_ID"), llID}, {S("TYPE"), typeID}});
            if (q.next())
                return q.value(0).toInt();
        }
        // Reached for the official address, for an empty link, and for a link that leads to
        // another type. The lowest id is taken, so repeated imports find the same row.
        QSqlQuery q = FSession.Exec(
            S("SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = :LL_ID AND LA_TYPEADRES_FKP = :TYPE"),
            {{S("LL_ID"), llID}, {S("TYPE"), typeID}});
        return q.next() && !q.value(0).isNull() ? q.value(0).toInt() : -1;
    }

    // Writes one address of the pupil and points the pupil's column to it;
    // a parent who lives at the pupil's address is pointed to the official
    // one. The address's id, -1 when there was none to write.
    int Adres(int llID, const TAdres& adres, int officieelID)
    {
        const QString label = S(adres.Label);
        if (adres.AlsLeerling && Imported(adres.AlsLeerling) && Text(adres.AlsLeerling).toUpper() == S("J")) {
            // Nothing to do without an official address, or when the link is already right; in the
            // second case this also keeps a repeated import from logging an edit.
            if (officieelID <= 0 || LeerlingValue(llID, adres.LinkColumn).toInt() == officieelID)
                return -1;
            // The address data that the record may hold for this person is not looked at in this
            // branch, and an earlier address row of his own stays in the table.
            Link(llID, adres.LinkColumn, officieelID);
            Log(ietEdit, adres.Table, label + S(": adres van de leerling"));
            return officieelID;
        }
        TValues values = Values(adres.Columns, adres.Count);
        // No address to make or change from a record without any of its data.
        bool data = false;
        // True if one of the seven data columns has a value; a column that was not imported and
        // one that was imported blank both read as null here.
        for (int i = 0; i < cAdresDataColumns; ++i)
            data = data || !values.value(S(adres.Columns[i].Column)).isNull();
        // Looked up without an error, as a record that has no address to write should not fail on
        // a missing type code; ParmID() below reports it once something is to be written.
        const QVariant typeID = [&] {
            QSqlQuery q = FSession.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = :C"),
                                        {{S("C"), S(adres.TypeCode)}});
            return q.next() ? q.value(0) : QVariant();
        }();
        const int id = typeID.isNull() ? -1 : AdresID(llID, adres, typeID);
        // Without data an existing official address can still get a new name, salutation or
        // mailing mark. For the other kinds nothing is written: a record with only
        // VaderMailingAdresFacturatie filled leaves the father's address as it was. The existing
        // id is returned either way, so the parents can still be linked to an unchanged official
        // address.
        if (values.isEmpty() || (!data && (id <= 0 || adres.LinkColumn)))
            return id;
        // Called for its error message, since the type is known to be missing at this point.
        if (typeID.isNull())
            ParmID("TPAD", adres.TypeCode);
        if (values.contains(S("LA_GEMEENTE_FK"))) {
            // Postcode and municipality name are stored with the address beside the key, so they
            // are refreshed from the municipality the key refers to.
            QSqlQuery gm = FSession.Exec(S("SELECT GM_POSTNUMMER, GM_DEELGEMEENTE FROM GEMEENTE WHERE GM_ID = :ID"),
                                         {{S("ID"), values.value(S("LA_GEMEENTE_FK"))}});
            if (gm.next()) {
                values.insert(S("LA_POSTNUMMER"), gm.value(0));
                values.insert(S("LA_GEMEENTE"), gm.value(1));
            }
        }
        // A parent's address carries his name, when it was imported.
        if (adres.Naam && (Imported(adres.Naam) || Imported(adres.Voornaam))) {
            // Family name first. Blanks on both sides give an empty text, which leaves the stored
            // name alone. The result is cut to 50 characters.
            const QString naam = (Text(adres.Naam) + S(" ") + Text(adres.Voornaam)).trimmed();
            if (!naam.isEmpty())
                values.insert(S("LA_NAAM"), naam.left(50));
        }
        // A new address: the pupil's (or parent's) name, "?" as salutation,
        // and the official address as the mailing address.
        TValues fixed{{S("LA_LEERLING_FK"), llID},
                      {S("LA_TYPEADRES_FKP"), typeID},
                      {S("LA_MAILING"), S(adres.LinkColumn ? "-" : "+")}};
        // Only an insert uses the fixed values, so the lookup of the "?" salutation, which can
        // stop the record, is kept away from updates.
        if (id <= 0) {
            if (!values.contains(S("LA_AANSPREKING_FKP")) || values.value(S("LA_AANSPREKING_FKP")).isNull())
                fixed.insert(S("LA_AANSPREKING_FKP"), ParmID("AANS", "?"));
            // The official address is the pupil's own; a name imported for the address itself goes
            // before this one.
            if (!adres.LinkColumn)
                fixed.insert(S("LA_NAAM"), (Text("Naam") + S(" ") + Text("Voornaam")).trimmed().left(50));
        }
        QString straat = Text(adres.Columns[0].Property) + S(" ") + Text(adres.Columns[1].Property);
        // With neither street nor number in the record, the log still shows which address was
        // changed by taking them from the stored row.
        if (straat.trimmed().isEmpty() && id > 0) {
            QSqlQuery la = FSession.Exec(S("SELECT LA_STRAAT, LA_STRAATNR FROM LEERLINGADRES WHERE LA_ID = :ID"),
                                         {{S("ID"), id}});
            if (la.next())
                straat = la.value(0).toString() + S(" ") + la.value(1).toString();
        }
        const QString message = S("%1: %2").arg(label, straat.trimmed());
        const int laID = Write(S("LEERLINGADRES"), S("LA_"), S("GEN_LEERLINGADRES"), id, values, fixed, adres.Table,
                               message.trimmed());
        // The link comes last because the id of a new address is not known until it has been
        // written.
        if (adres.LinkColumn)
            Link(llID, adres.LinkColumn, laID);
        return laID;
    }

    // The enrolment's id; -1 when the record has none to import.
    int Inschrijving(int llID)
    {
        TValues values = Values(cInschrijving);
        int id = FRecord.IUID();
        // A new enrolment needs a school and an enrolment date, or the record is taken to have
        // none. With an existing id these may be absent, and only what was imported is changed.
        if (id <= 0 && (!values.contains(S("IU_SCHOOL_FK")) || values.value(S("IU_SCHOOL_FK")).isNull()
                        || values.value(S("IU_DATUMINSCHRIJVING")).isNull()))
            return -1;
        // An imported blank leaving date is stored as 30/06/2999 instead of null; one that was not
        // imported is not touched.
        if (values.contains(S("IU_DATUMUITSCHRIJVING")) && values.value(S("IU_DATUMUITSCHRIJVING")).isNull())
            values.insert(S("IU_DATUMUITSCHRIJVING"), QDate(2999, 6, 30));
        Flags(values, cInschrijvingFlags, S("INUIT"), S("IU_"), id);
        // This date is for the log message only; the column itself gets its value through the
        // mapping table.
        QDate datum = FRecord.DatumInschrijving() == 0 ? QDate() : Sysutils::DateTimeToQDate(FRecord.DatumInschrijving());
        // On an update without a date the stored one is shown. If that is missing too, the date
        // stays invalid and formats as an empty text.
        if (!datum.isValid() && id > 0) {
            QSqlQuery iu = FSession.Exec(S("SELECT IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_ID = :ID"), {{S("ID"), id}});
            datum = iu.next() ? iu.value(0).toDate() : QDate();
        }
        const QString message = S("Inschrijving: %1").arg(datum.toString(S("dd/MM/yyyy")));
        return Write(S("INUIT"), S("IU_"), S("GEN_INUIT"), id, values, {{S("IU_LEERLING_FK"), llID}}, ittInUit,
                     message);
    }

    // The career line's id; -1 when the record has none to import.
    int Loopbaan(int iuID)
    {
        TValues values = Values(cLoopbaan);
        const int id = FRecord.LBID();
        // No enrolment id means no career line, even if the record holds the id of one. A new line
        // needs both dates; an existing one can be updated with either or neither.
        if (iuID <= 0 || (id <= 0 && (values.value(S("LB_VAN")).isNull() || values.value(S("LB_TOT")).isNull())))
            return -1;
        Flags(values, cLoopbaanFlags, S("LOOPBAAN"), S("LB_"), id);
        QDate van = FRecord.LoopbaanVan() == 0 ? QDate() : Sysutils::DateTimeToQDate(FRecord.LoopbaanVan());
        QDate tot = FRecord.LoopbaanTot() == 0 ? QDate() : Sysutils::DateTimeToQDate(FRecord.LoopbaanTot());
        // Each date is completed separately: a new end date with no start date in the record is
        // logged with the stored start date.
        if ((!van.isValid() || !tot.isValid()) && id > 0) {
            QSqlQuery lb = FSession.Exec(S("SELECT LB_VAN, LB_TOT FROM LOOPBAAN WHERE LB_ID = :ID"), {{S("ID"), id}});
            if (lb.next()) {
                van = van.isValid() ? van : lb.value(0).toDate();
                tot = tot.isValid() ? tot : lb.value(1).toDate();
            }
        }
        const QString message = S("Loopbaan: %1 - %2").arg(van.toString(S("dd/MM/yyyy")), tot.toString(S("dd/MM/yyyy")));
        // The enrolment is a fixed value, so it is set when the line is created and left alone on
        // later updates.
        return Write(S("LOOPBAAN"), S("LB_"), S("GEN_LOOPBAAN"), id, values, {{S("LB_INUIT_FK"), iuID}}, ittLoopbaan,
                     message);
    }

    // The history of the career line from its first day: its financing,
    // residence, itinerant profession and the two marks, where imported. A
    // new history row takes what is not imported from the career line.
    void LoopbaanHistoriek(int lbID)
    {
        // No career line was written, so there is no history to keep either.
        if (lbID <= 0)
            return;
        TValues values = Values(cLoopbaanHistoriek);
        // Sorted by start of validity and then by id, so the first row is the oldest and ties
        // always resolve the same way; later history rows are not changed.
        QSqlQuery q = FSession.Exec(S("SELECT HI_ID FROM LOOPBAANHISTORIEK WHERE HI_LOOPBAAN_FK = :LB_ID "
                                      "ORDER BY HI_GELDIGVAN, HI_ID"),
                                    {{S("LB_ID"), lbID}});
        const int id = q.next() ? q.value(0).toInt() : -1;
        Flags(values, cHistoriekFlags, S("LOOPBAANHISTORIEK"), S("HI_"), id);
        // Nothing for the history was imported, so no row is created or stamped. This test must
        // come after Flags(), which may have added the only column.
        if (values.isEmpty())
            return;
        // Read after Loopbaan() has written the line, so the values include what this same record
        // imported.
        QSqlQuery lb = FSession.Exec(S("SELECT LB_VAN, LB_FINANCIEERBAARHEID_FKP, LB_VERBLIJFSREGELING_FKP, LB_FLAGS "
                                       "FROM LOOPBAAN WHERE LB_ID = :ID"),
                                     {{S("ID"), lbID}});
        // The row is there: its id comes from the insert or the checked update just before.
        lb.next();
        const QDate van = lb.value(0).toDate();
        // Defaults for a first history row, valid from midnight on the first day of the career
        // line. Of the career flags only bits 10 and 11 are taken over, mask 3072: a value of 1026
        // gives 1024. They are used when neither mark was imported as "J" or "N".
        TValues fixed{{S("HI_LOOPBAAN_FK"), lbID},
                      {S("HI_GELDIGVAN"), QDateTime(van, QTime(0, 0))},
                      {S("HI_FINANCIERBAARHEID_FKP"), lb.value(1)},
                      {S("HI_VERBLIJFSREGELING_FKP"), lb.value(2)},
                      {S("HI_FLAGS"), lb.value(3).toLongLong() & ((qint64(1) << 10) | (qint64(1) << 11))}};
        Write(S("LOOPBAANHISTORIEK"), S("HI_"), S("GEN_LOOPBAANHISTORIEK"), id, values, fixed, ittLoopbaanHistoriek,
              S("Loopbaanhistoriek: vanaf %1").arg(van.toString(S("dd/MM/yyyy"))));
    }

    // Borrowed, like the record below; the object lives only for the duration of one Run().
    TEmbeddedSession& FSession;
    int FJobID;
    const TImportLLUitgebreidCommonClass& FRecord;
};

// The job handler. It expects a list whose first element is the JSON text of one pupil, and
// reports an absent or blank text as invalid job data before any table is touched.
TJobResult ImportLeerling(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.isEmpty() || data.at(0).toString().trimmed().isEmpty())
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobImportLeerlingenCSV});
    TImportLLUitgebreidCommonClass record;
    try {
        // Fills the record's properties by name; a mapping error is passed on as a server error
        // that carries the job type and the mapper's own message.
        Jsonmapper::JsonStringToObject(data.at(0).toString(), record);
    } catch (const EJsonMapperError& e) {
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens (%s)"), {JobImportLeerlingenCSV, e.Message()});
    }
    // The record is a local of this function and outlives the temporary importer, which only
    // refers to it.
    TImport(session, jobID, record).Run();
    return TJobResult{};
}

} // namespace

namespace Csvimportjobs {

// Ties the job type to its handler and rights key, so it has to be called on the server before
// such jobs can be executed by it.
void RegisterCsvimportJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobImportLeerlingenCSV,
                              {.Execute = &ImportLeerling, .RightsKey = S(cRightsKey)});
}

} // namespace Csvimportjobs
