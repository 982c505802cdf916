#pragma once
// The time windows of an institution and the classes that take one.
//
// TTijdsvensterform keeps the windows of one kind at a time, chosen with
// the radio group "Selectie type tijdsvenster": general windows with their
// begin, late and end hours, or detailed ones with thirty times (from,
// start and end of the first lesson hour, per weekday and half day).
// TKlasTijdsvensterForm gives classes of a school year a detailed window
// ("&Toekennen" or dragging), TSelTijdsvensterform is the modal choice of
// one window.

#include "Frmklastoekennen.h"
#include "widgets/Qumodbform.h"

#include <QList>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TDataSet;
class TDataSource;
class TIDList;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBEdit;
class TQumoDBgrid;

class TTijdsvensterform : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTijdsvensterform)
public:
    explicit TTijdsvensterform(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTijdsvenster() const { return FTijdsvenster; }
    QGroupBox* RGType() const { return FTypeGroep; }
    QRadioButton* Keuze(int type) const { return FKeuzes.value(type); }
    // The radio group's item index (0 general, 1 detailed).
    int TypeIndex() const { return FType; }
    QWidget* PNAlgemeen() const { return FAlgemeen; }
    QWidget* PNDagen() const { return FDagen; }
    TQumoDBEdit* EDCode() const { return FCode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GroepFocus();
    void TypeGekozen(int type);
    void ToonType();
    void VoorPost(TDataSet& dataSet);

    TQumoClientDataSet* FTijdsvenster = nullptr;
    TDataSource* FBron = nullptr;
    QGroupBox* FTypeGroep = nullptr;
    QList<QRadioButton*> FKeuzes;
    QWidget* FAlgemeen = nullptr;
    QWidget* FDagen = nullptr;
    TQumoDBEdit* FCode = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FType = 1;
    QString FFilter;
};

// Toekennen gives the current detailed window to the checked classes (none
// checked: the current one), as the base does; a window row that classes
// are dropped on becomes the current one also while classes are checked.
class TKlasTijdsvensterForm : public TKlasToekennenForm
{
    QUMO_FORM_CLASS(TKlasTijdsvensterForm)
public:
    explicit TKlasTijdsvensterForm(QWidget* parent = nullptr);
    ~TKlasTijdsvensterForm() override;

    TQumoClientDataSet* CDSKlasTijdsvenster() const { return FKlassen; }
    TQumoClientDataSet* CDSSelectTijdsvenster() const { return FKeuzes; }
    TQumoCustomLookupEdit* LESchooljaar() const { return FSchooljaar; }
    TQumoDBgrid* GKlassen() const { return FKlassenGrid; }
    TQumoDBgrid* GTijdsvensters() const { return FKeuzesGrid; }
    QPushButton* BToekennen() const { return FToekennen; }
    QPushButton* BAlleKlassen() const { return FAlleKlassen; }
    // The chosen school year (the look-up's id); -1 when none.
    qint64 SchoolJaar() const { return FSJ; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SchooljarenOpened();
    void SchooljaarChange();
    void HerlaadKlassen();

    std::unique_ptr<TDataSet> FVensterKopie;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FVensterLookup = nullptr;
    TQumoCustomLookupEdit* FSchooljaar = nullptr;
    QWidget* FKlassenPaneel = nullptr;
    qint64 FSJ = -1;
    bool FLaden = false;
};

class TSelTijdsvensterform : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSelTijdsvensterform)
public:
    explicit TSelTijdsvensterform(QWidget* parent = nullptr);

    // The institution whose windows are listed (the first parameter of the
    // list); a different id reopens it.
    int Instelling() const;
    void SetInstelling(int isID);
    TQumoClientDataSet* CDSTijden() const { return FTijden; }
    QPushButton* BOk() const { return FOk; }
    QPushButton* BCancel() const { return FCancel; }

private:
    TQumoClientDataSet* FTijden = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
};
