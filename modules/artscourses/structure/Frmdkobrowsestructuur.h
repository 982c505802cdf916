#pragma once
// The lists of one arts school that pupil and structure screens open on:
// its classes of the work year ("DSPBrowseDKOKlassen"), its organised
// subjects ("DSPBrowseDKOVakken") and its teachers in service during the
// work year ("DSPDKOBrowseLeerkrachtenInJaar"). Each opens under the
// pupils' institution list and follows its current institution (IS_ID, the
// teachers SC_ID); each passes its own key on (KL_ID, IV_ID, PS_ID) to the
// screens its links open.
//
// Until the pupils' institution list of the pupil screens is there, the
// lists open under the arts schools' institution list of the pupil file.

#include "Frmbrowsebasis.h"

#include <QStringList>

class TDKOBrowseStructuurBaseForm : public TBrowseBasisForm
{
public:
    TDKOBrowseStructuurBaseForm(QWidget* parent, const QString& providerName, const QString& keyField,
                                const QString& masterKey);

    // The institution list the screen opens under.
    static QString InstellingenBrowser();
};

// "DKO Overzicht klassen": the classes of the institution in the work
// year, with the pupils of a class as link and the class list as print.
class TDKOBrowseKlassenForm : public TDKOBrowseStructuurBaseForm
{
    QUMO_FORM_CLASS(TDKOBrowseKlassenForm)
public:
    explicit TDKOBrowseKlassenForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
};

// "DKO Overzicht ingerichte vakken": the subjects the institution
// organises, with the pupils of a subject as link.
class TDKOBrowseVakkenForm : public TDKOBrowseStructuurBaseForm
{
    QUMO_FORM_CLASS(TDKOBrowseVakkenForm)
public:
    explicit TDKOBrowseVakkenForm(QWidget* parent = nullptr);
};

// "DKO Overzicht leerkrachten": one row per service contract of the
// school that runs during the work year, with the three pupil lists of a
// teacher as prints. Its list must hold IS_ID.
class TDKOBrowseLeerkrachtenInJaarForm : public TDKOBrowseStructuurBaseForm
{
    QUMO_FORM_CLASS(TDKOBrowseLeerkrachtenInJaarForm)
public:
    explicit TDKOBrowseLeerkrachtenInJaarForm(QWidget* parent = nullptr);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
};
