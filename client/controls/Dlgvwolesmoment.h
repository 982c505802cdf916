#pragma once
// The planner item editor of adult-education lesson moments (TVWOLesMoment):
// the dialog "Les op " with the module variant of the class, and the item's
// caption, text, hint, hatching and times drawn from the moment.
//
//     auto* editor = new TVWOLesMomentEditor;             // the screen keeps it
//     editor->Choices() << QStringLiteral("12=Module A") << QStringLiteral("9=Module B");
//     planner->SetItemEditor(editor);
//     TPlannerItem* item = planner->AddItem();
//     item->Object = moment;                               // a TVWOLesMoment
//     TVWOLesMomentEditor::SetPlannerItemProps(*item);

#include "uicontrols_export.h"
#include "Lesmomenteditor.h"

class QCheckBox;
class TVWOLesMoment;

class UICONTROLS_EXPORT TVWOLesMomentDialoog : public TCustomLesMomentDialoog
{
public:
    explicit TVWOLesMomentDialoog(QWidget* parent = nullptr);
    ~TVWOLesMomentDialoog() override;

    void AddModule(int id, const QString& description) { AddLine(id, description); }
    void ClearModules() { ClearLines(); }
    void RebuildModules() { RebuildLines(); }
    void SetModules(const QStringList& lines) { SetLines(lines); }
    void ReadLesMoment(const TVWOLesMoment& moment);
    void WriteLesmoment(TVWOLesMoment& moment) const;

    QCheckBox* CBVervalt = nullptr;
};

class UICONTROLS_EXPORT TVWOLesMomentEditor : public TCustomLesMomentEditor
{
public:
    TVWOLesMomentEditor();
    ~TVWOLesMomentEditor() override;

    void CreateEditor(QWidget* owner) override;
    void PlannerItemToEdit(TPlannerItem& item) override;
    void EditToPlannerItem(TPlannerItem& item) override;
    TVWOLesMomentDialoog* Dialoog() const;

    // Caption, text, hint, hatching and times of an item from its moment.
    static void SetPlannerItemProps(TPlannerItem& item);
};
