#pragma once
// Record 0131: the enrolment of a pupil of part-time arts education (main
// structure 316) in the part-time arts count: administrative group,
// admission condition, fundability, verification, up to seven subjects each
// with an exemption code and an establishment, first or second option and
// the registration fee with the reason of a reduction.
//
// The fee is judged against the official fees and experiment groups of the
// `TDKOZending` the line sits in; in any other shipment only a second
// option's fee is looked at.

#include "deptexchange_export.h"

#include "Bericht0211.h"

#include <QChar>
#include <QString>

#include <array>

class DEPTEXCHANGE_EXPORT TDKOInschrijvingsLijn : public TTellingLijn
{
public:
    static constexpr int AantalVakken = 7;

    using TTellingLijn::TTellingLijn;
    ~TDKOInschrijvingsLijn() override;

    int AdmGroep() const { return FAdmGroep; }
    void SetAdmGroep(int value) { FAdmGroep = value; }
    int ToelatingsVoorwaarde() const { return FToelatingsVoorwaarde; }
    void SetToelatingsVoorwaarde(int value) { FToelatingsVoorwaarde = value; }
    int Financierbaarheid() const { return FFinancierbaarheid; }
    void SetFinancierbaarheid(int value) { FFinancierbaarheid = value; }
    // 0 or 1.
    int Geverifieerd() const { return FGeverifieerd; }
    void SetGeverifieerd(int value) { FGeverifieerd = value; }
    int Redenwijziging() const { return FRedenwijziging; }
    void SetRedenwijziging(int value) { FRedenwijziging = value; }

    // Subject, exemption code and establishment of subject 1 to 7; an index
    // outside 1..7 raises EQumoError.
    int GetVak(int index) const;
    void SetVak(int index, int value);
    int GetVrijstelling(int index) const;
    void SetVrijstelling(int index, int value);
    int GetVestiging(int index) const;
    void SetVestiging(int index, int value);

    // The indexed properties over the same arrays.
    int Vakken(int index) const { return GetVak(index); }
    void SetVakken(int index, int value) { SetVak(index, value); }
    int Vrijstellingen(int index) const { return GetVrijstelling(index); }
    void SetVrijstellingen(int index, int value) { SetVrijstelling(index, value); }
    int Vestigingsplaatsen(int index) const { return GetVestiging(index); }
    void SetVestigingsplaatsen(int index, int value) { SetVestiging(index, value); }

    int Vak1() const { return GetVak(1); }
    void SetVak1(int value) { SetVak(1, value); }
    int Vak2() const { return GetVak(2); }
    void SetVak2(int value) { SetVak(2, value); }
    int Vak3() const { return GetVak(3); }
    void SetVak3(int value) { SetVak(3, value); }
    int Vak4() const { return GetVak(4); }
    void SetVak4(int value) { SetVak(4, value); }
    int Vak5() const { return GetVak(5); }
    void SetVak5(int value) { SetVak(5, value); }
    int Vak6() const { return GetVak(6); }
    void SetVak6(int value) { SetVak(6, value); }
    int Vak7() const { return GetVak(7); }
    void SetVak7(int value) { SetVak(7, value); }
    int Vrijstelling1() const { return GetVrijstelling(1); }
    void SetVrijstelling1(int value) { SetVrijstelling(1, value); }
    int Vrijstelling2() const { return GetVrijstelling(2); }
    void SetVrijstelling2(int value) { SetVrijstelling(2, value); }
    int Vrijstelling3() const { return GetVrijstelling(3); }
    void SetVrijstelling3(int value) { SetVrijstelling(3, value); }
    int Vrijstelling4() const { return GetVrijstelling(4); }
    void SetVrijstelling4(int value) { SetVrijstelling(4, value); }
    int Vrijstelling5() const { return GetVrijstelling(5); }
    void SetVrijstelling5(int value) { SetVrijstelling(5, value); }
    int Vrijstelling6() const { return GetVrijstelling(6); }
    void SetVrijstelling6(int value) { SetVrijstelling(6, value); }
    int Vrijstelling7() const { return GetVrijstelling(7); }
    void SetVrijstelling7(int value) { SetVrijstelling(7, value); }
    int Vestigingsplaats1() const { return GetVestiging(1); }
    void SetVestigingsplaats1(int value) { SetVestiging(1, value); }
    int Vestigingsplaats2() const { return GetVestiging(2); }
    void SetVestigingsplaats2(int value) { SetVestiging(2, value); }
    int Vestigingsplaats3() const { return GetVestiging(3); }
    void SetVestigingsplaats3(int value) { SetVestiging(3, value); }
    int Vestigingsplaats4() const { return GetVestiging(4); }
    void SetVestigingsplaats4(int value) { SetVestiging(4, value); }
    int Vestigingsplaats5() const { return GetVestiging(5); }
    void SetVestigingsplaats5(int value) { SetVestiging(5, value); }
    int Vestigingsplaats6() const { return GetVestiging(6); }
    void SetVestigingsplaats6(int value) { SetVestiging(6, value); }
    int Vestigingsplaats7() const { return GetVestiging(7); }
    void SetVestigingsplaats7(int value) { SetVestiging(7, value); }

    // True: first option; false: second option.
    TZerozuBoolean EersteOptie() const { return FEersteOptie; }
    void SetEersteOptie(TZerozuBoolean value) { FEersteOptie = value; }
    // In whole units of currency.
    int InschrijvingsGeld() const { return FInschrijvingsGeld; }
    void SetInschrijvingsGeld(int value) { FInschrijvingsGeld = value; }
    // "A" to "I", "Z", or empty.
    QChar RedenVerminderdTarief() const { return FRedenVerminderdTarief; }
    void SetRedenVerminderdTarief(QChar value) { FRedenVerminderdTarief = value; }

    // Version 4, second option, not verified, the other numbers -1, fee 0,
    // no reason.
    void InitLine() override;
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    void Check() override;

private:
    static int VakIndex(int index);
    void CheckInschrijvingsGeld();

    int FAdmGroep = -1;
    int FToelatingsVoorwaarde = -1;
    int FFinancierbaarheid = -1;
    int FGeverifieerd = 0;
    int FRedenwijziging = -1;
    std::array<int, AantalVakken> FVakken{-1, -1, -1, -1, -1, -1, -1};
    std::array<int, AantalVakken> FVrijstellingen{-1, -1, -1, -1, -1, -1, -1};
    std::array<int, AantalVakken> FVestigingen{-1, -1, -1, -1, -1, -1, -1};
    TZerozuBoolean FEersteOptie = ebFalse;
    int FInschrijvingsGeld = 0;
    QChar FRedenVerminderdTarief;
};
