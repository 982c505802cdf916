#pragma once
// The course of the adult-education records as the count message 0140 and
// the matrix message both carry it, with its accessors once:
// - TGroepEenheidLijn: the administrative group and the unit (module);
// - TCursusEenheidLijn: record 0140, the course unit: group and unit, linear
//   or modular, decree or contract, the lesson periods and the three dates;
//   the rows that read and write these are Veld::TCursusEenheid
//   (Lijnindeling.h);
// - TCursusDeelLijn: the course a participant's enrolment names: the
//   establishment, group, unit and course code.
// A line of either message derives from the template over its own base.

#include <QDate>
#include <QString>

namespace Veld {
struct TCursusEenheid;
}

template <class Basis> class TGroepEenheidLijn : public Basis
{
public:
    using Basis::Basis;

    int AdmGroep() const { return FAdmGroep; }
    void SetAdmGroep(int value) { FAdmGroep = value; }
    int Eenheid() const { return FEenheid; }
    void SetEenheid(int value) { FEenheid = value; }

protected:
    friend struct Veld::TCursusEenheid;

    int FAdmGroep = -1;
    int FEenheid = -1;
};

template <class Basis> class TCursusEenheidLijn : public TGroepEenheidLijn<Basis>
{
public:
    using TGroepEenheidLijn<Basis>::TGroepEenheidLijn;

    // 1 linear, 2 modular.
    int LineairModulair() const { return FLineairModulair; }
    void SetLineairModulair(int value) { FLineairModulair = value; }
    // 1 normal (decree), 2 contract education.
    int NormaalContract() const { return FNormaalContract; }
    void SetNormaalContract(int value) { FNormaalContract = value; }
    int AantalLestijden() const { return FAantalLestijden; }
    void SetAantalLestijden(int value) { FAantalLestijden = value; }
    int AangewendeLestijden() const { return FAangewendeLestijden; }
    void SetAangewendeLestijden(int value) { FAangewendeLestijden = value; }
    const QDate& Begindatum() const { return FBegindatum; }
    void SetBegindatum(const QDate& value) { FBegindatum = value; }
    const QDate& Einddatum() const { return FEinddatum; }
    void SetEinddatum(const QDate& value) { FEinddatum = value; }
    const QDate& Registratiemoment() const { return FRegistratiemoment; }
    void SetRegistratiemoment(const QDate& value) { FRegistratiemoment = value; }

protected:
    friend struct Veld::TCursusEenheid;

    int FLineairModulair = -1;
    int FNormaalContract = -1;
    int FAantalLestijden = -1;
    int FAangewendeLestijden = -1;
    QDate FBegindatum;
    QDate FEinddatum;
    QDate FRegistratiemoment;
};

template <class Basis> class TCursusDeelLijn : public TGroepEenheidLijn<Basis>
{
public:
    using TGroepEenheidLijn<Basis>::TGroepEenheidLijn;

    int vestigingsplaats() const { return FVestigingsplaats; }
    void Setvestigingsplaats(int value) { FVestigingsplaats = value; }
    // Cut to its field.
    const QString& CursusCode() const { return FCursusCode; }
    void SetCursusCode(const QString& value) { this->ZetTekst(FCursusCode, value); }

protected:
    int FVestigingsplaats = -1;
    QString FCursusCode;
};
