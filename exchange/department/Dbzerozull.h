#pragma once
// The fillers of the pupil-count records: each copies the current rows of its
// data sources into one line of a pupil-count message. A filler never decides
// which lines exist: the caller creates the line of the right class (in its
// message, so that the count date and school year are known), positions the
// datasets on the source row and calls VulLijn.
//
// Dataset fields carry a prefix per source table: LL_ pupil, LB_ career,
// IU_ registration, AG_ administrative group, SC_ school, VP_ establishment,
// VK_ subject choice, LA_ address, CU_ curriculum, and SCVJ_/AGVJ_ the school
// and group of the previous school year. A required field that no data source
// has makes binding fail (ELineVuller); an optional field may be absent and
// then reads as the missing value (-1 for numbers, no date, empty text).
//
// School-year rules ("before 2005", ...) use the current school year of the
// message that holds the line being filled.

#include "deptexchange_export.h"

#include "Lijnvuller.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <typeinfo>
#include <utility>

class TField;
class TInschrijvingsLijn;
class TZerozuLijn;
class TZendingLijn;

// The base of every pupil filler: the head of the line (institution, main
// structure, register number) and the ids of the source rows as the line's
// tags (pupil, registration, career or curriculum).
class DEPTEXCHANGE_EXPORT TTellingVuller : public TLijnVuller
{
public:
    using TLijnVuller::TLijnVuller;
    ~TTellingVuller() override;

    // The third tag from CU_ID (optional) instead of LB_ID (required).
    bool UseCurriculum() const { return FUseCurriculum; }
    void SetUseCurriculum(bool value);

    // Only the digits of the text count ("12.345/67" is 1234567); -1 when
    // there are none or they make no number.
    static int StamboekNummerVan(const QString& tekst);

protected:
    void BindFields() override;
    // The line must be a pupil-count line (TTellingLijn).
    void DoVullijn(TZendingLijn& lijn) override;

    // The current school year of the line's message.
    static int Schooljaar(const TZendingLijn& lijn);
    // Null-safe texts of optional fields.
    static QString Tekst(const TField* field);
    // The first character; code 0 for an empty text or a missing field.
    static QChar EersteTeken(const TField* field);
    // The line as T; another class is the caller's mistake and raises
    // ELineVuller.
    template<class T>
    T& LijnAls(TZendingLijn& lijn) const;

    TField* FInstelling = nullptr;
    TField* FHoofdStructuur = nullptr;
    TField* FStamboekNummer = nullptr;
    TField* FLeerlingID = nullptr;
    TField* FInschrijvingID = nullptr;
    TField* FLoopbaanID = nullptr;

private:
    bool FUseCurriculum = false;
};

template<class T>
T& TTellingVuller::LijnAls(TZendingLijn& lijn) const
{
    auto* typed = dynamic_cast<T*>(&lijn);
    if (!typed)
        Error(QStringLiteral("Ongeldige lijn: %1 verwacht, %2 gekregen.")
                  .arg(Zending::ClassNameOf(typeid(T)), lijn.ClassName()));
    return *typed;
}

// The base of the fillers of the statistical-count lines and of the
// course-unit and module lines: institution and main structure only (the
// school's main structure when a data source has it, else the group's).
class DEPTEXCHANGE_EXPORT TBSTVuller : public TLijnVuller
{
public:
    using TLijnVuller::TLijnVuller;
    ~TBSTVuller() override;

protected:
    void BindFields() override;
    // Fills an extra-information line (TExtraInfoLijn); a line of another
    // class is left untouched.
    void DoVullijn(TZendingLijn& lijn) override;

    // The line as T; another class is the caller's mistake and raises
    // ELineVuller.
    template<class T>
    T& LijnAls(TZendingLijn& lijn) const;

    TField* FInstelling = nullptr;
    TField* FHoofdStructuur = nullptr;
};

template<class T>
T& TBSTVuller::LijnAls(TZendingLijn& lijn) const
{
    auto* typed = dynamic_cast<T*>(&lijn);
    if (!typed)
        Error(QStringLiteral("Ongeldige lijn: %1 verwacht, %2 gekregen.")
                  .arg(Zending::ClassNameOf(typeid(T)), lijn.ClassName()));
    return *typed;
}

// The base of the enrolment fillers: establishment, groups, fundability,
// philosophy of life, residence and the equal-opportunity (GOK) data.
class DEPTEXCHANGE_EXPORT TInschrijvingsRecordVuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TInschrijvingsRecordVuller() override;

    // The equal-opportunity indicator word: the value set here when it is 0
    // or more (a new filler holds -1), else LL_GOK of the current row.
    int gok() const;
    void Setgok(int value) { FGok = value; }

protected:
    void BindFields() override;
    // The line must be an enrolment line (TInschrijvingsLijn).
    void DoVullijn(TZendingLijn& lijn) override;

    // Availability from bit 0; when available the sixteen home-language
    // flags from bits 5 to 20 and the mother's education level from bits 21
    // to 25, otherwise those cleared.
    void VulGOKVelden(TInschrijvingsLijn& lijn) const;
    // The home-language flags empty, the mother's education level -1.
    static void ClearGOKSpreektalen(TInschrijvingsLijn& lijn);
    // Availability empty as well.
    static void ClearGOKVelden(TInschrijvingsLijn& lijn);
    // Homeless and travelling population: empty in special education, else
    // from bits 1 and 2.
    void VulThuisloosTrekkend(TInschrijvingsLijn& lijn) const;
    // Previous school and group: filled only for pupils the department does
    // not know yet (no national number, or a late enrolment) and in basic
    // education; 999999 means none in secondary and higher education.
    void VulISAG(TInschrijvingsLijn& lijn) const;
    // Reason and situation of an early unenrolment: only in an
    // early-unenrolment message for a pupil whose career ended by the count
    // date.
    std::pair<QChar, int> VroegeUitschrijving(const TZerozuLijn& lijn, const TField* tot, const TField& reden,
                                              const TField& situatie) const;
    // A "J"/other flag of the career; empty when the field is empty.
    static TZerozuBoolean JaNee(const TField& field);

    TField* FVestigingsPlaats = nullptr;
    TField* FAdmGroep = nullptr;
    TField* FFinancierbaarheid = nullptr;
    TField* FLevensbeschouwing = nullptr;
    TField* FVerblijfsRegeling = nullptr;
    TField* FDoelGroepLeerling = nullptr;
    TField* FVorigeInstelling = nullptr;
    TField* FVorigeAdmGroep = nullptr;
    TField* FGOK = nullptr;

private:
    // gok, with a missing indicator word read as none of the bits.
    int GOKWoord() const;

    int FGok = -1;
};

// Record 0211, the pupil's identification.
class DEPTEXCHANGE_EXPORT TRecord211Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord211Vuller() override;

    // Keep a first name of several words (adult education).
    bool AllowFirstNameSpaces() const { return FAllowFirstNameSpaces; }
    void SetAllowFirstNameSpaces(bool value) { FAllowFirstNameSpaces = value; }

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FBisNummer = nullptr;
    TField* FRijksregisterNr = nullptr;
    TField* FGeboortedatum = nullptr;
    TField* FGeboortedatumOngekend = nullptr;
    TField* FGeslacht = nullptr;
    TField* FNaam = nullptr;
    TField* FVoornaam = nullptr;
    TField* FStraat = nullptr;
    TField* FStraatNr = nullptr;
    TField* FStraatBus = nullptr;
    TField* FGemeente = nullptr;
    TField* FLand = nullptr;
    TField* FNationaliteit = nullptr;

private:
    bool FAllowFirstNameSpaces = false;
};

// Record 0250, the enrolment of a primary-school pupil; its version follows
// the count date as the line's own check asks.
class DEPTEXCHANGE_EXPORT TRecord250Vuller : public TInschrijvingsRecordVuller
{
public:
    using TInschrijvingsRecordVuller::TInschrijvingsRecordVuller;
    ~TRecord250Vuller() override;

    // The special-education type of an administrative group: 15065 to 15070
    // types 2 to 7, 15072 to 15079 types 1 to 8, any other group 0.
    static int TypeBOVanAdmGroep(int admGroep);

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FTaalInschrijving = nullptr;
    TField* FTweedeTaal = nullptr;
    TField* FAnderstaligeNieuwkomer = nullptr;
    TField* FTaalinitiatieAndere = nullptr;
    TField* FTaalinitiatieFrans = nullptr;
};

// Record 0251 in its current layout (version 7). The first enrolment date
// has no source here and is left as the caller set it.
class DEPTEXCHANGE_EXPORT TRecord251Vuller : public TInschrijvingsRecordVuller
{
public:
    using TInschrijvingsRecordVuller::TInschrijvingsRecordVuller;
    ~TRecord251Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FTaalregime = nullptr;
    TField* FVreemdeTaalVak[5] = {};
    TField* FTopsportStatuut = nullptr;
    TField* FSoortSport = nullptr;
    TField* FSoortDeeltijds = nullptr;
    TField* FSoortContract = nullptr;
    TField* FTypeBO = nullptr;
    TField* FRedenUitschrijving = nullptr;
    TField* FSituatieNaUitschrijving = nullptr;
    TField* FStatuutVerpleegkunde = nullptr;
    TField* FSpreidingLesprogramma = nullptr;
    TField* FOKAN = nullptr;
    TField* FION = nullptr;
    TField* FVorigeHoofdStructuur = nullptr;
    TField* FTot = nullptr;
    TField* FThuisTaal = nullptr;
};

// Record 0251 in the older layouts (versions 2 to 6, by count date).
class DEPTEXCHANGE_EXPORT TRecordOude251Vuller : public TInschrijvingsRecordVuller
{
public:
    using TInschrijvingsRecordVuller::TInschrijvingsRecordVuller;
    ~TRecordOude251Vuller() override;

    // Take the certificate fields from the datasets (then required) also in
    // counts and nursing-module counts; study-certificate messages always
    // fill them, reading absent fields as missing values.
    bool VulDiplomaFields() const { return FVulDiplomaFields; }
    void SetVulDiplomaFields(bool value);

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FTaalregime = nullptr;
    TField* FVreemdeTaalVak[5] = {};
    TField* FTopsportStatuut = nullptr;
    TField* FSoortSport = nullptr;
    TField* FSoortDeeltijds = nullptr;
    TField* FSoortContract = nullptr;
    TField* FTypeBO = nullptr;
    TField* FRedenUitschrijving = nullptr;
    TField* FSituatieNaUitschrijving = nullptr;
    TField* FStatuutVerpleegkunde = nullptr;
    TField* FVorigeHoofdStructuur = nullptr;
    TField* FVorigTypeBO = nullptr;
    TField* FBehaaldAttestVorig = nullptr;
    TField* FTot = nullptr;
    TField* FGraad = nullptr;
    TField* FBasisOnderwijsNL = nullptr;
    TField* FThuisTaal = nullptr;
    TField* FStudiebewijsAB = nullptr;
    TField* FBehaaldStudiebewijs = nullptr;
    TField* FDiplomaVerpleegkundige = nullptr;
    TField* FBehaaldCertificaat = nullptr;
    TField* FAttest = nullptr;
    TField* FGetuigschrift2GDBSO = nullptr;
    TField* FGetuigschriftBB = nullptr;

private:
    bool FVulDiplomaFields = false;
};

// ------------------------------------------------------------ further records
//
// Unless said otherwise a number is the field's whole number, a date its
// date, a code its first character and a text the field's text cut to the
// line's field; every field is required.

// The course part of an adult-education participant's lines (0142, 0143):
// the course as KH_ID in ten upper-case hexadecimal digits, establishment
// (OLP_Nummer), unit (OE_Code) and group (AG_Code). The third tag comes
// from CU_ID.
class DEPTEXCHANGE_EXPORT TCursistVuller : public TTellingVuller
{
public:
    explicit TCursistVuller(TComponent* owner = nullptr);
    ~TCursistVuller() override;

    // The course code of a course id: "%.10x", so 255 is "00000000FF".
    static QString CursusCodeVan(int kursusID);

protected:
    void BindFields() override;
    // The line must be a TCursistBasisLijn.
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FKursusID = nullptr;
    TField* FLesplaats = nullptr;
    TField* FEenheid = nullptr;
    TField* FAdmGroep = nullptr;
};

// Record 0131, the part-time arts enrolment: group, admission condition and
// fundability as numbers in text (0 when not), verification and the first
// option (N when bit 0 of DKV_FLAGS is set).
class DEPTEXCHANGE_EXPORT TRecord131Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord131Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FAdmGroep = nullptr;
    TField* FToelatingsVoorwaarde = nullptr;
    TField* FFinancierbaarheid = nullptr;
    TField* FVerificatieOp = nullptr;
    TField* FRedenWijziging = nullptr;
    TField* FFlags = nullptr;
};

// Record 0140, the organised course unit. The line gets the version of the
// school year of its registration moment before it is filled, so that a new
// line carries the organisation form, contact periods and partners its check
// asks for.
class DEPTEXCHANGE_EXPORT TRecord140Vuller : public TBSTVuller
{
public:
    using TBSTVuller::TBSTVuller;
    ~TRecord140Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FAdmGroep = nullptr;
    TField* FEenheid = nullptr;
    TField* FContractOnderwijs = nullptr;
    TField* FLestijden = nullptr;
    TField* FVan = nullptr;
    TField* FTot = nullptr;
    TField* FRegistratiemoment = nullptr;
    TField* FLesplaats = nullptr;
    TField* FKursusID = nullptr;
    TField* FLesmoment = nullptr;
    TField* FFinancieringsbron = nullptr;
    TField* FOrganisatieVorm = nullptr;
    TField* FContactlestijden = nullptr;
    TField* FSamenwerkingsverband = nullptr;
    TField* FSoortPartner[5] = {};
    TField* FPartner[5] = {};
    TField* FNietVermeldePartners = nullptr;
};

// Record 0141, the adult-education participant's identification; a
// participant without national number gets 99999999998, the number the
// department replaces.
class DEPTEXCHANGE_EXPORT TRecord141Vuller : public TTellingVuller
{
public:
    explicit TRecord141Vuller(TComponent* owner = nullptr);
    ~TRecord141Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FRijksregisterNr = nullptr;
    TField* FNaam = nullptr;
    TField* FVoornaam = nullptr;
    TField* FVoornaam2 = nullptr;
    TField* FStraat = nullptr;
    TField* FStraatNr = nullptr;
    TField* FStraatBus = nullptr;
    TField* FGemeente = nullptr;
    TField* FLand = nullptr;
    TField* FNationaliteit = nullptr;
    TField* FGeboortedatum = nullptr;
    TField* FGeboortedatumOngekend = nullptr;
    TField* FGeslacht = nullptr;
};

// Record 0142, the participant's enrolment. The enrolment date is
// OI_INSCHRIJVINGOP when a source has it filled, else the creation date.
class DEPTEXCHANGE_EXPORT TRecord142Vuller : public TCursistVuller
{
public:
    using TCursistVuller::TCursistVuller;
    ~TRecord142Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FFinancierbaarheid = nullptr;
    TField* FVestigingsPlaats = nullptr;
    TField* FOpleidingsNiveau = nullptr;
    TField* FAanvraagKredieturen = nullptr;
    TField* FSocEcStatuut = nullptr;
    TField* FUrenVrijstelling = nullptr;
    TField* FLesdag1Aanwezig = nullptr;
    TField* FCreatieDatum = nullptr;
    TField* FBedrag = nullptr;
    TField* FVrijstelling = nullptr;
    TField* FInschrijvingOp = nullptr;
};

// Record 0143, the participant's result and certificate.
class DEPTEXCHANGE_EXPORT TRecord143Vuller : public TCursistVuller
{
public:
    using TCursistVuller::TCursistVuller;
    ~TRecord143Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FEvaluatieResultaat = nullptr;
    TField* FStudiebewijs = nullptr;
};

// Record 0260, the certificates of the school year; a study certificate "?"
// (not decided) is sent as 99.
class DEPTEXCHANGE_EXPORT TRecord260Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord260Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FAdmGroep = nullptr;
    TField* FVestigingsPlaats = nullptr;
    TField* FFinancierbaarheid = nullptr;
    TField* FOrienteringsattest = nullptr;
    TField* FStudiebewijs = nullptr;
    TField* FDiplomaVerpleegkunde = nullptr;
    TField* FCertificaat = nullptr;
    TField* FStudiebewijsAB = nullptr;
    TField* FGetuigschriftBB = nullptr;
};

// Record 0280, a nursing module: language regime 1, no special education.
class DEPTEXCHANGE_EXPORT TRecord280Vuller : public TBSTVuller
{
public:
    using TBSTVuller::TBSTVuller;
    ~TRecord280Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FVestigingsPlaats = nullptr;
    TField* FAdmGroep = nullptr;
    TField* FGeldigVan = nullptr;
    TField* FGeldigTot = nullptr;
};

// Record 0330, a work placement. The company's postcode is sent only for the
// countries the department knows the form of, in that form.
class DEPTEXCHANGE_EXPORT TRecord330Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord330Vuller() override;

    // The postcode as sent for the country: 129 "1234 AB" in upper case, 150
    // its first four characters, 103, 111 and 113 only its digits; empty for
    // every other country.
    static QString PostcodeVoorLand(const QString& postcode, int land);

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FAdmGroep = nullptr;
    TField* FFinancierbaarheid = nullptr;
    TField* FOndernemingsnummer = nullptr;
    TField* FNaam = nullptr;
    TField* FStraat = nullptr;
    TField* FStraatNr = nullptr;
    TField* FStraatBus = nullptr;
    TField* FPostnummer = nullptr;
    TField* FLand = nullptr;
    TField* FParitairComite = nullptr;
    TField* FNace = nullptr;
    TField* FRSZKengetal = nullptr;
    TField* FVan = nullptr;
    TField* FTot = nullptr;
    TField* FSoortStage = nullptr;
    TField* FAantalHalveDagen = nullptr;
    TField* FVoortijdigEinde = nullptr;
    TField* FGezondheidstoezicht = nullptr;
    TField* FPermanenteAanwezigheid = nullptr;
};

// Record 0350, the half days a toddler attended.
class DEPTEXCHANGE_EXPORT TRecord350Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord350Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FAanwezigheden = nullptr;
};

// Record 0400, a period of home education; the address of the place of stay
// only when that is not the pupil's residence (1).
class DEPTEXCHANGE_EXPORT TRecord400Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord400Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FVan = nullptr;
    TField* FTot = nullptr;
    TField* FVervolg = nullptr;
    TField* FSoort = nullptr;
    TField* FUren = nullptr;
    TField* FVerblijfplaats = nullptr;
    TField* FStraat = nullptr;
    TField* FStraatNr = nullptr;
    TField* FStraatBus = nullptr;
    TField* FPostnummer = nullptr;
    TField* FLand = nullptr;
    TField* FAfstand = nullptr;
};

// Record 0410, a clause registration; group 999999 (any group) is sent as 0.
class DEPTEXCHANGE_EXPORT TRecord410Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord410Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FAdmGroep = nullptr;
    TField* FOnderwijsVorm = nullptr;
};

// Record 0500, the K and M codes of a full-time engagement.
class DEPTEXCHANGE_EXPORT TRecord500Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord500Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FKCodes = nullptr;
    TField* FMCodes = nullptr;
};

// The statistical-count fillers: institution and main structure as their
// base fills them, then every field of the line in line order; each field is
// required and a null value gives -1 (written 000).
class DEPTEXCHANGE_EXPORT TBSTAantallenVuller : public TBSTVuller
{
public:
    using TBSTVuller::TBSTVuller;
    ~TBSTAantallenVuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;
    // The dataset fields, in line order (establishment and language system
    // first for the lines that have them).
    virtual QStringList VeldNamen() const = 0;
    // The line must be of the filler's own class.
    virtual void ControleerLijn(TZendingLijn& lijn) const = 0;

    QList<TField*> FVelden;
};

// 0170 (TBSTBasisOnderwijs).
class DEPTEXCHANGE_EXPORT TRecord170Vuller : public TBSTAantallenVuller
{
public:
    using TBSTAantallenVuller::TBSTAantallenVuller;
    ~TRecord170Vuller() override;

protected:
    QStringList VeldNamen() const override;
    void ControleerLijn(TZendingLijn& lijn) const override;
};

// 0171 (TBSTBuitengewoonBasisOnderwijs).
class DEPTEXCHANGE_EXPORT TRecord171Vuller : public TBSTAantallenVuller
{
public:
    using TBSTAantallenVuller::TBSTAantallenVuller;
    ~TRecord171Vuller() override;

protected:
    QStringList VeldNamen() const override;
    void ControleerLijn(TZendingLijn& lijn) const override;
};

// 0172 (TBSTSecundairOnderwijs).
class DEPTEXCHANGE_EXPORT TRecord172Vuller : public TBSTAantallenVuller
{
public:
    using TBSTAantallenVuller::TBSTAantallenVuller;
    ~TRecord172Vuller() override;

protected:
    QStringList VeldNamen() const override;
    void ControleerLijn(TZendingLijn& lijn) const override;
};

// 0173 (TBSTBuitengewoonSecundairOnderwijs).
class DEPTEXCHANGE_EXPORT TRecord173Vuller : public TBSTAantallenVuller
{
public:
    using TBSTAantallenVuller::TBSTAantallenVuller;
    ~TRecord173Vuller() override;

protected:
    QStringList VeldNamen() const override;
    void ControleerLijn(TZendingLijn& lijn) const override;
};

// The current 0230 (TOorzakenExternenLijn). Causes, other causes, parties
// and other externals are optional fields: a missing one counts as 0 or
// empty.
class DEPTEXCHANGE_EXPORT TRecord230Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord230Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FAfwezigheidsCode = nullptr;
    TField* FAantalCodes = nullptr;
    TField* FDatumEersteCode = nullptr;
    TField* FDatumTweedeBCode = nullptr;
    TField* FDatumDerdeBCode = nullptr;
    TField* FOorzaken = nullptr;
    TField* FAndereOorzaak = nullptr;
    TField* FBetrokkenExternen = nullptr;
    TField* FAndereExterne1 = nullptr;
    // Looked up but not used: the worrying flag comes from bit 3 of the
    // involved parties, as the reports have always sent it.
    TField* FExtraInfo = nullptr;
};

// 0231 (TIdBegeleiders).
class DEPTEXCHANGE_EXPORT TRecord231Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord231Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FNaamSchool = nullptr;
    TField* FTelefoonSchool = nullptr;
    TField* FNaamCLB = nullptr;
    TField* FTelefoonCLB = nullptr;
    TField* FDatumOverleg = nullptr;
};

// The base of the 0232 and 0233 fillers: a person responsible for
// compulsory education, from the fields LP_LPVERANTW... with the suffix.
class DEPTEXCHANGE_EXPORT TLeerplichtVerantWVuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TLeerplichtVerantWVuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;
    // "" for the first person, "2" for the second.
    virtual QString Suffix() const = 0;

    TField* FNaam = nullptr;
    TField* FVoornaam = nullptr;
    TField* FGeslacht = nullptr;
    TField* FStraat = nullptr;
    TField* FHuisNr = nullptr;
    TField* FBusNummer = nullptr;
    TField* FPostcode = nullptr;
    TField* FLand = nullptr;
};

class DEPTEXCHANGE_EXPORT TRecord232Vuller : public TLeerplichtVerantWVuller
{
public:
    using TLeerplichtVerantWVuller::TLeerplichtVerantWVuller;
    ~TRecord232Vuller() override;

protected:
    QString Suffix() const override;
};

class DEPTEXCHANGE_EXPORT TRecord233Vuller : public TLeerplichtVerantWVuller
{
public:
    using TLeerplichtVerantWVuller::TLeerplichtVerantWVuller;
    ~TRecord233Vuller() override;

protected:
    QString Suffix() const override;
};
