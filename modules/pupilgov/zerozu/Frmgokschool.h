#pragma once
// The equal-opportunity (GOK) indicators of one school's pupils on a date
// (TGOKSchoolForm): the travelling population and the home situation of
// the career line, and the characteristics form's languages at home and
// the mother's highest diploma, one check box per bit of the current
// pupil, with the overviews printed from the rows.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>

class QPushButton;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Gokschool {

// "SQLWerkDatum": the date month first, "mm/dd/yyyy".
QString SQLWerkDatum(const QDate& datum);

// The indicators as the overviews print them, from the career line's flags
// and the form's bits.
struct TIndicatoren {
    bool TrekkendeBevolking = false;
    bool Zorgthuis = false;
    // The mother's highest diploma (bits 16-20), empty when not given.
    QString DiplomaMoeder;
    // The languages spoken at home, "Moeder: Nederlands; Vader: Frans".
    QString Thuistalen;
    // The mother has no diploma of higher secondary education.
    bool MoederZonderDiploma = false;
    // Dutch is spoken with at most one of mother, father and brothers or
    // sisters (of those answered).
    bool ThuistaalNietNederlands = false;
    bool GOKLeerling() const
    {
        return TrekkendeBevolking || Zorgthuis || MoederZonderDiploma || ThuistaalNietNederlands;
    }
};
TIndicatoren Indicatoren(int lbFlags, int kenmerken);

} // namespace Gokschool

class TGOKSchoolForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGOKSchoolForm)
public:
    explicit TGOKSchoolForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSGOK() const { return FCDSGOK; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoDBDateEdit* EDDatum() const { return FEDDatum; }
    QPushButton* BOphalen() const { return FBOphalen; }
    TQumoDBgrid* GRLeerlingen() const { return FGrid; }
    // The check box of a bit: "LB_FLAGS" or "LLK_LEERLINGKENMERKEN".
    TQumoDBCheckFlags* Vlag(const QString& veld, int bit) const;
    int SchoolID() const { return FSCID; }
    int InstellingID() const { return FISID; }

    // "&Ophalen" and "&Leegmaken".
    void Ophalen();
    void Leegmaken();

    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void showEvent(QShowEvent* event) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void InstellingGekozen();
    void UpdateKnoppen();
    void Bewaar();
    void BerekenVelden(TDataSet& ds);

    int FSCID = -1;
    int FISID = -1;
    bool FShown = false;
    bool FAlleenGOK = false;
    TQumoClientDataSet* FCDSGOK = nullptr;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TDataSource* FDSGOK = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FEDDatum = nullptr;
    QPushButton* FBOphalen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QList<TQumoDBCheckFlags*> FVlaggen;
};
