#pragma once
// The class council's deliberation: from the institutions through their
// classes and the pupils of a class to the deliberation of one pupil's
// career: the certificates of the career, whether the pupil went to
// Dutch-language primary education, the career information of this year
// and of the previous year, the earlier certificates, the advice and the
// motivation of the class council and, in secondary schools, its work
// advice. Every screen of the chain prints the deliberation documents.

#include "Frmbrowseinstelling.h"
#include "Frmbrowseklassen.h"
#include "Frmllbrowseleerlingen.h"
#include "widgets/Qumodbform.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QSplitter;
class QTabWidget;
class QWidget;
class TField;
class TLBMemoFrame;
class TLLGetuigschriftFrame;
class TLLOverzichtGetuigschriftenFrame;
class TLoopbaanInfoFrame;
class TQumoClientDataSet;

class TDelibBrowseISForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TDelibBrowseISForm)
public:
    explicit TDelibBrowseISForm(QWidget* parent = nullptr);
};

class TDelibBrowseKlassenForm : public TBrowseKlassenForm
{
    QUMO_FORM_CLASS(TDelibBrowseKlassenForm)
public:
    explicit TDelibBrowseKlassenForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
};

class TDelibLLperKlasForm : public TLLLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TDelibLLperKlasForm)
public:
    explicit TDelibLLperKlasForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
};

class TDeliberatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDeliberatieForm)
public:
    explicit TDeliberatieForm(QWidget* parent = nullptr);
    ~TDeliberatieForm() override;

    // "+" for "J", empty for "NVT", "-" for any other code.
    static QString BasisNLVinkje(const QString& basisonderwijsNL);
    // "Geen leerlingen" without a name, the class number only when there
    // is one.
    static QString Omschrijving(const QString& klas, const QString& naam, const QString& voornaam,
                                const QString& klasnummer, bool heeftNaam);

    TLLGetuigschriftFrame* FGetuigschrift() const { return FFGetuigschrift; }
    TLoopbaanInfoFrame* FLBInfo() const { return FFLBInfo; }
    TLoopbaanInfoFrame* FInfoVorigJaar() const { return FFInfoVorigJaar; }
    TLLOverzichtGetuigschriftenFrame* FVorigeStudiebewijzen() const { return FFVorigeStudiebewijzen; }
    TLBMemoFrame* FAdvies() const { return FFAdvies; }
    TLBMemoFrame* FMotivering() const { return FFMotivering; }
    TQumoClientDataSet* CDSextraInfo() const { return FCDSextraInfo; }
    TQumoClientDataSet* CDSLoopbaanArbeidsgAdvies() const { return FCDSLoopbaanArbeidsgAdvies; }
    QTabWidget* Pages() const { return FPages; }
    QWidget* PMemos() const { return FPMemos; }
    QWidget* PArbeidsgAdvies() const { return FPArbeidsgAdvies; }
    QCheckBox* CBBasisNL() const { return FCBBasisNL; }
    QString Beschrijving() const;
    int Ondertekenaar() const { return FOndertekenaar; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

private:
    void GetuigschriftenGeopend();
    void ExtraInfoGeopend();
    void TabGewijzigd();
    void LeraarsVoorbereiden(TQumoClientDataSet& lijst);
    int ISID() const;

    TLLGetuigschriftFrame* FFGetuigschrift = nullptr;
    TLoopbaanInfoFrame* FFLBInfo = nullptr;
    TLoopbaanInfoFrame* FFInfoVorigJaar = nullptr;
    TLLOverzichtGetuigschriftenFrame* FFVorigeStudiebewijzen = nullptr;
    TLBMemoFrame* FFAdvies = nullptr;
    TLBMemoFrame* FFMotivering = nullptr;
    TQumoClientDataSet* FCDSextraInfo = nullptr;
    TDataSource* FDSextraInfo = nullptr;
    TQumoClientDataSet* FCDSLoopbaanArbeidsgAdvies = nullptr;
    TDataSource* FDSLoopbaanArbeidsgAdvies = nullptr;
    QLabel* FLOmschrijving = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSStudiebewijzen = nullptr;
    QWidget* FTSLoopbaanInfo = nullptr;
    QWidget* FTSVorigeStudiebewijzen = nullptr;
    QWidget* FTSInfoVorigJaar = nullptr;
    QWidget* FPMemos = nullptr;
    QWidget* FPArbeidsgAdvies = nullptr;
    QSplitter* FSplitter = nullptr;
    QSplitter* FMemoSplitter = nullptr;
    QCheckBox* FCBBasisNL = nullptr;
    TField* FKLID = nullptr;
    TField* FLLID = nullptr;
    TField* FKLCode = nullptr;
    TField* FLLNaam = nullptr;
    TField* FLLVoornaam = nullptr;
    TField* FLBKlasnummer = nullptr;
    TField* FISID = nullptr;
    TField* FISFlags = nullptr;
    int FOndertekenaar = 0;
    QString FRapport;
    QStringList FFrameParams;
};
