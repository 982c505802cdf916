#pragma once
// The base of the activity prints (TActiviteitenForm,
// TActiviteitenAanwezigForm): the institutions job 221 lists, ticked on the
// page "Instellingen" with "Selectie alles" and "Selectie niets", a page
// "Andere selecties" that starts with the print date (set when the screen
// is first shown), and the report that prints, from the report folder or as
// shipped with the package. The screens add their own rows and jobs.

#include "widgets/Qumodbform.h"

#include <QVariantList>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TQumoClientDataSet;
class TQumoDBgrid;

class TActiviteitAfdrukForm : public TQumoDBForm
{
public:
    enum TPagina
    {
        pInstellingen = 0,
        pAndereSelecties = 1
    };

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }

    TQumoClientDataSet* CDSInstellingen = nullptr;

    QTabWidget* PCMain = nullptr;
    TQumoDBgrid* GRInstellingen = nullptr;
    QPushButton* BTAlles = nullptr;
    QPushButton* BTNiets = nullptr;
    QLineEdit* EDDatumAfdruk = nullptr;

protected:
    // `idVeld`: the key of the institutions' rows.
    TActiviteitAfdrukForm(QWidget* parent, const QString& caption, const QString& tabCaption, const QString& rapport,
                          const QString& rapportBestand, const QString& idVeld);

    // The tabs with the page "Instellingen".
    void MaakInstellingenPagina();
    // The page "Andere selecties" with the print date as its first row of
    // `form`.
    QWidget* MaakAnderePagina(QFormLayout*& form);
    // Adds the page of `andereLayout` and lays the tabs out on the screen.
    void VoegAnderePaginaToe(QWidget* andere, QVBoxLayout* andereLayout);

    void showEvent(QShowEvent* event) override;
    // The first time the screen shows, after the print date was set.
    virtual void EersteKeerGetoond() {}
    QString GetReportFileName(const QString& reportName) override;

    int FJobId = -1;
    QVariantList FJobData;

private:
    bool FGetoond = false;
};
