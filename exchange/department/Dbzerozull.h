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
#include <QString>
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

    TField* FInstelling = nullptr;
    TField* FHoofdStructuur = nullptr;
};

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
