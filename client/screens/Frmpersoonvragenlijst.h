#pragma once
// Fills in or views one person's test or questionnaire, question by
// question, through server job 258: the job hands the stored answers as
// one row per question, the screen writes the answers into those rows and
// the job stores them back when the user saves. With free navigation (or
// when only viewing) a tree of rubrics, groups and questions lets the user
// jump; otherwise "< V&orige" and "Vo&lgende >" lead through the questions
// and a mandatory question must be answered before the next one.
//
//     auto* form = new TPersoonVragenlijstForm(owner);
//     form->iInstellingID = isID;
//     form->iTestdefinitieID = vdID;
//     form->iPersoonTestID = petID;     // the row that receives the answers
//     form->bBewaarResultaat = true;
//     form->bAlleenLezen = false;
//     if (form->ShowModal() == mrOk) ...
//
// The screen holds the job from showing to closing: prepared when shown,
// executed when saved, cleaned when closed.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QPointer>
#include <QTreeWidgetItem>

#include <functional>

class QAction;
class QPushButton;
class QShowEvent;
class QToolButton;
class QTreeWidget;
class TPersoonTestVraagFrame;

// A node of the question tree: the VDD_ID of its rubric or question, -1
// for a group node.
class BASESCREENS_EXPORT TTVItem : public QTreeWidgetItem
{
public:
    explicit TTVItem(int vddID) : VDD_ID(vddID) {}
    int VDD_ID = -1;
    // 0 answered, 1 question, 2 rubric, 3 group.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);

private:
    int FImageIndex = -1;
};

class BASESCREENS_EXPORT TPersoonVragenlijstForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoonVragenlijstForm)
public:
    explicit TPersoonVragenlijstForm(QWidget* parent = nullptr);
    ~TPersoonVragenlijstForm() override;

    // --- set by the opener before showing
    int iInstellingID = -1;
    int iTestdefinitieID = -1;
    int iPersoonTestID = -1;
    bool bBewaarResultaat = false;
    bool bAlleenLezen = false;

    // --- the screen's own state
    int iJobID = -1;
    bool bRandomAccess = false;
    bool bShowGroep = false;
    QString sGroep;
    bool bNextPrevious = false;

    static QString ReportName();

    TQumoClientDataSet* CDSTestDefinitie() const { return FDefinitie; }
    TQumoClientDataSet* CDSTestVragen() const { return FVragen; }
    TQumoClientDataSet* CDSAntwoorden() const { return FAntwoorden; }
    QTreeWidget* TVVragen() const { return FTree; }
    TPersoonTestVraagFrame* Frame() const { return FFrame; }
    QPushButton* BVorige() const { return FVorige; }
    QPushButton* BVolgende() const { return FVolgende; }
    QPushButton* BBewaren() const { return FBewaren; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }
    QToolButton* BAfdruk() const { return FAfdruk; }
    // The tree node of a question (nullptr when it has none).
    TTVItem* NodeOfVraag(int vddID) const;

protected:
    void showEvent(QShowEvent* event) override;
    TCloseQueryResult CloseQuery() override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void FormShow();
    void Beeindigen();
    void BuildTree();
    void MarkAnswered();
    void ShowVraagWithID(int vddID);
    // The frame's answer into the current answer row.
    void GetDataFromFrame();
    bool Beantwoord() const;
    void Verplaats(const std::function<void()>& move);
    void TreeSelectionChanged();
    void UpdateButtons();
    void Bewaar();
    void BBewarenClick();
    void BAnnulerenClick();

    TQumoClientDataSet* FDefinitie = nullptr;
    TQumoClientDataSet* FVragen = nullptr;
    TQumoClientDataSet* FAntwoorden = nullptr;
    QTreeWidget* FTree = nullptr;
    TPersoonTestVraagFrame* FFrame = nullptr;
    QPushButton* FVorige = nullptr;
    QPushButton* FVolgende = nullptr;
    QPushButton* FBewaren = nullptr;
    QPushButton* FAnnuleren = nullptr;
    QToolButton* FAfdruk = nullptr;
    int FHuidigeVraag = -1;
    bool FShown = false;
    bool FSluitenZonderVraag = false;
    bool FTreeUpdating = false;
};

namespace Frmpersoonvragenlijst {

// "Te&st" of a definition screen: the questionnaire window of definition
// `vdID` as a window of its own, for no institution and no person's test,
// editable and saving nothing; `venster` keeps it, and while it is open it
// is brought to the front instead of opening a second. `maak` makes the
// window (the owner's kind of questionnaire screen).
BASESCREENS_EXPORT void OpenTest(TQumoForm& owner, QPointer<TPersoonVragenlijstForm>& venster, int vdID,
                                 const std::function<TPersoonVragenlijstForm*(QWidget*)>& maak);

} // namespace Frmpersoonvragenlijst
