#pragma once
// The subject-model wizard: a new subject model made by server job 94 from
// the subjects taught to a class or in a subject package. Eleven pages, one
// shown at a time: the source, the class or the package, one or several
// blocks, how several blocks are formed, the typed blocks, the result, how
// subjects and parts are formed, the standard parts, the preview of the
// parts the job prepared, and the model's code and description.
//
// The job id lives as long as the wizard; every preparation cleans first,
// execution does not, closing does (an error then is only shown).

#include "widgets/Qumodbform.h"

#include <QTableWidget>
#include <QVariantList>

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// A table of codes and descriptions typed in place: a code keeps its first
// `codeLength` characters and is emptied when another row holds the same
// code (case-sensitive), a description its first 80; Enter walks from the
// code to the description and on to the next row's code.
class TWizardCodeGrid : public QTableWidget
{
public:
    TWizardCodeGrid(QWidget* parent, int rows, int codeLength, int codeWidth, int descriptionWidth);

    QString Code(int row) const;
    QString Omschrijving(int row) const;
    void Clear();
    bool HasCode() const;
    // The rows as pairs (code, description).
    QVariantList Rows() const;
    // Focus on the first row's code.
    void FocusFirst();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void CellChanged(QTableWidgetItem* item);
    void Volgende();

    int FCodeLength;
    bool FBusy = false;
};

class TWizardVakkenmodelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWizardVakkenmodelForm)
public:
    enum TPagina
    {
        pgBron = 0,
        pgKlas = 1,
        pgVakkenpakket = 2,
        pgVakkenblok = 3,
        pgMeerdere = 4,
        pgBlokken = 5,
        pgResultaat = 6,
        pgVakken = 7,
        pgStandaard = 8,
        pgVakonderdelen = 9,
        pgVakkenmodel = 10
    };

    explicit TWizardVakkenmodelForm(QWidget* parent = nullptr);
    ~TWizardVakkenmodelForm() override;

    int Pagina() const;
    const QVariantList& JobData() const { return FJobData; }
    int JobID() const { return FJobID; }

    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSVakkenpakket = nullptr;
    TQumoClientDataSet* CDSJobdata = nullptr;
    QRadioButton* RBKlas = nullptr;
    QRadioButton* RBVakkenpakket = nullptr;
    TQumoLookupEdit* LEKlas = nullptr;
    TQumoLookupEdit* LEVakkenpakket = nullptr;
    QRadioButton* RBEnkeleBlok = nullptr;
    QRadioButton* RBMeerdereBlokken = nullptr;
    QRadioButton* RBIngaveBlokken = nullptr;
    QRadioButton* RBVakkengroepBlokken = nullptr;
    TWizardCodeGrid* SGBlokken = nullptr;
    QLabel* LResultaat = nullptr;
    QRadioButton* RBVakEnOnderdeel = nullptr;
    QRadioButton* RBGroepIsVak = nullptr;
    QRadioButton* RBStandaardOnderdelen = nullptr;
    TWizardCodeGrid* SGStandaard = nullptr;
    TQumoDBgrid* GVakonderdelen = nullptr;
    QLineEdit* ECode = nullptr;
    QLineEdit* EOmschrijving = nullptr;
    QAction* AVorige = nullptr;
    QAction* AVolgende = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    bool CanClose() override;

private:
    void Toon(int pagina);
    void Volgende();
    void Vorige();
    void VulJobData(bool metModel);
    void Voorbereiden();
    void Bevestigen();
    int KeuzeIndex(QRadioButton* const* knoppen, int aantal) const;

    QStackedWidget* FPages = nullptr;
    QStringList FCaptions;
    QString FTabCaption;
    TDataSource* FMaster = nullptr;
    QVariantList FJobData;
    int FJobID = -1;
    int FInstelling = -1;
};
