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
#include "Zerozumatrix.h"

#include <QDate>
#include <QString>

#include <span>
#include <typeinfo>
#include <vector>

class TField;

// The base of the Matrix fillers: the ids of the career, registration and
// course enrolment the line comes from go into the line's tags.
//
// Each record is described once, as a table of its columns in the order
// they are bound: the column's name and what puts its value in the line (a
// number, a date, a text cut to its field, ...). A row without a setter is
// bound only, for the record's own step (VulEigen), which combines columns
// or fills what no column gives.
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
    using TLijnVuller::FieldToInt64;

    struct TKolom
    {
        const char* Naam;
        // What puts the column's value in the line; nullptr for a column
        // that is bound only. It gets nullptr for a missing optional column.
        void (*Zet)(TZendingLijn& lijn, const TField* veld) = nullptr;
        // The column may be missing.
        bool Optioneel = false;
        // When set, the column is bound and filled only when this says so.
        bool (*Nodig)(const TMatrixVuller& vuller) = nullptr;
    };

protected:
    // Binds the base's fields, the career ids (MetLoopbaan), then the table.
    void BindFields() override;
    // Checks the line's class, stores LL_ID, IU_ID and CU_ID (those found) in
    // Private1 to Private3, fills the base's fields, the table, then the
    // record's own step.
    void DoVullijn(TZendingLijn& lijn) override;

    // The record's columns; none in the base.
    virtual std::span<const TKolom> Kolommen() const;
    // Whether the record carries the optional LL_ID, IU_ID and CU_ID.
    virtual bool MetLoopbaan() const { return false; }
    // Raises unless the line is of the record's class.
    virtual void CheckLijn(TZendingLijn& lijn) const;
    virtual void BindBasis() {}
    virtual void VulBasis(TZendingLijn&) {}
    virtual void VulEigen(TZendingLijn&) {}
    // The bound column of the record's table by its name (the first row of
    // that name); nullptr when it was not bound.
    const TField* Kolom(const char* naam) const;
    // Raises "Ongeldige lijn: <expected> verwacht, <given> gekregen.".
    [[noreturn]] void OngeldigeLijn(const std::type_info& verwacht, const TZendingLijn& lijn) const;

private:
    std::vector<TField*> FKolommen;
    TField* FLLID = nullptr;
    TField* FIUID = nullptr;
    TField* FCUID = nullptr;
};

// A filler of one record's line class L over its base B.
template<class L, class B = TMatrixVuller>
class TMatrixRecordVuller : public B
{
public:
    using B::B;

protected:
    void CheckLijn(TZendingLijn& lijn) const override
    {
        if (!dynamic_cast<L*>(&lijn))
            this->OngeldigeLijn(typeid(L), lijn);
    }
    void VulEigen(TZendingLijn& lijn) override { VulRecord(static_cast<L&>(lijn)); }
    virtual void VulRecord(L&) {}
};

// For the lines that name the institution: always main structure 317.
class DEPTEXCHANGE_EXPORT TMatrixISRecordVuller : public TMatrixVuller
{
public:
    using TMatrixVuller::TMatrixVuller;
    ~TMatrixISRecordVuller() override;

protected:
    void CheckLijn(TZendingLijn& lijn) const override;
    void BindBasis() override;
    void VulBasis(TZendingLijn& lijn) override;

private:
    TField* FInstellingsNummer = nullptr;
    // Bound so that the rows must carry it; the Matrix knows only 317.
    TField* FHoofdStructuur = nullptr;
};

// Record 0140, a course.
class DEPTEXCHANGE_EXPORT TMatrixRecord140Vuller
    : public TMatrixRecordVuller<TMatrixCursusIdentificatie, TMatrixISRecordVuller>
{
public:
    using TMatrixRecordVuller::TMatrixRecordVuller;
    ~TMatrixRecord140Vuller() override;

    // KL_FLAGS: the course is a waiting course, the course is outsourced to
    // the employment service.
    static constexpr int WachtcursusFlag = 131072;
    static constexpr int UitbestedingVDABFlag = 65536;

protected:
    std::span<const TKolom> Kolommen() const override;
};

// Record 0141, a participant.
class DEPTEXCHANGE_EXPORT TMatrixRecord141Vuller
    : public TMatrixRecordVuller<TMatrixCursistIdentificatie, TMatrixISRecordVuller>
{
public:
    using TMatrixRecordVuller::TMatrixRecordVuller;
    ~TMatrixRecord141Vuller() override;

    // LL_FLAGS: the participant has no national register number.
    static constexpr int GeenRijksregisternummerFlag = 65536;

protected:
    std::span<const TKolom> Kolommen() const override;
    bool MetLoopbaan() const override { return true; }
    void VulRecord(TMatrixCursistIdentificatie& line) override;
};

// Record 0142, an enrolment.
class DEPTEXCHANGE_EXPORT TMatrixRecord142Vuller
    : public TMatrixRecordVuller<TMatrixCursistInschrijving, TMatrixISRecordVuller>
{
public:
    using TMatrixRecordVuller::TMatrixRecordVuller;
    ~TMatrixRecord142Vuller() override;

protected:
    std::span<const TKolom> Kolommen() const override;
    bool MetLoopbaan() const override { return true; }
};

// Record 0150, what a course adds to its identification.
class DEPTEXCHANGE_EXPORT TMatrixRecord150Vuller : public TMatrixRecordVuller<TMatrixCursusIdentificatieAanvulling>
{
public:
    using TMatrixRecordVuller::TMatrixRecordVuller;
    ~TMatrixRecord150Vuller() override;

    // The class's trajectory code goes in front of the description.
    bool UseTrajectCode() const { return FUseTrajectCode; }
    void SetUseTrajectCode(bool value);
    // The class's code goes in front of the description.
    bool UseKlasCode() const { return FUseKlasCode; }
    void SetUseKlasCode(bool value);

protected:
    std::span<const TKolom> Kolommen() const override;
    void VulRecord(TMatrixCursusIdentificatieAanvulling& line) override;

private:
    bool FUseTrajectCode = false;
    bool FUseKlasCode = false;
};

// Record 0151, what a participant adds to the identification.
class DEPTEXCHANGE_EXPORT TMatrixRecord151Vuller : public TMatrixRecordVuller<TMatrixCursistIdentificatieAanvulling>
{
public:
    using TMatrixRecordVuller::TMatrixRecordVuller;
    ~TMatrixRecord151Vuller() override;

protected:
    std::span<const TKolom> Kolommen() const override;
    bool MetLoopbaan() const override { return true; }
    void VulRecord(TMatrixCursistIdentificatieAanvulling& line) override;
};

// Record 0152, what an enrolment adds: entry, exit, result and absences.
class DEPTEXCHANGE_EXPORT TMatrixRecord152Vuller : public TMatrixRecordVuller<TMatrixCursistInschrijvingAanvulling>
{
public:
    using TMatrixRecordVuller::TMatrixRecordVuller;
    ~TMatrixRecord152Vuller() override;

    // The shipment reports results: an exit without reason counts as
    // "finished" (2). Without results nothing is passed and an exit without
    // reason is 97.
    bool ResultaatZending() const { return FResultaatZending; }
    void SetResultaatZending(bool value) { FResultaatZending = value; }

protected:
    std::span<const TKolom> Kolommen() const override;
    void VulRecord(TMatrixCursistInschrijvingAanvulling& line) override;

private:
    bool FResultaatZending = false;
};

// Record 0153, a reservation.
class DEPTEXCHANGE_EXPORT TMatrixRecord153Vuller : public TMatrixRecordVuller<TMatrixReservatie>
{
public:
    using TMatrixRecordVuller::TMatrixRecordVuller;
    ~TMatrixRecord153Vuller() override;

protected:
    std::span<const TKolom> Kolommen() const override;
    bool MetLoopbaan() const override { return true; }
    void VulRecord(TMatrixReservatie& line) override;
};

// Record 0154, the lesson moments of a course: the group, the unit and
// Monday moment 1 start, moment 1 end ... Sunday moment 3 end.
class DEPTEXCHANGE_EXPORT TMatrixRecord154Vuller : public TMatrixRecordVuller<TMatrixLesMomenten>
{
public:
    using TMatrixRecordVuller::TMatrixRecordVuller;
    ~TMatrixRecord154Vuller() override;

protected:
    std::span<const TKolom> Kolommen() const override;
};
