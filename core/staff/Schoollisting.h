/*
 * Declares a three-level reader for the listing and a helper for overview headers. TSchoolListing
 * picks the message class, TListingBericht picks the line class, and a TListingLijn holds the
 * values of one line. SetLine fills its fields in one go; the getters and setters then work on
 * plain stored values, with no link back to the text or to each other. The column positions are
 * known only to SetLine, so a change in the layout is made there, while a new field also has to be
 * added to InitLine.
 */
#pragma once
// The school listing the department sends per payment: one fixed-width line
// of 450 characters per salary line of a staff member. The staff exchange
// screens read it to count the lines in error before it goes to the server,
// and check the column headers of an imported salary overview against
// TSalarisOverzicht. The listing is only read, never written.

#include "schoolcore_export.h"

#include "files/Zending.h"
#include "rtl/Currency.h"

#include <QChar>
#include <QDate>
#include <QString>

using TString2 = QString;
using TString3 = QString;
using TString5 = QString;
using TString6 = QString;
using TString8 = QString;
using TString11 = QString;
using TString12 = QString;
using TString16 = QString;
using TString45 = QString;

// The whole file is one message.
class SCHOOLCORE_EXPORT TSchoolListing : public TZending
{
public:
    // Sets the line length to 450 and a single line feed as separator.
    TSchoolListing();

    // Changes state: the first call returns the message type and later calls return an empty
    // string, so it must not be called just to have a look.
    QString ExtractBerichtType(const QString& line) override;
    // Gives TListingBericht for the one type ExtractBerichtType can return and null for other
    // text.
    TBerichtClass BerichtTypeClass(const QString& type) override;

    // True once the message type has been handed out, which says nothing about lines having been
    // read.
    bool FirstSeen() const { return FFirstSeen; }

private:
    // Goes from false to true once and is never set back.
    bool FFirstSeen = false;
};

// Treats each line alike: the text is ignored when its type is chosen, and each line becomes a
// TListingLijn. Header or blank lines are therefore not told apart at this level.
class SCHOOLCORE_EXPORT TListingBericht : public TBericht
{
public:
    using TBericht::TBericht;

    QString BerichtDescription() const override;
    // Returns the same type whatever the line holds.
    QString ExtractLineType(const QString& line) override;
    // Gives TListingLijn for any type, so it never returns null.
    TZendingLijnClass LineTypeClass(const QString& type) override;
    // The listing has no closing line.
    TZendingLijnClass EindeBerichtTypeLijn() const override;
};

// One salary line. Amounts and percentages are exact decimals; a date that
// the line leaves at zero is a null QDate.
class SCHOOLCORE_EXPORT TListingLijn : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;

    // Clears the values to those of a new object. A field added to the class must be added here
    // too, or it keeps its value from earlier use.
    void InitLine() override;
    // The listing is read only: there is no text to produce.
    QString GetLine() const override;
    // Reads a whole line and replaces the earlier values. A line that is too short gives empty
    // texts and zeros for the missing columns, but a date with an impossible month raises an
    // error.
    void SetLine(const QString& line) override;
    QString LineType() const override;

    // The text getters return a reference to the field itself, so what it refers to changes with
    // the next SetLine or setter; copy it to keep it.
    const TString11& SchoolNummer() const { return FSchoolNummer; }
    // The number in the type name is the column width, but the type is a plain QString: longer
    // text is stored uncut.
    void SetSchoolNummer(const TString11& value) { FSchoolNummer = value; }
    const TString11& StamboekNummer() const { return FStamboekNummer; }
    void SetStamboekNummer(const TString11& value) { FStamboekNummer = value; }
    const TString6& InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(const TString6& value) { FInstellingsNummer = value; }
    // Year, month and sequence number come from the first eight columns, yyyymmnn. Year and month
    // together choose the layout of the line while SetLine runs; changing them later has no effect
    // on the other fields.
    int BetalingsJaar() const { return FBetalingsJaar; }
    void SetBetalingsJaar(int value) { FBetalingsJaar = value; }
    int BetalingsMaand() const { return FBetalingsMaand; }
    void SetBetalingsMaand(int value) { FBetalingsMaand = value; }
    int BetalingsNr() const { return FBetalingsNr; }
    void SetBetalingsNr(int value) { FBetalingsNr = value; }
    // The one-character fields hold a null QChar before reading or on a line that ends too early,
    // and a space when the column is blank. Test for both.
    QChar SO() const { return FSO; }
    void SetSO(QChar value) { FSO = value; }
    QChar DA() const { return FDA; }
    void SetDA(QChar value) { FDA = value; }
    const TString2& Kantlo() const { return FKantlo; }
    void SetKantlo(const TString2& value) { FKantlo = value; }
    QChar TekBeg() const { return FTekBeg; }
    void SetTekBeg(QChar value) { FTekBeg = value; }
    const TString2& Code() const { return FCode; }
    // Doesn't touch the amounts: their sign was settled from the code while the line was read.
    void SetCode(const TString2& value) { FCode = value; }
    const TString2& CodeStockBer() const { return FCodeStockBer; }
    void SetCodeStockBer(const TString2& value) { FCodeStockBer = value; }
    // The two columns as they stand, so a blank field is two spaces and not an empty string. Trim
    // it before testing for an error.
    const TString2& ErrorCode() const { return FErrorCode; }
    void SetErrorCode(const TString2& value) { FErrorCode = value; }
    // Null when year, month or day is zero or unreadable; test isValid() before using it.
    const QDate& PeriodeVan() const { return FPeriodeVan; }
    void SetPeriodeVan(const QDate& value) { FPeriodeVan = value; }
    const QDate& PeriodeTot() const { return FPeriodeTot; }
    void SetPeriodeTot(const QDate& value) { FPeriodeTot = value; }
    QChar PeriodeTR() const { return FPeriodeTR; }
    void SetPeriodeTR(QChar value) { FPeriodeTR = value; }
    // The int fields from here to BS are 0 both for a zero and for a blank column.
    int Soc() const { return FSoc; }
    void SetSoc(int value) { FSoc = value; }
    int FU() const { return FFU; }
    void SetFU(int value) { FFU = value; }
    int TheIndex() const { return FTheIndex; }
    void SetTheIndex(int value) { FTheIndex = value; }
    int PTLCode() const { return FPTLCode; }
    void SetPTLCode(int value) { FPTLCode = value; }
    int PTLKinderen() const { return FPTLKinderen; }
    void SetPTLKinderen(int value) { FPTLKinderen = value; }
    int BS() const { return FBS; }
    void SetBS(int value) { FBS = value; }
    const TString3& Barema() const { return FBarema; }
    void SetBarema(const TString3& value) { FBarema = value; }
    const TString2& CatPers() const { return FCatPers; }
    void SetCatPers(const TString2& value) { FCatPers = value; }
    // Three decimals for payments up to May 2003 and four after that. The value is on the same
    // scale in both cases, so callers needn't know the layout.
    Currency Percentage() const { return FPercentage; }
    void SetPercentage(Currency value) { FPercentage = value; }
    QChar Car() const { return FCar; }
    void SetCar(QChar value) { FCar = value; }
    // Months come second in the line: the years are in 79 and 80, the months in 81 and 82.
    int AncienMaand() const { return FAncienMaand; }
    void SetAncienMaand(int value) { FAncienMaand = value; }
    int AncienJaar() const { return FAncienJaar; }
    void SetAncienJaar(int value) { FAncienJaar = value; }
    QChar AncienBEP() const { return FAncienBEP; }
    void SetAncienBEP(QChar value) { FAncienBEP = value; }
    // Holds eighths, so the fraction is one of .125, .25, .375 and so on; casting it to int loses
    // part of the assignment.
    Currency OpdrachtTeller() const { return FOpdrachtTeller; }
    void SetOpdrachtTeller(Currency value) { FOpdrachtTeller = value; }
    // Zero when the columns are blank, so test it before dividing the numerator by it.
    int OpdrachtNoemer() const { return FOpdrachtNoemer; }
    void SetOpdrachtNoemer(int value) { FOpdrachtNoemer = value; }
    const TString3& NRAgent() const { return FNRAgent; }
    void SetNRAgent(const TString3& value) { FNRAgent = value; }
    QChar C5565() const { return FC5565; }
    void SetC5565(QChar value) { FC5565 = value; }
    QChar TekBer() const { return FTekBer; }
    void SetTekBer(QChar value) { FTekBer = value; }
    // Eight digits of which the last two are decimals, so at most 999999.99 fits the line.
    Currency JaarWedde() const { return FJaarWedde; }
    void SetJaarWedde(Currency value) { FJaarWedde = value; }
    // Negative after SetLine for the codes 6, 57, 58, 60, 64, 65, 69, so sums over several lines
    // can simply add it.
    Currency BrutoMaandWedde() const { return FBrutoMaandWedde; }
    void SetBrutoMaandWedde(Currency value) { FBrutoMaandWedde = value; }
    // The one amount with three decimals: "0012500" is 12.5.
    Currency Natura() const { return FNatura; }
    void SetNatura(Currency value) { FNatura = value; }
    Currency HaardStandToelage() const { return FHaardStandToelage; }
    void SetHaardStandToelage(Currency value) { FHaardStandToelage = value; }
    // This amount and those from RSZ to BelastBaar keep the sign of the line, also where gross and
    // net are negated. Don't expect them to add up to the net total on such a line.
    Currency FOP() const { return FFOP; }
    void SetFOP(Currency value) { FFOP = value; }
    Currency RSZ() const { return FRSZ; }
    void SetRSZ(Currency value) { FRSZ = value; }
    Currency Taks() const { return FTaks; }
    void SetTaks(Currency value) { FTaks = value; }
    Currency NBVKind() const { return FNBVKind; }
    void SetNBVKind(Currency value) { FNBVKind = value; }
    Currency LoonGrens() const { return FLoonGrens; }
    void SetLoonGrens(Currency value) { FLoonGrens = value; }
    // Gets its sign by the same codes as BrutoMaandWedde.
    Currency TotaalNetto() const { return FTotaalNetto; }
    void SetTotaalNetto(Currency value) { FTotaalNetto = value; }
    Currency BelastBaar() const { return FBelastBaar; }
    void SetBelastBaar(Currency value) { FBelastBaar = value; }
    Currency VAREJTVAKG() const { return FVAREJTVAKG; }
    void SetVAREJTVAKG(Currency value) { FVAREJTVAKG = value; }
    // Three whole digits and two decimals: "02675" is 26.75.
    Currency PercentTaks() const { return FPercentTaks; }
    void SetPercentTaks(Currency value) { FPercentTaks = value; }
    int Ind() const { return FInd; }
    void SetInd(int value) { FInd = value; }
    // The last day of the month in the line: 200402 gives 29 February 2004. The day is worked out
    // and not read, so the date can be used as an inclusive end.
    const QDate& EindDatum() const { return FEindDatum; }
    void SetEindDatum(const QDate& value) { FEindDatum = value; }
    // Only the month has meaning; the day is 1 because the line has none.
    const QDate& DatumMutatie() const { return FDatumMutatie; }
    void SetDatumMutatie(const QDate& value) { FDatumMutatie = value; }
    int SoortMutatie() const { return FSoortMutatie; }
    void SetSoortMutatie(int value) { FSoortMutatie = value; }
    const TString5& Allerlei() const { return FAllerlei; }
    void SetAllerlei(const TString5& value) { FAllerlei = value; }
    QChar V105() const { return FV105; }
    void SetV105(QChar value) { FV105 = value; }
    QChar V106() const { return FV106; }
    void SetV106(QChar value) { FV106 = value; }
    QChar OA() const { return FOA; }
    void SetOA(QChar value) { FOA = value; }
    QChar V0() const { return FV0; }
    void SetV0(QChar value) { FV0 = value; }
    const TString6& SchoolNr() const { return FSchoolNr; }
    void SetSchoolNr(const TString6& value) { FSchoolNr = value; }
    const TString3& HoofdStructuur() const { return FHoofdStructuur; }
    void SetHoofdStructuur(const TString3& value) { FHoofdStructuur = value; }
    const TString5& SCHOOLGEO() const { return FSCHOOLGEO; }
    void SetSCHOOLGEO(const TString5& value) { FSCHOOLGEO = value; }
    const TString2& Statutair() const { return FStatutair; }
    void SetStatutair(const TString2& value) { FStatutair = value; }
    QChar STRWS() const { return FSTRWS; }
    void SetSTRWS(QChar value) { FSTRWS = value; }
    const TString2& WSDET() const { return FWSDET; }
    void SetWSDET(const TString2& value) { FWSDET = value; }
    const TString2& WSHoofdDossier() const { return FWSHoofdDossier; }
    void SetWSHoofdDossier(const TString2& value) { FWSHoofdDossier = value; }
    QChar Geschil() const { return FGeschil; }
    void SetGeschil(QChar value) { FGeschil = value; }
    // With OudeMaand and OudeNR this has the same year, month and number form as the payment
    // itself, but from columns 232 to 239. These are plain numbers, and a month outside 1 to 12 is
    // not refused.
    int OudJaar() const { return FOudJaar; }
    void SetOudJaar(int value) { FOudJaar = value; }
    int OudeMaand() const { return FOudeMaand; }
    void SetOudeMaand(int value) { FOudeMaand = value; }
    int OudeNR() const { return FOudeNR; }
    void SetOudeNR(int value) { FOudeNR = value; }
    QChar Rest() const { return FRest; }
    void SetRest(QChar value) { FRest = value; }
    const TString2& CAO() const { return FCAO; }
    void SetCAO(const TString2& value) { FCAO = value; }
    // Read like JaarWedde, as six whole digits and two decimals.
    Currency JaarWedde100() const { return FJaarWedde100; }
    void SetJaarWedde100(Currency value) { FJaarWedde100 = value; }
    const TString12& RekeningNummer() const { return FRekeningNummer; }
    void SetRekeningNummer(const TString12& value) { FRekeningNummer = value; }
    // Padded with spaces up to 45 characters when the line is complete.
    const TString45& Titularis() const { return FTitularis; }
    void SetTitularis(const TString45& value) { FTitularis = value; }
    // Filled for payments from January 2009 on and empty before, when only RekeningNummer is read.
    // An empty value thus may mean an older payment.
    const TString16& IBAN() const { return FIBAN; }
    void SetIBAN(const TString16& value) { FIBAN = value; }
    // Comes and goes with IBAN: the same month decides on both.
    const TString8& BIC() const { return FBIC; }
    void SetBIC(const TString8& value) { FBIC = value; }

private:
    // The texts are stored untrimmed, so a comparison with a number from elsewhere has to deal
    // with padding.
    TString11 FSchoolNummer;
    TString11 FStamboekNummer;
    TString6 FInstellingsNummer;
    // The numbers have initial values here because a plain int would otherwise start undefined;
    // QString, QChar and QDate start empty by themselves.
    int FBetalingsJaar = 0;
    int FBetalingsMaand = 0;
    int FBetalingsNr = 0;
    QChar FSO;
    QChar FDA;
    TString2 FKantlo;
    QChar FTekBeg;
    TString2 FCode;
    TString2 FCodeStockBer;
    TString2 FErrorCode;
    // Written yyyymmdd in the line, while FPeriodeTot is written ddmmyyyy.
    QDate FPeriodeVan;
    QDate FPeriodeTot;
    QChar FPeriodeTR;
    int FSoc = 0;
    int FFU = 0;
    int FTheIndex = 0;
    int FPTLCode = 0;
    int FPTLKinderen = 0;
    int FBS = 0;
    TString3 FBarema;
    TString2 FCatPers;
    Currency FPercentage;
    QChar FCar;
    int FAncienMaand = 0;
    int FAncienJaar = 0;
    QChar FAncienBEP;
    // Whole hours from three columns plus the eighths digit after them.
    Currency FOpdrachtTeller;
    int FOpdrachtNoemer = 0;
    TString3 FNRAgent;
    QChar FC5565;
    QChar FTekBer;
    Currency FJaarWedde;
    // With FTotaalNetto one of the two amounts whose sign SetLine may change.
    Currency FBrutoMaandWedde;
    Currency FNatura;
    Currency FHaardStandToelage;
    Currency FFOP;
    Currency FRSZ;
    Currency FTaks;
    Currency FNBVKind;
    Currency FLoonGrens;
    Currency FTotaalNetto;
    Currency FBelastBaar;
    Currency FVAREJTVAKG;
    Currency FPercentTaks;
    int FInd = 0;
    // Built from six digits, yyyymm, and null if either part is zero.
    QDate FEindDatum;
    QDate FDatumMutatie;
    int FSoortMutatie = 0;
    TString5 FAllerlei;
    QChar FV105;
    QChar FV106;
    QChar FOA;
    QChar FV0;
    TString6 FSchoolNr;
    TString3 FHoofdStructuur;
    TString5 FSCHOOLGEO;
    TString2 FStatutair;
    QChar FSTRWS;
    TString2 FWSDET;
    TString2 FWSHoofdDossier;
    QChar FGeschil;
    int FOudJaar = 0;
    int FOudeMaand = 0;
    int FOudeNR = 0;
    QChar FRest;
    TString2 FCAO;
    Currency FJaarWedde100;
    TString12 FRekeningNummer;
    TString45 FTitularis;
    // Columns 401 to 416. SetLine empties it for older payments, so it never holds a value from an
    // earlier line.
    TString16 FIBAN;
    TString8 FBIC;
};

// The values serve as index into the header table in the .cpp, so they must stay consecutive from
// 0 and in the table's order. Add, move or remove a kind in both places together.
enum class TSalarisOverzichtVeld
{
    sovBETALING,
    sovINSTELLING,
    sovHOOFDSTRUCTUUR,
    sovINSTELLINGNAAM,
    sovPERSSTAMBOEKNR,
    sovPERSNAAM,
    sovSTRAAT,
    sovPOSTCODE,
    sovGEMEENTE,
    sovPERSIBAN,
    sovPERSBIC,
    sovBEGINDATUM,
    sovEINDDATUM,
    sovHERKOMST,
    sovSALARISCOMPONENT,
    sovGHA,
    sovNINW,
    sovBS,
    sovBSOMSCHRIJVING,
    sovPINK,
    sovPGHA,
    sovKTL,
    sovGEHKTL,
    // The one kind with two accepted headers: ASC and ZORG/ASC.
    sovASC,
    sovGEHASC,
    sovAPTL,
    sovGEHAPTL,
    sovATO,
    sovATOOMSCHRIJVING,
    sovPC,
    sovPCOMSCHRIJVING,
    sovTELLER,
    sovNOEMER,
    sovPERCENT,
    sovBAR,
    sovANCIEN,
    sovBEDRAG,
    sovHBO,
    sovLOONRECHT,
    sovAARDWACHTGELD,
    sovSTAKING,
    sovDO,
    sovDOOMSCHRIJVING,
    sovREGULARISATIE,
    sovHERKENNING,
    sovTYPEVAA,
    sovPRIVEGEBRUIKTEBET,
    sovGEBRUIKWAGEN,
    sovJBVAA,
    sovJBEIGENBIJDRAGEVAA,
    sovJBSOLIDARITEITSBIJDRAGE,
    sovNUMMERPLAAT,
    sovJAARSALARIS,
    sovIND,
    sovBRUTO,
    sovHS,
    sovSOCAFH,
    sovRSZ,
    sovWB,
    sovFOP,
    sovBELASTBAAR,
    sovBV,
    sovNBV,
    sovVAA,
    sovBBSZ,
    sovNETTO,
    // Index 66, the last of the 67 headers. A kind added after it without a larger table gets an
    // empty name and no header will match it.
    sovRSZWG
};

// Holds no state. To check a column, call FieldNameIsValid, and on failure put the result of
// GetSalarisOverzichtPossibleFieldNames in the message; GetSalarisOverzichtFieldName alone gives
// just the first header of a kind with two.
class SCHOOLCORE_EXPORT TSalarisOverzicht
{
public:
    // The column header of a kind; empty for a value outside the kinds.
    static QString GetSalarisOverzichtFieldName(TSalarisOverzichtVeld fieldType);
    // The kind's column may carry another header.
    static bool MultipleFieldNamesPossible(TSalarisOverzichtVeld fieldType);
    // The header belongs to the kind (case is ignored).
    static bool FieldNameIsValid(const QString& fieldName, TSalarisOverzichtVeld fieldType);
    // The accepted headers for a message: "(ASC of ZORG/ASC)", or the one
    // header of a kind without alternatives.
    static QString GetSalarisOverzichtPossibleFieldNames(TSalarisOverzichtVeld fieldType);
};
