/*
 * Holds the data of one import row and does no work on it: each of the 192 values sits behind a
 * plain getter and setter, next to a boolean with the same name after "di". A row starts blank, is
 * filled by setter calls in any order, and is then read back value by value together with its
 * boolean. No setter touches a second field, so rules that span several values are left to the
 * code that fills or reads the row. ResetPropertyValues lets one object serve for the next row and
 * has to run before that row is filled, or values of the previous pupil stay behind. The three
 * enums stand apart from the row: no property has one of them as its type.
 */
#pragma once
// One row of the extended pupil import, flattened: every value the import
// can carry, each with a "di" companion that says whether it is imported
// (true) or the school's current value is left alone (false). The import
// screen sets and reads them by property name through the reflection layer,
// so the published names are part of the contract.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "rtl/Datetime.h"

#include <QString>

// The kinds of payer ("lastendrager") a row can declare, in the order of
// the texts ONBEKEND, VADER, MOEDER, VOOGD and ANDERE that name them.
enum TLastendragerType
{
    // With no explicit numbers the kinds run from 0 to 4, and this one is 0, so a zero-initialised
    // TLastendragerType reads as ONBEKEND. The unset mark of the integer properties, -1, is not
    // one of these values; casting it to the enum gives none of the five kinds.
    ldtOnbekend,
    ldtVader,
    ldtMoeder,
    ldtVoogd,
    // As the last kind this is 4, so a list of texts indexed by the enum needs five entries. Add a
    // new kind after it: put between ldtVader and ldtMoeder, it would move ldtMoeder from 2 to 3
    // and pair each later kind with the wrong text unless the texts are moved in the same way.
    ldtAndere
};

// The table a log row of the import job speaks of (its column
// "CSVIMPORTTABLE").
enum TCSVImportTableType
{
    // The tables are numbered 0 to 7 by their place here, so a change of order changes the number
    // behind each name that moves. The enum is unscoped, which puts its names in the surrounding
    // scope; the prefix "itt" keeps a name such as ittLeerling from clashing with other
    // declarations there.
    ittLeerling,
    // This value and the next three tell four kinds of address apart, so a log row can say which
    // address of the pupil it is about. The row class below also carries a fifth set of address
    // values, those starting with LastendragerAdres, which has no value of its own in this enum.
    ittOfficieelAdres,
    ittVaderAdres,
    ittMoederAdres,
    ittVoogdAdres,
    ittInUit,
    ittLoopbaan,
    // Kept apart from ittLoopbaan, so a log row about the history can be told from one about the
    // career record itself. It is the last value, 7; a new table placed after it leaves the
    // existing numbers as they are.
    ittLoopbaanHistoriek
};

// What the import job did with a record (the log column "EDITORINSERT").
enum TInsertOrEditType
{
    // The value 0, meaning neither an insert nor an edit. A zero-initialised variable therefore
    // starts as "nothing done" and has to be set on purpose before it claims that a record was
    // written.
    ietNone,
    ietInsert,
    // A switch over this type has three cases to handle. Treating whatever is not ietInsert as an
    // edit would count ietNone, a record with nothing done to it, as a changed one.
    ietEdit
};

// A mutable record with 129 texts, 57 integers and 6 date-times, plus one boolean for each of
// them. The accessors are defined inside the class and so are compiled into their callers, with
// the position of the field built in. Adding, removing or moving a field therefore calls for a
// rebuild of all code that includes this header, not just of the library that exports the class.
class SCHOOLCORE_EXPORT TImportLLUitgebreidCommonClass : public TPersistent
{
    // The macro is given the name of the class as an argument, so a rename of the class has to
    // change it here too. The access label that follows is needed whatever the macro expands to:
    // it makes the constructor, the destructor and the accessors public without relying on the
    // access the macro leaves behind.
    QUMO_CLASS(TImportLLUitgebreidCommonClass)
public:
    // Each field below has a default initialiser, which applies before the body of the constructor
    // runs, unless the constructor initialises that field itself. No field thus begins with an
    // indeterminate value, and a new row does not depend on an earlier call of ResetPropertyValues
    // for that.
    TImportLLUitgebreidCommonClass();
    // The keyword override compiles only because the base class has a virtual destructor, so
    // deleting a row through a TPersistent pointer runs this destructor as well. The fields are
    // values, not pointers: the strings release their own storage and there is nothing else among
    // them to free.
    ~TImportLLUitgebreidCommonClass() override;

    // Texts empty, integers -1, date-times 0, every companion true: a row
    // starts with no value known and every value marked for import.
    void ResetPropertyValues();
    // Gives -1 as long as no number is known. Compare with -1 rather than testing the number as a
    // condition: in C++ -1 converts to true, so "if (row.LLID())" would take an unset row for one
    // that has an LLID. The other integer properties use the same mark and need the same test.
    int LLID() const { return FLLID; }
    // Stores the number as it comes, with no range check, so passing -1 puts the property back to
    // unknown. Whether the number refers to an existing record has to be settled by the caller;
    // the row keeps 0 or a negative number just as readily.
    void SetLLID(int value) { FLLID = value; }
    // Returns a reference to the field itself, not a copy, as the other text getters do. It ends
    // with the row, and it follows later changes: after "const QString& n = row.Voornaam();" a
    // call of SetVoornaam or a reset changes what n reads. Copy the result into a QString when the
    // old text is needed for a comparison afterwards.
    const QString& Voornaam() const { return FVoornaam; }
    // Changes the text and leaves diVoornaam as it was. After SetdiVoornaam(false) and then
    // SetVoornaam("An"), the row holds "An" and still says that the current name must be left
    // alone. Code that wants the text imported has to set both, in either order. The text is not
    // trimmed, so spaces around it are kept.
    void SetVoornaam(const QString& value) { FVoornaam = value; }
    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& value) { FNaam = value; }
    // Date-times are small values and are returned by copy, unlike the texts, so a result that was
    // read earlier does not change with the row. A result of 0 means that no date is known; test
    // for it before formatting or comparing, because it would otherwise be handled as a real
    // moment.
    TDateTime Geboortedatum() const { return FGeboortedatum; }
    void SetGeboortedatum(TDateTime value) { FGeboortedatum = value; }
    // A text of its own next to the date, and the two are not tied together: filling this one does
    // not put Geboortedatum back to 0, and setting a date does not empty this one. A reader can
    // therefore meet a row with both filled and has to decide which of them counts.
    const QString& GeboortedatumOnbekend() const { return FGeboortedatumOnbekend; }
    void SetGeboortedatumOnbekend(const QString& value) { FGeboortedatumOnbekend = value; }
    // Kept as text, so the digits stay as they were entered. As an integer, "00012" would become
    // 12 and lose its leading zeros, and a number of eleven digits would not fit in 32 bits, where
    // the largest value is 2147483647. No length or check digits are tested here, and separators
    // in the input remain in the text.
    const QString& Rijksregisternummer() const { return FRijksregisternummer; }
    void SetRijksregisternummer(const QString& value) { FRijksregisternummer = value; }
    // Stored apart from Rijksregisternummer, with its own boolean. The row does not make the two
    // exclude each other: both can be filled, or both empty, and setting one does not clear the
    // other.
    const QString& BisNummer() const { return FBisNummer; }
    void SetBisNummer(const QString& value) { FBisNummer = value; }
    // The integer properties end in FK or in FKP, and the ending is part of the name.
    // NationaliteitFK exists and NationaliteitFKP does not, so a name put together in code has to
    // carry the right ending for each property.
    int NationaliteitFK() const { return FNationaliteitFK; }
    void SetNationaliteitFK(int value) { FNationaliteitFK = value; }
    const QString& Roepnaam() const { return FRoepnaam; }
    void SetRoepnaam(const QString& value) { FRoepnaam = value; }
    const QString& AndereNamen() const { return FAndereNamen; }
    void SetAndereNamen(const QString& value) { FAndereNamen = value; }
    // Free text as far as the row is concerned: it takes whatever it is given and does not limit
    // it to a set of codes. A change of notation, for instance between capital and small letters,
    // has to be dealt with before the value is set or when it is read.
    const QString& Geslacht() const { return FGeslacht; }
    void SetGeslacht(const QString& value) { FGeslacht = value; }
    int GeboortegemeenteFK() const { return FGeboortegemeenteFK; }
    void SetGeboortegemeenteFK(int value) { FGeboortegemeenteFK = value; }
    // Phone numbers are texts, which keeps a leading zero, a plus sign and spaces. As an integer,
    // "0470" would turn into 470. Two notations of the same number count as different texts, so a
    // comparison with a stored number needs both brought to one form first.
    const QString& LeerlingGSM() const { return FLeerlingGSM; }
    void SetLeerlingGSM(const QString& value) { FLeerlingGSM = value; }
    const QString& LeerlingEmail() const { return FLeerlingEmail; }
    void SetLeerlingEmail(const QString& value) { FLeerlingEmail = value; }
    // The number and the integer NoodtelefoonBijFKP after it are set separately. A row can hold a
    // phone number while NoodtelefoonBijFKP is still -1, or the reverse, so a reader that needs
    // both has to test both, and their booleans as well.
    const QString& Noodtelefoon() const { return FNoodtelefoon; }
    void SetNoodtelefoon(const QString& value) { FNoodtelefoon = value; }
    int NoodtelefoonBijFKP() const { return FNoodtelefoonBijFKP; }
    void SetNoodtelefoonBijFKP(int value) { FNoodtelefoonBijFKP = value; }
    // The wish is held as text and not as a boolean, which leaves room for a third state: the
    // empty text says that the row gives no answer. Reading each text other than the expected
    // "yes" form as a refusal would turn a missing answer into a "no".
    const QString& WenstElektronischFactuur() const { return FWenstElektronischFactuur; }
    void SetWenstElektronischFactuur(const QString& value) { FWenstElektronischFactuur = value; }
    // Stored without a check on format or check digits, and with spaces kept as given. The integer
    // RekeninghouderFKP after it is not set or cleared along with the number, so replacing the
    // account number leaves the holder of the previous one in place until that is set too.
    const QString& BankrekeningnummerLeerling() const { return FBankrekeningnummerLeerling; }
    void SetBankrekeningnummerLeerling(const QString& value) { FBankrekeningnummerLeerling = value; }
    int RekeninghouderFKP() const { return FRekeninghouderFKP; }
    void SetRekeninghouderFKP(int value) { FRekeninghouderFKP = value; }
    // This one and ThuistaalFKP are separate values, and neither serves as a default for the
    // other. When MoedertaalFKP is 5 and ThuistaalFKP was never set, the latter still gives -1.
    int MoedertaalFKP() const { return FMoedertaalFKP; }
    void SetMoedertaalFKP(int value) { FMoedertaalFKP = value; }
    int ThuistaalFKP() const { return FThuistaalFKP; }
    void SetThuistaalFKP(int value) { FThuistaalFKP = value; }
    // Begins a set of nine properties about the same person, which is repeated for Moeder. The set
    // is flat: there is no sub-object to pass on or to replace as a whole, so copying or clearing
    // a person means going through the properties one by one.
    const QString& VaderNaam() const { return FVaderNaam; }
    void SetVaderNaam(const QString& value) { FVaderNaam = value; }
    const QString& VaderVoornaam() const { return FVaderVoornaam; }
    void SetVaderVoornaam(const QString& value) { FVaderVoornaam = value; }
    // The wish and the address it needs are two independent texts. The row accepts a wish while
    // VaderEmailadres is empty, and an address without a wish, so code that is about to send
    // something must look at both. The pair for SMS and GSM below works in the same way.
    const QString& VaderWenstEmails() const { return FVaderWenstEmails; }
    void SetVaderWenstEmails(const QString& value) { FVaderWenstEmails = value; }
    const QString& VaderEmailadres() const { return FVaderEmailadres; }
    void SetVaderEmailadres(const QString& value) { FVaderEmailadres = value; }
    const QString& VaderWenstSMS() const { return FVaderWenstSMS; }
    void SetVaderWenstSMS(const QString& value) { FVaderWenstSMS = value; }
    const QString& VaderGSM() const { return FVaderGSM; }
    void SetVaderGSM(const QString& value) { FVaderGSM = value; }
    // From here the person stands in the middle of the name: BeroepVaderFKP, NationaliteitVaderFK,
    // BurgerlijkeStaatVaderFKP. Code that makes property names by putting "Vader" in front finds
    // VaderNaam and VaderGSM, but would look for a VaderBeroepFKP that does not exist.
    int BeroepVaderFKP() const { return FBeroepVaderFKP; }
    void SetBeroepVaderFKP(int value) { FBeroepVaderFKP = value; }
    int NationaliteitVaderFK() const { return FNationaliteitVaderFK; }
    void SetNationaliteitVaderFK(int value) { FNationaliteitVaderFK = value; }
    int BurgerlijkeStaatVaderFKP() const { return FBurgerlijkeStaatVaderFKP; }
    void SetBurgerlijkeStaatVaderFKP(int value) { FBurgerlijkeStaatVaderFKP = value; }
    // The same nine properties as for Vader, with the same types and order. Replacing "Vader" by
    // "Moeder" in a property name gives the matching one, for example BeroepVaderFKP and
    // BeroepMoederFKP, so code for one parent can serve both if it takes the person as a
    // parameter.
    const QString& MoederNaam() const { return FMoederNaam; }
    void SetMoederNaam(const QString& value) { FMoederNaam = value; }
    const QString& MoederVoornaam() const { return FMoederVoornaam; }
    void SetMoederVoornaam(const QString& value) { FMoederVoornaam = value; }
    const QString& MoederWenstEmails() const { return FMoederWenstEmails; }
    void SetMoederWenstEmails(const QString& value) { FMoederWenstEmails = value; }
    const QString& MoederEmailadres() const { return FMoederEmailadres; }
    void SetMoederEmailadres(const QString& value) { FMoederEmailadres = value; }
    const QString& MoederWenstSMS() const { return FMoederWenstSMS; }
    void SetMoederWenstSMS(const QString& value) { FMoederWenstSMS = value; }
    const QString& MoederGSM() const { return FMoederGSM; }
    void SetMoederGSM(const QString& value) { FMoederGSM = value; }
    int BeroepMoederFKP() const { return FBeroepMoederFKP; }
    void SetBeroepMoederFKP(int value) { FBeroepMoederFKP = value; }
    int NationaliteitMoederFK() const { return FNationaliteitMoederFK; }
    void SetNationaliteitMoederFK(int value) { FNationaliteitMoederFK = value; }
    int BurgerlijkeStaatMoederFKP() const { return FBurgerlijkeStaatMoederFKP; }
    void SetBurgerlijkeStaatMoederFKP(int value) { FBurgerlijkeStaatMoederFKP = value; }
    // This person has six properties here instead of nine: there is no counterpart of
    // BeroepVaderFKP, NationaliteitVaderFK or BurgerlijkeStaatVaderFKP. A loop over the three
    // persons has to skip those for Voogd, or it asks for properties that the class does not have.
    const QString& VoogdNaam() const { return FVoogdNaam; }
    void SetVoogdNaam(const QString& value) { FVoogdNaam = value; }
    const QString& VoogdVoornaam() const { return FVoogdVoornaam; }
    void SetVoogdVoornaam(const QString& value) { FVoogdVoornaam = value; }
    const QString& VoogdWenstEmails() const { return FVoogdWenstEmails; }
    void SetVoogdWenstEmails(const QString& value) { FVoogdWenstEmails = value; }
    const QString& VoogdEmailadres() const { return FVoogdEmailadres; }
    void SetVoogdEmailadres(const QString& value) { FVoogdEmailadres = value; }
    // The name reads "Wens" here, while the matching properties are called VaderWenstSMS and
    // MoederWenstSMS. Replacing the person in those names therefore does not lead to this
    // property; look it up under exactly this spelling, and under diVoogdWensSMS for its boolean.
    const QString& VoogdWensSMS() const { return FVoogdWensSMS; }
    void SetVoogdWensSMS(const QString& value) { FVoogdWensSMS = value; }
    const QString& VoogdGSM() const { return FVoogdGSM; }
    void SetVoogdGSM(const QString& value) { FVoogdGSM = value; }
    // Ten separate properties rather than one list, numbered from 1 to 10. A loop has to compose
    // the name, such as "LeerlingVrijVeld" followed by 1 up to 10; a loop that starts at 0 would
    // ask for LeerlingVrijVeld0, which does not exist, and would miss number 10 if it stopped
    // after ten steps.
    const QString& LeerlingVrijVeld1() const { return FLeerlingVrijVeld1; }
    void SetLeerlingVrijVeld1(const QString& value) { FLeerlingVrijVeld1 = value; }
    const QString& LeerlingVrijVeld2() const { return FLeerlingVrijVeld2; }
    void SetLeerlingVrijVeld2(const QString& value) { FLeerlingVrijVeld2 = value; }
    const QString& LeerlingVrijVeld3() const { return FLeerlingVrijVeld3; }
    void SetLeerlingVrijVeld3(const QString& value) { FLeerlingVrijVeld3 = value; }
    const QString& LeerlingVrijVeld4() const { return FLeerlingVrijVeld4; }
    void SetLeerlingVrijVeld4(const QString& value) { FLeerlingVrijVeld4 = value; }
    const QString& LeerlingVrijVeld5() const { return FLeerlingVrijVeld5; }
    void SetLeerlingVrijVeld5(const QString& value) { FLeerlingVrijVeld5 = value; }
    const QString& LeerlingVrijVeld6() const { return FLeerlingVrijVeld6; }
    void SetLeerlingVrijVeld6(const QString& value) { FLeerlingVrijVeld6 = value; }
    const QString& LeerlingVrijVeld7() const { return FLeerlingVrijVeld7; }
    void SetLeerlingVrijVeld7(const QString& value) { FLeerlingVrijVeld7 = value; }
    const QString& LeerlingVrijVeld8() const { return FLeerlingVrijVeld8; }
    void SetLeerlingVrijVeld8(const QString& value) { FLeerlingVrijVeld8 = value; }
    const QString& LeerlingVrijVeld9() const { return FLeerlingVrijVeld9; }
    void SetLeerlingVrijVeld9(const QString& value) { FLeerlingVrijVeld9 = value; }
    const QString& LeerlingVrijVeld10() const { return FLeerlingVrijVeld10; }
    void SetLeerlingVrijVeld10(const QString& value) { FLeerlingVrijVeld10 = value; }
    // Five integers, not ten, with the number inside the name and FKP behind it, as in
    // LLVrijeParam3FKP. They start with LL where the free texts start with Leerling, so the two
    // groups cannot share one name pattern or one loop limit.
    int LLVrijeParam1FKP() const { return FLLVrijeParam1FKP; }
    void SetLLVrijeParam1FKP(int value) { FLLVrijeParam1FKP = value; }
    int LLVrijeParam2FKP() const { return FLLVrijeParam2FKP; }
    void SetLLVrijeParam2FKP(int value) { FLLVrijeParam2FKP = value; }
    int LLVrijeParam3FKP() const { return FLLVrijeParam3FKP; }
    void SetLLVrijeParam3FKP(int value) { FLLVrijeParam3FKP = value; }
    int LLVrijeParam4FKP() const { return FLLVrijeParam4FKP; }
    void SetLLVrijeParam4FKP(int value) { FLLVrijeParam4FKP = value; }
    int LLVrijeParam5FKP() const { return FLLVrijeParam5FKP; }
    void SetLLVrijeParam5FKP(int value) { FLLVrijeParam5FKP = value; }
    // Ten flags kept as texts, so an empty one stays distinct from a flag that was switched off.
    // Code that wants a boolean has to decide what an empty text means before converting it; once
    // converted, the difference is gone.
    const QString& LeerlingVrijVlag1() const { return FLeerlingVrijVlag1; }
    void SetLeerlingVrijVlag1(const QString& value) { FLeerlingVrijVlag1 = value; }
    const QString& LeerlingVrijVlag2() const { return FLeerlingVrijVlag2; }
    void SetLeerlingVrijVlag2(const QString& value) { FLeerlingVrijVlag2 = value; }
    const QString& LeerlingVrijVlag3() const { return FLeerlingVrijVlag3; }
    void SetLeerlingVrijVlag3(const QString& value) { FLeerlingVrijVlag3 = value; }
    const QString& LeerlingVrijVlag4() const { return FLeerlingVrijVlag4; }
    void SetLeerlingVrijVlag4(const QString& value) { FLeerlingVrijVlag4 = value; }
    const QString& LeerlingVrijVlag5() const { return FLeerlingVrijVlag5; }
    void SetLeerlingVrijVlag5(const QString& value) { FLeerlingVrijVlag5 = value; }
    const QString& LeerlingVrijVlag6() const { return FLeerlingVrijVlag6; }
    void SetLeerlingVrijVlag6(const QString& value) { FLeerlingVrijVlag6 = value; }
    const QString& LeerlingVrijVlag7() const { return FLeerlingVrijVlag7; }
    void SetLeerlingVrijVlag7(const QString& value) { FLeerlingVrijVlag7 = value; }
    const QString& LeerlingVrijVlag8() const { return FLeerlingVrijVlag8; }
    void SetLeerlingVrijVlag8(const QString& value) { FLeerlingVrijVlag8 = value; }
    const QString& LeerlingVrijVlag9() const { return FLeerlingVrijVlag9; }
    void SetLeerlingVrijVlag9(const QString& value) { FLeerlingVrijVlag9 = value; }
    const QString& LeerlingVrijVlag10() const { return FLeerlingVrijVlag10; }
    void SetLeerlingVrijVlag10(const QString& value) { FLeerlingVrijVlag10 = value; }
    // This number and the two after it belong to the persons described further up, yet stand apart
    // from those sets. Clearing or copying a person by walking only through the run of properties
    // that starts with the person's name and first name would leave the national number of the
    // earlier person in the row.
    const QString& VaderRijksregisternummer() const { return FVaderRijksregisternummer; }
    void SetVaderRijksregisternummer(const QString& value) { FVaderRijksregisternummer = value; }
    const QString& MoederRijksregisternummer() const { return FMoederRijksregisternummer; }
    void SetMoederRijksregisternummer(const QString& value) { FMoederRijksregisternummer = value; }
    const QString& VoogdRijksregisternummer() const { return FVoogdRijksregisternummer; }
    void SetVoogdRijksregisternummer(const QString& value) { FVoogdRijksregisternummer = value; }
    // A plain integer whose unset value is -1, not a TLastendragerType. The class does not convert
    // between the two, so assigning one to the other without knowing how the numbers relate could
    // name the wrong kind of payer, and an unset -1 has to be caught before any conversion.
    int TypeLastendragerFKP() const { return FTypeLastendragerFKP; }
    void SetTypeLastendragerFKP(int value) { FTypeLastendragerFKP = value; }
    // The payer has a name, first name and national number of its own. Nothing in the row copies
    // them from Vader, Moeder or Voogd when the type points to one of these, so for such a payer
    // they can be empty while VaderNaam and VaderVoornaam are filled.
    const QString& LastendragerVoornaam() const { return FLastendragerVoornaam; }
    void SetLastendragerVoornaam(const QString& value) { FLastendragerVoornaam = value; }
    const QString& LastendragerNaam() const { return FLastendragerNaam; }
    void SetLastendragerNaam(const QString& value) { FLastendragerNaam = value; }
    const QString& LastendragerRijksregisternummer() const { return FLastendragerRijksregisternummer; }
    void SetLastendragerRijksregisternummer(const QString& value) { FLastendragerRijksregisternummer = value; }
    // This text and the percentage after it do not check each other: the row accepts a percentage
    // while this one is empty or says no. Setting this one to another answer leaves the old
    // percentage in place.
    const QString& LastendragerCoouderschap() const { return FLastendragerCoouderschap; }
    void SetLastendragerCoouderschap(const QString& value) { FLastendragerCoouderschap = value; }
    // A text, although it stands for a number. "50", "50%" and "50,0" are three different values
    // here, and the row neither parses them nor keeps them between 0 and 100. A reader that
    // calculates with it has to convert it first and be ready for a text that is empty or does not
    // convert.
    const QString& LastendragerCoouderschapPercentage() const { return FLastendragerCoouderschapPercentage; }
    void SetLastendragerCoouderschapPercentage(const QString& value) { FLastendragerCoouderschapPercentage = value; }
    // Opens the first of five address sets, each of ten properties. The row does not put the parts
    // together: street, house number and box stay separate, and a reader that prints an address
    // has to join them and leave out the parts that are empty.
    const QString& OfficieelAdresStraat() const { return FOfficieelAdresStraat; }
    void SetOfficieelAdresStraat(const QString& value) { FOfficieelAdresStraat = value; }
    // A text because house numbers can carry letters, as in "12A". Sorting by this text puts "10"
    // before "9", so an order by number needs a conversion that can cope with the letters.
    const QString& OfficieelAdresNummer() const { return FOfficieelAdresNummer; }
    void SetOfficieelAdresNummer(const QString& value) { FOfficieelAdresNummer = value; }
    const QString& OfficieelAdresBus() const { return FOfficieelAdresBus; }
    void SetOfficieelAdresBus(const QString& value) { FOfficieelAdresBus = value; }
    // An integer in the middle of the typed address parts, and it is not derived from them.
    // Changing the street does not change this number, so both have to be set together when the
    // address moves to another place.
    int OfficieelAdresFK() const { return FOfficieelAdresFK; }
    void SetOfficieelAdresFK(int value) { FOfficieelAdresFK = value; }
    // The only integer or text in this address set without "Officieel" in its name. In the other
    // sets the property is called AdresVaderAansprekingFKP, AdresMoederAansprekingFKP,
    // AdresVoogdAansprekingFKP and LastendragerAansprekingFKP, so a search for names with
    // "OfficieelAdres" misses this one.
    int AansprekingFKP() const { return FAansprekingFKP; }
    void SetAansprekingFKP(int value) { FAansprekingFKP = value; }
    // Just two of the five sets have a name for the address, this one and the one for
    // Lastendrager. The sets for Vader, Moeder and Voogd have no such property; in its place they
    // hold one ending in AdresLeerling.
    const QString& OfficieelAdresNaam() const { return FOfficieelAdresNaam; }
    void SetOfficieelAdresNaam(const QString& value) { FOfficieelAdresNaam = value; }
    const QString& OfficieelAdresTelefoon() const { return FOfficieelAdresTelefoon; }
    void SetOfficieelAdresTelefoon(const QString& value) { FOfficieelAdresTelefoon = value; }
    // The phone number and e-mail address that go with the address are not the ones of the pupil:
    // LeerlingGSM and LeerlingEmail are separate fields. Filling one does not fill the other, so a
    // search for a number at which someone can be reached has to look at both places.
    const QString& OfficieelAdresGSM() const { return FOfficieelAdresGSM; }
    void SetOfficieelAdresGSM(const QString& value) { FOfficieelAdresGSM = value; }
    const QString& OfficieelAdresEmail() const { return FOfficieelAdresEmail; }
    void SetOfficieelAdresEmail(const QString& value) { FOfficieelAdresEmail = value; }
    // Here "Mailing" stands between the owner and "Adres", which breaks the pattern of
    // OfficieelAdresStraat and its neighbours. It is a text with room for "no answer", and the row
    // does not stop several of the five addresses from being marked for invoices at once.
    const QString& OfficieelMailingAdresFacturatie() const { return FOfficieelMailingAdresFacturatie; }
    void SetOfficieelMailingAdresFacturatie(const QString& value) { FOfficieelMailingAdresFacturatie = value; }
    // A text, not a reference to another address. Whatever it says, the row does not copy the
    // official address into the properties that follow, so street, number and box can stay empty
    // here while the official ones are filled. A reader that needs the real address has to take
    // this text into account itself.
    const QString& VaderAdresLeerling() const { return FVaderAdresLeerling; }
    void SetVaderAdresLeerling(const QString& value) { FVaderAdresLeerling = value; }
    const QString& VaderAdresStraat() const { return FVaderAdresStraat; }
    void SetVaderAdresStraat(const QString& value) { FVaderAdresStraat = value; }
    const QString& VaderAdresNummer() const { return FVaderAdresNummer; }
    void SetVaderAdresNummer(const QString& value) { FVaderAdresNummer = value; }
    const QString& VaderAdresBus() const { return FVaderAdresBus; }
    void SetVaderAdresBus(const QString& value) { FVaderAdresBus = value; }
    // The person comes after "Adres" in this name and the next one, while the texts of the same
    // set begin with "VaderAdres". Names composed from a prefix need two patterns per set:
    // "VaderAdres" for the texts and "AdresVader" for the two integers.
    int AdresVaderFK() const { return FAdresVaderFK; }
    void SetAdresVaderFK(int value) { FAdresVaderFK = value; }
    int AdresVaderAansprekingFKP() const { return FAdresVaderAansprekingFKP; }
    void SetAdresVaderAansprekingFKP(int value) { FAdresVaderAansprekingFKP = value; }
    // Not the same as VaderGSM: one goes with the address, the other with the person. The
    // difference in name is small and both are texts, so the compiler does not notice when they
    // are mixed up. The same holds for VaderAdresEmail and VaderEmailadres.
    const QString& VaderAdresGSM() const { return FVaderAdresGSM; }
    void SetVaderAdresGSM(const QString& value) { FVaderAdresGSM = value; }
    const QString& VaderAdresEmail() const { return FVaderAdresEmail; }
    void SetVaderAdresEmail(const QString& value) { FVaderAdresEmail = value; }
    const QString& VaderMailingAdresFacturatie() const { return FVaderMailingAdresFacturatie; }
    void SetVaderMailingAdresFacturatie(const QString& value) { FVaderMailingAdresFacturatie = value; }
    // The phone number closes this set, while in the official set it comes before the GSM number.
    // Code that pairs the sets by position would put a phone number in a field for a mobile
    // number; pairing by name avoids that.
    const QString& VaderAdresTelefoon() const { return FVaderAdresTelefoon; }
    void SetVaderAdresTelefoon(const QString& value) { FVaderAdresTelefoon = value; }
    // The address set of Vader again, with the same ten properties in the same order. Each person
    // has fields of their own, so two parents at one address need the address set twice; a later
    // correction of one does not reach the other.
    const QString& MoederAdresLeerling() const { return FMoederAdresLeerling; }
    void SetMoederAdresLeerling(const QString& value) { FMoederAdresLeerling = value; }
    const QString& MoederAdresStraat() const { return FMoederAdresStraat; }
    void SetMoederAdresStraat(const QString& value) { FMoederAdresStraat = value; }
    const QString& MoederAdresNummer() const { return FMoederAdresNummer; }
    void SetMoederAdresNummer(const QString& value) { FMoederAdresNummer = value; }
    const QString& MoederAdresBus() const { return FMoederAdresBus; }
    void SetMoederAdresBus(const QString& value) { FMoederAdresBus = value; }
    int AdresMoederFK() const { return FAdresMoederFK; }
    void SetAdresMoederFK(int value) { FAdresMoederFK = value; }
    int AdresMoederAansprekingFKP() const { return FAdresMoederAansprekingFKP; }
    void SetAdresMoederAansprekingFKP(int value) { FAdresMoederAansprekingFKP = value; }
    const QString& MoederAdresGSM() const { return FMoederAdresGSM; }
    void SetMoederAdresGSM(const QString& value) { FMoederAdresGSM = value; }
    const QString& MoederAdresEmail() const { return FMoederAdresEmail; }
    void SetMoederAdresEmail(const QString& value) { FMoederAdresEmail = value; }
    const QString& MoederMailingAdresFacturatie() const { return FMoederMailingAdresFacturatie; }
    void SetMoederMailingAdresFacturatie(const QString& value) { FMoederMailingAdresFacturatie = value; }
    const QString& MoederAdresTelefoon() const { return FMoederAdresTelefoon; }
    void SetMoederAdresTelefoon(const QString& value) { FMoederAdresTelefoon = value; }
    // Unlike the personal details, where Voogd has fewer properties than the parents, this address
    // set is complete: it has the same ten as those of Vader and Moeder. Code that handles these
    // three addresses can thus run one loop without exceptions.
    const QString& VoogdAdresLeerling() const { return FVoogdAdresLeerling; }
    void SetVoogdAdresLeerling(const QString& value) { FVoogdAdresLeerling = value; }
    const QString& VoogdAdresStraat() const { return FVoogdAdresStraat; }
    void SetVoogdAdresStraat(const QString& value) { FVoogdAdresStraat = value; }
    const QString& VoogdAdresNummer() const { return FVoogdAdresNummer; }
    void SetVoogdAdresNummer(const QString& value) { FVoogdAdresNummer = value; }
    const QString& VoogdAdresBus() const { return FVoogdAdresBus; }
    void SetVoogdAdresBus(const QString& value) { FVoogdAdresBus = value; }
    int AdresVoogdFK() const { return FAdresVoogdFK; }
    void SetAdresVoogdFK(int value) { FAdresVoogdFK = value; }
    int AdresVoogdAansprekingFKP() const { return FAdresVoogdAansprekingFKP; }
    void SetAdresVoogdAansprekingFKP(int value) { FAdresVoogdAansprekingFKP = value; }
    const QString& VoogdAdresGSM() const { return FVoogdAdresGSM; }
    void SetVoogdAdresGSM(const QString& value) { FVoogdAdresGSM = value; }
    const QString& VoogdAdresEmail() const { return FVoogdAdresEmail; }
    void SetVoogdAdresEmail(const QString& value) { FVoogdAdresEmail = value; }
    const QString& VoogdMailingAdresFacturatie() const { return FVoogdMailingAdresFacturatie; }
    void SetVoogdMailingAdresFacturatie(const QString& value) { FVoogdMailingAdresFacturatie = value; }
    const QString& VoogdAdresTelefoon() const { return FVoogdAdresTelefoon; }
    void SetVoogdAdresTelefoon(const QString& value) { FVoogdAdresTelefoon = value; }
    // The fifth address set has the make-up of the official one: it has an AdresNaam and no
    // property ending in AdresLeerling. Copying an address of Vader into it therefore leaves
    // LastendragerAdresNaam without a source, and that text has to come from elsewhere.
    const QString& LastendragerAdresStraat() const { return FLastendragerAdresStraat; }
    void SetLastendragerAdresStraat(const QString& value) { FLastendragerAdresStraat = value; }
    const QString& LastendragerAdresNummer() const { return FLastendragerAdresNummer; }
    void SetLastendragerAdresNummer(const QString& value) { FLastendragerAdresNummer = value; }
    const QString& LastendragerAdresBus() const { return FLastendragerAdresBus; }
    void SetLastendragerAdresBus(const QString& value) { FLastendragerAdresBus = value; }
    int LastendragerAdresFK() const { return FLastendragerAdresFK; }
    void SetLastendragerAdresFK(int value) { FLastendragerAdresFK = value; }
    // This name has no "Adres" in it, although the property belongs to the address set, between
    // LastendragerAdresFK and LastendragerAdresNaam. Selecting the set by the prefix
    // "LastendragerAdres" finds eight of its ten properties and misses this one and
    // LastendragerMailingAdresFacturatie.
    int LastendragerAansprekingFKP() const { return FLastendragerAansprekingFKP; }
    void SetLastendragerAansprekingFKP(int value) { FLastendragerAansprekingFKP = value; }
    const QString& LastendragerAdresNaam() const { return FLastendragerAdresNaam; }
    void SetLastendragerAdresNaam(const QString& value) { FLastendragerAdresNaam = value; }
    const QString& LastendragerAdresTelefoon() const { return FLastendragerAdresTelefoon; }
    void SetLastendragerAdresTelefoon(const QString& value) { FLastendragerAdresTelefoon = value; }
    const QString& LastendragerAdresGSM() const { return FLastendragerAdresGSM; }
    void SetLastendragerAdresGSM(const QString& value) { FLastendragerAdresGSM = value; }
    const QString& LastendragerAdresEmail() const { return FLastendragerAdresEmail; }
    void SetLastendragerAdresEmail(const QString& value) { FLastendragerAdresEmail = value; }
    const QString& LastendragerMailingAdresFacturatie() const { return FLastendragerMailingAdresFacturatie; }
    void SetLastendragerMailingAdresFacturatie(const QString& value) { FLastendragerMailingAdresFacturatie = value; }
    // Separate from LLID and LBID, each of which starts at -1 on its own. One can be known while
    // the others are not, so a test on LLID says nothing about this one. All three are plain
    // integers, and handing one to the setter of another compiles without a warning.
    int IUID() const { return FIUID; }
    void SetIUID(int value) { FIUID = value; }
    int SchoolFK() const { return FSchoolFK; }
    void SetSchoolFK(int value) { FSchoolFK = value; }
    // The row does not check this date against DatumUitschrijving. A pupil who has not left may
    // have 0 there, which is not a real end date, so test the end for 0 first and compare the two
    // only when both are filled.
    TDateTime DatumInschrijving() const { return FDatumInschrijving; }
    void SetDatumInschrijving(TDateTime value) { FDatumInschrijving = value; }
    TDateTime DatumUitschrijving() const { return FDatumUitschrijving; }
    void SetDatumUitschrijving(TDateTime value) { FDatumUitschrijving = value; }
    // Has the same type as the dates around it, so it can hold a time of day as well. An equality
    // test against a value that has only a date fails as soon as a time is present; compare the
    // date parts when the day is what matters.
    TDateTime Aanmeldingstijdstip() const { return FAanmeldingstijdstip; }
    void SetAanmeldingstijdstip(TDateTime value) { FAanmeldingstijdstip = value; }
    // Not tied to DatumUitschrijving: a reason can be set while the date is 0, and putting the
    // date back to 0 does not put the reason back to -1. Undoing a departure in the row takes two
    // calls.
    int RedenUitschrijvingFKP() const { return FRedenUitschrijvingFKP; }
    void SetRedenUitschrijvingFKP(int value) { FRedenUitschrijvingFKP = value; }
    // The empty text means that the row holds no answer, which is neither consent nor refusal.
    // Code that publishes pictures should act on an explicit yes only, and should not read "not a
    // no" as permission.
    const QString& ToestemmingPublicatieBeeld() const { return FToestemmingPublicatieBeeld; }
    void SetToestemmingPublicatieBeeld(const QString& value) { FToestemmingPublicatieBeeld = value; }
    // The second part of this name has a small letter, "leerling", unlike the usual style with a
    // capital for each part. C++ tells the two apart, so IndicatorLeerling does not compile, and a
    // lookup that compares names by exact case fails on it as well.
    const QString& Indicatorleerling() const { return FIndicatorleerling; }
    void SetIndicatorleerling(const QString& value) { FIndicatorleerling = value; }
    const QString& AnderstaligeNieuwkomer() const { return FAnderstaligeNieuwkomer; }
    void SetAnderstaligeNieuwkomer(const QString& value) { FAnderstaligeNieuwkomer = value; }
    // Ten free texts next to those of the pupil, with the same numbering but their own storage:
    // InschrijvingVrijVeld3 and LeerlingVrijVeld3 have nothing in common but the number. A loop
    // that handles both groups has to vary the prefix along with the number.
    const QString& InschrijvingVrijVeld1() const { return FInschrijvingVrijVeld1; }
    void SetInschrijvingVrijVeld1(const QString& value) { FInschrijvingVrijVeld1 = value; }
    const QString& InschrijvingVrijVeld2() const { return FInschrijvingVrijVeld2; }
    void SetInschrijvingVrijVeld2(const QString& value) { FInschrijvingVrijVeld2 = value; }
    const QString& InschrijvingVrijVeld3() const { return FInschrijvingVrijVeld3; }
    void SetInschrijvingVrijVeld3(const QString& value) { FInschrijvingVrijVeld3 = value; }
    const QString& InschrijvingVrijVeld4() const { return FInschrijvingVrijVeld4; }
    void SetInschrijvingVrijVeld4(const QString& value) { FInschrijvingVrijVeld4 = value; }
    const QString& InschrijvingVrijVeld5() const { return FInschrijvingVrijVeld5; }
    void SetInschrijvingVrijVeld5(const QString& value) { FInschrijvingVrijVeld5 = value; }
    const QString& InschrijvingVrijVeld6() const { return FInschrijvingVrijVeld6; }
    void SetInschrijvingVrijVeld6(const QString& value) { FInschrijvingVrijVeld6 = value; }
    const QString& InschrijvingVrijVeld7() const { return FInschrijvingVrijVeld7; }
    void SetInschrijvingVrijVeld7(const QString& value) { FInschrijvingVrijVeld7 = value; }
    const QString& InschrijvingVrijVeld8() const { return FInschrijvingVrijVeld8; }
    void SetInschrijvingVrijVeld8(const QString& value) { FInschrijvingVrijVeld8 = value; }
    const QString& InschrijvingVrijVeld9() const { return FInschrijvingVrijVeld9; }
    void SetInschrijvingVrijVeld9(const QString& value) { FInschrijvingVrijVeld9 = value; }
    const QString& InschrijvingVrijVeld10() const { return FInschrijvingVrijVeld10; }
    void SetInschrijvingVrijVeld10(const QString& value) { FInschrijvingVrijVeld10 = value; }
    // The name says "Vrij" here, while the group of the pupil is called LLVrijeParam with an e.
    // Both groups have five members and end in FKP, but replacing LL by IU in LLVrijeParam1FKP
    // gives a name that does not exist.
    int IUVrijParam1FKP() const { return FIUVrijParam1FKP; }
    void SetIUVrijParam1FKP(int value) { FIUVrijParam1FKP = value; }
    int IUVrijParam2FKP() const { return FIUVrijParam2FKP; }
    void SetIUVrijParam2FKP(int value) { FIUVrijParam2FKP = value; }
    int IUVrijParam3FKP() const { return FIUVrijParam3FKP; }
    void SetIUVrijParam3FKP(int value) { FIUVrijParam3FKP = value; }
    int IUVrijParam4FKP() const { return FIUVrijParam4FKP; }
    void SetIUVrijParam4FKP(int value) { FIUVrijParam4FKP = value; }
    int IUVrijParam5FKP() const { return FIUVrijParam5FKP; }
    void SetIUVrijParam5FKP(int value) { FIUVrijParam5FKP = value; }
    // Ten text flags, as for the pupil. The three free groups of an Inschrijving thus have 10, 5
    // and 10 members, the same sizes as those of the Leerling, so loop limits can be shared
    // between the two while the prefixes cannot.
    const QString& InschrijvingVrijVlag1() const { return FInschrijvingVrijVlag1; }
    void SetInschrijvingVrijVlag1(const QString& value) { FInschrijvingVrijVlag1 = value; }
    const QString& InschrijvingVrijVlag2() const { return FInschrijvingVrijVlag2; }
    void SetInschrijvingVrijVlag2(const QString& value) { FInschrijvingVrijVlag2 = value; }
    const QString& InschrijvingVrijVlag3() const { return FInschrijvingVrijVlag3; }
    void SetInschrijvingVrijVlag3(const QString& value) { FInschrijvingVrijVlag3 = value; }
    const QString& InschrijvingVrijVlag4() const { return FInschrijvingVrijVlag4; }
    void SetInschrijvingVrijVlag4(const QString& value) { FInschrijvingVrijVlag4 = value; }
    const QString& InschrijvingVrijVlag5() const { return FInschrijvingVrijVlag5; }
    void SetInschrijvingVrijVlag5(const QString& value) { FInschrijvingVrijVlag5 = value; }
    const QString& InschrijvingVrijVlag6() const { return FInschrijvingVrijVlag6; }
    void SetInschrijvingVrijVlag6(const QString& value) { FInschrijvingVrijVlag6 = value; }
    const QString& InschrijvingVrijVlag7() const { return FInschrijvingVrijVlag7; }
    void SetInschrijvingVrijVlag7(const QString& value) { FInschrijvingVrijVlag7 = value; }
    const QString& InschrijvingVrijVlag8() const { return FInschrijvingVrijVlag8; }
    void SetInschrijvingVrijVlag8(const QString& value) { FInschrijvingVrijVlag8 = value; }
    const QString& InschrijvingVrijVlag9() const { return FInschrijvingVrijVlag9; }
    void SetInschrijvingVrijVlag9(const QString& value) { FInschrijvingVrijVlag9 = value; }
    const QString& InschrijvingVrijVlag10() const { return FInschrijvingVrijVlag10; }
    void SetInschrijvingVrijVlag10(const QString& value) { FInschrijvingVrijVlag10 = value; }
    // Begins the last part of the row. Its value does not follow from LLID or IUID, and the row
    // does not require those to be set first, so a reader that needs the three to belong together
    // has to check that itself.
    int LBID() const { return FLBID; }
    void SetLBID(int value) { FLBID = value; }
    // This and the integers after it all have the same type, so the compiler cannot catch a
    // mix-up: row.SetKlasgroepFK(row.AdmGroepFK()) compiles and stores a number that belongs to
    // something else. When changing code that fills the row, check the name on both sides of each
    // assignment.
    int KlasgroepFK() const { return FKlasgroepFK; }
    void SetKlasgroepFK(int value) { FKlasgroepFK = value; }
    int AdmGroepFK() const { return FAdmGroepFK; }
    void SetAdmGroepFK(int value) { FAdmGroepFK = value; }
    int VakkenPakketFK() const { return FVakkenPakketFK; }
    void SetVakkenPakketFK(int value) { FVakkenPakketFK = value; }
    int LevensbeschouwingFKP() const { return FLevensbeschouwingFKP; }
    void SetLevensbeschouwingFKP(int value) { FLevensbeschouwingFKP = value; }
    // A separate integer, with no rule in the row about when it applies. It is -1 when nothing was
    // given, so a reader has to tell "not given" from an actual choice before using it to look
    // something up.
    int TypeBOFKP() const { return FTypeBOFKP; }
    void SetTypeBOFKP(int value) { FTypeBOFKP = value; }
    int RegimeFKP() const { return FRegimeFKP; }
    void SetRegimeFKP(int value) { FRegimeFKP = value; }
    int FinancierbaarheidFKP() const { return FFinancierbaarheidFKP; }
    void SetFinancierbaarheidFKP(int value) { FFinancierbaarheidFKP = value; }
    int VerblijfsregelingFKP() const { return FVerblijfsregelingFKP; }
    void SetVerblijfsregelingFKP(int value) { FVerblijfsregelingFKP = value; }
    // This one and TrekkendeBevolking are yes-or-no answers held as text, whereas
    // RondtrekkendBeroepFKP after them is an integer with -1 for unknown. Code that walks through
    // the three has to use two different tests for "not given": an empty text for the first two
    // and -1 for the last.
    const QString& Thuisloos() const { return FThuisloos; }
    void SetThuisloos(const QString& value) { FThuisloos = value; }
    const QString& TrekkendeBevolking() const { return FTrekkendeBevolking; }
    void SetTrekkendeBevolking(const QString& value) { FTrekkendeBevolking = value; }
    int RondtrekkendBeroepFKP() const { return FRondtrekkendBeroepFKP; }
    void SetRondtrekkendBeroepFKP(int value) { FRondtrekkendBeroepFKP = value; }
    // This group stops at 5, where the free texts of Leerling and Inschrijving go up to 10. A
    // shared loop up to 10 would ask for LoopbaanVrijVeld6 and beyond, which the class does not
    // have. There are no numbered flags for a Loopbaan either.
    const QString& LoopbaanVrijVeld1() const { return FLoopbaanVrijVeld1; }
    void SetLoopbaanVrijVeld1(const QString& value) { FLoopbaanVrijVeld1 = value; }
    const QString& LoopbaanVrijVeld2() const { return FLoopbaanVrijVeld2; }
    void SetLoopbaanVrijVeld2(const QString& value) { FLoopbaanVrijVeld2 = value; }
    const QString& LoopbaanVrijVeld3() const { return FLoopbaanVrijVeld3; }
    void SetLoopbaanVrijVeld3(const QString& value) { FLoopbaanVrijVeld3 = value; }
    const QString& LoopbaanVrijVeld4() const { return FLoopbaanVrijVeld4; }
    void SetLoopbaanVrijVeld4(const QString& value) { FLoopbaanVrijVeld4 = value; }
    const QString& LoopbaanVrijVeld5() const { return FLoopbaanVrijVeld5; }
    void SetLoopbaanVrijVeld5(const QString& value) { FLoopbaanVrijVeld5 = value; }
    // Ten integers here, against five in the LL and IU groups, so this is the group in which the
    // parameters outnumber the texts. When the names are sorted as text, LBVrijParam10FKP comes
    // before LBVrijParam2FKP; order them by the number in the name where the sequence matters.
    int LBVrijParam1FKP() const { return FLBVrijParam1FKP; }
    void SetLBVrijParam1FKP(int value) { FLBVrijParam1FKP = value; }
    int LBVrijParam2FKP() const { return FLBVrijParam2FKP; }
    void SetLBVrijParam2FKP(int value) { FLBVrijParam2FKP = value; }
    int LBVrijParam3FKP() const { return FLBVrijParam3FKP; }
    void SetLBVrijParam3FKP(int value) { FLBVrijParam3FKP = value; }
    int LBVrijParam4FKP() const { return FLBVrijParam4FKP; }
    void SetLBVrijParam4FKP(int value) { FLBVrijParam4FKP = value; }
    int LBVrijParam5FKP() const { return FLBVrijParam5FKP; }
    void SetLBVrijParam5FKP(int value) { FLBVrijParam5FKP = value; }
    int LBVrijParam6FKP() const { return FLBVrijParam6FKP; }
    void SetLBVrijParam6FKP(int value) { FLBVrijParam6FKP = value; }
    int LBVrijParam7FKP() const { return FLBVrijParam7FKP; }
    void SetLBVrijParam7FKP(int value) { FLBVrijParam7FKP = value; }
    int LBVrijParam8FKP() const { return FLBVrijParam8FKP; }
    void SetLBVrijParam8FKP(int value) { FLBVrijParam8FKP = value; }
    int LBVrijParam9FKP() const { return FLBVrijParam9FKP; }
    void SetLBVrijParam9FKP(int value) { FLBVrijParam9FKP = value; }
    int LBVrijParam10FKP() const { return FLBVrijParam10FKP; }
    void SetLBVrijParam10FKP(int value) { FLBVrijParam10FKP = value; }
    // The start of a period whose end is LoopbaanTot. The setters do not compare the two, so a
    // period with its end before its start is stored as given. An end of 0 means that none is
    // known; a test such as "day <= LoopbaanTot" needs a separate branch for it.
    TDateTime LoopbaanVan() const { return FLoopbaanVan; }
    void SetLoopbaanVan(TDateTime value) { FLoopbaanVan = value; }
    TDateTime LoopbaanTot() const { return FLoopbaanTot; }
    void SetLoopbaanTot(TDateTime value) { FLoopbaanTot = value; }

    // From here on come the booleans, in the same order as the values above and with "di" before
    // the full name, also where that name follows a pattern of its own. The name of a boolean can
    // therefore be derived from the value's name without exceptions: TypeBOFKP gives diTypeBOFKP.
    bool diLLID() const { return FdiLLID; }
    // Switching to false does not wipe the value: LLID still returns the number that was set, and
    // switching back to true makes it count again. A reader must therefore ask the boolean before
    // the value, because a filled value alone does not mean that it is to be imported.
    void SetdiLLID(bool value) { FdiLLID = value; }
    // Starts as true even though the text starts empty. A source without a column for this value
    // has to call SetdiVoornaam(false); otherwise the row marks an empty first name for import,
    // and the row itself keeps no note that the column was absent.
    bool diVoornaam() const { return FdiVoornaam; }
    void SetdiVoornaam(bool value) { FdiVoornaam = value; }
    bool diNaam() const { return FdiNaam; }
    void SetdiNaam(bool value) { FdiNaam = value; }
    // The date and diGeboortedatumOnbekend have separate switches. Leaving one on and the other
    // off asks for a new date next to the current "unknown" mark, or the reverse, so code that
    // changes one of the switches should consider the other at the same time.
    bool diGeboortedatum() const { return FdiGeboortedatum; }
    void SetdiGeboortedatum(bool value) { FdiGeboortedatum = value; }
    bool diGeboortedatumOnbekend() const { return FdiGeboortedatumOnbekend; }
    void SetdiGeboortedatumOnbekend(bool value) { FdiGeboortedatumOnbekend = value; }
    bool diRijksregisternummer() const { return FdiRijksregisternummer; }
    void SetdiRijksregisternummer(bool value) { FdiRijksregisternummer = value; }
    bool diBisNummer() const { return FdiBisNummer; }
    void SetdiBisNummer(bool value) { FdiBisNummer = value; }
    bool diNationaliteitFK() const { return FdiNationaliteitFK; }
    void SetdiNationaliteitFK(bool value) { FdiNationaliteitFK = value; }
    bool diRoepnaam() const { return FdiRoepnaam; }
    void SetdiRoepnaam(bool value) { FdiRoepnaam = value; }
    bool diAndereNamen() const { return FdiAndereNamen; }
    void SetdiAndereNamen(bool value) { FdiAndereNamen = value; }
    bool diGeslacht() const { return FdiGeslacht; }
    void SetdiGeslacht(bool value) { FdiGeslacht = value; }
    bool diGeboortegemeenteFK() const { return FdiGeboortegemeenteFK; }
    void SetdiGeboortegemeenteFK(bool value) { FdiGeboortegemeenteFK = value; }
    bool diLeerlingGSM() const { return FdiLeerlingGSM; }
    void SetdiLeerlingGSM(bool value) { FdiLeerlingGSM = value; }
    bool diLeerlingEmail() const { return FdiLeerlingEmail; }
    void SetdiLeerlingEmail(bool value) { FdiLeerlingEmail = value; }
    bool diNoodtelefoon() const { return FdiNoodtelefoon; }
    void SetdiNoodtelefoon(bool value) { FdiNoodtelefoon = value; }
    // Switching this off while diNoodtelefoon stays on combines a number from the row with the
    // current value of the integer that goes with it. If the two are to remain a pair, give both
    // booleans the same value.
    bool diNoodtelefoonBijFKP() const { return FdiNoodtelefoonBijFKP; }
    void SetdiNoodtelefoonBijFKP(bool value) { FdiNoodtelefoonBijFKP = value; }
    bool diWenstElektronischFactuur() const { return FdiWenstElektronischFactuur; }
    void SetdiWenstElektronischFactuur(bool value) { FdiWenstElektronischFactuur = value; }
    bool diBankrekeningnummerLeerling() const { return FdiBankrekeningnummerLeerling; }
    void SetdiBankrekeningnummerLeerling(bool value) { FdiBankrekeningnummerLeerling = value; }
    // Separate from diBankrekeningnummerLeerling. With that one true and this one false, a new
    // account number would come to stand beside the current holder, so a choice to skip one of
    // them usually concerns the other too.
    bool diRekeninghouderFKP() const { return FdiRekeninghouderFKP; }
    void SetdiRekeninghouderFKP(bool value) { FdiRekeninghouderFKP = value; }
    bool diMoedertaalFKP() const { return FdiMoedertaalFKP; }
    void SetdiMoedertaalFKP(bool value) { FdiMoedertaalFKP = value; }
    bool diThuistaalFKP() const { return FdiThuistaalFKP; }
    void SetdiThuistaalFKP(bool value) { FdiThuistaalFKP = value; }
    // There is no switch for a person as a whole. Keeping all data of Vader out of the import
    // takes 20 calls: nine for the details that begin here, one for the national number and ten
    // for the address. For Voogd it is 17, as that person has six details instead of nine.
    bool diVaderNaam() const { return FdiVaderNaam; }
    void SetdiVaderNaam(bool value) { FdiVaderNaam = value; }
    bool diVaderVoornaam() const { return FdiVaderVoornaam; }
    void SetdiVaderVoornaam(bool value) { FdiVaderVoornaam = value; }
    bool diVaderWenstEmails() const { return FdiVaderWenstEmails; }
    void SetdiVaderWenstEmails(bool value) { FdiVaderWenstEmails = value; }
    bool diVaderEmailadres() const { return FdiVaderEmailadres; }
    void SetdiVaderEmailadres(bool value) { FdiVaderEmailadres = value; }
    bool diVaderWenstSMS() const { return FdiVaderWenstSMS; }
    void SetdiVaderWenstSMS(bool value) { FdiVaderWenstSMS = value; }
    bool diVaderGSM() const { return FdiVaderGSM; }
    void SetdiVaderGSM(bool value) { FdiVaderGSM = value; }
    bool diBeroepVaderFKP() const { return FdiBeroepVaderFKP; }
    void SetdiBeroepVaderFKP(bool value) { FdiBeroepVaderFKP = value; }
    bool diNationaliteitVaderFK() const { return FdiNationaliteitVaderFK; }
    void SetdiNationaliteitVaderFK(bool value) { FdiNationaliteitVaderFK = value; }
    bool diBurgerlijkeStaatVaderFKP() const { return FdiBurgerlijkeStaatVaderFKP; }
    void SetdiBurgerlijkeStaatVaderFKP(bool value) { FdiBurgerlijkeStaatVaderFKP = value; }
    bool diMoederNaam() const { return FdiMoederNaam; }
    void SetdiMoederNaam(bool value) { FdiMoederNaam = value; }
    bool diMoederVoornaam() const { return FdiMoederVoornaam; }
    void SetdiMoederVoornaam(bool value) { FdiMoederVoornaam = value; }
    bool diMoederWenstEmails() const { return FdiMoederWenstEmails; }
    void SetdiMoederWenstEmails(bool value) { FdiMoederWenstEmails = value; }
    bool diMoederEmailadres() const { return FdiMoederEmailadres; }
    void SetdiMoederEmailadres(bool value) { FdiMoederEmailadres = value; }
    bool diMoederWenstSMS() const { return FdiMoederWenstSMS; }
    void SetdiMoederWenstSMS(bool value) { FdiMoederWenstSMS = value; }
    bool diMoederGSM() const { return FdiMoederGSM; }
    void SetdiMoederGSM(bool value) { FdiMoederGSM = value; }
    bool diBeroepMoederFKP() const { return FdiBeroepMoederFKP; }
    void SetdiBeroepMoederFKP(bool value) { FdiBeroepMoederFKP = value; }
    bool diNationaliteitMoederFK() const { return FdiNationaliteitMoederFK; }
    void SetdiNationaliteitMoederFK(bool value) { FdiNationaliteitMoederFK = value; }
    bool diBurgerlijkeStaatMoederFKP() const { return FdiBurgerlijkeStaatMoederFKP; }
    void SetdiBurgerlijkeStaatMoederFKP(bool value) { FdiBurgerlijkeStaatMoederFKP = value; }
    bool diVoogdNaam() const { return FdiVoogdNaam; }
    void SetdiVoogdNaam(bool value) { FdiVoogdNaam = value; }
    bool diVoogdVoornaam() const { return FdiVoogdVoornaam; }
    void SetdiVoogdVoornaam(bool value) { FdiVoogdVoornaam = value; }
    bool diVoogdWenstEmails() const { return FdiVoogdWenstEmails; }
    void SetdiVoogdWenstEmails(bool value) { FdiVoogdWenstEmails = value; }
    bool diVoogdEmailadres() const { return FdiVoogdEmailadres; }
    void SetdiVoogdEmailadres(bool value) { FdiVoogdEmailadres = value; }
    // Follows the spelling of its value, with "Wens" and not "Wenst". Deriving the name from
    // diVaderWenstSMS gives one that does not exist, while putting "di" before VoogdWensSMS gives
    // the right one.
    bool diVoogdWensSMS() const { return FdiVoogdWensSMS; }
    void SetdiVoogdWensSMS(bool value) { FdiVoogdWensSMS = value; }
    bool diVoogdGSM() const { return FdiVoogdGSM; }
    void SetdiVoogdGSM(bool value) { FdiVoogdGSM = value; }
    // The numbered values have one boolean each and none for the group, so a source that supplies
    // just LeerlingVrijVeld1 to LeerlingVrijVeld3 has to switch off the booleans 4 to 10.
    // Otherwise those seven empty texts remain marked for import.
    bool diLeerlingVrijVeld1() const { return FdiLeerlingVrijVeld1; }
    void SetdiLeerlingVrijVeld1(bool value) { FdiLeerlingVrijVeld1 = value; }
    bool diLeerlingVrijVeld2() const { return FdiLeerlingVrijVeld2; }
    void SetdiLeerlingVrijVeld2(bool value) { FdiLeerlingVrijVeld2 = value; }
    bool diLeerlingVrijVeld3() const { return FdiLeerlingVrijVeld3; }
    void SetdiLeerlingVrijVeld3(bool value) { FdiLeerlingVrijVeld3 = value; }
    bool diLeerlingVrijVeld4() const { return FdiLeerlingVrijVeld4; }
    void SetdiLeerlingVrijVeld4(bool value) { FdiLeerlingVrijVeld4 = value; }
    bool diLeerlingVrijVeld5() const { return FdiLeerlingVrijVeld5; }
    void SetdiLeerlingVrijVeld5(bool value) { FdiLeerlingVrijVeld5 = value; }
    bool diLeerlingVrijVeld6() const { return FdiLeerlingVrijVeld6; }
    void SetdiLeerlingVrijVeld6(bool value) { FdiLeerlingVrijVeld6 = value; }
    bool diLeerlingVrijVeld7() const { return FdiLeerlingVrijVeld7; }
    void SetdiLeerlingVrijVeld7(bool value) { FdiLeerlingVrijVeld7 = value; }
    bool diLeerlingVrijVeld8() const { return FdiLeerlingVrijVeld8; }
    void SetdiLeerlingVrijVeld8(bool value) { FdiLeerlingVrijVeld8 = value; }
    bool diLeerlingVrijVeld9() const { return FdiLeerlingVrijVeld9; }
    void SetdiLeerlingVrijVeld9(bool value) { FdiLeerlingVrijVeld9 = value; }
    bool diLeerlingVrijVeld10() const { return FdiLeerlingVrijVeld10; }
    void SetdiLeerlingVrijVeld10(bool value) { FdiLeerlingVrijVeld10 = value; }
    bool diLLVrijeParam1FKP() const { return FdiLLVrijeParam1FKP; }
    void SetdiLLVrijeParam1FKP(bool value) { FdiLLVrijeParam1FKP = value; }
    bool diLLVrijeParam2FKP() const { return FdiLLVrijeParam2FKP; }
    void SetdiLLVrijeParam2FKP(bool value) { FdiLLVrijeParam2FKP = value; }
    bool diLLVrijeParam3FKP() const { return FdiLLVrijeParam3FKP; }
    void SetdiLLVrijeParam3FKP(bool value) { FdiLLVrijeParam3FKP = value; }
    bool diLLVrijeParam4FKP() const { return FdiLLVrijeParam4FKP; }
    void SetdiLLVrijeParam4FKP(bool value) { FdiLLVrijeParam4FKP = value; }
    bool diLLVrijeParam5FKP() const { return FdiLLVrijeParam5FKP; }
    void SetdiLLVrijeParam5FKP(bool value) { FdiLLVrijeParam5FKP = value; }
    // Two booleans of a different kind meet here: the flag itself is a text in LeerlingVrijVlag1,
    // while this says only whether that text takes part in the import. A false here does not mean
    // that the flag is off.
    bool diLeerlingVrijVlag1() const { return FdiLeerlingVrijVlag1; }
    void SetdiLeerlingVrijVlag1(bool value) { FdiLeerlingVrijVlag1 = value; }
    bool diLeerlingVrijVlag2() const { return FdiLeerlingVrijVlag2; }
    void SetdiLeerlingVrijVlag2(bool value) { FdiLeerlingVrijVlag2 = value; }
    bool diLeerlingVrijVlag3() const { return FdiLeerlingVrijVlag3; }
    void SetdiLeerlingVrijVlag3(bool value) { FdiLeerlingVrijVlag3 = value; }
    bool diLeerlingVrijVlag4() const { return FdiLeerlingVrijVlag4; }
    void SetdiLeerlingVrijVlag4(bool value) { FdiLeerlingVrijVlag4 = value; }
    bool diLeerlingVrijVlag5() const { return FdiLeerlingVrijVlag5; }
    void SetdiLeerlingVrijVlag5(bool value) { FdiLeerlingVrijVlag5 = value; }
    bool diLeerlingVrijVlag6() const { return FdiLeerlingVrijVlag6; }
    void SetdiLeerlingVrijVlag6(bool value) { FdiLeerlingVrijVlag6 = value; }
    bool diLeerlingVrijVlag7() const { return FdiLeerlingVrijVlag7; }
    void SetdiLeerlingVrijVlag7(bool value) { FdiLeerlingVrijVlag7 = value; }
    bool diLeerlingVrijVlag8() const { return FdiLeerlingVrijVlag8; }
    void SetdiLeerlingVrijVlag8(bool value) { FdiLeerlingVrijVlag8 = value; }
    bool diLeerlingVrijVlag9() const { return FdiLeerlingVrijVlag9; }
    void SetdiLeerlingVrijVlag9(bool value) { FdiLeerlingVrijVlag9 = value; }
    bool diLeerlingVrijVlag10() const { return FdiLeerlingVrijVlag10; }
    void SetdiLeerlingVrijVlag10(bool value) { FdiLeerlingVrijVlag10 = value; }
    bool diVaderRijksregisternummer() const { return FdiVaderRijksregisternummer; }
    void SetdiVaderRijksregisternummer(bool value) { FdiVaderRijksregisternummer = value; }
    bool diMoederRijksregisternummer() const { return FdiMoederRijksregisternummer; }
    void SetdiMoederRijksregisternummer(bool value) { FdiMoederRijksregisternummer = value; }
    bool diVoogdRijksregisternummer() const { return FdiVoogdRijksregisternummer; }
    void SetdiVoogdRijksregisternummer(bool value) { FdiVoogdRijksregisternummer = value; }
    // The payer is covered by 16 switches: six from here on and ten for the address. Turning off
    // this one alone leaves the name, the national number and the address marked for import, which
    // can join the details of a new payer to the current type.
    bool diTypeLastendragerFKP() const { return FdiTypeLastendragerFKP; }
    void SetdiTypeLastendragerFKP(bool value) { FdiTypeLastendragerFKP = value; }
    bool diLastendragerVoornaam() const { return FdiLastendragerVoornaam; }
    void SetdiLastendragerVoornaam(bool value) { FdiLastendragerVoornaam = value; }
    bool diLastendragerNaam() const { return FdiLastendragerNaam; }
    void SetdiLastendragerNaam(bool value) { FdiLastendragerNaam = value; }
    bool diLastendragerRijksregisternummer() const { return FdiLastendragerRijksregisternummer; }
    void SetdiLastendragerRijksregisternummer(bool value) { FdiLastendragerRijksregisternummer = value; }
    bool diLastendragerCoouderschap() const { return FdiLastendragerCoouderschap; }
    void SetdiLastendragerCoouderschap(bool value) { FdiLastendragerCoouderschap = value; }
    bool diLastendragerCoouderschapPercentage() const { return FdiLastendragerCoouderschapPercentage; }
    void SetdiLastendragerCoouderschapPercentage(bool value) { FdiLastendragerCoouderschapPercentage = value; }
    // Each part of an address is switched by itself. With the street true and
    // diOfficieelAdresNummer false, the row asks for a new street with the current house number.
    // Unless such a mix is wanted, give the parts that describe one place the same setting.
    bool diOfficieelAdresStraat() const { return FdiOfficieelAdresStraat; }
    void SetdiOfficieelAdresStraat(bool value) { FdiOfficieelAdresStraat = value; }
    bool diOfficieelAdresNummer() const { return FdiOfficieelAdresNummer; }
    void SetdiOfficieelAdresNummer(bool value) { FdiOfficieelAdresNummer = value; }
    bool diOfficieelAdresBus() const { return FdiOfficieelAdresBus; }
    void SetdiOfficieelAdresBus(bool value) { FdiOfficieelAdresBus = value; }
    bool diOfficieelAdresFK() const { return FdiOfficieelAdresFK; }
    void SetdiOfficieelAdresFK(bool value) { FdiOfficieelAdresFK = value; }
    bool diAansprekingFKP() const { return FdiAansprekingFKP; }
    void SetdiAansprekingFKP(bool value) { FdiAansprekingFKP = value; }
    bool diOfficieelAdresNaam() const { return FdiOfficieelAdresNaam; }
    void SetdiOfficieelAdresNaam(bool value) { FdiOfficieelAdresNaam = value; }
    bool diOfficieelAdresTelefoon() const { return FdiOfficieelAdresTelefoon; }
    void SetdiOfficieelAdresTelefoon(bool value) { FdiOfficieelAdresTelefoon = value; }
    bool diOfficieelAdresGSM() const { return FdiOfficieelAdresGSM; }
    void SetdiOfficieelAdresGSM(bool value) { FdiOfficieelAdresGSM = value; }
    bool diOfficieelAdresEmail() const { return FdiOfficieelAdresEmail; }
    void SetdiOfficieelAdresEmail(bool value) { FdiOfficieelAdresEmail = value; }
    bool diOfficieelMailingAdresFacturatie() const { return FdiOfficieelMailingAdresFacturatie; }
    void SetdiOfficieelMailingAdresFacturatie(bool value) { FdiOfficieelMailingAdresFacturatie = value; }
    // Switches only the text VaderAdresLeerling. The other nine booleans of this address set keep
    // their own values, so turning this off does not protect the street or the number from being
    // imported.
    bool diVaderAdresLeerling() const { return FdiVaderAdresLeerling; }
    void SetdiVaderAdresLeerling(bool value) { FdiVaderAdresLeerling = value; }
    bool diVaderAdresStraat() const { return FdiVaderAdresStraat; }
    void SetdiVaderAdresStraat(bool value) { FdiVaderAdresStraat = value; }
    bool diVaderAdresNummer() const { return FdiVaderAdresNummer; }
    void SetdiVaderAdresNummer(bool value) { FdiVaderAdresNummer = value; }
    bool diVaderAdresBus() const { return FdiVaderAdresBus; }
    void SetdiVaderAdresBus(bool value) { FdiVaderAdresBus = value; }
    bool diAdresVaderFK() const { return FdiAdresVaderFK; }
    void SetdiAdresVaderFK(bool value) { FdiAdresVaderFK = value; }
    bool diAdresVaderAansprekingFKP() const { return FdiAdresVaderAansprekingFKP; }
    void SetdiAdresVaderAansprekingFKP(bool value) { FdiAdresVaderAansprekingFKP = value; }
    bool diVaderAdresGSM() const { return FdiVaderAdresGSM; }
    void SetdiVaderAdresGSM(bool value) { FdiVaderAdresGSM = value; }
    bool diVaderAdresEmail() const { return FdiVaderAdresEmail; }
    void SetdiVaderAdresEmail(bool value) { FdiVaderAdresEmail = value; }
    bool diVaderMailingAdresFacturatie() const { return FdiVaderMailingAdresFacturatie; }
    void SetdiVaderMailingAdresFacturatie(bool value) { FdiVaderMailingAdresFacturatie = value; }
    bool diVaderAdresTelefoon() const { return FdiVaderAdresTelefoon; }
    void SetdiVaderAdresTelefoon(bool value) { FdiVaderAdresTelefoon = value; }
    bool diMoederAdresLeerling() const { return FdiMoederAdresLeerling; }
    void SetdiMoederAdresLeerling(bool value) { FdiMoederAdresLeerling = value; }
    bool diMoederAdresStraat() const { return FdiMoederAdresStraat; }
    void SetdiMoederAdresStraat(bool value) { FdiMoederAdresStraat = value; }
    bool diMoederAdresNummer() const { return FdiMoederAdresNummer; }
    void SetdiMoederAdresNummer(bool value) { FdiMoederAdresNummer = value; }
    bool diMoederAdresBus() const { return FdiMoederAdresBus; }
    void SetdiMoederAdresBus(bool value) { FdiMoederAdresBus = value; }
    bool diAdresMoederFK() const { return FdiAdresMoederFK; }
    void SetdiAdresMoederFK(bool value) { FdiAdresMoederFK = value; }
    bool diAdresMoederAansprekingFKP() const { return FdiAdresMoederAansprekingFKP; }
    void SetdiAdresMoederAansprekingFKP(bool value) { FdiAdresMoederAansprekingFKP = value; }
    bool diMoederAdresGSM() const { return FdiMoederAdresGSM; }
    void SetdiMoederAdresGSM(bool value) { FdiMoederAdresGSM = value; }
    bool diMoederAdresEmail() const { return FdiMoederAdresEmail; }
    void SetdiMoederAdresEmail(bool value) { FdiMoederAdresEmail = value; }
    bool diMoederMailingAdresFacturatie() const { return FdiMoederMailingAdresFacturatie; }
    void SetdiMoederMailingAdresFacturatie(bool value) { FdiMoederMailingAdresFacturatie = value; }
    bool diMoederAdresTelefoon() const { return FdiMoederAdresTelefoon; }
    void SetdiMoederAdresTelefoon(bool value) { FdiMoederAdresTelefoon = value; }
    bool diVoogdAdresLeerling() const { return FdiVoogdAdresLeerling; }
    void SetdiVoogdAdresLeerling(bool value) { FdiVoogdAdresLeerling = value; }
    bool diVoogdAdresStraat() const { return FdiVoogdAdresStraat; }
    void SetdiVoogdAdresStraat(bool value) { FdiVoogdAdresStraat = value; }
    bool diVoogdAdresNummer() const { return FdiVoogdAdresNummer; }
    void SetdiVoogdAdresNummer(bool value) { FdiVoogdAdresNummer = value; }
    bool diVoogdAdresBus() const { return FdiVoogdAdresBus; }
    void SetdiVoogdAdresBus(bool value) { FdiVoogdAdresBus = value; }
    bool diAdresVoogdFK() const { return FdiAdresVoogdFK; }
    void SetdiAdresVoogdFK(bool value) { FdiAdresVoogdFK = value; }
    bool diAdresVoogdAansprekingFKP() const { return FdiAdresVoogdAansprekingFKP; }
    void SetdiAdresVoogdAansprekingFKP(bool value) { FdiAdresVoogdAansprekingFKP = value; }
    bool diVoogdAdresGSM() const { return FdiVoogdAdresGSM; }
    void SetdiVoogdAdresGSM(bool value) { FdiVoogdAdresGSM = value; }
    bool diVoogdAdresEmail() const { return FdiVoogdAdresEmail; }
    void SetdiVoogdAdresEmail(bool value) { FdiVoogdAdresEmail = value; }
    bool diVoogdMailingAdresFacturatie() const { return FdiVoogdMailingAdresFacturatie; }
    void SetdiVoogdMailingAdresFacturatie(bool value) { FdiVoogdMailingAdresFacturatie = value; }
    bool diVoogdAdresTelefoon() const { return FdiVoogdAdresTelefoon; }
    void SetdiVoogdAdresTelefoon(bool value) { FdiVoogdAdresTelefoon = value; }
    // The switches of this address do not follow those of the payer's name further up. A row that
    // names a new payer but has these ten set to false asks for the new name together with the
    // address that is already known.
    bool diLastendragerAdresStraat() const { return FdiLastendragerAdresStraat; }
    void SetdiLastendragerAdresStraat(bool value) { FdiLastendragerAdresStraat = value; }
    bool diLastendragerAdresNummer() const { return FdiLastendragerAdresNummer; }
    void SetdiLastendragerAdresNummer(bool value) { FdiLastendragerAdresNummer = value; }
    bool diLastendragerAdresBus() const { return FdiLastendragerAdresBus; }
    void SetdiLastendragerAdresBus(bool value) { FdiLastendragerAdresBus = value; }
    bool diLastendragerAdresFK() const { return FdiLastendragerAdresFK; }
    void SetdiLastendragerAdresFK(bool value) { FdiLastendragerAdresFK = value; }
    bool diLastendragerAansprekingFKP() const { return FdiLastendragerAansprekingFKP; }
    void SetdiLastendragerAansprekingFKP(bool value) { FdiLastendragerAansprekingFKP = value; }
    bool diLastendragerAdresNaam() const { return FdiLastendragerAdresNaam; }
    void SetdiLastendragerAdresNaam(bool value) { FdiLastendragerAdresNaam = value; }
    bool diLastendragerAdresTelefoon() const { return FdiLastendragerAdresTelefoon; }
    void SetdiLastendragerAdresTelefoon(bool value) { FdiLastendragerAdresTelefoon = value; }
    bool diLastendragerAdresGSM() const { return FdiLastendragerAdresGSM; }
    void SetdiLastendragerAdresGSM(bool value) { FdiLastendragerAdresGSM = value; }
    bool diLastendragerAdresEmail() const { return FdiLastendragerAdresEmail; }
    void SetdiLastendragerAdresEmail(bool value) { FdiLastendragerAdresEmail = value; }
    bool diLastendragerMailingAdresFacturatie() const { return FdiLastendragerMailingAdresFacturatie; }
    void SetdiLastendragerMailingAdresFacturatie(bool value) { FdiLastendragerMailingAdresFacturatie = value; }
    // A false here keeps the identifier out of the import but not the values that go with it: the
    // dates and the free fields of the Inschrijving keep their own switches, each true at the
    // start.
    bool diIUID() const { return FdiIUID; }
    void SetdiIUID(bool value) { FdiIUID = value; }
    bool diSchoolFK() const { return FdiSchoolFK; }
    void SetdiSchoolFK(bool value) { FdiSchoolFK = value; }
    // Together with the value there are four cases. A date with true is to be imported, a date
    // with false is held but not used, 0 with false leaves the current date alone, and 0 with true
    // marks a date for import that the row does not have. The last is the starting state, so the
    // filler has to resolve it.
    bool diDatumInschrijving() const { return FdiDatumInschrijving; }
    void SetdiDatumInschrijving(bool value) { FdiDatumInschrijving = value; }
    bool diDatumUitschrijving() const { return FdiDatumUitschrijving; }
    void SetdiDatumUitschrijving(bool value) { FdiDatumUitschrijving = value; }
    bool diAanmeldingstijdstip() const { return FdiAanmeldingstijdstip; }
    void SetdiAanmeldingstijdstip(bool value) { FdiAanmeldingstijdstip = value; }
    bool diRedenUitschrijvingFKP() const { return FdiRedenUitschrijvingFKP; }
    void SetdiRedenUitschrijvingFKP(bool value) { FdiRedenUitschrijvingFKP = value; }
    // Deserves care when a source lacks this column: the empty text starts out marked for import,
    // so without SetdiToestemmingPublicatieBeeld(false) the row does not ask to keep an answer
    // that was given earlier.
    bool diToestemmingPublicatieBeeld() const { return FdiToestemmingPublicatieBeeld; }
    void SetdiToestemmingPublicatieBeeld(bool value) { FdiToestemmingPublicatieBeeld = value; }
    bool diIndicatorleerling() const { return FdiIndicatorleerling; }
    void SetdiIndicatorleerling(bool value) { FdiIndicatorleerling = value; }
    bool diAnderstaligeNieuwkomer() const { return FdiAnderstaligeNieuwkomer; }
    void SetdiAnderstaligeNieuwkomer(bool value) { FdiAnderstaligeNieuwkomer = value; }
    bool diInschrijvingVrijVeld1() const { return FdiInschrijvingVrijVeld1; }
    void SetdiInschrijvingVrijVeld1(bool value) { FdiInschrijvingVrijVeld1 = value; }
    bool diInschrijvingVrijVeld2() const { return FdiInschrijvingVrijVeld2; }
    void SetdiInschrijvingVrijVeld2(bool value) { FdiInschrijvingVrijVeld2 = value; }
    bool diInschrijvingVrijVeld3() const { return FdiInschrijvingVrijVeld3; }
    void SetdiInschrijvingVrijVeld3(bool value) { FdiInschrijvingVrijVeld3 = value; }
    bool diInschrijvingVrijVeld4() const { return FdiInschrijvingVrijVeld4; }
    void SetdiInschrijvingVrijVeld4(bool value) { FdiInschrijvingVrijVeld4 = value; }
    bool diInschrijvingVrijVeld5() const { return FdiInschrijvingVrijVeld5; }
    void SetdiInschrijvingVrijVeld5(bool value) { FdiInschrijvingVrijVeld5 = value; }
    bool diInschrijvingVrijVeld6() const { return FdiInschrijvingVrijVeld6; }
    void SetdiInschrijvingVrijVeld6(bool value) { FdiInschrijvingVrijVeld6 = value; }
    bool diInschrijvingVrijVeld7() const { return FdiInschrijvingVrijVeld7; }
    void SetdiInschrijvingVrijVeld7(bool value) { FdiInschrijvingVrijVeld7 = value; }
    bool diInschrijvingVrijVeld8() const { return FdiInschrijvingVrijVeld8; }
    void SetdiInschrijvingVrijVeld8(bool value) { FdiInschrijvingVrijVeld8 = value; }
    bool diInschrijvingVrijVeld9() const { return FdiInschrijvingVrijVeld9; }
    void SetdiInschrijvingVrijVeld9(bool value) { FdiInschrijvingVrijVeld9 = value; }
    bool diInschrijvingVrijVeld10() const { return FdiInschrijvingVrijVeld10; }
    void SetdiInschrijvingVrijVeld10(bool value) { FdiInschrijvingVrijVeld10 = value; }
    bool diIUVrijParam1FKP() const { return FdiIUVrijParam1FKP; }
    void SetdiIUVrijParam1FKP(bool value) { FdiIUVrijParam1FKP = value; }
    bool diIUVrijParam2FKP() const { return FdiIUVrijParam2FKP; }
    void SetdiIUVrijParam2FKP(bool value) { FdiIUVrijParam2FKP = value; }
    bool diIUVrijParam3FKP() const { return FdiIUVrijParam3FKP; }
    void SetdiIUVrijParam3FKP(bool value) { FdiIUVrijParam3FKP = value; }
    bool diIUVrijParam4FKP() const { return FdiIUVrijParam4FKP; }
    void SetdiIUVrijParam4FKP(bool value) { FdiIUVrijParam4FKP = value; }
    bool diIUVrijParam5FKP() const { return FdiIUVrijParam5FKP; }
    void SetdiIUVrijParam5FKP(bool value) { FdiIUVrijParam5FKP = value; }
    bool diInschrijvingVrijVlag1() const { return FdiInschrijvingVrijVlag1; }
    void SetdiInschrijvingVrijVlag1(bool value) { FdiInschrijvingVrijVlag1 = value; }
    bool diInschrijvingVrijVlag2() const { return FdiInschrijvingVrijVlag2; }
    void SetdiInschrijvingVrijVlag2(bool value) { FdiInschrijvingVrijVlag2 = value; }
    bool diInschrijvingVrijVlag3() const { return FdiInschrijvingVrijVlag3; }
    void SetdiInschrijvingVrijVlag3(bool value) { FdiInschrijvingVrijVlag3 = value; }
    bool diInschrijvingVrijVlag4() const { return FdiInschrijvingVrijVlag4; }
    void SetdiInschrijvingVrijVlag4(bool value) { FdiInschrijvingVrijVlag4 = value; }
    bool diInschrijvingVrijVlag5() const { return FdiInschrijvingVrijVlag5; }
    void SetdiInschrijvingVrijVlag5(bool value) { FdiInschrijvingVrijVlag5 = value; }
    bool diInschrijvingVrijVlag6() const { return FdiInschrijvingVrijVlag6; }
    void SetdiInschrijvingVrijVlag6(bool value) { FdiInschrijvingVrijVlag6 = value; }
    bool diInschrijvingVrijVlag7() const { return FdiInschrijvingVrijVlag7; }
    void SetdiInschrijvingVrijVlag7(bool value) { FdiInschrijvingVrijVlag7 = value; }
    bool diInschrijvingVrijVlag8() const { return FdiInschrijvingVrijVlag8; }
    void SetdiInschrijvingVrijVlag8(bool value) { FdiInschrijvingVrijVlag8 = value; }
    bool diInschrijvingVrijVlag9() const { return FdiInschrijvingVrijVlag9; }
    void SetdiInschrijvingVrijVlag9(bool value) { FdiInschrijvingVrijVlag9 = value; }
    bool diInschrijvingVrijVlag10() const { return FdiInschrijvingVrijVlag10; }
    void SetdiInschrijvingVrijVlag10(bool value) { FdiInschrijvingVrijVlag10 = value; }
    // Independent of the switches for LLID and IUID. The three identifiers can have different
    // settings, and the row does not warn when one is switched off while the values that depend on
    // it stay on.
    bool diLBID() const { return FdiLBID; }
    void SetdiLBID(bool value) { FdiLBID = value; }
    bool diKlasgroepFK() const { return FdiKlasgroepFK; }
    void SetdiKlasgroepFK(bool value) { FdiKlasgroepFK = value; }
    bool diAdmGroepFK() const { return FdiAdmGroepFK; }
    void SetdiAdmGroepFK(bool value) { FdiAdmGroepFK = value; }
    bool diVakkenPakketFK() const { return FdiVakkenPakketFK; }
    void SetdiVakkenPakketFK(bool value) { FdiVakkenPakketFK = value; }
    bool diLevensbeschouwingFKP() const { return FdiLevensbeschouwingFKP; }
    void SetdiLevensbeschouwingFKP(bool value) { FdiLevensbeschouwingFKP = value; }
    bool diTypeBOFKP() const { return FdiTypeBOFKP; }
    void SetdiTypeBOFKP(bool value) { FdiTypeBOFKP = value; }
    bool diRegimeFKP() const { return FdiRegimeFKP; }
    void SetdiRegimeFKP(bool value) { FdiRegimeFKP = value; }
    bool diFinancierbaarheidFKP() const { return FdiFinancierbaarheidFKP; }
    void SetdiFinancierbaarheidFKP(bool value) { FdiFinancierbaarheidFKP = value; }
    bool diVerblijfsregelingFKP() const { return FdiVerblijfsregelingFKP; }
    void SetdiVerblijfsregelingFKP(bool value) { FdiVerblijfsregelingFKP = value; }
    bool diThuisloos() const { return FdiThuisloos; }
    void SetdiThuisloos(bool value) { FdiThuisloos = value; }
    bool diTrekkendeBevolking() const { return FdiTrekkendeBevolking; }
    void SetdiTrekkendeBevolking(bool value) { FdiTrekkendeBevolking = value; }
    bool diRondtrekkendBeroepFKP() const { return FdiRondtrekkendBeroepFKP; }
    void SetdiRondtrekkendBeroepFKP(bool value) { FdiRondtrekkendBeroepFKP = value; }
    // The five texts here and the ten parameters after them need 15 calls to be switched as a
    // whole. The limits differ from those of the other free groups, so a helper that switches free
    // fields needs the right upper number for each group.
    bool diLoopbaanVrijVeld1() const { return FdiLoopbaanVrijVeld1; }
    void SetdiLoopbaanVrijVeld1(bool value) { FdiLoopbaanVrijVeld1 = value; }
    bool diLoopbaanVrijVeld2() const { return FdiLoopbaanVrijVeld2; }
    void SetdiLoopbaanVrijVeld2(bool value) { FdiLoopbaanVrijVeld2 = value; }
    bool diLoopbaanVrijVeld3() const { return FdiLoopbaanVrijVeld3; }
    void SetdiLoopbaanVrijVeld3(bool value) { FdiLoopbaanVrijVeld3 = value; }
    bool diLoopbaanVrijVeld4() const { return FdiLoopbaanVrijVeld4; }
    void SetdiLoopbaanVrijVeld4(bool value) { FdiLoopbaanVrijVeld4 = value; }
    bool diLoopbaanVrijVeld5() const { return FdiLoopbaanVrijVeld5; }
    void SetdiLoopbaanVrijVeld5(bool value) { FdiLoopbaanVrijVeld5 = value; }
    bool diLBVrijParam1FKP() const { return FdiLBVrijParam1FKP; }
    void SetdiLBVrijParam1FKP(bool value) { FdiLBVrijParam1FKP = value; }
    bool diLBVrijParam2FKP() const { return FdiLBVrijParam2FKP; }
    void SetdiLBVrijParam2FKP(bool value) { FdiLBVrijParam2FKP = value; }
    bool diLBVrijParam3FKP() const { return FdiLBVrijParam3FKP; }
    void SetdiLBVrijParam3FKP(bool value) { FdiLBVrijParam3FKP = value; }
    bool diLBVrijParam4FKP() const { return FdiLBVrijParam4FKP; }
    void SetdiLBVrijParam4FKP(bool value) { FdiLBVrijParam4FKP = value; }
    bool diLBVrijParam5FKP() const { return FdiLBVrijParam5FKP; }
    void SetdiLBVrijParam5FKP(bool value) { FdiLBVrijParam5FKP = value; }
    bool diLBVrijParam6FKP() const { return FdiLBVrijParam6FKP; }
    void SetdiLBVrijParam6FKP(bool value) { FdiLBVrijParam6FKP = value; }
    bool diLBVrijParam7FKP() const { return FdiLBVrijParam7FKP; }
    void SetdiLBVrijParam7FKP(bool value) { FdiLBVrijParam7FKP = value; }
    bool diLBVrijParam8FKP() const { return FdiLBVrijParam8FKP; }
    void SetdiLBVrijParam8FKP(bool value) { FdiLBVrijParam8FKP = value; }
    bool diLBVrijParam9FKP() const { return FdiLBVrijParam9FKP; }
    void SetdiLBVrijParam9FKP(bool value) { FdiLBVrijParam9FKP = value; }
    bool diLBVrijParam10FKP() const { return FdiLBVrijParam10FKP; }
    void SetdiLBVrijParam10FKP(bool value) { FdiLBVrijParam10FKP = value; }
    // The two ends of the period have separate switches. Importing a new start while diLoopbaanTot
    // is false combines it with the current end, which may lie before that start; the row holds no
    // copy of the current dates and so cannot detect it.
    bool diLoopbaanVan() const { return FdiLoopbaanVan; }
    void SetdiLoopbaanVan(bool value) { FdiLoopbaanVan = value; }
    bool diLoopbaanTot() const { return FdiLoopbaanTot; }
    void SetdiLoopbaanTot(bool value) { FdiLoopbaanTot = value; }

private:
    // The starting state is written down twice: in the initialisers of these fields and in
    // ResetPropertyValues. They have to agree, or a reused row would start differently from a new
    // one. Change the mark for "unknown" in both places, and in the code that compares with -1.
    int FLLID = -1;
    // The strings need no initialiser, since a default-constructed QString is already empty. Qt
    // also calls such a string null, while one set to "" is empty but not null; isEmpty() is true
    // for both, so use that rather than isNull() to ask whether a text is missing.
    QString FVoornaam;
    QString FNaam;
    // The type gets an explicit 0 because that is the agreed mark for "no date", the counterpart
    // of the -1 of the integers. The marks are not interchangeable: a date has to be tested
    // against 0 and an identifier against -1.
    TDateTime FGeboortedatum = 0;
    QString FGeboortedatumOnbekend;
    QString FRijksregisternummer;
    QString FBisNummer;
    int FNationaliteitFK = -1;
    QString FRoepnaam;
    QString FAndereNamen;
    QString FGeslacht;
    int FGeboortegemeenteFK = -1;
    QString FLeerlingGSM;
    QString FLeerlingEmail;
    QString FNoodtelefoon;
    int FNoodtelefoonBijFKP = -1;
    QString FWenstElektronischFactuur;
    QString FBankrekeningnummerLeerling;
    int FRekeninghouderFKP = -1;
    int FMoedertaalFKP = -1;
    int FThuistaalFKP = -1;
    QString FVaderNaam;
    QString FVaderVoornaam;
    QString FVaderWenstEmails;
    QString FVaderEmailadres;
    QString FVaderWenstSMS;
    QString FVaderGSM;
    int FBeroepVaderFKP = -1;
    int FNationaliteitVaderFK = -1;
    int FBurgerlijkeStaatVaderFKP = -1;
    QString FMoederNaam;
    QString FMoederVoornaam;
    QString FMoederWenstEmails;
    QString FMoederEmailadres;
    QString FMoederWenstSMS;
    QString FMoederGSM;
    int FBeroepMoederFKP = -1;
    int FNationaliteitMoederFK = -1;
    int FBurgerlijkeStaatMoederFKP = -1;
    QString FVoogdNaam;
    QString FVoogdVoornaam;
    QString FVoogdWenstEmails;
    QString FVoogdEmailadres;
    QString FVoogdWensSMS;
    QString FVoogdGSM;
    // Each numbered field is a member of its own, so an eleventh would need a field, two
    // accessors, a boolean with two accessors, a line in the reset and a published name. Loops
    // elsewhere that stop at 10 would have to be extended as well, and the compiler points out
    // none of this.
    QString FLeerlingVrijVeld1;
    QString FLeerlingVrijVeld2;
    QString FLeerlingVrijVeld3;
    QString FLeerlingVrijVeld4;
    QString FLeerlingVrijVeld5;
    QString FLeerlingVrijVeld6;
    QString FLeerlingVrijVeld7;
    QString FLeerlingVrijVeld8;
    QString FLeerlingVrijVeld9;
    QString FLeerlingVrijVeld10;
    int FLLVrijeParam1FKP = -1;
    int FLLVrijeParam2FKP = -1;
    int FLLVrijeParam3FKP = -1;
    int FLLVrijeParam4FKP = -1;
    int FLLVrijeParam5FKP = -1;
    QString FLeerlingVrijVlag1;
    QString FLeerlingVrijVlag2;
    QString FLeerlingVrijVlag3;
    QString FLeerlingVrijVlag4;
    QString FLeerlingVrijVlag5;
    QString FLeerlingVrijVlag6;
    QString FLeerlingVrijVlag7;
    QString FLeerlingVrijVlag8;
    QString FLeerlingVrijVlag9;
    QString FLeerlingVrijVlag10;
    QString FVaderRijksregisternummer;
    QString FMoederRijksregisternummer;
    QString FVoogdRijksregisternummer;
    // Starts at -1 like the other integers, and not at 0, which is the number of ldtOnbekend. "No
    // type given" and "type unknown" thus remain two different things as long as no conversion
    // merges them.
    int FTypeLastendragerFKP = -1;
    QString FLastendragerVoornaam;
    QString FLastendragerNaam;
    QString FLastendragerRijksregisternummer;
    QString FLastendragerCoouderschap;
    // Being a string, this starts empty rather than at "0". An absent percentage can therefore be
    // told from a share of nothing, provided that the code that converts it tests for the empty
    // text first.
    QString FLastendragerCoouderschapPercentage;
    QString FOfficieelAdresStraat;
    QString FOfficieelAdresNummer;
    QString FOfficieelAdresBus;
    int FOfficieelAdresFK = -1;
    int FAansprekingFKP = -1;
    QString FOfficieelAdresNaam;
    QString FOfficieelAdresTelefoon;
    QString FOfficieelAdresGSM;
    QString FOfficieelAdresEmail;
    QString FOfficieelMailingAdresFacturatie;
    QString FVaderAdresLeerling;
    QString FVaderAdresStraat;
    QString FVaderAdresNummer;
    QString FVaderAdresBus;
    int FAdresVaderFK = -1;
    int FAdresVaderAansprekingFKP = -1;
    QString FVaderAdresGSM;
    QString FVaderAdresEmail;
    QString FVaderMailingAdresFacturatie;
    QString FVaderAdresTelefoon;
    QString FMoederAdresLeerling;
    QString FMoederAdresStraat;
    QString FMoederAdresNummer;
    QString FMoederAdresBus;
    int FAdresMoederFK = -1;
    int FAdresMoederAansprekingFKP = -1;
    QString FMoederAdresGSM;
    QString FMoederAdresEmail;
    QString FMoederMailingAdresFacturatie;
    QString FMoederAdresTelefoon;
    QString FVoogdAdresLeerling;
    QString FVoogdAdresStraat;
    QString FVoogdAdresNummer;
    QString FVoogdAdresBus;
    int FAdresVoogdFK = -1;
    int FAdresVoogdAansprekingFKP = -1;
    QString FVoogdAdresGSM;
    QString FVoogdAdresEmail;
    QString FVoogdMailingAdresFacturatie;
    QString FVoogdAdresTelefoon;
    QString FLastendragerAdresStraat;
    QString FLastendragerAdresNummer;
    QString FLastendragerAdresBus;
    int FLastendragerAdresFK = -1;
    int FLastendragerAansprekingFKP = -1;
    QString FLastendragerAdresNaam;
    QString FLastendragerAdresTelefoon;
    QString FLastendragerAdresGSM;
    QString FLastendragerAdresEmail;
    QString FLastendragerMailingAdresFacturatie;
    int FIUID = -1;
    int FSchoolFK = -1;
    // The three date-times in this group start at the same 0, so two unset dates compare as equal.
    // A check such as "left on the day of registration" would hold for a row without any dates
    // unless it rules out 0 first.
    TDateTime FDatumInschrijving = 0;
    TDateTime FDatumUitschrijving = 0;
    TDateTime FAanmeldingstijdstip = 0;
    int FRedenUitschrijvingFKP = -1;
    QString FToestemmingPublicatieBeeld;
    QString FIndicatorleerling;
    QString FAnderstaligeNieuwkomer;
    QString FInschrijvingVrijVeld1;
    QString FInschrijvingVrijVeld2;
    QString FInschrijvingVrijVeld3;
    QString FInschrijvingVrijVeld4;
    QString FInschrijvingVrijVeld5;
    QString FInschrijvingVrijVeld6;
    QString FInschrijvingVrijVeld7;
    QString FInschrijvingVrijVeld8;
    QString FInschrijvingVrijVeld9;
    QString FInschrijvingVrijVeld10;
    int FIUVrijParam1FKP = -1;
    int FIUVrijParam2FKP = -1;
    int FIUVrijParam3FKP = -1;
    int FIUVrijParam4FKP = -1;
    int FIUVrijParam5FKP = -1;
    QString FInschrijvingVrijVlag1;
    QString FInschrijvingVrijVlag2;
    QString FInschrijvingVrijVlag3;
    QString FInschrijvingVrijVlag4;
    QString FInschrijvingVrijVlag5;
    QString FInschrijvingVrijVlag6;
    QString FInschrijvingVrijVlag7;
    QString FInschrijvingVrijVlag8;
    QString FInschrijvingVrijVlag9;
    QString FInschrijvingVrijVlag10;
    int FLBID = -1;
    int FKlasgroepFK = -1;
    int FAdmGroepFK = -1;
    int FVakkenPakketFK = -1;
    int FLevensbeschouwingFKP = -1;
    int FTypeBOFKP = -1;
    int FRegimeFKP = -1;
    int FFinancierbaarheidFKP = -1;
    int FVerblijfsregelingFKP = -1;
    QString FThuisloos;
    QString FTrekkendeBevolking;
    int FRondtrekkendBeroepFKP = -1;
    QString FLoopbaanVrijVeld1;
    QString FLoopbaanVrijVeld2;
    QString FLoopbaanVrijVeld3;
    QString FLoopbaanVrijVeld4;
    QString FLoopbaanVrijVeld5;
    int FLBVrijParam1FKP = -1;
    int FLBVrijParam2FKP = -1;
    int FLBVrijParam3FKP = -1;
    int FLBVrijParam4FKP = -1;
    int FLBVrijParam5FKP = -1;
    int FLBVrijParam6FKP = -1;
    int FLBVrijParam7FKP = -1;
    int FLBVrijParam8FKP = -1;
    int FLBVrijParam9FKP = -1;
    int FLBVrijParam10FKP = -1;
    TDateTime FLoopbaanVan = 0;
    // The last of the 192 value fields; the booleans after it repeat the sequence from the start.
    // Fields are initialised in the order of declaration, but no initialiser here uses another
    // field, so the order can change without affecting the starting values.
    TDateTime FLoopbaanTot = 0;
    // Starting at true means that a filler only has to name what it wants left out. It also means
    // that forgetting to do so is not noticed here: the value stays marked, even when it is still
    // at -1, 0 or empty.
    bool FdiLLID = true;
    bool FdiVoornaam = true;
    bool FdiNaam = true;
    bool FdiGeboortedatum = true;
    bool FdiGeboortedatumOnbekend = true;
    bool FdiRijksregisternummer = true;
    bool FdiBisNummer = true;
    bool FdiNationaliteitFK = true;
    bool FdiRoepnaam = true;
    bool FdiAndereNamen = true;
    bool FdiGeslacht = true;
    bool FdiGeboortegemeenteFK = true;
    bool FdiLeerlingGSM = true;
    bool FdiLeerlingEmail = true;
    bool FdiNoodtelefoon = true;
    bool FdiNoodtelefoonBijFKP = true;
    bool FdiWenstElektronischFactuur = true;
    bool FdiBankrekeningnummerLeerling = true;
    bool FdiRekeninghouderFKP = true;
    bool FdiMoedertaalFKP = true;
    bool FdiThuistaalFKP = true;
    bool FdiVaderNaam = true;
    bool FdiVaderVoornaam = true;
    bool FdiVaderWenstEmails = true;
    bool FdiVaderEmailadres = true;
    bool FdiVaderWenstSMS = true;
    bool FdiVaderGSM = true;
    bool FdiBeroepVaderFKP = true;
    bool FdiNationaliteitVaderFK = true;
    bool FdiBurgerlijkeStaatVaderFKP = true;
    bool FdiMoederNaam = true;
    bool FdiMoederVoornaam = true;
    bool FdiMoederWenstEmails = true;
    bool FdiMoederEmailadres = true;
    bool FdiMoederWenstSMS = true;
    bool FdiMoederGSM = true;
    bool FdiBeroepMoederFKP = true;
    bool FdiNationaliteitMoederFK = true;
    bool FdiBurgerlijkeStaatMoederFKP = true;
    bool FdiVoogdNaam = true;
    bool FdiVoogdVoornaam = true;
    bool FdiVoogdWenstEmails = true;
    bool FdiVoogdEmailadres = true;
    bool FdiVoogdWensSMS = true;
    bool FdiVoogdGSM = true;
    bool FdiLeerlingVrijVeld1 = true;
    bool FdiLeerlingVrijVeld2 = true;
    bool FdiLeerlingVrijVeld3 = true;
    bool FdiLeerlingVrijVeld4 = true;
    bool FdiLeerlingVrijVeld5 = true;
    bool FdiLeerlingVrijVeld6 = true;
    bool FdiLeerlingVrijVeld7 = true;
    bool FdiLeerlingVrijVeld8 = true;
    bool FdiLeerlingVrijVeld9 = true;
    bool FdiLeerlingVrijVeld10 = true;
    bool FdiLLVrijeParam1FKP = true;
    bool FdiLLVrijeParam2FKP = true;
    bool FdiLLVrijeParam3FKP = true;
    bool FdiLLVrijeParam4FKP = true;
    bool FdiLLVrijeParam5FKP = true;
    bool FdiLeerlingVrijVlag1 = true;
    bool FdiLeerlingVrijVlag2 = true;
    bool FdiLeerlingVrijVlag3 = true;
    bool FdiLeerlingVrijVlag4 = true;
    bool FdiLeerlingVrijVlag5 = true;
    bool FdiLeerlingVrijVlag6 = true;
    bool FdiLeerlingVrijVlag7 = true;
    bool FdiLeerlingVrijVlag8 = true;
    bool FdiLeerlingVrijVlag9 = true;
    bool FdiLeerlingVrijVlag10 = true;
    bool FdiVaderRijksregisternummer = true;
    bool FdiMoederRijksregisternummer = true;
    bool FdiVoogdRijksregisternummer = true;
    bool FdiTypeLastendragerFKP = true;
    bool FdiLastendragerVoornaam = true;
    bool FdiLastendragerNaam = true;
    bool FdiLastendragerRijksregisternummer = true;
    bool FdiLastendragerCoouderschap = true;
    bool FdiLastendragerCoouderschapPercentage = true;
    // The booleans of an address start out equal and are stored separately, so they stay
    // consistent only as long as the code that fills the row changes them together. No field
    // records that they belong to one address.
    bool FdiOfficieelAdresStraat = true;
    bool FdiOfficieelAdresNummer = true;
    bool FdiOfficieelAdresBus = true;
    bool FdiOfficieelAdresFK = true;
    bool FdiAansprekingFKP = true;
    bool FdiOfficieelAdresNaam = true;
    bool FdiOfficieelAdresTelefoon = true;
    bool FdiOfficieelAdresGSM = true;
    bool FdiOfficieelAdresEmail = true;
    bool FdiOfficieelMailingAdresFacturatie = true;
    bool FdiVaderAdresLeerling = true;
    bool FdiVaderAdresStraat = true;
    bool FdiVaderAdresNummer = true;
    bool FdiVaderAdresBus = true;
    bool FdiAdresVaderFK = true;
    bool FdiAdresVaderAansprekingFKP = true;
    bool FdiVaderAdresGSM = true;
    bool FdiVaderAdresEmail = true;
    bool FdiVaderMailingAdresFacturatie = true;
    bool FdiVaderAdresTelefoon = true;
    bool FdiMoederAdresLeerling = true;
    bool FdiMoederAdresStraat = true;
    bool FdiMoederAdresNummer = true;
    bool FdiMoederAdresBus = true;
    bool FdiAdresMoederFK = true;
    bool FdiAdresMoederAansprekingFKP = true;
    bool FdiMoederAdresGSM = true;
    bool FdiMoederAdresEmail = true;
    bool FdiMoederMailingAdresFacturatie = true;
    bool FdiMoederAdresTelefoon = true;
    bool FdiVoogdAdresLeerling = true;
    bool FdiVoogdAdresStraat = true;
    bool FdiVoogdAdresNummer = true;
    bool FdiVoogdAdresBus = true;
    bool FdiAdresVoogdFK = true;
    bool FdiAdresVoogdAansprekingFKP = true;
    bool FdiVoogdAdresGSM = true;
    bool FdiVoogdAdresEmail = true;
    bool FdiVoogdMailingAdresFacturatie = true;
    bool FdiVoogdAdresTelefoon = true;
    bool FdiLastendragerAdresStraat = true;
    bool FdiLastendragerAdresNummer = true;
    bool FdiLastendragerAdresBus = true;
    bool FdiLastendragerAdresFK = true;
    bool FdiLastendragerAansprekingFKP = true;
    bool FdiLastendragerAdresNaam = true;
    bool FdiLastendragerAdresTelefoon = true;
    bool FdiLastendragerAdresGSM = true;
    bool FdiLastendragerAdresEmail = true;
    bool FdiLastendragerMailingAdresFacturatie = true;
    // A reused row needs these switches restored as well as its values. If the previous row had
    // set this one to false and only the values were cleared, the next row would silently skip its
    // IUID; ResetPropertyValues puts both back.
    bool FdiIUID = true;
    bool FdiSchoolFK = true;
    bool FdiDatumInschrijving = true;
    bool FdiDatumUitschrijving = true;
    bool FdiAanmeldingstijdstip = true;
    bool FdiRedenUitschrijvingFKP = true;
    bool FdiToestemmingPublicatieBeeld = true;
    bool FdiIndicatorleerling = true;
    bool FdiAnderstaligeNieuwkomer = true;
    bool FdiInschrijvingVrijVeld1 = true;
    bool FdiInschrijvingVrijVeld2 = true;
    bool FdiInschrijvingVrijVeld3 = true;
    bool FdiInschrijvingVrijVeld4 = true;
    bool FdiInschrijvingVrijVeld5 = true;
    bool FdiInschrijvingVrijVeld6 = true;
    bool FdiInschrijvingVrijVeld7 = true;
    bool FdiInschrijvingVrijVeld8 = true;
    bool FdiInschrijvingVrijVeld9 = true;
    bool FdiInschrijvingVrijVeld10 = true;
    bool FdiIUVrijParam1FKP = true;
    bool FdiIUVrijParam2FKP = true;
    bool FdiIUVrijParam3FKP = true;
    bool FdiIUVrijParam4FKP = true;
    bool FdiIUVrijParam5FKP = true;
    bool FdiInschrijvingVrijVlag1 = true;
    bool FdiInschrijvingVrijVlag2 = true;
    bool FdiInschrijvingVrijVlag3 = true;
    bool FdiInschrijvingVrijVlag4 = true;
    bool FdiInschrijvingVrijVlag5 = true;
    bool FdiInschrijvingVrijVlag6 = true;
    bool FdiInschrijvingVrijVlag7 = true;
    bool FdiInschrijvingVrijVlag8 = true;
    bool FdiInschrijvingVrijVlag9 = true;
    bool FdiInschrijvingVrijVlag10 = true;
    bool FdiLBID = true;
    bool FdiKlasgroepFK = true;
    bool FdiAdmGroepFK = true;
    bool FdiVakkenPakketFK = true;
    bool FdiLevensbeschouwingFKP = true;
    bool FdiTypeBOFKP = true;
    bool FdiRegimeFKP = true;
    bool FdiFinancierbaarheidFKP = true;
    bool FdiVerblijfsregelingFKP = true;
    bool FdiThuisloos = true;
    bool FdiTrekkendeBevolking = true;
    bool FdiRondtrekkendBeroepFKP = true;
    bool FdiLoopbaanVrijVeld1 = true;
    bool FdiLoopbaanVrijVeld2 = true;
    bool FdiLoopbaanVrijVeld3 = true;
    bool FdiLoopbaanVrijVeld4 = true;
    bool FdiLoopbaanVrijVeld5 = true;
    bool FdiLBVrijParam1FKP = true;
    bool FdiLBVrijParam2FKP = true;
    bool FdiLBVrijParam3FKP = true;
    bool FdiLBVrijParam4FKP = true;
    bool FdiLBVrijParam5FKP = true;
    bool FdiLBVrijParam6FKP = true;
    bool FdiLBVrijParam7FKP = true;
    bool FdiLBVrijParam8FKP = true;
    bool FdiLBVrijParam9FKP = true;
    bool FdiLBVrijParam10FKP = true;
    bool FdiLoopbaanVan = true;
    // A new value needs its whole set of parts: the field with its "unknown" mark, its getter and
    // setter, a boolean that starts as true with its own accessors, both fields in
    // ResetPropertyValues, and both published names. Leave one out and the class can still
    // compile, while the value keeps data from an earlier row or cannot be found by name.
    bool FdiLoopbaanTot = true;
};
