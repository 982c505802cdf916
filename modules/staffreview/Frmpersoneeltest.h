#pragma once
// The evaluation forms of a governing body (tests and questionnaires): the
// list with the card of the current form and its rubrics, trying a form
// out in the questionnaire window ("Te&st") and copying one under a new
// code ("&Kopieren", job 233); and the questions of one form, on the
// question screen the person tests share.
//
// The card keeps the flags of a form consistent: "&Groep tonen" only with
// "&Willekeurige volgorde", "A&lleen personeelslid..." only with "I&n te
// vullen door leraar"; a flag that loses its condition is cleared.

#include "Frmpersoontestkopieer.h"
#include "Frmpersoontestvraag.h"
#include "Frmpersoontestvragen.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QPointer>

class QAction;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TPersoonVragenlijstForm;

// The copy dialog and the question preview are the person tests' own.
using TPersoneelTestKopieerForm = TPersoonTestKopieerForm;
using TTestVraagForm = TPersoonTestVraagForm;

class TPersoneelTestForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelTestForm)
public:
    explicit TPersoneelTestForm(QWidget* parent = nullptr);
    // Owns: the test window it opened on its own.
    ~TPersoneelTestForm() override;

    static QString LeegReportName();

    void BTestClick();
    void BKopierenClick();

    TQumoClientDataSet* CDSDefinities() const { return FDefinities; }
    TQumoClientDataSet* CDSRubrieken() const { return FRubrieken; }
    QTabWidget* PCDefinitie() const { return FTabs; }
    // The check box of a bit of VD_FLAGS (0 to 3).
    TQumoDBCheckFlags* CBFlag(int bit) const { return FFlags[bit]; }
    QPushButton* BTest() const { return FTest; }
    QPushButton* BKopieren() const { return FKopieren; }
    // The questionnaire window opened for testing; none when closed.
    QPointer<TPersoonVragenlijstForm> TestForm;

    // The day new forms take their month from (today unless set).
    QDate Vandaag;

protected:
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void NieuweDefinitie(TDataSet& dataSet);
    void UpdateControls();
    bool OpFiche() const;
    qint64 InrichtendeMacht() const;

    TQumoClientDataSet* FDefinities = nullptr;
    TQumoClientDataSet* FRubrieken = nullptr;
    // The questions of the current form, for the empty test's print.
    TQumoClientDataSet* FVragen = nullptr;
    TDataSource* FDSDefinities = nullptr;
    TDataSource* FDSRubrieken = nullptr;
    QTabWidget* FTabs = nullptr;
    TQumoDBCheckFlags* FFlags[4] = {};
    QPushButton* FTest = nullptr;
    QPushButton* FKopieren = nullptr;
};

class TPersoneelTestVragenForm : public TPersoonTestVragenForm
{
    QUMO_FORM_CLASS(TPersoneelTestVragenForm)
public:
    explicit TPersoneelTestVragenForm(QWidget* parent = nullptr);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TDataSource* FInrichtendeMacht = nullptr;
};
