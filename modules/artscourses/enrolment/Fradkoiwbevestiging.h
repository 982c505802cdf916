#pragma once
// The confirmation page of both arts-school enrolment wizards (step 7 of
// the new decree, step 8 of the old): a tree of what the commit will store
// for the pupil, in two columns (the texts of Dkoiwbevestigingregels split
// at "|"), and the choice whether the enrolment form is printed. Next reads
// "Uitvoeren" and leads to the execute page (Fradkoiwinschrijvinglog.h).

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"

class QCheckBox;
class QTreeWidget;

template <class B>
class TDKOBevestigingsBase : public B, public TDKOIWBevestigingRol
{
public:
    TDKOBevestigingsBase(bool nieuwDecreet, QWidget* parent);
    ~TDKOBevestigingsBase() override;

    bool GetNextOK() override { return true; }
    bool GetPreviousOK() override { return true; }
    void GetNextCaption(QString& text) override;
    void InitFrame() override;
    void LoadData() override;

    QTreeWidget* TSConfirm = nullptr;
    QCheckBox* CBInschrijfingsfiche = nullptr;

private:
    bool FNieuwDecreet = true;
};

extern template class TDKOBevestigingsBase<TDKOInschrijvingNDFrame>;
extern template class TDKOBevestigingsBase<TDKOInschrijvingFrame>;

class TDKOBevestigingsNDFrame : public TDKOBevestigingsBase<TDKOInschrijvingNDFrame>
{
public:
    explicit TDKOBevestigingsNDFrame(QWidget* parent = nullptr);
    ~TDKOBevestigingsNDFrame() override;
};

class TDKOBevestigingsFrame : public TDKOBevestigingsBase<TDKOInschrijvingFrame>
{
public:
    explicit TDKOBevestigingsFrame(QWidget* parent = nullptr);
    ~TDKOBevestigingsFrame() override;
};
