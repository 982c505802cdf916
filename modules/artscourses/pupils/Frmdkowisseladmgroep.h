#pragma once
// "DKO Leerlingen wissel administratieve  groep": a pupil's option
// enrolment moves to another administrative group of his domain from a
// date, in three steps: the old group and the date, the new group, and the
// course lines the new group gets (job 421, prepared on entering the third
// step and run on "Uitvoeren"). The courses screen opens it modally:
//
//     auto* wizard = ...CreateForm(this, "TDKOWisselAdmgroepForm", ...);
//     wizard->Init(dkvID, isID);
//     if (wizard->ShowModal() == mrOk) ... reopen the lines
//
// Nothing is stored before "Uitvoeren"; the prepared job is cleaned on
// every new start, before it is prepared again (under the same id) and when
// the wizard closes.

#include "widgets/Qumoform.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBgrid;
class TQumoLookupEdit;

// The title panel of a step.
class TDKOWisselAdmgroepTitelFrame : public QWidget
{
public:
    explicit TDKOWisselAdmgroepTitelFrame(QWidget* parent = nullptr);
    QLabel* LTitel = nullptr;
};

// The title panel with the pupil's labels.
class TDKOWisselAdmgroepFrame : public QWidget
{
public:
    explicit TDKOWisselAdmgroepFrame(QWidget* parent = nullptr);
    TDKOWisselAdmgroepTitelFrame* Titel = nullptr;
    QLabel* LLeerling = nullptr;
    QLabel* LStamboeknummer = nullptr;
};

// Step 1: the old group, its present lines and the change date.
class TDKOWisselAdmgroepOudeFrame : public QWidget
{
public:
    explicit TDKOWisselAdmgroepOudeFrame(QWidget* parent = nullptr);
    void Laden(int dkvID, const QVariant& verificatieOp, const QString& groep, const QString& sectie);
    // The typed date; invalid while it is no date.
    QDate Wisseldatum() const;
    bool DatumGeldig() const;

    int fdkvid = -1;
    QVariant fverificatieop;
    QLineEdit* EWisseldatum = nullptr;
    QLabel* LGroep = nullptr;
    QLabel* LSectie = nullptr;
    TQumoClientDataSet* CDSOudeLoopbanen = nullptr;
    std::function<void()> OnChange;

private:
    TQumoDBgrid* FGrid = nullptr;
    TScreenData FData{this};
};

// Step 2: the organised groups of the pupil's domain.
class TDKOWisselAdmgroepNieuweFrame : public QWidget
{
public:
    explicit TDKOWisselAdmgroepNieuweFrame(QWidget* parent = nullptr);
    void Laden(int dkvID, int isID, int domeinID);
    void Zoek(const QString& tekst);

    int fdkvid = -1;
    int fisid = -1;
    int fDomeinid = -1;
    int fagid = -1;
    QLineEdit* EZoek = nullptr;
    TQumoClientDataSet* CDSAdmgroepen = nullptr;
    TQumoDBgrid* GRAdmgroepen = nullptr;
    std::function<void()> OnChange;

private:
    TScreenData FData{this};
};

// Step 3: the old lines and the new lines job 421 prepared, to edit.
class TDKOWisselAdmgroepLoopbanenFrame : public QWidget
{
public:
    explicit TDKOWisselAdmgroepLoopbanenFrame(QWidget* parent = nullptr);
    void Laden(int agID, int isID, int dkvID, const QDate& wisseldatum, int jobID);
    // Applies the editing rules of the current new line.
    void RegelsToepassen();
    // Posts a new line being edited.
    void Bewaren();

    int fagid = -1;
    int fisid = -1;
    int fdkvid = -1;
    QDate fwisseldatum;
    int fjobid = -1;
    TQumoClientDataSet* CDSVorigeLoopbanen = nullptr;
    TQumoClientDataSet* CDSNieuweLoopbanen = nullptr;
    TQumoClientDataSet* CDSSelectVak = nullptr;
    TQumoClientDataSet* CDSSelectVestiging = nullptr;
    TQumoClientDataSet* CDSSelectKlas = nullptr;
    TQumoClientDataSet* CDSSelectLeerkracht = nullptr;
    TQumoDBgrid* GRNieuweLoopbanen = nullptr;
    TQumoLookupEdit* LUVak = nullptr;
    TQumoLookupEdit* LUVestiging = nullptr;
    TQumoLookupEdit* LUKlas = nullptr;
    TQumoLookupEdit* LULeerkracht = nullptr;
    TQumoDBCheckBox* CBVrijgesteld = nullptr;
    TQumoDBCheckBox* CBOpnemen = nullptr;

private:
    void FiltersOpheffen();
    TDataSource* FDSNieuw = nullptr;
    TScreenData FData{this};
};

class TDKOWisselAdmgroepForm : public TQumoForm
{
    QUMO_FORM_CLASS(TDKOWisselAdmgroepForm)
public:
    explicit TDKOWisselAdmgroepForm(QWidget* parent = nullptr);

    // The option enrolment and institution; opens the pupil and starts at
    // step 1 (a job prepared before is cleaned).
    void Init(int dkvID, int isID);
    int Stap() const;
    void Volgende();
    void Vorige();

    int fdkvid = -1;
    int fisid = -1;
    int fjobid = -1;
    QVariant fjobdata;

    TQumoClientDataSet* CDSLeerling = nullptr;
    TDKOWisselAdmgroepFrame* Kop = nullptr;
    QTabWidget* PCStappen = nullptr;
    TDKOWisselAdmgroepOudeFrame* OudeFrame = nullptr;
    TDKOWisselAdmgroepNieuweFrame* NieuweFrame = nullptr;
    TDKOWisselAdmgroepLoopbanenFrame* LoopbanenFrame = nullptr;
    QPushButton* BVorige = nullptr;
    QPushButton* BVolgende = nullptr;
    QPushButton* BAnnuleren = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ToonStap(int stap);
    void KnoppenBijwerken();
    void Voorbereiden();
    void Uitvoeren();
    void JobOpruimen();
    QVariant JobData() const;
};
