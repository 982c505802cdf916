#pragma once
// The attendance of pupils of primary and secondary education on three
// reference days ("Zending aanwezigheden basis en secundair", event 10030,
// counted on 3 September): per pupil an identification record (0211)
// followed by an attendance record (0340) with, per day, a presence code and,
// for an absent pupil, an absence code.
//
// Presence codes: J present, N absent, X and Y the codes of pupils who need
// not be there. Which of them a pupil may have depends on whether he is
// subject to compulsory education; nursery pupils are when the birth date of
// their identification record (the line just before) says so.

#include "deptexchange_export.h"

#include "Bericht0211.h"
#include "Dbzerozull.h"
#include "Zerozuleerlingentelling.h"

#include <QChar>
#include <QString>

class TField;

class DEPTEXCHANGE_EXPORT TAanwezighedenBericht : public TZerozuBericht
{
public:
    using TZerozuBericht::TZerozuBericht;
    ~TAanwezighedenBericht() override;

    QString BerichtDescription() const override;
    TZendingLijnClass LineTypeClass(const QString& type) override;
    int GetSoortGebeurtenis() const override;
};

// The pupil-count header; the count is of nursery, primary or secondary
// education on 3 September.
class DEPTEXCHANGE_EXPORT TAanwezighedenBerichtHeader : public TTellingBerichtHeader
{
public:
    using TTellingBerichtHeader::TTellingBerichtHeader;
    ~TAanwezighedenBerichtHeader() override;

    void Check() override;
};

// Record 0340, version 1: six single characters after the pupil-count head.
class DEPTEXCHANGE_EXPORT TAanwezigLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TAanwezigLijn() override;

    QChar Aanwezigheid1() const { return FAanwezigheid[0]; }
    void SetAanwezigheid1(QChar value) { FAanwezigheid[0] = value; }
    QChar Afwezigcode1() const { return FAfwezigcode[0]; }
    void SetAfwezigcode1(QChar value) { FAfwezigcode[0] = value; }
    QChar Aanwezigheid2() const { return FAanwezigheid[1]; }
    void SetAanwezigheid2(QChar value) { FAanwezigheid[1] = value; }
    QChar Afwezigcode2() const { return FAfwezigcode[1]; }
    void SetAfwezigcode2(QChar value) { FAfwezigcode[1] = value; }
    QChar Aanwezigheid3() const { return FAanwezigheid[2]; }
    void SetAanwezigheid3(QChar value) { FAanwezigheid[2] = value; }
    QChar Afwezigcode3() const { return FAfwezigcode[2]; }
    void SetAfwezigcode3(QChar value) { FAfwezigcode[2] = value; }

    // The absence codes allowed with presence N for a pupil of the main
    // structure; empty where none are (nursery pupils below compulsory age,
    // and the part-time and adult structures that have no list).
    static QString ToegelatenAfwezigheidscodes(THoofdStructuur hs, bool leerplichtig);
    // Outside nursery education always; a nursery pupil when the
    // identification record just before this line gives a birth date of
    // compulsory age on the count date (without one: not).
    bool IsLeerplichtig() const;

    // A new line: version 1, all six none.
    QString LineType() const override;
    // Positions 31 to 36 are read as they stand; the padding is not checked.
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    void CheckDag(int dag, bool leerplichtig);

    QChar FAanwezigheid[3];
    QChar FAfwezigcode[3];
};

// Fills a 0340 line from LB_Aanwezig1 to LB_Afwezig3; every field required.
class DEPTEXCHANGE_EXPORT TRecord340Vuller : public TTellingVuller
{
public:
    using TTellingVuller::TTellingVuller;
    ~TRecord340Vuller() override;

protected:
    void BindFields() override;
    void DoVullijn(TZendingLijn& lijn) override;

    TField* FAanwezig[3] = {};
    TField* FAfwezig[3] = {};
};

namespace Aanwezigtelling {

DEPTEXCHANGE_EXPORT void RegisterBerichten();

} // namespace Aanwezigtelling
