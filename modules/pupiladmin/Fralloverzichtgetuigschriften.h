#pragma once
// All study certificates of one pupil over his careers and institutions (or
// only those of the earlier school years, in the deliberation), with the
// details of the current one below the list. The pupil's certificates
// screen ("Overzicht studiebewijzen" of the pupil lists) holds it.

#include "db/Db.h"

#include <QFrame>
#include <QString>

class QLabel;
class QPlainTextEdit;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBForm;
class TQumoDBMemo;
class TQumoDBgrid;

class TLLOverzichtGetuigschriftenFrame : public QFrame
{
public:
    TLLOverzichtGetuigschriftenFrame(TQumoDBForm* owner, QWidget* parent);
    ~TLLOverzichtGetuigschriftenFrame() override;

    // `alle` false lists only the certificates issued before the school
    // year of the work date.
    void Initialize(TDataSource* master, TDMQumo* dataModule, bool alle);
    void GetReportFileName(const QString& reportName, QString& fileName);
    // False when the user chose not to print a signed certificate.
    bool GetPrintParams(const QString& reportName, QStringList& params);
    bool LocateAT_ID(int atID);
    void VreemdeSB();

    TQumoClientDataSet* CDSLeerlingGetuigschrift() const { return FCDSLeerlingGetuigschrift; }
    TDataSource* DSLeerlingGetuigschrift() const { return FDSLeerlingGetuigschrift; }
    int GT_ID() const;
    // What the detail shows of the current certificate.
    QString SupplementLabel() const;
    QString SupplementTekst() const;
    bool AdviesZichtbaar() const;
    bool KwalificatieZichtbaar() const;

private:
    void Scrolled();
    bool Is1A1B() const;
    QString Code() const;

    TQumoDBForm* FOwner = nullptr;
    TQumoClientDataSet* FCDSLeerlingGetuigschrift = nullptr;
    TDataSource* FDSLeerlingGetuigschrift = nullptr;
    TQumoClientDataSet* FCDSAttestLocate = nullptr;
    TQumoClientDataSet* FCDSSelectAdmGroep = nullptr;
    TQumoClientDataSet* FCDSAdmGroep1A1B = nullptr;
    TQumoClientDataSet* FCDSKwalificaties = nullptr;
    TQumoClientDataSet* FCDSSpecificatiesMemo = nullptr;
    TQumoClientDataSet* FCDSLLMemo = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLabel* FLBeroepscommissie = nullptr;
    QLabel* FLClausulering = nullptr;
    QPlainTextEdit* FMClausulering = nullptr;
    TQumoDBCheckFlags* FCBGunstigAdvies = nullptr;
    QWidget* FPKwalificatie = nullptr;
    QLabel* FLKwalificatie = nullptr;
};
