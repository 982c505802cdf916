// The three rules by which a school's caption table names the free fields of
// a screen, on a small table of its own: label names (a miss is reported and
// skipped), flag numbers (the last box of a bit, codes without a number or
// box skipped) and label tags (an unknown code or a missing label stops the
// pass with a client error).

#include "Vrijveldcaptions.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "comn/Qumoutils.h"
#include "widgets/Scripteddialogs.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TDataSet> Captions(const QList<std::pair<const char*, const char*>>& rows)
{
    auto captions = std::make_unique<TDataSet>();
    captions->FieldDefs().Add(S("P_CODE"), TFieldType::ftString, 20);
    captions->FieldDefs().Add(S("P_OMSCHRIJVING"), TFieldType::ftString, 80);
    captions->CreateDataSet();
    for (const auto& [code, omschrijving] : rows) {
        captions->Append();
        captions->FieldByName(S("P_CODE"))->SetAsString(S(code));
        captions->FieldByName(S("P_OMSCHRIJVING"))->SetAsString(S(omschrijving));
        captions->Post();
    }
    return captions;
}

QLabel* Label(QWidget* parent, const char* name, int tag)
{
    auto* label = new QLabel(S("oud"), parent);
    label->setObjectName(S(name));
    label->setProperty("tag", tag);
    return label;
}

TEST(Vrijveldcaptions, ALabelNameTakesTheCaptionAndAMissIsReportedAndSkipped)
{
    TScriptedDialogs dialogs;
    QWidget scherm;
    const QList<QLabel*> labels{Label(&scherm, "LVRIJVELD1", 1), Label(&scherm, "LVRIJVELD10", 10),
                                Label(&scherm, "LEPARAM2", -2)};
    auto captions = Captions({{" vrijveld10 ", "Tiende"}, {"ONBEKEND", "Nergens"}, {"VELD1", "Eerste"},
                              {"PARAM2", "Code"}, {"", "Leeg"}});
    Vrijveldcaptions::PasLabelNamenToe(*captions, labels);
    EXPECT_EQ(labels.at(0)->text(), S("Eerste"));
    EXPECT_EQ(labels.at(1)->text(), S("Tiende"));
    EXPECT_EQ(labels.at(2)->text(), S("Code"));
    EXPECT_EQ(dialogs.Texts(), (QStringList{S("Kon het label niet vinden voor parameter \"ONBEKEND\""),
                                            S("Kon het label niet vinden voor parameter \"\"")}));
}

TEST(Vrijveldcaptions, AFlagNumberNamesTheLastBoxOfThatBit)
{
    QWidget scherm;
    QList<TQumoDBCheckFlags*> vlaggen;
    for (const int bit : {1, 7, 7}) {
        auto* box = new TQumoDBCheckFlags(&scherm);
        box->setText(S("Vlag %1").arg(bit));
        box->SetBit(bit);
        vlaggen << box;
    }
    auto captions = Captions({{"VLAG7", "Zeven"}, {"VLAGX", "Geen nummer"}, {"VLAG 1", "Een"}, {"VLAG3", "Geen box"}});
    Vrijveldcaptions::PasVlagNummersToe(*captions, vlaggen);
    EXPECT_EQ(vlaggen.at(0)->text(), S("Een"));
    EXPECT_EQ(vlaggen.at(1)->text(), S("Vlag 7"));
    EXPECT_EQ(vlaggen.at(2)->text(), S("Zeven"));
}

TEST(Vrijveldcaptions, ALabelTagTakesTheCaptionAndABadCodeStopsThePass)
{
    struct TGeval
    {
        const char* Code;
        const char* Fout; // empty: the code is placed
    };
    const TGeval gevallen[] = {
        {"VELD2", ""},
        {"PARM1", ""},
        {"XVELD2", "Ongekende label parameter \"XVELD2\" gekregen."},
        {"VELDX", "Ongekende label parameter \"VELDX\" gekregen."},
        {"CODE1", "Ongekende label parameter \"CODE1\" gekregen."},
        {"VELD3", "Interne fout, kan label voor parameter \"VELD3\" niet vinden."},
        {"PARM2", "Interne fout, kan label voor parameter \"PARM2\" niet vinden."},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Code);
        QWidget scherm;
        const QList<QLabel*> labels{Label(&scherm, "A", 2), Label(&scherm, "B", -1), Label(&scherm, "C", 1)};
        // The bad code comes first: the good one after it is not reached.
        auto captions = Captions({{geval.Code, "Nieuw"}, {"VELD1", "Een"}});
        QString fout;
        try {
            Vrijveldcaptions::PasLabelTagsToe(*captions, labels);
        } catch (const EClientError& error) {
            fout = error.Message();
        }
        EXPECT_EQ(fout, S(geval.Fout));
        const bool geplaatst = QString::fromLatin1(geval.Fout).isEmpty();
        EXPECT_EQ(labels.at(2)->text(), geplaatst ? S("Een") : S("oud"));
        if (geplaatst) {
            EXPECT_EQ(labels.at(S(geval.Code).startsWith(S("VELD")) ? 0 : 1)->text(), S("Nieuw"));
        }
    }
}

} // namespace
