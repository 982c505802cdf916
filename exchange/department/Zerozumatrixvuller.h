#pragma once
// The fillers of the Matrix records: they copy an adult-education centre's
// courses, participants, enrolments, reservations and lesson moments from
// the server's rows into Matrix lines. Fields bound by name must exist in
// one of the data sources; the few optional ones may be missing.
//
// "Number" below is a field's text read as a whole number, with a default
// (0 unless said otherwise) for an empty or non-numeric text.

#include "deptexchange_export.h"

#include "Lijnvuller.h"

#include <QDate>
#include <QString>

#include <span>
#include <vector>

class TField;
class TZendingLijn;

// The base of the Matrix fillers: the ids of the career, registration and
// course enrolment the line comes from go into the line's tags.
class DEPTEXCHANGE_EXPORT TMatrixVuller : public TLijnVuller
{
public:
    using TLijnVuller::TLijnVuller;
    ~TMatrixVuller() override;

    // The course code of a class id: six hexadecimal digits.
    static QString MakeCursusCode(int id);

    // The field's text as a whole number; `standaard` for a missing field,
    // an empty value or a text that is not one.
    static int Number(const TField* field, int standaard = 0);
    // The field's integer value; 0 for an empty value.
    static int IntValue(const TField& field);
    // The field's date; a null date for an empty value or day 0.
    static QDate DateValue(const TField* field);
    // The field's text cut to `len` characters.
    static QString Text(const TField& field, int len);

    // A column of a record that goes into the line as it is read (a number,
    // a date, a text cut to its field, a flag as "J" or "N"): the column's
    // name and what puts its value in the line. A record's plain columns
    // are a table of these.
    struct TKolom
    {
        const char* Naam;
        void (*Zet)(TZendingLijn& lijn, const TField& veld);
    };

protected:
    void BindFields() override;
    // Stores LL_ID, IU_ID and CU_ID, those that were found, in Private1 to
    // Private3.
    void DoVullijn(TZendingLijn& lijn) override;
    // Looks up the optional LL_ID, IU_ID and CU_ID.
    void BindLoopbaanFields();
    // Binds the columns of the table, in its order (each must exist).
    void BindKolommen(std::span<const TKolom> tabel);
    // Puts the columns of the table, bound by BindKolommen, in the line.
    void VulKolommen(std::span<const TKolom> tabel, TZendingLijn& lijn) const;

    std::vector<TField*> FKolommen;

    TField* FLLID = nullptr;
    TField* FIUID = nullptr;
    TField* FCUID = nullptr;
};

// For the lines that name the institution: always main structure 317.
class DEPTEXCHANGE_EXPORT TMatrixISRecordVuller : public TMatrixVuller
{
public:
    using TMatrixVuller::TMatrixVuller;
    ~TMatrixISRecordVuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FInstellingsNummer = nullptr;
    // Bound so that the rows must carry it; the Matrix knows only 317.
    TField* FHoofdStructuur = nullptr;
};

// Record 0140, a course.
class DEPTEXCHANGE_EXPORT TMatrixRecord140Vuller : public TMatrixISRecordVuller
{
public:
    using TMatrixISRecordVuller::TMatrixISRecordVuller;
    ~TMatrixRecord140Vuller() override;

    // KL_FLAGS: the course is a waiting course, the course is outsourced to
    // the employment service.
    static constexpr int WachtcursusFlag = 131072;
    static constexpr int UitbestedingVDABFlag = 65536;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FAdmGroep = nullptr;
    TField* FEenheid = nullptr;
    TField* FTrajectFlags = nullptr;
    TField* FContractOnderwijs = nullptr;
    TField* FLestijden = nullptr;
    TField* FBegindatum = nullptr;
    TField* FEinddatum = nullptr;
    TField* FRegistratiemoment = nullptr;
    TField* FKlasFlags = nullptr;
    TField* FKlasID = nullptr;
    TField* FMaxLeerlingen = nullptr;
};

// Record 0141, a participant.
class DEPTEXCHANGE_EXPORT TMatrixRecord141Vuller : public TMatrixISRecordVuller
{
public:
    using TMatrixISRecordVuller::TMatrixISRecordVuller;
    ~TMatrixRecord141Vuller() override;

    // LL_FLAGS: the participant has no national register number.
    static constexpr int GeenRijksregisternummerFlag = 65536;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FFlags = nullptr;
    TField* FRijksregisternummer = nullptr;
    TField* FStamboekNummer = nullptr;
    TField* FNaam = nullptr;
    TField* FVoornaam = nullptr;
    TField* FLand = nullptr;
    TField* FStraat = nullptr;
    TField* FStraatNr = nullptr;
    TField* FStraatBus = nullptr;
    TField* FGemeente = nullptr;
    TField* FNationaliteit = nullptr;
    TField* FGeboortedatum = nullptr;
    TField* FGeboortedatumOngekend = nullptr;
    TField* FGeslacht = nullptr;
};

// Record 0142, an enrolment.
class DEPTEXCHANGE_EXPORT TMatrixRecord142Vuller : public TMatrixISRecordVuller
{
public:
    using TMatrixISRecordVuller::TMatrixISRecordVuller;
    ~TMatrixRecord142Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FKlasID = nullptr;
};

// Record 0150, what a course adds to its identification.
class DEPTEXCHANGE_EXPORT TMatrixRecord150Vuller : public TMatrixVuller
{
public:
    using TMatrixVuller::TMatrixVuller;
    ~TMatrixRecord150Vuller() override;

    // The class's trajectory code goes in front of the description.
    bool UseTrajectCode() const { return FUseTrajectCode; }
    void SetUseTrajectCode(bool value);
    // The class's code goes in front of the description.
    bool UseKlasCode() const { return FUseKlasCode; }
    void SetUseKlasCode(bool value);

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    bool FUseTrajectCode = false;
    bool FUseKlasCode = false;
    TField* FKlasID = nullptr;
    TField* FOmschrijving = nullptr;
    TField* FKlasCode = nullptr;
    TField* FTrajectCode = nullptr;
    TField* FBegeleider = nullptr;
    TField* FLesPlaats = nullptr;
    TField* FCursusPrijs = nullptr;
    TField* FCursistCount = nullptr;
};

// Record 0151, what a participant adds to the identification.
class DEPTEXCHANGE_EXPORT TMatrixRecord151Vuller : public TMatrixVuller
{
public:
    using TMatrixVuller::TMatrixVuller;
    ~TMatrixRecord151Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FGeboorteland = nullptr;
    TField* FGeboortegemeente = nullptr;
};

// Record 0152, what an enrolment adds: entry, exit, result and absences.
class DEPTEXCHANGE_EXPORT TMatrixRecord152Vuller : public TMatrixVuller
{
public:
    using TMatrixVuller::TMatrixVuller;
    ~TMatrixRecord152Vuller() override;

    // The shipment reports results: an exit without reason counts as
    // "finished" (2). Without results nothing is passed and an exit without
    // reason is 97.
    bool ResultaatZending() const { return FResultaatZending; }
    void SetResultaatZending(bool value) { FResultaatZending = value; }

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    bool FResultaatZending = false;
    TField* FVan = nullptr;
    TField* FTot = nullptr;
    TField* FUitstapReden = nullptr;
    TField* FGetuigschrift = nullptr;
    TField* FAantalAfwezigheden = nullptr;
    TField* FLaatsteMelding = nullptr;
};

// Record 0153, a reservation.
class DEPTEXCHANGE_EXPORT TMatrixRecord153Vuller : public TMatrixVuller
{
public:
    using TMatrixVuller::TMatrixVuller;
    ~TMatrixRecord153Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FStamboekNummer = nullptr;
    TField* FKlasID = nullptr;
};

// Record 0154, the lesson moments of a course.
class DEPTEXCHANGE_EXPORT TMatrixRecord154Vuller : public TMatrixVuller
{
public:
    using TMatrixVuller::TMatrixVuller;
    ~TMatrixRecord154Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

private:
    TField* FEenheid = nullptr;
    TField* FAdmGroep = nullptr;
    // Monday moment 1 start, moment 1 end ... Sunday moment 3 end.
    TField* FTijden[7][6] = {};
};
