#pragma once
// The adult-education records of the pupil-count messages. One message
// describes one organised course unit: its line 1 is the course-unit record
// 0140 (`TIngEenheidLijn`, read as `TOSPIngEenheidLijn`), whose registration
// moment fixes the message's school year. Every participant then follows
// with the identification 0141 (`TOSPIdentificatieLijn`), the enrolment 0142
// (`TOSPInschrijvingsLijn`) and, at the end of a course, the certificate
// 0143 (`TOSPStudiebewijsLijn`); 0142 and 0143 repeat the course unit's
// group and unit (`TCursistBasisLijn`) and are checked against line 1.

#include "deptexchange_export.h"

#include "Cursistidentiteit.h"
#include "Cursuseenheid.h"
#include "Bericht0211.h"
#include "Zerozuleerlingentelling.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

// Record 0140: the organised course unit. Version 1 (school years before
// 2007) has its own layout when read; every version is written in the later
// layout, with field 11 holding the contract code in version 1 and the
// source of funding later. A new line has every number -1, no dates and
// version 1; whoever fills it sets the version its school year asks for.
class DEPTEXCHANGE_EXPORT TIngEenheidLijn : public TCursusEenheidLijn<TExtraInfoLijn>, public ICursusEenheidLijn
{
public:
    using TCursusEenheidLijn<TExtraInfoLijn>::TCursusEenheidLijn;
    ~TIngEenheidLijn() override;

    static constexpr int AantalPartners = 5;
    // The unit of a course of the linear system.
    static constexpr int GeenEenheid = 999999;

    // Group, unit, linear or modular, lesson periods and dates: see
    // TCursusEenheidLijn. Version 1 reads the decree or contract code
    // (NormaalContract) and the lesson periods used (AangewendeLestijden,
    // never written).
    int Lesplaats() const { return FLesplaats; }
    void SetLesplaats(int value) { FLesplaats = value; }
    // At most 10 characters; a longer text is cut.
    const QString& CursusCode() const { return FCursusCode; }
    void SetCursusCode(const QString& value) { ZetTekst(FCursusCode, value); }
    // Later versions: the source of funding.
    int Financieringsbron() const { return FFinancieringsbron; }
    void SetFinancieringsbron(int value) { FFinancieringsbron = value; }
    QDate Registratiemoment() const override { return FRegistratiemoment; }
    // Contact or distance teaching.
    int OrganisatieVorm() const { return FOrganisatieVorm; }
    void SetOrganisatieVorm(int value) { FOrganisatieVorm = value; }
    int AantalContactUren() const { return FAantalContactUren; }
    void SetAantalContactUren(int value) { FAantalContactUren = value; }
    int IndicatieLesmoment() const { return FIndicatieLesmoment; }
    void SetIndicatieLesmoment(int value) { FIndicatieLesmoment = value; }
    int Samenwerkingsverband() const { return FSamenwerkingsverband; }
    void SetSamenwerkingsverband(int value) { FSamenwerkingsverband = value; }
    // Partners 1 to 5; an index outside them raises EQumoError.
    int SoortPartner(int index) const;
    void SetSoortPartner(int index, int value);
    int Partner(int index) const;
    void SetPartner(int index, int value);
    int SoortPartner1() const { return SoortPartner(1); }
    void SetSoortPartner1(int value) { SetSoortPartner(1, value); }
    int SoortPartner2() const { return SoortPartner(2); }
    void SetSoortPartner2(int value) { SetSoortPartner(2, value); }
    int SoortPartner3() const { return SoortPartner(3); }
    void SetSoortPartner3(int value) { SetSoortPartner(3, value); }
    int SoortPartner4() const { return SoortPartner(4); }
    void SetSoortPartner4(int value) { SetSoortPartner(4, value); }
    int SoortPartner5() const { return SoortPartner(5); }
    void SetSoortPartner5(int value) { SetSoortPartner(5, value); }
    int Partner1() const { return Partner(1); }
    void SetPartner1(int value) { SetPartner(1, value); }
    int Partner2() const { return Partner(2); }
    void SetPartner2(int value) { SetPartner(2, value); }
    int Partner3() const { return Partner(3); }
    void SetPartner3(int value) { SetPartner(3, value); }
    int Partner4() const { return Partner(4); }
    void SetPartner4(int value) { SetPartner(4, value); }
    int Partner5() const { return Partner(5); }
    void SetPartner5(int value) { SetPartner(5, value); }
    int AantalNietVermeldePartners() const { return FAantalNietVermeldePartners; }
    void SetAantalNietVermeldePartners(int value) { FAantalNietVermeldePartners = value; }

    // The version a course unit of the school year needs: 2 from 2007, else 1.
    static int VersieVoorSchooljaar(int schooljaar);

    // Version 1 by its own layout (positions 22-77), others as written.
    void SetLine(const QString& line) override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    // Field 11 as written.
    int ContractOfFinancieringsbron() const;
    void CheckPeriodesVersie1(int y);
    void CheckVersie2(int y);
    void CheckContactLestijden();

    int FLesplaats = -1;
    QString FCursusCode;
    int FFinancieringsbron = -1;
    int FOrganisatieVorm = -1;
    int FAantalContactUren = -1;
    int FIndicatieLesmoment = -1;
    int FSamenwerkingsverband = -1;
    std::array<int, AantalPartners> FSoortPartners{-1, -1, -1, -1, -1};
    std::array<int, AantalPartners> FPartners{-1, -1, -1, -1, -1};
    int FAantalNietVermeldePartners = -1;
};

// The class the messages read 0140 with: the closing blanks (139-210) must
// be blank in every version.
class DEPTEXCHANGE_EXPORT TOSPIngEenheidLijn : public TIngEenheidLijn
{
public:
    using TIngEenheidLijn::TIngEenheidLijn;
    ~TOSPIngEenheidLijn() override;

    void SetLine(const QString& line) override;
};

// Record 0141, version 1: the participant's identification. The register
// number is written in seven digits (22-28).
class DEPTEXCHANGE_EXPORT TOSPIdentificatieLijn : public TCursistIdentiteitLijn<TTellingLijn>
{
public:
    using TCursistIdentiteitLijn<TTellingLijn>::TCursistIdentiteitLijn;
    ~TOSPIdentificatieLijn() override;

    // The message's school year is before 2005 (names then may not hold
    // commas or points).
    bool Schooljaar2004() const;

    // A new line: numbers -1, texts empty, no birth date with only-the-year
    // set, gender a blank; version 1.
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    void CheckNamen();
    void CheckAdres();
    void CheckGeboortedatum();
};

// The course part of a participant's lines 0142 and 0143: establishment,
// the course unit's group, unit and course code, and the register number
// (here at 47-55).
class DEPTEXCHANGE_EXPORT TCursistBasisLijn : public TCursusDeelLijn<TTellingLijn>
{
public:
    using TCursusDeelLijn<TTellingLijn>::TCursusDeelLijn;
    ~TCursistBasisLijn() override;

    // The course code holds at most 10 characters.
    // The message's line 1 when it is a course-unit line; nullptr otherwise.
    TIngEenheidLijn* Eenheidslijn() const;

    // Positions 1-55.
    const TLijnIndeling& Indeling() const override;
    // The head and course part (1-55) that 0142 and 0143 start with.
    static const TLijnIndeling& Basis();

    // The establishment, and group and unit against the course unit's.
    void Check() override;

protected:
    // The training of the group by its information; 0 when the group is not
    // known. `bekend` tells whether it was.
    int Opleiding(bool& bekend) const;
};

// Record 0142, version 2: the participant's enrolment in the course unit.
class DEPTEXCHANGE_EXPORT TOSPInschrijvingsLijn : public TCursistBasisLijn
{
public:
    using TCursistBasisLijn::TCursistBasisLijn;
    ~TOSPInschrijvingsLijn() override;

    int SocEcStatuut() const { return FSocEcStatuut; }
    void SetSocEcStatuut(int value) { FSocEcStatuut = value; }
    int OpleidingsNiveau() const { return FOpleidingsNiveau; }
    void SetOpleidingsNiveau(int value) { FOpleidingsNiveau = value; }
    int Financierbaarheid() const { return FFinancierbaarheid; }
    void SetFinancierbaarheid(int value) { FFinancierbaarheid = value; }
    // The exemption code of the registration fee.
    int VrijstellingInschrGeld() const { return FVrijstellingInschrGeld; }
    void SetVrijstellingInschrGeld(int value) { FVrijstellingInschrGeld = value; }
    int UrenVrijstelling() const { return FUrenVrijstelling; }
    void SetUrenVrijstelling(int value) { FUrenVrijstelling = value; }
    // 1 or 2.
    int EersteLesAanwezig() const { return FEersteLesAanwezig; }
    void SetEersteLesAanwezig(int value) { FEersteLesAanwezig = value; }
    int Geboorteland() const { return FGeboorteland; }
    void SetGeboorteland(int value) { FGeboorteland = value; }
    int Diplomaland() const { return FDiplomaland; }
    void SetDiplomaland(int value) { FDiplomaland = value; }
    int Wervingskanaal() const { return FWervingskanaal; }
    void SetWervingskanaal(int value) { FWervingskanaal = value; }
    // "J" or "N".
    QChar Kredieturen() const { return FKredieturen; }
    void SetKredieturen(QChar value) { FKredieturen = value; }
    const QDate& Inschrijvingsdatum() const { return FInschrijvingsdatum; }
    void SetInschrijvingsdatum(const QDate& value) { FInschrijvingsdatum = value; }
    // The amount paid.
    float Inschrijvingsbedrag() const { return FInschrijvingsbedrag; }
    void SetInschrijvingsbedrag(float value) { FInschrijvingsbedrag = value; }

    // The participant's identification just before this line (a 0211 or a
    // 0141; both carry the birth date); nullptr otherwise.
    TTellingLijn* GetLeerlingLijn() const;

    // Numbers -1, credit hours a blank, no date, amount 0; version 2.
    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

    // The NT2 and Hebrew trainings, which accept participants other
    // trainings may not fund.
    static bool IsNT2OfHebreeuws(int opleiding);

private:
    void CheckVanaf2007(const TIngEenheidLijn* eenheid);
    void CheckLeeftijden(const TIngEenheidLijn* eenheid, bool bekend, int opleiding);
    void CheckVrijstellingOpleiding(const TIngEenheidLijn* eenheid, int opleiding);

    int FSocEcStatuut = -1;
    int FOpleidingsNiveau = -1;
    int FFinancierbaarheid = -1;
    int FVrijstellingInschrGeld = -1;
    int FUrenVrijstelling = -1;
    int FEersteLesAanwezig = -1;
    int FGeboorteland = -1;
    int FDiplomaland = -1;
    int FWervingskanaal = -1;
    QChar FKredieturen = QLatin1Char(' ');
    QDate FInschrijvingsdatum;
    float FInschrijvingsbedrag = 0.0f;
};

// Record 0143: the participant's result and certificate at the end of the
// course.
class DEPTEXCHANGE_EXPORT TOSPStudiebewijsLijn : public TCursistBasisLijn
{
public:
    using TCursistBasisLijn::TCursistBasisLijn;
    ~TOSPStudiebewijsLijn() override;

    int EvaluatieResultaat() const { return FEvaluatieResultaat; }
    void SetEvaluatieResultaat(int value) { FEvaluatieResultaat = value; }
    int Studiebewijs() const { return FStudiebewijs; }
    void SetStudiebewijs(int value) { FStudiebewijs = value; }

    // The enrolment just before this line; nullptr when there is none.
    TOSPInschrijvingsLijn* InschrijvingsLijn() const;

    QString LineType() const override;
    // The filler (60-210) is not checked.
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    int FEvaluatieResultaat = -1;
    int FStudiebewijs = -1;
};
