#pragma once
// The questionnaires and tests an institution defines for persons: their
// validity, type, report form, display flags and rubrics; trying one out in
// the questionnaire window and copying one under a new code.

#include "widgets/Qumodbform.h"

#include <QPointer>

class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TPersoonVragenlijstForm;

namespace Persoontesten {

// A new definition is valid through the month of the day.
QDate EersteVanMaand(const QDate& dag);
QDate LaatsteVanMaand(const QDate& dag);

} // namespace Persoontesten

class TPersoonTestForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoonTestForm)
public:
    // VD_FLAGS: questions in random order, show the group.
    static constexpr int WillekeurigBit = 1;
    static constexpr int GroepBit = 2;

    explicit TPersoonTestForm(QWidget* parent = nullptr);
    ~TPersoonTestForm() override;

    void BTestClick();
    void BKopierenClick();

    TQumoClientDataSet* CDSDefinities = nullptr;
    TQumoClientDataSet* CDSRubrieken = nullptr;
    TQumoClientDataSet* CDSVoor = nullptr;
    QTabWidget* PCDefinitie = nullptr;
    TQumoDBCheckFlags* CBWillekeurig = nullptr;
    TQumoDBCheckFlags* CBGroep = nullptr;
    QPushButton* BTest = nullptr;
    QPushButton* BKopieren = nullptr;
    // The questionnaire window opened for testing; none when closed.
    QPointer<TPersoonVragenlijstForm> TestForm;

    // The date new definitions take their month from (today unless set).
    QDate Vandaag;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void NieuweDefinitie(TDataSet& dataSet);
    void KoppelEigenaar(TDataSet& dataSet);
    void UpdateControls();
    bool OpFiche() const;
    qint64 Instelling() const;

    TDataSource* DSDefinities = nullptr;
    TDataSource* DSRubrieken = nullptr;
    TDataSource* FInstelling = nullptr;
    bool FNieuw = false;
};
