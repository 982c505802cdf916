#pragma once
// Record 0251: the enrolment of a secondary-school pupil (main structures 311
// to 315 and 321) in the counts, notifications and study-certificate
// messages. It follows the pupil's identification record 0211.
//
// `TSOInschrijvingsLijn` is the current layout (version 7, 49 fields).
// `TOudeSOInschrijvingsLijn` reads and writes the older layouts, versions 2
// to 6 (36, 39, 41 and 62 fields); which one a new line takes follows the
// count date, and both the layout and most rules also depend on the school
// year. A message reads a 0251 line with the older class when its version
// (positions 5-6) compares below "07".
//
// The previous main structure is written "999" when there is none, and
// "999" reads back as none, so that a line keeps its meaning through a file.

#include "deptexchange_export.h"

#include "Bericht0250.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

struct TVeld;

class DEPTEXCHANGE_EXPORT TSOInschrijvingsLijn : public TInschrijvingsLijn
{
public:
    using TInschrijvingsLijn::TInschrijvingsLijn;
    ~TSOInschrijvingsLijn() override;

    qint8 Taalregime() const { return FTaalregime; }
    void SetTaalregime(qint8 value) { FTaalregime = value; }
    qint16 VreemdeTaalVak1() const { return FVreemdeTaalVak[0]; }
    void SetVreemdeTaalVak1(qint16 value) { FVreemdeTaalVak[0] = value; }
    qint16 VreemdeTaalVak2() const { return FVreemdeTaalVak[1]; }
    void SetVreemdeTaalVak2(qint16 value) { FVreemdeTaalVak[1] = value; }
    qint16 VreemdeTaalVak3() const { return FVreemdeTaalVak[2]; }
    void SetVreemdeTaalVak3(qint16 value) { FVreemdeTaalVak[2] = value; }
    qint16 VreemdeTaalVak4() const { return FVreemdeTaalVak[3]; }
    void SetVreemdeTaalVak4(qint16 value) { FVreemdeTaalVak[3] = value; }
    qint16 VreemdeTaalVak5() const { return FVreemdeTaalVak[4]; }
    void SetVreemdeTaalVak5(qint16 value) { FVreemdeTaalVak[4] = value; }
    // Subject 1 to 5.
    qint16 VreemdeTaalVak(int nr) const;
    void SetVreemdeTaalVak(int nr, qint16 value);
    QChar SportStatuut() const { return FSportStatuut; }
    void SetSportStatuut(QChar value) { FSportStatuut = value; }
    qint8 SoortSport() const { return FSoortSport; }
    void SetSoortSport(qint8 value) { FSoortSport = value; }
    TZerozuBoolean InclusiefOnderw() const { return FInclusiefOnderw; }
    void SetInclusiefOnderw(TZerozuBoolean value) { FInclusiefOnderw = value; }
    QChar SpreidingLesProgramma() const { return FSpreidingLesProgramma; }
    void SetSpreidingLesProgramma(QChar value) { FSpreidingLesProgramma = value; }
    TZerozuBoolean OKAN() const { return FOKAN; }
    void SetOKAN(TZerozuBoolean value) { FOKAN = value; }
    // Two characters ("BA", "01", ...); a longer text is cut.
    const QString& TypeBO() const { return FTypeBO; }
    void SetTypeBO(const QString& value);
    qint8 StatuutVerpleegkunde() const { return FStatuutVerpleegkunde; }
    void SetStatuutVerpleegkunde(qint8 value) { FStatuutVerpleegkunde = value; }
    THoofdStructuur VorigeHoofdStructuur() const { return FVorigeHoofdStructuur; }
    void SetVorigeHoofdStructuur(THoofdStructuur value) { FVorigeHoofdStructuur = value; }
    const QDate& DatumEersteInschrijving() const { return FDatumEersteInschrijving; }
    void SetDatumEersteInschrijving(const QDate& value) { FDatumEersteInschrijving = value; }
    QChar RedenVroegeUitschrijving() const { return FRedenVroegeUitschrijving; }
    void SetRedenVroegeUitschrijving(QChar value) { FRedenVroegeUitschrijving = value; }
    qint8 SituatieNaUitschrijving() const { return FSituatieNaUitschrijving; }
    void SetSituatieNaUitschrijving(qint8 value) { FSituatieNaUitschrijving = value; }

    // Version 7.
    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    qint8 FTaalregime = -1;
    qint16 FVreemdeTaalVak[5] = {-1, -1, -1, -1, -1};
    QChar FSportStatuut;
    qint8 FSoortSport = -1;
    TZerozuBoolean FInclusiefOnderw = ebEmpty;
    QChar FSpreidingLesProgramma;
    TZerozuBoolean FOKAN = ebEmpty;
    QString FTypeBO;
    qint8 FStatuutVerpleegkunde = -1;
    THoofdStructuur FVorigeHoofdStructuur = hsOnbekend;
    QDate FDatumEersteInschrijving;
    QChar FRedenVroegeUitschrijving;
    qint8 FSituatieNaUitschrijving = -1;
};

class DEPTEXCHANGE_EXPORT TOudeSOInschrijvingsLijn : public TInschrijvingsLijn
{
public:
    using TInschrijvingsLijn::TInschrijvingsLijn;
    ~TOudeSOInschrijvingsLijn() override;

    qint8 Taalregime() const { return FTaalregime; }
    void SetTaalregime(qint8 value) { FTaalregime = value; }
    qint16 VreemdeTaalVak1() const { return FVreemdeTaalVak[0]; }
    void SetVreemdeTaalVak1(qint16 value) { FVreemdeTaalVak[0] = value; }
    qint16 VreemdeTaalVak2() const { return FVreemdeTaalVak[1]; }
    void SetVreemdeTaalVak2(qint16 value) { FVreemdeTaalVak[1] = value; }
    qint16 VreemdeTaalVak3() const { return FVreemdeTaalVak[2]; }
    void SetVreemdeTaalVak3(qint16 value) { FVreemdeTaalVak[2] = value; }
    qint16 VreemdeTaalVak4() const { return FVreemdeTaalVak[3]; }
    void SetVreemdeTaalVak4(qint16 value) { FVreemdeTaalVak[3] = value; }
    qint16 VreemdeTaalVak5() const { return FVreemdeTaalVak[4]; }
    void SetVreemdeTaalVak5(qint16 value) { FVreemdeTaalVak[4] = value; }
    // Subject 1 to 5.
    qint16 VreemdeTaalVak(int nr) const;
    void SetVreemdeTaalVak(int nr, qint16 value);
    QChar SportStatuut() const { return FSportStatuut; }
    void SetSportStatuut(QChar value) { FSportStatuut = value; }
    qint8 SoortSport() const { return FSoortSport; }
    void SetSoortSport(qint8 value) { FSoortSport = value; }
    THoofdStructuur VorigeHoofdStructuur() const { return FVorigeHoofdStructuur; }
    void SetVorigeHoofdStructuur(THoofdStructuur value) { FVorigeHoofdStructuur = value; }
    const QDate& DatumEersteInschrijving() const { return FDatumEersteInschrijving; }
    void SetDatumEersteInschrijving(const QDate& value) { FDatumEersteInschrijving = value; }

    qint8 SoortDeeltijdsOnderwijs() const { return FSoortDeeltijdsOnderwijs; }
    void SetSoortDeeltijdsOnderwijs(qint8 value) { FSoortDeeltijdsOnderwijs = value; }
    qint8 SoortContract() const { return FSoortContract; }
    void SetSoortContract(qint8 value) { FSoortContract = value; }
    // A number in these layouts.
    qint8 TypeBO() const { return FTypeBO; }
    void SetTypeBO(qint8 value) { FTypeBO = value; }
    QChar RedenVroegeUitschrijving() const { return FRedenVroegeUitschrijving; }
    void SetRedenVroegeUitschrijving(QChar value) { FRedenVroegeUitschrijving = value; }
    qint8 SituatieNaUitschrijving() const { return FSituatieNaUitschrijving; }
    void SetSituatieNaUitschrijving(qint8 value) { FSituatieNaUitschrijving = value; }
    qint8 VorigTypeBO() const { return FVorigTypeBO; }
    void SetVorigTypeBO(qint8 value) { FVorigTypeBO = value; }
    qint8 VorigAttest() const { return FVorigAttest; }
    void SetVorigAttest(qint8 value) { FVorigAttest = value; }
    qint8 LaatsteStudieBewijs() const { return FLaatsteStudieBewijs; }
    void SetLaatsteStudieBewijs(qint8 value) { FLaatsteStudieBewijs = value; }
    QChar DiplomaVerpleegkunde() const { return FDiplomaVerpleegkunde; }
    void SetDiplomaVerpleegkunde(QChar value) { FDiplomaVerpleegkunde = value; }
    QChar BehaaldCertificaat() const { return FBehaaldCertificaat; }
    void SetBehaaldCertificaat(QChar value) { FBehaaldCertificaat = value; }
    qint8 BehaaldAttest() const { return FBehaaldAttest; }
    void SetBehaaldAttest(qint8 value) { FBehaaldAttest = value; }
    qint8 StatuutVerpleegkunde() const { return FStatuutVerpleegkunde; }
    void SetStatuutVerpleegkunde(qint8 value) { FStatuutVerpleegkunde = value; }
    QChar GraadDBSO() const { return FGraadDBSO; }
    void SetGraadDBSO(QChar value) { FGraadDBSO = value; }
    QChar BasisOnderwijsNL() const { return FBasisOnderwijsNL; }
    void SetBasisOnderwijsNL(QChar value) { FBasisOnderwijsNL = value; }
    QChar ThuisTaalNL() const { return FThuisTaalNL; }
    void SetThuisTaalNL(QChar value) { FThuisTaalNL = value; }
    QChar GetuigSchrift2GDBSO() const { return FGetuigSchrift2GDBSO; }
    void SetGetuigSchrift2GDBSO(QChar value) { FGetuigSchrift2GDBSO = value; }
    QChar GetuigSchriftBB() const { return FGetuigSchriftBB; }
    void SetGetuigSchriftBB(QChar value) { FGetuigSchriftBB = value; }
    QChar StudiebewijsAB() const { return FStudiebewijsAB; }
    void SetStudiebewijsAB(QChar value) { FStudiebewijsAB = value; }

    // The layout of a count date: 2 before 1 September 2003, 3 before
    // 1 October 2004, 4 before 1 September 2007, 5 before 30 June 2010, then
    // 6 (also without a date). New lines and the check use the same rule.
    static int VersieVoorTellingsDatum(const QDate& tellingsDatum);
    // The administrative groups that carry the Dutch-language certificate and
    // home language.
    static bool NederlandstaligeAdmGroep(int admGroep);

    // The version of the message's count date.
    void InitLine() override;
    QString LineType() const override;
    // 36, 39, 41 or 62 fields by version.
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    bool VoorVersie5() const;
    bool InVersie3Of4() const;
    bool TotSchooljaar2007() const;
    QString GraadOfStudiebewijsAB(const TVeld& veld) const;
    void LeesGraadOfStudiebewijsAB(const QString& line, int pos, const TVeld& veld);

    // The message's current school year, as a message without a count date
    // gives it when the line has no message.
    int Schooljaar() const;
    void CheckVorigeInschrijvingVanaf2008(int e);
    void CheckVorigeInschrijvingTot2007(int e, int y);
    void CheckStudiebewijzen(int e, int y, const TAdmgroepInfo& info);

    qint8 FTaalregime = -1;
    qint16 FVreemdeTaalVak[5] = {-1, -1, -1, -1, -1};
    QChar FSportStatuut;
    qint8 FSoortSport = -1;
    THoofdStructuur FVorigeHoofdStructuur = hsOnbekend;
    QDate FDatumEersteInschrijving;
    qint8 FSoortDeeltijdsOnderwijs = -1;
    qint8 FSoortContract = -1;
    qint8 FTypeBO = -1;
    QChar FRedenVroegeUitschrijving;
    qint8 FSituatieNaUitschrijving = -1;
    qint8 FVorigTypeBO = -1;
    qint8 FVorigAttest = -1;
    qint8 FLaatsteStudieBewijs = -1;
    QChar FDiplomaVerpleegkunde;
    QChar FBehaaldCertificaat;
    qint8 FBehaaldAttest = -1;
    qint8 FStatuutVerpleegkunde = -1;
    QChar FGraadDBSO;
    QChar FBasisOnderwijsNL;
    QChar FThuisTaalNL;
    QChar FGetuigSchrift2GDBSO;
    QChar FGetuigSchriftBB;
    QChar FStudiebewijsAB;
};
