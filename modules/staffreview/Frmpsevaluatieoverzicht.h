#pragma once
// The masters of the staff evaluation screens: the institutions and the
// governing bodies, each leading (through its link "Overzicht personeel",
// not offered as a button but the list's default) to the staff employed
// there, from which the follow-up, the staff file and the competences of a
// person open.
//
// The staff list of an institution asks for the service relations running
// in the period chosen in "Filtering" (on the work date, this school year,
// the past three years); the list of a governing body always asks for the
// work date's school year.

#include "Evaluatieregels.h"
#include "Frmbrowsebasis.h"
#include "Frmbrowseinstelling.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;

class TPSEvaluatieOverzichtISForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TPSEvaluatieOverzichtISForm)
public:
    explicit TPSEvaluatieOverzichtISForm(QWidget* parent = nullptr);
};

class TPSEvaluatieOverzichtIMForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TPSEvaluatieOverzichtIMForm)
public:
    explicit TPSEvaluatieOverzichtIMForm(QWidget* parent = nullptr);
};

// What the two staff lists share: the list of service relations of the
// master's institution or governing body in a period, its links and the
// "Filtering" group.
class TPSEvaluatieOverzichtPSForm : public TBrowseBasisForm
{
public:
    // The period of the list as it opens now.
    Evaluatieregels::TPeriode Periode() const;
    Evaluatieregels::TFiltering Filtering() const { return FFiltering; }
    // Chooses a period as the user does: the list opens again.
    void SetFiltering(Evaluatieregels::TFiltering filtering);

    QGroupBox* RGFiltering() const { return FFilteringGroup; }
    // The choice's button; nullptr on a list without choices.
    QRadioButton* RBFiltering(Evaluatieregels::TFiltering filtering) const;

protected:
    // `masterKey` the parameter the master's row fills ("SC_ID", "IM_ID");
    // `metKeuzes` whether "Filtering" offers its choices; `competenties` the
    // screen of the link "Competenties".
    TPSEvaluatieOverzichtPSForm(QWidget* parent, const QString& provider, const QString& masterKey, bool metKeuzes,
                                const QString& competenties);
    void DoBeforeOpen() override;

private:
    QGroupBox* FFilteringGroup = nullptr;
    QButtonGroup* FKeuzes = nullptr;
    Evaluatieregels::TFiltering FFiltering = Evaluatieregels::fOpWerkdatum;
    bool FMetKeuzes = true;
};

class TPSEvaluatieOverzichtPSISForm : public TPSEvaluatieOverzichtPSForm
{
    QUMO_FORM_CLASS(TPSEvaluatieOverzichtPSISForm)
public:
    explicit TPSEvaluatieOverzichtPSISForm(QWidget* parent = nullptr);
};

class TPSEvaluatieOverzichtPSIMForm : public TPSEvaluatieOverzichtPSForm
{
    QUMO_FORM_CLASS(TPSEvaluatieOverzichtPSIMForm)
public:
    explicit TPSEvaluatieOverzichtPSIMForm(QWidget* parent = nullptr);
};
