#pragma once
// Record 0260: the certificates a secondary pupil obtained at the end of the
// school year: the orientation certificate ("oriënteringsattest", OA), the
// study certificate (SB) and the additional certificates (nursing diploma,
// certificate of the modular system, certificate of alternating vocational
// training, certificate of basic business management).
//
// The check judges which OA/SB combinations and which additional
// certificates a pupil may or must have from the facts of the pupil's
// administrative group (grade, year, education and training form, kind of
// year), which it asks the shipment's owner for and keeps on the line.
//
// The additional certificates are one character each. A character of code 0
// and a blank are one value for the check: both are written as a blank, so
// the department cannot tell them apart either.

#include "deptexchange_export.h"

#include "Bericht0211.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <initializer_list>

class DEPTEXCHANGE_EXPORT TStudiebewijzenLijn : public TTellingLijn
{
public:
    using TTellingLijn::TTellingLijn;
    ~TStudiebewijzenLijn() override;

    qint16 VestigingsPlaats() const { return FVestigingsPlaats; }
    void SetVestigingsPlaats(qint16 value) { FVestigingsPlaats = value; }
    int HuidigeAdmGroep() const { return FHuidigeAdmGroep; }
    void SetHuidigeAdmGroep(int value) { FHuidigeAdmGroep = value; }
    qint8 FinancierBaarheid() const { return FFinancierBaarheid; }
    void SetFinancierBaarheid(qint8 value) { FFinancierBaarheid = value; }
    qint8 Taalregime() const { return FTaalregime; }
    void SetTaalregime(qint8 value) { FTaalregime = value; }
    // 0: the decision is deferred.
    qint8 OrienteringsAttest() const { return FOrienteringsAttest; }
    void SetOrienteringsAttest(qint8 value) { FOrienteringsAttest = value; }
    qint8 StudieBewijs() const { return FStudieBewijs; }
    void SetStudieBewijs(qint8 value) { FStudieBewijs = value; }
    // "J" or "N".
    QChar DiplomaVerpleegkunde() const { return FDiplomaVerpleegkunde; }
    void SetDiplomaVerpleegkunde(QChar value) { FDiplomaVerpleegkunde = value; }
    // Modular system: blank, "D" or "M".
    QChar Certificaat() const { return FCertificaat; }
    void SetCertificaat(QChar value) { FCertificaat = value; }
    // Alternating vocational training: blank, "A" or "G".
    QChar StudiebewijsAB() const { return FStudiebewijsAB; }
    void SetStudiebewijsAB(QChar value) { FStudiebewijsAB = value; }
    // Basic business management: blank, "J" or "N".
    QChar GetuigSchriftBB() const { return FGetuigSchriftBB; }
    void SetGetuigSchriftBB(QChar value) { FGetuigSchriftBB = value; }

    // What the last check learnt about the current group; the defaults of
    // the shipment until a check asked for it (HeeftAdmGroepInfo false).
    const TAdmgroepInfo& AdmGroepInfo() const { return FAdmGroepInfo; }
    bool HeeftAdmGroepInfo() const { return FHeeftAdmGroepInfo; }

    // A new line has every number -1 and every character empty.
    QString LineType() const override;
    const TLijnIndeling& Indeling() const override;
    // A line read anew has learnt nothing about its group yet.
    void SetLine(const QString& line) override;
    void Check() override;

private:
    enum TExtra
    {
        exDiploma,
        exCertificaat,
        exAB,
        exBB
    };

    void Verboden(TExtra extra);
    void Verplicht(TExtra extra);
    void LegeRegel(bool bbVerboden);
    void OAVier();
    void SBMoetZijn(int n);
    void SBIn(std::initializer_list<int> set);
    void OngeldigOA();
    void EersteGraadJaar(std::initializer_list<int> set, bool beperkt);
    void LagerJaar();
    void HogerJaarEersteJaar(std::initializer_list<int> set, bool bbVerboden);
    void HogerJaar(std::initializer_list<int> set);
    void VoorbereidendJaar(bool bbVerboden);

    void SecundaireRegels();
    void DeeltijdseRegels();
    void OpleidingsvormRegels();

    qint16 FVestigingsPlaats = -1;
    int FHuidigeAdmGroep = -1;
    qint8 FFinancierBaarheid = -1;
    qint8 FTaalregime = -1;
    qint8 FOrienteringsAttest = -1;
    qint8 FStudieBewijs = -1;
    QChar FDiplomaVerpleegkunde;
    QChar FCertificaat;
    QChar FStudiebewijsAB;
    QChar FGetuigSchriftBB;
    TAdmgroepInfo FAdmGroepInfo;
    bool FHeeftAdmGroepInfo = false;
};
