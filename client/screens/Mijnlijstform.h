#pragma once
// The screen base of the "my list" screens (a staff member's groups and
// pupils, an adult-education staff member's groups and participants): the
// kept operation of the generate dialog and width of the splitter, the
// save as the screen closes, the master rows the lists follow and the
// state of the four arrows.

#include "basescreens_export.h"
#include "Mijnlijstscherm.h"
#include "widgets/Qumodbform.h"

#include <functional>

class QSplitter;
class TQumoClientDataSet;

class BASESCREENS_EXPORT TMijnlijstForm : public TQumoDBForm
{
public:
    explicit TMijnlijstForm(QWidget* parent = nullptr);

    // The operation the generate dialog starts with (kept in the settings).
    virtual int Operatie() const = 0;
    virtual void SetOperatie(int operatie) = 0;

protected:
    // The splitter whose left width is kept.
    virtual QSplitter* LijstSplitter() const = 0;

    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    // The save as the screen closes runs as a user action (an error is
    // shown); with `weigeringHoudtOpen` a failed save keeps the screen open.
    TCloseQueryResult BewaarBijSluiten(const std::function<void()>& bewaar, bool weigeringHoudtOpen);

    // The row of `master` with SC_ID; none: an internal error.
    TDataSource* SchoolBron(TDataSource* master) const;
    // `detail` follows `veld` of `master`'s row with that field, and takes
    // its value now where it has a row (then true); no such row: nothing.
    bool VolgMaster(TQumoClientDataSet* detail, TDataSource* master, const QString& veld) const;

    bool MagToevoegen() const { return (RightsMask() & RightInsert) != 0; }
    bool MagVerwijderen() const { return (RightsMask() & RightDelete) != 0; }
};
