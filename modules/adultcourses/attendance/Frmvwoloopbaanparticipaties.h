#pragma once
// The attendance list of one career line and its two dialogs.
//
// "VWO: Loopbaan participaties" (tab "Participaties" of the career screen):
// every lesson moment of the class of the career line with the code the
// participant has on it. A code is set, changed or deleted per lesson, or
// one code replaced by another over a period (an empty code: none); every
// change is applied at once, in one call, allowing no error. Lines of
// another institution than the browser's above are read-only, here and at
// the server.
//
//     loopbaanScherm->OpenFormLink(S("Participaties"));

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QDate>

class QAction;
class QToolBar;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

// What the attendance lists of a career line and of a participant share:
// the lessons with their codes (the main list), the attendances written
// through it, the institution's codes, the three change actions and the
// grid. Each list says what its attendances are read for, which days a
// period change touches, and how it reads its lessons again.
class TVWOParticipatieLijstForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSLijst() const { return FLijst; }
    TQumoClientDataSet* CDSParticipaties() const { return FParticipaties; }
    TQumoClientDataSet* CDSCodes() const { return FCodes; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QAction* AWijzig = nullptr;
    QAction* AVerwijder = nullptr;
    QAction* APeriode = nullptr;

    void Wijzig();
    void Verwijder();
    void WijzigPeriode();
    // The period change itself (also what the dialog's OK runs).
    void VoerPeriodeUit(const QDate& van, const QDate& tot, int oudeCode, int nieuweCode);
    virtual void UpdateActies() = 0;

protected:
    TVWOParticipatieLijstForm(const char* lijstProvider, const char* participatieProvider, QWidget* parent);
    // The attendances' parameters, as they are read.
    virtual void ParticipatieParams(TQumoClientDataSet& participaties) = 0;
    // The days a period change touches beside the period itself.
    virtual bool InPeriode(const QDate& dag) const;
    // The lessons read again after a change, on the same lesson when asked.
    virtual void Herlees(bool terugNaarLes);
    // The institution's codes, read again when the institution changes.
    void CodesVan(int instelling);
    // The three change actions, in a tool bar of their own; the grid.
    QToolBar* MaakActies();
    void MaakGrid();
    int MasterInt(TDataSource* source, const char* field) const;
    bool Vervalt() const;
    QString GetReportFileName(const QString& reportName) override;

    TQumoClientDataSet* FLijst = nullptr;
    TDataSource* FDSLijst = nullptr;
    TQumoClientDataSet* FParticipaties = nullptr;
    TQumoClientDataSet* FCodes = nullptr;
    TDataSource* FDSCodes = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TDataSource* FLeerling = nullptr;
    // Whether a period change ends on the lesson it started on.
    bool FTerugNaPeriode = true;

private:
    int FCodesInstelling = -1;
};

class TVWOLoopbaanParticipatiesForm : public TVWOParticipatieLijstForm
{
    QUMO_FORM_CLASS(TVWOLoopbaanParticipatiesForm)
public:
    explicit TVWOLoopbaanParticipatiesForm(QWidget* parent = nullptr);

    void SetCanEditParticipaties(bool value);
    bool CanEditParticipaties() const { return fCanEditParticipaties; }

    void DubbelKlik();
    void UpdateActies() override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void ParticipatieParams(TQumoClientDataSet& participaties) override;
    bool InPeriode(const QDate& dag) const override;

private:
    bool LesBinnenLoopbaan() const;
    QDate Van() const;
    QDate Tot() const;

    TDataSource* FLoopbaan = nullptr;
    bool fCanEditParticipaties = false;
    bool FHeeftSChermRechten = false;
};

// "Selecteer afwezigheidscode participatie".
class TSelectAfwezigParticipatieForm : public TQumoDlg
{
public:
    explicit TSelectAfwezigParticipatieForm(QWidget* parent = nullptr);
    void SetDS(TDataSource* codes);
    TQumoDBgrid* Grid() const { return FGrid; }

private:
    TQumoDBgrid* FGrid = nullptr;
};

// "Aanwezigheidscode periode wijzigen".
class TWijzigAanwezigPeriodeLoopbaanForm : public TQumoDlg
{
public:
    explicit TWijzigAanwezigPeriodeLoopbaanForm(QWidget* parent = nullptr);
    void SetDS(TDataSource* codes);
    TQumoDBDateEdit* Van() const { return FVan; }
    TQumoDBDateEdit* Tot() const { return FTot; }
    TQumoLookupEdit* OudeCode() const { return FOud; }
    TQumoLookupEdit* NieuweCode() const { return FNieuw; }
    // -1: no code.
    int Oud() const;
    int Nieuw() const;

private:
    void Controleer();

    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    TQumoLookupEdit* FOud = nullptr;
    TQumoLookupEdit* FNieuw = nullptr;
};
