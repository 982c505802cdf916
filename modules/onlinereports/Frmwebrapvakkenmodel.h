#pragma once
// The school-year divisions and the subject models of a web-report entity,
// as the sister web platform made them: the divisions with their year
// evaluation, synthesis periods and periods; the subject models of the
// entity's institutions with their blocks, subjects and parts. The top
// administrator may have the server create the subject models the year's
// subject packages lack; a division is assigned to the parts of a model in
// TRapportAssignSJIndelingToVakkenModelDlg (to all at once, by dragging a
// division onto a part or by a double click).

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBgrid;

class TWebRapSchooljaarIndelingen : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWebRapSchooljaarIndelingen)
public:
    explicit TWebRapSchooljaarIndelingen(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSWebRapSelectSchooljaarIndeling = nullptr;
    TQumoClientDataSet* CDSSynthesePeriodes = nullptr;
    TQumoClientDataSet* CDSPeriodes = nullptr;
    QString PanelText() const;

    // The member name of a period type without its first three letters.
    static QString TypePeriode(int periodeType);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TDataSource* FCodeSource = nullptr;
    TDataSource* FJaarSource = nullptr;
    QLabel* LPanel = nullptr;
};

class TWebRapVakkenModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWebRapVakkenModelForm)
public:
    explicit TWebRapVakkenModelForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVakkenModel = nullptr;
    TQumoClientDataSet* CDSVakkenblok = nullptr;
    TQumoClientDataSet* CDSVak = nullptr;
    TQumoClientDataSet* CDSVakOnderdeel = nullptr;
    TQumoClientDataSet* CDSRapTrisSelectSchooljaarIndeling = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSSelectSchooljaar = nullptr;
    TQumoClientDataSet* CDSCreateVakkenModel = nullptr;

    QAction* ACreate = nullptr;
    QAction* AAssign = nullptr;
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void MaakVakkenModellen();
    void KenToe();
    QString Schooljaar() const;

    TDataSource* FMaster = nullptr;
    TDataSource* DSVakkenModel = nullptr;
    TDataSource* DSVakOnderdeel = nullptr;
};

// "Schooljaarindeling toekennen voor vakkenmodel <code>-<description>".
class TRapportAssignSJIndelingToVakkenModelDlg : public TQumoDlg
{
public:
    TRapportAssignSJIndelingToVakkenModelDlg(QWidget* parent, TQumoClientDataSet* indelingen,
                                             TQumoClientDataSet* onderdelen, const QString& label);
    ~TRapportAssignSJIndelingToVakkenModelDlg() override;

    TQumoDBgrid* GVakonderdelen = nullptr;
    TQumoDBgrid* GSchooljaarIndelingen = nullptr;
    QPushButton* BAlle = nullptr;

    // The chosen division onto every part, in one apply.
    void KenToeAanAlle();
    // A division picked up for a drag (its SI_ID), as the drag starts.
    void PakOp();
    int OpgepaktID() const { return FOpgepakt; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ZetIndeling(int siID);

    TQumoClientDataSet* FIndelingen;
    TQumoClientDataSet* FOnderdelen;
    std::unique_ptr<TDataSource> FDelen;
    std::unique_ptr<TDataSource> FIndeling;
    QWidget* FLinks = nullptr;
    int FOpgepakt = -1;
};
