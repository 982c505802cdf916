#pragma once
// The planner item editor of the older adult-education lesson moments
// (TOSPLesMoment): the dialog "Lesmoment op " with the class unit and the
// lesson's number, and the item drawn from the moment. Used as
// TVWOLesMomentEditor (Dlgvwolesmoment.h).

#include "uicontrols_export.h"
#include "Lesmomenteditor.h"

class TOSPLesMoment;

class UICONTROLS_EXPORT TOSPLesMomentDialoog : public TCustomLesMomentDialoog
{
public:
    explicit TOSPLesMomentDialoog(QWidget* parent = nullptr);
    ~TOSPLesMomentDialoog() override;

    void AddEenheid(int id, const QString& description) { AddLine(id, description); }
    void ClearEenheden() { ClearLines(); }
    void RebuildEenheden() { RebuildLines(); }
    void SetEenheden(const QStringList& lines) { SetLines(lines); }
    void ReadLesMoment(const TOSPLesMoment& moment);
    void WriteLesmoment(TOSPLesMoment& moment) const;

    QLineEdit* ELesmoment = nullptr;
    QLineEdit* EVervalt = nullptr;

protected:
    bool ExtraValid() const override;
};

class UICONTROLS_EXPORT TOSPLesMomentEditor : public TCustomLesMomentEditor
{
public:
    TOSPLesMomentEditor();
    ~TOSPLesMomentEditor() override;

    void CreateEditor(QWidget* owner) override;
    void PlannerItemToEdit(TPlannerItem& item) override;
    void EditToPlannerItem(TPlannerItem& item) override;
    TOSPLesMomentDialoog* Dialoog() const;

    static void SetPlannerItemProps(TPlannerItem& item);
};
